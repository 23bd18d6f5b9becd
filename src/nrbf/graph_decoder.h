// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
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
    // Null runs cost a few bytes for any number of nulls; this caps how many the arrays of one
    // stream may unpack, so a tiny stream cannot ask for gigabytes.
    int64_t maxNullElements = int64_t{1} << 24;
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
