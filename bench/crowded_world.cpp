// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/core/random.h"
#include "runtime/graphics/image.h"
#include "runtime/render/camera.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene.h"
#include "runtime/tilemap/tile.h"
#include "runtime/tilemap/tilemap.h"
#include "runtime/tilemap/tilemap_renderer.h"
#include "runtime/triggers/trigger_area.h"
#include "runtime/triggers/trigger_world.h"

namespace {

constexpr int kSide = 128;
constexpr float kPixelsPerUnit = 64;  // the game's own frame density

// A world bigger than the game's: a 128 x 128 ground of 16-pixel tiles and a number of marker
// objects (a sprite and a trigger area each, as the game's encounters have) spread over it, in groups
// of twenty the way map objects sit under their map; a walker with a body in the middle, and the
// game's 9 x 10 unit view following it.
class CrowdedWorld {
public:
    explicit CrowdedWorld(int markers) {
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(7));
        auto& cameraObject = scene_.Root().AddChild("Camera");
        camera_ = &cameraObject.AddComponent<rt::Camera>();
        camera_->orthographicSize = 5;
        camera_->aspect = 0.9f;
        BuildGround();
        BuildMarkers(markers);
        walker_ = &scene_.Root().AddChild("Walker");
        walker_->AddComponent<rt::SpriteRenderer>().sprite = picture_;
        walker_->AddComponent<rt::TriggerArea>().size = {0.5f, 0.5f};
        walker_->AddComponent<rt::TriggerBody>();
        MoveWalkerTo(kSide / 2, kSide / 2);
        int w = 0, h = 0;
        rt::Renderer::FrameSize(*camera_, kPixelsPerUnit, &w, &h);
        frame_ = rt::Image(w, h);
    }

    ~CrowdedWorld() { rt::Random::SetSource(std::make_shared<rt::SeededRandom>(1)); }

    void MoveWalkerTo(int x, int y) {
        walker_->localPosition = {x + 0.5f, y + 0.5f, 0};
        camera_->Object().localPosition = walker_->localPosition;
    }

    // What a frame does with the world: the trigger step of the scene's tick, then the render.
    void Frame() {
        scene_.Triggers().Step();
        renderer_.Render(scene_, *camera_, kPixelsPerUnit, frame_);
    }
    const rt::Image& LastFrame() const { return frame_; }

private:
    void BuildGround() {
        auto sheet = std::make_shared<rt::Image>(16, 16, rt::Rgba{0, 136, 0, 255});
        for (int i = 0; i < 16; i += 3) sheet->SetPixel(i, 15 - i, rt::Rgba{170, 255, 102, 255});
        grass_.name = "grass";
        grass_.sprite = rt::MakeSprite(sheet, {0, 0}, 16);
        auto& groundObject = scene_.Root().AddChild("Ground");
        auto& ground = groundObject.AddComponent<rt::Tilemap>();
        groundObject.AddComponent<rt::TilemapRenderer>();
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) ground.SetTile({x, y, 0}, &grass_);
        auto person = std::make_shared<rt::Image>(16, 16, rt::Rgba{0, 0, 0, 0});
        for (int i = 4; i < 12; ++i) person->SetPixel(i, i, rt::Rgba{255, 255, 255, 255});
        picture_ = rt::MakeSprite(person, {0.5f, 0.5f}, 16);
    }

    void BuildMarkers(int markers) {
        rt::SceneObject* group = nullptr;
        for (int i = 0; i < markers; ++i) {
            if (i % 20 == 0) group = &scene_.Root().AddChild("Group");
            auto& marker = group->AddChild("Marker");
            marker.localPosition = {rt::Random::Range(0, kSide) + 0.5f, rt::Random::Range(0, kSide) + 0.5f,
                                    0};
            marker.AddComponent<rt::SpriteRenderer>().sprite = picture_;
            marker.AddComponent<rt::TriggerArea>();
        }
    }

    rt::Scene scene_;
    rt::Camera* camera_ = nullptr;
    rt::SceneObject* walker_ = nullptr;
    rt::Tile grass_;
    rt::SpriteRef picture_;
    rt::Renderer renderer_;
    rt::Image frame_;
};

// One frame of the crowded world while its walker paces a row; the argument is the number of markers.
// Only what is in view is drawn, so the time should stay near flat as the markers grow.
void BM_CrowdedWorldFrame(benchmark::State& state) {
    CrowdedWorld world(static_cast<int>(state.range(0)));
    int x = kSide / 2 - 10, step = 1;
    for (auto _ : state) {
        x += step;
        if (x == kSide / 2 + 10 || x == kSide / 2 - 10) step = -step;
        world.MoveWalkerTo(x, kSide / 2);
        world.Frame();
        benchmark::DoNotOptimize(world.LastFrame().At(0, 0));
    }
}
BENCHMARK(BM_CrowdedWorldFrame)->Arg(0)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
