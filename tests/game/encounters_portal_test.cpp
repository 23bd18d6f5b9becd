// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_portal.h"
#include "game/encounters_fixture.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "runtime/core/errors.h"

namespace {

// Drives portals by hand and checks where the party ends up. SetUp builds a town and a dark
// cellar, makes the town current and links them with a portal; the tests open a portal, press a
// button and then read the party object, the static MapManager::currentMap and the darkness
// object. Button 4 carries the party to the portal's target, changes the map if newMap is set and
// moves a respawn point if its marker is set. The helpers fill in what a component needs at its
// start before they activate it.
class EncounterPortalTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        // The maps lie apart in x, the town from 0 to 20 and the cellar from 100 to 120, so a
        // position alone tells where the party is. Y grows upwards, hence the 20 in the top left
        // corner.
        town = &MakeMap("Town", {0, 20, 0}, {20, 0, 0}, false);
        cellar = &MakeMap("Cellar", {100, 20, 0}, {120, 0, 0}, true);
        MapManager::SetMap(town);
        // The starting place and the two respawn points all differ, so a comparison can tell which
        // of them was moved or mixed up.
        partyObject->Object().SetWorldPosition({5.5f, 5.5f, 0});
        partyObject->SetRespawnPosition({1.5f, 1.5f, 0}, {2.5f, 0.5f, 0});
        stairs = &MakePortal("Cellar stairs", Marker("Below", {104.5f, 8.5f, 0}));
        // The portal is already active here; its target had to be there at activation, while these
        // fields can follow because they are read in use.
        stairs->text = "Steps lead down into the dark.";
        stairs->bannerText = "The cellar";
        stairs->vingnette = Picture("stairs");
        stairs->newMap = cellar;
    }
    void TearDown() override {
        // The pointer is static, so a view from this test's scene would still be seen by the next
        // test.
        ExplorationView::instance = nullptr;
        EncountersFixture::TearDown();
    }

    rt::SceneObject* Marker(const std::string& name, rt::Vec3 at) {
        auto& marker = world->AddChild(name);
        marker.localPosition = at;
        return &marker;
    }
    Map& MakeMap(const std::string& name, rt::Vec3 topLeft, rt::Vec3 bottomRight, bool dark) {
        auto& object = world->AddChild(name);
        Map& map = Made<Map>(object, "Map");
        map.topLeft = Marker(name + " top left", topLeft);
        map.bottomRight = Marker(name + " bottom right", bottomRight);
        map.mapManager = mapManager;
        map.dark = dark;
        scene.Activate(object);
        return map;
    }
    // Activation comes after the target is set, because that is the moment a portal without one
    // throws.
    EncounterPortal& MakePortal(const std::string& name, rt::SceneObject* target) {
        auto& object = encounters->AddChild(name);
        auto& portal = Made<EncounterPortal>(object, "EncounterPortal");
        portal.target = target;
        scene.Activate(object);
        return portal;
    }
    rt::Vec3 PartyAt() const { return partyObject->Object().WorldPosition(); }

    Map* town = nullptr;
    Map* cellar = nullptr;
    EncounterPortal* stairs = nullptr;
};

TEST_F(EncounterPortalTest, APortalWithoutATargetIsAnAuthoringError) {
    // The message is compared too, so that an author learns which object to mend; checking the
    // exception's type would not show that.
    try {
        MakePortal("Broken stairs", nullptr);
        FAIL() << "a portal without a target started";
    } catch (const rt::AuthoringError& error) {
        EXPECT_STREQ(error.what(), "No target for portal Broken stairs");
    }
}

TEST_F(EncounterPortalTest, IsOfferedAsGoAndNamesThePlaceInTheBanner) {
    auto& view = scene.Root().AddChild("Exploration");
    auto& banner = view.AddChild("Banner");
    auto& exploring = Made<ExplorationView>(view, "ExplorationView");
    exploring.bottomBanner = &banner;
    exploring.bottomBannerText = MakeText(banner, "Text");
    scene.Activate(view);
    // The manager works with the fixture's exploration, while the banner under test belongs to the
    // view built here.
    GameManager::explorationView = &exploration;
    EXPECT_FALSE(banner.ActiveSelf());

    EXPECT_FALSE(stairs->IsImmediate());
    // Asking for the label has a side effect: it shows or hides the banner, so the banner checks
    // must come after this call.
    EXPECT_EQ(stairs->ExplorationButtonText(), "Go");
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(Shows(exploring.bottomBannerText), "The cellar");

    stairs->bannerText.clear();
    EXPECT_EQ(stairs->ExplorationButtonText(), "Go");
    EXPECT_FALSE(banner.ActiveSelf());
}

