#pragma once

// What GameConfig holds for the intro, the theme and the games.

#include "app/backend/namespace.h"
#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/base_data.h"

namespace vela {

/// One colour in both themes.
struct ColorDTData {
    QString name;
    QColor Dark = Qt::black;
    QColor Light = Qt::white;
    QString HexDark = "000000";
    QString HexLight = "FFFFFF";
};
BOOST_DESCRIBE_STRUCT(ColorDTData, (), (name, Dark, Light, HexDark, HexLight))

/// One page of the intro.
struct SplashIntroConfig : BaseData {
    Sprite icon;
    QString title;
    QString describe;
};
BOOST_DESCRIBE_STRUCT(SplashIntroConfig, (BaseData), (icon, title, describe))

/// Its `id` is its position in the list of games.
struct MiniGameData : BaseData {
    explicit MiniGameData(int recordId = 0) { id = recordId; }

    /// Its id on the backend, which also overwrites the next two.
    QString gameID;
    int creditPrice = 0;
    int selectCount = 0;
    Sprite Logo;
    Sprite Icon;
    Sprite Title;
    QColor color;
    QString Describe;
    Template GameTemplate;
};
BOOST_DESCRIBE_STRUCT(MiniGameData, (BaseData),
                      (gameID, creditPrice, selectCount, Logo, Icon, Title, color, Describe,
                       GameTemplate))

struct UITextData : BaseData {
    explicit UITextData(int recordId = 0) { id = recordId; }

    QString text;
};
BOOST_DESCRIBE_STRUCT(UITextData, (BaseData), (text))

} // namespace vela
