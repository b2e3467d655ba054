#pragma once

#include "app/backend/cheat/cheat.h"
#include "app/backend/config/picture_records.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The developer panel: switches, resets, dumps and refreshes. Only the developer tools open it.
class CheatPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::Cheat* cheat READ GetCheat CONSTANT)

public:
    static void Show();

    /// The categories that the refreshes rebuilt, for each kind. They hold the app configuration's
    /// own records, so a refresh changes those too.
    const std::vector<std::shared_ptr<CategoryImageData>>& TextCategorys() const {
        return textCategorys;
    }
    const std::vector<std::shared_ptr<CategoryImageData>>& ImageCategorys() const {
        return imageCategorys;
    }

    Q_INVOKABLE void OnFakeDataClicked();
    Q_INVOKABLE void OnCheckLogClicked();
    Q_INVOKABLE void OnNextTutorial();
    Q_INVOKABLE void OnSaveDataHistoryClicked();
    Q_INVOKABLE void CheatReloadCategoryText();
    Q_INVOKABLE void CheatReloadCategoryImage();
    Q_INVOKABLE void OnLogoutClicked();
    Q_INVOKABLE void ChangeBannerAds();
    Q_INVOKABLE void SetnumberRandom(const QString& input);
    Q_INVOKABLE void OnIsShowClicked();

    /// Five lines of what the backend knows of the user.
    Task<> GetLogAsync();
    /// The chat log and the first page of both picture histories, each to a file of its own.
    Task<> GetDataHistoryAsync();
    Task<> RefreshCategories(CategoryModel model);

private:
    static Cheat* GetCheat() { return &Cheat::Ins(); }

    std::vector<std::shared_ptr<CategoryImageData>> textCategorys;
    std::vector<std::shared_ptr<CategoryImageData>> imageCategorys;
};

/// Opens the developer panel; it is gone under a profile without cheats.
class ButtonOpenCheat : public BaseCheat {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Open() { CheatPopup::Show(); }
};

} // namespace vela
