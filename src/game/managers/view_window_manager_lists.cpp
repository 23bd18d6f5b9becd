// SPDX-License-Identifier: MIT
// The list windows: inventory, equipment candidates, spells, journal and plain lists, all on the same
// block of lines and sharing one window start.
#include <algorithm>

#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/managers/view_window_manager_elements.h"
#include "game/ui/list_window.h"

namespace {
// Turns game records into coloured text on the inventoryItems lines. The inventory, equipment,
// spell and journal methods give DrawEntries a count and a callback; it picks the visible entries
// and passes each one's index and line to the callback, whose text ends up in SetLine. The window
// start of a paged list stays in inventoryWindowStart and so carries over from one draw to the
// next. DrawList instead takes its top entry from the caller, and the spell target text goes
// through DrawText rather than the lines.
rt::Color White() { return DataManager::GetColor(C64Color::white); }
rt::Color Yellow() { return DataManager::GetColor(C64Color::yellow); }
rt::Color Grey() { return DataManager::GetColor(C64Color::lightgray); }
}  // namespace

void ViewWindowManager::SetLine(int line, const std::string& lineText, const rt::Color& color) {
    // Positions outside the block are ignored, so callers need not check the line they computed.
    if (line < 0 || line >= LineCount()) return;
    window::Write(inventoryItems[line], lineText);
    window::Paint(inventoryItems[line], color);
}

void ViewWindowManager::ClearLines(int from) {
    // A negative start counts as 0, and a start at LineCount(), as when a list fills the block
    // exactly, clears nothing.
    for (int line = std::max(from, 0); line < LineCount(); ++line) window::Write(inventoryItems[line], "");
}

// A list that fits is drawn entry by entry from the top and keeps the shared window start; a longer
// one gets a window that follows the selection, with markers over the hidden ends.
template <class DrawEntry>
void ViewWindowManager::DrawEntries(int count, int selected, DrawEntry drawEntry) {
    const int lines = LineCount();
    if (count <= lines) {
        for (int e = 0; e < count; ++e) drawEntry(e, e, e == selected);
        // Without this, the tail of a longer list drawn earlier would remain below the new one.
        ClearLines(count);
        return;
    }
    const ListWindow shown = PageListWindow(count, selected, lines, inventoryWindowStart);
    // Stored because the next paged draw hands it back to PageListWindow as the previous start.
    inventoryWindowStart = shown.first;
    for (int e = shown.first; e <= shown.last; ++e) drawEntry(e, e - shown.first, e == selected);
    // Markers are written after the entries because they replace the text already on the first and
    // last line.
    if (shown.topMarker) SetLine(0, kTopMarker, White());
    if (shown.bottomMarker) SetLine(lines - 1, kBottomMarker, White());
}

void ViewWindowManager::DrawInventory(IWindowCombatant* selectedCharacter, int selectedItem,
                                      bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                                      bool canTeleport, bool combat, bool shop, int rate,
                                      bool hideInventorySize, bool showGold, bool allWhite) {
    const std::vector<IWindowItem*> items =
        selectedCharacter ? selectedCharacter->WindowInventory() : std::vector<IWindowItem*>{};
    const int count = static_cast<int>(items.size());
    // Gold takes precedence over the item count and reads 0 when there is no party.
    if (showGold)
        ShowStatus(TextContainer::Gold + ": " + std::to_string(party ? party->Gold() : 0));
    else if (hideInventorySize || !selectedCharacter)
        ShowStatus("");
    else
        ShowStatus(std::to_string(count) + "/" + std::to_string(selectedCharacter->GetInventorySize()));

    // The range is tested before the element is read. A selection outside the list or on a null
    // entry hides the icon.
    const bool iconShown = selectedItem >= 0 && selectedItem < count && items[selectedItem];
    window::Show(inventorySelectedItem, iconShown);
    if (iconShown && inventorySelectedItem) inventorySelectedItem->sprite = items[selectedItem]->GetIcon();

    // DrawEntries would only blank the lines for an empty list, so the message is written here,
    // after the clearing that would otherwise wipe it. A null character ends here too, as its list
    // is empty.
    if (count == 0) {
        ClearLines(0);
        SetLine(0, TextContainer::InventoryEmpty, White());
        return;
    }
    DrawEntries(count, selectedItem, [&](int e, int line, bool isSelected) {
        DrawItem(selectedCharacter, items[e], line, isSelected, isEnemyAvailable, isEnemyTouch, canSummon,
                 canTeleport, combat, shop, rate, allWhite);
    });
}

