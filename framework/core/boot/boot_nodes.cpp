/*
 * Connects boot messages to the screen: in its first frame each of the two nodes subscribes to its
 * named channel, and messages then update a status text or a progress indicator. Ticks animate
 * dots after the text, and a trigger raises game events by name.
 */
#include "framework/core/boot/boot_nodes.h"

#include "framework/core/boot/boot_messages.h"
#include "framework/core/scene/game_object_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/core/util/tick_interval.h"
#include "platform/base/error.h"

namespace zemko {

void BootStatusNode::OnFirstFrame() {
    dot = 0;
    Channels<EventMessage>::Named(statusEvent).Add(this, [this](const EventMessage& message) {
        if (statusText)
            statusText->setVisible(true);
        SetStatus(message.content);
    });
    if (!useDotAnim)
        return;
    auto* ticks = GameObjectExt::GetComponent<TickInterval>(this);
    if (!ticks)
        throw Error("A BootStatusNode needs a TickInterval for its dots");
    // Clearing keeps one handler on the tick, but also drops any that others had added.
    ticks->onTick.Clear();
    ticks->onTick.Add(this, &BootStatusNode::OnTick);
}

void BootStatusNode::SetStatus(const QString& content) {
    shownText = text = StringExt::ToLocalized(content);
    dot = 0;
    emit shownChanged();
}

void BootStatusNode::OnTick() {
    if (text.isEmpty())
        return;
    // After SetStatus() the ticks show 0, 1, 2, 3 and again 0 dots; `text` itself stays bare, so
    // dots do not pile up.
    shownText = text + QString(dot, '.');
    dot = (dot + 1) % 4;
    emit shownChanged();
}

void BootProgressNode::OnFirstFrame() {
    if (!progressor)
        throw Error("A BootProgressNode needs a progressor");
    Channels<ProgressMessage>::Named(progressEvent)
        .Add(this, [this](const ProgressMessage& message) {
            progressor->setVisible(true);
            progressor->SetValue(message.progress);
        });
}

void GameEventTrigger::Trigger(const QString& name) {
    if (!name.isEmpty())
        Guarded([&] { GameEvents::Raise(name); });
}

} // namespace zemko
