// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/error.h"
#include "nrbf/record.h"

namespace nrbf {

// Writes records exactly as they are; the inverse of ReadStream. Fails, rather than writing a
// stream nobody could read, when values do not fit their members or arrays their lengths.
Result<std::vector<uint8_t>> WriteStream(const Stream& stream);

}  // namespace nrbf
