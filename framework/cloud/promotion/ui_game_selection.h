#pragma once

#include "framework/cloud/promotion/igp.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// A rating as stars, each filled from the left by its share of the value.
class UIGameRankPoint : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stars MEMBER stars NOTIFY changed)
    Q_PROPERTY(QList<qreal> fills READ Fills NOTIFY changed)

public:
    /// Star i is filled to value - i, within 0 and 1.
    Q_INVOKABLE void SetValue(float value);
    QList<qreal> Fills() const;

signals:
    void changed();

private:
    int stars = 5;
    float value = 0;
};

/// One promoted app: its picture, icon, name and rating, and buttons to its store page and its
/// privacy policy.
class UIGameSelectionInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameText READ NameText NOTIFY gameChanged)
    Q_PROPERTY(QString storeText MEMBER storeText CONSTANT)
    Q_PROPERTY(QImage gameImage MEMBER gameImage NOTIFY picturesChanged)
    Q_PROPERTY(QImage gameIcon MEMBER gameIcon NOTIFY picturesChanged)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY picturesChanged)
    Q_PROPERTY(zemko::UIGameRankPoint* rankPoint MEMBER rankPoint)
    Q_PROPERTY(bool androidNode MEMBER androidNode CONSTANT)
    Q_PROPERTY(bool iOSNode MEMBER iOSNode CONSTANT)

public:
    void SetData(IGPGameInfo info);
    QString NameText() const { return gameInfo.Name; }

    Q_INVOKABLE void OpenStore() { IGP::OpenStore(gameInfo); }
    Q_INVOKABLE void OpenPolicy() { IGP::OpenPolicy(gameInfo); }

signals:
    void gameChanged();
    void picturesChanged();

private:
    Task<> UpdatePictures(IGPGameInfo info);

    IGPGameInfo gameInfo;
    QString storeText = "Google Play";
    QImage gameImage;
    QImage gameIcon;
    bool loading = false;
    UIGameRankPoint* rankPoint = nullptr;
    bool androidNode = true;
    bool iOSNode = false;
};

/// Two different promoted apps at random, or nothing while fewer than two are listed. It waits for
/// a fetch that is running.
class UIGameSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIGameSelectionInfo* game1 MEMBER game1)
    Q_PROPERTY(zemko::UIGameSelectionInfo* game2 MEMBER game2)

public:
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFetchDone();
    void ShowEntries(bool shown);

    UIGameSelectionInfo* game1 = nullptr;
    UIGameSelectionInfo* game2 = nullptr;
    bool fechtDoneListenning = false;
    Trackable listening;
};

} // namespace zemko
