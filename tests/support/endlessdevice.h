#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QRandomGenerator>

namespace numora::testing {

// A stream that never ends, as /dev/zero or /dev/urandom or a pipe from a runaway program: its
// start, then its pattern again and again, or random bytes when the pattern is empty. A reader
// that does not stop on its own runs for ever on it.
class EndlessDevice : public QIODevice {
public:
    explicit EndlessDevice(QByteArray start, QByteArray pattern = {}, quint32 seed = 7);

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return 64 * 1024 + QIODevice::bytesAvailable(); }
    // How many bytes the reader took.
    qint64 Given() const { return given_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray start_;
    QByteArray pattern_;
    QRandomGenerator random_;
    qint64 given_ = 0;
};

// The bytes of /dev/urandom without its zero bytes, so that only the other bounds stop a reader.
QByteArray RandomBytesWithoutZeros(qsizetype size, quint32 seed);

} // namespace numora::testing
