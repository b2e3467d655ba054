#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/core/settings/global_config.h"

namespace zemko {

class UILanguageButton : public Component, public BaseUIData<zemko::Language> {
    Q_OBJECT
    QML_ELEMENT
    /// The language's name: plain, or the id of a text.
    Q_PROPERTY(QString term READ Term NOTIFY changed)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)

public:
    void SetData(const zemko::Language& data) override;
    const zemko::Language& Language() const { return language; }
    QString Term() const { return language.text; }
    bool Selected() const { return selected; }
    void SetSelected(bool isSelected);
    Q_INVOKABLE void Click() {
        Guarded([this] { onClick(this); });
    }

    Event<UILanguageButton*> onClick;

signals:
    void changed();

private:
    zemko::Language language;
    bool selected = false;
};

/// The languages of the settings, with the profile's first and highlighted when it is among them.
/// Nothing is applied or stored before Confirm().
class UILanguageScroller : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    Q_INVOKABLE void Confirm();

protected:
    void OnFirstFrame() override;

private:
    void OnLanguageSelected(UILanguageButton* button);

    QQuickItem* container = nullptr;
    UIListContainer<Language, UILanguageButton> listContainer;
    /// The one that is chosen now, and the one that is in force.
    QPointer<UILanguageButton> newLanguageButton;
    QPointer<UILanguageButton> selectedButton;
};

} // namespace zemko
