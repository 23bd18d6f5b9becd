// SPDX-License-Identifier: MIT
#include "game/managers/view_window_manager.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager_elements.h"
#include "game/ui/cursor.h"
#include "runtime/scene/scene_object.h"

// Draws the text-window screen by writing to scene elements, showing or hiding them, and keeps no
// separate model of what is on display. Reset clears the elements and restores the facing of the
// figures; the Draw methods then fill in what a view needs. Party places and enemy positions are
// turned into numbers in one shared row of cast slots, and CastSlot checks each such number. Party
// data is read through the static party pointer, which can be null, so the methods that use it
// have an answer for that case.
ViewWindowManager* ViewWindowManager::instance = nullptr;
IWindowParty* ViewWindowManager::party = nullptr;

ViewWindowManager::ViewWindowManager() : selectedColor(DataManager::GetColor(C64Color::yellow)) {}

void ViewWindowManager::Describe(rt::FieldSet<ViewWindowManager>& f) {
    using V = ViewWindowManager;
    // The names are strings tied to members by hand, so a renamed or added member needs its entry
    // here as well. The letters list is left out because Started collects it from
    // letterParentObject.
    f.Add("selectedColor", &V::selectedColor)
        .Add("unSelectedColor", &V::unSelectedColor)
        .Add("text", &V::text);
    f.Add("textGoldBackground", &V::textGoldBackground).Add("textGold", &V::textGold);
    f.Add("smallInfoText", &V::smallInfoText).Add("vignette", &V::vignette);
    f.Add("vignetteCastSprites", &V::vignetteCastSprites);
    f.Add("weaponRenderer", &V::weaponRenderer).Add("shieldRenderer", &V::shieldRenderer);
    f.Add("hatRenderer", &V::hatRenderer).Add("armorRenderer", &V::armorRenderer);
    f.Add("amuletRenderer", &V::amuletRenderer);
    f.Add("weaponText", &V::weaponText).Add("shieldText", &V::shieldText).Add("hatText", &V::hatText);
    f.Add("armorText", &V::armorText).Add("amuletText", &V::amuletText);
    f.Add("weaponEmptySprite", &V::weaponEmptySprite).Add("shieldEmptySprite", &V::shieldEmptySprite);
    f.Add("hatEmptySprite", &V::hatEmptySprite).Add("armorEmptySprite", &V::armorEmptySprite);
    f.Add("amuletEmptySprite", &V::amuletEmptySprite);
    f.Add("inventoryItems", &V::inventoryItems).Add("inventoryWindowStart", &V::inventoryWindowStart);
    f.Add("inventorySelectedItem", &V::inventorySelectedItem)
        .Add("letterParentObject", &V::letterParentObject);
    f.Add("formationTurnOrder", &V::formationTurnOrder);
    f.Add("turnOrderSpriteRenderer", &V::turnOrderSpriteRenderer);
    f.Add("turnOrderCharacterSpriteRenderers", &V::turnOrderCharacterSpriteRenderers);
    f.Add("formationSpriteRenderer", &V::formationSpriteRenderer);
    f.Add("formationCharacterSpriteRenderers", &V::formationCharacterSpriteRenderers);
    f.Add("partyOverviewMembers", &V::partyOverviewMembers);
    f.Add("partyOverviewPortraitMembers", &V::partyOverviewPortraitMembers);
    f.Add("compareWindowText", &V::compareWindowText).Add("compareWindow", &V::compareWindow);
    f.Add("compareWindowPositionTop", &V::compareWindowPositionTop);
}

// The party publishes itself when the scene starts; a new scene must not see the old one's.
void ViewWindowManager::Created() {
    instance = this;
    party = nullptr;
}

void ViewWindowManager::Started() {
    // Without a parent object the list is empty and GetLetterCount returns 0. The list is filled
    // before Reset, which also clears the letters.
    letters = letterParentObject ? letterParentObject->GetComponentsInChildren<TextWithShadow>(true)
                                 : std::vector<TextWithShadow*>{};
    Reset();
}

