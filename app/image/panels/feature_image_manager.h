#pragma once

#include "app/image/panels/image_to_image.h"

namespace vela {

/// What a picture job is made from besides its prompt.
enum class StyleGenImage { Text2Img, Img2Img };

/// The input panel of the picture tab, with its text-to-image and image-to-image pages. It shows
/// while the prompt is edited, and hides when a job is sent.
class FeatureImageManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(vela::ImageToImage* textToImage READ TextPage CONSTANT)
    Q_PROPERTY(vela::ImageToImage* imageToImage READ PicturePage CONSTANT)

public:
    enum PageIndex { TextPage_, PicturePage_ };

    Q_INVOKABLE void OnShow();
    Q_INVOKABLE void OnShow(int focustab);
    Q_INVOKABLE void OnHide();
    /// Hides the panel and resets both pages.
    Q_INVOKABLE void Close();
    /// Back to the first page, with both reset.
    Q_INVOKABLE void CleadData();
    /// A change of page resets both.
    Q_INVOKABLE void FocusPage(int index);

    bool IsShown() const { return shown; }
    int CurrentPage() const { return currentPage; }
    ImageToImage* TextPage() const { return textToImage; }
    ImageToImage* PicturePage() const { return imageToImage; }
    ImageToImage* Current() const {
        return currentPage == PicturePage_ ? imageToImage : textToImage;
    }
    StyleGenImage Style() const {
        return currentPage == PicturePage_ ? StyleGenImage::Img2Img : StyleGenImage::Text2Img;
    }

    /// Raised whenever a page shows, with the kind of job that it makes.
    Event<StyleGenImage> styleSelected;

signals:
    void shownChanged();
    void currentPageChanged();

protected:
    /// The back key closes it while it shows.
    void OnEnable() override;

private:
    void ShowPage();
    void SetShown(bool on);

    ImageToImage* const textToImage = new TextToImage(this);
    ImageToImage* const imageToImage = new ImageToImage(CategoryModel::ImageToImage, this);
    int currentPage = TextPage_;
    bool shown = false;
};

} // namespace vela
