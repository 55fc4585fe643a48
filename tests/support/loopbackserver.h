#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace numora::testing {

// What the test's server does with one request.
struct ServedAnswer {
    enum class Kind {
        Whole,   // the status line, headers and the whole body
        Silent,  // reads the request and never answers
        Dropped, // announces the whole body, sends half of it and closes the connection
    };
    int Status = 200;
    QByteArray Body;
    Kind How = Kind::Whole;
    QList<QByteArray> Headers; // extra header lines, "Location: /next"
};

// An HTTP/1.1 server on 127.0.0.1 for one test: each request is answered by `answer`, given the
// request's path and query. It keeps every request's head for the test to look at.
class LoopbackServer : public QObject {
    Q_OBJECT

public:
    using Answerer = std::function<ServedAnswer(const QString& pathAndQuery)>;

    explicit LoopbackServer(Answerer answer);

    // "http://127.0.0.1:PORT" + path
    QString Url(const QString& path) const;
    const QList<QByteArray>& Requests() const { return requests_; }
    QStringList Paths() const;

private:
    void Serve(QTcpSocket* socket);

    Answerer answer_;
    QTcpServer server_;
    QList<QByteArray> requests_;
};

} // namespace numora::testing
