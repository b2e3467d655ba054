#pragma once

#include "tests/support/device/test_device.h"
#include "tests/support/services/services_test.h"
#include "tests/support/ui_test.h"

namespace vela::test {

using namespace zemko::test;

/// The real gallery with its demo tables, started as its main() starts it. A test begins at the
/// splash, as it does again after Restart().
class GalleryJourney : public WithServices<UiTest> {
protected:
    GalleryJourney();

    void OnRuntimeStarted() override;

    /// Waits until the boot has ended. Throws when that never happens.
    void WaitForGallery();
    /// Waits for the boot, leaves the page that is open, and taps the entry of <name>Page.qml.
    void OpenPage(const QString& name);
};

} // namespace vela::test
