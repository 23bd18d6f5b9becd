// SPDX-License-Identifier: MIT
// The roster's part of a saved game: every character by its object name, content by name.
#include "game/managers/character_manager.h"
#include "game/managers/item_manager.h"
#include "game/persistence/save_records.h"
#include "game/rules/character.h"
#include "game/rules/character_sprite.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "runtime/scene/scene_object.h"

namespace {
// The last portrait showing the picture: portraits that share a picture are one and the same look.
std::string PortraitName(const rt::SpriteRef& picture) {
    // Stays empty when the picture is unset or no portrait shows it. The loop does not stop at a
    // match, so a later one replaces an earlier one.
    std::string name;
    for (const CharacterSprite* portrait : CharacterManager::characterSprites)
        if (picture && portrait->sprite == picture) name = portrait->Object().Name();
    return name;
}

// Compares addresses, not names, so only a template from the manager's list gets a name; null or a
// foreign template gives an empty string.
std::string TemplateName(const CharacterTemplate* characterTemplate) {
    for (const CharacterTemplate* candidate : CharacterManager::characterTemplates)
        if (candidate == characterTemplate) return candidate->Object().Name();
    return "";
}

// The first object with that name wins, and null means none was found. The loaders here take null
// as a reason to keep what the character already has.
template <class T>
T* Named(const std::vector<T*>& list, const std::string& name) {
    for (T* item : list)
        if (item->Object().Name() == name) return item;
    return nullptr;
}

// Searches by spellName, the same member SaveOf writes, and not by scene object name as Named
// does.
Spell* CatalogueSpell(const std::string& spellName) {
    for (Spell* spell : CharacterManager::spells)
        if (spell->spellName == spellName) return spell;
    return nullptr;
}

// Gives the shared prototype, which must not take on saved values itself; LoadItems writes them to
// the copy that AddItem returns.
Item* Prototype(const std::string& itemName) {
    for (Item* item : ItemManager::items)
        if (item->itemName == itemName) return item;
    return nullptr;
}

// The counterpart of LoadCharacter: a field added to one needs adding to the other. Pointers are
// written as names, since addresses mean nothing in a later session.
SaveCharacter SaveOf(const Character& c) {
    SaveCharacter save;
    save.name = c.Object().Name();
    save.sprite = PortraitName(c.sprite);
    save.spriteOriginal = PortraitName(c.spriteOriginal);
    save.characterClass = c.characterClass;
    save.characterClassOriginal = c.characterClassOriginal;
    save.template_ = TemplateName(c.characterTemplate);
    save.templateOriginal = TemplateName(c.characterTemplateOriginal);
    save.characterName = c.characterName;
    save.position = SavedPosition(c.position());
    save.xp = c.xp;
    save.attributeAccuracy = c.attributeAccuracy;
    save.attributeStrength = c.attributeStrength;
    save.attributeAwareness = c.attributeAwareness;
    save.attributeToughness = c.attributeToughness;
    save.hpFull = c.hpFull;
    save.hpActual = c.hpActual;
    save.spFull = c.spFull;
    save.spActual = c.spActual;
    // Our characters always have a spell list and an inventory, so an empty one is written as an
    // empty array: null would keep whatever list the character had before loading.
    save.spells.emplace();
    for (const Spell* spell : c.spells) save.spells->push_back(spell->spellName);
    save.items.emplace();
    // The name leads back only to the prototype, so whatever differs from one copy to another has
    // to be stored beside it.
    for (const Item* item : c.inventory)
        save.items->push_back({item->itemName, c.isEquipped(item), item->charges, item->bonus});
    save.abilities = c.abilities;
    save.inspirers.emplace();
    for (const Character* inspirer : c.inspiredBy) save.inspirers->push_back(inspirer->Object().Name());
    return save;
}

// The two flags are not in the record; they are taken again from the original portrait, even when
// the current portrait is a different one. An unknown portrait name leaves the matching picture
// unchanged.
void LoadPortraits(Character& c, const SaveCharacter& save) {
    if (const CharacterSprite* original = Named(CharacterManager::characterSprites, save.spriteOriginal)) {
        c.spriteOriginal = original->sprite;
        c.isMale = original->male;
        c.isBlack = original->black;
    }
    if (const CharacterSprite* current = Named(CharacterManager::characterSprites, save.sprite))
        c.sprite = current->sprite;
}

// Plain values are overwritten unconditionally, while a template that cannot be found or a
// position that cannot be restored leaves the present one in place.
void LoadSheet(Character& c, const SaveCharacter& save) {
    c.characterClass = save.characterClass;
    c.characterClassOriginal = save.characterClassOriginal;
    if (CharacterTemplate* found = Named(CharacterManager::characterTemplates, save.template_))
        c.characterTemplate = found;
    if (CharacterTemplate* found = Named(CharacterManager::characterTemplates, save.templateOriginal))
        c.characterTemplateOriginal = found;
    c.characterName = save.characterName;
    if (const auto position = PositionFromSave(save.position)) c.position(*position);
    c.xp = save.xp;
    c.attributeAccuracy = save.attributeAccuracy;
    c.attributeStrength = save.attributeStrength;
    c.attributeAwareness = save.attributeAwareness;
    c.attributeToughness = save.attributeToughness;
    c.hpFull = save.hpFull;
    c.hpActual = save.hpActual;
    c.spFull = save.spFull;
    c.spActual = save.spActual;
}

void LoadItems(Character& c, const std::optional<std::vector<SaveItem>>& items) {
    // The slots are emptied before the inventory is reset, so that none goes on holding an item of
    // the old inventory.
    for (WearableType slot : {WearableType::Weapon, WearableType::Shield, WearableType::Hat,
                              WearableType::Armour, WearableType::Amulet})
        c.UnEquip(slot);
    c.ResetInventory();
    // The reset has already happened here, so a record without an item list leaves the character
    // with a reset inventory, whereas missing spells, abilities or inspirers keep the present
    // ones.
    if (!items) return;
    for (const SaveItem& saved : *items) {
        Item* copy = c.AddItem(Prototype(saved.name), true, true);
        if (!copy) continue;
        // Bonus and charges are set before Equip, so the item already has its saved values when it
        // is put on.
        copy->bonus = saved.bonus;
        copy->charges = saved.charges;
        if (saved.equipped) c.Equip(copy, true);
    }
}

void LoadCharacter(Character& c, const SaveCharacter& save) {
    LoadPortraits(c, save);
    LoadSheet(c, save);
    if (save.spells) {
        // The new list is built aside and then replaces the old one; unknown spell names drop out
        // and the others keep their saved order.
        std::vector<Spell*> known;
        for (const std::string& name : *save.spells)
            if (Spell* spell = CatalogueSpell(name)) known.push_back(spell);
        c.spells = std::move(known);
    }
    LoadItems(c, save.items);
    if (save.abilities) c.abilities = *save.abilities;
    if (save.inspirers) {
        c.inspiredBy.clear();
        // Looks among the live roster, so an inspirer is found even if its own record has yet to
        // be loaded.
        for (const std::string& name : *save.inspirers)
            if (Character* inspirer = CharacterManager::GetCharacter(name)) c.inspiredBy.push_back(inspirer);
    }
}
}  // namespace

SaveCharacters CharacterManager::Save() {
    SaveCharacters save;
    save.characters.emplace();
    for (const Character* character : characters) save.characters->push_back(SaveOf(*character));
    return save;
}

void CharacterManager::Load(const SaveCharacters& save) {
    if (!save.characters || save.characters->size() != characters.size()) return;
    // Records are matched by name, not by position, so a different order does no harm.
    for (const SaveCharacter& record : *save.characters)
        if (Character* character = GetCharacter(record.name)) LoadCharacter(*character, record);
}
