#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

#include <QVariantList>

namespace vela {

/// The drop-down with one button per chat mode, each with its price in credits. It unfolds as a
/// thin strip that then widens, folds the other way, and closes on a press outside it. The modes
/// are numbered from 0 in the first chat screen's order: chat, chat in a role, text to image and
/// image to image basic, then the same two pro.
class UIPnlChatOptions : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList texts MEMBER texts NOTIFY textsChanged)
    /// One {text, price} for each mode; the price is empty until it is known.
    Q_PROPERTY(QVariantList textButtons READ TextButtons NOTIFY textsChanged)
    Q_PROPERTY(qreal scaleX READ ScaleX NOTIFY scaleChanged)
    Q_PROPERTY(qreal scaleY READ ScaleY NOTIFY scaleChanged)
    Q_PROPERTY(bool open READ IsOpen NOTIFY scaleChanged)
    Q_PROPERTY(bool locked MEMBER locked NOTIFY lockedChanged)

public:
    static constexpr int kOptions = 6;
    static constexpr double kStepSeconds = 0.2;

    Q_INVOKABLE void Select(int option);
    /// Each is ignored while an animation runs, and then its completion never comes.
    void OnShow(const std::function<void()>& completion = {});
    void OnHide(const std::function<void()>& completion = {});
    Q_INVOKABLE void Toggle() { open ? OnHide() : OnShow(); }
    /// A press somewhere: outside the open panel, it tells the owner, who decides whether that
    /// closes it.
    Q_INVOKABLE void OnOutSide(bool outside);
    void LockBurron(bool enabled);
    Task<> SetText();

    QVariantList TextButtons() const;
    qreal ScaleX() const { return scaleX; }
    qreal ScaleY() const { return scaleY; }
    bool IsOpen() const { return open; }

    /// With the mode's number.
    Event<int> optionSelected;
    Event<> pressedOutside;
    QStringList texts;

signals:
    void textsChanged();
    void scaleChanged();
    void lockedChanged();

protected:
    void OnFirstFrame() override { SetText(); }

private:
    void Step(bool alongY, qreal from, qreal to, std::function<void()> then);

    std::vector<int> prices;
    qreal scaleX = 0.01;
    qreal scaleY = 0;
    bool open = false;
    bool isAnimPlaying = false;
    bool locked = false;
};

/// The icon of the chosen mode in the title bar.
class UIBotOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentOption READ CurrentOption NOTIFY currentOptionChanged)

public:
    using QObject::QObject;

    /// Shows the icon of that mode in place of the current one.
    Q_INVOKABLE void ChangeBot(int option);
    int CurrentOption() const { return currentOption; }

signals:
    void currentOptionChanged();

private:
    int currentOption = 0;
};

/// The size of a picture in a bubble: within the box, keeping its shape, never enlarged.
QSizeF GetSizeImage(QSizeF size, QSizeF box = {512, 512});

} // namespace vela
