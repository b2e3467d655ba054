#pragma once

#include "app/backend/namespace.h"
#include "framework/cloud/screens/authenticate_node.h"
#include "framework/ui/tabs/ui_pages.h"
#include "platform/engine/tween.h"

namespace vela {

/// What the boot shows when it needs a user: the intro on the first start, then the sign-in node.
class SplashIntroFirst : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::AuthenticateNode* authNode MEMBER authNode)
    Q_PROPERTY(QQuickItem* objIntro MEMBER objIntro)

public:
    Q_INVOKABLE void Show();
    /// The one way out of the intro.
    Q_INVOKABLE void Login();

    /// The node's events. Its buttons say nothing of a failure; one of theirs that failed for a
    /// full or read-only disk is told here, since nothing else would tell it. The e-mail form
    /// tells its own.
    Q_INVOKABLE void SignInStarted() { asked = true; }
    Q_INVOKABLE void SignInFailed(int code);

private:
    AuthenticateNode* authNode = nullptr;
    /// From a sign-in of the node's buttons until it has failed.
    bool asked = false;
    QQuickItem* objIntro = nullptr;
};

/// The intro's pages, with one button that turns them and another that skips them.
class UIIntroduction2 : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Each has `icon`, `title` and `describe`.
    Q_PROPERTY(QVariantList items READ Items CONSTANT)
    Q_PROPERTY(zemko::UIPages* pages MEMBER pages)
    Q_PROPERTY(bool loginWithAnonymous MEMBER loginWithAnonymous)
    Q_PROPERTY(bool autoChangeLabelButton MEMBER autoChangeLabelButton NOTIFY changed)
    Q_PROPERTY(bool enableSkipIntro MEMBER enableSkipIntro NOTIFY changed)
    Q_PROPERTY(int indexShowSkip MEMBER indexShowSkip NOTIFY changed)
    Q_PROPERTY(bool skipVisible READ SkipVisible NOTIFY changed)
    /// Empty when the label is left to the layout.
    Q_PROPERTY(QString nextText READ NextText NOTIFY changed)
    Q_PROPERTY(bool signingIn MEMBER signingIn NOTIFY changed)

public:
    static QVariantList Items();
    bool SkipVisible() const { return enableSkipIntro && page >= indexShowSkip && !OnLastPage(); }
    QString NextText() const;

    Q_INVOKABLE void OnNextClicked();
    /// Ends the intro, and signs in as a guest when `loginWithAnonymous` is set.
    Q_INVOKABLE void LoginWithAnonymous();
    void OnNextPage(int index) { pages->FocusTab(index); }

signals:
    void changed();
    void pageShown(int index);
    void finished();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool OnLastPage() const;
    void SetSigningIn(bool on);

    UIPages* pages = nullptr;
    bool loginWithAnonymous = true;
    bool autoChangeLabelButton = true;
    bool enableSkipIntro = true;
    int indexShowSkip = 0;
    int page = 0;
    bool signingIn = false;
};

/// Shows one of its children at a time.
class UIIntroduction : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex MEMBER currentIndex NOTIFY currentIndexChanged)

public:
    /// An index out of range is ignored.
    Q_INVOKABLE void ShowObject(int index);
    /// After the last comes the first.
    Q_INVOKABLE void ShowNextObject(int index);

signals:
    void currentIndexChanged();

private:
    void OnEnable() override { ShowObject(currentIndex); }

    int currentIndex = 0;
};

/// The intro's pages as the rows of a list.
class SplashIntroOSA : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ Items CONSTANT)
    /// From 0 at the first row to 1 at the last, while it scrolls by itself.
    Q_PROPERTY(qreal scrolled MEMBER scrolled NOTIFY scrolledChanged)

public:
    static QVariantList Items() { return UIIntroduction2::Items(); }
    /// From the first row to the last, unless it is on its way already.
    void Scroll(float time);

signals:
    void scrolledChanged();

private:
    qreal scrolled = 0;
    Tween scrolling;
};

class ScrollAnimation : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::SplashIntroOSA* list MEMBER list)

public:
    Q_INVOKABLE void Scroll() { list->Scroll(1.5); }

private:
    SplashIntroOSA* list = nullptr;
};

} // namespace vela
