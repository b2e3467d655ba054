#pragma once

// What the collect handlers need of the counters that they serve.

#include <QString>

#include <memory>

namespace zemko {

class Currency;

class ICurrencyCounter {
public:
    virtual ~ICurrencyCounter() = default;

    virtual std::shared_ptr<zemko::Currency> Currency() const = 0;
    /// Shows the balance before the last change.
    virtual void ShowLastValue() = 0;
    /// Shows that balance plus a share, from 0 to 1, of the change.
    virtual void ShowLastValueWithPercent(float percent) = 0;

    /// While it is set, the counter leaves showing a gain to its handler.
    bool CollectHandlerListening = false;
};

class IStatCounter {
public:
    virtual ~IStatCounter() = default;

    /// -1 for none.
    virtual int Stat() const = 0;
    virtual void UpdateText(const QString& text) = 0;
};

} // namespace zemko
