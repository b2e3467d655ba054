#pragma once

#include "platform/base/json.h"
#include "platform/engine/runtime.h"
#include "platform/engine/task.h"

#include <QDateTime>
#include <QImage>

namespace zemko {

/// One of the maker's other apps, as the cross-promotion server lists it.
struct IGPGameInfo {
    QString Id;
    QString Name;
    QString Excludes;
    bool Show = false;
    /// The store's package id.
    QString Identifier;
    QString IosAppId;
    QString IconUrl;
    QString ImageUrl;
    float IosRankPoint = 0;
    float AndroidRankPoint = 0;
    QString PolicyLink;
};
BOOST_DESCRIBE_STRUCT(IGPGameInfo, (),
                      (Id, Name, Excludes, Show, Identifier, IosAppId, IconUrl, ImageUrl,
                       IosRankPoint, AndroidRankPoint, PolicyLink))

struct IGPGameInfos {
    int result = 0;
    std::vector<IGPGameInfo> data;
};
BOOST_DESCRIBE_STRUCT(IGPGameInfos, (), (result, data))

struct IGPGameSelection {
    IGPGameInfo Game1;
    IGPGameInfo Game2;
};
BOOST_DESCRIBE_STRUCT(IGPGameSelection, (), (Game1, Game2))

/// A cached picture: its raw pixels, which the byte count must fit.
struct TextureData {
    QString base64;
    QDateTime expiredTime;
    int width = 0;
    int height = 0;
    int format = QImage::Format_Invalid;
};
BOOST_DESCRIBE_STRUCT(TextureData, (), (base64, expiredTime, width, height, format))

/// The pictures and icons of the promoted apps, kept in the save store for 7 days. Loads of the
/// same picture that overlap share one download.
namespace IGPResourceManager {

inline constexpr auto kImage = "img";
inline constexpr auto kIcon = "ic";

/// False when there is no entry, or when it has expired, which deletes it.
bool IsAvailableCached(const IGPGameInfo& gameInfo, const QString& kind);
Task<QImage> LoadTextureAsync(IGPGameInfo gameInfo, QString kind);
/// From the store when the entry is there and whole, else downloaded from an http(s) address.
Task<QImage> LoadTextureFromCached(QString key, QString address);
void SaveToFile(const QString& key, const QImage& texture);
/// Null when the entry is missing or does not hold a whole picture.
QImage TryReadFromFile(const QString& key);

} // namespace IGPResourceManager

/// Cross-promotion: the list of the maker's other apps, and their pictures. Nothing is fetched
/// until Init().
namespace IGP {

void Init();
/// One fetch of the list; a failure is logged and keeps the list as it was.
Task<> GetGameSelectionAsync();
/// Downloads what is not validly cached, one app at a time.
Task<> PrecacheResources();

const std::optional<std::vector<IGPGameInfo>>& GameSelectionInfos();
bool Fetching();
Event<>& OnFetchDone();
/// More than one app is listed.
bool HaveGameSelection();

Task<QImage> GetGameImageAsync(IGPGameInfo gameInfo);
Task<QImage> GetGameIconAsync(IGPGameInfo gameInfo);
/// Does nothing for an app without a store id.
void OpenStore(const IGPGameInfo& gameInfo);
/// Opens only an http(s) address.
void OpenPolicy(const IGPGameInfo& gameInfo);

} // namespace IGP
} // namespace zemko
