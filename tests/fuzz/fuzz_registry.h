#pragma once

#include "tests/fuzz/fuzz_target.h"

#include <map>
#include <string>

namespace zemko::fuzz {

/// The targets by name, when they are built for the corpus replay.
std::map<std::string, Target>& Targets();

} // namespace zemko::fuzz
