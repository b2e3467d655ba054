/*
 * Fetches the list of promoted apps and serves their pictures from memory, the save store or the
 * web, in that order. Init() waits for the cloud client, then Fetch() gets the list, sets off the
 * precaching and raises the done event. GetGameImageAsync() and GetGameIconAsync() look in the
 * maps in State first and fall back to IGPResourceManager. A download in flight is marked in
 * State, so that later callers wait for it rather than start their own.
 */
#include "framework/cloud/promotion/igp.h"

#include "framework/cloud/firebase_manager.h"
#include "framework/core/device/application_ext.h"
#include "framework/core/device/open_address.h"
#include "framework/core/net/game_service_api.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/net/web_request.h"
#include "platform/engine/storage/save_store.h"

#include <QUrl>

namespace zemko {
namespace {

constexpr int kCachedDays = 7;
constexpr auto kEntryPrefix = "igp_";

struct State : Service<State> {
    // Empty until a fetch succeeds, which differs from a list that came back with no apps.
    std::optional<std::vector<IGPGameInfo>> infos;
    bool fetching = false;
    Event<> onFetchDone;
    std::map<QString, QImage> images;
    std::map<QString, QImage> icons;
    /// By load key, the callers that wait for a download in flight.
    std::map<QString, std::vector<Deferred<QImage>>> loading;
    Trackable owner;
};

QString EntryOf(const QString& key) {
    return kEntryPrefix + key;
}

// For the app "42" and the kind "img" this is "img_42", which EntryOf() stores as "igp_img_42".
// The kind keeps an app's picture and icon apart.
QString KeyOf(const IGPGameInfo& gameInfo, const QString& kind) {
    return kind + '_' + gameInfo.Id;
}

// Takes the function that returns the map, and so looks the map up anew after the wait. The other
// arguments are copies, because the coroutine can outlive the caller's own.
Task<QImage> Cached(std::map<QString, QImage>& (*cache)(), IGPGameInfo gameInfo, QString kind) {
    if (const auto found = cache().find(gameInfo.Id); found != cache().end())
        co_return found->second;
    QImage texture = co_await IGPResourceManager::LoadTextureAsync(gameInfo, kind);
    // A failed load is not remembered, so the next call tries again.
    if (!texture.isNull())
        cache()[gameInfo.Id] = texture;
    co_return texture;
}

std::map<QString, QImage>& Images() {
    return State::Ins().images;
}

std::map<QString, QImage>& Icons() {
    return State::Ins().icons;
}

Task<> Fetch() {
    // A failed request is caught and logged in there, so the event below is raised then too.
    // Listeners have to check whether there is a list.
    co_await IGP::GetGameSelectionAsync();
    // Not awaited: the done event tells that the list is settled, not that the pictures are there.
    IGP::PrecacheResources();
    State::Ins().fetching = false;
    State::Ins().onFetchDone();
}

} // namespace

bool IGPResourceManager::IsAvailableCached(const IGPGameInfo& gameInfo, const QString& kind) {
    const QString entry = EntryOf(KeyOf(gameInfo, kind));
    TextureData data;
    if (!SaveStore::Ins().LoadOrSetAside(entry, data))
        return false;
    // An entry without a valid expiry time counts as expired. Expiry is checked only here, as
    // TryReadFromFile() ignores it, so it is the delete below that makes the next load go to the
    // web.
    if (data.expiredTime.isValid() && data.expiredTime > Clock::Ins().Now())
        return true;
    SaveStore::Ins().Delete(entry);
    return false;
}

Task<QImage> IGPResourceManager::LoadTextureAsync(IGPGameInfo gameInfo, QString kind) {
    const QString key = KeyOf(gameInfo, kind);
    // Joins a download in flight by leaving a deferred result, which LoadTextureFromCached()
    // resolves when it ends.
    if (const auto waiting = State::Ins().loading.find(key);
        waiting != State::Ins().loading.end()) {
        Deferred<QImage> result;
        waiting->second.push_back(result);
        co_return co_await result.GetTask();
    }
    co_return co_await LoadTextureFromCached(key,
                                             kind == kImage ? gameInfo.ImageUrl : gameInfo.IconUrl);
}

Task<QImage> IGPResourceManager::LoadTextureFromCached(QString key, QString address) {
    if (const QImage stored = TryReadFromFile(key); !stored.isNull())
        co_return stored;
    // Returns before the key is marked as loading, so no caller can queue up behind a download
    // that never starts.
    if (!IsWebAddress(QUrl(address)))
        co_return QImage();
    // Creates an empty waiting list, whose mere presence marks the download as in flight. It has
    // to be there before the wait below, during which other callers may come.
    State::Ins().loading[key];
    const QImage texture = co_await Texture2DExt::CreateFromURL(address);
    if (!texture.isNull())
        SaveToFile(key, texture);
    // The list is taken out of the map before the callers are resumed, so one that asks for the
    // key again does not join a finished download. After a failure they get the null picture and
    // are not left waiting.
    const auto waiting = State::Ins().loading.extract(key);
    for (Deferred<QImage> caller : waiting.mapped())
        caller.Resolve(texture);
    co_return texture;
}

// Stores the raw pixel memory, including the padding of the rows. An RGB888 picture 5 wide and 4
// high takes 16 bytes a row, 64 in all, not 60. Size and format are saved along with it, since the
// bytes can't be read back without them.
void IGPResourceManager::SaveToFile(const QString& key, const QImage& texture) {
    TextureData data{
        .base64 = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(texture.constBits()), texture.sizeInBytes())
                .toBase64()),
        .expiredTime = Clock::Ins().Now().addDays(kCachedDays),
        .width = texture.width(),
        .height = texture.height(),
        .format = texture.format()};
    SaveStore::Ins().Save(EntryOf(key), data);
}

