#pragma once

#include "app/chat/bots/role_bot_catalogue.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The catalogue in which the user picks a role bot. It asks the backend once per run, the first
/// time that it shows, and keeps the bots in GameConfig and their pictures in files.
class RoleBotSelector : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status MEMBER status NOTIFY statusChanged)
    /// What a failed load is told with.
    Q_PROPERTY(QString failureText MEMBER failureText NOTIFY statusChanged)
    /// Each has `id`, `name` and `bots`, a list of RoleBotCard.
    Q_PROPERTY(QVariantList categories MEMBER categories NOTIFY catalogueChanged)
    Q_PROPERTY(QVariantList trending MEMBER trending NOTIFY catalogueChanged)
    /// The id of the chosen category; -1 is "All".
    Q_PROPERTY(int currentFocus MEMBER CurrentFocus NOTIFY currentFocusChanged)
    Q_PROPERTY(bool closeVisible MEMBER closeVisible NOTIFY closeVisibleChanged)

public:
    enum Status { NotLoaded, Loading, Loaded, Failed };
    Q_ENUM(Status)

    static constexpr int MaxTopTrending = 10;

    RoleBotSelector() { setVisible(false); }

    /// The first showing has no close button, as there is nothing behind it yet.
    Q_INVOKABLE void OnShow();
    Q_INVOKABLE void OnHide() { setVisible(false); }
    bool IsShow() const { return isVisible(); }

    Q_INVOKABLE void Pick(vela::RoleBotCard* card);
    /// After a failed load.
    Q_INVOKABLE void Retry();

    Event<std::shared_ptr<RoleBotData>> botPicked;

signals:
    void statusChanged();
    void catalogueChanged();
    void currentFocusChanged();
    void closeVisibleChanged();
    void avatarLoaded();

private:
    void OnEnable() override;

    Task<> UpDateData();
    void LoadData();
    void LoadTopTrending(const std::vector<PersonalityBotData>& ranked);
    Task<> LoadIcon();
    void ShowAvatar(RoleBotCard* card, const QImage& avatar);

    Status status = NotLoaded;
    QString failureText;
    QList<RoleBotCard*> cards;
    QVariantList categories;
    QVariantList trending;
    int CurrentFocus = -1;
    bool closeVisible = false;
    bool shownBefore = false;
};

} // namespace vela
