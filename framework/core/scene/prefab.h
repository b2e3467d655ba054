#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace zemko {

/// A template of items: a layout by name, as tables give it, or a QML component. It is absent when
/// it has neither, or when the component has been destroyed.
class Prefab {
public:
    Prefab() = default;
    Prefab(QString layout) : layout(std::move(layout)) {}
    Prefab(QQmlComponent* source) : source(source), identity(source) {}

    explicit operator bool() const { return source || !layout.isEmpty(); }
    bool operator==(const Prefab& other) const {
        return layout == other.layout && identity == other.identity;
    }

    QString Name() const { return source ? source->objectName() : layout; }
    /// None for a layout.
    QQmlComponent* Source() const { return source; }

    /// A new copy, which `parent` owns. Throws when the template is absent or broken.
    QQuickItem* Instantiate(QQuickItem* parent, const QVariantMap& properties = {}) const;

private:
    QString layout;
    QPointer<QQmlComponent> source;
    const void* identity = nullptr;
};

/// Says what the views of a list look like. It goes inside the item that will hold them:
///
///     Row { ViewTemplate { UIRewardLayout {} } }
class ViewTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* source MEMBER source)
    Q_CLASSINFO("DefaultProperty", "source")

public:
    /// The template that was declared inside `parent`; absent when there is none.
    static Prefab In(const QQuickItem* parent);

private:
    QQmlComponent* source = nullptr;
};

} // namespace zemko
