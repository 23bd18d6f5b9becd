// SPDX-License-Identifier: MIT
#include "nrbf/error.h"

namespace nrbf {

// Gives errors their text and throws them. Fail packs code, message and offset into a Failure,
// which Guard catches and turns back into an Error for the caller, and ToString then puts the
// code's name before the message.
const char* ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::kTruncated:
            return "truncated";
        case ErrorCode::kInvalidRecord:
            return "invalid record";
        case ErrorCode::kInvalidType:
            return "invalid type";
        case ErrorCode::kInvalidLength:
            return "invalid length";
        case ErrorCode::kInvalidString:
            return "invalid string";
        case ErrorCode::kInvalidId:
            return "invalid id";
        case ErrorCode::kDanglingReference:
            return "dangling reference";
        case ErrorCode::kTooDeep:
            return "too deep";
        case ErrorCode::kLimitExceeded:
            return "limit exceeded";
        case ErrorCode::kTrailingBytes:
            return "trailing bytes";
        case ErrorCode::kSchemaMismatch:
            return "schema mismatch";
        case ErrorCode::kUnsupported:
            return "unsupported";
        case ErrorCode::kBadGraph:
            return "bad graph";
        case ErrorCode::kAccess:
            return "access";
    }
    // Reached only by a value outside the listed codes. Without a default in the switch, compilers
    // can warn when a new code has no name.
    return "unknown";
}

std::string Error::ToString() const {
    std::string text = std::string(ErrorCodeName(code)) + ": " + message;
    // Offset 0 is a real position and is printed; only the largest size_t means none.
    if (offset != kNoOffset) text += " (at byte " + std::to_string(offset) + ")";
    return text;
}

namespace detail {

void Fail(ErrorCode code, std::string message, size_t offset) {
    throw Failure{Error{code, std::move(message), offset}};
}

}  // namespace detail
}  // namespace nrbf
