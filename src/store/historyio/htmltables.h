#pragma once

#include "store/historyio/textlines.h"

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
    // A row of more cells is cut there and marked TooLong; a results table has a handful.
    static constexpr int MaxCells = 64;
    // Elements nested deeper than this end the reading: no page nests so deep, and a page that
    // opens elements without end would hold them all open in memory.
    static constexpr int MaxDepth = 1000;

    explicit HtmlTableRows(QIODevice& device, qint64 maxBytes = InputLimits::MaxBytes);
    ~HtmlTableRows();
    HtmlTableRows(const HtmlTableRows&) = delete;
    HtmlTableRows& operator=(const HtmlTableRows&) = delete;

    // The next row of any table; false at the end of the page, or when the page went on past
    // maxBytes or nested past MaxDepth (Refusal then says so).
    bool Next(HtmlRow& row);
    const QString& Refusal() const { return refusal_; }

    struct Parser;

private:
    QIODevice& device_;
    qint64 maxBytes_;
    qint64 bytesRead_ = 0;
    QString refusal_;
    QStringDecoder utf16_; // valid only for a page in UTF-16
    std::unique_ptr<Parser> parser_;
};

// Whether bytes at the start of a file look like an HTML page (or a piece of one, such as a form
// saved from a results page) rather than text lines: their first non-blank character opens a tag.
bool LooksLikeHtml(const QByteArray& start);
// Whether a file's name says it is a page: it ends in .htm or .html, in any case.
bool NamedLikeHtml(const QString& fileName);

} // namespace numora
