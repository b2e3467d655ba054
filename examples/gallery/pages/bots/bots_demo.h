/*
 * Builds a fixed catalogue of three bots in the constructor and keeps it as a list of cards for
 * QML. The list doesn't change afterwards, so the property can be CONSTANT.
 */
#pragma once

#include "app/chat/bots/role_bot_catalogue.h"

namespace vela {

/// A small catalogue for the bots page.
class BotsDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList categories MEMBER categories CONSTANT)

public:
    BotsDemo() {
        RoleBotCategories catalogue;
        MergeRoleBots(catalogue,
                      {{"Sailing", "Skipper Jo", "Ready to cast off?"},
                       {"Sailing", "Navigator Nell", "Name a port, and I plot the course."},
                       {"Stars", "Stargazer Sol", "The sky is clear tonight."}});
        categories = MakeCards(catalogue, this);
    }

private:
    QVariantList categories;
};

} // namespace vela
