// SPDX-License-Identifier: MIT
// Broken copies of the game's own content, one fault each, run through the real binary: the data
// check and a normal start must each stop with exit code 1 and one line naming the file and the place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "runtime/graphics/png_io.h"
#include "support/blank_png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Every map of the content names the world's tilesets, so a broken tileset names them all.
std::string UsedByEveryMap() {
    // The names come from the source tree, not from a test's copy, because kCases builds its
    // messages during static initialization, before a test has copied anything.
    std::vector<std::string> maps;
    for (const auto& entry : fs::directory_iterator(QUORVIK_SOURCE_DIR "/data/maps"))
        if (entry.path().extension() == ".tmj") maps.push_back("maps/" + entry.path().filename().string());
    // A directory is listed in no fixed order, while the message is compared letter by letter.
    // Maps a and b give " (used by maps/a.tmj, maps/b.tmj)".
    std::sort(maps.begin(), maps.end());
    std::string text = " (used by ";
    for (size_t k = 0; k < maps.size(); ++k) text += (k ? ", " : "") + maps[k];
    return text + ")";
}

// Edits the raw text, so the rest of the file keeps its layout and an expected line and column
// stay true. A text that does not occur fails the test instead of leaving the copy unbroken.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    ASSERT_TRUE(ReplaceInFile(file, from, to)) << file << " has no " << from;
}

// Puts a key before the first one of a JSON file, so that its value starts at line 1, column 10.
void Prefix(const fs::path& file, const std::string& key) { Replace(file, "{", "{" + key + ","); }

// The file has to go first, since create_directory does not replace a file that already has the
// name.
void Folder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

// Replaces the whole file. Binary mode keeps the bytes from being translated as line ends, and the
// temporary stream closes at the end of the statement, so everything is on disk before the game
// runs.
void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Parses the file, lets the edit change the document in place and writes it all back. The layout
// and the order of keys are not kept, so cases that expect a line and column go through Replace or
// Prefix. If the edit throws, the file stays as it was.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    std::ifstream in(file);
    Json document = Json::parse(in);
    edit(document);
    std::ofstream(file) << document.dump(2);
}

// The scene object at a path of names ("/Items/Weapons/Dagger") in a scene file's objects.
Json& SceneObject(Json& document, const std::string& path) {
    // Goes down one level of children for each name. For "/Items/Weapons/Dagger" start takes the
    // values 1, 7 and 15, then 22, which is past the 21 characters and ends the loop.
    Json* list = &document["objects"];
    Json* found = nullptr;
    for (size_t start = 1; start < path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        // Cleared at each level, so that a missing name throws instead of returning the parent
        // found a level above.
        found = nullptr;
        for (Json& object : *list)
            if (object["name"] == name) found = &object;
        if (!found) throw std::runtime_error("no scene object " + path);
        start = slash + 1;
        // Steps into the children only while a name is left, so the last object of the path needs
        // no children of its own.
        if (start < path.size()) list = &found->at("children");
    }
    // The reference points into the caller's document; it holds only while that document lives and
    // the lists around the object are not changed.
    return *found;
}

// Returns the first component of the type, as a reference through which the caller edits the
// document. It throws when there is none, so a case cannot quietly edit something that is not
// there.
Json& ComponentOf(Json& object, const std::string& type) {
    for (Json& component : object["components"])
        if (component["type"] == type) return component;
    throw std::runtime_error("no component " + type);
}

void SetField(const fs::path& file, const std::string& path, const std::string& type,
              const std::string& field, Json value) {
    // Sets the field whether or not the component already has it: a missing field is added, not
    // refused. The value can be moved because the edit runs once.
    EditJson(file, [&](Json& d) { ComponentOf(SceneObject(d, path), type)[field] = std::move(value); });
}

// A list of the barbarian's template, which the rules walk at every level-up.
void EditTemplateList(const fs::path& data, const std::string& field,
                      const std::function<void(Json&)>& edit) {
    EditJson(data / "scenes/rules/characters.json", [&](Json& c) {
        edit(ComponentOf(SceneObject(c, "/Templates/Barbarian"), "CharacterTemplate")[field]);
    });
}

