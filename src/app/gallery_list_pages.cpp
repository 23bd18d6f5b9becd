// SPDX-License-Identifier: MIT
// The gallery's screens of the list windows: inventory, equipment candidates, spells, journal, lists.
#include "app/gallery_pages.h"
#include "app/gallery_samples.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"

using T = TextContainer;

namespace {
// Shared start of the pages that show the party beside a list. It has to run before a page draws
// its own window, because BeginScreen clears what was drawn before. The member is a place in party
// order: 0 is the warrior, 1 the ranger, 2 the wizard.
void ListScreen(GalleryContext& c, int member) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawParty();
    c.windows.DrawCharacterCursor(member, true);
}

// SetButtons tells the nine labels apart by position alone, so a page without one of them passes
// nullptr in its place, as InventoryEmpty does.
void InventoryButtons() {
    QuorvikEngine::SetButtons(T::ButtonEquip, T::ButtonUp, T::ButtonGiveDrop, T::ButtonLeft, T::ButtonInfo,
                              T::ButtonRight, T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

void Inventory(GalleryContext& c) {
    ListScreen(c, 0);
    // The window start outlives a page: InventoryPaged and JournalScreen leave it at 1, so a list
    // that should open at its first entry sets it back.
    c.windows.inventoryWindowStart = 0;
    c.windows.DrawInventory(&c.samples.warrior, 5, false, false, false, false, false, false, 0, false, false,
                            false);
    // These differences are typed in, not worked out from the items, so a change to the samples
    // does not reach them.
    c.windows.DrawCompareWindow(T::Damage + ": " + T::LightRed("-6") + "\n" + T::Accuracy + ": " +
                                T::LightGreen("+1") + "\n" + T::AC + ": " + T::LightRed("0") + "\n" +
                                T::Resistance + ": " + T::LightRed("-2"));
    InventoryButtons();
}

// Every sample item in one pack, long enough to page with a marker at each end.
SampleCharacter& FullPack(GallerySamples& s) {
    // Clearing first keeps a second call from listing the twelve items twice. The pack holds plain
    // pointers; the items stay owned by the samples.
    s.wizard.items.clear();
    for (auto& item : s.items) s.wizard.items.push_back(item.get());
    return s.wizard;
}

void InventoryPaged(GalleryContext& c) {
    ListScreen(c, 2);
    c.windows.inventoryWindowStart = 1;  // a window left one entry down: hidden entries at both ends
    c.windows.DrawInventory(&FullPack(c.samples), 6, false, false, false, false, false, false, 0, false,
                            false, false);
    InventoryButtons();
}

void InventoryEmpty(GalleryContext& c) {
    ListScreen(c, 2);
    // This drops only the wizard's pointers, not the items. InventoryPaged and InventoryShop go
    // through FullPack, which fills the pack again, so they can be drawn after this page.
    c.samples.wizard.items.clear();
    c.windows.DrawInventory(&c.samples.wizard, 0, false, false, false, false, false, false, 0, false, false,
                            false);
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, T::ButtonLeft, nullptr, T::ButtonRight,
                              T::ButtonExit, nullptr, T::ButtonBack);
}

// The shop's stock, with the pile selected: prices at the buying rate and the party's gold.
void InventoryShop(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(c.samples.town);
    c.windows.DrawParty();
    c.windows.DrawEnemySprite(2, c.samples.chest);
    c.windows.DrawTargetSelectorCursor(5, true);
    c.windows.inventoryWindowStart = 0;
    // There is no separate stock: the wizard's refilled pack stands in for the shop's goods.
    c.windows.DrawInventory(&FullPack(c.samples), 2, false, false, false, false, false, true, 120, false,
                            true, true);
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, T::ButtonBuy, T::ButtonLeft, T::ButtonInfo,
                              T::ButtonRight, nullptr, T::ButtonDown, T::ButtonBack);
}

// In combat only weapons and usable items stay white.
void InventoryCombat(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(c.samples.forest);
    c.windows.DrawEnemySprite(0, c.samples.warrior.GetIcon());
    c.windows.DrawInventory(&c.samples.warrior, 4, true, false, false, true, true, false, 0, false, false,
                            false);
    QuorvikEngine::SetButtons(T::ButtonUse, T::ButtonUp, nullptr, nullptr, T::ButtonInfo, nullptr,
                              T::ButtonCancel, T::ButtonDown, nullptr);
}

