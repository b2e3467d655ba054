#pragma once

#include "platform/base/error.h"
#include "platform/engine/runtime.h"

#include <any>
#include <map>

namespace zemko {

/// Creates objects from class names that come from settings. Start-up registers each such class.
class AssemblyHelper : public Service<AssemblyHelper> {
public:
    /// Lets `Class` be created under `className`, as a `Base`.
    template <class Base, std::derived_from<Base> Class>
    static void Register(const QString& className) {
        Register<Base>(className, [] { return std::make_shared<Class>(); });
    }

    template <class Base>
    static void Register(const QString& className, std::function<std::shared_ptr<Base>()> factory) {
        Ins().factories[className] = std::move(factory);
    }

    /// None for an unknown name. Throws when the class was registered as something other than a T.
    template <class T>
    static std::shared_ptr<T> CreateInstance(const QString& className) {
        const auto found = Ins().factories.find(className);
        if (found == Ins().factories.end())
            return nullptr;
        const auto* factory = std::any_cast<std::function<std::shared_ptr<T>()>>(&found->second);
        if (!factory)
            throw Error("The class " + className + " is not of the requested kind");
        return (*factory)();
    }

private:
    std::map<QString, std::any> factories;
};

} // namespace zemko
