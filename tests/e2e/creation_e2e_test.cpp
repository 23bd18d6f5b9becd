// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/recorded_run.h"
#include "runtime/graphics/png_io.h"

namespace {

bool AnyTextHas(const nlohmann::json& dump, const std::string& part) {
    for (const auto& [path, text] : dump["texts"].items())
        if (text.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

// What the text windows show, every label and text of the screen but the keypad's.
nlohmann::json WindowTexts(const nlohmann::json& dump) {
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [path, text] : dump["texts"].items())
        if (path.rfind("/WindowScreen/", 0) == 0) texts[path] = text;
    return texts;
}

// A new game through the real keypad and keyboard, one screen after another, each recorded as a
// dump and a screenshot in frames of their own. QUORVIK_E2E_SHOTS=DIR keeps the screenshots.
class CreationE2E : public RecordedRun {
protected:
    void KeepShots() const { RecordedRun::KeepShots("QUORVIK_E2E_SHOTS"); }
};

// The whole front door: title, slot, the three creation screens, the town, a save, the options' way
// back to the title, and the load that brings back the same party in the same place; then a second
// start of the program loads it again.
TEST_F(CreationE2E, ANewAdventurerIsMadeOnTheKeypadNamedOnTheKeyboardSavedAndLoadedAgain) {
    std::string script = Record("first");
    script += "press 0\n" + Record("slot");
    script += "press 7\n" + Record("slot_second");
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
    script += "press 6\npress 2\n" + Record("save_question");
    script += "press 0\n" + Record("saved");
    script += "press 6\npress 1\n" + Record("menu_exit");
    script += "press 4\npress 0\n" + Record("title");
    script += "press 2\n" + Record("load");
    script += "press 7\n" + Record("load_second");
    script += "press 2\n" + Record("loaded");
    script += "press 0\n" + Record("party_loaded");
    game.Write("script.txt", script);
    ASSERT_EQ(game.Run("--seed 11 --script " + game.Path("script.txt").string()), 0) << game.Output();

    EXPECT_EQ(game.Dump("first.json")["view"], "TitleView");
    EXPECT_EQ(
        Labels(game.Dump("first.json")),
        (std::vector<std::string>{"New", "", "", "", "", "Codex", "Options", "", ""}));  // nothing to load
    const auto slot = game.Dump("slot.json"), second = game.Dump("slot_second.json");
    EXPECT_EQ(slot["view"], "StartGameView");
    EXPECT_EQ(MainText(slot), "Select a save slot!");
    EXPECT_EQ(Labels(second), (std::vector<std::string>{"New", "Up", "", "", "", "", "Back", "Down", ""}));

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

    // Saved into the second slot; the options lead back to the title, which now offers Load.
    EXPECT_EQ(MainText(game.Dump("save_question.json")), "Do you want to save the game?");
    EXPECT_EQ(game.Dump("saved.json")["view"], "ExplorationView");
    EXPECT_TRUE(std::filesystem::exists(game.Path("user/vosk_2.sav")));
    EXPECT_FALSE(std::filesystem::exists(game.Path("user/vosk_1.sav")));
    EXPECT_NE(MainText(game.Dump("menu_exit.json")).find("Return to main menu"), std::string::npos);
    const auto title = game.Dump("title.json");
    EXPECT_EQ(title["view"], "TitleView");
    EXPECT_EQ(Labels(title)[2], "Load");
    const auto load = game.Dump("load.json");
    EXPECT_EQ(load["view"], "LoadGameView");
    EXPECT_EQ(Labels(load)[2], "");  // the first slot is empty
    EXPECT_EQ(Labels(game.Dump("load_second.json"))[2], "Load");
    const auto loaded = game.Dump("loaded.json");
    EXPECT_EQ(loaded["view"], "ExplorationView");
    EXPECT_EQ(loaded["world"], walked["world"]);
    EXPECT_EQ(WindowTexts(game.Dump("party_loaded.json")), WindowTexts(party));

    // The next start of the program finds the game in its slot and loads the same.
    std::string again = "press 2\npress 7\n" + Record("load_again");
    again += "press 2\n" + Record("loaded_again");
    again += "press 0\n" + Record("party_again");
    game.Write("again.txt", again);
    ASSERT_EQ(game.Run("--script " + game.Path("again.txt").string()), 0) << game.Output();
    KeepShots();
    const auto loadAgain = game.Dump("load_again.json");
    EXPECT_TRUE(AnyTextHas(loadAgain, "Mira")) << loadAgain.dump(2);
    EXPECT_EQ(Labels(loadAgain)[2], "Load");
    EXPECT_EQ(game.Dump("loaded_again.json")["world"], walked["world"]);
    EXPECT_EQ(WindowTexts(game.Dump("party_again.json")), WindowTexts(party));

    for (const std::string& screen : screens) {
        auto shot = rt::LoadPng(game.Path(screen + ".png").string());
        ASSERT_TRUE(shot.Ok()) << screen << ": " << shot.error;
        EXPECT_EQ(shot.image->Width(), 576) << screen;
    }
}

TEST_F(CreationE2E, OptionsChangedInAGameAreThereAtTheNextStartAndExitReturnsToTheTitle) {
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

    // The next run starts with them, and the return to the title asks first.
    std::string again = "press 6\n" + Record("menu_again");
    again += "press 1 4\n" + Record("question");
    again += "press 0\n" + Record("first_again");
    game.Write("again.txt", again);
    ASSERT_EQ(game.Run("--quick-start --script " + game.Path("again.txt").string()), 0) << game.Output();
    const auto reloaded = game.Dump("menu_again.json");
    EXPECT_NE(MainText(reloaded).find("Music volume: 70%"), std::string::npos) << MainText(reloaded);
    EXPECT_NE(MainText(reloaded).find("Fast combat: ON"), std::string::npos);
    EXPECT_EQ(MainText(game.Dump("question.json")), "Exit game without saving?");
    EXPECT_EQ(game.Dump("first_again.json")["view"], "TitleView");
    KeepShots();
}

}  // namespace