// The object of a Tiled map's object layer, by layer and object name.
Json& TiledObject(Json& map, const std::string& layer, const std::string& name) {
    // Object names are looked up only within the named layer, and the first match wins. The
    // reference leads into the map document, so changes through it are what EditJson writes back.
    for (Json& l : map["layers"])
        if (l["name"] == layer)
            for (Json& object : l["objects"])
                if (object["name"] == name) return object;
    throw std::runtime_error("no Tiled object " + name);
}

// The gold property of the town's first treasure.
void SetTreasureGold(const fs::path& data, Json gold) {
    // Tiled keeps properties as a list of records with a name and a value, so the right one has to
    // be searched for. Two cases use this: 18446744073709551615 is refused while the property is
    // read, whereas 2147483647 gets past that and is stopped by the field's own range of 0 to
    // 1000000.
    EditJson(data / "maps/town.tmj", [&](Json& m) {
        for (Json& p : TiledObject(m, "treasure", "Cooper's yard")["properties"])
            if (p["name"] == "gold") p["value"] = gold;
    });
}

// Writes all the openings and then all the closings, so no recursion is needed however deep it
// goes. Depth 2 gives an object whose children hold one object with an empty list of children.
std::string Nested(const std::string& name, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"" + name + "\", \"children\": [";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// The scene path of the object at that depth of Nested: "Deep" and 2 give "/Deep/Deep".
std::string PathOf(const std::string& name, int depth) {
    std::string path;
    for (int i = 0; i < depth; ++i) path += "/" + name;
    return path;
}

// One fault and the line it must produce. The edit works on a copy of the data made for that test
// alone, so cases cannot affect each other.
struct Malformed {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::function<void(const fs::path& data)> edit;
    std::string message;  // the whole line; {data} stands for the data folder
    bool atStart = true;  // a normal start stops on it too; the gallery's samples only --check-data reads
};

// GoogleTest prints a parameter with this; without it a failing case would be shown as the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Malformed& m) { return out << m.name; }

class MalformedContent : public ::testing::TestWithParam<Malformed> {};

// Breaks a fresh copy of the data, then runs the game on it twice, first as a data check and then
// as a start of one frame. The output is compared whole, so an extra line fails as surely as a
// wrong one.
TEST_P(MalformedContent, StopsWithOneLineNamingTheFileAndThePlace) {
    const Malformed& c = GetParam();
    GameRun game;
    const fs::path data = game.CopyData();
    c.edit(data);
    // A fatal assertion inside an edit returns only from the helper or lambda it stands in.
    // Without this check the game would run on a copy that was not broken as intended.
    if (HasFatalFailure()) return;
    std::string expected = c.message;
    // The folder's path is known only once the copy exists, so it is filled in here. Only the
    // first {data} is replaced, which means a message can hold one at most.
    if (const size_t at = expected.find("{data}"); at != std::string::npos)
        expected.replace(at, 6, data.string());

    EXPECT_EQ(game.Run("--check-data", data.string()), 1);
    EXPECT_EQ(game.Output(), expected + "\n");
    const int start = game.Run("--frames 1", data.string());
    // With atStart false the start has to succeed, which pins down that only the data check reads
    // that content.
    if (c.atStart) {
        EXPECT_EQ(start, 1);
        EXPECT_EQ(game.Output(), expected + "\n");
    } else {
        EXPECT_EQ(start, 0) << game.Output();
    }
}

// In each edit d is the test's copy of the data folder. An entry that leaves out the last field
// keeps atStart true, so both runs must fail with the same line.
const Malformed kCases[] = {
    // A folder where a file belongs.
    {"SceneFileIsAFolder", [](auto& d) { Folder(d / "scenes/world.json"); },
     "scenes/world.json: is a folder where a file belongs"},
    {"ManifestIsAFolder", [](auto& d) { Folder(d / "scene.json"); },
     "scene.json: is a folder where a file belongs"},
    {"PaletteIsAFolder", [](auto& d) { Folder(d / "palette.json"); },
     "{data}/palette.json: is a folder where a file belongs"},
    {"MapIsAFolder", [](auto& d) { Folder(d / "maps/town.tmj"); },
     "maps/town.tmj: is a folder where a file belongs"},
    {"TilesetIsAFolder", [](auto& d) { Folder(d / "maps/world.tsj"); },
     "maps/world.tsj: is a folder where a file belongs" + UsedByEveryMap()},
    {"SoundsAreAFolder", [](auto& d) { Folder(d / "audio/sounds.json"); },
     "{data}/audio/sounds.json: is a folder where a file belongs"},
    {"InstrumentsAreAFolder", [](auto& d) { Folder(d / "audio/instruments.mml"); },
     "{data}/audio/instruments.mml: is a folder where a file belongs"},

    // A number beyond what the JSON library holds.
    {"MapNumberOverflows", [](auto& d) { Prefix(d / "maps/town.tmj", "\"huge\": 1e400"); },
     "maps/town.tmj:1:10: not valid JSON: number overflow parsing '1e400'"},
    {"TilesetNumberOverflows", [](auto& d) { Prefix(d / "maps/world.tsj", "\"huge\": 1e400"); },
     "maps/world.tsj:1:10: not valid JSON: number overflow parsing '1e400'" + UsedByEveryMap()},
    {"SoundNumberOverflows", [](auto& d) { Prefix(d / "audio/sounds.json", "\"huge\": 1e400"); },
     "{data}/audio/sounds.json:1:10: not valid JSON: number overflow parsing '1e400'"},
    {"SceneNumberOverflows", [](auto& d) { Prefix(d / "scenes/world.json", "\"huge\": 1e400"); },
     "scenes/world.json:1:10: not valid JSON: number overflow parsing '1e400'"},

    // Numbers out of range for their field.
    {"UnsignedValueOfAnItem",
     [](auto& d) {
         // The largest unsigned 64-bit number, which would turn into -1 if it were read as signed.
         // The message has to show it as written.
         SetField(d / "scenes/rules/items.json", "/Items/Weapons/Dagger", "Item", "baseValue",
                  18446744073709551615ull);
     },
     "scenes/rules/items.json: /Items/Weapons/Dagger: Item.baseValue: must be 0 to 50000, found "
     "18446744073709551615"},
    {"AttributeAtTheLimitOfInt",
     [](auto& d) {
         // The largest 32-bit int still fits the type, so it is the range of 0 to 99 that has to
         // refuse it, before a sum could overflow.
         SetField(d / "scenes/rules/characters.json", "/Characters/Oskar", "Character", "attributeStrength",
                  2147483647);
     },
     "scenes/rules/characters.json: /Characters/Oskar: Character.attributeStrength: must be 0 to 99, found "
     "2147483647"},
    {"StartMarkerFarAway",
     [](auto& d) {
         // Unlike 1e400 above, -1e308 is a finite double: the file parses, and the range of the
         // position has to catch it.
         EditJson(d / "scenes/world.json", [](Json& w) {
             SceneObject(w, "/World/Maps/Town/Start")["position"] = {-1e308, 0, 0};
         });
     },
     "scenes/world.json: /World/Maps/Town/Start: position: must be -100000 to 100000, found -1e+308"},
    {"UnsignedMapWidth",
     [](auto& d) { EditJson(d / "maps/town.tmj", [](Json& m) { m["width"] = 18446744073709551615ull; }); },
     "maps/town.tmj: \"width\" must be 0 to 4096, found 18446744073709551615"},
    {"TiledObjectFarAway",
     [](auto& d) {
         EditJson(d / "maps/town.tmj",
                  [](Json& m) { TiledObject(m, "treasure", "Cooper's yard")["x"] = -1e308; });
     },
     "maps/town.tmj: layer 'treasure': object 5 'Cooper's yard': \"x\" must be -1000000 to 1000000, found "
     "-1e+308"},
    {"TriggerAreaOfAMillionPixels",
     [](auto& d) {
         // A million pixels gets through the reading of the map and is refused only as a
         // component's size. The message gives 62500.0 because the size is the width divided by
         // 16.
         EditJson(d / "maps/town.tmj",
                  [](Json& m) { TiledObject(m, "treasure", "Cooper's yard")["width"] = 1e6; });
     },
     "maps/town.tmj: /World/Places/Town/treasure/Cooper's yard: TriggerArea.size: must be 0 to 10000, "
     "found 62500.0"},
    {"UnsignedTiledProperty", [](auto& d) { SetTreasureGold(d, 18446744073709551615ull); },
     "maps/town.tmj: layer 'treasure': object 5 'Cooper's yard': property 'gold': "
     "18446744073709551615 is too large for any field"},
    {"TiledGoldOutOfRange", [](auto& d) { SetTreasureGold(d, 2147483647); },
     "maps/town.tmj: /World/Places/Town/treasure/Cooper's yard: EncounterTreasure.gold: "
     "must be 0 to 1000000, found 2147483647"},

    // Objects nested 3,000 deep.
    {"ObjectsNestedThreeThousandDeep",
     [](auto& d) {
         // Goes in as the first object of the list, with a comma before those already there. The
         // path in the message has 65 names, the first level beyond the 64 allowed.
         Replace(d / "scenes/save.json", "\"objects\": [", "\"objects\": [" + Nested("Deep", 3000) + ",");
     },
     "scenes/save.json: " + PathOf("Deep", 65) + ": objects nest more than 64 levels deep"},

    // Pictures larger than the game can use.
    {"TilePictureTooLarge", [](auto& d) { WriteBytes(d / "art/tiles/world.png", BlankPng(8192, 8192)); },
     "maps/world.tsj: tileset 'world': tile 0: picture 'art/tiles/world.png' cannot be loaded: "
     "'{data}/art/tiles/world.png' is 8192 x 8192 pixels, more than the 1024 x 1024 allowed" +
         UsedByEveryMap()},
    {"SamplePictureTooLarge",
     [](auto& d) { WriteBytes(d / "art/windows/samples/icon_bow.png", BlankPng(8192, 8192)); },
     "picture 'art/windows/samples/icon_bow.png' cannot be loaded: '{data}/art/windows/samples/icon_bow.png' "
     "is 8192 x 8192 pixels, more than the 1024 x 1024 allowed",
     false},
    {"SamplePictureLeavesThePalette",
     [](auto& d) {
         // A valid picture of 2 x 2 pixels, so that its size is no reason to refuse it. All its
         // pixels have the colour 1, 2, 3, 255, which the message writes as #010203ff and reports
         // at the first pixel.
         std::string error;
         ASSERT_TRUE(rt::SavePng(rt::Image(2, 2, {1, 2, 3, 255}),
                                 (d / "art/windows/samples/icon_bow.png").string(), &error))
             << error;
     },
     "picture 'art/windows/samples/icon_bow.png' leaves the palette: pixel (0, 0) #010203ff is not a palette "
     "colour",
     false},

    // Errors that name their culprit once.
    {"MissingTileset", [](auto& d) { fs::remove(d / "maps/world.tsj"); },
     "maps/world.tsj: cannot open the file" + UsedByEveryMap()},
    {"MissingInstruments", [](auto& d) { fs::remove(d / "audio/instruments.mml"); },
     "{data}/audio/instruments.mml: cannot open the file"},
    {"SceneSyntaxError", [](auto& d) { Replace(d / "scenes/world.json", "{", "{,"); },
     "scenes/world.json:1:2: not valid JSON: syntax error while parsing object key - unexpected ','; "
     "expected string literal"},

    // Battlefields that would strand a fight.
    {"PartyStartsOnATree",
     [](auto& d) {
         // Replaces the whole list of blockers. Only [3, 0] is reported, since it is the one of
         // the two on which the party starts.
         SetField(d / "scenes/combat.json", "/Combat/Battlefields/Forest", "CombatMap", "blockers",
                  Json::parse("[[0, 0], [3, 0]]"));
     },
     "Party start cell [3, 0] is not walkable on battlefield Forest"},
    {"TooFewPartyStartCells",
     [](auto& d) {
         // All three cells differ, so it is their number that falls short of the six needed.
         SetField(d / "scenes/combat.json", "/Combat/Battlefields/Deck", "CombatMap", "playerPositions",
                  Json::parse("[[2, 1], [3, 1], [4, 1]]"));
     },
     "Fewer than 6 party start cells on battlefield Deck"},
    {"MonstersAppearAmongTheTrees",
     [](auto& d) {
         // The four numbers are the left column, first row, width and height of a block of cells.
         // This one covers columns 0 to 6 and rows 4 to 6, and its first cell, [0, 4], is the one
         // reported.
         SetField(d / "scenes/combat.json", "/Combat/Battlefields/Forest", "CombatMap", "enemyPositions",
                  Json::parse("[0, 4, 7, 3]"));
     },
     "Monster cell [0, 4] is not walkable on battlefield Forest"},
    {"MonstersAppearOverboard",
     [](auto& d) {
         // Columns 1 to 6 and rows 4 to 6: the block begins on the deck, and the cell reported is
         // its far corner, [6, 6].
         SetField(d / "scenes/combat.json", "/Combat/Battlefields/Deck", "CombatMap", "enemyPositions",
                  Json::parse("[1, 4, 6, 3]"));
     },
     "Monster cell [6, 6] is not walkable on battlefield Deck"},
    {"NoCellForMonsters",
     [](auto& d) {
         // A height of 0 leaves the block without a single cell, whatever its width.
         SetField(d / "scenes/combat.json", "/Combat/Battlefields/Grass", "CombatMap", "enemyPositions",
                  Json::parse("[0, 4, 7, 0]"));
     },
     "No monster cells on battlefield Grass"},

    // Gaps and dangling entries in reference lists.
    {"NullInATemplatesSpells",
     [](auto& d) {
         // Inserted at the front, so the message counts it as entry 0.
         EditTemplateList(d, "spells", [](Json& spells) { spells.insert(spells.begin(), nullptr); });
     },
     "scenes/rules/characters.json: /Templates/Barbarian: CharacterTemplate.spells: entry 0 is null: "
     "a list of references has no gaps"},
    {"DanglingEntryInATemplatesItems",
     [](auto& d) {
         EditTemplateList(d, "startingItems", [](Json& items) { items.push_back("/Items/Weapons/Nothing"); });
     },
     "scenes/rules/characters.json: /Templates/Barbarian: CharacterTemplate.startingItems: no object at "
     "'/Items/Weapons/Nothing'"},

    // Fights that could never be set up.
    {"FixedFightWithAnUnknownCreature",
     [](auto& d) {
         EditJson(d / "scenes/encounters.json", [](Json& e) {
             Json& fight =
                 ComponentOf(SceneObject(e, "/Encounters/Country/Wolves in the pines"), "CombatEncounter");
             // Only the second monster is changed. The message names the field and the path that
             // leads nowhere, but not the place in the list.
             fight["enemiesFixed"][1]["creature"] = "/Creatures/Warg";
         });
     },
     "scenes/encounters.json: /Encounters/Country/Wolves in the pines: "
     "CombatEncounter.enemiesFixed.creature: "
     "no object at '/Creatures/Warg'"},
    {"FixedMonsterInsideAWall",
     [](auto& d) {
         EditJson(d / "scenes/encounters.json", [](Json& e) {
             // The cell belongs to the fight and not to the battlefield, so the message has to
             // name both.
             Json& fight =
                 ComponentOf(SceneObject(e, "/Encounters/Wilds/Toads by the bog"), "CombatEncounter");
             fight["enemiesFixed"][2]["position"] = Json::array({1, 3});  // a pool of the marsh
         });
     },
     "Monster cell [1, 3] is not walkable on battlefield Marsh in /Encounters/Wilds/Toads by the bog"},
    // A journal note on a quest the world does not hold.
    {"JournalNoteOnAMissingQuest",
     [](auto& d) {
         EditJson(d / "scenes/quests_town.json", [](Json& q) {
             Json& people = SceneObject(q, "/Town quests/Town")["children"];
             // Erasing makes the iterator invalid, so the edit returns at once instead of going on
             // with the loop.
             for (auto it = people.begin(); it != people.end(); ++it)
                 if ((*it)["name"] == "Browd") return void(people.erase(it));
         });
         // The epilogue's page about Browd goes too, so that the journal is what misses him.
         EditJson(d / "scenes/end_sequence.json", [](Json& e) {
             Json& pages = SceneObject(e, "/End of the road")["children"];
             for (auto it = pages.begin(); it != pages.end(); ++it)
                 if ((*it)["name"] == "Browd's mule") return void(pages.erase(it));
         });
     },
     "No quest encounter for journal entry A Trusted Friend"},
    {"EncounterRowWithoutGroups",
     [](auto& d) {
         EditJson(d / "scenes/world.json", [](Json& w) {
             // Only the third row loses its groups. Rows are counted from 0, hence the [2] in the
             // message.
             ComponentOf(SceneObject(w, "/World/Regions/Country"),
                         "Region")["randomEncounters"][2]["groups"] = Json::array();
         });
     },
     "scenes/world.json: /World/Regions/Country: Region.randomEncounters[2]: a row without groups has no "
     "monsters to draw"},
    {"RegionWithAnEmptyTable",
     [](auto& d) {
         // Here the table is present but empty, which is reported with the file and the field.
         // Quiet places need a row of chance 0 instead.
         SetField(d / "scenes/world.json", "/World/Regions/Dungeon", "Region", "randomEncounters",
                  Json::array());
     },
     "scenes/world.json: /World/Regions/Dungeon: Region.randomEncounters: an empty table; a place without "
     "fights has a row of chance 0"},
    {"StirredTableChanceOutOfRange",
     [](auto& d) {
         EditJson(d / "scenes/world.json", [](Json& w) {
             // The second table of a region, held by another component, has its chances checked as
             // well; 1001 is the highest allowed.
             ComponentOf(SceneObject(w, "/World/Regions/Wilds"),
                         "RegionStateBased")["extraRandomEncounters"][0]["chance"] = 5000;
         });
     },
     "scenes/world.json: /World/Regions/Wilds: RegionStateBased.extraRandomEncounters[0].chance: must be 0 "
     "to "
     "1001, found 5000"},
    {"RegionWithoutATable",
     [](auto& d) {
         EditJson(d / "scenes/world.json", [](Json& w) {
             // Removes the key itself. Unlike the empty table above, this is reported by the
             // region's name alone.
             ComponentOf(SceneObject(w, "/World/Regions/Highlands"), "Region").erase("randomEncounters");
         });
     },
     "No random encounters in Highlands"},
    {"FixedFightWithoutMonsters",
     [](auto& d) {
         EditJson(d / "scenes/encounters.json", [](Json& e) {
             ComponentOf(SceneObject(e, "/Encounters/Dungeon/Bone guard"),
                         "CombatEncounter")["enemiesFixed"] = Json::array();
         });
     },
     "No monsters in the fight of Bone guard"},
    {"StirredRegionWatchingNoEncounter",
     [](auto& d) {
         // The path leads to an object that exists, so the reference itself resolves; what is
         // missing is an encounter on that object.
         SetField(d / "scenes/world.json", "/World/Regions/Wilds", "RegionStateBased", "encounterObject",
                  "/Encounters/Markers");
     },
     "No serializable encounter in Wilds"},
    {"LeverDrivingNothing",
     [](auto& d) {
         SetField(d / "scenes/puzzles.json", "/Puzzles/Crypt/Crypt lever", "EncounterSwitch", "actorObject",
                  Json::array());
     },
     "No switchable for Crypt lever"},
    {"PlateInsideTheRock",
     [](auto& d) {
         EditJson(d / "scenes/puzzles.json", [](Json& p) {
             // Only the plate is moved and the rest of the puzzle stays, so the fault lies in
             // where it stands.
             SceneObject(p, "/Puzzles/Crypt/Crypt plate")["position"] = Json::array({421.5, 214.5, 0});
         });
     },
     "No heavy object can reach Crypt plate"},
    {"TeleporterIntoTheRock",
     [](auto& d) {
         EditJson(d / "scenes/puzzles.json", [](Json& p) {
             // Moves the marker that the pad sends the party to, not the pad, yet the message
             // names the pad whose target it is.
             SceneObject(p, "/Puzzles/Markers/Vault arrival")["position"] = Json::array({430.5, 219.5, 0});
         });
     },
     "No land under the target of Crypt pad"},
};

// Names each test after its case instead of a running number, so that a single one can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Content, MalformedContent, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
