/*
 * Makes pictures from a text or from an uploaded picture, stores them in the database, and answers
 * with them in the forms that the app's endpoints expect. Every order goes through `Make`, which
 * reads and checks the form, pays, generates, and writes both the files and the history rows
 * before it returns. The polled, inline and linked endpoints differ in the price, the number of
 * pictures and the shape of the answer. `Poll` and `History` read the same `ai_pictures` rows, and
 * `Download` serves the bytes in `ai_files` that their links name.
 */
#include "services/ai/backend.h"

namespace zemko::services {
namespace {

constexpr int kPicturesPerJob = 2;
constexpr int kPollsPerJob = 3;
constexpr int kStatusRunning = 11;
constexpr int kStatusFinished = 22;
constexpr double kDefaultStrength = 0.5;

enum class From { Text, Picture };

class PictureActions {
public:
    PictureActions(Host& host, Backend& backend) : host(host), backend(backend) {
        host.store.Execute(
            "CREATE TABLE IF NOT EXISTS ai_files (name TEXT PRIMARY KEY, bytes BLOB)");
        host.store.Execute(
            "CREATE TABLE IF NOT EXISTS ai_pictures (user TEXT, job TEXT, file TEXT, origin TEXT, "
            "prompt TEXT, created INTEGER, polls INTEGER DEFAULT 0)");
    }

    // Maintenance is reported with HTTP status 200, the error being in the body.
    Response Status(const Call&) {
        if (backend.settings.pictureMaintenance)
            return BackendError(200, Code::UnderMaintenance, "Pictures are under maintenance")
                .ToResponse();
        return Success();
    }

    // The pictures are finished before this answers. The job id goes out under two names, and Poll
    // wants it back under two names as well.
    Response StartJob(From from, const Call& call) {
        const Job job = Make(call, from, call.form.Optional("styleCategoryId"), kProPicturePrice,
                             kPicturesPerJob);
        return Data(QJsonObject{{"key", job.id}, {"batchTaskId", job.id}});
    }

    Response Poll(const Call& call) {
        return host.store.Transact([&](Database& database) {
            const QString job = call.form.Text("taskId");
            // A wrong key is refused before the UPDATE runs, so it does not advance the counter.
            // The UPDATE also checks the owner: a job of another user changes no row and ends in
            // the 404, which is why the SELECT below can do without the user.
            if (call.form.Text("key") != job ||
                database.Execute(
                    "UPDATE ai_pictures SET polls = polls + 1 WHERE user = ? AND job = ?",
                    {call.user.userId, job}) == 0)
                throw HttpError(404, "There is no such job");
            QJsonArray images;
            // The counter was raised just above, so with three polls per job the first and second
            // find no row and answer "running", and the third gets the pictures. Later polls get
            // them again.
            database.ForEach("SELECT file, prompt FROM ai_pictures WHERE job = ? AND polls >= ?",
                             {job, kPollsPerJob}, [&](const SqlRow& row) {
                                 const QString link = Link(row.Text(0));
                                 images.append(QJsonObject{{"text", row.Text(1)},
                                                           {"original", link},
                                                           {"hqPreview", link},
                                                           {"preview", link}});
                             });
            return Data(
                QJsonObject{{"taskStatus", images.isEmpty() ? kStatusRunning : kStatusFinished},
                            {"images", images}});
        });
    }

    Response MakeInline(From from, const Call& call) {
        // The answer carries the picture itself as PNG, encoded from memory; the copy that Make
        // stored for the history is a JPEG.
        const Job job = Make(call, from, call.form.Optional("style"), kBasicPicturePrice, 1);
        return Data(QString::fromLatin1(Encode(job.first, "png").toBase64()));
    }

    Response MakeLinked(From from, const Call& call) {
        // The style arrives as `model` for a text order and as `style` for a picture order.
        const Job job = Make(call, from, call.form.Optional(from == From::Text ? "model" : "style"),
                             kBasicPicturePrice, 1);
        // For a text order the origin is empty, and Link then gives an empty `init_image`. For a
        // picture order it is a link that UploadOf accepts in place of a new upload.
        const QJsonObject meta{{"H", job.first.height()},
                               {"W", job.first.width()},
                               {"prompt", call.form.Text("text")},
                               {"init_image", Link(job.origin)}};
        return Data(QJsonObject{{"status", "success"},
                                {"output", QJsonArray{Link(job.files.first())}},
                                {"meta", meta}});
    }

