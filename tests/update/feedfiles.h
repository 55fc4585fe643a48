#pragma once

#include <QByteArray>
#include <QString>

namespace numora::testing {

// A recorded answer of tests/update/feeds/ by its file name; stops the test run when it is missing.
QByteArray FeedFile(const QString& name);

} // namespace numora::testing
