// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/error.h"
#include "nrbf/graph.h"
#include "nrbf/record.h"
#include "nrbf/record_sink.h"

namespace nrbf {

// Lays a graph out the way .NET's BinaryFormatter does, so the bytes match what it writes for the
// same objects: records breadth-first in the order they are first referenced, a full class record
// for the first object of each class and ClassWithId after, strings inline once, enums boxed
// inline with negative ids, and the formatter's id counter, gaps included.
Status EncodeGraph(const Graph& graph, RecordSink& sink);

// The same layout as records, for inspecting or editing before writing.
Result<Stream> EncodeGraph(const Graph& graph);

// The same layout as bytes, without building records first.
Result<std::vector<uint8_t>> WriteGraph(const Graph& graph);
// The same into out, replacing its contents; a caller that saves often keeps its buffer, and
// with it the memory pages, from one save to the next.
Status WriteGraph(const Graph& graph, std::vector<uint8_t>& out);

}  // namespace nrbf
