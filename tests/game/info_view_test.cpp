// SPDX-License-Identifier: MIT
#include "game/views/info_view.h"

#include <gtest/gtest.h>

#include <deque>

#include "game/combat/creature.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/items/item.h"
#include "game/views/alert_view.h"
#include "game/windows_fixture.h"

using T = TextContainer;

namespace {

// The view at the bottom of the stack. It returns itself from EndView, so it stays current, and it
// counts how often it is switched back on.
class HomeView : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    // Switching off is not counted, so being covered by another view leaves the number as it was.
    void SetActive(bool act) override { reactivated += act ? 1 : 0; }
    void OnButton(int) override {}
    int reactivated = 0;
};

class InfoViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& views = scene.Root().AddChild("Views");
        info = &views.AddChild("Info").AddComponent<InfoView>();
        info->Created();
        views.AddChild("Alert").AddComponent<AlertView>().Created();
        // Set directly and not pushed, so SetActive is not called and the count starts at zero.
        GameManager::view = &home;
        // The party keeps this address. A deque leaves it valid when more members are added at the
        // end, which a vector would not promise.
        FakeCombatant* ann = &partyMembers.emplace_back("Ann");
        party.members = {ann, nullptr, nullptr};
    }
    void TearDown() override {
        // The home view is a member of this fixture, so the static pointer must not outlive it.
        GameManager::view = nullptr;
        WindowsFixture::TearDown();
    }

    Creature& MakeCreature(std::vector<SpellEffect> effects) {
        auto& creature = scene.Root().AddChild("Wolf").AddComponent<Creature>();
        creature.creatureName = "Grey Wolf";
        creature.sprite = Picture("wolf");
        creature.hpFull = creature.hpActual = 12;
        for (SpellEffect effect : effects) creature.AddEffect(effect, 2, 3);
        return creature;
    }
    // Setup has to come before PushView, because the view decides what to show, or whether to
    // close at once, as it opens. Without a figure the party is drawn; with one, the figure takes
    // its place.
    void Open(IInfoObject* shown, rt::SpriteRef figure = nullptr, Combatant* combatant = nullptr) {
        InfoView::instance->Setup(shown, std::move(figure), Picture("cave"), combatant, nullptr, false);
        GameManager::PushView(InfoView::instance);
    }
    // A hidden button reads "-", so comparing all nine also proves which keys are not offered.
    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }

    InfoView* info = nullptr;
    HomeView home;
    std::deque<FakeCombatant> partyMembers;
};

TEST_F(InfoViewTest, WithoutAnObjectItClosesAtOnce) {
    Open(nullptr);
    EXPECT_EQ(GameManager::GetView(), &home);
    // One reactivation and no key pressed: the view was closed during the push itself.
    EXPECT_EQ(home.reactivated, 1);
}

TEST_F(InfoViewTest, AnItemShowsItsLabelAndDescriptionBeforeTheParty) {
    auto& sword = scene.Root().AddChild("Sword").AddComponent<Item>();
    sword.itemName = "Rune Sword";
    sword.type = WearableType::Weapon;
    sword.bonus = 2;
    sword.sprite = Picture("sword");
    Open(&sword);
    EXPECT_EQ(Shows(windows->weaponText), sword.GetLongLabel());
    EXPECT_EQ(Shows(windows->smallInfoText), "\n" + sword.GetDescription(nullptr, nullptr));
    EXPECT_EQ(windows->weaponRenderer->sprite->source, "sword");
    EXPECT_EQ(SlotShows(2), "Ann");
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "cave");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"-", "-", "-", "-", "OK", "-", "-", "-", "-"}));
    // Key 0 has no button here, so the press must leave the view open; OK on key 4 closes it.
    GameManager::OnButton(0);
    EXPECT_EQ(GameManager::GetView(), info);
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), &home);
}

TEST_F(InfoViewTest, EffectsAreOfferedOnlyForACombatantCarryingThem) {
    struct Case {
        std::vector<SpellEffect> effects;
        const char* button;
    } cases[] = {{{}, "-"}, {{SpellEffect::Poisoned}, "Effects"}};
    for (const Case& c : cases) {
        Creature& wolf = MakeCreature(c.effects);
        // No combatant is passed, so the view has to find the effects through the shown object
        // itself.
        Open(&wolf, wolf.sprite);
        EXPECT_EQ(Labels()[0], c.button);
        EXPECT_EQ(SlotShows(3), "wolf") << "the one figure instead of the party";
        EXPECT_EQ(SlotShows(2), "");
        // Pressed in both cases: without effects the key does nothing, with Poisoned it opens the
        // alert.
        GameManager::OnButton(0);
        EXPECT_EQ(GameManager::GetView() == AlertView::instance, !c.effects.empty());
        // For the healthy wolf this closes the info view and home is current. For the poisoned one
        // it closes the alert only, so the info view still needs its OK.
        GameManager::PopView();
        if (GameManager::GetView() == info) GameManager::OnButton(4);
        // The next case opens over home, so going on from another view would make its results
        // meaningless.
        ASSERT_EQ(GameManager::GetView(), &home);
    }
}

TEST_F(InfoViewTest, TheEffectsAlertListsEveryEffectWithItsDescriptionInYellow) {
    Creature& wolf = MakeCreature({SpellEffect::Poisoned, SpellEffect::Blinded});
    Open(&wolf, wolf.sprite, &wolf);
    ASSERT_EQ(Labels()[0], "Effects");
    GameManager::OnButton(0);
    ASSERT_EQ(GameManager::GetView(), AlertView::instance);
    // Each effect gives its name, a line break, its description in yellow and a blank line. The
    // blank line also follows the last one, so the text ends in two line breaks.
    const std::string expected = T::TextSpellEffect(SpellEffect::Poisoned) + "\n" + T::ColorYellow +
                                 T::TextSpellEffectDescrition(SpellEffect::Poisoned) + "</color>\n\n" +
                                 T::TextSpellEffect(SpellEffect::Blinded) + "\n" + T::ColorYellow +
                                 T::TextSpellEffectDescrition(SpellEffect::Blinded) + "</color>\n\n";
    EXPECT_EQ(Shows(windows->text), expected);
    EXPECT_EQ(SlotShows(3), "wolf");
    EXPECT_EQ(SlotShows(2), "") << "the alert leaves the party out";
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "cave");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"-", "-", "-", "-", "OK", "-", "-", "-", "-"}));
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), info);
    // Coming back from the alert has to rebuild the info view's own buttons, since both views use
    // the same nine.
    EXPECT_EQ(Labels()[0], "Effects");
}

}  // namespace
