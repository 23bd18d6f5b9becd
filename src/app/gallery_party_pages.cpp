// SPDX-License-Identifier: MIT
// The party menu over a member's sheet and over the overview, and the formation in both of its modes,
// drawn with the game's own roster: the party, its formation and its turn order are borrowed for each
// page and given back afterwards.
#include <functional>

#include "app/gallery_pages.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/formation_view.h"
#include "game/views/party_over_view.h"
#include "game/views/party_view.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"

namespace {
// The scene keeps these views in its party file; a scene without them gets them here.
void EnsureViews(rt::Scene& scene) {
    if (PartyView::instance && PartyOverView::instance && FormationView::instance) return;
    rt::SceneObject& views = scene.Root().AddChild("GalleryPartyViews");
    views.AddChild("PartyView").AddComponent<PartyView>().Created();
    views.AddChild("PartyOverView").AddComponent<PartyOverView>().Created();
    views.AddChild("FormationView").AddComponent<FormationView>().Created();
    scene.Activate(views);
}

// The roster's wizard, fighter and ranger, the fighter acting first from the front row.
struct BorrowedParty {
    Party* party = nullptr;
    std::vector<Character*> members;
    std::vector<int> places, order;
    int gold = 0;
    IWindowParty* windowsParty = nullptr;

    bool Take() {
        Party* lent = Party::instance;
        Character* roster[] = {CharacterManager::GetCharacter("Ilse"),
                               CharacterManager::GetCharacter("Oskar"),
                               CharacterManager::GetCharacter("Tamsin")};
        if (!lent || !roster[0] || !roster[1] || !roster[2]) return false;
        party = lent;
        members = party->characters;
        places = party->characterPositions;
        order = party->characterTurnOrder;
        gold = party->gold;
        windowsParty = ViewWindowManager::party;
        party->characters = {roster[0], roster[1], roster[2]};
        party->characterPositions = {4, 0, 2};
        party->characterTurnOrder = {1, 2, 0};
        party->gold = 1250;
        ViewWindowManager::party = party;
        return true;
    }
    void Give() {
        if (!party) return;
        party->characters = members;
        party->characterPositions = places;
        party->characterTurnOrder = order;
        party->gold = gold;
        ViewWindowManager::party = windowsParty;
        party = nullptr;
    }
};

BorrowedParty borrowed;

// Opens `view` on `member` over the borrowed party and presses `keys`; the page is left blank when the
// scene lacks the roster.
GalleryPage PartyPage(const char* name, std::function<IView*()> view, int member,
                      std::vector<int> keys = {}) {
    return {name,
            [view, member, keys](GalleryContext& c) {
                BeginScreen(c);
                EnsureViews(c.windows.GetScene());
                if (!borrowed.Take()) return;
                IView* shown = view();
                dynamic_cast<IViewSelectedCharacter*>(shown)->SetSelectedCharacter(member);
                GameManager::PushView(shown);
                for (int key : keys) GameManager::OnButton(key);
            },
            [](GalleryContext&) {
                if (!borrowed.party) return;
                GameManager::PopView();
                borrowed.Give();
            }};
}
}  // namespace

std::vector<GalleryPage> PartyPages() {
    return {
        PartyPage(
            "party_view_sheet", [] { return PartyView::instance; }, 1),
        PartyPage(
            "party_view_overview", [] { return PartyOverView::instance; }, 2),
        PartyPage(
            "formation_view_members", [] { return FormationView::instance; }, 2),
        PartyPage("formation_view_places", [] { return FormationView::instance; }, 1, {4}),
    };
}
