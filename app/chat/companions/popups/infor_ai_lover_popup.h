#pragma once

#include "app/chat/chips/text_chips.h"
#include "app/chat/companions/popups/companion_popup.h"

namespace vela {

/// A companion's profile, where one that the user made can be deleted.
class InforAiLoverPopup : public zemko::BasePopup, public CompanionPopup<InforAiLoverPopup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::GroupTextHandler* groupTextCharacter MEMBER groupTextCharacter)
    Q_PROPERTY(vela::UITextHandler* textHobby MEMBER TextHobby)
    Q_PROPERTY(QUrl icon MEMBER Avatar NOTIFY changed)
    Q_PROPERTY(QString botName MEMBER Name NOTIFY changed)
    Q_PROPERTY(QString role MEMBER textRole NOTIFY changed)
    Q_PROPERTY(int gender MEMBER gender NOTIFY changed)
    Q_PROPERTY(bool deletable MEMBER deletable NOTIFY changed)

public:
    static constexpr auto kName = "InforAiLover";

    /// None for an unknown companion, and while a profile is open.
    static InforAiLoverPopup* Show(const QString& botId);

    Q_INVOKABLE void DeleteOnClick();

    /// The companion and its conversation are gone, from the backend and from this device.
    Event<> deleted;

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;
    Task<> DeleteBot();

    GroupTextHandler* groupTextCharacter = nullptr;
    UITextHandler* TextHobby = nullptr;
    QString BotId;
    QUrl Avatar;
    QString Name;
    QString textRole;
    int gender = 0;
    bool deletable = false;
};

} // namespace vela
