#pragma once

#include "framework/ui/screens/base_popup.h"

namespace zemko {

/// A message of one text.
class InfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString infoText MEMBER infoText NOTIFY infoTextChanged)

public:
    /// Opens it at once, over whatever is shown.
    static InfoPopup* Show(const QString& content) {
        return ShowWithParamsAndMethod<InfoPopup>("Info", PopupShowMethod::NO_QUEUE, {content});
    }

signals:
    void infoTextChanged();

protected:
    void SetParams(const ScreenParams& params) override {
        BasePopup::SetParams(params);
        infoText = params.at(0).As<QString>();
        emit infoTextChanged();
    }

private:
    QString infoText;
};

} // namespace zemko
