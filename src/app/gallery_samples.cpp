// SPDX-License-Identifier: MIT
#include "app/gallery_samples.h"

#include <stdexcept>

#include "runtime/assets/assets.h"

// Takes the texts and the icon by value and moves them into place, which saves a second copy of
// the strings that MakeItems builds from its literals. A bonus or charge count of 0 stands for
// none, and GetLabel then leaves it out.
SampleItem::SampleItem(std::string name, int bonus, int charges, WearableType type, rt::SpriteRef icon,
                       std::string description, int value)
    : name_(std::move(name)),
      bonus_(bonus),
      charges_(charges),
      type_(type),
      icon_(std::move(icon)),
      description_(std::move(description)),
      value_(value) {}

// Name, bonus and charges, the way the rules label their items.
std::string SampleItem::GetLabel() {
    std::string label = name_;
    // A plus has to be written out, while to_string brings its own minus: 2 gives Chain Mail +2
    // and -1 gives Rusty Dagger -1. Charges go in brackets, as in Healing Potion [3].
    if (bonus_ > 0) label += " +" + std::to_string(bonus_);
    if (bonus_ < 0) label += " " + std::to_string(bonus_);
    if (charges_ > 0) label += " [" + std::to_string(charges_) + "]";
    return label;
}

// Looks the slot up with find, so asking about an empty slot does not add an entry to the worn
// items. Callers must expect nullptr.
IWindowItem* SampleCharacter::EquippedItem(WearableType type) {
    auto it = worn.find(type);
    return it == worn.end() ? nullptr : it->second;
}

// Decides from the item alone and ignores the five flags. The bracket it looks for is the one
// GetLabel writes for charges above 0, so the potion and the scroll pass and a sword does not. A
// change to the label format would change this answer too.
bool SampleCharacter::CanUse(IWindowItem* item, bool, bool, bool, bool, bool) {
    return item->ItemType() == WearableType::None && item->GetLabel().find('[') != std::string::npos;
}

// Compares addresses, not names or values, so two items that are alike in everything still count
// as different ones.
bool SampleCharacter::IsEquipped(IWindowItem* item) {
    for (const auto& [type, wornItem] : worn)
        if (wornItem == item) return true;
    return false;
}

// Turns the list around: the order holds player ids by turn, and this finds the turn of one id.
// With the order 1, 0, 2, player 0 gets turn 1. An id that is not in the list gets 0.
int SampleParty::GetTurnOrder(int playerId) const {
    for (size_t t = 0; t < order.size(); ++t)
        if (order[t] == playerId) return static_cast<int>(t);
    return 0;
}

// Picture already uses assets_ while the members are being initialized. C++ initializes them in
// the order of their declaration in the class, so assets_ must be declared ahead of everything
// that loads a picture.
GallerySamples::GallerySamples(rt::Assets& assets)
    : assets_(assets),
      warrior("Aldric", Picture("figure_warrior.png")),
      ranger("Wren", Picture("figure_ranger.png")),
      wizard("Maelis", Picture("figure_wizard.png")),
      town(Picture("vignette_town.png")),
      forest(Picture("vignette_forest.png")),
      dungeon(Picture("vignette_dungeon.png")),
      goblin(Picture("figure_goblin.png")),
      skeleton(Picture("figure_skeleton.png")),
      wolf(Picture("figure_wolf.png")),
      chest(Picture("figure_chest.png")) {
    warrior.hp = 21, warrior.hpFull = 24;
    ranger.hp = 9, ranger.hpFull = 17;
    wizard.hp = 11, wizard.hpFull = 11, wizard.sp = 6, wizard.spFull = 14;
    // The party points at members of this same object, so the samples must stay at one address and
    // outlive whatever uses the party.
    party.members = {&warrior, &ranger, &wizard};
    party.gold = 1250;
    party.cell = town;
    // Equip comes after MakeItems because it looks its items up by name, and the lookup throws
    // while the list is empty.
    MakeItems();
    MakeSpells();
    MakeJournal();
    Equip();
}

rt::SpriteRef GallerySamples::Picture(const std::string& name) {
    std::string error;
    rt::PictureRequest picture;
    picture.file = "art/windows/samples/" + name;
    rt::SpriteRef sprite = assets_.LoadSprite(picture, &error);
    // A missing picture ends in an exception with the loader's message, so callers can use the
    // returned sprite without testing it.
    if (!sprite) throw std::runtime_error(error);
    return sprite;
}

