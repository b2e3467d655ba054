#pragma once

#include "framework/core/device/safe_area.h"
#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/core/scene/point.h"
#include "framework/core/scene/touch_handler.h"

namespace vela {

/// Passes a handler's events on to QML.
class TouchDemo : public zemko::TouchHandler {
    Q_OBJECT
    QML_ELEMENT

signals:
    void began();
    void moved(QPointF delta);
    void ended();

protected:
    void OnCreate() override;
};

/// Throws pooled copies of `unit` from one point to another.
class PoolDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* unit MEMBER unit)
    Q_PROPERTY(zemko::Point* from MEMBER from)
    Q_PROPERTY(zemko::Point* to MEMBER to)

public:
    Q_INVOKABLE void Throw();

signals:
    void landed();

private:
    zemko::Routine Fly();

    QQmlComponent* unit = nullptr;
    zemko::Point* from = nullptr;
    zemko::Point* to = nullptr;
};

/// A safe area that pretends the screen has a notch and a home bar.
class SafeAreaDemo : public zemko::SafeArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool notched MEMBER notched NOTIFY notchedChanged)

signals:
    void notchedChanged();

protected:
    void OnCreate() override;

private:
    void Simulate();

    bool notched = true;
};

class DemoNameView : public zemko::Component, public zemko::BaseUIData<QString> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    void SetData(const QString& name) override { setProperty("text", name); }

signals:
    void textChanged();

private:
    QString text;
};

/// Shows made-up names through a list container.
class ListDemo : public zemko::Component, public zemko::UIBaseListContainer<QString, DemoNameView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    Q_INVOKABLE void ShowNames(int count);

protected:
    void OnFirstFrame() override { ShowNames(4); }
};

} // namespace vela
