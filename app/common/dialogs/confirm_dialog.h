#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// A title, a message and two buttons. The back key closes it when its last button does no more
/// than that. Texts may hold <size=N%> tags; all else in them is shown as it stands.
class TwoButtonDialog : public zemko::BasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    /// These two are rich text.
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString contentText MEMBER contentText NOTIFY changed)
    Q_PROPERTY(QString txtYes MEMBER txtYes NOTIFY changed)
    Q_PROPERTY(QString txtNo MEMBER txtNo NOTIFY changed)
    Q_PROPERTY(bool noVisible MEMBER noVisible NOTIFY changed)

public:
    using Action = std::function<void()>;

    void SetTitle(const QString& text);
    void SetContent(const QString& text);

    Q_INVOKABLE void OnYesClick() { Answer(yesAction); }
    Q_INVOKABLE void OnNoClick() { Answer(noAction); }

signals:
    void changed();

protected:
    /// Title, content, yes label and no label; a missing or empty label stays as it is.
    void SetParams(const ScreenParams& params) override;
    void OnCloseRequested() override;

    template <class Dialog>
    static Dialog* Open(const QString& popupName, PopupShowMethod method, const ScreenParams& texts,
                        Action yes, Action no) {
        Dialog* dialog = ShowWithParamsAndMethod<Dialog>(popupName, method, texts);
        dialog->yesAction = std::move(yes);
        dialog->noAction = std::move(no);
        return dialog;
    }

    bool noVisible = true;

private:
    void Answer(const Action& action);

    QString titleText;
    QString contentText;
    QString txtYes = "YES";
    QString txtNo = "NO";
    Action yesAction;
    Action noAction;
};

/// The app's way to show an error or to ask a question. An action may be empty.
class ConfirmDialog : public TwoButtonDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static ConfirmDialog* Show(const QString& title, const QString& content, Action yes, Action no,
                               const QString& yesLabel = {}, const QString& noLabel = {});
    static ConfirmDialog* ShowNoQueue(const QString& title, const QString& content, Action yes,
                                      Action no, const QString& yesLabel = {},
                                      const QString& noLabel = {});
    static ConfirmDialog* ShowOneButtonNoQueue(const QString& title, const QString& content,
                                               Action yes, const QString& yesLabel = {});
};

class ConfirmQuitDialog : public TwoButtonDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The one on screen, or none.
    static ConfirmQuitDialog* Ins();

    /// With its own question, and no actions.
    static ConfirmQuitDialog* Show();
    static ConfirmQuitDialog* Show(const QString& title, const QString& content, Action yes,
                                   Action no);
    static ConfirmQuitDialog* ShowNoQueue(const QString& title, const QString& content, Action yes,
                                          Action no);

private:
    void OnCreate() override;
};

} // namespace vela