QImage IGPResourceManager::TryReadFromFile(const QString& key) {
    const QString entry = EntryOf(key);
    TextureData data;
    if (!SaveStore::Ins().LoadOrSetAside(entry, data))
        return {};
    const auto format = static_cast<QImage::Format>(data.format);
    // These numbers come from storage, so they are checked before a QImage is built from them.
    if (data.width <= 0 || data.height <= 0 || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats)
        return {};
    QImage texture(data.width, data.height, format);
    const QByteArray pixels = QByteArray::fromBase64(data.base64.toLatin1());
    // A picture whose pixels do not fill it counts as missing.
    if (texture.isNull() || pixels.size() != texture.sizeInBytes())
        return {};
    // The copy relies on the check above that both buffers have the same length.
    std::memcpy(texture.bits(), pixels.constData(), pixels.size());
    return texture;
}

void IGP::Init() {
    // Set before the client has started, so Fetching() is already true during that wait.
    State::Ins().fetching = true;
    FirebaseManager::WhenInitialized(&State::Ins().owner, [] { Fetch(); });
}

Task<> IGP::GetGameSelectionAsync() {
    try {
        State::Ins().infos =
            (co_await GameServiceAPI::Get<IGPGameInfos>("/igp/game-selections")).data;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

Task<> IGP::PrecacheResources() {
    if (!State::Ins().infos)
        co_return;
    // A copy, because another fetch may replace the list in State while this loop is waiting.
    const std::vector<IGPGameInfo> infos = *State::Ins().infos;
    for (const IGPGameInfo& info : infos) {
        using namespace IGPResourceManager;
        // An icon that has expired is fetched again, whatever the state of the picture.
        const bool image = IsAvailableCached(info, kImage);
        const bool icon = IsAvailableCached(info, kIcon);
        // Both loads are created before either is awaited, and the next app has its turn after
        // both. An empty task stands for a picture that needs no load and is not awaited. The
        // results are dropped here, since the aim is to fill the save store.
        Task<QImage> imageLoad = image ? Task<QImage>() : LoadTextureAsync(info, kImage);
        Task<QImage> iconLoad = icon ? Task<QImage>() : LoadTextureAsync(info, kIcon);
        if (!image)
            co_await imageLoad;
        if (!icon)
            co_await iconLoad;
    }
}

const std::optional<std::vector<IGPGameInfo>>& IGP::GameSelectionInfos() {
    return State::Ins().infos;
}

bool IGP::Fetching() {
    return State::Ins().fetching;
}

Event<>& IGP::OnFetchDone() {
    return State::Ins().onFetchDone;
}

bool IGP::HaveGameSelection() {
    // Also false as long as no fetch has succeeded.
    return State::Ins().infos && State::Ins().infos->size() > 1;
}

Task<QImage> IGP::GetGameImageAsync(IGPGameInfo gameInfo) {
    return Cached(Images, std::move(gameInfo), IGPResourceManager::kImage);
}

Task<QImage> IGP::GetGameIconAsync(IGPGameInfo gameInfo) {
    return Cached(Icons, std::move(gameInfo), IGPResourceManager::kIcon);
}

void IGP::OpenStore(const IGPGameInfo& gameInfo) {
    if (!gameInfo.Identifier.isEmpty())
        ApplicationExt::OpenStore(gameInfo.Identifier);
}

void IGP::OpenPolicy(const IGPGameInfo& gameInfo) {
    // The link comes from the server's list, so its kind is checked before it is opened.
    if (IsWebAddress(QUrl(gameInfo.PolicyLink)))
        OpenAddress(gameInfo.PolicyLink);
    else
        Log::Warning("IGP - A privacy policy that is no web address was not opened");
}

} // namespace zemko
