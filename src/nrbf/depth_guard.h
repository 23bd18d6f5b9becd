// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "nrbf/error.h"

namespace nrbf::detail {

// Counts nesting on the way in and out of a recursive step, failing past the limit.
class DepthGuard {
public:
    DepthGuard(int& depth, int limit, size_t at = Error::kNoOffset) : depth_(depth) {
        if (++depth_ > limit) {
            --depth_;
            Fail(ErrorCode::kTooDeep, "records nest too deeply", at);
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace nrbf::detail
