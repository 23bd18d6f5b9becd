// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_inn.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/exploration_view.h"
#include "game/views/select_target_view.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

using T = TextContainer;

namespace {
// Patron k of the vignette is figure k + 1, cast place k + 4.
constexpr int kFirstPatronFigure = 1;
constexpr int kFirstPatronPlace = 4;
// The places of the dismissal choice: the two companions, then the candidate.
constexpr int kDismissPlaces[] = {1, 3, 5};

// Both branches have to yield a ButtonLabel; the null one is what SetButtons also passes for
// places without a button.
ButtonLabel When(bool shown, const std::string& label) { return shown ? ButtonLabel(label) : nullptr; }
}  // namespace

// Selection, state and renderer are left out because StartView and Created set them at run time.
void EncounterInn::Describe(rt::FieldSet<EncounterInn>& fields) {
    using E = EncounterInn;
    fields.Add("innName", &E::innName)
        .Add("buttonText", &E::buttonText)
        .Add("vignette", &E::vignette)
        .Add("patrons", &E::patrons)
        .Add("textIfEmpty", &E::textIfEmpty)
        .Add("hideIfEmpty", &E::hideIfEmpty);
}

// The scene lists who stays here; a patron without a home of his own counts this inn as his.
void EncounterInn::Created() {
    // Looked up once and kept; it may be null, which SetVisibility checks before use.
    spriteRenderer = Object().GetComponent<rt::SpriteRenderer>();
    for (Character* patron : patrons)
        if (patron && !patron->home) patron->home = this;
}

// Null entries can sit in the list until StartView erases them, so a list holding only nulls
// counts as empty here although its size is not zero.
bool EncounterInn::HasPatrons() const {
    return std::any_of(patrons.begin(), patrons.end(), [](const Character* c) { return c; });
}

std::optional<std::string> EncounterInn::ExplorationButtonText() {
    // This test precedes the banner, so an empty, hidden inn neither offers a button nor puts its
    // name up.
    if (hideIfEmpty && !HasPatrons()) return std::nullopt;
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(innName);
    return buttonText;
}

void EncounterInn::StartView(IView* lastview) {
    lastView = lastview;
    selectedPatron = 0;
    state = InnState::description;
    // Must run before Show, which reads patrons[k]->sprite without a null check. Erasing also
    // closes the gaps, so index 0 is a real patron whenever anyone is left.
    std::erase(patrons, nullptr);
    Show();
}

IView* EncounterInn::EndView() {
    SetVisibility();
    return lastView;
}

// Gives null for an index outside the list, including index 0 of an empty one. Callers rely on
// that instead of checking the range themselves.
Character* EncounterInn::Selected() const {
    return selectedPatron >= 0 && selectedPatron < static_cast<int>(patrons.size()) ? patrons[selectedPatron]
                                                                                    : nullptr;
}

// Redraws the whole screen from patrons, selectedPatron and state, so Toggle, Browse and Recruit
// change those first and then call it. With nobody left it offers only Exit, at place 6, the one
// button OnButton accepts for an empty inn.
void EncounterInn::Show() {
    encounter_screen::Clear();
    encounter_screen::Vignette(vignette);
    encounter_screen::PartyBlock();
    // Caps the figures at MAXPATRONS and keeps k inside a shorter list: two patrons fill figures 1
    // and 2.
    const int shown = std::min(MAXPATRONS, static_cast<int>(patrons.size()));
    for (int k = 0; k < shown; ++k) encounter_screen::Figure(k + kFirstPatronFigure, patrons[k]->sprite);
    if (patrons.empty()) {
        encounter_screen::Text(textIfEmpty);
        QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, T::ButtonExit,
                                  nullptr, nullptr);
        return;
    }
    ShowSelected();
    SetButtons();
}

void EncounterInn::ShowSelected() {
    ViewWindowManager* windows = ViewWindowManager::instance;
    Character* patron = Selected();
    if (!windows || !patron) return;
    // The cursor counts in cast places, not figures: patron 2 is drawn as figure 3 but marked at
    // place 6.
    windows->DrawTargetTargetingSelectorCursor(selectedPatron + kFirstPatronPlace);
    switch (state) {
        case InnState::description:
            windows->DrawText(patron->GetInnText());
            break;
        case InnState::stats:
            windows->DrawText(patron->GetDescriptionFull());
            break;
        case InnState::items:
            windows->DrawEquipment(patron, WearableType::Weapon);
            break;
    }
}

// The button of the page now open changes its label to the description, since pressing it again
// leads back there. The order of the labels has to match the case numbers in OnButton.
void EncounterInn::SetButtons() {
    const bool several = patrons.size() >= 2;
    const std::string& gear = state == InnState::items ? T::ButtonDescription : T::ButtonEquipment;
    const std::string& info = state == InnState::stats ? T::ButtonDescription : T::ButtonInfo;
    QuorvikEngine::SetButtons(T::ButtonJoin, nullptr, gear, When(several, T::ButtonLeft), info,
                              When(several, T::ButtonRight), T::ButtonExit, nullptr, nullptr);
}