    Response History(From from, const Call& call) {
        const int page = call.form.Number("page", 1);
        const int limit = call.form.Number("limit", 1, 100);
        // An origin is stored only with pictures made from an upload, so whether it is empty tells
        // the two histories apart.
        const bool hasOrigin = from == From::Picture;
        return host.store.Transact([&](Database& database) {
            // A count gives one row even for a user without pictures, so the result can be
            // dereferenced. It shares a transaction with the page below, so that the total and the
            // rows agree.
            const qint64 total = *database.First(
                "SELECT count(*) FROM ai_pictures WHERE user = ? AND (origin != '') = ?",
                {call.user.userId, hasOrigin}, [](const SqlRow& row) { return row.Integer(0); });
            QJsonArray docs;
            // Pages count from 1: page 3 at a limit of 20 skips 40 rows. The product is taken in
            // 64 bits because a large page number would overflow an int.
            database.ForEach(
                "SELECT file, origin, prompt, created FROM ai_pictures WHERE user = ? AND (origin "
                "!= '') = ? ORDER BY rowid DESC LIMIT ? OFFSET ?",
                {call.user.userId, hasOrigin, limit, qint64(page - 1) * limit},
                [&](const SqlRow& row) {
                    // The id is the file name up to its first dot, so "abc.jpg" gives "abc".
                    docs.append(QJsonObject{
                        {"_id", row.Text(0).section('.', 0, 0)},
                        {"userID", call.user.userId},
                        {"imageData", Link(row.Text(0))},
                        {"imageOrigin", Link(row.Text(1))},
                        {"imagePrompt", row.Text(2)},
                        {"createDate", Json::Write(QDateTime::fromSecsSinceEpoch(row.Integer(3)))},
                        {"__v", 0}});
                });
            // The division rounds up: 41 pictures at 20 a page give 60 / 20 = 3 pages, and none
            // give 19 / 20 = 0.
            return Data(QJsonObject{{"docs", docs},
                                    {"totalDocs", total},
                                    {"totalPages", (total + limit - 1) / limit},
                                    {"limit", limit},
                                    {"page", page}});
        });
    }

    /// The app reads only the first child of a text-to-image category, so its styles are options of
    /// that.
    Response Categories(From from, const Call&) {
        const auto node = [&](const QString& id, const QString& label) {
            return QJsonObject{{"categoryId", id},
                               {"label", label},
                               {"credits", kProPicturePrice},
                               {"image", host.Url("/art/styles/" + id + ".jpg")}};
        };
        QJsonArray tree;
        for (const PictureCategory& category : backend.catalogue.categories) {
            QJsonArray styles;
            for (const PictureStyle& style : category.styles)
                styles.append(node(style.id, style.label));
            QJsonObject root = node(category.id, category.label);
            // The group is copied before the children are added, so it repeats the category's own
            // id and label without containing itself. Text categories become root, group, options;
            // picture categories hold their styles directly as children.
            QJsonObject group = root;
            group.insert("options", styles);
            root.insert("children", from == From::Text ? QJsonArray{group} : styles);
            tree.append(root);
        }
        return Data(tree);
    }

    Response SearchPrompts(const Call& call) {
        QJsonArray found;
        // The index is the prompt's position in the catalogue and also names its image, so the
        // prompts and the images must stay in the same order.
        for (const int index : backend.catalogue.SearchPrompts(call.form.Text("searchText")))
            found.append(
                QJsonObject{{"image", host.Url("/prompt-search/md2/" + QString::number(index))},
                            {"prompt", backend.catalogue.prompts[index]}});
        return Data(found);
    }

    /// The app downloads without a token, so a file's name is what keeps it private.
    Response Download(const Request& request) {
        // The bytes are copied out inside the transaction; the answer is built after it has ended.
        const auto bytes = host.store.Transact([&](Database& database) {
            return database.First("SELECT bytes FROM ai_files WHERE name = ?", {request.rest},
                                  [](const SqlRow& row) { return row.Blob(0); });
        });
        if (!bytes)
            throw HttpError(404, "There is no such picture");
        // One fixed type is enough because Keep, which fills the table, encodes as JPEG.
        return Response::Bytes("image/jpeg", *bytes);
    }

private:
    // What one order produced. `files` holds the stored names in the order of generation, and
    // `first` keeps the first picture in memory, so that the inline and linked answers need not
    // read it back.
    struct Job {
        QString id = RandomId();
        // Empty and not null: if a null were stored as SQL NULL, `origin != ''` would be NULL too
        // and the picture would be in neither history.
        QString origin = "";
        QStringList files;
        QImage first;
    };

    // An empty name stands for "no file" and must not become a link to the bare folder.
    QString Link(const QString& file) const {
        return file.isEmpty() ? "" : host.Url("/ai/pictures/" + file);
    }

    // Each call stores under a new random name, so the same picture kept twice makes two files and
    // nothing is overwritten.
    QString Keep(const QImage& picture) {
        const QString name = RandomId() + ".jpg";
        host.store.Execute("INSERT INTO ai_files VALUES (?, ?)", {name, Encode(picture, "jpg")});
        return name;
    }

