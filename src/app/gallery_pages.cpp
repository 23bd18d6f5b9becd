// SPDX-License-Identifier: MIT
// The gallery's screens of the drawing operations, each drawn the way its view draws it.
#include "app/gallery_pages.h"

#include "app/gallery_samples.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"

using T = TextContainer;

// Stands outside the unnamed namespace because the other page files call it too. A page calls it
// before any drawing, as the reset would wipe what is already there. It works on the windows
// alone: changes that an earlier page made to the samples remain.
void BeginScreen(GalleryContext& c) {
    c.windows.CenterCamera();
    c.windows.Reset();
}

namespace {
// Builds the sheet as one marked-up string, in which each opening color needs its closing tag.
// Only the name, level, experience and hit points come from the caller; armor class, resistance
// and the four attributes are fixed here. With 540 and 1000 the experience reads 540/1000, the
// first number in yellow.
std::string Sheet(const std::string& name, const std::string& levelAndJob, int xp, int next, int hp,
                  int hpFull) {
    auto y = [](int v) { return T::Yellow(std::to_string(v)); };
    return T::ColorYellow + name + "</color>\n" + T::Level + " " + levelAndJob + "\n " + T::XP + ": " +
           y(xp) + "/" + std::to_string(next) + "\n " + T::HP + ": " + y(hp) + "/" + std::to_string(hpFull) +
           "  \n " + T::AC + ": " + y(6) + "  " + T::Resistance + ": " + y(1) + "\n\n " + T::Strength + ": " +
           y(16) + "\n " + T::Accuracy + ": " + y(12) + "\n " + T::Toughness + ": " + y(14) + "\n " +
           T::Awareness + ": " + y(9);
}

// Reads hit points and spell points from the sample itself, so this text follows changes made in
// the GallerySamples constructor.
std::string Overview(SampleCharacter& member, const std::string& levelAndJob) {
    std::string text = "    " + member.Label() + "\n    Level " + levelAndJob +
                       "\nHP: " + std::to_string(member.hp) + "/" + std::to_string(member.hpFull);
    // Spell points are added only for a member who can have some. The wizard's last line becomes
    // HP: 11/11 SP: 6/14, while a maximum of 0 leaves the line at the hit points.
    if (member.spFull > 0) text += " SP: " + std::to_string(member.sp) + "/" + std::to_string(member.spFull);
    return text + "\n";
}

// The second place is the one label that differs between the two callers: ButtonParty under the
// sheet, ButtonStats under the overview.
void PartyMenuButtons(const std::string& second) {
    QuorvikEngine::SetButtons(T::ButtonEquipment, second, T::ButtonItems, T::ButtonLeft, T::ButtonFormation,
                              T::ButtonRight, T::ButtonExit, T::ButtonJournal, T::ButtonSpells);
}

// Common start of the sheet, the overview and the equipment page. Formation does not use it,
// because it rearranges the party between BeginScreen and DrawParty.
void PartyScreen(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawParty();
}

void PartySheet(GalleryContext& c) {
    PartyScreen(c);
    c.windows.DrawGold();
    // The figures are typed in. The 21 and 24 repeat the warrior's hit points from the
    // GallerySamples constructor, so a change there has to be made here as well.
    c.windows.DrawText(Sheet("Aldric", "3 Knight", 540, 1000, 21, 24));
    c.windows.DrawCharacterCursor(0, true);
    PartyMenuButtons(T::ButtonParty);
}

void PartyOverview(GalleryContext& c) {
    PartyScreen(c);
    c.windows.DrawGold();
    c.windows.DrawCharacterCursor(1, true);
    // Members and jobs are matched by index, and the loop below runs to a literal 3. Adding a
    // member means extending both arrays and the bound.
    SampleCharacter* members[] = {&c.samples.warrior, &c.samples.ranger, &c.samples.wizard};
    const char* jobs[] = {"3 Knight", "2 Scout", "2 Hedge Mage"};
    for (int k = 0; k < 3; ++k) {
        c.windows.DrawPartyOverviewMemberPortrait(k, members[k]->GetIcon());
        c.windows.DrawPartyOverviewMember(k, Overview(*members[k], jobs[k]));
    }
    PartyMenuButtons(T::ButtonStats);
}

void Formation(GalleryContext& c, bool placeMode) {
    BeginScreen(c);
    // The arrangement is written into the shared samples before DrawParty and DrawFormation run,
    // and it stays there after the page. In the turn order, member 1 comes first, then 0, then 2.
    c.samples.party.places = {1, 3, 5};
    c.samples.party.order = {1, 0, 2};
    // Both modes concern member 1, the ranger. Her name is a literal in the first text, so it has
    // to be changed along with the cursor's number.
    if (placeMode) {
        c.windows.DrawText(T::FormationSelectPosition1 + "Wren" + T::FormationSelectPosition2);
        c.windows.DrawFormationCursor(1);
    } else {
        c.windows.DrawText(T::FormationSelectCharacter);
        c.windows.DrawCharacterCursor(1, true);
    }
    c.windows.DrawParty();
    c.windows.DrawFormation();
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, T::ButtonDismiss, T::ButtonLeft,
                              placeMode ? T::ButtonOK : T::ButtonSelect, T::ButtonRight, T::ButtonExit,
                              T::ButtonDown, T::ButtonBack);
}

