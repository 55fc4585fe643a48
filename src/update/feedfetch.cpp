/*
 * Fetches one URL and hands back either the whole body or a readable reason. Get builds the
 * request and wires up the reply, readyRead gathers bytes into body_ up to MaxBytes, and Finish
 * sorts the end into Answered or Failed, with ReplyError wording the network errors. reply_ marks
 * the running fetch; Cancel and Finish clear it before they do anything else with the reply.
 * RefusedUrl stands apart: Get does not call it, so the caller must ask it first.
 */
#include "update/feedfetch.h"

#include "core/version.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

namespace numora {

namespace {

bool IsLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString UserAgent(const QString& executableName) {
    return QStringLiteral("numora-%1/%2.%3")
        .arg(executableName)
        .arg(SuiteVersionMajor)
        .arg(SuiteVersionMinor);
}

QString RefusedUrl(const QUrl& url, const FetchLimits& limits) {
    // A text without a scheme, such as "data.csv", still parses as a valid relative URL; the empty
    // host is what catches it.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("\"%1\" is not an address").arg(url.toString());
    if (url.scheme() == QLatin1String("https"))
        return {};
    if (url.scheme() == QLatin1String("http") && (limits.PlainHttpAllowed || IsLoopback(url)))
        return {};
    if (url.scheme() == QLatin1String("http"))
        return QStringLiteral("plain HTTP is used only for an address you type or this computer's own; "
                              "the sources must use HTTPS");
    return QStringLiteral("only http and https addresses can be read");
}

// The proxy setting is static in Qt, so it holds for the whole application and not for this
// manager alone.
FeedFetch::FeedFetch(FetchLimits limits, QString userAgent, QObject* parent)
    : QObject(parent), limits_(limits), userAgent_(std::move(userAgent)),
      manager_(new QNetworkAccessManager(this)) {
    // The player's proxy, as the desktop knows it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // Nothing is cached: each update asks afresh.
    manager_->setCache(nullptr);
}

FeedFetch::~FeedFetch() {
    // Done while the members still exist, so that no handler of the reply runs during the teardown
    // of the child objects.
    Cancel();
}

void FeedFetch::Get(const QUrl& url) {
    // A fetch still running is dropped without a signal; its bytes, TLS reasons and size flag must
    // not carry over into this one.
    Cancel();
    body_.clear();
    tlsErrors_.clear();
    tooLarge_ = false;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
    // A redirect may not go from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.MaxRedirects);
    // Qt's transfer timeout counts from the last byte that arrived.
    request.setTransferTimeout(limits_.InactivityMs);
    // Cookies are neither sent nor kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, [this]() {
        if (!reply_)
            return;
        body_ += reply_->readAll();
        // Checked at each arrival, so an endless answer is stopped soon after it passes the limit
        // instead of being gathered whole.
        if (body_.size() > limits_.MaxBytes) {
            tooLarge_ = true;
            // The abort emits finished at once: Finish runs inside this call and clears reply_. So
            // tooLarge_ is set before it, and reply_ must not be used after it.
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList reasons;
        for (const QSslError& error : errors)
            reasons << error.errorString();
        tlsErrors_ = reasons.join(QStringLiteral("; "));
        // Not ignored: the reply ends with an error.
    });
    connect(reply_, &QNetworkReply::finished, this, &FeedFetch::Finish);
}

void FeedFetch::Cancel() {
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Disconnected before the abort, which emits finished: a cancelled fetch reports nothing.
    reply->disconnect(this);
    reply->abort();
    // Deleted later, since Cancel may be called from a handler of this very reply.
    reply->deleteLater();
}

void FeedFetch::Finish() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // Cleared before a signal goes out, so a slot that calls Get at once starts a new fetch
    // without aborting this reply.
    reply_ = nullptr;
    reply->deleteLater();
    body_ += reply->readAll();
    // Tested before the reply's error: the abort for size leaves OperationCanceledError, which
    // ReplyError would word as a timeout.
    if (tooLarge_ || body_.size() > limits_.MaxBytes) {
        // Whole megabytes, rounded down: 20971520 gives "20 MB", while a limit of 512 gives "512
        // bytes".
        const qint64 mb = 1024 * 1024;
        emit Failed(QStringLiteral("the answer is larger than %1")
                        .arg(limits_.MaxBytes >= mb ? QStringLiteral("%1 MB").arg(limits_.MaxBytes / mb)
                                                    : QStringLiteral("%1 bytes").arg(limits_.MaxBytes)));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit Failed(ReplyError(reply));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Stricter than Qt's own error: a 204, for one, is no error to Qt but carries no body to read.
    if (status != 200) {
        emit Failed(QStringLiteral("the server answered %1 %2")
                        .arg(status)
                        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    }
    emit Answered(body_);
}

QString FeedFetch::ReplyError(QNetworkReply* reply) const {
    // Qt reports an HTTP error status as a reply error too, so the status goes first. It is 0 when
    // the connection failed before any header came, and the switch then decides.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QStringLiteral("the server answered %1 %2")
            .arg(status)
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const QString host = reply->url().host();
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("the host %1 is not known (is the computer on the network?)").arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("%1 refused the connection").arg(host);
    // The transfer timeout may arrive as a cancelled operation. The other two aborts never get
    // here: Cancel disconnects first, and Finish handles the size limit earlier.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("nothing arrived for %1 s").arg(limits_.InactivityMs / 1000.0);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("the connection was dropped before the answer was complete");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("the secure connection was refused: %1")
            .arg(tlsErrors_.isEmpty() ? reply->errorString() : tlsErrors_);
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("it sent more than %1 redirects").arg(limits_.MaxRedirects);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("it redirected from HTTPS to plain HTTP");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("there is no network (%1)").arg(reply->errorString());
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("the proxy failed: %1").arg(reply->errorString());
    default:
        // Certificate trouble can end under another error code; the reasons gathered from
        // sslErrors say more than Qt's general text.
        if (!tlsErrors_.isEmpty())
            return QStringLiteral("the secure connection was refused: %1").arg(tlsErrors_);
        return reply->errorString();
    }
}

} // namespace numora
