// The date text parser on arbitrary text: it must not crash, and a date it reads must write back
// to a text that reads as the same date.
#include "core/dates.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate date = numora::ParseDateText(text);
    if (date.isValid() && numora::ParseDateText(numora::DateText(date)) != date)
        std::abort();
    return 0;
}
