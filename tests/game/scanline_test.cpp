// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <filesystem>

#include "game/console/scanline_transparency_button.h"
#include "game/console_fixture.h"
#include "runtime/storage/persistent_files.h"

namespace {

// Tests a switch that steps through three overlay opacities and stores the step it is on. The
// fixture's helper builds the switch in a scene that is not yet started, because the stored step
// is read at start; tests therefore set the preference before StartScene. Each press then advances
// the static state, recolours both overlays alike and saves the number. The last test leaves the
// fixture aside and uses real files in a temporary folder.
class ScanlineTest : public ConsoleFixture {
protected:
    ScanlineTransparencyButton& MakeSwitch() {
        auto& object = scene.Root().AddChild("Switch");
        object.AddComponent<rt::SpriteRenderer>();
        auto& overlays = scene.Root().AddChild("Overlays");
        auto& sw = object.AddComponent<ScanlineTransparencyButton>();
        sw.spriteState1 = Picture("s0");
        sw.spriteState2 = Picture("s1");
        sw.spriteState3 = Picture("s2");
        sw.overlay1 = &overlays.AddComponent<rt::SpriteRenderer>();
        sw.overlay2 = &overlays.AddComponent<rt::SpriteRenderer>();
        return sw;
    }
};

TEST_F(ScanlineTest, CyclesThroughThreeStatesAndRemembersThem) {
    auto& sw = MakeSwitch();
    StartScene();
    EXPECT_EQ(sw.sprite->sprite->source, "s0");
    EXPECT_FLOAT_EQ(sw.overlay1->color.a, 1);
    // Alpha after each press, starting from state 0 at full opacity: state 1 gives 0.33, state 2
    // gives 0, and the third press wraps to state 0 and 1 again.
    const float levels[] = {0.33f, 0, 1};
    for (int press = 0; press < 3; ++press) {
        sw.OnPointerDown();
        EXPECT_EQ(ScanlineTransparencyButton::state, (press + 1) % 3);
        EXPECT_FLOAT_EQ(sw.overlay1->color.a, levels[press]);
        EXPECT_FLOAT_EQ(sw.overlay2->color.a, levels[press]);
        EXPECT_EQ(preferences.GetInt("ScanlineTransparency", -1), (press + 1) % 3);
    }
}

TEST_F(ScanlineTest, StartsFromTheStoredState) {
    preferences.SetInt("ScanlineTransparency", 2);
    auto& sw = MakeSwitch();
    StartScene();
    EXPECT_EQ(sw.sprite->sprite->source, "s2");
    EXPECT_FLOAT_EQ(sw.overlay1->color.a, 0);
}

TEST_F(ScanlineTest, AForeignStoredStateChangesNothingUntilPressed) {
    preferences.SetInt("ScanlineTransparency", -3);
    auto& sw = MakeSwitch();
    StartScene();
    EXPECT_EQ(sw.sprite->sprite, nullptr);
    sw.OnPointerDown();
    // A press adds one and returns to 0 only when the result passes 2. So -3 becomes -2, and 7
    // below becomes 0, where a plain remainder of 8 by 3 would have given 2.
    EXPECT_EQ(ScanlineTransparencyButton::state, -2);
    ScanlineTransparencyButton::state = 7;
    sw.OnPointerDown();
    EXPECT_EQ(ScanlineTransparencyButton::state, 0);
    EXPECT_EQ(sw.sprite->sprite->source, "s0");
}

// The switch writes its setting to disk at once, so a game that is killed later still remembers it.
TEST(ScanlineStore, APressIsWrittenToDiskAtOnce) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("scanline_test_" + std::to_string(::getpid()));
    // Clears leftovers from an earlier run that had the same process id, since a stored state
    // would shift the expected result.
    std::filesystem::remove_all(folder);
    rt::PersistentFiles files(folder.string());
    rt::Preferences preferences(&files);
    rt::Scene scene{rt::SceneServices{nullptr, &preferences, &files, nullptr, nullptr}};
    auto& sw = scene.Root().AddChild("Switch").AddComponent<ScanlineTransparencyButton>();
    scene.Activate(scene.Root());
    scene.Start();
    sw.OnPointerDown();
    sw.OnPointerDown();
    // A second Preferences object reads the files afresh, so the 2 cannot come from the first
    // object's memory. Two presses lead from 0 to 2.
    EXPECT_EQ(rt::Preferences(&files).GetInt("ScanlineTransparency", -1), 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
