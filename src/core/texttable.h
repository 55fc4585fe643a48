#pragma once

#include <QList>
#include <QStringList>

namespace numora {

// How the columns after the first line up: counts read best right-aligned, words left-aligned.
// The first column (a row's label) is always left-aligned.
enum class LaterColumns { LeftAligned, RightAligned };

// Rows of cells as lines of text for a terminal or a plain-text page: each column as wide as its
// widest cell, two spaces between columns, no trailing blanks.
QStringList AlignedRows(const QList<QStringList>& rows, LaterColumns later = LaterColumns::RightAligned);

} // namespace numora
