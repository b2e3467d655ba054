#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// What the user does in the demo game, reported as game actions and stats.
class QuestsDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kSendMessage = 8301;
    static constexpr int kCreatePicture = 8302;
    static constexpr int kFinishVoyage = 8190;
    static constexpr int kMessagesStat = 8360;
    static constexpr int kPicturesStat = 8361;
    static constexpr int kStarsStat = 9501;

    Q_INVOKABLE static void SendMessage();
    Q_INVOKABLE static void CreatePicture();
    Q_INVOKABLE static void FinishVoyage();
    Q_INVOKABLE static void FindStar();
};

} // namespace vela
