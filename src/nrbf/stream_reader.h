// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "nrbf/error.h"
#include "nrbf/record.h"
#include "nrbf/record_sink.h"

namespace nrbf {

struct ReadLimits {
    // Inline records nest (a boxed value inside a class inside an array...); the reader refuses to
    // go deeper than this instead of recursing without bound.
    int maxDepth = 32;
};

// Reads a whole stream, handing its records to the sink in order; the sink has seen everything
// up to the error when this fails.
Status ParseStream(std::span<const uint8_t> bytes, RecordSink& sink, const ReadLimits& limits = {});

// Decodes a whole stream into records. Checks everything the records themselves can show: codes,
// lengths, UTF-8, unique ids, that class and library ids are defined before use, that every
// reference and the root id name a record, and that nothing follows MessageEnd.
Result<Stream> ReadStream(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace nrbf
