#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

/// Makes a class a manager: `class Ads : public QObject, public SingletonMono<Ads>`. The first T to
/// be constructed is the instance, be it placed in a scene or made by Ins(). One that Ins() made
/// lasts the whole run; a Component gets its hooks, and any other class can use its constructor.
template <class T>
class SingletonMono {
public:
    static T& Ins() {
        if (T* instance = Existing())
            return *instance;
        if constexpr (std::derived_from<T, Component>) {
            T* made = Component::Create<T>(Stage::Ins().LayerItem(Stage::Layer::Managers));
            made->setObjectName(QString("(Singleton) ") + T::staticMetaObject.className());
            return *made;
        } else {
            return Runtime::Current().Provide<T>(std::make_shared<T>());
        }
    }

    /// The instance when there is one; never makes it. For code that runs during shutdown.
    static T* Existing() {
        const Slot* slot = Runtime::Current().Find<Slot>();
        return slot ? static_cast<T*>(slot->instance) : nullptr;
    }

protected:
    SingletonMono() {
        if (Slot& slot = Runtime::Current().Get<Slot>(); !slot.instance)
            slot.instance = this;
    }
    Q_DISABLE_COPY_MOVE(SingletonMono)
    ~SingletonMono() {
        if (Slot* slot = Runtime::Current().Find<Slot>(); slot && slot->instance == this)
            slot->instance = nullptr;
    }

private:
    struct Slot {
        SingletonMono* instance = nullptr;
    };
};

/// Base of a settings asset or definition table. T is a described record that names its file,
/// GameAssets/<name>.json, with `static constexpr auto kAssetName`.
template <class T>
class SingletonScriptObject {
public:
    /// Loaded on first use. Throws when the asset is missing or broken.
    static T& Ins() {
        if (T* asset = InsIfPresent())
            return *asset;
        throw Error(QString("There is no asset GameAssets/") + T::kAssetName);
    }

    /// None while the asset is missing.
    static T* InsIfPresent() {
        T* cached = Runtime::Current().Find<T>();
        return cached ? cached : Reload();
    }

    /// Loads and initialises the asset again. References to the one it replaces stay valid.
    static T* Reload() {
        const auto asset = std::make_shared<T>();
        if (!Assets::LoadSettings(T::kAssetName, *asset))
            return nullptr;
        // Cached first, since Init() may ask for it.
        Runtime::Current().Provide<T>(asset);
        static_cast<SingletonScriptObject&>(*asset).Init();
        return asset.get();
    }

protected:
    SingletonScriptObject() = default;
    Q_DISABLE_COPY_MOVE(SingletonScriptObject)
    virtual ~SingletonScriptObject() = default;

    /// Runs once after each load.
    virtual void Init() {}
};

} // namespace zemko
