/*
 * Supplies endless or random input for testing readers that must stop by their own limits. Random
 * bytes come from a seeded generator, so a failing run can be repeated.
 */
#include "tests/support/endlessdevice.h"

#include <algorithm>
#include <cstring>

namespace numora::testing {

EndlessDevice::EndlessDevice(QByteArray start, QByteArray pattern, quint32 seed)
    : start_(std::move(start)), pattern_(std::move(pattern)), random_(seed) {
    open(QIODevice::ReadOnly);
}

qint64 EndlessDevice::readData(char* data, qint64 maxSize) {
    qint64 n = 0;
    if (given_ < start_.size()) {
        // The call that ends the start returns only what is left of it; the pattern or the random
        // bytes begin with the next call.
        n = std::min<qint64>(maxSize, start_.size() - given_);
        std::memcpy(data, start_.constData() + given_, size_t(n));
    } else if (pattern_.isEmpty()) {
        for (; n < maxSize; ++n)
            data[n] = char(random_.bounded(256));
    } else {
        // Resumes the pattern where the last call stopped: after 9 bytes, with a start of 4 and a
        // pattern of 3, it goes on at index 2.
        const qint64 at = (given_ - start_.size()) % pattern_.size();
        for (; n < maxSize; ++n)
            data[n] = pattern_.at((at + n) % pattern_.size());
    }
    given_ += n;
    return n;
}

QByteArray RandomBytesWithoutZeros(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // bounded(255) gives 0 to 254, so adding 1 covers 1 to 255 and leaves out zero.
    for (char& byte : bytes)
        byte = char(1 + random.bounded(255));
    return bytes;
}

} // namespace numora::testing
