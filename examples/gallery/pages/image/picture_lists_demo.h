/*
 * Owns three list models and fills them from the same texts, with a drawn gradient for each
 * picture. Fill gives the cells their items one by one, and hands the other two lists a whole
 * batch after the loop.
 */
#pragma once

#include "app/image/history/older_lists.h"

#include <QLinearGradient>
#include <QPainter>

namespace vela {

/// The older picture lists, filled with made-up pictures.
class PictureListsDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIHistoryImageOSA* pictures READ Pictures CONSTANT)
    Q_PROPERTY(vela::HistoryImageHander* cells READ Cells CONSTANT)
    Q_PROPERTY(vela::UIImagePromptOSA* prompts READ Prompts CONSTANT)

public:
    UIHistoryImageOSA* Pictures() const { return pictures; }
    HistoryImageHander* Cells() const { return cells; }
    UIImagePromptOSA* Prompts() const { return prompts; }

    Q_INVOKABLE void Fill(const QStringList& texts) {
        std::vector<QImage> made;
        std::vector<ImagePromptData> records;
        for (int index = 0; index < texts.size(); ++index) {
            // Steps of 47 degrees keep neighbouring pictures apart in colour: 0, 47, 94 and so on.
            made.push_back(Swatch(index * 47));
            cells->AddItem({index, made.back(), texts[index]});
            records.push_back({QString("https://pictures.test/%1.png").arg(index), texts[index]});
        }
        // Moved only after the loop, which still reads `made.back()` for the cells.
        pictures->AddData(std::move(made));
        prompts->AddNewData(std::move(records));
    }

private:
    static QImage Swatch(int hue) {
        QImage image(256, 256, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 256, 256);
        // A hue must stay below 360, so both ends wrap: index 7 gives 329 here and 389 % 360 = 29
        // below.
        gradient.setColorAt(0, QColor::fromHsv(hue % 360, 150, 240));
        gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 200, 160));
        painter.fillRect(image.rect(), gradient);
        return image;
    }

    UIHistoryImageOSA* const pictures = new UIHistoryImageOSA(this);
    HistoryImageHander* const cells = new HistoryImageHander(this);
    UIImagePromptOSA* const prompts = new UIImagePromptOSA(this);
};

} // namespace vela
