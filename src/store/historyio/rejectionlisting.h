#pragma once

#include <QIODevice>
#include <QString>
#include <QTemporaryFile>

namespace numora {

// Every line a reader did not take, kept aside on disk rather than in memory while the file is
// read, and in bounded space: once MaxBytes are written down, further lines are only counted, and
// the listing ends by saying how many more there were. A file of millions of bad lines so gives a
// listing a player can still open, and an endless one cannot fill the disk.
class RejectionListing {
public:
    // About 200,000 lines of a usual reason; no real file has that many faults.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    RejectionListing();

    // Adds one line (without its end).
    void Add(const QString& line);
    // Whether the spool could be opened; without it nothing is kept, and lines are only counted.
    bool IsOpen() const { return open_; }
    // Every line added, kept or not.
    qint64 Count() const { return count_; }
    // The lines added but not kept.
    qint64 Unlisted() const { return count_ - kept_; }
    // "... and 12 more lines that are not listed here"; empty when every line was kept.
    QString MoreText() const;

    // Writes the kept lines, then `after` (lines of the caller's own, such as conflicts found
    // later), then MoreText; false when `to` did not take it all.
    bool CopyTo(QIODevice& to, const QStringList& after = {});
    // Each kept line, in order, then each of `after`, then MoreText, one at a time.
    template <class Each> void ForEach(Each each, const QStringList& after = {}) {
        if (open_) {
            spool_.flush();
            spool_.seek(0);
            while (!spool_.atEnd())
                each(QString::fromUtf8(spool_.readLine()).chopped(1));
            spool_.seek(spool_.size());
        }
        for (const QString& line : after)
            each(line);
        if (const QString more = MoreText(); !more.isEmpty())
            each(more);
    }

private:
    QTemporaryFile spool_;
    bool open_ = false;
    qint64 count_ = 0;
    qint64 kept_ = 0;
    qint64 bytes_ = 0;
};

} // namespace numora
