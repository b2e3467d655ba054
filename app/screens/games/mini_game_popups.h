#pragma once

#include "app/backend/config/screen_records.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// What a game is, with the button that plays it.
class IntroduceMiniGamePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(QUrl title READ Title NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString describe READ Describe NOTIFY changed)
    Q_PROPERTY(QString priceCredit READ PriceCredit NOTIFY changed)

public:
    /// Does nothing while one is open.
    static void Show(const MiniGameData& game);
    static void Dismiss();
    static IntroduceMiniGamePopup* Ins();

    QUrl Icon() const { return GameData.Icon.Url(); }
    QUrl Title() const { return GameData.Title.Url(); }
    QString Name() const { return GameData.name; }
    QString Describe() const { return GameData.Describe; }
    QString PriceCredit() const;

    Q_INVOKABLE void Play();

    MiniGameData GameData;

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;
    void OnHide() override;
};

/// The settings of the game being played.
class SettingGamePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Does nothing while one is open.
    static void Show(const MiniGameData& game);
    static void Dismiss();
    static SettingGamePopup* Ins();

    MiniGameData GameData;

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;
};

} // namespace vela
