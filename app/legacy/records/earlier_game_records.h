/*
 * Declares plain value records that nest by containment: a location holds its items, a room its
 * elements with their colours, a symbol configuration its symbols, and a house's logs their dates
 * and actions. Copying an outer record therefore copies the lists inside it. The Boost.Describe
 * line after a type lists its fields for reflection and has to change together with them.
 */
#pragma once

// The records of the town-building game that the backend served before the app. Nothing reads them;
// they keep its tables readable.

#include "app/backend/namespace.h"
#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/base_data.h"
#include "framework/core/util/asset_reference.h"

namespace vela {

// One building with its data for levels 0 to 5 spread over parallel fields, so a further level
// needs a new field in each group and in the description below. Its itemName is separate from the
// name handed to BaseData, and FindElement looks at itemName.
struct ItemElement : BaseData {
    explicit ItemElement(QString name = "ItemElement") : BaseData(std::move(name)) {}

    int level = 0;
    QString itemName;
    int currentUpgradeCost = 0;
    // Five steps join the six levels, so there is one price fewer than there are names or
    // positions.
    int pricelv0Tolv1 = 0;
    int pricelv1Tolv2 = 0;
    int pricelv2Tolv3 = 0;
    int pricelv3Tolv4 = 0;
    int pricelv4Tolv5 = 0;
    // Intact sprites run from level 1 to 5, destroyed ones from 0 to 5; level 0 has no intact
    // sprite.
    AssetReference attackSprite;
    AssetReference level1Sprite;
    AssetReference level2Sprite;
    AssetReference level3Sprite;
    AssetReference level4Sprite;
    AssetReference level5Sprite;
    AssetReference level0DestroyedSprite;
    AssetReference level1DestroyedSprite;
    AssetReference level2DestroyedSprite;
    AssetReference level3DestroyedSprite;
    AssetReference level4DestroyedSprite;
    AssetReference level5DestroyedSprite;
    float posXLevel0 = 0, posXLevel1 = 0, posXLevel2 = 0, posXLevel3 = 0, posXLevel4 = 0,
          posXLevel5 = 0;
    float posYLevel0 = 0, posYLevel1 = 0, posYLevel2 = 0, posYLevel3 = 0, posYLevel4 = 0,
          posYLevel5 = 0;
    QString nameLv0, nameLv1, nameLv2, nameLv3, nameLv4, nameLv5;
    int layer = 1;
    int cost = 1;
    float digPosX = 0;
    float digPosY = 0;
};
// A field left out of this list still compiles but stays invisible to code that walks the
// description. Naming BaseData as the base lets such code reach the base's described members too.
BOOST_DESCRIBE_STRUCT(ItemElement, (BaseData),
                      (level, itemName, currentUpgradeCost, pricelv0Tolv1, pricelv1Tolv2,
                       pricelv2Tolv3, pricelv3Tolv4, pricelv4Tolv5, attackSprite, level1Sprite,
                       level2Sprite, level3Sprite, level4Sprite, level5Sprite,
                       level0DestroyedSprite, level1DestroyedSprite, level2DestroyedSprite,
                       level3DestroyedSprite, level4DestroyedSprite, level5DestroyedSprite,
                       posXLevel0, posXLevel1, posXLevel2, posXLevel3, posXLevel4, posXLevel5,
                       posYLevel0, posYLevel1, posYLevel2, posYLevel3, posYLevel4, posYLevel5,
                       nameLv0, nameLv1, nameLv2, nameLv3, nameLv4, nameLv5, layer, cost, digPosX,
                       digPosY))

struct LocationConfig : BaseData {
    /// The first element of that name, or none.
    const ItemElement* FindElement(const QString& elementName) const;

    int locationID = 0;
    QString locationName;
    AssetReference rootSprite;
    float posX = 0;
    float posY = 0;
    // Held by value; pointers from FindElement lead into this vector and do not outlive it.
    std::vector<ItemElement> element;
};
BOOST_DESCRIBE_STRUCT(LocationConfig, (BaseData),
                      (locationID, locationName, rootSprite, posX, posY, element))

/// A building of the town as the earlier game placed it.
struct ItemDetail {
    float posX = 0;
    float posY = 0;
    int price = 0;
    QString name;
    AssetReference sprite;
    AssetReference destroyedSprite;
};
BOOST_DESCRIBE_STRUCT(ItemDetail, (), (posX, posY, price, name, sprite, destroyedSprite))

struct RoomColor {
    float hueOffset = 0;
    float saturationOffset = 1;
    float brightnessOffset = 1;
    // RoomElement's constructor sets color and name by designated initializers, which must follow
    // the order of declaration, so color has to stay before name. The three offsets are not named
    // there and keep 0, 1 and 1.
    QColor color;
    QString name;
};

struct RoomElement : BaseData {
    /// Without a name, so with id 0, and with four colours to choose from.
    RoomElement();

