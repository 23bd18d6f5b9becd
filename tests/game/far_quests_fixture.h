// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/encounters_fixture.h"
#include "game/views/exploration_view.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/world/map_manager.h"
#include "runtime/tilemap/tilemap.h"

// The quests out in the world need the party's packs (to hand things over and to take rewards), a way
// to hand an item over through them as the player does (Give, the receiver, Back), and the map's ground.
class FarQuestsFixture : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        MakePacks();
        ground = &world->AddChild("Ground").AddComponent<rt::Tilemap>();
        MapManager::groundTilemapStatic = ground;
    }
    void TearDown() override {
        MapManager::groundTilemapStatic = nullptr;
        ExplorationView::instance = nullptr;
        EncountersFixture::TearDown();
    }

    // In the open packs: the first item of the hero goes to the person, then Back to the person.
    void GiveFirstItem() {
        ASSERT_TRUE(Current(*inventory));
        Press(2);
        ASSERT_TRUE(Current(*SelectTargetView::instance));
        Press(0);
        ASSERT_TRUE(Current(*inventory));
        Press(8);
    }
    // The packs opened and closed again without handing anything over.
    void GiveNothing() {
        ASSERT_TRUE(Current(*inventory));
        Press(8);
    }

    rt::SceneObject* Marker(const std::string& name, rt::Vec3 at) {
        auto& marker = world->AddChild(name);
        marker.localPosition = at;
        return &marker;
    }

    rt::Tilemap* ground = nullptr;  // the map's ground, for encounters that change a cell
};