TEST_F(EncounterPortalTest, AsksBeforeItCarriesTheParty) {
    Open(*stairs);
    std::vector<std::string> labels(9, "-");
    labels[4] = "Go";
    labels[6] = "Cancel";
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(MainText(), "Steps lead down into the dark.");
    EXPECT_EQ(VignetteShows(), "stairs");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
}

TEST_F(EncounterPortalTest, GoEntersTheNewMapInItsDarknessAndKeepsTheRespawnPoints) {
    Open(*stairs);
    Press(4);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(PartyAt(), (rt::Vec3{104.5f, 8.5f, 0}));
    EXPECT_EQ(MapManager::currentMap, cellar);
    EXPECT_TRUE(darkness->ActiveSelf());
    EXPECT_EQ(partyObject->respawnPosition, (rt::Vec3{1.5f, 1.5f, 0}));
    EXPECT_EQ(partyObject->shipRespawnPosition, (rt::Vec3{2.5f, 0.5f, 0}));

    // The way back shows that darkness is also switched off, as the town is not dark.
    auto& up = MakePortal("Cellar steps up", Marker("Above", {6.5f, 6.5f, 0}));
    up.newMap = town;
    Open(up);
    Press(4);
    EXPECT_EQ(MapManager::currentMap, town);
    EXPECT_FALSE(darkness->ActiveSelf());
}

TEST_F(EncounterPortalTest, APortalWithoutANewMapStaysOnTheMap) {
    auto& door = MakePortal("Back door", Marker("Yard", {9.5f, 3.5f, 0}));
    Open(door);
    Press(4);
    EXPECT_EQ(PartyAt(), (rt::Vec3{9.5f, 3.5f, 0}));
    EXPECT_EQ(MapManager::currentMap, town);
}

// Moving the respawn points along: both when both markers are set; the ship's stays without its own.
TEST_F(EncounterPortalTest, ARespawnMarkerMovesTheRespawnPoints) {
    stairs->respawnPosition = Marker("Cellar floor", {103.5f, 9.5f, 0});
    stairs->shipRespawnPosition = Marker("Cellar pool", {110.5f, 2.5f, 0});
    Open(*stairs);
    Press(4);
    EXPECT_EQ(partyObject->respawnPosition, (rt::Vec3{103.5f, 9.5f, 0}));
    EXPECT_EQ(partyObject->shipRespawnPosition, (rt::Vec3{110.5f, 2.5f, 0}));

    // This portal has a marker for the party's respawn point and none for the ship's, so the ship
    // must keep 110.5, 2.5 from the stairs.
    auto& up = MakePortal("Cellar steps up", Marker("Above", {6.5f, 6.5f, 0}));
    up.respawnPosition = Marker("Inn door", {7.5f, 6.5f, 0});
    Open(up);
    Press(4);
    EXPECT_EQ(partyObject->respawnPosition, (rt::Vec3{7.5f, 6.5f, 0}));
    EXPECT_EQ(partyObject->shipRespawnPosition, (rt::Vec3{110.5f, 2.5f, 0}));

    // After a defeat the party wakes at the new point.
    hero->hpActual = 0;
    partyObject->Respawn(true);
    // The portal had left the party at x 6.5, so 7.5 can come only from the respawn.
    EXPECT_EQ(PartyAt(), (rt::Vec3{7.5f, 6.5f, 0}));
}

TEST_F(EncounterPortalTest, CancelClosesWithoutMovingAndOtherButtonsDoNothing) {
    Open(*stairs);
    // These are all the buttons except 4 and 6, the two that carry a label.
    for (int k : {0, 1, 2, 3, 5, 7, 8}) Press(k);
    EXPECT_TRUE(Current(*stairs));
    Press(6);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(PartyAt(), (rt::Vec3{5.5f, 5.5f, 0}));
    EXPECT_EQ(MapManager::currentMap, town);
}

TEST_F(EncounterPortalTest, EveryUseCarriesThePartyAgain) {
    for (int use = 0; use < 2; ++use) {
        // Without this the second pass would find the party at the target even if the portal did
        // nothing.
        partyObject->Object().SetWorldPosition({5.5f, 5.5f, 0});
        Open(*stairs);
        Press(4);
        EXPECT_EQ(PartyAt(), (rt::Vec3{104.5f, 8.5f, 0}));
    }
}

}  // namespace
