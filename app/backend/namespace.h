#pragma once

namespace zemko {}

/// The app. It is written in the framework's terms throughout, so it names them unqualified.
namespace vela {
using namespace zemko;
}
