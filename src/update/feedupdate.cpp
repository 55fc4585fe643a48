/*
 * Asks the sources in order until one answers completely, then hands its drawings over as bytes to
 * import. Start leads to StartSource and AskPage; each answer comes back to Take, which asks for
 * the next page, calls Succeed, or calls Fail to move on to the next source. Pages gathered from a
 * source that fails are discarded, while the failure texts add up over all sources. done_ guards
 * the end, so late calls do nothing; Finished can come before Start returns, so connect to it
 * first.
 */
#include "update/feedupdate.h"

#include "store/historyio/historyimport.h"

#include <QBuffer>

namespace numora {

namespace {

QByteArray FirstLine(const QByteArray& text) {
    const qsizetype end = text.indexOf('\n');
    // Trimmed so that the same header compares equal with either kind of line end.
    return (end < 0 ? text : text.left(end)).trimmed();
}

// The data lines of a history-file page: the lines that hold anything, less the header.
qint64 DataLines(const QByteArray& text) {
    qint64 lines = 0;
    for (const QByteArray& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            ++lines;
    // A header and 100 rows count as 100; an empty page gives 0 and not -1.
    return std::max<qint64>(0, lines - 1);
}

} // namespace

QString UnknownLayoutText(const QString& sourceName) {
    return QStringLiteral(
               "the answer of %1 is not in a layout this program knows; the site may have changed: see "
               "Help > Keeping the history up to date")
        .arg(sourceName);
}

FeedUpdate::FeedUpdate(const GameDefinition& game, QList<FeedSource> sources, QDate from, QDate to,
                       FetchLimits limits, QObject* parent)
    : QObject(parent), game_(game), sources_(std::move(sources)), from_(from), to_(to), limits_(limits),
      fetch_(new FeedFetch(limits, UserAgent(game.ExecutableName), this)) {
    connect(fetch_, &FeedFetch::Answered, this, &FeedUpdate::Take);
    connect(fetch_, &FeedFetch::Failed, this, &FeedUpdate::Fail);
}

void FeedUpdate::Start() {
    // StartSource counts up before it looks, so -1 makes the first source number 0.
    source_ = -1;
    done_ = false;
    outcome_ = {};
    StartSource();
}

void FeedUpdate::Cancel() {
    if (done_)
        return;
    fetch_->Cancel();
    done_ = true;
    // A fresh outcome: the failures collected so far are not passed on after a cancel.
    FeedOutcome cancelled;
    cancelled.Cancelled = true;
    emit Finished(cancelled);
}

void FeedUpdate::StartSource() {
    ++source_;
    if (source_ >= sources_.size()) {
        done_ = true;
        if (sources_.isEmpty())
            outcome_.Failures << QStringLiteral("this program has no sources of new drawings");
        emit Finished(outcome_);
        return;
    }
    page_ = 0;
    drawings_.clear();
    historyBytes_.clear();
    firstLine_.clear();
    // Rejected items belong to one source and go with it; Failures is kept, so even a success
    // tells which sources failed before it.
    outcome_.Rejected.clear();
    AskPage();
}

void FeedUpdate::AskPage() {
    const FeedSource& source = sources_.at(source_);
    const QUrl url = SourceUrl(source, from_, to_, page_);
    // Checked here because FeedFetch::Get does not do it. A refusal counts as a failure of this
    // source, and the next one is tried.
    if (const QString refused = RefusedUrl(url, limits_); !refused.isEmpty()) {
        Fail(refused);
        return;
    }
    emit Progress(page_ == 0 ? QStringLiteral("Asking %1...").arg(source.Name)
                             : QStringLiteral("Reading page %1 of %2...").arg(page_ + 1).arg(source.Name));
    fetch_->Get(url);
}

// `body` refers to the fetch's own buffer, which the next Get clears. Both AskPage and Fail can
// lead there, so nothing may read `body` after calling them.
void FeedUpdate::Take(const QByteArray& body) {
    if (done_)
        return;
    const FeedSource& source = sources_.at(source_);
    const FeedLayout layout = source.Layout.value_or(LayoutOfAnswer(body));
    bool more = false;
    if (layout == FeedLayout::HistoryFile) {
        QByteArray text = body;
        if (page_ == 0) {
            firstLine_ = FirstLine(text);
            // A layout Import History does not know is found now, so the next source is tried.
            QBuffer buffer(&text);
            buffer.open(QIODevice::ReadOnly);
            const HistoryFile file = ReadHistoryFile(game_, {}, buffer, to_);
            // A fatal fault after some drawings were found does not reject the source.
            if (!file.Fatal.isEmpty() && file.Found == 0) {
                Fail(QStringLiteral("%1 (%2)").arg(UnknownLayoutText(source.Name), file.Fatal));
                return;
            }
        } else if (FirstLine(text) == firstLine_) {
            // Later pages repeat the header; it is cut so that the joined text holds it once.
            text = text.mid(text.indexOf('\n') + 1);
        }
        // Without this, the last row of one page and the first of the next would run together.
        if (!historyBytes_.isEmpty() && !historyBytes_.endsWith('\n'))
            historyBytes_ += '\n';
        historyBytes_ += text;
        // Counted on `body`, not `text`: DataLines takes off a header that `text` may have lost
        // already.
        more = source.Pages() && DataLines(body) >= FeedPageSize;
    } else {
        const FeedPage page = layout == FeedLayout::DrawGames ? ReadDrawGames(body, game_, source.GameName)
                              : layout == FeedLayout::OpenDataJson ? ReadOpenDataJson(body, game_)
                                                                   : ReadOpenDataRows(body, game_);
        if (!page.Fault.isEmpty()) {
            Fail(QStringLiteral("%1 (%2)").arg(UnknownLayoutText(source.Name), page.Fault));
            return;
        }
        drawings_ << page.Drawings;
        outcome_.Rejected << page.Rejected;
        // Draw-games says itself whether more follows. Otherwise a full page means there may be
        // more, so 200 items take a third request. Items includes the rejected ones, which
        // therefore do not end the paging early.
        more = source.Pages() && (layout == FeedLayout::DrawGames ? page.More : page.Items >= FeedPageSize);
    }
    ++page_;
    if (!more) {
        Succeed();
        return;
    }
    // Only reached when more pages are due, so a source that ends exactly at the limit still
    // succeeds.
    if (page_ >= maxPages_) {
        Fail(QStringLiteral("it kept sending more pages; %1 pages were read and the update stopped")
                 .arg(maxPages_));
        return;
    }
    AskPage();
}

void FeedUpdate::Fail(const QString& reason) {
    if (done_)
        return;
    outcome_.Failures << QStringLiteral("%1: %2").arg(sources_.at(source_).Name, reason);
    StartSource();
}

void FeedUpdate::Succeed() {
    const FeedSource& source = sources_.at(source_);
    outcome_.Source = source.Name;
    outcome_.ImportName = QStringLiteral("the answer of %1").arg(source.Name);
    outcome_.Pages = page_;
    // Filled only by the history layout, whose text is passed on in its own order. When neither
    // kind holds anything, the update still succeeds, with empty ImportBytes.
    if (!historyBytes_.isEmpty()) {
        outcome_.ImportBytes = historyBytes_;
    } else {
        // Oldest first, as the store keeps them; the services answer newest first.
        std::stable_sort(drawings_.begin(), drawings_.end(),
                         [](const FeedDrawing& a, const FeedDrawing& b) { return a.Date < b.Date; });
        outcome_.ImportBytes = ImportText(drawings_, game_);
    }
    done_ = true;
    emit Finished(outcome_);
}

} // namespace numora
