/*
 * Builds canned answers from the DataFakeSettings table and from one picture that is drawn in
 * code. Each function copies the table's records, resolves their addresses in the copy and wraps
 * the result with a SUCCESS code, so callers may change or move what they get. The basic picture
 * is the only thing kept between calls: State holds its Base64 text and draws it at the first
 * request. The pro result takes its pictures from the same table as GetImageDataEnds().
 */
#include "app/backend/cheat/data_fake.h"

#include "platform/engine/net/addresses.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vela {
namespace {

constexpr QSize kBasicPictureSize(387, 516);
constexpr int kFinished = 22;
constexpr auto kEmpty = "Empty";

/// A sail on an evening sea, in the app's colours.
QImage PaintSamplePicture() {
    // The pixels start uninitialised. The sky and sea rectangles together cover the whole picture,
    // so they must stay that way if the horizon moves. The horizon lies at 516 * 0.62, about 320
    // pixels down.
    QImage picture(kBasicPictureSize, QImage::Format_RGB888);
    const qreal width = picture.width();
    const qreal height = picture.height();
    const qreal horizon = height * 0.62;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor("#2B1F6B"));
    sky.setColorAt(0.55, QColor("#6C4DF0"));
    sky.setColorAt(1, QColor("#FF9F80"));
    painter.fillRect(QRectF(0, 0, width, horizon), sky);

    QRadialGradient sun(width * 0.68, horizon, width * 0.22);
    sun.setColorAt(0, QColor("#FFE7A8"));
    sun.setColorAt(0.7, QColor("#FFC857"));
    // The same colour as the stop before it but with alpha 0, so the rim fades into the sky with
    // no hard edge.
    sun.setColorAt(1, QColor(255, 200, 87, 0));
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(width * 0.68, horizon), width * 0.22, width * 0.22);

    // Painted after the sun, whose centre is on the horizon, so that the sea hides its lower half.
    QLinearGradient sea(0, horizon, 0, height);
    sea.setColorAt(0, QColor("#4B3AB8"));
    sea.setColorAt(1, QColor("#0F1017"));
    painter.fillRect(QRectF(0, horizon, width, height - horizon), sea);
    painter.setBrush(QColor(255, 231, 168, 90));
    // Five glints below the sun, 22 pixels apart, each narrower than the last: the half width
    // falls from 0.16 to 0.06 of the picture, about 62 to 23 pixels. A seventh or later line would
    // shrink to nearly nothing or below zero.
    for (int line = 0; line < 5; ++line) {
        const qreal y = horizon + 14 + line * 22;
        const qreal half = width * (0.16 - line * 0.025);
        painter.drawRoundedRect(QRectF(width * 0.68 - half, y, 2 * half, 4), 2, 2);
    }

    // The sail and hull are placed relative to this point, so changing it moves the boat as a
    // whole.
    const QPointF keel(width * 0.34, horizon + 40);
    QPainterPath sail;
    sail.moveTo(keel.x(), keel.y() - 190);
    sail.lineTo(keel.x() + 78, keel.y() - 18);
    sail.lineTo(keel.x(), keel.y() - 18);
    sail.closeSubpath();
    painter.setBrush(QColor("#F2F2F8"));
    painter.drawPath(sail);
    QPainterPath hull;
    hull.moveTo(keel.x() - 58, keel.y() - 12);
    hull.lineTo(keel.x() + 96, keel.y() - 12);
    hull.lineTo(keel.x() + 70, keel.y() + 8);
    hull.lineTo(keel.x() - 40, keel.y() + 8);
    hull.closeSubpath();
    painter.setBrush(QColor("#1A1C27"));
    painter.drawPath(hull);

    QPainterPath star;
    const QPointF centre(width * 0.2, height * 0.14);
    // Outer and inner corners alternate every 45 degrees, which makes a star with four points.
    // Taking off a quarter turn puts the first at the top, since y grows downwards.
    for (int point = 0; point < 8; ++point) {
        const qreal radius = point % 2 == 0 ? 18 : 5;
        const qreal angle = point * M_PI / 4 - M_PI / 2;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        point == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    painter.setBrush(QColor("#FFE7A8"));
    painter.drawPath(star);
    return picture;
}

/// Painted once per run, when first asked for.
struct State : Service<State> {
    const QString& BasicPicture() {
        // An empty text marks a picture not made yet. The reference returned points into this
        // service, so it stays usable while the service lives.
        if (basicPicture.isEmpty()) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            PaintSamplePicture().save(&buffer, "PNG");
            // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
            basicPicture = QString::fromLatin1(buffer.data().toBase64());
        }
        return basicPicture;
    }

    QString basicPicture;
};

QString Resolved(const QString& address) {
    return Addresses::Resolve(address);
}

} // namespace

namespace DataFake {

ImageBasicResult Text2ImageBasicResult() {
    return {.code = ResponseCode::SUCCESS, .data = State::Ins().BasicPicture()};
}

ImageProResult GetImageProResult() {
    return {.code = ResponseCode::SUCCESS,
            .data = ImageProData{.key = kEmpty, .batchTaskId = kEmpty}};
}

// A prompt that is not in the table still gives a finished, successful answer, only with no
// pictures.
ImageProV3Result Text2ImageProV3Result(const QString& chat) {
    return {.code = ResponseCode::SUCCESS,
            .data = ImageProV3Data{.taskStatus = kFinished, .images = GetImageDataEnds(chat)}};
}

std::vector<ImageDataEnd> GetImageDataEnds(const QString& chat) {
    std::vector<ImageDataEnd> found;
    // The loop runs over a fresh copy of the table, so matches can be moved out of it. The
    // comparison is exact: another case or an extra space finds nothing.
    for (ImageDataEnd& entry : GetImageDataEnds()) {
        if (entry.text == chat)
            found.push_back(std::move(entry));
    }
    return found;
}

std::vector<ImageDataEnd> GetImageDataEnds() {
    // A copy, because the loop overwrites the addresses; the settings keep them in their
    // unresolved form.
    std::vector<ImageDataEnd> table = DataFakeSettings::Ins().imageDatas;
    for (ImageDataEnd& entry : table) {
        for (QString* address : {&entry.original, &entry.hqPreview, &entry.preview})
            *address = Resolved(*address);
    }
    return table;
}

Txt2ImageHistoryResult GetText2ImgHistory() {
    Txt2ImageHistoryData page{.docs = DataFakeSettings::Ins().text2ImgHistory};
    for (Txt2ImageData& entry : page.docs) {
        entry.imageData = Resolved(entry.imageData);
        entry.imagePrompt = Resolved(entry.imagePrompt);
    }
    // The whole list is one page: ten entries give totalDocs 10, limit 10, page 1 of 1. Read the
    // size before the page is moved into the answer.
    page.totalDocs = page.limit = static_cast<int>(page.docs.size());
    page.totalPages = page.page = 1;
    return {.code = ResponseCode::SUCCESS, .data = std::move(page)};
}

Img2ImageHistoryResult GetImg2ImgHistory() {
    Img2ImageHistoryData page{.docs = DataFakeSettings::Ins().img2ImgHistory};
    for (Img2ImageData& entry : page.docs) {
        for (QString* address : {&entry.imageData, &entry.imagePrompt, &entry.imageOrigin})
            *address = Resolved(*address);
    }
    page.totalDocs = page.limit = static_cast<int>(page.docs.size());
    page.totalPages = page.page = 1;
    return {.code = ResponseCode::SUCCESS, .data = std::move(page)};
}

} // namespace DataFake
} // namespace vela
