/*
 * Turns the words of a recipe into an image. Tables of options are searched for those words, a
 * seed made from the same text settles what they leave open, and the scene is built back to front
 * on one canvas: sky, land, subject, drifting specks. A finish then treats the whole image.
 * Repainting lays such a scene over an upload, and the remaining functions convert between
 * drawings, images and encoded bytes.
 */
#include "services/pictures/picture.h"

#include "platform/base/files.h"
#include "services/generators/words.h"
#include "services/pictures/finish.h"
#include "services/pictures/sky.h"
#include "services/pictures/terrain.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

namespace zemko::services {
namespace {

enum class Place { Ground, Water, Air };

/// A silhouette in content/motifs, named by the first of its words.
struct Motif {
    const char* words;
    Place place;
    double size;
};

constexpr Motif kMotifs[] = {
    {"lighthouse", Place::Ground, 420},
    {"castle palace fortress", Place::Ground, 380},
    {"pagoda temple shrine", Place::Ground, 380},
    {"cabin house cottage home", Place::Ground, 270},
    {"windmill", Place::Ground, 380},
    {"tent camp", Place::Ground, 260},
    {"deer stag", Place::Ground, 320},
    {"cat kitten", Place::Ground, 260},
    {"cactus", Place::Ground, 320},
    {"palm oasis beach", Place::Ground, 420},
    {"tree oak", Place::Ground, 420},
    {"sail boat ship", Place::Water, 330},
    {"whale", Place::Water, 300},
    {"balloon", Place::Air, 280},
    {"rocket spaceship", Place::Air, 260},
};

// Gives the first option that matches, so table order settles ties, or null. The pointer leads
// into the table itself and outlives a span passed as a temporary.
template <class Options>
auto Mentioned(const Options& options, const QStringList& words) {
    const auto found = std::ranges::find_if(
        options, [&](const auto& option) { return Mentions(words, option.words); });
    return found == std::end(options) ? nullptr : &*found;
}

void PaintMotif(Canvas& c, const Motif& motif) {
    // The subject stands on the side away from the sun.
    QPointF foot(c.sun.x() < 500 ? c.Between(620, 720) : c.Between(280, 380), 830);
    if (motif.place == Place::Ground)
        PaintKnoll(c, foot - QPointF(0, 4));
    else if (motif.place == Place::Air)
        foot.setY(c.Between(470, 560));

    QByteArray drawing = Files::Read(":/services/motifs/" + Words(motif.words).first() + ".svg");
    // The three colour words are slots for the palette, replaced as plain text wherever they occur
    // in the drawing.
    drawing.replace("black", c.palette.near.name().toLatin1())
        .replace("gray", Mix(c.palette.far, c.palette.near, 0.35).name().toLatin1())
        .replace("white", c.palette.light.name().toLatin1());
    QSvgRenderer renderer(drawing);
    // Puts the origin at the middle of the bottom edge, so that the drawing stands on `foot` and
    // the negative scale below mirrors it about that line. A size of 330 gets a reflection 148.5
    // high.
    const QRectF frame(-motif.size / 2, -motif.size, motif.size, motif.size);
    c.painter.save();
    c.painter.translate(foot);
    renderer.render(&c.painter, frame);
    if (motif.place == Place::Water) {
        c.painter.scale(1, -0.45);
        c.painter.setOpacity(0.22);
        renderer.render(&c.painter, frame);
    }
    c.painter.restore();
}

QImage PaintScene(const PictureRecipe& recipe, int side) {
    const QStringList style = Words(recipe.style);
    const QStringList words = style + Words(recipe.prompt);
    const quint64 seed = SeedOf(recipe.prompt + '|' + recipe.style) + recipe.variant;
    RandomSource random(seed);
    // Style words are tried alone first: with style "dawn" and prompt "night", the sunrise palette
    // wins although the night row comes earlier. Without a match a row is drawn at random, so the
    // order of the two calls below affects the result.
    const auto choose = [&](auto options) -> const auto& {
        const auto* option = Mentioned(options, style);
        option = option ? option : Mentioned(options, words);
        return option ? *option : options[random.Int(0, static_cast<int>(options.size()))];
    };
    const Palette& palette = choose(Palettes());
    const Terrain& terrain = choose(Terrains());

    Canvas canvas(side, palette, seed);
    // Tests the chosen row, not the recipe, so it also holds after a random choice. The space row
    // has to keep this word, as the aurora row has to keep its own.
    if (Mentions(Words(terrain.words), "space"))
        PaintOuterSpace(canvas);
    else
        PaintSky(canvas, Mentions(Words(palette.words), "aurora"));
    terrain.paint(canvas);
    if (const Motif* motif = Mentioned(kMotifs, words))
        PaintMotif(canvas, *motif);
    if (Mentions(words, "snow winter"))
        PaintDrift(canvas, Qt::white);
    else if (Mentions(words, "blossom petal"))
        PaintDrift(canvas, 0xFFD3E4);
    else if (Mentions(words, "firefl enchanted magic ember"))
        PaintDrift(canvas, 0xFFE98A);
    canvas.painter.end();
    return canvas.image;
}

QImage Finished(QImage picture, const PictureRecipe& recipe) {
    const Finish* finish = Mentioned(Finishes(), Words(recipe.style));
    if (finish || (finish = Mentioned(Finishes(), Words(recipe.prompt))))
        finish->apply(picture);
    return picture;
}

} // namespace

QImage PaintPicture(const PictureRecipe& recipe, int side) {
    return Finished(PaintScene(recipe, side), recipe);
}

QImage RepaintPicture(const QImage& source, double strength, const PictureRecipe& recipe,
                      int side) {
    // A source of 1000 by 500 with side 512 becomes 512 by 256. A very thin one could round to 0,
    // hence the minimum of 1.
    const QSize size = source.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QImage upload = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, upload);
        painter.setOpacity(strength * 0.7);
        // The scene is square, so it is centred and its overhang cut off: at 512 by 256 it starts
        // at y = -128.
        painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2,
                          PaintScene(recipe, side));
    }
    return strength > 0 ? Finished(std::move(picture), recipe) : picture;
}

QImage RenderDrawing(const QString& path, int side) {
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(Files::Read(path)).render(&painter);
    painter.end();
    return picture;
}

// `format` is compared as written, so only a lower-case "png" gets the PNG setting.
QByteArray Encode(const QImage& picture, const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // For PNG the number trades size for speed.
    picture.save(&buffer, format, qstrcmp(format, "png") == 0 ? 80 : 92);
    return buffer.data();
}

QImage Decode(const QByteArray& bytes) {
    constexpr int largestSide = 6000;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Format and size come from the header, so an oversized picture is refused before its pixels
    // are decoded. A side of exactly 6000 passes.
    QImageReader reader(&buffer);
    if (!QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format()) ||
        std::max(reader.size().width(), reader.size().height()) > largestSide)
        return {};
    return reader.read();
}

} // namespace zemko::services