void ViewWindowManager::Reset() {
    // These steps hide the cast figures but leave the vignette picture as it was; DrawVignette
    // decides about that one.
    RemoveCursor();
    RemoveTargetingCursor();
    RemoveGold();
    RemoveText();
    RemoveEquipment();
    RemoveInventory();
    RemoveSmallText();
    RemoveVignetteCast();
    RemoveLetters();
    RemoveFormation();
    RemovePartyOverview();
    RemoveCompareWindow();
    // The party faces right from the left, the figures face back at it.
    for (int slot = 0; slot < static_cast<int>(vignetteCastSprites.size()); ++slot)
        FlipVignetteCast(slot, slot < 3);
}

void ViewWindowManager::CenterCamera() { QuorvikEngine::CenterCameraAt(Object().WorldPosition()); }

void ViewWindowManager::DrawText(const std::string& textToSet) { window::Write(text, textToSet); }

void ViewWindowManager::RemoveText() { window::Write(text, ""); }

void ViewWindowManager::ShowStatus(const std::string& statusText) {
    window::Write(textGold, statusText);
    // Needed because RemoveGold deactivates this text, and writing to it would not bring it back.
    if (textGold) textGold->SetActive(true);
    window::Show(textGoldBackground, true);
}

void ViewWindowManager::DrawGold() {
    // Without a party the window reads "Gold: 0".
    ShowStatus(TextContainer::Gold + ": " + std::to_string(party ? party->Gold() : 0));
}

void ViewWindowManager::RemoveGold() {
    window::Show(textGoldBackground, false);
    if (textGold) textGold->SetActive(false);
}

void ViewWindowManager::RemoveInventory() {
    // The status text is emptied but stays active, whereas RemoveGold deactivates it and keeps its
    // content.
    window::Write(textGold, "");
    for (TextWithShadow* line : inventoryItems) window::Write(line, "");
    window::Show(textGoldBackground, false);
    window::Show(inventorySelectedItem, false);
}

IWindowCombatant* ViewWindowManager::PartyMember(int place) const {
    if (!party || place < 0 || place >= party->MemberCount()) return nullptr;
    return party->Member(place);
}

void ViewWindowManager::DrawVignette(const rt::SpriteRef& sprite) {
    // An empty sprite falls back to the picture of the party's current cell. If that is empty too,
    // the vignette is hidden.
    rt::SpriteRef picture = sprite;
    if (!picture && party) picture = party->CellVignette();
    window::Show(vignette, picture != nullptr);
    if (!picture || !vignette) return;
    if (auto* renderer = vignette->GetComponent<rt::SpriteRenderer>()) renderer->sprite = picture;
}

rt::SpriteRenderer* ViewWindowManager::CastSlot(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(vignetteCastSprites.size())) return nullptr;
    return vignetteCastSprites[pos];
}

void ViewWindowManager::DrawVignetteCast(int pos, const rt::SpriteRef& sprite) {
    rt::SpriteRenderer* slot = CastSlot(pos);
    if (!slot) return;
    // An empty sprite hides the slot and leaves the old picture in it, unseen until the slot is
    // enabled again.
    slot->enabled = sprite != nullptr;
    if (sprite) slot->sprite = sprite;
}

void ViewWindowManager::DrawVignetteCast(const std::vector<rt::SpriteRef>& sprites) {
    RemoveVignetteCast();
    // Sprites beyond the available slots are dropped: eight sprites for six slots draw the first
    // six. An empty entry leaves its slot hidden by the clearing above.
    const size_t count = std::min(sprites.size(), vignetteCastSprites.size());
    for (size_t i = 0; i < count; ++i)
        if (sprites[i]) DrawVignetteCast(static_cast<int>(i), sprites[i]);
}

void ViewWindowManager::FlipVignetteCast(int pos, bool flip) {
    if (rt::SpriteRenderer* slot = CastSlot(pos)) slot->flipX = flip;
}

