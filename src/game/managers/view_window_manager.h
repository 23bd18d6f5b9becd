// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/rules_enums.h"
#include "game/ui/journal_entry.h"
#include "game/ui/save_state_preview.h"
#include "game/ui/text_with_shadow.h"
#include "game/ui/window_sources.h"
#include "game/views/view_interfaces.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The text-window screen: main text, status window, vignette with its cast, equipment slots, list
// lines, information and comparison windows, letter grid, formation and party overview. Views reset
// it and then draw what they need; nothing else touches these elements.
class ViewWindowManager : public rt::Component {
public:
    // Set by Created, so it is null before that, and the manager created last takes the place of
    // an earlier one.
    static ViewWindowManager* instance;
    // The party as the windows read it; published by the party when the scene starts.
    static IWindowParty* party;

    // Filled in by the constructor with the game's yellow; unSelectedColor starts as opaque white.
    rt::Color selectedColor;
    rt::Color unSelectedColor{1, 1, 1, 1};
    TextWithShadow* text = nullptr;
    // The background and textGold form one status window. Both the gold display and the inventory
    // clean-up work on it, so clearing the inventory also blanks a gold amount on show.
    rt::SceneObject* textGoldBackground = nullptr;
    TextWithShadow* textGold = nullptr;
    TextWithShadow* smallInfoText = nullptr;
    rt::SceneObject* vignette = nullptr;
    // One row for both sides: slots 0 to 2 hold the party in reverse order, enemies follow from
    // slot 3, and target lists use the row from slot 0. The order in the scene must follow this.
    // Entries may be null and are then skipped.
    std::vector<rt::SpriteRenderer*> vignetteCastSprites;
    rt::SpriteRenderer* weaponRenderer = nullptr;
    rt::SpriteRenderer* shieldRenderer = nullptr;
    rt::SpriteRenderer* hatRenderer = nullptr;
    rt::SpriteRenderer* armorRenderer = nullptr;
    rt::SpriteRenderer* amuletRenderer = nullptr;
    TextWithShadow* weaponText = nullptr;
    TextWithShadow* shieldText = nullptr;
    TextWithShadow* hatText = nullptr;
    TextWithShadow* armorText = nullptr;
    TextWithShadow* amuletText = nullptr;
    // One picture per equipment slot, in the same order as the renderers and texts above. Slot
    // carries a pointer to such a picture.
    rt::SpriteRef weaponEmptySprite;
    rt::SpriteRef shieldEmptySprite;
    rt::SpriteRef hatEmptySprite;
    rt::SpriteRef armorEmptySprite;
    rt::SpriteRef amuletEmptySprite;
    // The number of entries is the number of lines a list window has; see LineCount.
    std::vector<TextWithShadow*> inventoryItems;
    int inventoryWindowStart = 0;
    rt::SpriteRenderer* inventorySelectedItem = nullptr;
    // Not a described field: Started fills it from the children of letterParentObject, so it is
    // empty before then.
    std::vector<TextWithShadow*> letters;
    rt::SceneObject* letterParentObject = nullptr;
    std::vector<TextWithShadow*> formationTurnOrder;
    rt::SpriteRenderer* turnOrderSpriteRenderer = nullptr;
    std::vector<rt::SpriteRenderer*> turnOrderCharacterSpriteRenderers;
    rt::SpriteRenderer* formationSpriteRenderer = nullptr;
    std::vector<rt::SpriteRenderer*> formationCharacterSpriteRenderers;
    std::vector<TextWithShadow*> partyOverviewMembers;
    std::vector<rt::SpriteRenderer*> partyOverviewPortraitMembers;
    TextWithShadow* compareWindowText = nullptr;
    rt::SceneObject* compareWindow = nullptr;
    rt::SceneObject* compareWindowPositionTop = nullptr;

    // The leading spaces move the sign to the right within its line. The escape code keeps
    // non-ASCII characters out of the source, and both markers need the same number of spaces to
    // line up.
    static inline const std::string kTopMarker = "               \u00BB";
    static inline const std::string kBottomMarker = "               \u00AB";

    ViewWindowManager();
    void Created() override;
    void Started() override;

    // Whole screen
    void Reset();
    // Centres on this object's own world position, so moving the object in the scene moves the
    // view with it.
    void CenterCamera();

    // Main text and status window
    void DrawText(const std::string& textToSet);
    void RemoveText();
    void DrawGold();
    void RemoveGold();
    // Empties the list lines and the status text and hides the selection marker; lines are
    // blanked, not deactivated.
    void RemoveInventory();

    // Vignette and cast slots
    void DrawVignette(const rt::SpriteRef& sprite);
    // Changes one slot and leaves the rest alone. The overload below hides the whole cast first
    // and then draws its list from slot 0.
    void DrawVignetteCast(int pos, const rt::SpriteRef& sprite);
    void DrawVignetteCast(const std::vector<rt::SpriteRef>& sprites);
    // The facing outlasts RemoveVignetteCast, which just disables the renderers. Reset puts it
    // back: flipped for slots 0 to 2, unflipped from slot 3.
    void FlipVignetteCast(int pos, bool flip);
    void RemoveVignetteCast();
    void DrawParty();
    // The position counts enemies from 0, so position 1 is slot 4. RemoveEnemies clears from slot
    // 3 upwards and leaves the party standing.
    void DrawEnemySprite(int pos, const rt::SpriteRef& sprite);
    void RemoveEnemies();
    rt::Vec3 GetVignetteCharacterWorldPosition(const IWindowCombatant* character) const;
    void DrawTarget(int pos, ISelectableTarget* target);
    void DrawTargets(const std::vector<ISelectableTarget*>& targets);

