#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace numora {

// The bounds every reader of a file the player names puts on it, so that no input, however long or
// hostile (a device that never ends, one endless line, a binary file), runs for ever or fills
// memory. The readers stop at the first bound passed and say why; the caller refuses the file.
struct InputLimits {
    // Far beyond any real file of drawings (every daily drawing since 1977 is about 2 MB of CSV,
    // a results page of them all saved from a browser about 12 MB), yet read in a few seconds
    // even when every line is rejected.
    static constexpr qint64 MaxBytes = 32 * 1024 * 1024;
    // A line longer than this is cut and rejected; one that runs on past MaxLineRun characters
    // without an end is no text line at all, and reading stops.
    static constexpr qsizetype MaxLineLength = 4096;
    static constexpr qsizetype MaxLineRun = 1024 * 1024;
    // Text holds no zero bytes; a damaged line may hold a few, a binary file holds them everywhere.
    static constexpr int MaxZeroBytes = 64;
};

// "it goes on past 64 MB, more than any such file holds": why a reader stopped, as a message says
// it after the file's name; empty when it did not.
QString InputLimitText(qint64 maxBytes);

// Reads a text file one line at a time without ever holding more than a piece of it and one line
// (of at most MaxLineLength characters) in memory, so a file of any size is read in bounded memory
// and time: reading stops, with a Refusal, at the first of InputLimits passed. UTF-8 unless a
// byte-order mark or the zero bytes of its first characters show UTF-16; the mark itself is
// dropped. Lines end in LF, CRLF or a lone CR (old Mac files).
class TextLineReader {
public:
    static constexpr qsizetype MaxLineLength = InputLimits::MaxLineLength;

    explicit TextLineReader(QIODevice& device, qint64 maxBytes = InputLimits::MaxBytes);

    // The next line without its end; false at the end of the input, or when reading stopped at a
    // limit (Refusal then says which). `tooLong` tells that the line was longer than
    // MaxLineLength: its start is returned and the rest was skipped.
    bool Next(QString& line, bool& tooLong);
    // 1-based number of the line last returned.
    int LineNumber() const { return lineNumber_; }
    // Whether the bytes were read as UTF-16.
    bool IsUtf16() const { return utf16_; }
    // Why reading stopped before the end ("it is not a text file: it holds zero bytes"); empty
    // when the input was read to its end.
    const QString& Refusal() const { return refusal_; }

private:
    // Decodes the next piece of the input onto pending_; false when the input has ended or a
    // limit was passed.
    bool Fill();
    bool Refuse(const QString& why);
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
    qint64 maxBytes_;
    qint64 bytesRead_ = 0;
    qint64 zeroBytes_ = 0;
    QString refusal_;
};

// Text from a file as a report may show it: control characters (NUL, escape, ...) escaped as \xNN,
// so that a crafted line cannot act on the terminal or the window.
QString Printable(const QString& text);

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas and
// doubled quotes. Fields are not trimmed.
QStringList SplitCsvLine(const QString& line);

// The fields of a line whose columns are set apart by blanks (tabs or runs of spaces).
QStringList SplitOnBlanks(const QString& line);

} // namespace numora