void ViewWindowManager::RemoveVignetteCast() {
    for (rt::SpriteRenderer* slot : vignetteCastSprites)
        if (slot) slot->enabled = false;
}

void ViewWindowManager::DrawParty() {
    // The party is mirrored: place 0 goes to slot 2, next to the enemies, and place 2 to slot 0. A
    // place without a member is skipped, not cleared, so clear the cast first when the party has
    // shrunk.
    for (int i = 0; i < 3; ++i)
        if (IWindowCombatant* member = PartyMember(i)) DrawVignetteCast(2 - i, member->GetIcon());
}

void ViewWindowManager::DrawEnemySprite(int pos, const rt::SpriteRef& sprite) {
    // Enemies start at slot 3. Without the test, position -1 would land on slot 2 and overwrite
    // the first party member.
    if (pos >= 0) DrawVignetteCast(pos + 3, sprite);
}

void ViewWindowManager::RemoveEnemies() {
    for (int slot = 3; slot < static_cast<int>(vignetteCastSprites.size()); ++slot)
        if (vignetteCastSprites[slot]) vignetteCastSprites[slot]->enabled = false;
}

rt::Vec3 ViewWindowManager::GetVignetteCharacterWorldPosition(const IWindowCombatant* character) const {
    for (int i = 0; i < 3; ++i) {
        if (!character || PartyMember(i) != character) continue;
        // Uses the same mirroring as DrawParty, so the position is that of the figure drawn for
        // this member.
        if (rt::SpriteRenderer* slot = CastSlot(2 - i)) return slot->Object().WorldPosition();
    }
    // Also the answer for null or a character outside the party, so callers cannot tell "not
    // found" from a figure standing at the origin.
    return {0, 0, 0};
}

void ViewWindowManager::DrawTarget(int pos, ISelectableTarget* target) {
    // A null target hides the slot.
    DrawVignetteCast(pos, target ? target->GetIcon() : nullptr);
}

void ViewWindowManager::DrawTargets(const std::vector<ISelectableTarget*>& targets) {
    RemoveEnemies();
    RemoveVignetteCast();
    // Targets fill the row from slot 0, party slots included, so the whole cast is cleared first.
    // Targets beyond the last slot are ignored by CastSlot.
    for (size_t pos = 0; pos < targets.size(); ++pos) DrawTarget(static_cast<int>(pos), targets[pos]);
}

void ViewWindowManager::MoveCursorToSlot(int slot, bool targeting) {
    Cursor* cursor = targeting ? DataManager::targetingCursor : DataManager::cursor;
    if (!cursor) return;
    // A slot that does not exist leaves the cursor where it last was, but it is still made
    // visible.
    if (rt::SpriteRenderer* renderer = CastSlot(slot)) cursor->position(renderer->Object().WorldPosition());
    cursor->SetActive(true);
}

void ViewWindowManager::DrawCharacterCursor(int position, bool animate) {
    // Mirrors the place as DrawParty does. The range test matters for negative places: -1 would
    // otherwise become slot 3, the first enemy.
    MoveCursorToSlot(position >= 0 && position <= 2 ? 2 - position : -1, false);
    if (DataManager::cursor) DataManager::cursor->Animate(animate);
}

void ViewWindowManager::DrawCharacterTargetingCursor(int position) {
    MoveCursorToSlot(position >= 0 && position <= 2 ? 2 - position : -1, true);
}

void ViewWindowManager::DrawTargetSelectorCursor(int pos, bool animate) {
    // Takes the slot number unmirrored, matching the numbering of DrawTargets.
    MoveCursorToSlot(pos, false);
    if (DataManager::cursor) DataManager::cursor->Animate(animate);
}

void ViewWindowManager::DrawTargetTargetingSelectorCursor(int pos) { MoveCursorToSlot(pos, true); }

void ViewWindowManager::RemoveCursor() {
    if (DataManager::cursor) DataManager::cursor->SetActive(false);
}

void ViewWindowManager::RemoveTargetingCursor() {
    if (DataManager::targetingCursor) DataManager::targetingCursor->SetActive(false);
}
