// SPDX-License-Identifier: MIT
#include "runtime/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/assets/asset_fields.h"
#include "runtime/assets/assets.h"
#include "runtime/graphics/png_io.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace {

// Loads scenes from JSON text and from files into a live scene, then checks either the objects and
// fields that result or the messages returned. Sample is a component with fields of many kinds,
// which the fixture registers under the type name the JSON uses. Load runs a fresh SceneLoader
// over the scene root and returns what Finish reports, so an empty list means success. Broken
// scenes form a table in which each entry must give exactly one message.
class Sample : public rt::Component {
public:
    int count = 0;
    bool flag = false;
    std::string words;
    rt::Vec3 where;
    // In the JSON these are paths. The member's type decides what a path yields: other takes the
    // object itself, twin and many take the Sample on it.
    rt::SceneObject* other = nullptr;
    Sample* twin = nullptr;
    std::vector<Sample*> many;
    rt::SpriteRef picture;
    int level = 1;
    std::vector<int> weights;
    float speed = 0;
    // Ties JSON keys to members; a key not listed here is reported as unknown, as "cuont" is
    // below. The optional pair is the allowed range, ends included, and for a list it applies to
    // the entries: weights [1, 6] is refused for its 6.
    static void Describe(rt::FieldSet<Sample>& f) {
        f.Add("count", &Sample::count)
            .Add("level", &Sample::level, {1, 10})
            .Add("weights", &Sample::weights, {0, 5})
            .Add("speed", &Sample::speed)
            .Add("flag", &Sample::flag)
            .Add("words", &Sample::words)
            .Add("where", &Sample::where)
            .Add("other", &Sample::other)
            .Add("twin", &Sample::twin)
            .Add("many", &Sample::many)
            .Add("picture", &Sample::picture);
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from writing to, or removing,
        // each other's folder.
        dir = std::filesystem::temp_directory_path() / ("loader_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        rt::Image good(2, 2, {255, 255, 255, 255});
        // A valid PNG whose colour is not in the palette given to Assets below, so it can be read
        // and still has to be refused.
        rt::Image bad(2, 2, {1, 2, 3, 255});
        std::string error;
        ASSERT_TRUE(rt::SavePng(good, (dir / "good.png").string(), &error)) << error;
        ASSERT_TRUE(rt::SavePng(bad, (dir / "bad.png").string(), &error)) << error;
        registry.Register<Sample>("Sample");
        assets = std::make_unique<rt::Assets>(dir.string(), rt::Palette({{255, 255, 255, 255}, {0, 0, 0, 255}}));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<std::string> Load(const std::string& json) {
        rt::SceneLoader loader(registry, assets.get());
        // "test.json" is only a label for the messages; the text comes from the argument and no
        // such file exists.
        loader.LoadJson(scene.Root(), nlohmann::json::parse(json), "test.json");
        return loader.Finish();
    }

    std::filesystem::path dir;
    rt::ComponentRegistry registry;
    std::unique_ptr<rt::Assets> assets;
    rt::Scene scene;
};

TEST_F(SceneLoaderTest, LoadsObjectsFieldsAndReferences) {
    // A refers to B, which comes later in the text, so a reference cannot be resolved while its
    // own object is being built.
    const auto errors = Load(R"({"objects": [
        {"name": "A", "position": [1, 2, 3], "active": false, "components": [
            {"type": "Sample", "count": 7, "flag": true, "words": "hi", "where": [1, 2, 3],
             "other": "/B", "twin": "../B", "many": ["/B", "/A"], "picture": {"file": "good.png", "pivot": [0, 0]}}]},
        {"name": "B", "components": [{"type": "Sample"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Find reaches A although it was loaded inactive.
    auto* a = scene.Find("/A");
    auto* b = scene.Find("/B");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->localPosition, (rt::Vec3{1, 2, 3}));
    auto* s = a->GetComponent<Sample>();
    EXPECT_EQ(s->count, 7);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->words, "hi");
    EXPECT_EQ(s->other, b);
    // "../B" starts at A, climbs to the root and goes down to B.
    EXPECT_EQ(s->twin, b->GetComponent<Sample>());
    // Entries keep the order of the JSON, and "/A" leads back to the very component that holds the
    // list.
    EXPECT_EQ(s->many, (std::vector<Sample*>{b->GetComponent<Sample>(), s}));
    ASSERT_TRUE(s->picture);
    // The JSON gives no rect, so the sprite spans the full 2 pixel width of the picture.
    EXPECT_EQ(s->picture->rect.w, 2);
    EXPECT_EQ(s->picture->pivot, (rt::Vec2{0, 0}));
}

struct BadCase {
    const char* json;
    const char* expected;  // how the one message starts: the file, the object path and the problem
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneLoaderErrors, ReportsOneClearMessage) {
    const auto errors = Load(GetParam().json);
    // The choice of text keeps front() from being called on an empty list, and the ASSERT ends the
    // test before the next line could do so.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors.front());
    EXPECT_TRUE(errors.front().starts_with(GetParam().expected)) << errors.front();
}

// Each scene breaks one rule only, or the count of one message would not hold. The large numbers
// show why a range has to be checked before the value is narrowed: 4294967298 is 2^32 + 2 and
// would wrap to a plausible width of 2 in 32 bits, 18446744073709551615 would turn into -1 as a
// signed 64-bit number, and 1e39 is beyond the largest float. An object without a name has no path
// of its own, so its message shows "/?".
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    ::testing::Values(
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "test.json: /A: unknown component type \"Nope\""},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "cuont": 1}]}]})",
                "test.json: /A: Sample: unknown field \"cuont\""},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": "7"}]}]})",
                "test.json: /A: Sample.count: expected an integer, found a string"},
        BadCase{R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Sample", "other": "/Gone"}]}]}]})",
                "test.json: /A/B: Sample.other: no object at '/Gone'"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "twin": "/C"}]}, {"name": "C"}]})",
                "test.json: /A: Sample.twin: object '/C' has no component of the required type"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": "missing.png"}]}]})",
                "test.json: /A: Sample.picture: picture 'missing.png' cannot be loaded: cannot open"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": "bad.png"}]}]})",
                "test.json: /A: Sample.picture: picture 'bad.png' leaves the palette: pixel (0, 0) #010203ff "
                "is not a palette colour"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": "../etc/x.png"}]}]})",
            "test.json: /A: Sample.picture: picture '../etc/x.png' must be a path inside the data folder"},
        BadCase{R"({"objects": [{"name": "A", "colour": 1}]})",
                "test.json: /A: unknown object key \"colour\""},
        // Numbers out of range for their field: declared, or the default of every number.
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 18446744073709551615}]}]})",
            "test.json: /A: Sample.count: must be -1000000 to 1000000, found 18446744073709551615"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "level": 11}]}]})",
                "test.json: /A: Sample.level: must be 1 to 10, found 11"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "weights": [1, 6]}]}]})",
                "test.json: /A: Sample.weights: must be 0 to 5, found 6"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e300}]}]})",
                "test.json: /A: Sample.speed: must be -1000000 to 1000000, found 1e+300"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "where": [0, -1e308, 0]}]}]})",
            "test.json: /A: Sample.where: must be -1000000 to 1000000, found -1e+308"},
        BadCase{R"({"objects": [{"name": "A", "position": [-1e308, 0, 0]}]})",
                "test.json: /A: position: must be -100000 to 100000, found -1e+308"},
        BadCase{R"({"objects": [{"name": "A", "quarterTurns": 2147483648}]})",
                "test.json: /A: quarterTurns: must be -3 to 3, found 2147483648"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": {"file": "good.png", "rect": [0, 0, 4294967298, 1]}}]}]})",
            "test.json: /A: Sample.picture: must be 0 to 1024, found 4294967298"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": {"file": "good.png", "ppu": 1e39}}]}]})",
            "test.json: /A: Sample.picture: must be 0.015625 to 1024, found 1e+39"},
        // Lists of references name an object in every entry.
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "many": ["/A", null]}]}]})",
                "test.json: /A: Sample.many: entry 1 is null: a list of references has no gaps"},
        BadCase{
            R"({"objects": [{"name": "A", "components": [{"type": "Sample", "many": ["/A", "/Gone"]}]}]})",
            "test.json: /A: Sample.many: no object at '/Gone'"},
        BadCase{R"({"objects": [{"components": []}]})", "test.json: /?: every object needs a \"name\""}));