void EncounterInn::OnButton(int buttonNumber) {
    if (patrons.empty()) {
        if (buttonNumber == 6) Close();
        return;
    }
    switch (buttonNumber) {
        case 0:
            Recruit();
            break;
        case 2:
            Toggle(InnState::items);
            break;
        case 3:
            Browse(-1);
            break;
        case 4:
            Toggle(InnState::stats);
            break;
        case 5:
            Browse(1);
            break;
        case 6:
            Close();
            break;
        default:
            break;
    }
}

void EncounterInn::Toggle(InnState shown) {
    // From stats, pressing the equipment button gives items; pressing it once more gives
    // description. The two pages thus replace each other without a stop in between.
    state = state == shown ? InnState::description : shown;
    Show();
}

// Round the list either way; with a single patron there is nowhere to go.
void EncounterInn::Browse(int step) {
    const int count = static_cast<int>(patrons.size());
    if (count < 2) return;
    // In C++ the remainder of a negative number is negative, hence the added count. With three
    // patrons, going left from 0 gives -1 % 3 = -1, plus 3 is 2, the last one; going right from 2
    // gives 3 % 3 = 0.
    selectedPatron = ((selectedPatron + step) % count + count) % count;
    Show();
}

void EncounterInn::Recruit() {
    Character* candidate = Selected();
    Party* party = Party::instance;
    if (!candidate || !party) return;
    // A refusal is taken to mean that somebody must leave first. The candidate stays in patrons
    // and stays selected meanwhile, because SetTarget finds him again through Selected().
    if (!party->AddToParty(candidate)) {
        AskWhoLeaves(candidate);
        return;
    }
    RemoveCharacter(candidate);
    // Removal shifts the later patrons down, so the old index could point past the end or at
    // somebody else.
    selectedPatron = 0;
    Show();
}

// The player's own adventurer never leaves; the candidate is offered too, to change one's mind.
void EncounterInn::AskWhoLeaves(Character* candidate) {
    SelectTargetView* selector = SelectTargetView::instance;
    const Party& party = *Party::instance;
    if (!selector) return;
    // Place 0 of the party, the player's own character, is skipped. A missing companion becomes
    // null, and the loop below leaves his place without target, label or button.
    Character* const choices[] = {party.characters.size() > 1 ? party.characters[1] : nullptr,
                                  party.characters.size() > 2 ? party.characters[2] : nullptr, candidate};
    // Sized to all the selector's slots because they are indexed by cast place: only 1, 3 and 5
    // are ever filled, the rest keep their defaults.
    std::vector<ISelectableTarget*> targets(SelectTargetView::kSlots, nullptr);
    std::vector<SelectTargetView::Label> labels(SelectTargetView::kSlots), buttons(SelectTargetView::kSlots);
    for (int k = 0; k < 3; ++k) {
        Character* choice = choices[k];
        if (!choice) continue;
        const int place = kDismissPlaces[k];
        targets[place] = choice;
        labels[place] = choice->Label();
        buttons[place] = T::ButtonDismiss;
    }
    selector->Setup(targets, T::RemoveCharacter, labels, buttons, false, {}, vignette);
    GameManager::PushView(selector);
    selector->SetSelectedTarget(kDismissPlaces[0], true, false);
}

// Receives the choice offered by AskWhoLeaves. Picking the candidate himself, or a target that is
// not a Character, changes nothing: he stays at the inn and the party as it was.
void EncounterInn::SetTarget(ISelectableTarget* target) {
    Character* candidate = Selected();
    auto* leaving = dynamic_cast<Character*>(target);
    if (!candidate || !leaving || leaving == candidate || !Party::instance) return;
    // The companion goes first, since AddToParty can turn a candidate down, as Recruit shows.
    leaving->ReturnHome();
    Party::instance->AddToParty(candidate);
    RemoveCharacter(candidate);
    selectedPatron = 0;
}

// Null and patrons already listed are not added, so nobody appears twice; visibility is refreshed
// in either case.
void EncounterInn::ReturnCharacter(Character* character) {
    if (character && !IsPatron(character)) patrons.push_back(character);
    SetVisibility();
}

// Does nothing to the list if the character is not in it. selectedPatron is not adjusted here;
// Recruit and SetTarget reset it themselves.
void EncounterInn::RemoveCharacter(Character* character) {
    std::erase(patrons, character);
    SetVisibility();
}

bool EncounterInn::IsPatron(const Character* character) const {
    return std::find(patrons.begin(), patrons.end(), character) != patrons.end();
}

// Switches only the sprite, and only for inns with hideIfEmpty; others keep whatever the renderer
// was set to.
void EncounterInn::SetVisibility() {
    if (hideIfEmpty && spriteRenderer) spriteRenderer->enabled = HasPatrons();
}
