// SPDX-License-Identifier: MIT
// The two menus of a fight, opened for a roster adventurer as if it were their turn: the spell menu of
// the wizard and the item menu of the fighter, with the game's own spells and catalogue items. What a
// page lends (spells, the pack, the weapon in hand, the battle's list) is given back afterwards.
#include <string>
#include <vector>

#include "app/gallery_pages.h"
#include "game/combat/combat_view.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"

namespace {

template <class T>
std::vector<T*> ByName(const std::vector<T*>& catalogue, const std::vector<std::string>& names,
                       std::string (T::*nameOf)()) {
    std::vector<T*> found;
    for (const std::string& name : names)
        for (T* entry : catalogue)
            if ((entry->*nameOf)() == name) {
                found.push_back(entry);
                break;
            }
    return found;
}

// One adventurer made the combatant whose turn it is, with the catalogue's spells and items in hand;
// only pointers to the prototypes are lent, so nothing is copied and nothing is left behind.
class Turn {
public:
    bool Lend(const std::string& member, const std::vector<std::string>& spells,
              const std::vector<std::string>& items, const std::string& weapon) {
        hero_ = CharacterManager::GetCharacter(member);
        if (!hero_) return false;
        savedSpells_ = hero_->spells;
        savedInventory_ = hero_->inventory;
        savedWeapon_ = hero_->itemWeapon;
        savedCombatants_ = CombatView::combatants;
        savedSelected_ = CombatView::selectedCombatantID;
        hero_->spells = ByName(CharacterManager::spells, spells, &Spell::SpellName);
        hero_->inventory = ByName(ItemManager::items, items, &Item::ItemName);
        const std::vector<Item*> inHand = ByName(ItemManager::items, {weapon}, &Item::ItemName);
        hero_->itemWeapon = inHand.empty() ? nullptr : inHand[0];
        CombatView::combatants = {hero_};
        CombatView::selectedCombatantID = 0;
        return true;
    }
    void Return() {
        if (!hero_) return;
        hero_->spells = savedSpells_;
        hero_->inventory = savedInventory_;
        hero_->itemWeapon = savedWeapon_;
        CombatView::combatants = savedCombatants_;
        CombatView::selectedCombatantID = savedSelected_;
        hero_ = nullptr;
    }

private:
    Character* hero_ = nullptr;
    std::vector<Spell*> savedSpells_;
    std::vector<Item*> savedInventory_;
    Item* savedWeapon_ = nullptr;
    std::vector<Combatant*> savedCombatants_;
    int savedSelected_ = 0;
};

Turn turn;

struct MenuSample {
    const char* name;
    const char* member;
    std::vector<std::string> spells, items;
    std::string weapon;
    std::vector<int> keys;  // pressed once the menu is open
};

// No monster next to the caster, room to summon: the touch spells and flasks are listed greyed.
GalleryPage MenuPage(const MenuSample& sample, bool spellMenu) {
    return {sample.name,
            [sample, spellMenu](GalleryContext& c) {
                BeginScreen(c);
                IView* menu = spellMenu ? static_cast<IView*>(CombatCastingView::instance)
                                        : static_cast<IView*>(CombatInventoryView::instance);
                if (!menu || !turn.Lend(sample.member, sample.spells, sample.items, sample.weapon)) return;
                CombatCastingView::isEnemyTouch = CombatInventoryView::isEnemyTouch = false;
                CombatCastingView::canSummon = CombatInventoryView::canSummon = true;
                GameManager::PushView(menu);
                for (int key : sample.keys) GameManager::OnButton(key);
            },
            [](GalleryContext&) {
                IView* shown = GameManager::GetView();
                if (shown == CombatCastingView::instance || shown == CombatInventoryView::instance)
                    GameManager::PopView();
                turn.Return();
            }};
}
}  // namespace

std::vector<GalleryPage> CombatMenuPages() {
    return {
        MenuPage({"combat_spell_menu",
                  "Corvin",
                  {"Spark", "Frost Touch", "Shield", "Call Wolf", "Fireball"},
                  {},
                  "",
                  {7, 7}},
                 true),
        MenuPage(
            {"combat_item_menu",
             "Oskar",
             {},
             {"Long Sword", "Hand Axe", "Healing Potion", "Scroll of Fire", "Wand of Sparks", "Venom Dagger"},
             "Long Sword",
             {7}},
            false),
    };
}
