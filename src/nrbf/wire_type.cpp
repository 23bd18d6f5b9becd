// SPDX-License-Identifier: MIT
#include "nrbf/wire_type.h"

namespace nrbf {
namespace {

// Maps the schema's member kinds to the type descriptions written in class records. Primitives and
// their arrays differ only in the binary type passed here, while named types carry their name and
// library id.
TypeInfo PrimitiveInfo(PrimitiveType type, BinaryType binary = BinaryType::kPrimitive) {
    return TypeInfo{binary, type, {}, 0};
}

}  // namespace

TypeInfo WireType(const MemberType& type, int32_t libraryId) {
    switch (type.kind) {
        case Kind::kInt32:
            return PrimitiveInfo(PrimitiveType::kInt32);
        case Kind::kSingle:
            return PrimitiveInfo(PrimitiveType::kSingle);
        case Kind::kBoolean:
            return PrimitiveInfo(PrimitiveType::kBoolean);
        case Kind::kString:
            return TypeInfo{BinaryType::kString, {}, {}, 0};
        case Kind::kEnum:
        case Kind::kObject:
            return TypeInfo{BinaryType::kClass, {}, type.typeName, libraryId};
        case Kind::kInt32Array:
            return PrimitiveInfo(PrimitiveType::kInt32, BinaryType::kPrimitiveArray);
        case Kind::kSingleArray:
            return PrimitiveInfo(PrimitiveType::kSingle, BinaryType::kPrimitiveArray);
        case Kind::kBooleanArray:
            return PrimitiveInfo(PrimitiveType::kBoolean, BinaryType::kPrimitiveArray);
        case Kind::kStringArray:
            return TypeInfo{BinaryType::kStringArray, {}, {}, 0};
        case Kind::kObjectArray:
        case Kind::kEnumArray:
            // For an element type named Foo this gives the class name Foo[], in the same library
            // as Foo.
            return TypeInfo{BinaryType::kClass, {}, type.typeName + "[]", libraryId};
    }
    // Reached only by a value outside the cases above; without a default label, compilers can warn
    // when a new Kind is not handled.
    return {};
}

ClassLayout BoxedEnumLayout(const std::string& enumName, int32_t libraryId) {
    // The library id belongs to the enum's own layout; the Int32 member does not use it.
    return ClassLayout{enumName, libraryId, true, {{"value__", WireType(type::Int32(), libraryId)}}};
}

}  // namespace nrbf
