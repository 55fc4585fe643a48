#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <deque>
#include <memory>

namespace numora {

// One row of a table of an HTML page: the text of each cell, blanks collapsed, and the line of the
// page it starts on.
struct HtmlRow {
    int Line = 0;
    int Table = 0; // which table of the page, counted from 1 in the order they open
    QStringList Cells;
    bool TooLong = false; // a cell was cut at HtmlTableRows::MaxCellLength
};

// The rows of every table of an HTML page, read with libxml2's HTML parser a piece at a time, so
// a page of any size is read in bounded memory and a page that is not well-formed is read as a
// browser would read it. Text in tags inside a cell counts as set apart by blanks, so numbers
// shown one per element ("<span>2</span><span>9</span>") stay apart.
class HtmlTableRows {
public:
    static constexpr int MaxCellLength = 4096;

    explicit HtmlTableRows(QIODevice& device);
    ~HtmlTableRows();
    HtmlTableRows(const HtmlTableRows&) = delete;
    HtmlTableRows& operator=(const HtmlTableRows&) = delete;

    // The next row of any table; false at the end of the page.
    bool Next(HtmlRow& row);

    struct Parser;

private:
    QIODevice& device_;
    QStringDecoder utf16_; // valid only for a page in UTF-16
    std::unique_ptr<Parser> parser_;
};

// Whether bytes at the start of a file look like an HTML page rather than text lines.
bool LooksLikeHtml(const QByteArray& start);

} // namespace numora