// The member indexes the three-entry array below unchecked, so it must be 0, 1 or 2. The page for
// empty slots asks for the ranger's hat: she wears only a bow, so EquippedItem gives nullptr for
// that slot.
void Equipment(GalleryContext& c, int member, WearableType slot) {
    PartyScreen(c);
    c.windows.DrawCharacterCursor(member, true);
    SampleCharacter* members[] = {&c.samples.warrior, &c.samples.ranger, &c.samples.wizard};
    c.windows.DrawEquipment(members[member], slot);
    QuorvikEngine::SetButtons(T::ButtonEquip, T::ButtonUp, T::ButtonItems, T::ButtonLeft, T::ButtonInfo,
                              T::ButtonRight, T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

void InfoScreen(GalleryContext& c) {
    BeginScreen(c);
    // Item throws when no sample has this name, so renaming the amulet in MakeItems stops the page
    // instead of passing on a null pointer.
    IInfoObject* amulet = c.samples.Item("Amulet of Warding");
    c.windows.DrawInfo(amulet, nullptr, nullptr, false);
    c.windows.DrawParty();
    c.windows.DrawVignette(nullptr);
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, T::ButtonOK, nullptr, nullptr, nullptr,
                              nullptr);
}

// Gives four slots, of which 1 and 3 are empty, counted from 0. That lets SaveSlots show a filled
// slot with index 0 or 2 and an empty one with index 1.
std::vector<std::optional<SaveStatePreview>> Previews(GallerySamples& s) {
    SaveStatePreview first{
        s.town, {s.warrior.GetIcon(), s.ranger.GetIcon(), s.wizard.GetIcon()}, "Aldric", "(Level 3 Knight)"};
    // A party of one still fills all three picture places, with nullptr for the two missing
    // members.
    SaveStatePreview third{
        s.forest, {s.ranger.GetIcon(), nullptr, nullptr}, "Wren", "(Level 12 Beastmaster)"};
    return {first, std::nullopt, third, std::nullopt};
}

// The lead text doubles as the mode: the new-game text brings the New label, the load text brings
// Load, and any other text brings neither.
void SaveSlots(GalleryContext& c, int selected, const std::string& lead) {
    BeginScreen(c);
    c.windows.DrawSaveStates(Previews(c.samples), selected, lead, c.samples.dungeon);
    // Both arms of a conditional must come to one type. Naming ButtonLabel makes the nullptr arm a
    // ButtonLabel too, where a plain string type would try to build a text from a null pointer.
    QuorvikEngine::SetButtons(lead == T::SaveSlotNew ? ButtonLabel(T::ButtonNew) : nullptr, T::ButtonUp,
                              lead == T::SaveSlotLoad ? ButtonLabel(T::ButtonLoad) : nullptr, nullptr,
                              nullptr, nullptr, T::ButtonBack, T::ButtonDown, nullptr);
}

void NameEntry(GalleryContext& c, const std::string& name, int selected) {
    BeginScreen(c);
    // The case is set before the letters are drawn: capitals while the name is empty, small
    // letters once it has a first character.
    c.windows.SetLetterCapitals(name.empty());
    c.windows.DrawLetters(selected);
    c.windows.DrawText(T::SelectYourAdventurer + "\n\n" + T::Name + T::ColorYellow + name + "</color>");
    c.windows.DrawVignetteCast(2, c.samples.warrior.GetIcon());
    // An empty name leaves nothing to choose or delete, so those two places get no text.
    QuorvikEngine::SetButtons(name.empty() ? ButtonLabel(nullptr) : ButtonLabel(T::ButtonChoose), T::ButtonUp,
                              name.empty() ? ButtonLabel(nullptr) : ButtonLabel(T::ButtonDelete),
                              T::ButtonLeft, T::ButtonOK, T::ButtonRight, T::ButtonCaps, T::ButtonDown,
                              T::ButtonBack);
}

void ClassChoice(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    const rt::SpriteRef sets[] = {c.samples.warrior.GetIcon(), c.samples.ranger.GetIcon(),
                                  c.samples.wizard.GetIcon()};
    for (int set = 0; set < 3; ++set) {
        // Spreads the three figures over the odd places: sets 0, 1 and 2 go to 1, 3 and 5. The
        // flip has to use the same place number as the drawing.
        c.windows.DrawVignetteCast(set * 2 + 1, sets[set]);
        c.windows.FlipVignetteCast(set * 2 + 1, true);
    }
    c.windows.DrawText(T::SelectYourAdventurer + "\n\n" +
                       T::CharClassDescription(CharacterClass::ranger, false));
    // Place 3 is where the loop put set 1, the ranger, whose class description is shown. Moving
    // the cursor to another figure means changing the description as well.
    c.windows.DrawTargetSelectorCursor(3, true);
    QuorvikEngine::SetButtons(T::ButtonChoose, T::ButtonUp, nullptr, T::ButtonLeft, nullptr, T::ButtonRight,
                              nullptr, T::ButtonDown, T::ButtonBack);
}

void LevelUp(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawEnemySprite(0, c.samples.warrior.GetIcon());
    std::string text = T::LevelUpInfoText;
    // Replaces the first occurrence of a tag. The tag must be present: a failed find returns npos,
    // and replace throws std::out_of_range for that position.
    auto put = [&text](const std::string& tag, const std::string& value) {
        text.replace(text.find(tag), tag.size(), value);
    };
    put(T::LevelUpTagCharacter, "Aldric");
    put(T::LevelUpTagLevel, "4");
    put(T::LevelUpTagHpSp, "HP +6");
    put(T::LevelUpTagAttributes, " Strength +1\n Toughness +1\n");
    put(T::LevelUpTagSpells, "");
    c.windows.DrawText(text);
    QuorvikEngine::SetButtons(T::ButtonOK, nullptr, "Reroll (2)", nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr);
}

void Encounter(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(c.samples.forest);
    c.windows.DrawParty();
    c.windows.DrawEnemySprite(0, c.samples.goblin);
    c.windows.DrawEnemySprite(1, c.samples.wolf);
    c.windows.DrawEnemySprite(3, c.samples.skeleton);
    // The text names the three figures drawn above, so a change of sprite needs a change here.
    c.windows.DrawText(
        "A goblin steps onto the path, a wolf at his heels and a rattling skeleton behind.\n\n\"Toll!\" he "
        "squeaks. \"Ten gold, or the wolf eats!\"");
    QuorvikEngine::SetButtons(T::ButtonPay, nullptr, T::ButtonFight, nullptr, T::ButtonTalk, nullptr, nullptr,
                              nullptr, nullptr);
}

void TargetSelector(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    // Starts with seven null entries, so places that nobody takes stay null. The members go in
    // from the back: wizard at 0, ranger at 1, warrior at 2, the same order as their lines in the
    // text below.
    std::vector<ISelectableTarget*> targets(7, nullptr);
    targets[2] = &c.samples.warrior;
    targets[1] = &c.samples.ranger;
    targets[0] = &c.samples.wizard;
    c.windows.DrawTargets(targets);
    c.windows.DrawEnemySprite(2, c.samples.chest);
    c.windows.DrawTargetSelectorCursor(2, false);
    // Index 1 is the ranger, whose line is the yellow one in the text; the cursor and the color
    // have to move together.
    c.windows.DrawTargetTargetingSelectorCursor(1);
    std::string lead = T::InventorySelectorLabel;
    // As in LevelUp, the tag has to be in the text, or replace throws.
    lead.replace(lead.find(T::InventorySelectorItemTag), T::InventorySelectorItemTag.size(),
                 "Healing Potion");
    c.windows.DrawText(lead + "\n\n" + T::ColorLightGray + "Maelis (12/12)</color>\n" + T::ColorYellow +
                       "Wren (3/12)</color>\nAldric (7/12)\nDrop (item will be lost)");
    QuorvikEngine::SetButtons(T::ButtonInventoryGive, T::ButtonUp, nullptr, T::ButtonLeft, nullptr,
                              T::ButtonRight, nullptr, T::ButtonDown, T::ButtonBack);
}

void Menu(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawParty();
    const std::string lines[] = {
        "Music volume: 80%",         "Sound volume: 100%",       "", "Fast combat: OFF",
        "Item compare window: ON",   "New level closes map: ON", "", "Autosave: OFF",
        "Better AI pathfinding: ON", "   Return to main menu"};
    std::string text;
    // The bound of 10 equals the number of lines, and index 4 picks the item compare line for the
    // highlight. The parentheses matter: without them the line break would be added only to the
    // lines that are not highlighted.
    for (int i = 0; i < 10; ++i) text += (i == 4 ? T::ColorYellow + lines[i] + "</color>" : lines[i]) + "\n";
    c.windows.DrawText(text);
    // This page reaches the picture object directly instead of through a drawing call, so it has
    // to switch the object on itself as well as set the sprite.
    c.windows.inventorySelectedItem->Object().SetActive(true);
    c.windows.inventorySelectedItem->sprite = c.samples.Picture("icon_scroll.png");
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, nullptr, nullptr, T::ButtonToggle, nullptr, nullptr,
                              T::ButtonDown, T::ButtonBack);
}
}  // namespace

