// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"

namespace {

// Runs the game once or more per test through GameRun, steering it with command line options or a
// written script, and judges it by what it leaves behind: exit code, output, JSON dumps, pictures
// and files in its user folder. A script is written first, then Run is called, and only after that
// are the dumps read. Text looks up one text by its scene path and gives an empty string when the
// dump lacks it, which is how the tests recognise an overlay or notice that is hidden. Clicks are
// given in pixels of the 576 x 1024 frame, counted from the top left.
std::string Text(const nlohmann::json& dump, const std::string& path) {
    return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : "";
}

TEST(ConsoleE2E, StartsOnTheTitleWithNewCodexAndOptionsAndNothingToLoad) {
    GameRun game;
    ASSERT_EQ(game.Run("--frames 3 --screenshot " + game.Path("out.png").string() + " --dump " +
                       game.Path("out.json").string()),
              0)
        << game.Output();
    const auto dump = game.Dump("out.json");
    EXPECT_EQ(dump["view"], "TitleView");
    ASSERT_EQ(dump["buttons"].size(), 9u);
    for (int k = 0; k < 9; ++k) {
        // Only keys 0, 5 and 6 carry a label on a fresh title screen; the others must be blank
        // and, by the check below, inactive.
        const std::string label = k == 0 ? "New" : k == 5 ? "Codex" : k == 6 ? "Options" : "";
        EXPECT_EQ(dump["buttons"][k]["label"], label) << k;
        EXPECT_EQ(dump["buttons"][k]["active"].get<bool>(), !label.empty()) << k;
    }
    auto shot = rt::LoadPng(game.Path("out.png").string());
    ASSERT_TRUE(shot.Ok()) << shot.error;
    EXPECT_EQ(shot.image->Width(), 576);  // 9 units at 64 pixels a unit
    EXPECT_EQ(shot.image->Height(), 1024);
}

TEST(ConsoleE2E, APressedButtonReachesTheCurrentScreen) {
    GameRun game;
    // Button 0 is New on the title, so the press has to lead to the choice of a save slot.
    ASSERT_EQ(game.Run("--frames 4 --press 0@2 --dump " + game.Path("out.json").string()), 0)
        << game.Output();
    const auto dump = game.Dump("out.json");
    EXPECT_EQ(dump["view"], "StartGameView");
    EXPECT_EQ(Text(dump, "/WindowScreen/MainText/Shadow"), "Select a save slot!");
}

TEST(ConsoleE2E, PointerClicksHitTheButtonsUnderThem) {
    GameRun game;
    // Button 6 is the bottom left key, Options on the title; the frame is 576 x 1024.
    game.Write("script.txt", "wait 1\nclick 96 960\nwait 1\ndump " + game.Path("out.json").string() + "\n");
    ASSERT_EQ(game.Run("--script " + game.Path("script.txt").string()), 0) << game.Output();
    EXPECT_EQ(game.Dump("out.json")["view"], "MenuView");
}

TEST(ConsoleE2E, EscapeOpensTheExitOverlayAndQuitEndsTheGame) {
    GameRun game;
    // Quit sits right of the overlay's centre; the console centre is 3 units below the camera's.
    game.Write("script.txt",
               "key escape\ndump " + game.Path("open.json").string() + "\nclick 390 384\nwait 100\n");
    ASSERT_EQ(game.Run("--frames 50 --script " + game.Path("script.txt").string() + " --dump " +
                       game.Path("end.json").string()),
              0)
        << game.Output();
    EXPECT_EQ(Text(game.Dump("open.json"), "/Console/ExitOverlay/Question/Shadow"), "Leave the game?");
    // The game quit at once, long before frame 50: the last dump is the quitting frame's.
    EXPECT_EQ(Text(game.Dump("end.json"), "/Console/ExitOverlay/Question/Shadow"), "Leave the game?");
}

TEST(ConsoleE2E, ResumeHidesTheOverlay) {
    GameRun game;
    // Resume mirrors Quit about the middle of the frame: 288 - 102 = 186, at the same height.
    game.Write("script.txt",
               "key escape\nclick 186 384\nwait 1\ndump " + game.Path("out.json").string() + "\n");
    ASSERT_EQ(game.Run("--script " + game.Path("script.txt").string()), 0) << game.Output();
    // Empty because a hidden overlay's texts are not in the dump.
    EXPECT_EQ(Text(game.Dump("out.json"), "/Console/ExitOverlay/Question/Shadow"), "");
}

TEST(ConsoleE2E, TheScanlineSwitchIsRememberedAcrossRuns) {
    GameRun game;
    game.Write("script.txt", "click 512 616\nwait 1\n");
    ASSERT_EQ(game.Run("--script " + game.Path("script.txt").string()), 0) << game.Output();
    // The evidence is the preferences file the run leaves in its user folder, read after the game
    // has ended.
    EXPECT_NE(game.Read("user/preferences.json").find("\"ScanlineTransparency\": 1"), std::string::npos)
        << game.Read("user/preferences.json");
}

// F12 keeps the frame in the screenshots folder and says so on the console for a few seconds.
TEST(ConsoleE2E, F12TellsOnTheConsoleWhereTheScreenshotWent) {
    GameRun game;
    const std::string shown = game.Path("shown.json").string(), gone = game.Path("gone.json").string();
    // The second F12 comes while the first notice is still up, which the picture comparison below
    // depends on. The long wait then outlasts the notice before the last dump.
    game.Write("script.txt", "wait 2\nkey f12\nwait 2\ndump " + shown + "\nscreenshot " +
                                 game.Path("with_notice.png").string() + "\nkey f12\nwait 300\ndump " + gone +
                                 "\n");
    // The player's home is this run's folder, so the notice writes the user folder short.
    const char* home = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string realHome = home ? home : "";
    setenv("HOME", game.Path("").c_str(), 1);
    const int exitCode = game.Run("--script " + game.Path("script.txt").string());
    // Put back before the exit code is asserted; a failing assertion returns at once and would
    // leave the changed HOME to the tests that follow.
    setenv("HOME", realHome.c_str(), 1);
    ASSERT_EQ(exitCode, 0) << game.Output();

    std::vector<std::filesystem::path> kept;
    // A directory is listed in no particular order, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(game.Path("user/screenshots")))
        kept.push_back(entry.path());
    // In the order taken: by the second in the name, then a second one within that second ("-2").
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        // Length comes first because '-' sorts before '.': by text alone "x-2.png" would come
        // ahead of "x.png", although it was taken later. Names of equal length compare by the time
        // written in them.
        return std::pair(a.string().size(), a.string()) < std::pair(b.string().size(), b.string());
    });
    ASSERT_EQ(kept.size(), 2u);
    const auto dump = game.Dump("shown.json");
    EXPECT_EQ(Text(dump, "/Console/Notice/Panel/Title"), "SCREENSHOT SAVED TO");
    std::string where = Text(dump, "/Console/Notice/Panel/Text");
    EXPECT_NE(where.find('\n'), std::string::npos) << where;  // a long path folds at its slashes
    where.erase(std::remove(where.begin(), where.end(), '\n'), where.end());
    // The line breaks were taken out above so that the whole path can be compared at once, however
    // it was folded. kept[0] is the right file because the dump was made before the second F12.
    EXPECT_EQ(where, "~/user/screenshots/" + kept[0].filename().string());
    EXPECT_NE(game.Output().find("Screenshot saved to " + kept[0].string()), std::string::npos)
        << game.Output();
    EXPECT_EQ(Text(game.Dump("gone.json"), "/Console/Notice/Panel/Title"), "");

    // The second screenshot shows the game, not the first one's notice (which a plain screenshot does).
    auto first = rt::LoadPng(kept[0].string()), second = rt::LoadPng(kept[1].string()),
         noticed = rt::LoadPng(game.Path("with_notice.png").string());
    ASSERT_TRUE(first.Ok() && second.Ok() && noticed.Ok());
    // The notice's rows at the foot of the display, 3.3 units below the console's centre (the camera's is 3).
    auto differences = [&](const rt::Image& a, const rt::Image& b) {
        int count = 0;
        // Rows 516 to 575 and columns 40 to 535, that is 60 x 496 = 29760 pixels compared.
        for (int y = 512 + 4; y < 512 + 64; ++y)
            for (int x = 40; x < 536; ++x) count += !(a.At(x, y) == b.At(x, y));
        return count;
    };
    // No pixel may differ, so the notice must have been left out of the second picture and nothing
    // else in this strip may change between the two shots.
    EXPECT_EQ(differences(*second.image, *first.image), 0);
    // The counterpart that gives the zero above its meaning: the scripted screenshot does show the
    // notice, so the strip is the right place to look. 1000 is a low bar among 29760 pixels.
    EXPECT_GT(differences(*noticed.image, *first.image), 1000);
}