void GallerySamples::MakeItems() {
    struct Figure {
        const char* name;
        int bonus, charges;
        WearableType type;
        const char* icon;
        const char* description;
        int value;
    };
    // The names serve as lookup keys for Item, so they must be unique and match the names that
    // Equip and the pages ask for. Charges appear twice, as a number and inside the description,
    // and have to be changed in both.
    const Figure figures[] = {
        {"Longsword", 1, 0, WearableType::Weapon, "icon_sword.png",
         "(Warrior, Ranger)\nMelee damage: 3 - 9\nTo hit bonus: 1\n", 120},
        {"Hunting Bow", 0, 0, WearableType::Weapon, "icon_bow.png", "(Ranger)\nRanged damage: 2 - 7\n", 90},
        {"Oak Buckler", 0, 0, WearableType::Shield, "icon_shield.png", "(Warrior)\nArmor class: 1\n", 40},
        {"Iron Helm", 0, 0, WearableType::Hat, "icon_helmet.png", "(Warrior, Ranger)\nArmor class: 1\n", 35},
        {"Chain Mail", 2, 0, WearableType::Armour, "icon_armour.png",
         "(Warrior)\nArmor class: 5\nAwareness bonus: -1\n", 300},
        {"Amulet of Warding", 0, 0, WearableType::Amulet, "icon_amulet.png",
         "Resistance: 2\n<color=#d1e17cff>Cold to the touch, it hums when magic is near.</color>", 250},
        {"Healing Potion", 0, 3, WearableType::None, "icon_potion.png",
         "Charges left: 3\nEffect: Heal 4 - 10\nTarget: Touch\n", 25},
        {"Scroll of Sparks", 0, 1, WearableType::None, "icon_scroll.png",
         "Charges left: 1\nEffect: Damage 2 - 8\nTarget: Range\n", 30},
        {"Ring of Ease", 0, 0, WearableType::Amulet, "icon_ring.png", "Toughness bonus: 1\n", 150},
        {"Rusty Dagger", -1, 0, WearableType::Weapon, "icon_sword.png", "Melee damage: 1 - 3\n", 4},
        {"Spare Buckler", 0, 0, WearableType::Shield, "icon_shield.png", "Armor class: 1\n", 40},
        {"Traveller's Cap", 0, 0, WearableType::Hat, "icon_helmet.png", "Armor class: 1\n", 12},
    };
    // Each item is allocated on its own, so its address holds when the vector grows. The packs and
    // worn slots keep such plain pointers.
    for (const Figure& s : figures)
        items.push_back(std::make_unique<SampleItem>(s.name, s.bonus, s.charges, s.type, Picture(s.icon),
                                                     s.description, s.value));
}

// The order matters: the spell target pages pick Mend Wounds by index 0 and Mind Well by index 3,
// so new spells belong at the end.
void GallerySamples::MakeSpells() {
    spells.push_back(std::make_unique<SampleSpell>("Mend Wounds", 2, SpellType::Heal, true));
    spells.push_back(std::make_unique<SampleSpell>("Spark", 1, SpellType::Damage, false));
    spells.push_back(std::make_unique<SampleSpell>("Stone Skin", 3, SpellType::Enhance, true));
    spells.push_back(std::make_unique<SampleSpell>("Mind Well", 4, SpellType::Restore, true));
    spells.push_back(std::make_unique<SampleSpell>("Fire Storm", 9, SpellType::Damage, false));
    spells.push_back(std::make_unique<SampleSpell>("Call of the Wild", 7, SpellType::Summon, false));
    for (auto& spell : spells) wizard.spells.push_back(spell.get());
}

void GallerySamples::MakeJournal() {
    const char* notes[][2] = {
        {"The miller's lost mule", "The mule was last seen near the old ford."},
        {"Wolves at the ford", "Clear the ford of wolves so the carts can pass."},
        {"A letter for the abbot", "Deliver the sealed letter to the abbey."},
        {"The crypt beneath the hill", "Something stirs under the hill west of town."},
        {"Ferry to the isles", "Find a captain willing to sail to the isles."},
        {"The smith's apprentice", "The apprentice went into the woods and did not return."},
        {"Goblin raiders", "Raiders strike the farms by night."},
        {"Herbs for the healer", "Bring three moonleaf herbs to the healer."},
        {"The silent bell", "Why has the tower bell not rung for a month?"},
        {"Old debts", "Karl wants his hundred gold pieces back."},
        {"The sunken shrine", "A shrine lies under the lake's waters."},
        {"Tracks in the snow", "Strange tracks lead up into the pass."},
    };
    int index = 0;
    // The flag is true for every third note beginning with the second, which means indexes 1, 4, 7
    // and 10. Inserting a note shifts the flag for those after it and changes which entries a
    // shortened journal shows.
    for (const auto& note : notes)
        journal.push_back(std::make_unique<SampleJournalEntry>(note[0], index++ % 3 == 1, note[1]));
}

void GallerySamples::Equip() {
    // The warrior carries the helm without wearing it, so his hat slot stays empty. Worn pieces
    // are the same pointers as in the pack, which is what lets IsEquipped recognize them.
    warrior.items = {Item("Longsword"),       Item("Oak Buckler"),    Item("Iron Helm"),
                     Item("Chain Mail"),      Item("Healing Potion"), Item("Rusty Dagger"),
                     Item("Scroll of Sparks")};
    warrior.worn = {{WearableType::Weapon, Item("Longsword")},
                    {WearableType::Shield, Item("Oak Buckler")},
                    {WearableType::Armour, Item("Chain Mail")}};
    ranger.items = {Item("Hunting Bow"), Item("Traveller's Cap"), Item("Ring of Ease")};
    ranger.worn = {{WearableType::Weapon, Item("Hunting Bow")}};
}

// Searches by the bare name, so callers ask for Longsword and not for the label Longsword +1. An
// unknown name is treated as a programming error and throws, so the result is never null.
SampleItem* GallerySamples::Item(const std::string& name) const {
    for (const auto& item : items)
        if (item->ItemName() == name) return item.get();
    throw std::logic_error("no sample item " + name);
}
