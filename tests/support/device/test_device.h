#pragma once

#include <QStringList>

#include <optional>

namespace zemko::test {

/// Provides the desktop's device ports, with addresses recorded instead of opened.
void ProvideTestDevice();

/// From now on, the gallery answers each pick with this file, or as if the user cancelled.
void AnswerImagePicks(std::optional<QString> path);

/// From now on, this runtime records addresses instead of opening them.
void RecordOpenedAddresses();
QStringList OpenedAddresses();
/// Whether the recorded addresses count as ones that nothing on the device could open.
void RefuseAddresses(bool refuse);

} // namespace zemko::test
