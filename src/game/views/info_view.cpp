// SPDX-License-Identifier: MIT
#include "game/views/info_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/combatant.h"
#include "game/views/alert_view.h"

namespace {
// Shows the details of one object, with an extra page for the spell effects of a combatant. Setup
// stores what to show and must come before the push, since StartView closes the view at once when
// there is no object. Button 0 passes the effects on to the alert view as one text, and button 4
// closes the view.
const char* const kButtonEffects = "Effects";

// Only a combatant carrying effects has anything to list behind button 0.
std::vector<SpellEffect> EffectsOf(IInfoObject* object) {
    // The cast gives null for a null object as well as for anything that is not a combatant, and
    // both end in an empty list.
    auto* shown = dynamic_cast<Combatant*>(object);
    return shown ? shown->GetEffects() : std::vector<SpellEffect>{};
}
}  // namespace

void InfoView::Setup(IInfoObject* objectDisplayed, rt::SpriteRef oneSprite, rt::SpriteRef vignetteSprite,
                     Combatant* parentCombatant, Item* parentItem, bool showShortLabel) {
    infoObject = objectDisplayed;
    // The sprites were passed by value, so they can be moved into the fields.
    oneSpriteOnVignette = std::move(oneSprite);
    vignette = std::move(vignetteSprite);
    combatant = parentCombatant;
    item = parentItem;
    shortLabel = showShortLabel;
}

void InfoView::StartView(IView* lastview) {
    lastView = lastview;
    if (!infoObject) {
        // Nothing has been drawn yet at this point, so an empty view never appears.
        GameManager::PopView();
        return;
    }
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawInfo(infoObject, combatant, item, shortLabel);
        // A sprite given to Setup takes the place of the party in the picture.
        if (oneSpriteOnVignette)
            windows->DrawEnemySprite(0, oneSpriteOnVignette);
        else
            windows->DrawParty();
        windows->DrawVignette(vignette);
    }
    const ButtonLabel effects = EffectsOf(infoObject).empty() ? ButtonLabel(nullptr) : kButtonEffects;
    QuorvikEngine::SetButtons(effects, nullptr, nullptr, nullptr, TextContainer::ButtonOK, nullptr, nullptr,
                              nullptr, nullptr);
}

void InfoView::SetActive(bool act) {
    // Draws everything again on return from the effects, using the fields that Setup stored.
    if (act) StartView(lastView);
}

void InfoView::ShowEffects() {
    std::string text;
    for (SpellEffect effect : EffectsOf(infoObject))
        text += TextContainer::TextSpellEffect(effect) + "\n" + TextContainer::ColorYellow +
                TextContainer::TextSpellEffectDescrition(effect) + "</color>\n\n";
    std::vector<rt::SpriteRef> cast(4);
    // The icon goes into the last of four entries and the other three stay empty.
    cast[3] = infoObject->GetIcon();
    AlertView::instance->Setup(false, text, nullptr, nullptr, vignette, cast, false, TextContainer::ButtonOK);
    GameManager::PushView(AlertView::instance);
}

void InfoView::OnButton(int buttonNumber) {
    // ShowEffects uses infoObject and the alert view unchecked, so both are tested here, together
    // with the condition under which the button has a label.
    if (buttonNumber == 0 && infoObject && !EffectsOf(infoObject).empty() && AlertView::instance)
        ShowEffects();
    else if (buttonNumber == 4)
        GameManager::PopView();
}
