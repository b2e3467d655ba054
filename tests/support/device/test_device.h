#pragma once

#include <QStringList>

namespace zemko::test {

/// Provides the desktop's device ports, with addresses recorded instead of opened.
void ProvideTestDevice();

/// From now on, this runtime records addresses instead of opening them.
void RecordOpenedAddresses();
QStringList OpenedAddresses();

} // namespace zemko::test
