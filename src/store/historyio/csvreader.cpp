/*
 * Turns a device into decoded lines and one line into its CSV fields. Next cleans and numbers the
 * line it returns; SplitCsvLine works on one such line alone, so a quoted field cannot run on past
 * a line end, and a quote left open simply ends with its line.
 */
#include "store/historyio/csvreader.h"

namespace numora {

bool CsvLineReader::Next(QString& line, bool& tooLong) {
    tooLong = false;
    if (device_.atEnd())
        return false;
    // One byte above the limit leaves room for the newline, so 4096 bytes and their '\n' still
    // count as a whole line.
    QByteArray bytes = device_.readLine(MaxLineBytes + 1);
    if (bytes.isEmpty() && device_.atEnd())
        return false;
    if (!bytes.endsWith('\n') && !device_.atEnd()) {
        tooLong = true;
        // Skip the rest of the line in pieces, never holding it whole.
        while (!device_.atEnd()) {
            const QByteArray rest = device_.readLine(MaxLineBytes + 1);
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
    }
    ++lineNumber_;
    if (lineNumber_ == 1 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes);
    return true;
}

// The line "a,""b""",c gives the fields a,"b" and c. An empty line gives one empty field, not an
// empty list.
QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

} // namespace numora
