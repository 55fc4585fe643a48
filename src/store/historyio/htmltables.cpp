/*
 * Turns the tables of an HTML page into rows of cell text, on demand. Next feeds the device's
 * bytes to libxml2's push parser a piece at a time, and the parser calls back through OnStart,
 * OnEnd and OnText into one shared Parser state. That state keeps a stack of open tables and
 * queues each finished row that has cells, and Next hands out the queue before it reads on. Rows
 * may already have been given out when a limit is hit, so a caller has to look at Refusal once
 * Next returns false.
 */
#include "store/historyio/htmltables.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace numora {

namespace {
constexpr qint64 PieceBytes = 64 * 1024;

bool Is(const xmlChar* name, const char* wanted) {
    return name && xmlStrcasecmp(name, reinterpret_cast<const xmlChar*>(wanted)) == 0;
}

// The state of one open table; tables may sit inside the cells of others.
struct OpenTable {
    int Number = 0;
    bool InRow = false;
    bool InCell = false;
    HtmlRow Row;
    QString Cell;
};
} // namespace

// The innermost open table is at the back of Tables and takes all text and tags. An inner table's
// finished rows are therefore queued before the outer row that holds it.
struct HtmlTableRows::Parser {
    htmlParserCtxtPtr Context = nullptr;
    std::vector<OpenTable> Tables;
    std::deque<HtmlRow> Ready;
    int TablesSeen = 0;
    int Skipping = 0; // inside <script> or <style>
    int Depth = 0;
    bool TooDeep = false;
    bool Finished = false;

    int Line() const { return Context && Context->input ? Context->input->line : 0; }

    void AddText(const QString& text) {
        if (Tables.empty() || !Tables.back().InCell || Skipping > 0)
            return;
        OpenTable& table = Tables.back();
        // The parser may deliver one cell's text in several calls, so the length is checked
        // against what has gathered so far, blanks put in for tags included.
        if (table.Cell.size() >= MaxCellLength) {
            table.Row.TooLong = true;
            return;
        }
        table.Cell += text.left(MaxCellLength - table.Cell.size());
    }

    // Does nothing when no cell is open, so a closing tag, the next cell and the end of the row
    // may each call it for the same cell.
    void EndCell() {
        OpenTable& table = Tables.back();
        if (!table.InCell)
            return;
        if (table.Row.Cells.size() < MaxCells)
            table.Row.Cells << table.Cell.simplified();
        else
            table.Row.TooLong = true;
        table.Cell.clear();
        table.InCell = false;
    }

    void EndRow() {
        OpenTable& table = Tables.back();
        EndCell();
        // A row without cells is dropped here, so a queued row has at least one.
        if (table.InRow && !table.Row.Cells.isEmpty())
            Ready.push_back(std::move(table.Row));
        // The row may just have been moved from, and a TooLong mark must not pass to the next one.
        table.Row = HtmlRow();
        table.InRow = false;
    }

    void Start(const xmlChar* name) {
        if (++Depth > MaxDepth) {
            TooDeep = true;
            // The 1001st open element stops the parser; Next then sees TooDeep and sets the
            // refusal.
            xmlStopParser(Context);
            return;
        }
        if (Is(name, "script") || Is(name, "style")) {
            // Script and style text can arrive as ordinary characters, and inside a cell it would
            // mix with the numbers.
            ++Skipping;
            return;
        }
        if (Is(name, "table")) {
            // The outer table keeps its open cell below this one on the stack and goes on with it
            // after the pop.
            Tables.push_back(OpenTable{++TablesSeen, false, false, {}, {}});
            return;
        }
        if (Tables.empty())
            return;
        OpenTable& table = Tables.back();
        if (Is(name, "tr")) {
            // A new row tag also ends a row whose closing tag was left out.
            EndRow();
            table.InRow = true;
            table.Row.Line = Line();
            table.Row.Table = table.Number;
        } else if (Is(name, "td") || Is(name, "th")) {
            EndCell();
            if (!table.InRow) { // a cell without its row tag
                table.InRow = true;
                table.Row.Line = Line();
                table.Row.Table = table.Number;
            }
            table.InCell = true;
        } else {
            AddText(QStringLiteral(" "));
        }
    }

    void End(const xmlChar* name) {
        Depth = std::max(0, Depth - 1);
        if (Is(name, "script") || Is(name, "style")) {
            Skipping = std::max(0, Skipping - 1);
            return;
        }
        if (Tables.empty())
            return;
        if (Is(name, "table")) {
            EndRow();
            Tables.pop_back();
        } else if (Is(name, "tr")) {
            EndRow();
        } else if (Is(name, "td") || Is(name, "th")) {
            EndCell();
        } else {
            // Extra blanks do no harm, since EndCell collapses them: " 2  29 " becomes "2 29".
            AddText(QStringLiteral(" "));
        }
    }
};

