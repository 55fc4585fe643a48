/*
 * Turns the bytes of a device into lines within fixed bounds, and holds the helpers that split a
 * line into fields or make it fit to show. The reader picks its encoding from the first bytes;
 * Next then searches pending_ from at_ for a line end and calls Fill for another piece when there
 * is none. Fill may drop the text before at_ and reset at_ to 0, so positions in pending_ must not
 * be kept across a call. After Refuse, both return false from then on.
 */
#include "store/historyio/textlines.h"

#include <QLocale>

#include <algorithm>

namespace numora {

namespace {
constexpr qint64 PieceBytes = 64 * 1024;

QStringConverter::Encoding EncodingOf(const QByteArray& start, bool& utf16) {
    utf16 = true;
    if (start.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (start.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    // No mark, but ASCII text in UTF-16 puts a zero byte beside every character.
    if (start.size() >= 4 && start[0] != 0 && start[1] == 0 && start[2] != 0 && start[3] == 0)
        return QStringConverter::Utf16LE;
    // Big-endian text has the zero byte first: "8/" is 00 38 00 2F here, and 38 00 2F 00 in
    // little-endian.
    if (start.size() >= 4 && start[0] == 0 && start[1] != 0 && start[2] == 0 && start[3] != 0)
        return QStringConverter::Utf16BE;
    utf16 = false;
    return QStringConverter::Utf8;
}
} // namespace

QString InputLimitText(qint64 maxBytes) {
    return QStringLiteral("it goes on past %1 MB, more than any such file holds")
        .arg(maxBytes / (1024 * 1024));
}

TextLineReader::TextLineReader(QIODevice& device, qint64 maxBytes) : device_(device), maxBytes_(maxBytes) {
    // peek leaves the bytes in the device, so Fill still decodes the input from its start.
    const QStringConverter::Encoding encoding = EncodingOf(device_.peek(4), utf16_);
    decoder_ = QStringDecoder(encoding);
}

bool TextLineReader::Refuse(const QString& why) {
    refusal_ = why;
    ended_ = true;
    return false;
}

bool TextLineReader::Fill() {
    if (ended_)
        return false;
    // One buffer for every piece: a pipe or a slow device hands over a line at a time, and a new
    // piece-sized buffer for each would cost an allocation a line.
    if (piece_.size() != PieceBytes)
        piece_.resize(PieceBytes);
    const qint64 got = device_.read(piece_.data(), PieceBytes);
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    bytesRead_ += got;
    if (bytesRead_ > maxBytes_)
        return Refuse(InputLimitText(maxBytes_));
    Compact();
    const qsizetype from = pending_.size();
    // The decoder keeps a character cut off at the end of a piece and completes it with the next,
    // so one decoder has to serve the whole input.
    pending_ += decoder_(QByteArrayView(piece_.constData(), got));
    // Counts in the newly added part alone, so no zero is counted twice; the total runs over the
    // whole input, not over one line.
    zeroBytes_ += QStringView(pending_).mid(from).count(QChar(0));
    if (zeroBytes_ > InputLimits::MaxZeroBytes)
        return Refuse(QStringLiteral("it is not a text file: it holds zero bytes"));
    return true;
}

void TextLineReader::Compact() {
    if (at_ > 0) {
        pending_.remove(0, at_);
        at_ = 0;
    }
}

namespace {
qsizetype LineEnd(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return i;
    }
    return -1;
}
} // namespace

void TextLineReader::TakeLineEnd(qsizetype end) {
    at_ = end + 1;
    if (pending_.at(end) != QLatin1Char('\r'))
        return;
    // A CRLF is one line end; a lone CR is one too.
    if (at_ == pending_.size())
        Fill();
    // If a piece ended in "ab" and a CR, Fill has dropped those three characters and set at_ to 0,
    // so this looks at the start of the next piece.
    if (at_ < pending_.size() && pending_.at(at_) == QLatin1Char('\n'))
        ++at_;
}

bool TextLineReader::Next(QString& line, bool& tooLong) {
    tooLong = false;
    if (!refusal_.isEmpty())
        return false;
    qsizetype scanned = 0; // characters after at_ known to hold no line end
    for (;;) {
        const qsizetype end = LineEnd(pending_, at_ + scanned);
        if (end >= 0) {
            line = pending_.mid(at_, std::min(end - at_, MaxLineLength));
            tooLong = end - at_ > MaxLineLength;
            ++lineNumber_;
            // The line is copied out first, because TakeLineEnd may call Fill, which changes
            // pending_.
            TakeLineEnd(end);
            return true;
        }
        if (pending_.size() - at_ > MaxLineLength) {
            // Keep the start of the line and drop the rest, piece by piece, up to its end.
            line = pending_.mid(at_, MaxLineLength);
            tooLong = true;
            ++lineNumber_;
            qsizetype run = pending_.size() - at_;
            for (;;) {
                pending_.clear();
                at_ = 0;
                // An input that ends inside an overlong line still yields the start of that line;
                // a limit passed there does not.
                if (!Fill())
                    return refusal_.isEmpty();
                run += pending_.size();
                // run also counts what follows a line end in this piece, so a line that ends here
                // is accepted even when run is past the limit.
                if (run > InputLimits::MaxLineRun && LineEnd(pending_, 0) < 0)
                    return Refuse(QStringLiteral("it is not a text file of lines: line %1 runs on past %2 "
                                                 "characters without an end")
                                      .arg(lineNumber_)
                                      .arg(QLocale(QLocale::English).toString(InputLimits::MaxLineRun)));
                if (const qsizetype rest = LineEnd(pending_, 0); rest >= 0) {
                    TakeLineEnd(rest);
                    return true;
                }
            }
        }
        // Counted from at_, so it stays right when Fill shifts the text: with at_ at 10 and 15
        // characters pending, 5 are scanned, and once at_ is 0 the search goes on at 5.
        scanned = pending_.size() - at_;
        if (!Fill()) {
            // After a final line end nothing is left, so no empty line is added. A refusal drops
            // the unfinished line.
            if (!refusal_.isEmpty() || at_ >= pending_.size())
                return false;
            // The last line, without a line end.
            line = pending_.mid(at_);
            at_ = pending_.size();
            ++lineNumber_;
            return true;
        }
    }
}

QString Printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // C0 and C1 controls, DEL, and the marks that turn the direction of the text around.
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) ||
                             (u >= 0x2066 && u <= 0x2069);
        if (!control)
            shown += c;
        else if (u <= 0xFF)
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one, so "a""b" gives a"b; the second
                // is skipped here, or it would close the field.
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
    // Added even when empty, so "a," gives two fields and an empty line gives one. A quote left
    // open makes later commas part of this last field.
    fields << field;
    return fields;
}

// simplified turns each run of blanks into one space and trims the ends; a blank line gives no
// fields at all, unlike in SplitCsvLine.
QStringList SplitOnBlanks(const QString& line) {
    return line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace numora
