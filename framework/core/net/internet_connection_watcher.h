#pragma once

#include "framework/core/singleton.h"

namespace zemko {

/// Keeps one answer to whether the internet is usable, from the machine's network state and from a
/// probe of GlobalConfig::connectivityProbe. It starts out connected, and watches from its first
/// use.
class InternetConnectionWatcher : public Component,
                                  public SingletonMono<InternetConnectionWatcher> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float pingInterval MEMBER pingInterval)
    Q_PROPERTY(float checkReachableInterval MEMBER checkReachableInterval)

public:
    /// Raised only when the answer changes. Listening does not start the watch.
    static Event<>& OnNoConnection();
    static Event<>& OnHaveConnection();

    /// A fresh probe; true when connected.
    static Task<bool> CheckInternet() { return Ins().DoPing(); }

    bool HaveInternet() const { return haveInternet; }
    bool InternetReachable() const;

    Task<bool> DoPing();
    bool CheckInternetReachable();
    void HandleResult(bool connected);

    /// Seconds of game time.
    float pingInterval = 5;
    float checkReachableInterval = 2;

protected:
    void OnCreate() override;

private:
    /// Has the next probe start after `seconds`, in place of the one that was due.
    void CheckByPing(double seconds);
    /// The owner of its checks, which go on through every session.
    Outliving WholeRun() const;

    bool haveInternet = true;
    Timer nextPing;
};

} // namespace zemko
