/*
 * Holds a conversation list for the chat options panel and passes the panel's events on to QML.
 * QML assigns the panel after construction, and the change signal then runs Connect, which adds
 * the handlers. Say writes to the same list that the page shows.
 */
#pragma once

#include "app/image/chat_options/ui_pnl_chat_options.h"
#include "app/image/history/history_models.h"
#include "platform/engine/clock.h"

namespace vela {

/// A conversation for the chat options panel to write into.
class ChatOptionsDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UICollectionChatOSA* list READ List CONSTANT)
    Q_PROPERTY(vela::UIPnlChatOptions* panel MEMBER panel NOTIFY panelChanged)

public:
    UICollectionChatOSA* List() const { return list; }

    /// A short exchange for the older bubble view: the user asks, the AI answers with a picture.
    Q_INVOKABLE static QVariantList OlderBoxes(const QString& asked, const QString& answered) {
        // One reading of the clock serves both boxes, so the question is exactly 60 seconds older
        // than the answer.
        const QDateTime now = Clock::Ins().Now();
        return {
            QVariant::fromValue(DataChatBox{DataChatBox::Chat::User, asked, now.addSecs(-60), {}}),
            QVariant::fromValue(DataChatBox{DataChatBox::Chat::Ai, answered, now,
                                            QUrl("qrc:/assets/images/intro/pictures.svg")})};
    }

    Q_INVOKABLE void Say(const QString& text, const QString& answer) {
        // The question has to go in first, because the list is filled in reading order.
        list->AddNewtext(text, 0);
        list->AddNewtext(answer, 1, true);
    }

signals:
    void panelChanged();
    void optionChosen(int option);

private:
    void Connect() {
        // The panel can also be changed to null, and then there is nothing to listen to.
        if (!panel)
            return;
        panel->optionSelected.Add(this, [this](int option) { emit optionChosen(option); });
        panel->pressedOutside.Add(this, [this] { panel->OnHide(); });
    }

    UICollectionChatOSA* const list = new UICollectionChatOSA(this);
    UIPnlChatOptions* panel = nullptr;

public:
    ChatOptionsDemo() {
        // Connected in the constructor, so that the first assignment from QML is already noticed.
        connect(this, &ChatOptionsDemo::panelChanged, this, &ChatOptionsDemo::Connect);
    }
};

} // namespace vela
