// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace nrbf {

enum class ErrorCode {
    kTruncated,          // the stream ends inside a record
    kInvalidRecord,      // unknown record type code or a record that may not stand here
    kInvalidType,        // unknown binary, primitive or array type code
    kInvalidLength,      // negative, overlong or impossible length or count
    kInvalidString,      // bad length prefix or invalid UTF-8
    kInvalidId,          // zero id, duplicate id, or an id that names nothing
    kDanglingReference,  // a reference to an id that no record carries
    kTooDeep,            // nesting of inline records beyond the limit
    kLimitExceeded,      // a configured resource limit
    kTrailingBytes,      // bytes after MessageEnd
    kSchemaMismatch,     // a record does not fit the classes the reader expects
    kUnsupported,        // valid in the format but not in our object model
    kBadGraph,           // a graph built in code that cannot be written
    kAccess,             // a typed accessor asked for something the record does not hold
};

const char* ErrorCodeName(ErrorCode code);

struct Error {
    static constexpr size_t kNoOffset = std::numeric_limits<size_t>::max();

    ErrorCode code = ErrorCode::kInvalidRecord;
    std::string message;
    size_t offset = kNoOffset;  // byte offset in the stream, when the error has one

    std::string ToString() const;
};

// A value or the error that prevented it; the library reports every failure this way.
template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Ok {};
using Status = Result<Ok>;

namespace detail {

// Parsers throw this internally and every public entry point turns it back into an Error,
// which keeps the record-by-record code free of error plumbing.
struct Failure {
    Error error;
};

[[noreturn]] void Fail(ErrorCode code, std::string message, size_t offset = Error::kNoOffset);

// Runs body and converts internal failures and allocation failures into an Error.
template <class T, class Body>
Result<T> Guard(Body&& body) {
    try {
        return body();
    } catch (const Failure& failure) {
        return failure.error;
    } catch (const std::bad_alloc&) {
        return Error{ErrorCode::kLimitExceeded, "out of memory"};
    } catch (const std::length_error&) {
        return Error{ErrorCode::kLimitExceeded, "allocation too large"};
    } catch (const std::exception& e) {
        return Error{ErrorCode::kInvalidRecord, std::string("internal error: ") + e.what()};
    }
}

}  // namespace detail
}  // namespace nrbf
