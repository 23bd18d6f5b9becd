// SPDX-License-Identifier: MIT
// The gallery's alerts and text pages, shown through the real views and closed again afterwards.
#include "app/gallery_pages.h"
#include "app/gallery_samples.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/alert_view.h"
#include "game/views/text_list_view.h"

using T = TextContainer;

namespace {
// One alert described as plain data, so that a new sample needs only a new entry in the table. The
// table passes nullptr for each answer an alert does not offer.
struct AlertSample {
    const char* name;
    std::string text;
    ButtonLabel yes, no, middle;
    bool drawParty, drawGold;
    std::vector<const char*> cast;  // sample figures by slot, "" for none
};

// Built on each call rather than kept as a static table, so the game's texts are read when the
// pages are made and not during static initialisation. The shrine alert is joined from the game's
// own fragments around a price of 60.
std::vector<AlertSample> Alerts() {
    return {
        {"alert_ok",
         "Under a loose floorboard you find a small iron-bound chest.",
         nullptr,
         nullptr,
         T::ButtonOK,
         true,
         false,
         {"", "", "", "", "chest"}},
        {"alert_yes_no", T::TitleConfirmNewGame, T::ButtonYes, T::ButtonNo, nullptr, false, false, {}},
        {"alert_three_answers",
         "The ferryman eyes your purse. \"Fifty gold for the crossing, and not a copper less. Well?\"",
         T::ButtonPay,
         T::ButtonNo,
         "Haggle",
         true,
         true,
         {}},
        {"alert_gold",
         T::EncounterShrine1 + "60" + T::EncounterShrine2 + T::EncounterShrine3canPay,
         T::ButtonPay,
         T::ButtonNo,
         nullptr,
         true,
         true,
         {}},
        {"alert_attacked",
         T::EncounterRandomCombatAmbush,
         T::ButtonFight,
         nullptr,
         nullptr,
         true,
         false,
         {"", "", "", "goblin", "goblin", "skeleton", "wolf"}},
        {"alert_party_full", T::RemoveCharacter, T::ButtonOK, nullptr, nullptr, true, false, {}},
        {"alert_dismiss",
         "Dou you want to send Wren away?",
         T::ButtonYes,
         T::ButtonNo,
         nullptr,
         true,
         false,
         {}},
    };
}

// The opening function keeps its own copy of the sample, because the list it came from is gone by
// the time the page is shown. The closing function pops the one view that the opening function
// pushed, so the two have to run as a pair.
GalleryPage AlertPage(const AlertSample& sample) {
    return {sample.name,
            [sample](GalleryContext& c) {
                std::vector<rt::SpriteRef> cast;
                // A slot without a figure still adds a null sprite instead of being skipped, so
                // that later figures keep their places. A name such as goblin becomes
                // figure_goblin.png.
                for (const char* figure : sample.cast)
                    cast.push_back(*figure ? c.samples.Picture(std::string("figure_") + figure + ".png")
                                           : nullptr);
                // All alert pages share this one view, so each page sets it up in full before
                // pushing it.
                AlertView::instance->Setup(sample.drawParty, sample.text, sample.yes, sample.no, nullptr,
                                           cast, sample.drawGold, sample.middle);
                GameManager::PushView(AlertView::instance);
            },
            [](GalleryContext&) { GameManager::PopView(); }};
}

// Codex-like pages: the attributes, and the status effects with the game's own descriptions.
std::vector<std::string> EffectPages() {
    std::vector<std::string> pages;
    // Steps through effects 0 to 12 in threes: first takes the values 0, 3, 6, 9 and 12, which
    // makes five pages. The bound 13 is also in the inner loop, and the two have to change
    // together.
    for (int first = 0; first < 13; first += 3) {
        std::string page = T::Yellow("Status effects") + "\n";
        // The second test cuts the last page short: from 12 the loop would otherwise go on to 13
        // and 14, so that page holds one effect.
        for (int e = first; e < first + 3 && e < 13; ++e)
            page += "\n" + T::Yellow(T::TextSpellEffect(static_cast<SpellEffect>(e))) + "\n" +
                    T::TextSpellEffectDescrition(static_cast<SpellEffect>(e)) + "\n";
        pages.push_back(page);
    }
    return pages;
}

// The texts are captured by value, so several pages can be made from the same list and each keeps
// its own copy.
GalleryPage TextPage(const char* name, std::vector<std::string> pages, int selected, bool withExit) {
    return {name,
            [pages, selected, withExit](GalleryContext& c) {
                // The pager belongs to the gallery context and is used again by other pages, so
                // every field is assigned here, even a null exitView, to leave nothing over from
                // the page before.
                c.pager.texts = pages;
                c.pager.selected = selected;
                c.pager.vignetteSprite = c.samples.dungeon;
                // Read before the push below, while the pager is not yet the current view;
                // otherwise the pager could be given itself as its exit.
                c.pager.exitView = withExit ? GameManager::GetView() : nullptr;
                GameManager::PushView(&c.pager);
            },
            [](GalleryContext&) { GameManager::PopView(); }};
}
}  // namespace

std::vector<GalleryPage> ViewPages() {
    std::vector<GalleryPage> pages;
    for (const AlertSample& sample : Alerts()) pages.push_back(AlertPage(sample));
    const std::string attributes =
        T::Yellow("Attributes") + "\n\n" + T::Yellow(T::Strength) +
        "\nHow hard a blow lands and how much can be carried.\n\n" + T::Yellow(T::Accuracy) +
        "\nThe chance to hit, with blade and bow alike.\n\n" + T::Yellow(T::Toughness) +
        "\nHit points gained with every level.\n\n" + T::Yellow(T::Awareness) +
        "\nSpell points, and the strength of spells cast.";
    std::vector<std::string> effects = EffectPages();
    // Putting the attributes first moves the effect pages up by one. The list then has six texts:
    // 0 is the attributes, 1 the first effects page and 5 the last one.
    effects.insert(effects.begin(), attributes);
    pages.push_back(TextPage("text_page_attributes", effects, 0, true));
    pages.push_back(TextPage("text_page_effects", effects, 1, true));
    pages.push_back(TextPage("text_page_effects_last", effects, 5, false));
    // With no texts at all, the selected index 0 refers to nothing; this page shows how the pager
    // looks with an empty list.
    pages.push_back(TextPage("text_page_empty", {}, 0, true));
    return pages;
}
