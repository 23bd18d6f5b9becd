// SPDX-License-Identifier: MIT
#include "nrbf/tree_sink.h"

namespace nrbf {

// Builds a tree from sink calls. Next appends an empty record to the innermost open container, or
// to the top level, and gives it the libraries received since the last record. BeginClass and
// BeginArray then push the new record's own vector onto open_, and the matching End call pops it.
Record& TreeSink::Next() {
    std::vector<Record>& container = open_.empty() ? stream_.records : *open_.back();
    Record& record = container.emplace_back();
    if (!libraries_.empty()) record.libraries = std::move(libraries_);
    libraries_.clear();
    return record;
}

void TreeSink::BeginClass(RecordType kind, int32_t id, int32_t metadataId,
                          const std::shared_ptr<const ClassLayout>& layout) {
    Record& record = Next();
    record.body = ClassRecord{kind, id, metadataId, layout, {}};
    // Taken from the record after its body is set, since open_ needs the vector's final address.
    auto& values = std::get<ClassRecord>(record.body).values;
    values.reserve(layout->members.size());
    open_.push_back(&values);
}

void TreeSink::BeginArray(const ArrayRecord& head, std::span<const uint8_t> raw) {
    Record& record = Next();
    ArrayRecord array = head;
    array.raw.assign(raw.begin(), raw.end());
    record.body = std::move(array);
    open_.push_back(&record.Array()->elements);
}

}  // namespace nrbf
