#include "store/historyio/textlines.h"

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
    if (start.size() >= 4 && start[0] == 0 && start[1] != 0 && start[2] == 0 && start[3] != 0)
        return QStringConverter::Utf16BE;
    utf16 = false;
    return QStringConverter::Utf8;
}
} // namespace

TextLineReader::TextLineReader(QIODevice& device) : device_(device) {
    const QStringConverter::Encoding encoding = EncodingOf(device_.peek(4), utf16_);
    decoder_ = QStringDecoder(encoding);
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
    Compact();
    pending_ += decoder_(QByteArrayView(piece_.constData(), got));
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
    if (at_ < pending_.size() && pending_.at(at_) == QLatin1Char('\n'))
        ++at_;
}

bool TextLineReader::Next(QString& line, bool& tooLong) {
    tooLong = false;
    qsizetype scanned = 0; // characters after at_ known to hold no line end
    for (;;) {
        const qsizetype end = LineEnd(pending_, at_ + scanned);
        if (end >= 0) {
            line = pending_.mid(at_, std::min(end - at_, MaxLineLength));
            tooLong = end - at_ > MaxLineLength;
            ++lineNumber_;
            TakeLineEnd(end);
            return true;
        }
        if (pending_.size() - at_ > MaxLineLength) {
            // Keep the start of the line and drop the rest, piece by piece, up to its end.
            line = pending_.mid(at_, MaxLineLength);
            tooLong = true;
            ++lineNumber_;
            for (;;) {
                pending_.clear();
                at_ = 0;
                if (!Fill())
                    return true;
                if (const qsizetype rest = LineEnd(pending_, 0); rest >= 0) {
                    TakeLineEnd(rest);
                    return true;
                }
            }
        }
        scanned = pending_.size() - at_;
        if (!Fill()) {
            if (at_ >= pending_.size())
                return false;
            // The last line, without a line end.
            line = pending_.mid(at_);
            at_ = pending_.size();
            ++lineNumber_;
            return true;
        }
    }
}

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

QStringList SplitOnBlanks(const QString& line) {
    return line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace numora
