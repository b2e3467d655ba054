/*
 * Fetches the backend's category trees, flattens each into categories with styles, and publishes
 * them in GameConfig. The plain reload replaces the whole list in one move, whereas the online
 * variant appends categories one by one as their icons arrive. Icons come from the disk cache when
 * a readable file is there, and otherwise from the network, after which they are written to the
 * cache.
 */
#include "app/image/categories/category_config_manager.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/records/file_handler.h"
#include "app/image/share/picture_source.h"
#include "framework/core/util/texture_2d_ext.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"

#include <QDir>

namespace vela {

void CategoryConfigManager::LoadCategoryConfig() {
    failureText.clear();
    loading = LoadCategoryIdConfig();
}

void CategoryConfigManager::Fail(bool tooLarge) {
    failureText = FailureText(tooLarge, qtTrId("TXT_IMAGE_NO_CATEGORIES"));
    failed();
}

// Both answers are checked before GameConfig is touched, so a failure at either leaves the old
// list whole. Text-to-image categories come first in the new one.
Task<> CategoryConfigManager::LoadCategoryIdConfig() {
    const auto textTree = co_await GameService::GetTextToImageCategory();
    if (!textTree || !textTree->data)
        co_return Fail(textTree.TooLarge());
    const auto imageTree = co_await GameService::GetImageToImageCategory();
    if (!imageTree || !imageTree->data)
        co_return Fail(imageTree.TooLarge());
    auto categories = WriteDataToConfig(*textTree->data, CategoryModel::TextToImage);
    std::ranges::move(WriteDataToConfig(*imageTree->data, CategoryModel::ImageToImage),
                      std::back_inserter(categories));
    GameConfig::Ins().Categories = std::move(categories);
    // Set before the handler and `loaded` run, so that whoever they call already sees the flag and
    // the new list.
    IsLoadIdFinish = true;
    if (onLoadIdFinish)
        Guarded(onLoadIdFinish);
    loaded();
}

Task<> CategoryConfigManager::LoadCategoryConfig_Online(CategoryModel model) {
    const auto tree =
        co_await (model == CategoryModel::ImageToImage ? GameService::GetImageToImageCategory()
                                                       : GameService::GetTextToImageCategory());
    if (!tree || !tree->data)
        co_return;
    // A failed icon becomes a null image here, so one bad link does not end the load of the rest.
    // The lambda is itself a coroutine that reaches `this` through its closure, so the closure has
    // to stay alive across each co_await; the named local sees to that.
    const auto iconOf = [this](QString id, QString label, QString url) -> Task<QImage> {
        try {
            co_return co_await LoadCategoryImage(id, label, url);
        } catch (const std::exception& error) {
            Log::Warning(QString::fromUtf8(error.what()));
            co_return QImage();
        }
    };
    for (const auto& category : WriteDataToConfig(*tree->data, model)) {
        // The categories were made from this same tree and carry its ids, so the search always
        // finds one and `source` needs no end check.
        const auto source =
            std::ranges::find(*tree->data, category->CategoryId, &Category::categoryId);
        category->Icon = co_await iconOf(category->CategoryId, category->Label, source->image);
        for (const auto& style : category->Styles)
            style->Icon = co_await iconOf(style->StyleId, style->Label, style->Url);
        GameConfig::Ins().Categories.push_back(category);
    }
    LoadFinishList.push_back(model);
    // The number passed is how many loads have finished so far, this one included: 1 after the
    // first tree, 2 after the second.
    if (onLoadFinish)
        Guarded([&] { onLoadFinish(model, static_cast<int>(LoadFinishList.size())); });
}

std::vector<std::shared_ptr<CategoryImageData>>
CategoryConfigManager::WriteDataToConfig(const std::vector<Category>& tree, CategoryModel model) {
    std::vector<std::shared_ptr<CategoryImageData>> categories;
    for (const Category& category : tree) {
        auto made = std::make_shared<CategoryImageData>();
        made->IsPro = true;
        made->CategoryId = category.categoryId;
        made->Model = model;
        made->Label = category.label;
        made->Url = category.image;
        const auto addStyle = [&](const Child& node) {
            made->Styles.push_back(std::make_shared<StyleImageData>(
                StyleImageData{category.categoryId, node.categoryId, node.label, node.image, {}}));
        };
        // The min with the size covers a category without children, which is then kept with no
        // styles.
        const std::size_t walked = model == CategoryModel::TextToImage
                                       ? std::min<std::size_t>(1, category.children.size())
                                       : category.children.size();
        for (std::size_t index = 0; index < walked; ++index) {
            const Child& child = category.children[index];
            // A child with options is only a group: its options become the styles and it does not.
            // Children A (no options) and B (options C, D) of an image-to-image category give A,
            // C, D; the same text-to-image category gives A alone.
            if (child.options.empty())
                addStyle(child);
            else
                std::ranges::for_each(child.options, addStyle);
        }
        categories.push_back(std::move(made));
    }
    return categories;
}

namespace {} // namespace

QString CategoryConfigManager::CachePath(const QString& id, const QString& label) {
    return Runtime::Current().DataPath(kCacheFolder) + '/' + CacheName(id, label);
}

// Reading goes through CachePath and writing uses this name directly, so both must keep deriving
// from here. Changing the scheme orphans the icons cached so far, and they are loaded from the
// network again.
QString CategoryConfigManager::CacheName(const QString& id, const QString& label) {
    return FileHandler::EncodeName(id + '_' + label) + ".png";
}

Task<QImage> CategoryConfigManager::LoadCategoryImage(QString id, QString label, QString url) {
    const QString path = CachePath(id, label);
    if (Files::Exists(path)) {
        QImage cached = co_await Texture2DExt::DecodeFile(path);
        // A file that exists but does not decode is passed over, and the icon is fetched as if
        // nothing were cached.
        if (!cached.isNull())
            co_return cached;
    }
    const QImage icon = co_await PictureSource::Load(url);
    if (icon.isNull())
        throw Error("The icon of " + id + " cannot be loaded");
    // A link put at the folder while the app runs is not written through, nor what is not the
    // user's own at the file's name; the icon is shown all the same.
    co_await RunInBackground(
        [icon, root = Runtime::Current().Options().dataDir, file = CacheName(id, label)] {
            Guarded([&] {
                Files::Write(Files::OwnFolder(root, kCacheFolder) + '/' + file,
                             Texture2DExt::EncodeToPng(icon));
            });
        });
    co_return icon;
}

// The strings are taken by value because the coroutine uses them after suspending, when a caller's
// temporaries could be gone.
Task<> CategoryConfigManager::GetIcon(IconDone done, QString id, QString label, QString url) {
    QImage icon;
    try {
        icon = co_await LoadCategoryImage(id, label, url);
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
    }
    // Outside the try, so `done` runs after success and failure alike, and an exception from
    // `done` itself is not logged as an icon failure.
    done(id, icon);
}

} // namespace vela
