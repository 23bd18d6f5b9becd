// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <utility>

namespace nrbf {

// Holds a large alternative of a variant out of line, with value semantics, so that the
// variant and everything stored beside it stays small.
template <class T>
class Boxed {
public:
    Boxed(T value) : p_(std::make_unique<T>(std::move(value))) {}
    Boxed(const Boxed& other) : p_(std::make_unique<T>(*other.p_)) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other) {
        p_ = std::make_unique<T>(*other.p_);
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* get() { return p_.get(); }
    const T* get() const { return p_.get(); }

private:
    std::unique_ptr<T> p_;
};

}  // namespace nrbf
