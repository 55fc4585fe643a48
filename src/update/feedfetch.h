#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace numora {

// The bounds of one fetch: an answer is untrusted input.
struct FetchLimits {
    int InactivityMs = 30'000; // no byte for this long ends the fetch
    int MaxRedirects = 5;
    qint64 MaxBytes = 20LL * 1024 * 1024;
    // Plain HTTP is refused unless the host is the loopback address or the player typed the URL.
    bool PlainHttpAllowed = false;
};

// "numora-powerball/2.1": the User-Agent of every request.
QString UserAgent(const QString& executableName);

// Whether a URL may be fetched under `limits`; the reason when not.
QString RefusedUrl(const QUrl& url, const FetchLimits& limits);

// Fetches one URL at a time, asynchronously: the system's proxy, no cookies kept, TLS errors
// refused with their reason. Answered or Failed follows each Get, unless Cancel came first.
class FeedFetch : public QObject {
    Q_OBJECT

public:
    FeedFetch(FetchLimits limits, QString userAgent, QObject* parent = nullptr);
    ~FeedFetch() override;

    void Get(const QUrl& url);
    // Ends the running fetch; neither signal follows it.
    void Cancel();

signals:
    void Answered(const QByteArray& body);
    // Why the answer is missing: "nothing arrived for 30 s", "the server answered 503 Service
    // Unavailable", ...
    void Failed(const QString& reason);

private:
    void Finish();
    QString ReplyError(QNetworkReply* reply) const;

    FetchLimits limits_;
    QString userAgent_;
    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    QString tlsErrors_;
    bool tooLarge_ = false;
};

} // namespace numora
