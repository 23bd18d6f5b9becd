// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_sokoban.h"

#include <charconv>
#include <cmath>

#include "game/audio/audio_manager.h"
#include "game/managers/util.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/triggers/trigger_world.h"

namespace {
// Halves go to the even neighbour, as the saved game has always rounded them.
int Rounded(float value) { return static_cast<int>(std::lrint(value)); }
}  // namespace

void EncounterSokoban::Describe(rt::FieldSet<EncounterSokoban>& fields) {
    fields.Add("strengthAttribeuteModifier", &EncounterSokoban::strengthAttribeuteModifier);
}

void EncounterSokoban::Started() {
    originalPosition = Object().WorldPosition();
    otherBlocks.clear();
    if (rt::SceneObject* parent = Object().Parent())
        for (auto& sibling : parent->Children())
            if (auto* block = sibling->GetComponent<EncounterSokoban>()) otherBlocks.push_back(block);
}

// The party has walked into the block; it moves on or the party is sent back. The dice are rolled
// for every push, even one that something else stops.
void EncounterSokoban::Show() {
    if (!Party::instance) return Close();
    Party& party = *Party::instance;
    rt::Vec3 target = Object().WorldPosition();
    target.x += Party::lastMove.x;
    target.y += Party::lastMove.y;
    const bool strongEnough =
        party.GetHighestAttribute(Attribute::strength) >= Util::Roll3d6() + strengthAttribeuteModifier;
    if (strongEnough && CanPushTo(target)) {
        AudioManager::PlaySound(AudioManager::soundRock);
        Object().SetWorldPosition(target);
    } else {
        AudioManager::PlaySound(AudioManager::soundThump);
        party.MoveBack();
    }
    Close();
    // Whatever moved is touching other things now: the plate under a block hears it at once, and a
    // party sent back has left the block before the next push, even one in the very next frame.
    GetScene().Triggers().Step();
}

bool EncounterSokoban::CanPushTo(const rt::Vec3& target) const {
    const rt::Cell cell = MapManager::GetGridPosition(target);
    for (const EncounterSokoban* block : otherBlocks)
        if (block != this && MapManager::GetGridPosition(block->Object().WorldPosition()) == cell)
            return false;
    return MapManager::IsLand(cell);
}

int EncounterSokoban::savedData() const { return Rounded(Object().WorldPosition().x); }

void EncounterSokoban::savedData(int data) {
    rt::Vec3 position = Object().WorldPosition();
    position.x = static_cast<float>(data);
    Object().SetWorldPosition(position);
}

std::string EncounterSokoban::savedString() const {
    return std::to_string(Rounded(Object().WorldPosition().y));
}

// A text that is not a whole number leaves the block's row as it is.
void EncounterSokoban::savedString(const std::string& text) {
    int y = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, y);
    if (text.empty() || error != std::errc() || stop != end) return;
    rt::Vec3 position = Object().WorldPosition();
    position.y = static_cast<float>(y);
    Object().SetWorldPosition(position);
}
