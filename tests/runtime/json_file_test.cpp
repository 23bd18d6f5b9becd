// SPDX-License-Identifier: MIT
#include "runtime/core/json_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Checks JSON reading from text and from files, down to the exact wording of the errors. Parsing
// gives a value, or nothing and an error with line and column counted from 1. Reading a file puts
// the given display name and, for bad text, that position in front of the message. Integers are
// then read out only when they fit long long.
TEST(JsonFileTest, BadTextGivesTheLineAndColumnOfTheOffendingToken) {
    struct Case {
        const char* text;
        int line, column;
        const char* message;
    } const cases[] = {
        {"{\n  \"a\": 1,,\n}", 2, 10,
         "not valid JSON: syntax error while parsing object key - unexpected ','; expected string literal"},
        {"[1,\n 2, 1e400]", 2, 5, "not valid JSON: number overflow parsing '1e400'"},
        {"{\"a\": -1e400}", 1, 7, "not valid JSON: number overflow parsing '-1e400'"},
        {"", 1, 1,
         "not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
    };
    for (const Case& c : cases) {
        rt::JsonSyntaxError error;
        EXPECT_FALSE(rt::ParseJson(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
    }
    rt::JsonSyntaxError unused;
    // A double reaches about 1.8e308, so 1e300 is still a valid number.
    EXPECT_EQ(rt::ParseJson("{\"a\": [1e300]}", &unused), nlohmann::json::parse("{\"a\": [1e300]}"));
}

TEST(JsonFileTest, AFileThatCannotBeReadIsNamedWithTheReason) {
    const fs::path dir = fs::temp_directory_path() / ("quorvik_json_" + std::to_string(::getpid()));
    // A directory with a file's name exists at that path but cannot be read as JSON.
    fs::create_directories(dir / "folder.json");
    std::ofstream(dir / "bad.json") << "{\n  \"x\": 18446744073709551615,\n  \"y\": 2e999\n}";
    std::ofstream(dir / "good.json") << "{\"x\": 1}";
    struct Case {
        const char* file;
        const char* error;
    } const cases[] = {
        {"folder.json", "folder.json: is a folder where a file belongs"},
        {"missing.json", "missing.json: cannot open the file"},
        {"bad.json", "bad.json:3:8: not valid JSON: number overflow parsing '2e999'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The second argument is the name shown in messages, so the temporary directory does not
        // appear in them.
        EXPECT_FALSE(rt::ReadJsonFile(dir / c.file, c.file, &error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_EQ(rt::ReadJsonFile(dir / "good.json", "good.json", &error), nlohmann::json::parse("{\"x\": 1}"));
    fs::remove_all(dir);
}

// get<long long>() turns 18446744073709551615 into -1; a value beyond long long is no integer here.
TEST(JsonFileTest, IntegersTooLargeForLongLongAreNotWrapped) {
    const nlohmann::json values =
        nlohmann::json::parse("[18446744073709551615, 9223372036854775807, -5, 1.5]");
    EXPECT_EQ(rt::JsonInteger(values[0]), std::nullopt);
    // This is the largest long long, so the limit itself is accepted.
    EXPECT_EQ(rt::JsonInteger(values[1]), 9223372036854775807ll);
    EXPECT_EQ(rt::JsonInteger(values[2]), -5);
    // A number with a fraction is refused, not rounded.
    EXPECT_EQ(rt::JsonInteger(values[3]), std::nullopt);
}

}  // namespace
