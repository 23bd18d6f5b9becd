// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_serializable.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_records.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/exploration_view.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

// Gives tests of saved games a loaded game, access to the slot files as raw bytes or as records,
// and one text describing the game's state. SetUp() loads the content and, unless startInAGame is
// false, begins a new game. Restart() clears and loads again on the same user folder, so the files
// remain and tests look their game objects up afresh. GameText() walks the static lists of the
// managers and builds its text with the private helpers; two equal texts count as the same game.
inline std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. Binary mode keeps bytes that look like line ends from being
// translated on some platforms.
inline void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The real game with its saved games in the fixture's user folder, and a text of everything the game
// holds that a saved game must bring back, read from the live objects (not from saved records).
class SavedGame : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        // A failed load ends SetUp() here, before a new game is started on content that is not
        // there.
        ASSERT_NO_FATAL_FAILURE(Load());
        if (startInAGame) StartNewGame();
    }
    // What New on the title leads to: the party on its starting map with the exploration current.
    static void StartNewGame() {
        ExplorationView::instance->SetUpNewGame();
        GameManager::PushView(ExplorationView::instance);
    }

    // Quits and starts the game again on the same user folder, as a player closing the program would.
    void Restart() {
        ClearGame();
        // No view is pushed afterwards, so the game is left on the title and the test has to load
        // a slot or start a game itself.
        ASSERT_NO_FATAL_FAILURE(Load());
    }

    // SetUp() reads this, so a derived fixture must change it earlier, for instance in its
    // constructor.
    bool startInAGame = true;  // false: the test begins on the title, as the program does

    // Slots count from 0 and file names from 1: Slot(0) is vosk_1.sav.
    std::filesystem::path Slot(int slot) const {
        return user / ("vosk_" + std::to_string(slot + 1) + ".sav");
    }
    static void WriteState(const std::filesystem::path& path, const SaveState& state) {
        std::vector<uint8_t> bytes;
        // If encoding fails, the function returns before touching the file. That ends this helper,
        // not the calling test, unless the caller checks for fatal failures.
        ASSERT_TRUE(EncodeSaveState(state, bytes).ok());
        Write(path, bytes);
    }
    // Every file in the user folder, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(user))
            names.push_back(entry.path().filename());
        // Directory iteration has no specified order, so the names are sorted to make lists
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    static Party& TheParty() { return *Party::instance; }
    // The lookup result is dereferenced unchecked, so the name must belong to a character of the
    // roster.
    static Character& Roster(const std::string& name) { return *CharacterManager::GetCharacter(name); }

    // Objects are written by name and not by address, so a text from before a restart can be
    // compared with one from after it. Lists keep their live order, so the same items in another
    // order make a different text. State that a save must bring back has to be added here, or the
    // round-trip tests will not notice its loss.
    static std::string GameText() {
        std::ostringstream out;
        const Party& party = *Party::instance;
        out << "party at " << V(party.Object().WorldPosition()) << " respawn " << V(party.respawnPosition)
            << " ship respawn " << V(party.shipRespawnPosition) << " gold " << party.gold << " steps "
            << party.steps << " day " << party.day << " ship " << Name(party.ship) << " last ship "
            << Name(party.lastShip) << "\n members";
        // Goes through the seats, where an empty one prints as "-", so a member in another seat
        // changes the text.
        for (const Character* c : party.characters) out << " " << Name(c);
        out << "\n formation" << Ints(party.characterPositions) << " turns" << Ints(party.characterTurnOrder)
            << "\n";
        out << "map " << Name(MapManager::currentMap) << "\n";
        for (const Map* map : MapManager::maps) {
            out << " visited " << map->Object().Name() << " ";
            const Grid<bool>& v = map->GetVisited();
            // Row by row with x fastest, the same order in which the saved records hold the cells.
            for (int j = 0; j < v.Height(); ++j)
                for (int i = 0; i < v.Width(); ++i) out << (v.Get(i, j) ? '1' : '0');
            out << "\n";
        }
        for (const Ship* ship : MapManager::ships)
            out << "ship " << Name(ship) << " at " << ship->GetPosition().x << "," << ship->GetPosition().y
                << "," << ship->GetPosition().z << " chartered " << ship->chartered() << "\n";
        for (const Character* c : CharacterManager::characters) out << CharacterText(*c);
        for (const IEncounterSerializable* e : SaveManager::encounters)
            out << "encounter " << e->encounterIdentifier() << " " << static_cast<int>(e->state()) << " "
                << e->savedData() << " '" << e->savedString() << "'\n";
        for (const EncounterInn* inn : SaveManager::inns) {
            out << "inn " << inn->Object().Name() << ":";
            for (const Character* guest : inn->patrons) out << " " << Name(guest);
            out << "\n";
        }
        return out.str();
    }

private:
    static std::string V(const rt::Vec3& v) {
        std::ostringstream out;
        out << v.x << "," << v.y << "," << v.z;
        return out.str();
    }
    // Puts a space before each number, so {3, 1, 5} gives " 3 1 5" and the labels in front need no
    // trailing space.
    static std::string Ints(const std::vector<int>& values) {
        std::string text;
        for (int v : values) text += " " + std::to_string(v);
        return text;
    }
    // Takes any component type that has Object(), and null, which prints as "-". Callers can
    // therefore pass an unset ship, map or template directly.
    template <class T>
    static std::string Name(const T* component) {
        return component ? component->Object().Name() : "-";
    }
    // Compares pictures by their source, since the sprite objects themselves may differ after a
    // restart.
    static std::string Picture(const rt::SpriteRef& sprite) { return sprite ? sprite->source : "-"; }
    static std::string CharacterText(const Character& c) {
        std::ostringstream out;
        // Class, template and picture are each written as current/original, so a load that
        // restored one but not the other would show.
        out << "character " << Name(&c) << " '" << c.characterName << "' class "
            << static_cast<int>(c.characterClass) << "/" << static_cast<int>(c.characterClassOriginal)
            << " template " << Name(c.characterTemplate) << "/" << Name(c.characterTemplateOriginal)
            << " picture " << Picture(c.sprite) << "/" << Picture(c.spriteOriginal) << " male " << c.isMale
            << " black " << c.isBlack << " at " << V(c.position()) << " xp " << c.xp << " attributes "
            << c.attributeAccuracy << " " << c.attributeStrength << " " << c.attributeAwareness << " "
            << c.attributeToughness << " hp " << c.hpActual << "/" << c.hpFull << " sp " << c.spActual << "/"
            << c.spFull << "\n  spells";
        for (const Spell* spell : c.spells) out << " " << spell->spellName;
        out << "\n  items";
        for (const Item* item : c.inventory)
            out << " [" << item->itemName << (c.isEquipped(item) ? " worn" : "") << " charges "
                << item->charges << " bonus " << item->bonus << "]";
        out << "\n  worn";
        for (const Item* item : c.GetEquippedItems()) out << " " << item->itemName;
        out << "\n  abilities";
        for (Ability a : c.abilities) out << " " << static_cast<int>(a);
        out << " inspirers";
        for (const Character* inspirer : c.inspiredBy) out << " " << Name(inspirer);
        out << "\n";
        return out.str();
    }
};
