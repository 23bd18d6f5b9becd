// SPDX-License-Identifier: MIT
#pragma once

#include "json_primitive.h"
#include "nrbf/record.h"

namespace nrbf::tool {

// Every record as one JSON object, in stream order, with its kind, ids, member types and values,
// so that building the JSON again gives back the same bytes.
Json StreamToJson(const Stream& stream);

// The inverse; throws std::runtime_error on JSON that describes no stream.
Stream StreamFromJson(const Json& json);

}  // namespace nrbf::tool
