#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The developer switches, and the shortcuts F1 to F6. It sits in the main scene for the whole run;
/// the switches start off and are never saved. Code that reads a switch while there is no Cheat
/// finds it off. The shortcuts act only while the launch profile allows cheats.
class Cheat : public Component, public SingletonMono<Cheat> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fakeDataAll MEMBER FakeDataAll NOTIFY changed)
    Q_PROPERTY(bool isShowBannerAds MEMBER isShowBannerAds NOTIFY changed)
    Q_PROPERTY(bool isShowTime MEMBER isShowTime NOTIFY changed)
    Q_PROPERTY(int numberRandomAds MEMBER numberRandomAds NOTIFY changed)

public:
    static constexpr auto kPopupName = "Cheat";
    static constexpr int kTestMessages = 100;
    static constexpr int kTestImages = 50;
    static constexpr int kQuizCoins = 5;

    // The live readers.

    /// The image screens take canned answers.
    static bool IsFakeDataAll();
    /// The app manager logs each tick of its countdowns.
    static bool IsShowTime();

    /// True when the launch profile allows the developer tools.
    static bool Enabled();

    /// Shows the common one-button dialog; the main screen's layer provides it at start-up.
    static std::function<void(const QString& title, const QString& content, const QString& yes)>&
    ShowOneButtonDialog();

    // What the shortcuts and the developer popup do.

    /// The shortcut's action, for F1 to F6; false for any other key.
    bool HandleKey(int key);
    void FakeData();
    void ChangeBanner();
    /// Adds test messages and test pictures to the chat record.
    void ChestTest();
    void ChestTest2();
    /// Lets reward animations play, and gives quiz coins.
    void AddQuizCoins();
    /// Ends the session, deletes the local records but the theme, and boots again.
    void Logout();

    void SetIsShowTime();
    /// Takes a whole number; anything else changes nothing.
    void SetNumberRandom(const QString& text);

    bool FakeDataAll = false;
    bool isShowBannerAds = false;
    bool isShowTime = false;
    /// Set from the developer popup.
    int numberRandomAds = 0;

signals:
    void changed();

protected:
    void OnCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow(QQuickWindow* window);
};

/// Base of developer-only items: they remove themselves when they are created while the launch
/// profile allows no cheats.
class BaseCheat : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

} // namespace vela
