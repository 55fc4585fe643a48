#pragma once

#include "core/gamedefinition.h"
#include "update/feedanswer.h"
#include "update/feedfetch.h"
#include "update/feedsources.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace numora {

// What the sources gave: the answer of the first source that could be read, as text Import History
// reads, or why none could.
struct FeedOutcome {
    bool Cancelled = false;
    QString Source;         // the source that answered; empty when none did
    QByteArray ImportBytes; // its drawings, for the import
    QString ImportName;     // "the answer of New York open data (Powerball)"
    qint64 Pages = 0;
    QList<FeedRejection> Rejected; // items of the answer that gave no drawing
    QStringList Failures;          // "NAME: reason", one per source that failed, in order

    bool Answered() const { return !Source.isEmpty(); }
};

// The most pages one update reads from a source before it takes the paging for endless.
inline constexpr int MaxFeedPages = 200;

// "the answer of NAME is not in a layout this program knows; the site may have changed: see Help >
// Keeping the history up to date"
QString UnknownLayoutText(const QString& sourceName);

// Reads the drawings from `from` to `to` from the sources in turn until one answers in full,
// asynchronously on the thread it lives on. Finished follows Start once, also after Cancel.
class FeedUpdate : public QObject {
    Q_OBJECT

public:
    FeedUpdate(const GameDefinition& game, QList<FeedSource> sources, QDate from, QDate to,
               FetchLimits limits, QObject* parent = nullptr);

    void SetMaxPages(int pages) { maxPages_ = pages; }
    void Start();
    void Cancel();

signals:
    // "Reading page 2 of New York open data (Powerball)..."
    void Progress(const QString& text);
    void Finished(const numora::FeedOutcome& outcome);

private:
    void StartSource();
    void AskPage();
    void Take(const QByteArray& body);
    void Fail(const QString& reason);
    void Succeed();

    const GameDefinition& game_;
    QList<FeedSource> sources_;
    QDate from_;
    QDate to_;
    FetchLimits limits_;
    FeedFetch* fetch_;
    int maxPages_ = MaxFeedPages;
    qsizetype source_ = -1;
    int page_ = 0;
    QList<FeedDrawing> drawings_;
    QByteArray historyBytes_;
    QByteArray firstLine_;
    FeedOutcome outcome_;
    bool done_ = false;
};

} // namespace numora
