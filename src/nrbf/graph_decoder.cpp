// SPDX-License-Identifier: MIT
#include "nrbf/graph_decoder.h"

#include "nrbf/graph_sink.h"
#include "nrbf/record_walker.h"
#include "nrbf/stream_reader.h"

namespace nrbf {

// Builds a checked Graph by feeding a record tree, or in ReadGraph raw bytes, to a GraphSink and
// taking its graph once that succeeds.
Result<Graph> DecodeGraph(const Stream& stream, std::shared_ptr<const Schema> schema,
                          const DecodeOptions& options) {
    if (!schema) return Error{ErrorCode::kBadGraph, "no schema"};
    detail::GraphSink sink(std::move(schema), options);
    if (auto status = WalkStream(stream, sink); !status) return status.error();
    // GraphSink sets the root and this flag only in End, so without it Take would hand out a graph
    // with no root.
    if (!sink.ended()) return Error{ErrorCode::kInvalidRecord, "the records end without MessageEnd"};
    return sink.Take();
}

Result<Graph> ReadGraph(std::span<const uint8_t> bytes, std::shared_ptr<const Schema> schema,
                        const DecodeOptions& options) {
    if (!schema) return Error{ErrorCode::kBadGraph, "no schema"};
    detail::GraphSink sink(std::move(schema), options);
    if (auto status = ParseStream(bytes, sink); !status) return status.error();
    return sink.Take();
}

}  // namespace nrbf
