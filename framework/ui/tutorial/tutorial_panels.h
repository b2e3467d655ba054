#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// Writes a step's instruction letter by letter. A click completes the text, and the next one goes
/// on.
class UITutorialInstruction : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString instruction MEMBER instruction NOTIFY changed)
    /// As much of `instruction` as has been written.
    Q_PROPERTY(QString instructionText MEMBER instructionText NOTIFY changed)
    Q_PROPERTY(bool continueVisible READ IsContinueVisible NOTIFY changed)
    /// Whether the continue hint is to be shown once the text is written.
    Q_PROPERTY(bool continueAllowed READ IsContinueAllowed NOTIFY changed)
    Q_PROPERTY(bool clickEnabled MEMBER clickEnabled NOTIFY changed)
    Q_PROPERTY(QRectF focusRect MEMBER focusRect NOTIFY changed)
    /// What the card must not cover: the focus with what it belongs to. Empty for nothing.
    Q_PROPERTY(QRectF clearRect MEMBER clearRect NOTIFY changed)
    Q_PROPERTY(QQuickItem* overlay MEMBER overlay)
    Q_PROPERTY(float writingSpeed MEMBER writingSpeed)
    /// The card's height, which the layout gives, and its place, where it covers as little as it
    /// can of the controls and texts beneath, and nothing of what it points at.
    Q_PROPERTY(qreal cardHeight MEMBER cardHeight WRITE SetCardHeight NOTIFY changed)
    Q_PROPERTY(qreal cardY MEMBER cardY NOTIFY changed)

public:
    void Show(const QString& text, bool showOverlay);
    void DisplayInstruction(const QString& text);
    void DisplayImmediately();
    void EnableClick(bool enabled);
    void ShowContinueText(bool show);
    /// What the step points at, and what the layout keeps clear (at least the focus); empty for
    /// nothing.
    void SetFocusRect(QRectF rect, QRectF keepClear = {});
    void Hide() { setVisible(false); }
    Q_INVOKABLE void Click();
    void SetCardHeight(qreal height);

    bool Writing() const { return typewriter.IsActive(); }
    bool IsContinueVisible() const { return showContinueText && !Writing(); }
    bool IsContinueAllowed() const { return showContinueText; }
    /// The whole text is on the panel.
    bool IsWritten() const { return instructionText == instruction; }
    /// Real time since which the whole text has been in sight.
    double WholeSince() const { return wholeSince; }

    /// Seconds of game time per letter; with 0 or less the text is there at once.
    float writingSpeed = 0.05f;
    Event<> OnClicked;
    Event<> OnWritingEnded;

signals:
    void changed();

protected:
    void OnEnable() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Write(double startTime);
    void Place();

    QString instruction;
    QString instructionText;
    bool showContinueText = false;
    bool clickEnabled = true;
    QRectF focusRect;
    QRectF clearRect;
    QQuickItem* overlay = nullptr;
    qreal cardHeight = 0;
    qreal cardY = 0;
    double wholeSince = 0;
    Timer typewriter;
};

/// A step's dialog. With `animated`, Hide() emits closeTriggered(), and the layout calls
/// CloseAnimationDone() at the end of its animation.
class UITutorialDialog : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString header MEMBER header NOTIFY shown)
    Q_PROPERTY(QString content MEMBER content NOTIFY shown)
    Q_PROPERTY(bool animated MEMBER animated)

public:
    void Show(const QString& title, const QString& text);
    Q_INVOKABLE void Hide();
    /// In real time. It is forgotten when the dialog hides or is shown again.
    void HideAfter(float seconds);
    Q_INVOKABLE void CloseAnimationDone();

    /// Once per showing.
    Event<> OnHide;

signals:
    void shown();
    void closeTriggered();

private:
    QString header;
    QString content;
    bool animated = false;
    bool closing = false;
    Timer autoHide;
};

} // namespace zemko
