/*
 * Carries out the buttons of the cheat popup. Simple ones pass straight to Cheat or
 * TutorialManager, several of them inside Guarded. The others start coroutines that ask
 * GameService for data and then log it, write it to JSON files or merge it into the popup's
 * category lists. These stop quietly when an answer is missing.
 */
#include "app/main/cheat/cheat_popup.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/main/cheat/file_rw.h"
#include "framework/ui/tutorial/tutorial_manager.h"

namespace vela {
namespace {

constexpr auto kCheckPrefix = "check - : ";

// The address is taken by value because the coroutine still needs it after the caller has moved
// on. The test finds ".webp" anywhere, so an address with a query after the extension matches too,
// but it is case-sensitive.
Task<QImage> LoadIcon(QString address) {
    if (address.contains(".webp"))
        co_return co_await GameService::GetWebpImageAsync(address);
    co_return co_await GameService::GetTexture2Async(address);
}

Task<std::shared_ptr<StyleImageData>> NewStyle(Child source) {
    auto style = std::make_shared<StyleImageData>();
    style->StyleId = source.categoryId;
    style->Label = source.label;
    style->Url = source.image;
    style->Icon = co_await LoadIcon(source.image);
    co_return style;
}

/// The styles of a category: for text to image the options of its first child, for image to image
/// its children.
std::vector<Child> StyleSource(const Category& category, CategoryModel model) {
    if (model == CategoryModel::ImageToImage)
        return category.children;
    // A category without children has no styles; front() on an empty vector would be undefined.
    return category.children.empty() ? std::vector<Child>() : category.children.front().options;
}

template <class Answer>
void WriteAnswer(const QString& fileName, const Answer& answer) {
    // WriteJson receives only the text, so folder and file name have to be set on the shared
    // FileRW before each call.
    FileRW::Current().Folder = FileRW::kFakeDataFolder;
    FileRW::Current().FileName = fileName;
    FileRW::WriteJson(QString::fromUtf8(Json::Serialize(answer)));
}

} // namespace

void CheatPopup::Show() {
    BasePopup::Show(Cheat::kPopupName, PopupShowMethod::NO_QUEUE);
}

void CheatPopup::OnFakeDataClicked() {
    Guarded([] { Cheat::Ins().FakeData(); });
}

void CheatPopup::OnCheckLogClicked() {
    GetLogAsync();
}

void CheatPopup::OnNextTutorial() {
    Guarded([] { TutorialManager::Ins().CloseStep(); });
}

void CheatPopup::OnSaveDataHistoryClicked() {
    GetDataHistoryAsync();
}

void CheatPopup::CheatReloadCategoryText() {
    RefreshCategories(CategoryModel::TextToImage);
}

void CheatPopup::CheatReloadCategoryImage() {
    RefreshCategories(CategoryModel::ImageToImage);
}

void CheatPopup::OnLogoutClicked() {
    // Both calls share one lambda: if Logout throws, Hide is not reached and the popup stays open.
    Guarded([this] {
        Cheat::Ins().Logout();
        Hide();
    });
}

void CheatPopup::ChangeBannerAds() {
    Guarded([this] {
        Cheat::Ins().ChangeBanner();
        Hide();
    });
}

void CheatPopup::SetnumberRandom(const QString& input) {
    Cheat::Ins().SetNumberRandom(input);
}

void CheatPopup::OnIsShowClicked() {
    Cheat::Ins().SetIsShowTime();
}

Task<> CheatPopup::GetLogAsync() {
    const auto info = co_await GameService::GetUserInfoInternal();
    // The answer itself can be missing, or be there without data; either ends the call without a
    // log line.
    if (!info || !info->data)
        co_return;
    const UserInfoInternal& user = *info->data;
    for (const QString& line :
         {user.UserID(), QString(user.IsSubscription() ? "True" : "False"),
          EnumName(user.SubscriptionPlan()), user.LastWatchAdsTime().toString(Qt::ISODate),
          QString::number(user.TokenCredits())})
        Log::Info(kCheckPrefix + line);
}

Task<> CheatPopup::GetDataHistoryAsync() {
    constexpr int kFirstPage = 1;
    constexpr int kPerPage = 100;
    const auto chat = co_await GameService::GetUserChatLog();
    if (!chat)
        co_return;
    // Each answer is written before the next request, so a later failure leaves the earlier files
    // in place. The two image logs cover the first page of 100 entries.
    WriteAnswer("ChatGPT", *chat);
    const auto text = co_await GameService::GetUserTxt2ImageLog(kFirstPage, kPerPage);
    if (!text)
        co_return;
    WriteAnswer("Text2Img", *text);
    const auto image = co_await GameService::GetUserImg2ImageLog(kFirstPage, kPerPage);
    if (!image)
        co_return;
    WriteAnswer("Img2Img", *image);
}

Task<> CheatPopup::RefreshCategories(CategoryModel model) {
    const bool images = model == CategoryModel::ImageToImage;
    const auto answer = images ? co_await GameService::GetImageToImageCategory()
                               : co_await GameService::GetTextToImageCategory();
    if (!answer || !answer->data)
        co_return;
    auto& list = images ? imageCategorys : textCategorys;
    // The Pro categories of this model join the list before the answer is matched against it. The
    // list shares these objects with GameConfig, so the updates below show there too.
    for (const auto& configured : GameConfig::Ins().Categories) {
        if (configured->Model == model && configured->IsPro)
            list.push_back(configured);
    }

    const std::vector<Category> categories = *answer->data;
    for (std::size_t index = 0; index < categories.size(); ++index) {
        const Category& category = categories[index];
        Log::Info(category.label);
        const std::vector<Child> styles = StyleSource(category, model);
        // Matches by position, not by id. With two entries in the list and three categories in the
        // answer, the first two are updated in place and the third is appended.
        if (index < list.size()) {
            // A copy of the shared pointer keeps the entry alive across the waits for icons below.
            const std::shared_ptr<CategoryImageData> entry = list[index];
            entry->CategoryId = category.categoryId;
            entry->Label = category.label;
            for (std::size_t at = 0; at < styles.size(); ++at) {
                if (at < entry->Styles.size()) {
                    // Existing styles get only a new id and label; their icon and address stay,
                    // which saves a download. Styles beyond the number in the answer are left
                    // alone.
                    entry->Styles[at]->StyleId = styles[at].categoryId;
                    entry->Styles[at]->Label = styles[at].label;
                } else {
                    entry->Styles.push_back(co_await NewStyle(styles[at]));
                }
            }
            continue;
        }
        auto entry = std::make_shared<CategoryImageData>();
        entry->CategoryId = category.categoryId;
        entry->Label = category.label;
        entry->Url = category.image;
        entry->Model = model;
        // Icon and styles are loaded before the entry is added, so the list never holds a
        // half-filled one. Awaiting the styles one by one keeps them in the answer's order.
        entry->Icon = co_await LoadIcon(category.image);
        for (const Child& style : styles)
            entry->Styles.push_back(co_await NewStyle(style));
        list.push_back(std::move(entry));
    }
    // Only the image refresh closes the popup; after a text refresh it stays open.
    if (images)
        Hide();
}

} // namespace vela
