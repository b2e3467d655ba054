#pragma once

#include "app/backend/config/picture_records.h"
#include "app/common/pictures/upload_image.h"
#include "platform/engine/scene/component.h"

#include <QVariantList>

namespace vela {

/// One page of the picture input panel: a category row, the styles of the chosen category and,
/// for image to image, the uploaded picture and its strength. It builds itself once the category
/// trees have arrived, and keeps the request that the picture tab sends.
class ImageToImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The input panel has two")
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// What the page shows while it has no categories.
    Q_PROPERTY(QString emptyText MEMBER emptyText NOTIFY changed)
    /// Each {id, label}; a tile's icon is IconOf(id). They change only when the page is built, so
    /// that a view keeps its place when a tile is chosen or an icon arrives.
    Q_PROPERTY(QVariantList categories READ Categories NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantList styles READ Styles NOTIFY categoryChanged)
    Q_PROPERTY(QString selectedCategory READ SelectedCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString selectedStyle READ SelectedStyle NOTIFY styleChanged)
    /// Rises with each icon that arrives.
    Q_PROPERTY(int iconRevision READ IconRevision NOTIFY iconsChanged)
    Q_PROPERTY(bool usesPicture READ UsesPicture CONSTANT)
    Q_PROPERTY(qreal strength READ Strength NOTIFY changed)
    Q_PROPERTY(QString strengthText READ StrengthText NOTIFY changed)
    Q_PROPERTY(QImage picture READ Picture NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY changed)
    /// The widget that picks the picture; none on a page without one.
    Q_PROPERTY(vela::UploadImageV2* uploadImage MEMBER uploadImage NOTIFY changed)

public:
    struct ImageData {
        QString Idcategory;
        QString IdStyle;
        /// Base64 of the picture's PNG; empty until one is uploaded.
        QString base64;
        QImage sprite;
        float valueStrange = 1;
    };

    explicit ImageToImage(CategoryModel model, QObject* parent = nullptr);

    /// Builds the page the first time the trees are there, or as soon as they arrive.
    void OnShow();
    /// Forgets the upload and the strength; keeps the chosen category and style.
    void ResetData();
    void ResetCaregory();
    Q_INVOKABLE void OnChangeSlider(qreal value);
    Q_INVOKABLE void SelectCategory(const QString& id);
    Q_INVOKABLE void SelectStyle(const QString& id);
    /// A picture that the picker has cropped and scaled. An empty path or picture is ignored.
    Task<> OnLoadLocalImage(QString path, QImage sprite);
    /// The same for a picture that comes from no file.
    Task<> UsePicture(QImage sprite);
    Q_INVOKABLE void PictureLoaded(const QString& path, const QImage& sprite) {
        OnLoadLocalImage(path, sprite);
    }

    /// None, after telling the user, while no picture has been uploaded.
    std::optional<ImageData> GetImageToImageData();
    const ImageData& GetTextToImageData() const { return imageData; }

    CategoryModel Model() const { return model; }
    bool IsLoading() const { return !IsDataLoaded && !loadFailed; }
    bool UsesPicture() const { return model == CategoryModel::ImageToImage; }
    QVariantList Categories() const;
    /// The cached icon of a category or style of this page; empty until it has arrived.
    Q_INVOKABLE QUrl IconOf(const QString& id) const;
    int IconRevision() const { return iconRevision; }
    QVariantList Styles() const;
    QString SelectedCategory() const { return imageData.Idcategory; }
    QString SelectedStyle() const { return imageData.IdStyle; }
    qreal Strength() const { return imageData.valueStrange; }
    QString StrengthText() const;
    QImage Picture() const { return imageData.sprite; }
    bool HasPicture() const { return !imageData.sprite.isNull(); }

    bool IsDataLoaded = false;
    std::vector<std::shared_ptr<CategoryImageData>> categoryImages;

signals:
    void changed();
    void categoriesChanged();
    void categoryChanged();
    void styleChanged();
    void iconsChanged();

private:
    void OnShowAndLoadData();
    /// While the page has no categories, and the last load gave none.
    void ShowFailure();
    void LoadIcons();
    const CategoryImageData* CurrCategory() const;

    const CategoryModel model;
    ImageData imageData;
    UploadImageV2* uploadImage = nullptr;
    /// Icons asked for since the list was built, so that none is asked for twice.
    QSet<const QImage*> iconsAsked;
    int iconRevision = 0;
    bool loadFailed = false;
    QString emptyText = qtTrId("TXT_IMAGE_NO_CATEGORIES");
};

/// The text-to-image page, which has no picture and always sends strength 1.
class TextToImage : public ImageToImage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The input panel has one")

public:
    explicit TextToImage(QObject* parent = nullptr)
        : ImageToImage(CategoryModel::TextToImage, parent) {}
};

} // namespace vela
