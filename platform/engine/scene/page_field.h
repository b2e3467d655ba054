#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zemko {

/// `PageField.main: true`, for QML, marks a page's one text field. Each time it comes into sight,
/// as its page opens, it takes the keyboard as soon as no screen is in front of it, with what was
/// typed while a screen that holds the typing was in front (`Panel::holdsTyping`): the first key
/// after a page opens, and what was typed while it was on its way, go into its field.
class PageField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageField is an attached property")
    QML_ATTACHED(PageField)
    Q_PROPERTY(bool main READ Main WRITE SetMain NOTIFY mainChanged)

public:
    explicit PageField(QObject* attachee);
    static PageField* qmlAttachedProperties(QObject* object) { return new PageField(object); }

    bool Main() const { return main; }
    void SetMain(bool on);

signals:
    void mainChanged();

private:
    void Update();

    QQuickItem* item = nullptr;
    bool main = false;
};

} // namespace zemko