TEST_F(SceneLoaderTest, NumberFieldsDeclareTheirRange) {
    const rt::ComponentRegistry::Type* type = registry.Find("Sample");
    // Range() may be empty, so this has to hold before the next line reads max through it.
    ASSERT_TRUE(type->FindField("level")->Range());
    EXPECT_EQ(type->FindField("level")->Range()->max, 10);
    // No range was declared for count, so none is reported here, yet the loader still holds it to
    // the default of -1000000 to 1000000.
    EXPECT_FALSE(type->FindField("count")->Range());
}

// Without a limit, 3,000 levels ran the stack out in the loader and in every walk up the tree.
TEST_F(SceneLoaderTest, ObjectsNestedTooDeeplyAreRefusedWithOneMessage) {
    std::string deep, path;
    // Each round opens an object and its list of children, and the second loop closes them all,
    // which leaves a single chain 3000 objects deep.
    for (int i = 0; i < 3000; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < 3000; ++i) deep += "]}";
    // The <= gives one name more than the limit: with the 64 levels of the message, path has 65
    // names and points at the first object refused.
    for (int i = 0; i <= rt::SceneLoader::kMaxDepth; ++i) path += "/N";
    const auto errors = Load(R"({"objects": [)" + deep + "]}");
    // One message and not one for each of the levels below: the refused object's children are not
    // reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "test.json: " + path + ": objects nest more than 64 levels deep");
    // Cutting the last "/N" gives the deepest object allowed, which stays in the scene in spite of
    // the error.
    EXPECT_TRUE(scene.Find(path.substr(0, path.size() - 2)));
}

// A file that cannot be read is the one problem: the other files' references into it would each
// fail as well and say nothing new.
TEST_F(SceneLoaderTest, AFileThatCannotBeReadIsTheOneProblem) {
    std::ofstream(dir / "scene.json") << R"({"files": ["a.json", "b.json"]})";
    std::ofstream(dir / "a.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Sample", "other": "/B"}]}]})";
    std::ofstream(dir / "b.json") << "{\"objects\": [\n  {\"name\": \"B\"},,\n]}";
    rt::SceneLoader loader(registry, assets.get());
    // LoadManifest returns the messages itself, with no call to Finish. With b.json unread there
    // is no "/B" for a.json to refer to, but that must not be reported.
    const auto errors = loader.LoadManifest(scene, dir.string(), "scene.json");
    EXPECT_EQ(errors, std::vector<std::string>{
                          "b.json:2:17: not valid JSON: syntax error while parsing value - unexpected ','; "
                          "expected '[', '{', or a literal"});
}

}  // namespace