// The order here is the order of the returned list. Screens with variants appear several times,
// each lambda fixing one set of arguments, so a new variant needs only a new name and another
// lambda.
std::vector<GalleryPage> WindowPages() {
    return {
        {"encounter", Encounter},
        {"party_sheet", PartySheet},
        {"party_overview", PartyOverview},
        {"formation", [](GalleryContext& c) { Formation(c, false); }},
        {"formation_place", [](GalleryContext& c) { Formation(c, true); }},
        {"equipment", [](GalleryContext& c) { Equipment(c, 0, WearableType::Weapon); }},
        {"equipment_empty_slots", [](GalleryContext& c) { Equipment(c, 1, WearableType::Hat); }},
        {"info", InfoScreen},
        {"save_slots", [](GalleryContext& c) { SaveSlots(c, 0, T::SaveSlotNew); }},
        {"save_slots_empty_selected", [](GalleryContext& c) { SaveSlots(c, 1, T::SaveSlotNew); }},
        {"load_slots", [](GalleryContext& c) { SaveSlots(c, 2, T::SaveSlotLoad); }},
        {"name_entry", [](GalleryContext& c) { NameEntry(c, "", 9); }},
        {"name_entry_lower_case", [](GalleryContext& c) { NameEntry(c, "Aldricmorgenl", 17); }},
        {"class_choice", ClassChoice},
        {"level_up", LevelUp},
        {"target_selector", TargetSelector},
        {"options_menu", Menu},
    };
}
