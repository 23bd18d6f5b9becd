// SPDX-License-Identifier: MIT
// The nrbf tool: dumps of BinaryFormatter's files build back to the same bytes, and edits to the
// JSON land in the stream.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "nrbf/nrbf.h"
#include "support/interop_fixture.h"
#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// The text with its first occurrence of from replaced; fails the test when there is none.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ToolTest : public InteropTest {
protected:
    // Dumps a file to JSON and builds it again; returns the tool's exit code for the build.
    int DumpAndBuild(const std::filesystem::path& in, const std::filesystem::path& out,
                     const std::function<std::string(std::string)>& edit = nullptr) {
        const CommandResult dump = RunCommand({NRBF_TOOL, "dump", in.string()});
        EXPECT_EQ(dump.exitCode, 0);
        const auto json = out.string() + ".json";
        std::ofstream(json) << (edit ? edit(dump.output) : dump.output);
        return RunCommand({NRBF_TOOL, "build", json, out.string()}).exitCode;
    }
};

TEST_F(ToolTest, DumpThenBuildGivesTheSameBytes) {
    for (const char* name : {"item", "party", "save", "shared", "empty", "full", "exotic"}) {
        const auto in = dir().path() / (std::string(name) + ".bin");
        const auto out = dir().path() / (std::string(name) + ".rebuilt");
        ASSERT_EQ(DumpAndBuild(in, out), 0) << name;
        EXPECT_EQ(ReadFile(out), ReadFile(in)) << name;
    }
}

TEST_F(ToolTest, EditedValuesLandInTheStream) {
    const auto out = dir().path() / "richer.bin";
    ASSERT_EQ(DumpAndBuild(dir().path() / "party.bin", out,
                           [](std::string json) { return ReplaceFirst(json, "1250", "99999"); }),
              0);
    auto graph = ReadGraph(ReadFile(out), sample::SampleSchema());
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    ErrorLog log;
    EXPECT_EQ(View::Root(*graph, log).GetInt("gold"), 99999);
}

TEST_F(ToolTest, RefusesBrokenInput) {
    const auto in = dir().path() / "item.bin";
    const auto out = dir().path() / "broken.bin";
    const std::pair<const char*, const char*> edits[] = {
        {"\"MessageEnd\"", "\"MessageStart\""},                                     // no such record
        {"\"id\": 3", "\"id\": 1"},                                                 // duplicate id
        {"\"Boolean\",\n     \"value\": true", "\"Boolean\",\n     \"value\": 3"},  // not a Boolean
        {"\"value\": -1", "\"value\": 1e99"},                                       // not an Int32
    };
    for (const auto& [from, to] : edits) {
        std::filesystem::remove(out);
        const int code =
            DumpAndBuild(in, out, [&](std::string json) { return ReplaceFirst(json, from, to); });
        EXPECT_NE(code, 0) << to;
        EXPECT_FALSE(std::filesystem::exists(out)) << to;
    }
    auto bytes = ReadFile(in);
    bytes.pop_back();
    WriteFile(out, bytes);
    EXPECT_EQ(RunCommand({NRBF_TOOL, "dump", out.string()}).exitCode, 1);
}

// The record layer keeps every stream exactly, also members of kinds our graphs never use.
TEST_F(ToolTest, RecordsKeepEveryFormatterStreamExactly) {
    for (const char* name : {"item", "party", "save", "shared", "empty", "full", "exotic"}) {
        const auto bytes = FormatterBytes(name);
        auto stream = ReadStream(bytes);
        ASSERT_TRUE(stream.ok()) << name << ": " << stream.error().ToString();
        EXPECT_EQ(*WriteStream(*stream), bytes) << name;
    }
}

}  // namespace
}  // namespace nrbf::test
