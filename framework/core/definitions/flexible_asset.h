#pragma once

#include "framework/core/util/asset_reference.h"

namespace zemko {

/// Loads the asset behind a reference once, for any number of callers. When the load fails they all
/// get its error, and the next call tries again. Copies share the load.
class SharedAssetLoad {
public:
    /// A layout is also registered with the pool, under the reference's name.
    Task<> Load(const AssetReference& reference) const;

    /// Nothing until a load has finished.
    const AssetReference::Asset& Origin() const { return state->origin; }

private:
    struct State {
        AssetReference::Asset origin;
        Task<> running;
    };

    static Task<> Run(std::shared_ptr<State> state, AssetReference reference);

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// An asset that a table either holds itself or names, to be loaded when it is wanted. T is one of
/// the kinds of AssetReference::Asset.
template <class T>
class FlexibleAsset {
public:
    /// Always goes through the reference.
    Task<> LoadAssetAsync() const { return load.Load(assetReference); }

    /// What was loaded, else the direct asset; empty while a reference in use is not loaded.
    T Get() const {
        if (const T* loaded = std::get_if<T>(&load.Origin()))
            return *loaded;
        return useReference ? T() : directAsset;
    }
    operator T() const { return Get(); }

    bool useReference = false;
    T directAsset{};
    AssetReference assetReference;

private:
    SharedAssetLoad load;

    BOOST_DESCRIBE_CLASS(FlexibleAsset, (), (useReference, directAsset, assetReference), (), ())
};

} // namespace zemko