// Outside combat anything the character could wear counts as usable; in combat only a weapon does.
void ViewWindowManager::DrawItem(IWindowCombatant* character, IWindowItem* item, int position,
                                 bool isSelected, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
                                 bool canTeleport, bool combat, bool shop, int rate, bool allWhite) {
    if (!item) return;
    rt::Color color = Yellow();
    // Selection wins over usability: a selected item is yellow even when the character cannot use
    // it.
    if (!isSelected) {
        // Either CanUse or CanEquip is enough. A shield that can be worn but not used is white
        // outside combat and grey in it, while a weapon stays white in both. Without a character
        // only allWhite avoids grey.
        const bool usable =
            allWhite ||
            (character &&
             character->CanUse(item, isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat)) ||
            (character && character->CanEquip(item) && (!combat || item->ItemType() == WearableType::Weapon));
        color = usable ? White() : Grey();
    }
    std::string line = (character && character->IsEquipped(item) ? "* " : "") + item->GetLabel();
    if (shop) line += " (" + std::to_string(item->getShopValue(rate)) + ")";
    SetLine(position, line, color);
}

void ViewWindowManager::DrawEquip(const std::vector<IWindowItem*>& items, int selectedItem,
                                  int equippedItem) {
    const int candidates = static_cast<int>(items.size());
    // A paged list shows bare names so more of each fits; the short list shows the full labels.
    const bool paged = candidates + 1 > LineCount();
    // One row more than there are items: with 3 candidates, rows 0 to 2 are items and row 3 is
    // None. That row is handled before items[e] is read, since its index is past the end, and it
    // never gets the equipped mark.
    DrawEntries(candidates + 1, selectedItem, [&](int e, int line, bool isSelected) {
        if (e == candidates) {
            DrawEquipItem(TextContainer::None, line, isSelected, false);
            return;
        }
        IWindowItem* item = items[e];
        // A null item yields an empty name, so its line is overwritten rather than left with older
        // text.
        const std::string name = !item ? "" : paged ? item->ItemName() : item->GetLabel();
        DrawEquipItem(name, line, isSelected, e == equippedItem);
    });
}

void ViewWindowManager::DrawEquipItem(const std::string& itemName, int position, bool isSelected,
                                      bool isEquipped) {
    SetLine(position, isEquipped ? "* " + itemName : itemName, isSelected ? Yellow() : White());
}

void ViewWindowManager::DrawSpells(IWindowCombatant* selectedCharacter, int selectedSpell,
                                   bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport,
                                   bool combat) {
    // The status line shows SP only for a combatant whose IsCharacter() is true; otherwise it is
    // emptied.
    const bool character = selectedCharacter && selectedCharacter->IsCharacter();
    ShowStatus(character ? TextContainer::SP + ": " + std::to_string(selectedCharacter->SP()) + "/" +
                               std::to_string(selectedCharacter->FullSP())
                         : "");
    const std::vector<IWindowSpell*> spells =
        selectedCharacter ? selectedCharacter->WindowSpells() : std::vector<IWindowSpell*>{};
    // A null selectedCharacter also has no spells and returns here, which is why the callback
    // below can dereference it unchecked.
    if (spells.empty()) {
        ClearLines(0);
        SetLine(0, TextContainer::SpellsEmpty, White());
        return;
    }
    DrawEntries(static_cast<int>(spells.size()), selectedSpell, [&](int e, int line, bool isSelected) {
        IWindowSpell* spell = spells[e];
        // The caster must be alive, the spell must accept the situation and the SP must cover the
        // cost: with 5 SP a spell costing 5 passes and one costing 6 is grey.
        const bool castable =
            spell && !selectedCharacter->isDead() &&
            spell->CanBeCast(isEnemyAvailable, isEnemyTouch, canSummon, canTeleport, combat) &&
            selectedCharacter->SP() >= spell->SpellPoints();
        DrawSpell(spell, line, isSelected, castable);
    });
}

