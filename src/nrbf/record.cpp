// SPDX-License-Identifier: MIT
#include "nrbf/record.h"

#include <limits>

namespace nrbf {

// The product of the dimensions: {2, 3, 4} gives 24, and no dimensions give 1. A negative length
// gives -1, unless the product has already saturated at an earlier dimension.
int64_t ArrayRecord::ElementCount() const {
    // Saturates instead of overflowing, so hostile dimensions compare as "too many".
    int64_t count = 1;
    for (int32_t length : lengths) {
        if (length < 0) return -1;
        // Dividing first tests for overflow without causing it, and the zero test keeps the
        // division defined. With four lengths of 65536, count is 2^48 before the last one, above
        // the quotient of 2^47 - 1, so the maximum is returned.
        if (length != 0 && count > std::numeric_limits<int64_t>::max() / length) {
            return std::numeric_limits<int64_t>::max();
        }
        count *= length;
    }
    return count;
}

ArrayRecord* Record::Array() {
    auto* boxed = std::get_if<Boxed<ArrayRecord>>(&body);
    return boxed ? boxed->get() : nullptr;
}

const ArrayRecord* Record::Array() const {
    auto* boxed = std::get_if<Boxed<ArrayRecord>>(&body);
    return boxed ? boxed->get() : nullptr;
}

RecordType Record::Type() const {
    struct {
        RecordType operator()(const Primitive&) const { return RecordType::kMemberPrimitiveTyped; }
        RecordType operator()(const Header&) const { return RecordType::kSerializedStreamHeader; }
        RecordType operator()(const ClassRecord& c) const { return c.kind; }
        RecordType operator()(const StringRecord&) const { return RecordType::kBinaryObjectString; }
        RecordType operator()(const PrimitiveRecord&) const { return RecordType::kMemberPrimitiveTyped; }
        RecordType operator()(const Reference&) const { return RecordType::kMemberReference; }
        RecordType operator()(const NullRecord& n) const { return n.kind; }
        RecordType operator()(const Boxed<ArrayRecord>& a) const { return (*a).kind; }
        RecordType operator()(const MessageEnd&) const { return RecordType::kMessageEnd; }
    } type;
    // std::visit needs an overload for each alternative of RecordBody, so a new alternative does
    // not compile until it is given a type above.
    return std::visit(type, body);
}

int32_t Record::ObjectId() const {
    if (auto* c = std::get_if<ClassRecord>(&body)) return c->id;
    if (auto* s = std::get_if<StringRecord>(&body)) return s->id;
    if (auto* a = Array()) return a->id;
    // No real id is lost in this answer, as the parser refuses 0 as an object id.
    return 0;
}

int32_t Record::SlotCount() const {
    if (auto* n = std::get_if<NullRecord>(&body)) return n->count;
    return 1;
}

}  // namespace nrbf
