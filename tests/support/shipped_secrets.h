#pragma once

#include <QStringList>

namespace zemko::test {

/// What anyone who can read the data folder gets out of a save file with only what ships with the
/// app: every text in every row that opens under the save password of the settings asset.
QStringList TextsOpenedWithShippedPassword(const QString& saveFile);

/// The permissions of the folder and of everything in it that others may use (group or other
/// bits), one "path mode" line each.
QStringList OpenToOthers(const QString& folder);

} // namespace zemko::test
