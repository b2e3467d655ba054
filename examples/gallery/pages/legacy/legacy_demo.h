#pragma once

#include "app/image/categories/category_config_manager.h"
#include "app/legacy/chat_v1/chat_controller.h"
#include "framework/data/records/user_tutorial.h"

#include <QPainter>

namespace vela {

/// Marks the first-generation chat screen's two tutorials as played, which is what it waits for,
/// and loads the picture categories that its image modes show, as the app's main view does.
class LegacyChatDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool marked MEMBER marked NOTIFY markedChanged)

public:
    /// A role conversation that opens with a message of its own.
    Q_INVOKABLE static void StartRole(vela::ChatController* screen) {
        if (screen)
            screen->StartRoleBot(ChatOption::PersonalityChat,
                                 qtTrId("TXT_GALLERY_LEGACY_ROLE_TITLE"),
                                 qtTrId("TXT_GALLERY_LEGACY_ROLE_TEXT"));
    }

    /// A picture conversation with a picture and a prompt ready to send.
    Q_INVOKABLE static void StartPicture(vela::ChatController* screen) {
        if (!screen)
            return;
        QImage picture(512, 512, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 512);
        sky.setColorAt(0, QColor("#6C4DF0"));
        sky.setColorAt(1, QColor("#FFC857"));
        painter.fillRect(picture.rect(), sky);
        painter.end();
        screen->StartWithTextToImage(picture, qtTrId("TXT_GALLERY_LEGACY_PICTURE_PROMPT"),
                                     ChatOption::Img2ImgBasic);
    }

signals:
    void markedChanged();

protected:
    void OnCreate() override {
        const ChatControllerSettings& settings = ChatControllerSettings::Ins();
        for (int tutorial : {settings.chatTutorialId, settings.textToImageTutorialId}) {
            if (!zemko::UserTutorial::Ins().IsTutorialPlayed(tutorial))
                zemko::UserTutorial::Ins().OnTutorialEnd(tutorial);
        }
        if (!CategoryConfigManager::Ins().IsLoadIdFinish)
            CategoryConfigManager::Ins().LoadCategoryConfig();
        marked = true;
        emit markedChanged();
    }

private:
    bool marked = false;
};

} // namespace vela
