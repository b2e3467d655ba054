/*
 * Runs one input page: it filters the shared category records by model, tracks the chosen category
 * and style, and holds the picture and strength for the request. OnShow builds the page through
 * OnShowAndLoadData if the records are ready, and otherwise leaves a callback to do so. Selecting
 * a category picks its first style and asks for the icons it needs. Icons are written into the
 * shared records, not into the page, so they outlast a rebuild of the page from the same records.
 */
#include "app/image/panels/image_to_image.h"

#include "app/backend/config/game_config.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/image/categories/category_config_manager.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/background.h"

#include <QBuffer>

namespace vela {
namespace {

constexpr float kDefaultStrength = 0.75f;

QVariantMap Tile(const QString& id, const QString& label) {
    return {{"id", id}, {"label", label}};
}

/// The icon as its file in the cache, for the view to decode at the size it shows.
QUrl CachedIcon(const QString& id, const QString& label, const QImage& icon) {
    return icon.isNull() ? QUrl()
                         : QUrl::fromLocalFile(CategoryConfigManager::CachePath(id, label));
}

} // namespace

ImageToImage::ImageToImage(CategoryModel model, QObject* parent) : QObject(parent), model(model) {
    // This handles reloads only. A page that was never built ignores the signal and gets its first
    // build from OnShow or the callback set there.
    CategoryConfigManager::Ins().loaded.Add(this, [this] {
        // A reload replaced the records that the page showed.
        if (IsDataLoaded)
            OnShowAndLoadData();
    });
    CategoryConfigManager::Ins().failed.Add(this, &ImageToImage::ShowFailure);
}

void ImageToImage::ShowFailure() {
    const QString& failure = CategoryConfigManager::Ins().failureText;
    // A page that is already built keeps its categories when a later load fails; only a page still
    // waiting turns to the failure text.
    if (IsDataLoaded || failure.isEmpty())
        return;
    loadFailed = true;
    emptyText = failure;
    emit changed();
}

void ImageToImage::OnShow() {
    CategoryConfigManager& categories = CategoryConfigManager::Ins();
    if (!categories.IsLoadIdFinish) {
        // The callback may run after the page is destroyed, so it holds a QPointer and tests it.
        // The IsDataLoaded test keeps a page built in the meantime from being built twice, which
        // would also reset its upload.
        categories.onLoadIdFinish = [page = QPointer(this)] {
            if (page && !page->IsDataLoaded)
                page->OnShowAndLoadData();
        };
        return ShowFailure();
    }
    if (!IsDataLoaded)
        OnShowAndLoadData();
}

void ImageToImage::OnShowAndLoadData() {
    ResetData();
    loadFailed = false;
    emptyText = qtTrId("TXT_IMAGE_NO_CATEGORIES");
    categoryImages.clear();
    // The set holds addresses inside the old records. Left in place, they could match new records
    // at the same addresses and stop their icons from being requested.
    iconsAsked.clear();
    for (const auto& category : GameConfig::Ins().Categories) {
        if (category->Model == model && category->IsPro)
            categoryImages.push_back(category);
    }
    IsDataLoaded = true;
    emit changed();
    emit categoriesChanged();
    // The chosen id outlives the rebuild, so it is looked up among the new records. If it is still
    // there the choice stays, and categoryChanged makes the view read the styles from the new
    // record; otherwise the first category is chosen.
    const CategoryImageData* kept = CurrCategory();
    if (!kept && !categoryImages.empty())
        SelectCategory(categoryImages.front()->CategoryId);
    else
        emit categoryChanged();
    LoadIcons();
}

void ImageToImage::ResetData() {
    if (uploadImage)
        uploadImage->SetDefaultAvatar();
    if (UsesPicture())
        imageData.valueStrange = kDefaultStrength;
    imageData.base64.clear();
    imageData.sprite = {};
    emit changed();
}

void ImageToImage::ResetCaregory() {
    imageData.Idcategory = "";
    imageData.IdStyle = "";
}

void ImageToImage::OnChangeSlider(qreal value) {
    imageData.valueStrange = static_cast<float>(std::clamp(value, 0.0, 1.0));
    emit changed();
}

QString ImageToImage::StrengthText() const {
    // The cast drops the fraction: 0.758 gives 75.8 and shows as 75%.
    return QString::number(static_cast<int>(imageData.valueStrange * 100)) + '%';
}

void ImageToImage::SelectCategory(const QString& id) {
    // Clearing both ids first leaves the style empty when the new category has no styles, instead
    // of keeping one from the previous category.
    ResetCaregory();
    imageData.Idcategory = id;
    if (const CategoryImageData* category = CurrCategory(); category && !category->Styles.empty())
        imageData.IdStyle = category->Styles.front()->StyleId;
    emit categoryChanged();
    emit styleChanged();
    LoadIcons();
}

void ImageToImage::SelectStyle(const QString& id) {
    imageData.IdStyle = id;
    emit styleChanged();
}

Task<> ImageToImage::OnLoadLocalImage(QString path, QImage sprite) {
    if (!path.isEmpty())
        co_await UsePicture(std::move(sprite));
}

Task<> ImageToImage::UsePicture(QImage sprite) {
    if (sprite.isNull())
        co_return;
    // Encoding runs off this thread. The picture and its base64 are set together only afterwards,
    // so the page does not show a new picture while the request still lacks its data.
    const QByteArray png =
        co_await RunInBackground([sprite] { return Texture2DExt::EncodeToPng(sprite); });
    imageData.sprite = sprite;
    imageData.base64 = QString::fromLatin1(png.toBase64());
    emit changed();
}

std::optional<ImageToImage::ImageData> ImageToImage::GetImageToImageData() {
    if (imageData.base64.isEmpty()) {
        ConfirmDialog::ShowOneButtonNoQueue(qtTrId("TXT_IMAGE_NOTIFICATION"),
                                            qtTrId("TXT_IMAGE_NO_PICTURE"), {},
                                            qtTrId("TXT_IMAGE_YES"));
        return std::nullopt;
    }
    return imageData;
}

QVariantList ImageToImage::Categories() const {
    QVariantList tiles;
    for (const auto& category : categoryImages)
        tiles.append(Tile(category->CategoryId, category->Label));
    return tiles;
}

QVariantList ImageToImage::Styles() const {
    QVariantList chips;
    if (const CategoryImageData* category = CurrCategory()) {
        for (const auto& style : category->Styles)
            chips.append(Tile(style->StyleId, style->Label));
    }
    return chips;
}

QUrl ImageToImage::IconOf(const QString& id) const {
    for (const auto& category : categoryImages) {
        if (category->CategoryId == id)
            return CachedIcon(id, category->Label, category->Icon);
        for (const auto& style : category->Styles) {
            // Styles match only within the chosen category, so a style id that occurs in two
            // categories resolves to the icon of the one on screen.
            if (style->StyleId == id && style->CategoryId == category->CategoryId &&
                category->CategoryId == imageData.Idcategory)
                return CachedIcon(id, style->Label, style->Icon);
        }
    }
    return {};
}

const CategoryImageData* ImageToImage::CurrCategory() const {
    const auto found =
        std::ranges::find(categoryImages, imageData.Idcategory, &CategoryImageData::CategoryId);
    return found == categoryImages.end() ? nullptr : found->get();
}

// Icons are kept in the records, so each is fetched once per load of the trees.
void ImageToImage::LoadIcons() {
    // The target is a raw pointer into a record, so the record's weak pointer travels with it. The
    // callback locks it before writing, which keeps the record alive for the write and drops the
    // icon if a reload has freed the record.
    const auto request = [this](std::weak_ptr<CategoryImageData> owner, QImage* target,
                                const QString& id, const QString& label, const QString& url) {
        if (iconsAsked.contains(target))
            return;
        // The mark stays even if the icon comes back null, so a failed icon is not requested again
        // until the page is rebuilt.
        iconsAsked.insert(target);
        CategoryConfigManager::Ins().GetIcon(
            [page = QPointer(this), owner, target](const QString&, const QImage& icon) {
                const auto kept = owner.lock();
                if (!kept || icon.isNull())
                    return;
                *target = icon;
                if (page) {
                    // IconOf is a method, so a QML binding has no signal of its own to follow;
                    // reading iconRevision in the binding makes it run again.
                    ++page->iconRevision;
                    emit page->iconsChanged();
                }
            },
            id, label, url);
    };
    for (const auto& category : categoryImages) {
        if (category->Icon.isNull() && !category->Url.isEmpty())
            request(category, &category->Icon, category->CategoryId, category->Label,
                    category->Url);
    }
    // Style icons are requested for the chosen category only, which is why SelectCategory calls
    // this method too.
    if (const CategoryImageData* current = CurrCategory()) {
        const auto owner =
            *std::ranges::find(categoryImages, current, &std::shared_ptr<CategoryImageData>::get);
        for (const auto& style : current->Styles) {
            if (style->Icon.isNull() && !style->Url.isEmpty())
                request(owner, &style->Icon, style->StyleId, style->Label, style->Url);
        }
    }
}

} // namespace vela
