#pragma once

#include <QImage>
#include <QString>

namespace zemko::services {

/// What to paint. The same recipe always gives the same picture.
struct PictureRecipe {
    QString prompt;
    /// Words that take precedence over the prompt's, such as "watercolour dawn".
    QString style;
    int variant = 0;
};

/// A square landscape whose terrain, colours, subject and finish follow the recipe's words.
QImage PaintPicture(const PictureRecipe& recipe, int side);

/// `source` with the painted picture blended in: none of it at strength 0, most of it at 1.
QImage RepaintPicture(const QImage& source, double strength, const PictureRecipe& recipe, int side);

/// An SVG drawing as a square picture.
QImage RenderDrawing(const QString& path, int side);

QByteArray Encode(const QImage& picture, const char* format);

/// Null when the bytes are no PNG, JPEG or WebP picture of a reasonable size.
QImage Decode(const QByteArray& bytes);

} // namespace zemko::services
