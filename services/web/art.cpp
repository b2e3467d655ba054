/*
 * Registers the routes that serve generated pictures. Nothing is painted at registration: a
 * handler keeps the means to make its picture, does so on the first request and answers later ones
 * from memory. Catalogue pictures are kept for good, while samples of free prompts share a bounded
 * cache.
 */
#include "services/generators/catalogue.h"
#include "services/pictures/picture.h"
#include "services/web/web_services.h"

#include <mutex>

namespace zemko::services {
namespace {

constexpr int kIconSide = 256;
constexpr int kPromptSide = 512;

/// Serves a picture that is made when it is first asked for.
void AddPicture(Host& host, const QString& path, const char* format, std::function<QImage()> make) {
    struct Cached {
        std::once_flag made;
        QByteArray bytes;
    };
    // The cache is shared because copies of the handler must use the same one, and a once_flag
    // can't be copied.
    host.router.Get(path, [format, make, cached = std::make_shared<Cached>()](const Request&) {
        // Simultaneous first requests wait for one painting. Afterwards the bytes are only read
        // and need no lock.
        std::call_once(cached->made, [&] { cached->bytes = Encode(make(), format); });
        return Response::Bytes(QByteArray("image/") + format, cached->bytes);
    });
}

void AddPainting(Host& host, const QString& path, const PictureRecipe& recipe, int side) {
    AddPicture(host, path, "jpeg", std::bind_front(PaintPicture, recipe, side));
}

/// Paints whatever prompt is asked for, as the finished pictures of canned jobs.
void AddSamples(Host& host) {
    struct Cache {
        std::mutex mutex;
        QHash<QString, QByteArray> pictures;
    };
    host.router.Get("/art/samples/*", [cache = std::make_shared<Cache>()](const Request& request) {
        const PictureRecipe recipe{.prompt = request.rest,
                                   .variant = request.Query().value("variant").toInt()};
        // A number holds no space, so "1 2 cats" can only mean variant 1 of "2 cats".
        const QString key = QString::number(recipe.variant) + ' ' + recipe.prompt;
        constexpr qsizetype kKept = 64;
        // Held to the end, as `bytes` refers into the hash, which another request could clear.
        // Samples are therefore painted one at a time.
        const std::scoped_lock lock(cache->mutex);
        // A 65th picture empties the whole cache first.
        if (cache->pictures.size() >= kKept && !cache->pictures.contains(key))
            cache->pictures.clear();
        QByteArray& bytes = cache->pictures[key];
        if (bytes.isEmpty())
            bytes = Encode(PaintPicture(recipe, kPromptSide), "jpeg");
        return Response::Bytes("image/jpeg", bytes);
    });
}

} // namespace

void AddArt(Host& host) {
    const Catalogue& catalogue = Catalogue::Get();
    for (const Persona& bot : catalogue.bots) {
        AddPicture(
            host, "/art/avatars/" + bot.Slug() + ".png", "png",
            std::bind_front(RenderDrawing, ":/services/avatars/" + bot.Slug() + ".svg", kIconSide));
    }
    for (const PictureCategory& category : catalogue.categories) {
        // Categories and styles share one path, so their ids have to differ from each other.
        AddPainting(host, "/art/styles/" + category.id + ".jpg", {category.sample}, kIconSide);
        for (const PictureStyle& style : category.styles)
            AddPainting(host, "/art/styles/" + style.id + ".jpg", {category.sample, style.words},
                        kIconSide);
    }
    for (qsizetype index = 0; index < catalogue.prompts.size(); ++index)
        AddPainting(host, "/prompt-search/md2/" + QString::number(index),
                    {catalogue.prompts[index]}, kPromptSide);
    AddSamples(host);
}

} // namespace zemko::services
