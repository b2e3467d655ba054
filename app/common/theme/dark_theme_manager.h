#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"

namespace vela {

/// From its first use on, keeps the app's theme in step with the profile's DarkTheme stat.
class DarkThemeManager : public QObject, public SingletonMono<DarkThemeManager> {
public:
    DarkThemeManager();

    bool IsDark() const;
    void ChangeTheme();

    /// How long the themed elements take over a change, in seconds.
    float durationChangeTheme = 1;

private:
    void WatchProfile();
    void OnProfileDeleted();
    void Apply();

    Trackable watch;
};

} // namespace vela
