#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The prompt hints under the picture tab's input: five prompts that others wrote, found for the
/// words typed so far. Each change of the words starts a search; the answer that arrives last
/// fills every slot.
class SearchPromtpt : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(QString textInput READ TextInput NOTIFY hintsChanged)
    /// Empty while the slots wait for an answer.
    Q_PROPERTY(QStringList hints READ Hints NOTIFY hintsChanged)
    Q_PROPERTY(int numOfItems MEMBER numOfItems CONSTANT)

public:
    static constexpr int kMaxLengthText = 40;

    Q_INVOKABLE void OnShow(const QString& text);
    Q_INVOKABLE void OnHide();
    Q_INVOKABLE void ReLoadHint();
    Q_INVOKABLE void Choose(const QString& hint) { hintChosen(hint); }

    /// The text, or "..." and its last 40 characters.
    Q_INVOKABLE static QString GetChildText(const QString& text);
    /// The text, or its first 40 characters and "...", never cut inside a pair.
    Q_INVOKABLE static QString GetItemText(const QString& text);

    bool IsShown() const { return shown; }
    QString TextInput() const { return textInput; }
    QStringList Hints() const { return hints; }

    Event<const QString&> hintChosen;
    int numOfItems = 5;

signals:
    void shownChanged();
    void hintsChanged();

protected:
    /// The back key closes it.
    void OnEnable() override;

private:
    Task<> LoadHint();

    QString textInput;
    QStringList hints;
    bool shown = false;
};

} // namespace vela