namespace {
HtmlTableRows::Parser* Of(void* context) {
    return static_cast<HtmlTableRows::Parser*>(context);
}

void OnStart(void* context, const xmlChar* name, const xmlChar**) {
    Of(context)->Start(name);
}

void OnEnd(void* context, const xmlChar* name) {
    Of(context)->End(name);
}

void OnText(void* context, const xmlChar* text, int length) {
    Of(context)->AddText(QString::fromUtf8(reinterpret_cast<const char*>(text), length));
}

// The parser's complaints about a page that is not well-formed are no concern of the player's.
void Quiet(void*, const char*, ...) {}
} // namespace

HtmlTableRows::HtmlTableRows(QIODevice& device, qint64 maxBytes)
    : device_(device), maxBytes_(maxBytes), parser_(std::make_unique<Parser>()) {
    htmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.startElement = OnStart;
    handler.endElement = OnEnd;
    handler.characters = OnText;
    handler.warning = Quiet;
    handler.error = Quiet;
    // A page saved as UTF-16 reaches the parser as UTF-8; any other page tells the parser its
    // encoding itself (a byte-order mark, a meta tag).
    const QByteArray mark = device_.peek(2);
    xmlCharEncoding encoding = XML_CHAR_ENCODING_NONE;
    if (mark == "\xFF\xFE" || mark == "\xFE\xFF") {
        // The peek left the mark in the device; it is taken out here so that the decoder starts at
        // the first character.
        device_.read(2);
        utf16_ = QStringDecoder(mark == "\xFF\xFE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        encoding = XML_CHAR_ENCODING_UTF8;
    }
    parser_->Context = htmlCreatePushParserCtxt(&handler, parser_.get(), nullptr, 0, nullptr, encoding);
    if (parser_->Context)
        htmlCtxtUseOptions(parser_->Context, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                                 HTML_PARSE_NOBLANKS);
    else
        parser_->Finished = true;
}

HtmlTableRows::~HtmlTableRows() {
    // The context is a C object that the unique_ptr does not free.
    if (parser_->Context)
        htmlFreeParserCtxt(parser_->Context);
}

bool HtmlTableRows::Next(HtmlRow& row) {
    while (parser_->Ready.empty() && !parser_->Finished) {
        QByteArray piece = device_.read(PieceBytes);
        bytesRead_ += piece.size();
        // Checked before parsing, so the piece that crosses the limit gives no rows. With a limit
        // of 100000 and full pieces, the first 65536 bytes are parsed and the second piece, making
        // 131072, is refused.
        if (bytesRead_ > maxBytes_) {
            refusal_ = InputLimitText(maxBytes_);
            parser_->Ready.clear();
            parser_->Finished = true;
            return false;
        }
        const bool last = piece.isEmpty();
        // The decoder keeps its state between calls, so a character split across two pieces is
        // still put together.
        if (utf16_.isValid())
            piece = QString(utf16_(piece)).toUtf8();
        htmlParseChunk(parser_->Context, piece.constData(), int(piece.size()), last ? 1 : 0);
        if (parser_->TooDeep) {
            refusal_ =
                QStringLiteral("it is not a page this program reads: its elements nest more than %1 deep")
                    .arg(MaxDepth);
            // Rows finished earlier in this same piece are discarded too.
            parser_->Ready.clear();
            parser_->Finished = true;
            return false;
        }
        if (last) {
            // A table the page never closed still gives its last row.
            while (!parser_->Tables.empty()) {
                parser_->EndRow();
                parser_->Tables.pop_back();
            }
            parser_->Finished = true;
        }
    }
    if (parser_->Ready.empty())
        return false;
    row = std::move(parser_->Ready.front());
    parser_->Ready.pop_front();
    return true;
}

bool LooksLikeHtml(const QByteArray& start) {
    QByteArray text = start;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    else if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        text.remove(0, 2);
    // UTF-16: the tags are still there with a zero byte beside each letter.
    if (text.contains('\0'))
        text.replace('\0', QByteArray());
    // The zero bytes have to be gone by now, because one beside a leading blank would stop the
    // trimming. The UTF-16 bytes of "<t" have become plain "<t" and pass, while "<5" does not.
    text = text.trimmed();
    // A tag, a comment or a doctype: "<" then a letter or "!". No line of drawings or tickets
    // starts so.
    return text.size() >= 2 && text.at(0) == '<' &&
           (std::isalpha(static_cast<unsigned char>(text.at(1))) || text.at(1) == '!');
}

bool NamedLikeHtml(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

} // namespace numora
