#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// Asks the user to rate the app.
class RatingDialog : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static RatingDialog* Show() { return BasePopup::Show<RatingDialog>("Rating"); }

    /// Counts as rated, whatever the user does in the store's prompt.
    Q_INVOKABLE void Rating_Click();

private:
    void OnShow() override;
    void OnHide() override;
};

} // namespace vela
