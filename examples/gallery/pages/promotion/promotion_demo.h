/*
 * Starts the fetch of promoted apps and shows QML its state and the number of apps listed. Both
 * properties share one signal, which is sent when Fetch is called and again when the fetch is
 * done.
 */
#pragma once

#include "framework/cloud/promotion/igp.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// Starts the fetch of the promoted apps, which nothing in the app does.
class PromotionDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fetching READ Fetching NOTIFY fetchingChanged)
    Q_PROPERTY(int listed READ Listed NOTIFY fetchingChanged)

public:
    Q_INVOKABLE void Fetch() {
        zemko::IGP::Init();
        emit fetchingChanged();
    }

    bool Fetching() const { return zemko::IGP::Fetching(); }
    int Listed() const {
        const auto& infos = zemko::IGP::GameSelectionInfos();
        // Counts as 0 while there is no list.
        return infos ? static_cast<int>(infos->size()) : 0;
    }

signals:
    void fetchingChanged();

protected:
    void OnCreate() override {
        zemko::IGP::OnFetchDone().Add(this, [this] { emit fetchingChanged(); });
    }
};

} // namespace vela
