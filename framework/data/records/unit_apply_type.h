#pragma once

namespace zemko {

/// Whether a currency, item or chest key changed on its own or as part of a granted bundle.
enum class UnitApplyType { Single, Bundle };

} // namespace zemko
