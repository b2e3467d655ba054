#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The credit counter with its ways to more credit: the subscription, and a rewarded ad. It follows
/// the balance, the cap and the subscription flag.
class UIPremiumButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString creditText MEMBER creditText NOTIFY changed)
    /// The get-premium parts show for everyone but a subscriber.
    Q_PROPERTY(bool getPremiumVisible MEMBER getPremiumVisible NOTIFY changed)
    /// Added to the resting position `anchoPos`.
    Q_PROPERTY(QPointF anchoPos MEMBER anchoPos NOTIFY changed)
    Q_PROPERTY(QPointF position READ Position NOTIFY changed)

public:
    void UpDateText();
    void CheckVip();
    Q_INVOKABLE void ChangePos(int newPosY);
    Q_INVOKABLE void OnclickSub();
    Q_INVOKABLE void OnclickFreeCredit();

    QPointF Position() const { return anchoPos + QPointF(0, offsetY); }

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    QString creditText;
    bool getPremiumVisible = true;
    QPointF anchoPos;
    int offsetY = 0;
};

/// "Credits: <b>n</b>", following the credit currency.
class UITokenCredits : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prefix MEMBER prefix)
    Q_PROPERTY(QString suffix MEMBER suffix)
    Q_PROPERTY(int digit MEMBER digit)
    /// Rich text; the number is the only part that comes from outside.
    Q_PROPERTY(QString creditLabel MEMBER creditLabel NOTIFY changed)

public:
    void UpdateCredit();

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    QString prefix = "Credits: <b>";
    QString suffix = "</b>";
    int digit = 8;
    QString creditLabel;
};

/// Opens the subscription offer; a guest is asked to sign in first.
class UIButtonBuyCredits : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonClicked();
    Q_INVOKABLE void ShowSubscription();
};

/// The three switches below read the subscription flag each time they are enabled.
class UIChangeTextSubscription : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textNotSub MEMBER TextNotSub)
    Q_PROPERTY(QString textIsSub MEMBER TextIsSub)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    void Init();
    QString Text() const { return IsSub ? TextIsSub : TextNotSub; }

signals:
    void changed();

protected:
    void OnEnable() override { Init(); }

private:
    QString TextNotSub = "No Subscription";
    QString TextIsSub = "Is Subscription";
    bool IsSub = false;
};

class UISubscriptionChangeSize : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal sizeSubscrip MEMBER SizeSubscrip)
    Q_PROPERTY(qreal sizeUnsubscrip MEMBER SizeUnsubscrip)
    /// The bottom offset to give the rectangle.
    Q_PROPERTY(qreal bottomOffset MEMBER bottomOffset NOTIFY changed)

public:
    void ChangeSize();

signals:
    void changed();

protected:
    void OnEnable() override { ChangeSize(); }

private:
    qreal SizeSubscrip = 0;
    qreal SizeUnsubscrip = 0;
    qreal bottomOffset = 0;
};

class UISubscriptionEnableObj : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* obj MEMBER obj)

public:
    void Init();

protected:
    void OnEnable() override { Init(); }

private:
    QQuickItem* obj = nullptr;
    bool isSub = false;
};

/// Keeps the banner's room at the foot of a screen for everyone but a subscriber, and gives it
/// back at the next banner event after the user has subscribed.
class ModSizeScreenForAds : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* adsRect MEMBER adsRect)
    Q_PROPERTY(qreal bannerHeight MEMBER bannerHeight)
    /// What the content keeps free at its foot.
    Q_PROPERTY(qreal viewBottom MEMBER viewBottom NOTIFY changed)

public:
    void CheckSubscription();
    void NoAdsView();
    void AdsView();
    void ChangeViewRect(bool show);

signals:
    void changed();

protected:
    void OnCreate() override;

private:
    QQuickItem* adsRect = nullptr;
    qreal bannerHeight = 56;
    qreal viewBottom = 0;
};

/// A native ad for everyone but subscribers, and not during a tutorial. The popups that cover it
/// hide it while they are open.
class AdsNativeHandler : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNativeBig MEMBER IsNativeBig NOTIFY changed)
    Q_PROPERTY(bool isSetCurrADS MEMBER IsSetCurrADS)
    Q_PROPERTY(QQuickItem* ads MEMBER Ads)
    Q_PROPERTY(QQuickItem* uINativeAds MEMBER uINativeAds)
    Q_PROPERTY(QQuickItem* objCanHide MEMBER ObjCanHide)
    Q_PROPERTY(qreal delay MEMBER delay)

public:
    void ShowNativeAds();

signals:
    void changed();

protected:
    void OnEnable() override { ShowNativeAds(); }

private:
    bool IsSub = false;
    bool IsNativeBig = false;
    bool IsSetCurrADS = true;
    QQuickItem* Ads = nullptr;
    QQuickItem* ObjCanHide = nullptr;
    QQuickItem* uINativeAds = nullptr;
    qreal delay = 0.5;
};

} // namespace vela
