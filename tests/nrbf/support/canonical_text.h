// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "nrbf/graph.h"

namespace nrbf::test {

// The text form tests/nrbf/interop/CanonicalText.cs prints .NET objects in, so a graph we decoded
// can be compared line by line with what the runtime holds.
std::string CanonicalText(const Graph& graph);

}  // namespace nrbf::test
