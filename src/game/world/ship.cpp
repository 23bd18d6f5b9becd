// SPDX-License-Identifier: MIT
#include "game/world/ship.h"

#include <vector>

#include "game/encounters/encounter_screen.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/alert_view.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

namespace {
// Keeps a ship's place on the map grid and sells its charter. Show compares the party's gold with
// the price and opens either a refusal screen or a yes/no alert on top of the ship's view. The
// alert's answer arrives through SetResponse, and SetActive(true) closes the ship's view
// afterwards. The isChartering flag ties these together by marking that an offer is open.
constexpr int kCaptainPlace = 5;
constexpr int kCastPlaces = 7;

// Without a party the gold counts as 0, so a ship with a price is refused rather than offered.
int PartyGold() { return Party::instance ? Party::instance->gold : 0; }
}  // namespace

void Ship::Describe(rt::FieldSet<Ship>& fields) {
    fields.Add("defaultChartered", &Ship::defaultChartered)
        .Add("charterCost", &Ship::charterCost)
        .Add("charterText", &Ship::charterText)
        .Add("charterTextNotEnoughGold", &Ship::charterTextNotEnoughGold)
        .Add("charterVignette", &Ship::charterVignette)
        .Add("charterCaptain", &Ship::charterCaptain)
        .Add("optionalDeactivateableObjectAfterChartering",
             &Ship::optionalDeactivateableObjectAfterChartering)
        .Add("tagCost", &Ship::tagCost);
}

// Only reads the cell the object was placed on; the object is not moved to the cell's centre until
// SetPosition is called.
void Ship::Started() { position = MapManager::GetGridPosition(Object().WorldPosition()); }

void Ship::chartered(bool value) {
    chartered_ = value;
    // Works in both directions: the object goes away on chartering and comes back if the charter
    // is taken back.
    if (optionalDeactivateableObjectAfterChartering)
        optionalDeactivateableObjectAfterChartering->SetActive(!value);
}

rt::SpriteRef Ship::GetSprite() const {
    auto* renderer = Object().GetComponent<rt::SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

void Ship::SetPosition(const rt::Vec3& newPosition) { SetPosition(MapManager::GetGridPosition(newPosition)); }

void Ship::SetPosition(const rt::Cell& newPosition) {
    // The cell and the object's place are set together, so lookups by cell agree with where the
    // ship is drawn.
    position = newPosition;
    Object().SetWorldPosition(MapManager::GetWorldPositionCenter(newPosition));
}

std::optional<std::string> Ship::ExplorationButtonText() {
    if (chartered_) return std::nullopt;
    return TextContainer::ButtonCharter;
}

std::string Ship::WithCost(const std::string& text) const {
    // An empty tag would be found at every position without moving the search forward, and the
    // loop below would never end.
    if (tagCost.empty()) return text;
    const std::string price = std::to_string(charterCost);
    std::string result;
    size_t from = 0;
    // With the tag "#" and a cost of 50, "Pay # or #" becomes "Pay 50 or 50". The search runs over
    // the original text, so an inserted price is never searched for tags.
    for (size_t at = text.find(tagCost); at != std::string::npos; at = text.find(tagCost, from)) {
        result.append(text, from, at - from).append(price);
        from = at + tagCost.size();
    }
    return result.append(text, from, std::string::npos);
}

void Ship::Show() {
    // Clears what an earlier offer may have left, or the next SetActive(true) would close the
    // refusal screen as if it had been answered.
    isChartering = false;
    if (PartyGold() < charterCost)
        ShowNotEnoughGold();
    else
        OfferCharter();
}

void Ship::ShowNotEnoughGold() {
    encounter_screen::OnlyOK();
    encounter_screen::Clear();
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (!windows) return;
    windows->DrawVignette(charterVignette);
    windows->DrawText(WithCost(charterTextNotEnoughGold));
    windows->DrawParty();
    windows->DrawVignetteCast(kCaptainPlace, charterCaptain);
    windows->DrawGold();
}

void Ship::OfferCharter() {
    if (!AlertView::instance) return;
    std::vector<rt::SpriteRef> cast(kCastPlaces);
    cast[kCaptainPlace] = charterCaptain;
    AlertView::instance->Setup(true, WithCost(charterText), TextContainer::ButtonYes, TextContainer::ButtonNo,
                               charterVignette, std::move(cast), true, nullptr);
    // Set before the push, so the flag already stands whenever control comes back from the alert.
    isChartering = true;
    GameManager::PushView(AlertView::instance);
}

// Only the refusal screen takes buttons here; while the offer is open the alert has them.
void Ship::OnButton(int buttonNumber) {
    if (buttonNumber == 4) Close();
}

void Ship::SetResponse(bool response) {
    // A no costs nothing and changes nothing here; closing is left to SetActive.
    if (!response) return;
    chartered(true);
    // The price is taken without another check, because Show makes the offer only when the gold
    // covers it.
    if (Party::instance) Party::instance->gold -= charterCost;
}

// Back from the alert: the answer is in, so the ship's own view has nothing more to show.
// Going to the background (for the alert itself) changes nothing.
void Ship::SetActive(bool act) {
    if (!act) return;
    const bool answered = isChartering;
    // Cleared before closing, so a further SetActive(true) does not close the view a second time.
    isChartering = false;
    if (answered) Close();
}
