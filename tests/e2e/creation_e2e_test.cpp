// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"

namespace {

std::string MainText(const nlohmann::json& dump) {
    const char* const path = "/WindowScreen/MainText/Text";
    return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : "";
}

bool AnyTextHas(const nlohmann::json& dump, const std::string& part) {
    for (const auto& [path, text] : dump["texts"].items())
        if (text.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Labels(const nlohmann::json& dump) {
    std::vector<std::string> labels;
    for (const auto& button : dump["buttons"]) labels.push_back(button["label"].get<std::string>());
    return labels;
}

// A new game through the real keypad and keyboard, one screen after another, each recorded as a
// dump and a screenshot in frames of their own. QUORVIK_E2E_SHOTS=DIR keeps the screenshots.
class CreationE2E : public ::testing::Test {
protected:
    std::string Record(const std::string& screen) {
        screens.push_back(screen);
        return "wait 1\ndump " + game.Path(screen + ".json").string() + "\nwait 1\nscreenshot " +
               game.Path(screen + ".png").string() + "\nwait 1\n";
    }
    void KeepShots() const {
        const char* keep = std::getenv("QUORVIK_E2E_SHOTS");
        if (!keep) return;
        std::filesystem::create_directories(keep);
        for (const std::string& screen : screens)
            std::filesystem::copy_file(game.Path(screen + ".png"),
                                       std::filesystem::path(keep) / (screen + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    GameRun game;
    std::vector<std::string> screens;
};

TEST_F(CreationE2E, ANewAdventurerIsMadeOnTheKeypadAndNamedOnTheKeyboardThenWalksTheTown) {
    std::string script = Record("first");
    script += "press 0\n" + Record("class");
    script += "press 5 1\n" + Record("class_ranger");
    script += "press 0\n" + Record("job");
    script += "press 5\n" + Record("job_next");
    script += "press 4\n" + Record("reroll");
    script += "press 0\n" + Record("name");
    script += "type Mirx\nkey backspace\ntype a\n" + Record("named");
    script += "key enter\n" + Record("town");
    script += "press 1\n" + Record("walked");
    script += "press 0\n" + Record("party");
    game.Write("script.txt", script);
    ASSERT_EQ(game.Run("--seed 11 --script " + game.Path("script.txt").string()), 0) << game.Output();
    KeepShots();

    EXPECT_EQ(game.Dump("first.json")["view"], "DevView");
    EXPECT_EQ(Labels(game.Dump("first.json"))[0], "New");

    const auto chosen = game.Dump("class_ranger.json");
    EXPECT_EQ(chosen["view"], "CharacterClassSelectorView");
    EXPECT_NE(MainText(chosen).find("ranger"), std::string::npos);
    EXPECT_EQ(Labels(chosen),
              (std::vector<std::string>{"Keep", "Up", "", "Left", "", "Right", "", "Down", "Back"}));

    const auto job = game.Dump("job.json"), next = game.Dump("job_next.json"),
               reroll = game.Dump("reroll.json");
    EXPECT_EQ(job["view"], "CharacterRollAtributesView");
    EXPECT_NE(MainText(job).find("Hunter"), std::string::npos);
    EXPECT_NE(MainText(next).find("Scout"), std::string::npos);
    EXPECT_NE(MainText(reroll).find("Scout"), std::string::npos);
    EXPECT_NE(MainText(reroll), MainText(next));  // new rolls
    EXPECT_EQ(Labels(reroll),
              (std::vector<std::string>{"Keep", "", "Info", "Left", "Reroll", "Right", "", "", "Back"}));

    EXPECT_EQ(game.Dump("name.json")["view"], "CharacterNameView");
    EXPECT_EQ(Labels(game.Dump("name.json"))[0], "");  // nothing to keep yet
    const auto named = game.Dump("named.json");
    EXPECT_NE(MainText(named).find("Name: <color=#d1e17cff>Mira</color>"), std::string::npos)
        << MainText(named);
    EXPECT_EQ(Labels(named)[0], "Keep");

    const auto town = game.Dump("town.json");
    EXPECT_EQ(town["view"], "ExplorationView");
    EXPECT_EQ(town["world"]["map"], "Town");
    const auto walked = game.Dump("walked.json");
    EXPECT_EQ(walked["world"]["party"][1].get<int>(), town["world"]["party"][1].get<int>() + 1);
    const auto party = game.Dump("party.json");
    EXPECT_EQ(party["view"], "PartyView");
    EXPECT_TRUE(AnyTextHas(party, "Mira")) << party.dump(2);
    EXPECT_TRUE(AnyTextHas(party, "Scout")) << party.dump(2);

    for (const std::string& screen : screens) {
        auto shot = rt::LoadPng(game.Path(screen + ".png").string());
        ASSERT_TRUE(shot.Ok()) << screen << ": " << shot.error;
        EXPECT_EQ(shot.image->Width(), 576) << screen;
    }
}

TEST_F(CreationE2E, OptionsChangedInAGameAreThereAtTheNextStartAndExitReturnsToTheFirstScreen) {
    std::string script = "press 6\n" + Record("menu");
    script += "press 7 7 4\n";                          // fast combat on
    script += "press 1 1 3 3 3\n" + Record("changed");  // music volume 70%
    script += "press 8\n" + Record("back");
    game.Write("script.txt", script);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("script.txt").string()), 0) << game.Output();
    const auto menu = game.Dump("menu.json");
    EXPECT_EQ(menu["view"], "MenuView");
    EXPECT_NE(MainText(menu).find("   Return to main menu"), std::string::npos);
    const auto changed = game.Dump("changed.json");
    EXPECT_NE(MainText(changed).find("Music volume: 70%"), std::string::npos) << MainText(changed);
    EXPECT_NE(MainText(changed).find("Fast combat: ON"), std::string::npos);
    EXPECT_EQ(game.Dump("back.json")["view"], "ExplorationView");
    const std::string stored = game.Read("user/preferences.json");
    EXPECT_NE(stored.find("\"FastCombat\": 1"), std::string::npos) << stored;

    // The next run starts with them, and the return to the first screen asks first.
    std::string again = "press 6\n" + Record("menu_again");
    again += "press 1 4\n" + Record("question");
    again += "press 0\n" + Record("first_again");
    game.Write("again.txt", again);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("again.txt").string()), 0) << game.Output();
    const auto reloaded = game.Dump("menu_again.json");
    EXPECT_NE(MainText(reloaded).find("Music volume: 70%"), std::string::npos) << MainText(reloaded);
    EXPECT_NE(MainText(reloaded).find("Fast combat: ON"), std::string::npos);
    EXPECT_EQ(MainText(game.Dump("question.json")), "Exit game without saving?");
    EXPECT_EQ(game.Dump("first_again.json")["view"], "DevView");
    KeepShots();
}

}  // namespace