void ViewWindowManager::DrawSpell(IWindowSpell* spell, int position, bool isSelected, bool canBeCast) {
    if (!spell) return;
    const rt::Color color = isSelected ? Yellow() : canBeCast ? White() : Grey();
    SetLine(position, spell->SpellName() + " (" + std::to_string(spell->SpellPoints()) + ")", color);
}

namespace {
// One member's line of the target text: the target in yellow, those the spell cannot help in grey.
std::string TargetLine(IWindowCombatant* member, bool isTarget, bool greyed, const std::string& points) {
    // The target's yellow is chosen before grey, so a target the spell cannot help is still marked
    // as the target.
    const std::string tag = isTarget ? TextContainer::ColorYellow
                            : greyed ? TextContainer::ColorLightGray
                                     : "";
    // The line break sits inside the colour tag, and the closing tag is added only when one was
    // opened.
    return tag + "\n" + member->Label() + " (" + points + ")" + (tag.empty() ? "" : "</color>");
}
}  // namespace

void ViewWindowManager::DrawSpellsTargetSelector(IWindowSpell* spell, IWindowCombatant*,
                                                 IWindowCombatant* target, bool overshoot) {
    // A missing spell is given a kind that is neither Restore nor Heal; both cases empty the text
    // below.
    const SpellType type = spell ? spell->SpellKind() : SpellType::Damage;
    if (!spell || (type != SpellType::Restore && type != SpellType::Heal)) {
        DrawText("");
        return;
    }
    const bool restore = type == SpellType::Restore;
    std::string result = restore ? TextContainer::CastingTargetToRestore : TextContainer::CastingTargetToHeal;
    for (int i = 0; i < 3; ++i) {
        IWindowCombatant* m = PartyMember(i);
        if (!m) continue;
        // Restore greys members without any SP to fill, heal greys the dead, and overshoot changes
        // neither. It only lifts the grey from members already full: a living member at 20/20 HP
        // is grey without it and plain with it.
        const bool greyed = restore ? m->FullSP() <= 0 || (m->SP() >= m->FullSP() && !overshoot)
                                    : m->isDead() || (m->HPActual() >= m->FullHP() && !overshoot);
        const std::string points =
            restore
                ? TextContainer::SP + " " + std::to_string(m->SP()) + "/" + std::to_string(m->FullSP())
                : TextContainer::HP + " " + std::to_string(m->HPActual()) + "/" + std::to_string(m->FullHP());
        result += TargetLine(m, m == target, greyed, points);
    }
    DrawText(result);
}

void ViewWindowManager::DrawJournal(const std::vector<IJournalEntry*>& journalEntries, int selected) {
    // An empty journal leaves all lines blank, with no message of its own.
    DrawEntries(static_cast<int>(journalEntries.size()), selected, [&](int e, int line, bool isSelected) {
        DrawJournalItem(journalEntries[e], isSelected, line);
    });
}

void ViewWindowManager::DrawJournalItem(IJournalEntry* journalEntry, bool isSelected, int position) {
    if (!journalEntry) return;
    // A completed entry is grey only while it is not selected.
    const rt::Color color = isSelected ? Yellow() : journalEntry->completed() ? Grey() : White();
    SetLine(position, journalEntry->GetLabel(), color);
}

void ViewWindowManager::DrawList(const std::vector<std::string>* elements, int selected, int top) {
    // A null list leaves the lines as they were, whereas an empty one clears them.
    if (!elements) return;
    const int count = static_cast<int>(elements->size());
    const int lines = LineCount();
    if (count <= lines) {
        for (int e = 0; e < count; ++e) SetLine(e, (*elements)[e], e == selected ? Yellow() : White());
        ClearLines(count);
        return;
    }
    // Keeps the whole window inside the list. With 10 entries and 5 lines, top 5 shows 5 to 9; top
    // 6 would need entry 10, so first falls back to 10 - 5 = 5. A negative top becomes 0.
    const int first = top + lines - 1 >= count ? count - lines : std::max(top, 0);
    for (int i = 0; i < lines; ++i)
        SetLine(i, (*elements)[first + i], first + i == selected ? Yellow() : White());
}
