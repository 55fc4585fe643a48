/*
 * Answers HTTP requests on the local machine from a function the test supplies and keeps the head
 * of each one. Bytes arriving on a connection call Serve, which gathers the head on the socket,
 * asks the answerer once and writes the reply. All of it runs on signals, so the server's thread
 * must run its event loop for an answer to go out.
 */
#include "tests/support/loopbackserver.h"

#include <QTcpSocket>

#include <cstdio>
#include <cstdlib>

namespace numora::testing {

namespace {

QByteArray Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 503:
        return "Service Unavailable";
    default:
        return "Internal Server Error";
    }
}

} // namespace

LoopbackServer::LoopbackServer(Answerer answer) : answer_(std::move(answer)) {
    // No port is given, so the system picks a free one, which Url reads back.
    if (!server_.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "the test's server could not listen: %s\n", qPrintable(server_.errorString()));
        std::abort();
    }
    connect(&server_, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { Serve(socket); });
        }
    });
}

QString LoopbackServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

QStringList LoopbackServer::Paths() const {
    QStringList paths;
    for (const QByteArray& request : requests_)
        paths << QString::fromUtf8(request.split(' ').value(1));
    return paths;
}

void LoopbackServer::Serve(QTcpSocket* socket) {
    // The request's head may come in pieces; it is kept on the socket until it is whole.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // Bytes that arrive after the head was served are ignored, so a connection gets one answer at
    // most.
    if (!head.contains("\r\n\r\n") || socket->property("served").toBool())
        return;
    socket->setProperty("served", true);
    requests_ << head;
    const QString path = QString::fromUtf8(head.split(' ').value(1));
    const ServedAnswer answer = answer_(path);
    if (answer.How == ServedAnswer::Kind::Silent)
        return;
    // Content-Length is that of the whole body even for Dropped: 10 bytes are announced and 5
    // sent, which lets the client notice the loss.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.Status) + " " + Reason(answer.Status) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
                       QByteArray::number(answer.Body.size()) + "\r\n";
    for (const QByteArray& header : answer.Headers)
        reply += header + "\r\n";
    reply += "\r\n";
    reply +=
        answer.How == ServedAnswer::Kind::Dropped ? answer.Body.left(answer.Body.size() / 2) : answer.Body;
    socket->write(reply);
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket]() {
        if (socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    });
}

} // namespace numora::testing