// Draws the candidates for a slot as a long or a short list. The long one takes all twelve samples
// whatever their type, the short one just two weapons.
void Equip(GalleryContext& c, bool paged) {
    ListScreen(c, 0);
    std::vector<IWindowItem*> candidates;
    if (paged) {
        for (auto& item : c.samples.items) candidates.push_back(item.get());
    } else {
        candidates = {c.samples.Item("Longsword"), c.samples.Item("Rusty Dagger")};
    }
    c.windows.inventoryWindowStart = 0;
    c.windows.DrawEquip(candidates, paged ? 7 : 1, 0);
    QuorvikEngine::SetButtons(T::ButtonEquip, T::ButtonUp, nullptr, nullptr, T::ButtonInfo, nullptr,
                              T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

// The caster and the member must be the same person, since one gives the list and the other places
// the cursor. MakeSpells fills only the wizard's list, which is why the ranger serves for the
// empty page.
void Spells(GalleryContext& c, SampleCharacter& caster, int member) {
    ListScreen(c, member);
    c.windows.DrawSpells(&caster, 0, false, false, false, false, false);
    QuorvikEngine::SetButtons(T::ButtonCast, T::ButtonUp, nullptr, T::ButtonLeft, T::ButtonInfo,
                              T::ButtonRight, T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

void SpellsCombat(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(c.samples.forest);
    c.windows.DrawEnemySprite(0, c.samples.wizard.GetIcon());
    c.windows.inventoryWindowStart = 0;
    c.windows.DrawSpells(&c.samples.wizard, 4, true, false, false, true, true);
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, nullptr, nullptr, T::ButtonInfo, nullptr, T::ButtonCancel,
                              T::ButtonDown, nullptr);
}

// The caster is fixed as the wizard, hence the cursor at place 2. The target and its place have to
// agree, as in the ranger with 1. The spell is an unchecked index into the samples' spells, so it
// must stay below six: 0 is Mend Wounds, 3 is Mind Well.
void SpellTargetScreen(GalleryContext& c, int spell, IWindowCombatant* target, int targetPlace) {
    BeginScreen(c);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawParty();
    c.windows.DrawCharacterCursor(2, false);
    c.windows.DrawCharacterTargetingCursor(targetPlace);
    c.windows.DrawSpellsTargetSelector(c.samples.spells[spell].get(), &c.samples.wizard, target, false);
    // Right and Left each appear twice, taking the places that hold Up and Down on the list pages.
    QuorvikEngine::SetButtons(T::ButtonCast, T::ButtonRight, nullptr, T::ButtonLeft, nullptr, T::ButtonRight,
                              nullptr, T::ButtonLeft, T::ButtonBack);
}

// Returns the first entries in journal order, at most as many as exist: 5 gives five, and anything
// from 12 up gives all twelve. The samples keep ownership.
std::vector<IJournalEntry*> Journal(GallerySamples& s, size_t count) {
    std::vector<IJournalEntry*> entries;
    for (size_t i = 0; i < count && i < s.journal.size(); ++i) entries.push_back(s.journal[i].get());
    return entries;
}

void JournalScreen(GalleryContext& c, size_t count, int selected) {
    BeginScreen(c);
    c.windows.inventoryWindowStart = 1;
    c.windows.DrawJournal(Journal(c.samples, count), selected);
    c.windows.DrawVignette(nullptr);
    c.windows.DrawEnemySprite(0, c.samples.Picture("icon_scroll.png"));
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, nullptr, nullptr, T::ButtonInfo, nullptr, T::ButtonExit,
                              T::ButtonDown, T::ButtonBack);
}

void Bestiary(GalleryContext& c) {
    BeginScreen(c);
    c.windows.DrawVignette(c.samples.dungeon);
    // DrawList is handed the address of this list, and static storage keeps that address valid
    // after the page returns.
    static const std::vector<std::string> names = {
        "Bat",         "Cave Bear", "Crab",   "Frogman",  "Giant Rat",   "Gillman", "Goblin",
        "Goblin Monk", "Orc",       "Pirate", "Skeleton", "Swamp Thing", "Wolf",    "Zombie"};
    // Counted from 0, entry 10 is Skeleton, the figure drawn next. A name added ahead of it shifts
    // the index, so the two must be changed together.
    c.windows.DrawList(&names, 10, 3);
    c.windows.DrawVignetteCast(3, c.samples.skeleton);
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, nullptr, nullptr, T::ButtonInfo, nullptr, T::ButtonExit,
                              T::ButtonDown, T::ButtonBack);
}
}  // namespace

// Screens that need more than the context are wrapped in lambdas that fix their arguments; the
// samples are looked up only when the page is drawn. No page here sets a tidy-up step, so changes
// to the samples or the window start carry over to the next page.
std::vector<GalleryPage> ListPages() {
    return {
        {"inventory", Inventory},
        {"inventory_paged", InventoryPaged},
        {"inventory_empty", InventoryEmpty},
        {"inventory_shop", InventoryShop},
        {"inventory_combat", InventoryCombat},
        {"equip", [](GalleryContext& c) { Equip(c, false); }},
        {"equip_paged", [](GalleryContext& c) { Equip(c, true); }},
        {"spells", [](GalleryContext& c) { Spells(c, c.samples.wizard, 2); }},
        {"spells_empty", [](GalleryContext& c) { Spells(c, c.samples.ranger, 1); }},
        {"spells_combat", SpellsCombat},
        {"spell_target_heal", [](GalleryContext& c) { SpellTargetScreen(c, 0, &c.samples.ranger, 1); }},
        {"spell_target_restore", [](GalleryContext& c) { SpellTargetScreen(c, 3, &c.samples.wizard, 2); }},
        {"journal", [](GalleryContext& c) { JournalScreen(c, 5, 1); }},
        {"journal_paged", [](GalleryContext& c) { JournalScreen(c, 12, 5); }},
        {"bestiary_list", Bestiary},
    };
}
