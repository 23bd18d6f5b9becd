// SPDX-License-Identifier: MIT
#pragma once

#include "nrbf/error.h"
#include "nrbf/record.h"
#include "nrbf/record_sink.h"

namespace nrbf {

// Hands a record tree to a sink in stream order, first checking what sinks take on trust: values
// that fit their members, arrays filled to their lengths, valid codes and null runs.
Status WalkStream(const Stream& stream, RecordSink& sink);

}  // namespace nrbf
