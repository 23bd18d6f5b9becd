// SPDX-License-Identifier: MIT
// Encodings BinaryFormatter never writes for our graphs but reads all the same: the reader must
// decode them to the same graph, and Mono confirms they mean that graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "nrbf/nrbf.h"
#include "support/canonical_text.h"
#include "support/interop_fixture.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Re-encodes the formatter's own bytes for the "save" graph and checks that the meaning survives.
// Each Variant names a transform that edits the decoded records in place; the test writes them
// back to bytes, decodes those with ReadGraph, and then has Mono read the same bytes. Both results
// must equal Mono's print of the untouched graph. The transforms reach nested records through
// ForEachRecord, which visits a record before its children, so elements that a visitor puts into
// an array are walked as well.
void ForEachRecord(Record& record, const std::function<void(Record&)>& visit) {
    visit(record);
    if (auto* c = std::get_if<ClassRecord>(&record.body)) {
        for (Record& value : c->values) ForEachRecord(value, visit);
    } else if (auto* a = record.Array()) {
        for (Record& element : a->elements) ForEachRecord(element, visit);
    }
}

void ForEachRecord(Stream& stream, const std::function<void(Record&)>& visit) {
    for (Record& record : stream.records) ForEachRecord(record, visit);
}

// A kClassWithId record borrows its layout from another record through metadataId. Only the kind
// and that id change here, so the decoded record must already carry its member names and types.
void RepeatFullClassRecords(Stream& stream) {
    ForEachRecord(stream, [](Record& r) {
        auto* c = std::get_if<ClassRecord>(&r.body);
        if (c && c->kind == RecordType::kClassWithId) {
            c->kind = RecordType::kClassWithMembersAndTypes;
            c->metadataId = 0;
        }
    });
}

// Rewrites every run of nulls inside arrays with make(count).
void RewriteNulls(Stream& stream, const std::function<std::vector<Record>(int32_t)>& make) {
    ForEachRecord(stream, [&](Record& r) {
        auto* a = r.Array();
        if (!a) return;
        std::vector<Record> elements;
        for (Record& element : a->elements) {
            // One NullRecord can stand for several nulls in a row, so make has to return records
            // covering exactly count nulls, or the later elements would shift.
            auto* nulls = std::get_if<NullRecord>(&element.body);
            if (!nulls) {
                elements.push_back(std::move(element));
                continue;
            }
            for (Record& run : make(nulls->count)) elements.push_back(std::move(run));
        }
        // Assigned only after the loop, which still walks the old vector.
        a->elements = std::move(elements);
    });
}

void SingleNulls(Stream& stream) {
    RewriteNulls(stream, [](int32_t count) { return std::vector<Record>(count, Record{{}, NullRecord{}}); });
}

// Even a run of one null becomes a kObjectNullMultiple record with its count.
void LongNullRecords(Stream& stream) {
    RewriteNulls(stream, [](int32_t count) {
        std::vector<Record> run;
        run.push_back(Record{{}, NullRecord{RecordType::kObjectNullMultiple, count}});
        return run;
    });
}

// Objects in the opposite order: references that pointed back now point forward, strings included.
void ReverseObjects(Stream& stream) {
    // A borrowed layout has to come before its borrower, so the records are made self-contained
    // before their order is turned round.
    RepeatFullClassRecords(stream);
    // The header and the library record stay in front and the end record stays last.
    std::reverse(stream.records.begin() + 2, stream.records.end() - 1);
}

struct Variant {
    const char* name;
    void (*transform)(Stream&);
};

class ToleranceTest : public InteropTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(ToleranceTest, SameGraphForUsAndForTheFormatter) {
    const auto original = FormatterBytes("save");
    auto stream = ReadStream(original);
    ASSERT_TRUE(stream.ok()) << stream.error().ToString();
    GetParam().transform(*stream);
    auto bytes = WriteStream(*stream);
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    // Guards against a transform that changed nothing, with which the checks below would prove
    // nothing.
    ASSERT_NE(*bytes, original);

    const std::string expected = MonoText({"print", "save"});
    auto graph = ReadGraph(*bytes, sample::SampleSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    EXPECT_EQ(CanonicalText(*graph), expected);

    const auto file = dir().path() / (std::string(GetParam().name) + ".bin");
    WriteFile(file, *bytes);
    EXPECT_EQ(MonoText({"read", file.string()}), expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, ToleranceTest,
                         ::testing::Values(Variant{"RepeatedFullClassRecords", RepeatFullClassRecords},
                                           Variant{"SingleNullRecords", SingleNulls},
                                           Variant{"LongNullRecords", LongNullRecords},
                                           Variant{"ForwardReferences", ReverseObjects}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nrbf::test
