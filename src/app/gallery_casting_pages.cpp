// SPDX-License-Identifier: MIT
// The information screen and the casting screens, drawn with the game's own roster, items, spells and
// creatures: the party is borrowed for each page and given back afterwards.
#include <algorithm>

#include "app/gallery_pages.h"
#include "game/combat/creature.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/casting_view.h"
#include "game/views/info_view.h"
#include "game/views/spell_target_selector_view.h"
#include "game/world/party.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene.h"

namespace {
// The scene keeps these views in its casting file; a scene without them gets them here.
void EnsureViews(rt::Scene& scene) {
    if (InfoView::instance && CastingView::instance && SpellTargetSelectorView::instance) return;
    rt::SceneObject& views = scene.Root().AddChild("GalleryCastingViews");
    views.AddChild("InfoView").AddComponent<InfoView>().Created();
    views.AddChild("CastingView").AddComponent<CastingView>().Created();
    auto& selector = views.AddChild("SpellTargetSelectorView").AddComponent<SpellTargetSelectorView>();
    selector.Created();
    rt::SceneObject& icon = views.AddChild("iconSpell");
    icon.AddComponent<rt::SpriteRenderer>().sortingOrder = 10;
    icon.SetActive(false);
    selector.iconSpell = &icon;
    scene.Activate(views);
}

// The roster's wizard leads, with a fighter and a ranger, two of them hurt.
struct BorrowedParty {
    std::vector<Character*> saved;
    IWindowParty* savedWindows = nullptr;
    std::vector<int> savedHp;

    bool Take() {
        Party* party = Party::instance;
        Character* members[] = {CharacterManager::GetCharacter("Ilse"),
                                CharacterManager::GetCharacter("Oskar"),
                                CharacterManager::GetCharacter("Tamsin")};
        if (!party || !members[0] || !members[1] || !members[2]) return false;
        saved = party->characters;
        savedWindows = ViewWindowManager::party;
        party->characters = {members[0], members[1], members[2]};
        ViewWindowManager::party = party;
        for (Character* member : members) savedHp.push_back(member->hpActual);
        members[1]->hpActual = std::max(1, members[1]->hpFull / 2);
        members[2]->hpActual = std::max(1, members[2]->hpFull - 3);
        return true;
    }
    void Give() {
        Party* party = Party::instance;
        if (!party || savedHp.empty()) return;
        for (size_t i = 0; i < savedHp.size(); ++i) party->characters[i]->hpActual = savedHp[i];
        party->characters = saved;
        ViewWindowManager::party = savedWindows;
        savedHp.clear();
    }
};

BorrowedParty borrowed;

Item* CatalogueItem(const std::string& name) {
    for (Item* item : ItemManager::items)
        if (item->itemName == name) return item;
    return nullptr;
}

Creature* SceneCreature(rt::Scene& scene, const char* path) {
    rt::SceneObject* object = scene.Find(path);
    return object ? object->GetComponent<Creature>() : nullptr;
}

// Every page opens one of the casting screens over the borrowed party; `open` returns false when the
// scene lacks what the page shows, and the page is left blank.
GalleryPage CastingPage(const char* name, std::function<bool(GalleryContext&)> open, int popsAfter = 1) {
    return {name,
            [open](GalleryContext& c) {
                BeginScreen(c);
                EnsureViews(c.windows.GetScene());
                if (borrowed.Take() && !open(c)) borrowed.Give();
            },
            [popsAfter](GalleryContext&) {
                if (borrowed.savedHp.empty()) return;
                for (int i = 0; i < popsAfter; ++i) GameManager::PopView();
                borrowed.Give();
            }};
}

bool OpenInfo(IInfoObject* shown, rt::SpriteRef figure, Combatant* combatant, Item* item) {
    if (!shown) return false;
    InfoView::instance->Setup(shown, std::move(figure), nullptr, combatant, item, false);
    GameManager::PushView(InfoView::instance);
    return true;
}

// A wolf under two effects; the effects go again when the page is done.
bool OpenAfflictedWolf(GalleryContext& c, bool withAlert) {
    Creature* wolf = SceneCreature(c.windows.GetScene(), "/Creatures/Wolf");
    if (!wolf) return false;
    wolf->effects.clear();
    wolf->AddEffect(SpellEffect::Poisoned, 2, 3);
    wolf->AddEffect(SpellEffect::Sluggish, 1, 2);
    OpenInfo(wolf, wolf->sprite, wolf, nullptr);
    wolf->effects.clear();  // the screen has been drawn; the catalogue's wolf stays clean
    if (!withAlert) return true;
    wolf->AddEffect(SpellEffect::Poisoned, 2, 3);
    wolf->AddEffect(SpellEffect::Sluggish, 1, 2);
    GameManager::OnButton(0);
    wolf->effects.clear();
    return true;
}

Spell* KnownSpell(Character* caster, const std::string& name) {
    for (Spell* spell : caster->spells)
        if (spell->spellName == name) return spell;
    return nullptr;
}
}  // namespace

std::vector<GalleryPage> CastingPages() {
    return {
        CastingPage("info_item",
                    [](GalleryContext&) {
                        Item* elixir = CatalogueItem("Elixir of Life");
                        return OpenInfo(elixir, nullptr, Party::instance->characters[0], elixir);
                    }),
        CastingPage("info_creature_effects", [](GalleryContext& c) { return OpenAfflictedWolf(c, false); }),
        CastingPage(
            "info_creature_effects_alert", [](GalleryContext& c) { return OpenAfflictedWolf(c, true); }, 2),
        CastingPage("casting_spell_list",
                    [](GalleryContext&) {
                        CastingView::instance->selectedCharacter = 0;
                        GameManager::PushView(CastingView::instance);
                        return true;
                    }),
        CastingPage("casting_target_heal",
                    [](GalleryContext&) {
                        Character* ilse = Party::instance->characters[0];
                        Spell* heal = KnownSpell(ilse, "Minor Heal");
                        if (!heal) return false;
                        SpellTargetSelectorView::instance->Setup(heal, ilse, nullptr, {});
                        GameManager::PushView(SpellTargetSelectorView::instance);
                        GameManager::OnButton(3);  // on to the fighter, who is hurt
                        return true;
                    }),
    };
}
