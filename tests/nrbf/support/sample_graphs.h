// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nrbf/graph.h"

namespace nrbf::test {

// The samples of tests/nrbf/interop/Samples.cs that we also build in C++ (all but "full").
const std::vector<std::string>& MirroredSamples();

// Builds the sample as Samples.cs does: literals are interned strings, strings made at run time
// are nodes of their own.
Graph BuildSample(std::string_view name);

}  // namespace nrbf::test
