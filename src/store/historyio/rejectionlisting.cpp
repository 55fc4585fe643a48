#include "store/historyio/rejectionlisting.h"

#include "store/historyio/counttext.h"

namespace numora {

RejectionListing::RejectionListing() : open_(spool_.open()) {}

void RejectionListing::Add(const QString& line) {
    ++count_;
    if (!open_)
        return;
    const QByteArray bytes = line.toUtf8() + '\n';
    // Whole lines only, so the listing never ends in the middle of one.
    if (kept_ < count_ - 1 || bytes_ + bytes.size() > MaxBytes)
        return;
    if (spool_.write(bytes) != bytes.size()) {
        open_ = false; // a full disk: the lines kept so far are lost with it
        kept_ = 0;
        return;
    }
    bytes_ += bytes.size();
    ++kept_;
}

QString RejectionListing::MoreText() const {
    const qint64 more = Unlisted();
    if (more <= 0)
        return {};
    return QStringLiteral("... and %1 that %2 not listed here")
        .arg(CountText(more, QStringLiteral("more line"), QStringLiteral("more lines")),
             more == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

bool RejectionListing::CopyTo(QIODevice& to, const QStringList& after) {
    bool whole = true;
    ForEach(
        [&](const QString& line) {
            const QByteArray bytes = line.toUtf8() + '\n';
            whole = whole && to.write(bytes) == bytes.size();
        },
        after);
    return whole;
}

} // namespace numora
