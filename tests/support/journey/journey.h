#pragma once

#include "tests/support/device/test_device.h"
#include "tests/support/services/services_test.h"
#include "tests/support/ui_test.h"

namespace vela::test {

using namespace zemko::test;

/// The real app, started as main() starts it, on a data folder of its own and a stepped clock. A
/// test begins at the splash, before the first frame. No browser opens: see OpenedAddresses().
class Journey : public WithServices<UiTest> {
protected:
    Journey();

    /// Ads are off unless this is called in the constructor, or before Restart().
    void SetAdsEnabled(bool enabled);
    /// The same for the app's tutorials, which would start at the first visit of the main screen,
    /// hold back the popups that wait in the queue, and end at the first other click.
    void SetTutorialsEnabled(bool enabled);

    void OnRuntimeStarted() override;

    /// Skips the intro, goes on as a guest if asked, and waits until the splash has gone. Throws
    /// when that never happens.
    void WaitForMain();
    /// Whether the app finds a connection when it next looks. Other routes go on answering; to
    /// silence them too, use Services().Stop().
    void SetOnline(bool isOnline);
    /// From the main screen, makes an account through the login sheet's form, up to the notice that
    /// the address waits to be verified.
    void RegisterByMail(const QString& email, const QString& password);
    /// Makes an account on the server alone, so that the app meets it first at the sign-in.
    void MakeMailAccount(const QString& email, const QString& password, bool verified);
};

} // namespace vela::test
