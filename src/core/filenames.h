#pragma once

#include <QDir>
#include <QString>

namespace numora {

// The path of `name` in `dir`, matched without regard to letter case; empty when there is none.
// An exact match wins over a match in other case.
QString FindFileIgnoringCase(const QDir& dir, const QString& name);

// The path to use for `name` in `dir`: the existing file in whatever case it has, or `name` as given.
QString PathIgnoringCase(const QDir& dir, const QString& name);

} // namespace numora
