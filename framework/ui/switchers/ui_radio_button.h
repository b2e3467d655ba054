#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

struct RadioNode {
    /// Plain, or the id of a text.
    QString name;
    int value = 0;
};

/// Steps through a list of named values, one for each click. It starts at `defaultValue` or, when
/// no node has that, at the first.
class UIRadioButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int defaultValue MEMBER defaultValue)
    /// `[{name: "Easy", value: 1}, ...]`
    Q_PROPERTY(QVariantList nodes MEMBER nodes)
    Q_PROPERTY(int value READ Value NOTIFY shownChanged)
    Q_PROPERTY(QString displayValue READ DisplayValue NOTIFY shownChanged)

public:
    int Value() const { return shown.value; }
    QString DisplayValue() const { return shown.name; }
    Q_INVOKABLE void OnClick();

signals:
    /// After a click only.
    void changed(int value);
    void shownChanged();

protected:
    void OnFirstFrame() override;

private:
    RadioNode NodeAt(qsizetype position) const;
    void ShowNode(qsizetype position);

    int defaultValue = 0;
    QVariantList nodes;
    qsizetype index = 0;
    RadioNode shown;
};

} // namespace zemko
