// SPDX-License-Identifier: MIT
// Our reader and writer against Mono's BinaryFormatter, on the graphs of interop/Samples.cs.
#include <gtest/gtest.h>

#include <algorithm>

#include "nrbf/nrbf.h"
#include "support/canonical_text.h"
#include "support/interop_fixture.h"
#include "support/sample_graphs.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Compares our reader and writer with Mono's formatter, once per named sample. Reading is checked
// by comparing canonical text, and writing is checked twice: byte for byte, and by letting the
// formatter read our file. The graph to write comes from OurGraph, so for samples without a C++
// builder the writing tests also depend on the reader.
class SampleTest : public InteropTest, public ::testing::WithParamInterface<std::string> {
protected:
    bool Mirrored() const {
        const auto& names = MirroredSamples();
        return std::find(names.begin(), names.end(), GetParam()) != names.end();
    }

    // The graph our own code holds for the sample: built in C++ where we mirror it, else decoded.
    Graph OurGraph() {
        // A mirrored sample is built without touching the formatter's bytes, so it tests the
        // writer independently.
        if (Mirrored()) return BuildSample(GetParam());
        auto graph = ReadGraph(FormatterBytes(GetParam()), sample::SampleSchema());
        EXPECT_TRUE(graph.ok()) << graph.error().ToString();
        return std::move(*graph);
    }
};

TEST_P(SampleTest, ReaderDecodesWhatTheFormatterWrote) {
    auto graph = ReadGraph(FormatterBytes(GetParam()), sample::SampleSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    EXPECT_EQ(CanonicalText(*graph), MonoText({"print", GetParam()}));
}

TEST_P(SampleTest, WriterMatchesTheFormatterByteForByte) {
    const Graph graph = OurGraph();
    auto bytes = WriteGraph(graph);
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    const auto expected = FormatterBytes(GetParam());
    // The sizes must match before std::mismatch runs, because it is given no end for expected and
    // would read past a shorter one.
    ASSERT_EQ(bytes->size(), expected.size());
    const auto mismatch = std::mismatch(bytes->begin(), bytes->end(), expected.begin());
    EXPECT_TRUE(mismatch.first == bytes->end())
        << "first difference at byte " << (mismatch.first - bytes->begin());
}

TEST_P(SampleTest, FormatterReadsWhatWeWrote) {
    const Graph graph = OurGraph();
    auto bytes = WriteGraph(graph);
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    // The sample's name keeps the files of different samples apart.
    const auto file = dir().path() / (GetParam() + ".ours");
    WriteFile(file, *bytes);
    EXPECT_EQ(MonoText({"read", file.string()}), CanonicalText(graph));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTest,
                         ::testing::Values("item", "party", "save", "shared", "empty", "full"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nrbf::test
