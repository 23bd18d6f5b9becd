// SPDX-License-Identifier: MIT
// The gear screens drawn with the game's own roster and catalogue: the roster's knight in his starting
// gear leads, with the ranger beside him, and carries a few spare catalogue copies, one of them for
// another class. The party and the knight's pack and gear are given back when the page is done.
#include <array>

#include "app/gallery_pages.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/equip_view.h"
#include "game/views/equipment_view.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"

namespace {
constexpr std::array<WearableType, 5> kSlots = {WearableType::Weapon, WearableType::Shield, WearableType::Hat,
                                                WearableType::Armour, WearableType::Amulet};

// The scene keeps these views in its equipment file; a scene without them gets them here.
void EnsureViews(rt::Scene& scene) {
    if (EquipmentView::instance && EquipView::instance) return;
    rt::SceneObject& views = scene.Root().AddChild("GalleryEquipmentViews");
    views.AddChild("EquipmentView").AddComponent<EquipmentView>().Created();
    views.AddChild("EquipView").AddComponent<EquipView>().Created();
    scene.Activate(views);
}

class KnightsParty {
public:
    bool Take(const std::vector<std::string>& spares) {
        party_ = Party::instance;
        knight_ = CharacterManager::GetCharacter("Oskar");
        Character* ranger = CharacterManager::GetCharacter("Tamsin");
        if (!party_ || !knight_ || !ranger) return false;
        savedMembers_ = party_->characters;
        savedWindows_ = ViewWindowManager::party;
        savedPack_ = knight_->inventory;
        for (size_t k = 0; k < kSlots.size(); ++k) savedGear_[k] = knight_->Equipped(kSlots[k]);
        party_->characters = {knight_, ranger, nullptr};
        ViewWindowManager::party = party_;
        for (const std::string& name : spares) Hand(name);
        return true;
    }
    void Give() {
        if (!party_) return;
        for (Item* copy : copies_) {
            knight_->RemoveItem(copy, false);
            copy->GetScene().Destroy(copy->Object());
        }
        copies_.clear();
        knight_->inventory = savedPack_;
        for (size_t k = 0; k < kSlots.size(); ++k) {
            knight_->UnEquip(kSlots[k]);
            knight_->Equip(savedGear_[k], true);
        }
        party_->characters = savedMembers_;
        ViewWindowManager::party = savedWindows_;
        party_ = nullptr;
    }
    bool Taken() const { return party_ != nullptr; }

private:
    void Hand(const std::string& name) {
        for (Item* prototype : ItemManager::items) {
            if (prototype->itemName != name) continue;
            rt::Scene& scene = prototype->GetScene();
            Item* copy = scene.Instantiate(prototype->Object(), knight_->Object()).GetComponent<Item>();
            knight_->AddItem(copy, false, true);
            copies_.push_back(copy);
            return;
        }
    }

    Party* party_ = nullptr;
    Character* knight_ = nullptr;
    std::vector<Character*> savedMembers_;
    IWindowParty* savedWindows_ = nullptr;
    std::vector<Item*> savedPack_;
    std::array<Item*, kSlots.size()> savedGear_{};
    std::vector<Item*> copies_;
};

KnightsParty borrowed;

// Opens the slots on the knight and presses `keys`; the views opened on the way are closed afterwards.
GalleryPage GearPage(const char* name, std::vector<std::string> spares, std::vector<int> keys) {
    return {name,
            [spares, keys](GalleryContext& c) {
                BeginScreen(c);
                EnsureViews(c.windows.GetScene());
                if (!borrowed.Take(spares)) return;
                EquipmentView::instance->selectedCharacter = 0;
                GameManager::PushView(EquipmentView::instance);
                for (int key : keys) GameManager::OnButton(key);
            },
            [](GalleryContext&) {
                if (!borrowed.Taken()) return;
                // Back out without choosing, so the knight's gear is as it was.
                while (GameManager::GetView() == EquipView::instance) GameManager::OnButton(8);
                if (GameManager::GetView() == EquipmentView::instance) GameManager::OnButton(8);
                borrowed.Give();
            }};
}
}  // namespace

std::vector<GalleryPage> EquipmentPages() {
    return {
        // Down twice: the hat, with a spare one to put on.
        GearPage("equipment_slots", {"Great Helm"}, {7, 7}),
        // The weapons he may wear, the wizard's staff left out, and "(none)" chosen by going up.
        GearPage("equip_none", {"Long Sword", "Oak Staff", "Battle Axe"}, {0, 1}),
    };
}