    AssetReference sprite;
    float posX = 0;
    float posY = 0;
    int layer = 1;
    bool isColor = false;
    // Filled by the constructor with Green, Red, Blue and Yellow, so index 0 is Green. The list is
    // there even while isColor is false.
    std::vector<RoomColor> colorBar;
    int decorCost = 2;
    float notePosX = 0;
    float notePosY = 0;
};

struct RoomConfig : BaseData {
    const RoomElement* FindElement(const QString& elementName) const;

    int roomID = 0;
    QString roomName;
    AssetReference rootSprite;
    float posX = 0;
    float posY = 0;
    std::vector<RoomElement> element;
};

struct SlotMachineConfig : BaseData {
    bool isEvent = false;
    int speed = 0;
    float spinDuration = 0;
    float delayBetweenReels = 0;
};
BOOST_DESCRIBE_STRUCT(SlotMachineConfig, (BaseData),
                      (isEvent, speed, spinDuration, delayBetweenReels))

enum class SymbolType : quint8 { Bomb, Shield, Shovel, Battery, Money, BigMoney, Case, Event };
// A new enumerator has to be added here as well, because Boost.Describe knows only the names
// listed. Values follow the order of declaration from Bomb = 0 to Event = 7, so inserting one in
// the middle renumbers those after it.
BOOST_DESCRIBE_ENUM(SymbolType, Bomb, Shield, Shovel, Battery, Money, BigMoney, Case, Event)

struct SymbolData : BaseData {
    /// Named after its type.
    explicit SymbolData(vela::SymbolType type = vela::SymbolType::Bomb)
        : BaseData(EnumName(type)), symbolType(type) {}

    // The constructor derives the record's name from the type once. Assigning another type later
    // does not rename it.
    vela::SymbolType symbolType;
    int contentId = -1;
    int placeId = 1;
    // The trailing underscore is needed because template is a C++ keyword.
    Template template_;
    Sprite icon;
    float appear3TimesInARowChance = 0;
    float appearChance = 0;
    int value = 0;
};

struct SymbolConfig : BaseData {
    std::vector<SymbolData> data;
};

struct TutorialConfig : BaseData {
    int step = 0;
    bool isFocus = false;
    bool isRequiredMoney = false;
    int requiredMoney = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialConfig, (BaseData), (step, isFocus, isRequiredMoney, requiredMoney))

struct UserConfig : BaseData {
    QString userName;
    int currentShield = 0;
};
BOOST_DESCRIBE_STRUCT(UserConfig, (BaseData), (userName, currentShield))

/// A cloud-document timestamp.
struct RemoteDateLog {
    // Boost.Describe uses the identifiers themselves, so the leading underscores are part of the
    // described names and renaming a field changes them.
    qint64 _seconds = 0;
    qint64 _nanoseconds = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteDateLog, (), (_seconds, _nanoseconds))

struct RemoteActionLog {
    // The capitals count as well: the described name is Message, while UserActionResult has a
    // lower-case msg.
    QString Message;
    int Type = 0;
    int Result = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteActionLog, (), (Message, Type, Result))

struct RemoteHouseLog {
    RemoteDateLog Date;
    QString AttackerId;
    QString AttackerName;
    // 64 bits wide, as is stolenFund in UserActionResult, so an amount above 2147483647 still
    // fits.
    qint64 StoleFund = 0;
    RemoteActionLog Action;
};
BOOST_DESCRIBE_STRUCT(RemoteHouseLog, (), (Date, AttackerId, AttackerName, StoleFund, Action))

struct RemoteHouseLogs {
    QString UserId;
    std::vector<RemoteHouseLog> Logs;
};
BOOST_DESCRIBE_STRUCT(RemoteHouseLogs, (), (UserId, Logs))

/// The answer to an attack or a theft.
struct UserActionResult {
    int code = 0;
    QString msg;
    qint64 stolenFund = 0;
    int actionResult = 0;
};
BOOST_DESCRIBE_STRUCT(UserActionResult, (), (code, msg, stolenFund, actionResult))

struct UserFriendRequestData {
    QString userName;
    QString avatarURL;
    int avatarID = 0;
    qint64 requestTime = 0;
};
BOOST_DESCRIBE_STRUCT(UserFriendRequestData, (), (userName, avatarURL, avatarID, requestTime))

} // namespace vela