    // Cursors
    void DrawCharacterCursor(int position, bool animate);
    void DrawCharacterTargetingCursor(int position);
    void DrawTargetSelectorCursor(int pos, bool animate);
    void DrawTargetTargetingSelectorCursor(int pos);
    // Hides the cursor without moving it, so its last position remains. The targeting cursor is a
    // separate object with its own method.
    void RemoveCursor();
    void RemoveTargetingCursor();

    // Equipment and save slots, information and comparison windows
    void DrawEquipment(IWindowCombatant* selectedCharacter, WearableType selectedType);
    void RemoveEquipment();
    void DrawSaveStates(const std::vector<std::optional<SaveStatePreview>>& previews, int selected,
                        const std::string& textToSet, const rt::SpriteRef& fallbackVignette);
    void DrawInfo(IInfoObject* infoObject, Combatant* combatant, Item* item, bool shortLabel);
    void RemoveSmallText();
    void DrawCompareWindow(const std::optional<std::string>& compareText);
    void RemoveCompareWindow();

    // Party overview
    void DrawPartyOverviewMember(int id, const std::string& textToSet);
    void DrawPartyOverviewMemberPortrait(int id, const rt::SpriteRef& sprite);
    void RemovePartyOverview();

    // Letter grid
    void SetLetterCapitals(bool caps);
    void DrawLetters(int selected);
    int GetLetterCount() const { return static_cast<int>(letters.size()); }
    // A fixed number, independent of how many letters Started finds, so a change to the grid in
    // the scene has to be matched here.
    int GetLetterRowCount() const { return 7; }
    std::string GetLetter(int selected) const;
    void RemoveLetters();

    // Formation picture and turn-order strip
    void DrawFormation();
    void DrawFormationCursor(int selectedCharacter);
    void RemoveFormation();

    // List windows
    void DrawInventory(IWindowCombatant* selectedCharacter, int selectedItem, bool isEnemyAvailable,
                       bool isEnemyTouch, bool canSummon, bool canTeleport, bool combat, bool shop, int rate,
                       bool hideInventorySize, bool showGold, bool allWhite);
    void DrawItem(IWindowCombatant* character, IWindowItem* item, int position, bool isSelected,
                  bool isEnemyAvailable, bool isEnemyTouch, bool canSummon, bool canTeleport, bool combat,
                  bool shop, int rate, bool allWhite);
    void DrawEquip(const std::vector<IWindowItem*>& items, int selectedItem, int equippedItem);
    void DrawEquipItem(const std::string& itemName, int position, bool isSelected, bool isEquipped);
    void DrawSpells(IWindowCombatant* selectedCharacter, int selectedSpell, bool isEnemyAvailable,
                    bool isEnemyTouch, bool canSummon, bool canTeleport, bool combat);
    void DrawSpell(IWindowSpell* spell, int position, bool isSelected, bool canBeCast);
    void DrawSpellsTargetSelector(IWindowSpell* spell, IWindowCombatant* caster, IWindowCombatant* target,
                                  bool overshoot);
    void DrawJournal(const std::vector<IJournalEntry*>& journalEntries, int selected);
    void DrawJournalItem(IJournalEntry* journalEntry, bool isSelected, int position);
    void DrawList(const std::vector<std::string>* elements, int selected, int top);

    // Connects scene field names to members; a member that is missing there keeps its default from
    // this class.
    static void Describe(rt::FieldSet<ViewWindowManager>& fields);

private:
    // One equipment slot as a set of plain pointers. It owns nothing and must not outlive the
    // elements it points to.
    struct Slot {
        WearableType type;
        rt::SpriteRenderer* icon;
        TextWithShadow* label;
        const rt::SpriteRef* emptySprite;
    };
    // The size matches the five groups of renderer, text and empty picture above. Another wearable
    // type needs new fields, their entries in Describe and a larger array.
    std::array<Slot, 5> Slots() const;
    // Null for a missing party and for a place below 0 or past the member count, so one test by
    // the caller covers these cases.
    IWindowCombatant* PartyMember(int place) const;
    // Null for a number outside the row and for an empty entry in it. Go through this instead of
    // indexing the vector with a number from a caller.
    rt::SpriteRenderer* CastSlot(int pos) const;
    // The flag picks between the two cursors of DataManager; if the chosen one is null, nothing
    // happens.
    void MoveCursorToSlot(int slot, bool targeting);
    int LineCount() const { return static_cast<int>(inventoryItems.size()); }
    void SetLine(int line, const std::string& lineText, const rt::Color& color);
    void ClearLines(int from);
    // Writes the text and makes both parts of the status window visible again.
    void ShowStatus(const std::string& statusText);
    // Takes any callable. The body is not in the class, so a source file that calls it must also
    // see the definition.
    template <class DrawEntry>
    void DrawEntries(int count, int selected, DrawEntry drawEntry);
};
