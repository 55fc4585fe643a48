#pragma once

#include "core/gamedefinition.h"
#include "update/feedanswer.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace numora {

// Where a program's new drawings come from: a name for the reports, a URL template, the layout of
// the answer, and the game's name at that source.
//
// The template's fields, each written in braces: {game} the game's name at the source; {from} and
// {to} the first and last date asked for (YYYY-MM-DD); {from-ms} and {to-ms} the same as
// milliseconds since the epoch; {page} the page (0, 1, ...), {offset} the first item of the page
// and {size} the items a page holds. A template without {page} or {offset} is read as one answer.
struct FeedSource {
    QString Name;
    QString UrlTemplate;
    // None: told from the answer's shape, for a URL the player typed.
    std::optional<FeedLayout> Layout;
    QString GameName;

    bool Pages() const;
};

// The items a page is asked to hold.
inline constexpr int FeedPageSize = 100;

// The URL of one page; the fields' values are percent-encoded where they need it.
QUrl SourceUrl(const FeedSource& source, const QDate& from, const QDate& to, int page);

// The built-in sources of a program, in the order they are tried; none for a game that has ended.
QList<FeedSource> DefaultSources(ProgramId program);

// The sources file a player can write to replace the built-in list: beside the data file, named
// after it ("Powerball2015 sources.txt").
QString SourcesFileName(const GameDefinition& game);

// The sources a sources file lists. One source a line: "name | layout | game name | URL template";
// blank lines and lines starting with # are skipped. A line that cannot be read is reported in
// `problems` ("line 3: ...") and left out.
QList<FeedSource> ReadSources(const QString& text, QStringList& problems);

// The sources of a program in `folder`: its sources file when there is one, else the sources its game
// names (a game file's), else the built-in list.
// `problems` tells what of the file could not be read.
QList<FeedSource> SourcesFor(const GameDefinition& game, const QDir& folder, QStringList& problems);

// The source that `--update URL` makes of a URL the player typed (it may hold the fields above); its
// layout is told from the answer.
FeedSource TypedSource(const QString& url);

// The layout an answer has by its shape: a JSON object with draws, a JSON list, a JSON object with
// meta and data, or else a history file.
FeedLayout LayoutOfAnswer(const QByteArray& answer);

} // namespace numora
