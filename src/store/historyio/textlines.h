#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace numora {

// Reads a text file one line at a time without ever holding more than a piece of it and one line
// (of at most MaxLineLength characters) in memory, so a history file of any size is read in
// bounded memory. UTF-8 unless a byte-order mark or the zero bytes of its first characters show
// UTF-16; the mark itself is dropped. Lines end in LF, CRLF or a lone CR (old Mac files).
class TextLineReader {
public:
    static constexpr qsizetype MaxLineLength = 4096;

    explicit TextLineReader(QIODevice& device);

    // The next line without its end; false at the end of the input. `tooLong` tells that the line
    // was longer than MaxLineLength: its start is returned and the rest was skipped.
    bool Next(QString& line, bool& tooLong);
    // 1-based number of the line last returned.
    int LineNumber() const { return lineNumber_; }
    // Whether the bytes were read as UTF-16.
    bool IsUtf16() const { return utf16_; }

private:
    // Decodes the next piece of the input onto pending_; false when the input has ended.
    bool Fill();
    void Compact();
    // Moves past the line end at `end`, a CRLF counting as one.
    void TakeLineEnd(qsizetype end);

    QIODevice& device_;
    QStringDecoder decoder_;
    QByteArray piece_;
    bool utf16_ = false;
    QString pending_;
    qsizetype at_ = 0;
    bool ended_ = false;
    int lineNumber_ = 0;
};

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas and
// doubled quotes. Fields are not trimmed.
QStringList SplitCsvLine(const QString& line);

// The fields of a line whose columns are set apart by blanks (tabs or runs of spaces).
QStringList SplitOnBlanks(const QString& line);

} // namespace numora
