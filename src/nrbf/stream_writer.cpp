// SPDX-License-Identifier: MIT
#include "nrbf/stream_writer.h"

#include "nrbf/byte_sink.h"
#include "nrbf/record_walker.h"

namespace nrbf {

// Walks the records into a ByteSink and takes its bytes only if the whole walk succeeds.
Result<std::vector<uint8_t>> WriteStream(const Stream& stream) {
    ByteSink sink;
    if (auto status = WalkStream(stream, sink); !status) return status.error();
    return sink.Take();
}

}  // namespace nrbf
