// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/assets/asset_fields.h"
#include "runtime/assets/assets.h"
#include "runtime/graphics/png_io.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"

namespace {

class Sample : public rt::Component {
public:
    int count = 0;
    bool flag = false;
    std::string words;
    rt::Vec3 where;
    rt::SceneObject* other = nullptr;
    Sample* twin = nullptr;
    std::vector<Sample*> many;
    rt::SpriteRef picture;
    static void Describe(rt::FieldSet<Sample>& f) {
        f.Add("count", &Sample::count)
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
        dir = std::filesystem::temp_directory_path() / ("loader_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        rt::Image good(2, 2, {255, 255, 255, 255});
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
        loader.LoadJson(scene.Root(), nlohmann::json::parse(json), "test.json");
        return loader.Finish();
    }

    std::filesystem::path dir;
    rt::ComponentRegistry registry;
    std::unique_ptr<rt::Assets> assets;
    rt::Scene scene;
};

TEST_F(SceneLoaderTest, LoadsObjectsFieldsAndReferences) {
    const auto errors = Load(R"({"objects": [
        {"name": "A", "position": [1, 2, 3], "active": false, "components": [
            {"type": "Sample", "count": 7, "flag": true, "words": "hi", "where": [1, 2, 3],
             "other": "/B", "twin": "../B", "many": ["/B", "/A"], "picture": {"file": "good.png", "pivot": [0, 0]}}]},
        {"name": "B", "components": [{"type": "Sample"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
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
    EXPECT_EQ(s->twin, b->GetComponent<Sample>());
    EXPECT_EQ(s->many, (std::vector<Sample*>{b->GetComponent<Sample>(), s}));
    ASSERT_TRUE(s->picture);
    EXPECT_EQ(s->picture->rect.w, 2);
    EXPECT_EQ(s->picture->pivot, (rt::Vec2{0, 0}));
}

struct BadCase {
    const char* json;
    const char* expected;  // how the one message starts: the file, the object path and the problem
};

class SceneLoaderErrors : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneLoaderErrors, ReportsOneClearMessage) {
    const auto errors = Load(GetParam().json);
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors.front());
    EXPECT_TRUE(errors.front().starts_with(GetParam().expected)) << errors.front();
}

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
                "test.json: /A: Sample.picture: picture 'bad.png' leaves the palette: pixel (0, 0) #010203ff is not a palette colour"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "Sample", "picture": "../etc/x.png"}]}]})",
                "test.json: /A: Sample.picture: picture '../etc/x.png' must be a path inside the data folder"},
        BadCase{R"({"objects": [{"name": "A", "colour": 1}]})", "test.json: /A: unknown object key \"colour\""},
        BadCase{R"({"objects": [{"components": []}]})", "test.json: /?: every object needs a \"name\""}));

}  // namespace
