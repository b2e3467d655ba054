/*
 * Keeps the position in the list and a decoded copy of its node, which the properties read.
 */
#include "framework/ui/switchers/ui_radio_button.h"

namespace zemko {

void UIRadioButton::OnFirstFrame() {
    for (qsizetype position = 0; position < nodes.size(); ++position) {
        if (NodeAt(position).value == defaultValue)
            return ShowNode(position);
    }
    // With no nodes this shows an empty name and 0.
    ShowNode(0);
}

void UIRadioButton::OnClick() {
    if (nodes.isEmpty())
        return;
    // Wraps around: of three nodes, position 2 is followed by 0. The check above keeps the divisor
    // from being zero.
    ShowNode((index + 1) % nodes.size());
    emit changed(Value());
}

RadioNode UIRadioButton::NodeAt(qsizetype position) const {
    const QVariantMap node = nodes.value(position).toMap();
    return {node["name"].toString(), node["value"].toInt()};
}

void UIRadioButton::ShowNode(qsizetype position) {
    index = position;
    shown = NodeAt(position);
    emit shownChanged();
}

} // namespace zemko
