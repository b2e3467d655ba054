/*
 * Fills a chip group with the configured personality texts in OnFirstFrame, while showing and
 * hiding only switch visibility and do not rebuild the chips.
 */
#pragma once

#include "app/backend/config/game_config.h"
#include "app/chat/chips/text_chips.h"

namespace vela {

/// A panel that lists the personalities a companion can have.
class InForBotManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::GroupTextHandler* groupText MEMBER groupText)

public:
    Q_INVOKABLE void OnShow() { setVisible(true); }
    Q_INVOKABLE void OnHide() { setVisible(false); }

private:
    static constexpr int kRowWidth = 20;

    void OnFirstFrame() override {
        QStringList texts;
        for (const PersonalityLoverData& entry : GameConfig::Ins().personalityLoverDatas)
            texts.append(entry.personality);
        groupText->AddPacked(texts, kRowWidth);
    }

    // Null until the layout sets it through the property, which must happen before OnFirstFrame
    // uses it.
    GroupTextHandler* groupText = nullptr;
};

} // namespace vela
