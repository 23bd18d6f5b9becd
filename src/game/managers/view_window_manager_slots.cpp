// SPDX-License-Identifier: MIT
// The slot windows: equipment, save slots, information, comparison and the party overview.
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/managers/view_window_manager_elements.h"

// Draws several screens on one set of five icon and label pairs, which this method lists in a
// fixed order. Equipment uses all five, save slots use the last four by index, and the information
// view uses the weapon pair, so each drawing overwrites what another left there. The order
// therefore matters: moving an entry would shift the save slots. RemoveEquipment switches off all
// five pairs whichever screen filled them. The comparison window and party overview have elements
// of their own.
std::array<ViewWindowManager::Slot, 5> ViewWindowManager::Slots() const {
    return {{{WearableType::Weapon, weaponRenderer, weaponText, &weaponEmptySprite},
             {WearableType::Shield, shieldRenderer, shieldText, &shieldEmptySprite},
             {WearableType::Hat, hatRenderer, hatText, &hatEmptySprite},
             {WearableType::Armour, armorRenderer, armorText, &armorEmptySprite},
             {WearableType::Amulet, amuletRenderer, amuletText, &amuletEmptySprite}}};
}

namespace {
// Switches on the renderer's enabled flag, the same one RemoveEquipment clears, and leaves the
// object's active state alone.
void ShowIcon(rt::SpriteRenderer* icon, const rt::SpriteRef& sprite) {
    if (!icon) return;
    icon->enabled = true;
    icon->sprite = sprite;
}
}  // namespace

void ViewWindowManager::DrawEquipment(IWindowCombatant* selectedCharacter, WearableType selectedType) {
    for (const Slot& slot : Slots()) {
        window::Enable(slot.label, true);
        window::Paint(slot.label, slot.type == selectedType ? selectedColor : unSelectedColor);
        // Without a character every slot falls back to its empty sprite and the None text.
        IWindowItem* worn = selectedCharacter ? selectedCharacter->EquippedItem(slot.type) : nullptr;
        ShowIcon(slot.icon, worn ? worn->GetIcon() : *slot.emptySprite);
        window::Write(slot.label, worn ? worn->GetLabel() : TextContainer::None);
    }
}

void ViewWindowManager::RemoveEquipment() {
    for (const Slot& slot : Slots()) {
        if (slot.icon) slot.icon->enabled = false;
        window::Enable(slot.label, false);
    }
}

// The four save slots borrow the shield, hat, armour and amulet slots; the weapon slot stays as it is.
void ViewWindowManager::DrawSaveStates(const std::vector<std::optional<SaveStatePreview>>& previews,
                                       int selected, const std::string& textToSet,
                                       const rt::SpriteRef& fallbackVignette) {
    DrawText(textToSet);
    const auto slots = Slots();
    // Answers null alike for an index outside the list, a short list and a slot without a preview,
    // so callers need one check only.
    auto preview = [&](int k) -> const SaveStatePreview* {
        return k >= 0 && k < static_cast<int>(previews.size()) && previews[k] ? &*previews[k] : nullptr;
    };
    for (int k = 0; k < 4; ++k) {
        // Skips the weapon entry at index 0: save slot 0 uses the shield pair and slot 3 the
        // amulet pair.
        const Slot& slot = slots[k + 1];
        window::Enable(slot.label, true);
        window::Paint(slot.label, k == selected ? selectedColor : unSelectedColor);
        const SaveStatePreview* saved = preview(k);
        // A saved slot's icon is the first party picture; an empty slot gets a null sprite, which
        // removes any equipment picture left there.
        ShowIcon(slot.icon, saved ? saved->party[0] : nullptr);
        window::Write(slot.label,
                      saved ? saved->name + "\n" + saved->levelAndClass : TextContainer::SaveSlotEmpty);
    }
    const SaveStatePreview* chosen = preview(selected);
    // With nothing saved in the selected slot, or a selection outside the list, only the fallback
    // picture is drawn and no cast is placed.
    if (!chosen) {
        DrawVignette(fallbackVignette);
        return;
    }
    DrawVignette(chosen->vignette);
    // The cast is placed in reverse: party member 0 goes to position 2, member 1 to 1 and member 2
    // to 0.
    for (int i = 0; i < 3; ++i) DrawVignetteCast(2 - i, chosen->party[i]);
}

void ViewWindowManager::DrawInfo(IInfoObject* infoObject, Combatant* combatant, Item* item, bool shortLabel) {
    if (!infoObject) return;
    ShowIcon(weaponRenderer, infoObject->GetIcon());
    window::Enable(weaponText, true);
    // Resets the label to white, since it may still carry a selection colour from DrawEquipment.
    window::Paint(weaponText, rt::Color{1, 1, 1, 1});
    window::Write(weaponText, shortLabel ? infoObject->GetLabel() : infoObject->GetLongLabel());
    window::Write(smallInfoText, "\n" + infoObject->GetDescription(combatant, item));
}

void ViewWindowManager::RemoveSmallText() { window::Write(smallInfoText, ""); }

void ViewWindowManager::DrawCompareWindow(const std::optional<std::string>& compareText) {
    // No text and empty text both hide the window, so one left from an earlier comparison does not
    // linger.
    if (!compareText || compareText->empty()) {
        RemoveCompareWindow();
        return;
    }
    window::Show(compareWindow, true);
    // The window moves to its anchor on each draw, but only when both exist.
    if (compareWindow && compareWindowPositionTop)
        compareWindow->SetWorldPosition(compareWindowPositionTop->WorldPosition());
    window::Write(compareWindowText, *compareText);
}

void ViewWindowManager::RemoveCompareWindow() { window::Show(compareWindow, false); }

void ViewWindowManager::DrawPartyOverviewMember(int id, const std::string& textToSet) {
    if (id >= 0 && id < static_cast<int>(partyOverviewMembers.size()))
        window::Write(partyOverviewMembers[id], textToSet);
}

void ViewWindowManager::DrawPartyOverviewMemberPortrait(int id, const rt::SpriteRef& sprite) {
    if (id < 0 || id >= static_cast<int>(partyOverviewPortraitMembers.size())) return;
    if (rt::SpriteRenderer* portrait = partyOverviewPortraitMembers[id]) portrait->sprite = sprite;
}

void ViewWindowManager::RemovePartyOverview() {
    // Empties texts and sprites without deactivating the objects, so the member setters can fill
    // them again directly.
    for (TextWithShadow* member : partyOverviewMembers) window::Write(member, "");
    for (rt::SpriteRenderer* portrait : partyOverviewPortraitMembers)
        if (portrait) portrait->sprite = nullptr;
}
