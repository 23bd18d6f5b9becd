// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "nrbf/byte_writer.h"

namespace nrbf::test {

// Hand-assembles streams, valid or not, for the reader's tests.
class StreamBytes {
public:
    StreamBytes& U8(uint8_t v) {
        out_.U8(v);
        return *this;
    }
    StreamBytes& I32(int32_t v) {
        out_.I32(v);
        return *this;
    }
    StreamBytes& Str(std::string_view text) {
        out_.String(text);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) out_.U8(b);
        return *this;
    }
    StreamBytes& Header(int32_t root = 1, int32_t major = 1) {
        return U8(0).I32(root).I32(-1).I32(major).I32(0);
    }
    StreamBytes& Library(int32_t id = 2) { return U8(12).I32(id).Str("Lib, Version=1.0.0.0"); }
    // ClassWithMembersAndTypes with one member of the given binary type and extra bytes, library 2.
    StreamBytes& ClassHead(int32_t id, uint8_t binary, std::initializer_list<uint8_t> extra) {
        U8(5).I32(id).Str("C").I32(1).Str("a").U8(binary).Raw(extra);
        return I32(2);
    }
    StreamBytes& End() { return U8(11); }

    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    ByteWriter out_;
};

}  // namespace nrbf::test
