// SPDX-License-Identifier: MIT
// The whole life of one adventure played on the keypad: the title and its codex with the bestiary of an
// earlier game, a new adventurer, the walk out of town to the signpost east of the crossroads, the epilogue
// and the credits, and the title again, from which the save made at the end loads one step short of the
// signpost. With QUORVIK_SHOTS naming a folder, every screen is kept as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/recorded_run.h"
#include "game/persistence/bestiary_file.h"

namespace {

std::vector<int> PartyCell(const nlohmann::json& dump) {
    return {dump["world"]["party"][0].get<int>(), dump["world"]["party"][1].get<int>()};
}

// Out through the north gate, east along the road over the bridge, a row below the brigands' camp
// and up to the signpost.
const char* const kToTheGate = "1 1 1 1 1 1 1";
const char* const kToTheBridge = "5 5 5 5 5";
const char* const kToTheCrossroads = "5 7 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5";

class EndOfAdventureE2E : public RecordedRun {
protected:
    nlohmann::json Dump(const std::string& screen) const { return game.Dump(screen + ".json"); }
};

TEST_F(EndOfAdventureE2E, FromTheTitleThroughTheCodexANewGameAndTheEpilogueBackToTheTitle) {
    std::string script = Record("title");
    script += "press 5\n" + Record("codex");
    script += "press 7 7 4\n" + Record("bestiary");
    script += "press 7 4\n" + Record("leech");
    script += "press 4 8\n" + Record("codex_again");
    script += "press 1 1 4\n" + Record("attributes");
    script += "press 7\n" + Record("accuracy");
    script += "press 6\n" + Record("title_again");
    script += "press 0\npress 0\npress 0\npress 0\ntype Mira\nkey enter\n" + Record("town");
    script += std::string("press ") + kToTheGate + "\n" + Record("gate");
    script += "press 4\npress 4\n" + Record("country");
    script += std::string("press ") + kToTheBridge + "\n" + Record("bridge");
    script += std::string("press ") + kToTheCrossroads + "\n" + Record("crossroads");
    script += "press 1\n" + Record("signpost");
    script += "press 0\n" + Record("homeward");
    script += "press 4\n" + Record("brigands");
    script += "press 4\n" + Record("lich");
    script += "press 4\n" + Record("credits");
    script += "press 4\n" + Record("the_end");
    script += "press 2\npress 2\n" + Record("loaded");
    game.Write("script.txt", script);
    const auto data = game.CopyDataWithFightChance(0);
    const auto beaten = EncodeBestiary({"Goblin", "Mire Leech"});  // in an earlier game
    ASSERT_TRUE(beaten.ok());
    std::ofstream(game.Path("user/bestiary.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(beaten->data()), static_cast<std::streamsize>(beaten->size()));
    ASSERT_EQ(game.Run("--seed 5 --script " + game.Path("script.txt").string(), data.string()), 0)
        << game.Output();
    KeepShots("QUORVIK_SHOTS", "end_");

    EXPECT_EQ(Labels(Dump("title")),
              (std::vector<std::string>{"New", "", "", "", "", "Codex", "Options", "", ""}));
    const auto codex = Dump("codex");
    EXPECT_EQ(codex["view"], "CodexView");
    EXPECT_EQ(
        MainText(codex).rfind("<color=#d1e17cff>> Attributes\n</color>  Status Effects\n  Bestiary\n", 0), 0u)
        << MainText(codex);
    const auto bestiary = Dump("bestiary");
    EXPECT_EQ(bestiary["view"], "BestiaryView");
    EXPECT_EQ(bestiary["texts"]["/WindowScreen/Line0/Text"], "Goblin");
    EXPECT_EQ(bestiary["texts"]["/WindowScreen/Line1/Text"], "Mire Leech");
    EXPECT_EQ(Labels(bestiary),
              (std::vector<std::string>{"", "", "", "", "Info", "", "Exit", "Down", "Back"}));
    const auto leech = Dump("leech");
    EXPECT_EQ(leech["view"], "InfoView");
    EXPECT_NE(leech.dump().find("Mire Leech"), std::string::npos);
    EXPECT_EQ(Dump("codex_again")["view"], "CodexView");
    EXPECT_EQ(Dump("attributes")["view"], "TextListView");
    EXPECT_NE(MainText(Dump("attributes")).find("Strength"), std::string::npos);
    EXPECT_NE(MainText(Dump("accuracy")).find("Accuracy"), std::string::npos);
    EXPECT_EQ(Dump("title_again")["view"], "TitleView");

    EXPECT_EQ(Dump("town")["world"]["map"], "Town");
    EXPECT_EQ(Dump("country")["world"]["map"], "Country");
    EXPECT_EQ(PartyCell(Dump("crossroads")), (std::vector<int>{137, 18}));

    // Stepping onto the signpost asks, and puts the party back where it came from.
    const auto signpost = Dump("signpost");
    EXPECT_EQ(signpost["view"], "EncounterEndSequence");
    EXPECT_NE(MainText(signpost).find("HOME"), std::string::npos);
    EXPECT_EQ(Labels(signpost), (std::vector<std::string>{"Yes", "", "No", "", "", "", "", "", ""}));
    EXPECT_EQ(PartyCell(signpost), (std::vector<int>{137, 18}));

    // The brigands were never beaten, the lich never laid and nobody came along: home, the brigands'
    // page, the lich's, the credits.
    const std::vector<std::string> onlyOK{"", "", "", "", "OK", "", "", "", ""};
    const auto homeward = Dump("homeward"), brigands = Dump("brigands"), credits = Dump("credits");
    const auto lich = Dump("lich");
    EXPECT_EQ(MainText(homeward).rfind("Mira took the road east", 0), 0u) << MainText(homeward);
    EXPECT_EQ(Labels(homeward), onlyOK);
    EXPECT_EQ(brigands["view"], "EndSequenceScreen");
    EXPECT_NE(MainText(brigands).find("brigands kept their camp"), std::string::npos);
    EXPECT_EQ(lich["view"], "EndSequenceScreen");
    EXPECT_NE(MainText(lich).find("crypt door still stands ajar"), std::string::npos) << MainText(lich);
    EXPECT_EQ(credits["view"], "EndSequenceCreditScreen") << MainText(credits);
    EXPECT_EQ(MainText(credits).rfind("QUORVIK", 0), 0u);

    const auto theEnd = Dump("the_end");
    EXPECT_EQ(theEnd["view"], "TitleView");
    EXPECT_EQ(Labels(theEnd)[2], "Load");
    EXPECT_TRUE(std::filesystem::exists(game.Path("user/vosk_1.sav")));
    const auto loaded = Dump("loaded");
    EXPECT_EQ(loaded["view"], "ExplorationView");
    EXPECT_EQ(loaded["world"]["map"], "Country");
    EXPECT_EQ(PartyCell(loaded), (std::vector<int>{137, 18}));
}

}  // namespace
