// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "nrbf/record.h"
#include "nrbf/schema.h"

namespace nrbf {

// How BinaryFormatter declares a member of each kind: primitives and primitive arrays by their
// primitive type, records and enums as classes of their library, and arrays of records or enums as
// a class named after the element type with "[]".
TypeInfo WireType(const MemberType& type, int32_t libraryId);

// The layout of a boxed enum value: one Int32 member named value__.
ClassLayout BoxedEnumLayout(const std::string& enumName, int32_t libraryId);

}  // namespace nrbf
