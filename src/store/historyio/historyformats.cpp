#include "store/historyio/historyformats.h"

#include <QRegularExpression>

namespace numora {

QString FormatName(HistoryFormat format) {
    switch (format) {
    case HistoryFormat::OwnExport:
        return QStringLiteral("history export");
    case HistoryFormat::WinningNumbers:
        return QStringLiteral("public open-data CSV (Winning Numbers)");
    case HistoryFormat::BallColumns:
        return QStringLiteral("CSV with one column per number");
    case HistoryFormat::DailyNumbers:
        return QStringLiteral("public open-data CSV of daily numbers");
    case HistoryFormat::AccessExport:
        return QStringLiteral("mdb-export of an Access history");
    }
    return {};
}

namespace {
bool Named(const QString& field, const char* name) {
    return field.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// "Ball 1", "ball1", "Num1", "Number 1", "N1", "Ball_1": the first number's column.
bool FirstNumberColumn(const QString& field) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(ball|num|number|n)[\\s_#]*0?1\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(field).hasMatch();
}
} // namespace

std::optional<HistoryFormat> DetectFormat(const QStringList& header, bool quotedHeader) {
    if (header.isEmpty())
        return std::nullopt;
    const QString first = header.first();
    if (Named(first, "Game") && header.size() > 1 && Named(header.at(1), "GameDate"))
        return HistoryFormat::OwnExport;
    if (Named(first, "Draw Date") && header.size() > 1) {
        if (Named(header.at(1), "Winning Numbers"))
            return HistoryFormat::WinningNumbers;
        for (const QString& field : header)
            if (field.contains(QLatin1String("Midday"), Qt::CaseInsensitive) ||
                field.contains(QLatin1String("Evening"), Qt::CaseInsensitive))
                return HistoryFormat::DailyNumbers;
    }
    if (!quotedHeader && header.contains(QStringLiteral("GameDate"), Qt::CaseInsensitive))
        return HistoryFormat::AccessExport;
    if (first.contains(QLatin1String("date"), Qt::CaseInsensitive)) {
        for (int i = 1; i < header.size(); ++i)
            if (FirstNumberColumn(header.at(i)))
                return HistoryFormat::BallColumns;
    }
    return std::nullopt;
}

QStringList ExportColumns(const GameDefinition& game) {
    QStringList columns{QStringLiteral("Game"), QStringLiteral("GameDate")};
    if (game.IsDigitGame())
        columns << QStringLiteral("Instance") << QStringLiteral("StrNum");
    for (int i = 1; i <= game.BallCount; ++i)
        columns << QStringLiteral("Ball%1").arg(i);
    if (game.HasBonusBall())
        columns << QStringLiteral("PowerBall");
    return columns;
}

int WindowedYear(int twoDigitYear) {
    return twoDigitYear >= 69 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

namespace {
// The digits at `at` (at most `most` of them); how many were read, 0 when none.
int ReadDigits(QStringView text, qsizetype& at, int most, int& value) {
    int count = 0;
    value = 0;
    while (at < text.size() && count < most && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')) {
        value = value * 10 + (text[at].unicode() - '0');
        ++at;
        ++count;
    }
    return count;
}
} // namespace

// By hand rather than by regular expression: the import reads one date a line, and this is most of
// what reading a line costs.
QDate ParseFileDate(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    qsizetype at = 0;
    int first = 0;
    const int firstDigits = ReadDigits(trimmed, at, 4, first);
    if (firstDigits == 0 || at >= trimmed.size())
        return {};
    const QChar separator = trimmed[at];
    if ((separator == QLatin1Char('-') && firstDigits != 4) ||
        (separator == QLatin1Char('/') && firstDigits > 2) ||
        (separator != QLatin1Char('-') && separator != QLatin1Char('/')))
        return {};
    ++at;
    int second = 0;
    if (ReadDigits(trimmed, at, 2, second) == 0 || at >= trimmed.size() || trimmed[at] != separator)
        return {};
    ++at;
    int third = 0;
    const int thirdDigits = ReadDigits(trimmed, at, 4, third);
    // What may follow is a time of day, after a blank (or a T in ISO form).
    if (at < trimmed.size() && trimmed[at] != QLatin1Char(' ') &&
        !(separator == QLatin1Char('-') && trimmed[at] == QLatin1Char('T')))
        return {};
    if (separator == QLatin1Char('-'))
        return thirdDigits >= 1 && thirdDigits <= 2 ? QDate(first, second, third) : QDate();
    if (thirdDigits == 2)
        return QDate(WindowedYear(third), first, second);
    return thirdDigits == 4 ? QDate(third, first, second) : QDate();
}

} // namespace numora
