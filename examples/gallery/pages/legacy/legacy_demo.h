#pragma once

#include "app/image/categories/category_config_manager.h"
#include "app/legacy/chat_v1/chat_controller.h"
#include "framework/data/records/user_tutorial.h"

namespace vela {

/// Marks the first-generation chat screen's two tutorials as played, which is what it waits for,
/// and loads the picture categories that its image modes show, as the app's main view does.
class LegacyChatDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool marked MEMBER marked NOTIFY markedChanged)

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
