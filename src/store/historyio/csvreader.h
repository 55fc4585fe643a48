#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace numora {

// Reads a text file one line at a time without ever holding more than one line (of at most
// MaxLineBytes) in memory: a history file of any size is read in bounded memory. A byte-order mark
// before the first line and the CR of CRLF line ends are dropped.
class CsvLineReader {
public:
    static constexpr qint64 MaxLineBytes = 4096;

    explicit CsvLineReader(QIODevice& device) : device_(device) {}

    // The next line; false at the end of the input. `tooLong` tells that the line was longer than
    // MaxLineBytes: its start is returned and the rest was skipped.
    bool Next(QString& line, bool& tooLong);
    // 1-based number of the line last returned.
    int LineNumber() const { return lineNumber_; }

private:
    QIODevice& device_;
    int lineNumber_ = 0;
};

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas and
// doubled quotes. Fields are not trimmed.
QStringList SplitCsvLine(const QString& line);

} // namespace numora
