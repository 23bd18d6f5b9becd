// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/util.h"
#include "game/ui/text_with_shadow.h"
#include "runtime/core/log.h"
#include "support/scripted_random.h"

namespace {

// Checks the helpers that strip markup from texts, look up palette colours, build rule texts and
// roll dice, mostly by calling static functions and comparing the results with literals. The label
// tests go through TextWithShadow, which writes one text to two labels, and one of them also takes
// over the log sink shared by the whole program. The dice tests put a scripted random source in
// place for their own scope, so the numbers come back in a known order and the ranges asked for
// can be checked afterwards.
TEST(StripRichTags, RemovesEverythingBetweenAngleBrackets) {
    // A tag runs from the first < to the next >, and a > outside a tag is plain text. In "<<>>"
    // the first > closes the tag and the second one is left over. A tag that is never closed
    // swallows the rest, so "cut <here and after" keeps only "cut ".
    const std::pair<std::string, std::string> cases[] = {
        {TextContainer::CombatAttack, "Attack!"},
        {"plain > text", "plain > text"},
        {"keep <b>bold</b> and <color=#d97267>red</color>", "keep bold and red"},
        {"cut <here and after", "cut "},
        {"", ""},
        {"<<>>", ">"},
    };
    for (auto& [input, expected] : cases) EXPECT_EQ(TextWithShadow::StripRichTagsFromStr(input), expected) << input;
}

TEST(StripRichTags, MissingTextLogsOnceAndLeavesBothLabelsEmpty) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it has to be taken out again before this
    // function returns.
    rt::Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    rt::TextLabel text, shadow;
    text.text = "old";
    shadow.text = "old";
    TextWithShadow label;
    label.text = &text;
    label.textShadow = &shadow;
    // The cast gives the null the type const char*, so this passes a missing text and not an empty
    // one.
    label.SetText(static_cast<const char*>(nullptr));
    rt::Log::SetSink(nullptr);
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(shadow.text, "");
    // This has to be an ASSERT: with no line logged, lines[0] below would read past the end of the
    // vector.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the message is free to change.
    EXPECT_EQ(lines[0].rfind("[Common]**ERR @ StripRichTagsFromStr: ", 0), 0u);
}

TEST(TextWithShadow, ShadowNeverShowsMarkup) {
    rt::TextLabel text, shadow;
    TextWithShadow label;
    label.text = &text;
    label.textShadow = &shadow;
    label.SetText(TextContainer::Yellow("Gold"));
    EXPECT_EQ(text.text, "<color=#d1e17cff>Gold</color>");
    EXPECT_EQ(shadow.text, "Gold");
}

TEST(Palette, MapsEveryColourAndBlackOutsideTheRange) {
    const rt::Color yellow = DataManager::GetColor(C64Color::yellow);
    // Channels are bytes divided by 256: 0xd1 is 209, and 209 / 256 = 0.81640625. The three values
    // are the d1, e1 and 7c of the yellow tag.
    EXPECT_FLOAT_EQ(yellow.r, 0.81640625f);
    EXPECT_FLOAT_EQ(yellow.g, 0.87890625f);
    EXPECT_FLOAT_EQ(yellow.b, 0.484375f);
    EXPECT_EQ(DataManager::GetColor(C64Color::white), (rt::Color{1, 1, 1, 1}));
    EXPECT_EQ(DataManager::GetColor(C64Color::black), (rt::Color{0, 0, 0, 1}));
    EXPECT_EQ(DataManager::GetColor(static_cast<C64Color>(16)), (rt::Color{0, 0, 0, 1}));
    EXPECT_EQ(DataManager::GetColor(SpellEffect::Bless), yellow);
    EXPECT_EQ(DataManager::GetColor(SpellEffect::Strong), DataManager::GetColor(C64Color::darkred));
    EXPECT_EQ(DataManager::GetColor(static_cast<SpellEffect>(13)), (rt::Color{0, 0, 0, 1}));
}

TEST(Palette, TagColoursAreThePaletteAsBytes) {
    // Undoes the division by 256, so 217 / 256 gives 217 again, which is 0xd9. It suits channels
    // below 1 only, since a full 1.0 would come out as 256.
    auto byte = [](float v) { return static_cast<int>(v * 256); };
    const rt::Color red = DataManager::GetColor(C64Color::red);
    EXPECT_EQ(TextContainer::ColorLightRed, "<color=#d97267>");
    EXPECT_EQ(byte(red.r), 0xd9);
    EXPECT_EQ(byte(red.g), 0x72);
    EXPECT_EQ(byte(red.b), 0x67);
}

TEST(Texts, BuildersFollowTheRulesEnums) {
    EXPECT_EQ(TextContainer::CharClassDescription(CharacterClass::animal, true), "");
    EXPECT_EQ(TextContainer::CharClassDescription(CharacterClass::animal, false), "");
    EXPECT_NE(TextContainer::CharClassDescription(CharacterClass::ranger, false).find(" her expertise"),
              std::string::npos);
    EXPECT_TRUE(TextContainer::CharClassDescription(CharacterClass::ranger, true).ends_with("Best attribute: Accuracy"));
    EXPECT_EQ(TextContainer::TextSpellType(SpellType::Enhance, static_cast<SpellEffect>(13)), "");
    EXPECT_EQ(TextContainer::TextSpellType(SpellType::Afflict, SpellEffect::Eagleeyed), "Eagle-eyed");
    EXPECT_EQ(TextContainer::TextSpellType(SpellType::Remove, SpellEffect::Bless), "Cure Afflictions");
    EXPECT_EQ(TextContainer::TextSpellEffect(SpellEffect::Bless), "Blessed");
    EXPECT_EQ(TextContainer::CharClass(static_cast<CharacterClass>(9)), "");
    EXPECT_EQ(TextContainer::ButtonGiveSell, "Sell\nGive");
    EXPECT_EQ(TextContainer::InfoItemLegendary, "<color=#d1e17cff>(Legendary Artifact)</color>");
}

TEST(Dice, RandomChanceDrawsZeroToMaxInclusive) {
    // The values are used up in this order, one for each call below, so the calls cannot be
    // reordered without changing the script.
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{0, 5, 5, 4}));
    EXPECT_FALSE(Util::RandomChance(0, 5));  // draws 0: never below 0
    EXPECT_TRUE(Util::RandomChance(6, 5));   // draws 5: always below max + 1
    // A chance succeeds when the draw is below it: a draw of 5 fails against 5, and the draw of 4
    // on the next line succeeds.
    EXPECT_FALSE(Util::RandomChance(5, 5));
    EXPECT_TRUE(Util::RandomChance(5, 5));
    // The upper bound passed to the random source is exclusive, so a maximum of 5 is asked for as
    // 6.
    for (auto& call : random->calls) EXPECT_EQ(call, (std::pair<int, int>{0, 6}));
}

TEST(Dice, Roll3d6SumsThreeDiceOfSix) {
    ScopedRandom random(std::make_shared<ScriptedRandom>(std::vector<int>{1, 6, 3}));
    EXPECT_EQ(Util::Roll3d6(), 10);
    EXPECT_EQ(random->calls, (std::vector<std::pair<int, int>>{{1, 7}, {1, 7}, {1, 7}}));
}

}  // namespace
