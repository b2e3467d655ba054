#pragma once

#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The sheet that changes the user's records and the time behind any page. Each list holds
/// `{id, name}` for the rows of a table, with the user's `value` where there is one.
class GalleryControls : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList currencies READ Currencies NOTIFY changed)
    Q_PROPERTY(QVariantList stats READ Stats NOTIFY changed)
    Q_PROPERTY(QVariantList actions READ Actions CONSTANT)
    Q_PROPERTY(QString now READ Now NOTIFY changed)

public:
    Q_INVOKABLE void AddCurrency(int id, int amount);
    Q_INVOKABLE void SetStat(int id, int value);
    /// Once, with its first argument.
    Q_INVOKABLE void ReportAction(int id, int argument);
    /// Moves the wall time of the app and of the local services, until the gallery ends.
    Q_INVOKABLE void MoveClock(int seconds);

signals:
    void changed();

private:
    static QVariantList Currencies();
    static QVariantList Stats();
    static QVariantList Actions();
    static QString Now();

    void Change(const std::function<void()>& change);
};

} // namespace vela
