/*
 * Cuts a line of text into fields by the chosen layout, and recognizes a header line set apart by
 * blanks. Such a header is returned with the date's two words as one column, the form in which
 * DetectFormat is asked about it.
 */
#include "store/historyio/rowsources.h"

namespace numora {

QStringList SplitLine(const QString& line, Split split) {
    switch (split) {
    case Split::Commas:
        return SplitCsvLine(line);
    case Split::Tabs:
        return line.split(QLatin1Char('\t'));
    case Split::Blanks:
        return SplitOnBlanks(line);
    case Split::WholeLine:
        break;
    }
    return {line};
}

namespace {
bool Named(const QString& field, const char* name) {
    return field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

// "Draw Date   WB1 WB2 WB3 WB4 WB5 PB  PP": blank-separated, the date's name in two words.
std::optional<QStringList> ResultsTextHeader(const QString& line) {
    if (line.contains(QLatin1Char(',')) || line.contains(QLatin1Char('\t')))
        return std::nullopt;
    const QStringList words = SplitOnBlanks(line);
    if (words.size() < 3 || !Named(words.at(0), "Draw") || !Named(words.at(1), "Date"))
        return std::nullopt;
    // "Draw Date WB1 WB2" splits into four words but names three columns, so the first two words
    // become one.
    QStringList header{QStringLiteral("Draw Date")};
    header << words.mid(2);
    if (DetectFormat(header, false) != HistoryFormat::BallColumns)
        return std::nullopt;
    return header;
}

} // namespace numora
