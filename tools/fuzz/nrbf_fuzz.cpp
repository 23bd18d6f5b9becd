// SPDX-License-Identifier: MIT
// libFuzzer target for the stream reader and the schema-checked decoder. Besides "no crash, no
// leak, no hang" it checks three properties on every input:
//  - whatever the record reader accepts writes back to the very same bytes;
//  - reading a graph in one pass and decoding the records agree;
//  - a graph that decoded writes again and reads back.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "../../tests/nrbf/support/sample_schema.h"
#include "nrbf/nrbf.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto schema = nrbf::sample::SampleSchema();
    const std::span<const uint8_t> bytes(data, size);
    nrbf::DecodeOptions options;
    options.maxArrayLength = 1 << 20;
    options.maxArrayLengthReason = "the fuzzer keeps to a small memory budget";
    auto direct = nrbf::ReadGraph(bytes, schema, options);
    auto stream = nrbf::ReadStream(bytes);
    if (!stream.ok()) {
        Require(!direct.ok());
        return 0;
    }
    auto written = nrbf::WriteStream(*stream);
    Require(written.ok() && written->size() == size && std::equal(written->begin(), written->end(), data));
    auto decoded = nrbf::DecodeGraph(*stream, schema, options);
    Require(decoded.ok() == direct.ok());
    if (!decoded.ok()) return 0;
    auto again = nrbf::WriteGraph(*decoded);
    Require(again.ok() && *again == *nrbf::WriteGraph(*direct));
    Require(nrbf::ReadGraph(*again, schema).ok());
    return 0;
}
