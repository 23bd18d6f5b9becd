// SPDX-License-Identifier: MIT
// The inventory in its plain, shop and loot modes, and the target selector for giving, drawn with the
// game's own roster and catalogue items. The party lends two adventurers for each page; the copies
// handed out are taken back and destroyed afterwards.
#include <memory>

#include "app/gallery_pages.h"
#include "app/gallery_samples.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/world/party.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/scene.h"

namespace {
// The scene keeps these views in its inventory file; a scene without them gets them here.
void EnsureViews(rt::Scene& scene) {
    if (InventoryView::instance && SelectTargetView::instance) return;
    rt::SceneObject& views = scene.Root().AddChild("GalleryInventoryViews");
    auto& inventory = views.AddChild("InventoryView").AddComponent<InventoryView>();
    views.AddChild("SelectTargetView").AddComponent<SelectTargetView>();
    inventory.emptyCharacterForDrop = &views.AddChild("EmptyCharacterForDrop").AddComponent<Character>();
    scene.Activate(views);
}

rt::SpriteRef Art(rt::Scene& scene, const std::string& file) {
    rt::PictureRequest picture;
    picture.file = file;
    std::string error;
    return scene.Services().assets->LoadSprite(picture, &error);
}

// Two roster adventurers in the party's first places, extra catalogue copies in their packs, and a
// purse; all of it undone when the page is done.
class Lending {
public:
    bool Lend(const std::vector<std::string>& oskarsExtras, int tamsinFill) {
        party_ = Party::instance;
        oskar_ = CharacterManager::GetCharacter("Oskar");
        tamsin_ = CharacterManager::GetCharacter("Tamsin");
        if (!party_ || !oskar_ || !tamsin_) return false;
        savedMembers_ = party_->characters;
        savedGold_ = party_->gold;
        savedWindows_ = ViewWindowManager::party;
        party_->characters = {oskar_, tamsin_, nullptr};
        party_->gold = 230;
        ViewWindowManager::party = party_;
        for (const std::string& name : oskarsExtras) Hand(oskar_, name);
        while (static_cast<int>(tamsin_->inventory.size()) < tamsinFill) Hand(tamsin_, "Antidote");
        return true;
    }
    void Return() {
        if (!party_) return;
        for (Character* member : {oskar_, tamsin_})
            for (Item* copy : copies_) member->RemoveItem(copy, false);
        for (Item* copy : copies_) copy->GetScene().Destroy(copy->Object());
        copies_.clear();
        party_->characters = savedMembers_;
        party_->gold = savedGold_;
        ViewWindowManager::party = savedWindows_;
        party_ = nullptr;
    }
    // A fresh copy of a catalogue item, kept track of; none when the catalogue lacks it.
    Item* Copy(const std::string& name, Character* holder) {
        for (Item* prototype : ItemManager::items)
            if (prototype->itemName == name) {
                rt::Scene& scene = prototype->GetScene();
                Item* copy = scene.Instantiate(prototype->Object(), holder->Object()).GetComponent<Item>();
                copies_.push_back(copy);
                return copy;
            }
        return nullptr;
    }
    std::vector<Item*> Pile(const std::vector<std::string>& names) {
        std::vector<Item*> pile;
        for (const std::string& name : names)
            if (Item* copy = Copy(name, InventoryView::instance->emptyCharacterForDrop)) pile.push_back(copy);
        return pile;
    }

private:
    void Hand(Character* member, const std::string& name) {
        if (Item* copy = Copy(name, member)) member->AddItem(copy, false, true);
    }

    Party* party_ = nullptr;
    Character *oskar_ = nullptr, *tamsin_ = nullptr;
    std::vector<Character*> savedMembers_;
    int savedGold_ = 0;
    IWindowParty* savedWindows_ = nullptr;
    std::vector<Item*> copies_;
};

Lending lending;
std::vector<Item*> pile;  // the page's shop stock or loot, alive while its page is shown

struct InventorySample {
    const char* name;
    std::vector<std::string> extras;  // for Oskar
    int tamsinFill;
    std::vector<std::string> pile;
    bool shop, loot;
    std::vector<int> keys;  // pressed once the inventory is open
};

std::vector<InventorySample> Samples() {
    return {
        {"inventory_plain", {"Long Sword", "Antidote"}, 0, {}, false, false, {7, 7, 7, 7, 7}},
        {"inventory_shop",
         {"Healing Potion"},
         0,
         {"Long Sword", "Chain Mail", "Iron Helm", "Mana Potion", "Wand of Sparks", "Crown of Kings"},
         true,
         false,
         {}},
        {"inventory_shop_selling", {"Healing Potion"}, 0, {"Long Sword"}, true, false, {3}},
        {"inventory_loot", {}, 0, {"Dagger", "Mana Potion", "Copper Ring"}, false, true, {}},
        {"select_target_give_full", {"Healing Potion"}, 9, {}, false, false, {2, 3}},
    };
}

GalleryPage InventoryPage(const InventorySample& sample) {
    return {sample.name,
            [sample](GalleryContext& c) {
                BeginScreen(c);
                rt::Scene& scene = c.windows.GetScene();
                EnsureViews(scene);
                if (!lending.Lend(sample.extras, sample.tamsinFill)) return;
                pile = lending.Pile(sample.pile);
                const rt::SpriteRef keeper = sample.shop   ? Art(scene, "art/encounters/baker.png")
                                             : sample.loot ? c.samples.chest
                                                           : nullptr;
                InventoryView* inventory = InventoryView::instance;
                inventory->selectedCharacter = 0;
                inventory->Setup(GameManager::GetView(), false, &pile, sample.shop, sample.loot, 50, 100,
                                 keeper, false, false, false, false, true,
                                 sample.shop ? Art(scene, "art/vignettes/town.png") : nullptr);
                GameManager::PushView(inventory);
                for (int key : sample.keys) GameManager::OnButton(key);
            },
            [](GalleryContext&) {
                // The selector is cancelled, so that nothing changes hands on the way out.
                if (GameManager::GetView() == SelectTargetView::instance) GameManager::OnButton(8);
                if (GameManager::GetView() == InventoryView::instance) GameManager::PopView();
                lending.Return();
                pile.clear();
            }};
}
}  // namespace

std::vector<GalleryPage> InventoryPages() {
    std::vector<GalleryPage> pages;
    for (const InventorySample& sample : Samples()) pages.push_back(InventoryPage(sample));
    return pages;
}