TEST(ConsoleE2E, F12SaysWhyAScreenshotCouldNotBeKept) {
    GameRun game;
    // A plain file of that name keeps the folder from being created, which forces the save to
    // fail.
    game.Write("user/screenshots", "a file where the folder should be");
    game.Write("script.txt", "key f12\nwait 1\ndump " + game.Path("out.json").string() + "\n");
    ASSERT_EQ(game.Run("--script " + game.Path("script.txt").string()), 0) << game.Output();
    const auto dump = game.Dump("out.json");
    EXPECT_EQ(Text(dump, "/Console/Notice/Panel/Title"), "SCREENSHOT NOT SAVED");
    // Only the presence of a reason is checked, not its wording.
    EXPECT_NE(Text(dump, "/Console/Notice/Panel/Text"), "");
    EXPECT_NE(game.Output().find("Screenshot not saved: "), std::string::npos) << game.Output();
}

TEST(ConsoleE2E, ContentMistakesStopStartUpNamingFileAndObject) {
    GameRun game;
    const std::filesystem::path data = game.Path("data");
    // The mistake is made in a copy, so the source data stays intact. The recursive option is
    // needed to bring the subfolders along, scenes among them.
    std::filesystem::copy(QUORVIK_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    std::ifstream in(data / "scenes/console.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "\"spriteUp\": \"art/console/button_up.png\"";
    // Changes the first match only. If the scene no longer holds this exact text, find returns
    // npos and replace throws, so the test fails here and not with a puzzling message later.
    text.replace(text.find(from), from.size(), "\"spriteUp\": \"art/console/no_such.png\"");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game reads it.
    std::ofstream(data / "scenes/console.json") << text;
    EXPECT_EQ(game.Run("--frames 1", data.string()), 1);
    // The message has to lead from the file to the object's path, then to the component and its
    // field, and last to the picture that failed.
    EXPECT_NE(
        game.Output().find("scenes/console.json: /Console/Buttons/ButtonTop/Button0: SpriteButton.spriteUp: "
                           "picture 'art/console/no_such.png' cannot be loaded"),
        std::string::npos)
        << game.Output();
}

}  // namespace