    /// The upload, or the stored copy that an earlier answer linked to as its `init_image`.
    QByteArray UploadOf(const Form& form) const {
        // This must be the same address that Link puts before a name, or a stored picture sent
        // back as a link would be read as Base64.
        const QString prefix = host.Url("/ai/pictures/");
        const QString given = form.Text("base64Img");
        if (!given.startsWith(prefix))
            return form.Base64("base64Img");
        const QString name = given.mid(prefix.size());
        // An unknown name becomes empty bytes here and not a 404; the check after decoding in
        // ReadOrder is left to judge them.
        return host.store
            .Transact([&](Database& database) {
                return database.First("SELECT bytes FROM ai_files WHERE name = ?", {name},
                                      [](const SqlRow& row) { return row.Blob(0); });
            })
            .value_or(QByteArray());
    }

    PictureOrder ReadOrder(const Form& form, From from, const QString& styleId) const {
        const PictureStyle* style = backend.catalogue.FindStyle(styleId);
        // A style that the catalogue does not know is not refused: its id itself serves as the
        // style words.
        PictureOrder order{.recipe = {form.Text("text"), style ? style->words : styleId}};
        // A picture order may come without a prompt, since the upload is its subject. A text order
        // has nothing else to go by, so an empty prompt is refused.
        if (from == From::Picture) {
            order.source = Decode(UploadOf(form));
            if (order.source.isNull())
                throw HttpError(400, "The upload is not a picture, or is too large");
            order.strength = form.Has("imageStrength") ? form.Number("imageStrength", 0.0, 1.0)
                                                       : kDefaultStrength;
        } else if (order.recipe.prompt.isEmpty()) {
            throw HttpError(400, "The prompt is empty");
        }
        return order;
    }

    /// The pictures enter the history at once, so that what was paid for is there even when nobody
    /// polls.
    Job Make(const Call& call, From from, const QString& styleId, int price, int count) {
        const QString& userId = call.user.userId;
        // The form is read before Paid is called, so a bad upload or an empty prompt is refused
        // before any payment starts.
        PictureOrder order = ReadOrder(call.form, from, styleId);
        // The variant below counts stored pictures and not orders: after a first job of two
        // pictures, the same prompt from the same user gets variant 2. Text and picture orders
        // count together.
        order.count = count;
        // Asking again gives new pictures.
        order.recipe.variant =
            host.store
                .Text("SELECT count(*) FROM ai_pictures WHERE user = ? AND prompt = ?",
                      {userId, order.recipe.prompt})
                ->toInt();
        return backend.Paid(userId, price, [&] {
            const std::vector<QImage> pictures = backend.generator->Pictures(order);
            // Taking the front needs at least one picture from the generator.
            Job job{.first = pictures.front()};
            // The upload is kept before the loop because each row written there names it as the
            // origin.
            if (from == From::Picture)
                job.origin = Keep(order.source);
            for (const QImage& picture : pictures) {
                job.files.append(Keep(picture));
                // The values go in by position, so they must follow the column order of CREATE
                // TABLE; the last 0 is the poll counter. Pictures of one job share its id and its
                // origin.
                host.store.Execute("INSERT INTO ai_pictures VALUES (?, ?, ?, ?, ?, ?, 0)",
                                   {userId, job.id, job.files.last(), job.origin,
                                    order.recipe.prompt, host.clock.Now().toSecsSinceEpoch()});
            }
            return job;
        });
    }

    Host& host;
    Backend& backend;
};

} // namespace

void AddPictureActions(Backend& backend) {
    // The routes below keep this plain pointer, so the object has to live as long as they do.
    PictureActions* pictures = &backend.host.Make<PictureActions>(backend);
    // The object and the fixed arguments are bound first, so the request or call comes last; that
    // is why `From` precedes `Call` in the handlers' parameters.
    const auto bind = [pictures](auto action, auto... arguments) {
        return std::bind_front(action, pictures, arguments...);
    };
    backend.Get("getServicesStatus", bind(&PictureActions::Status));
    backend.Post("txt2img_v3", bind(&PictureActions::StartJob, From::Text));
    backend.Post("img2img_v3", bind(&PictureActions::StartJob, From::Picture));
    backend.Get("getImageResultV3", bind(&PictureActions::Poll));
    backend.Post("txt2img", bind(&PictureActions::MakeInline, From::Text));
    backend.Post("img2img", bind(&PictureActions::MakeInline, From::Picture));
    backend.Post("txt2img_v2", bind(&PictureActions::MakeLinked, From::Text));
    backend.Post("img2img_v2", bind(&PictureActions::MakeLinked, From::Picture));
    backend.Get("getUserTxt2ImageLog", bind(&PictureActions::History, From::Text));
    backend.Get("getUserImg2ImageLog", bind(&PictureActions::History, From::Picture));
    backend.Get("getTextToImageCategory", bind(&PictureActions::Categories, From::Text));
    backend.Get("getImageToImageCategory", bind(&PictureActions::Categories, From::Picture));
    backend.Post("searchImagePrompt", bind(&PictureActions::SearchPrompts));
    // This route goes to the router and not to the backend, so the handler gets a bare Request and
    // knows no user.
    backend.host.router.Get("/ai/pictures/*", bind(&PictureActions::Download));
}

} // namespace zemko::services
