// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "nrbf/error.h"
#include "nrbf/graph.h"
#include "nrbf/record.h"
#include "nrbf/schema.h"

namespace nrbf {

struct DecodeOptions {
    // The class the root record must have; empty accepts any class of the schema.
    std::string rootClass;
    // The longest array the caller's records can hold, and why: a longer one is refused with that
    // reason. Reading costs memory only for what the stream really carries, whatever its arrays
    // claim; this bounds what walking the elements of an array can cost the caller.
    int32_t maxArrayLength = std::numeric_limits<int32_t>::max();
    std::string maxArrayLengthReason = "the most the format allows";
};

// Builds the object graph of a stream, checking every record against the schema: class names,
// member names in order, member types, the library, and the kind of every value. It never creates
// anything a stream names that the schema does not expect, and it does not recurse along
// references, so long chains and hostile shapes cost no stack. With type checks this strict a
// reference cycle can only appear where the schema's own classes refer back to themselves.
Result<Graph> DecodeGraph(const Stream& stream, std::shared_ptr<const Schema> schema,
                          const DecodeOptions& options = {});

// Bytes to a checked graph in one pass, without keeping the records.
Result<Graph> ReadGraph(std::span<const uint8_t> bytes, std::shared_ptr<const Schema> schema,
                        const DecodeOptions& options = {});

}  // namespace nrbf
