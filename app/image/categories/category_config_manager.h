#pragma once

#include "app/backend/client/image_answers.h"
#include "app/backend/config/picture_records.h"
#include "framework/core/singleton.h"

namespace vela {

/// Loads the two category trees of the backend into GameConfig::Categories, and the icons of
/// categories and styles through a cache on disk.
///
/// A reload keeps the list that is there until both trees have arrived, so a failed one leaves the
/// last good categories in place.
class CategoryConfigManager : public QObject, public SingletonMono<CategoryConfigManager> {
    Q_OBJECT

public:
    /// The cache of the categories' and styles' icons, within the data folder.
    static constexpr char kCacheFolder[] = "Category";

    using IconDone = std::function<void(const QString& id, const QImage& icon)>;

    /// Reloads both trees.
    void LoadCategoryConfig();
    Task<> LoadCategoryIdConfig();

    /// Loads one tree with every icon, one after another, and appends it to the list. Then it
    /// adds the model to LoadFinishList and calls onLoadFinish.
    Task<> LoadCategoryConfig_Online(CategoryModel model);

    /// Calls `done` with a null icon when it cannot be loaded.
    Task<> GetIcon(IconDone done, QString id, QString label, QString url);
    /// Throws when the icon cannot be had.
    Task<QImage> LoadCategoryImage(QString id, QString label, QString url);

    /// One tree as categories of `model`. A text-to-image category takes the styles of its first
    /// child only.
    static std::vector<std::shared_ptr<CategoryImageData>>
    WriteDataToConfig(const std::vector<Category>& tree, CategoryModel model);
    /// Where the icon of that id and label is kept.
    static QString CachePath(const QString& id, const QString& label);
    static QString CacheName(const QString& id, const QString& label);

    std::vector<CategoryModel> LoadFinishList;
    /// Both trees have been loaded once in this run.
    bool IsLoadIdFinish = false;
    /// One handler: whoever set it last.
    std::function<void()> onLoadIdFinish;
    std::function<void(CategoryModel, int)> onLoadFinish;
    /// Raised whenever a complete list is in place.
    Event<> loaded;
    /// Raised when a reload gave no list; what was there stays.
    Event<> failed;
    /// What to tell of the last load that gave no list; empty while it is under way or gave one.
    QString failureText;

private:
    void Fail(bool tooLarge);

    Task<> loading;
};

} // namespace vela
