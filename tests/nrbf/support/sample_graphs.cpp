// SPDX-License-Identifier: MIT
#include "support/sample_graphs.h"

#include <climits>
#include <initializer_list>
#include <limits>

#include "support/sample_schema.h"

namespace nrbf::test {
namespace {

// Sample graphs are built node by node: each SampleBuilder method adds nodes to the one shared
// graph and returns the id of the outermost, which its caller links into a member or array.
// BuildSample picks the method by name and makes its result the root. Whether a text is interned
// or made with NewString decides if equal texts share a node, and that must follow the C# samples.
// Members that a method does not set keep what NewObject gave them.
enum CharacterClass { kWarrior = 0, kMage = 1, kRogue = 2, kCleric = 3, kUnknown = -1 };
// The numbers have gaps, so an ability's value is not its position here.
enum Ability { kCleave = 0, kHeal = 2, kWard = 7 };

class SampleBuilder {
public:
    explicit SampleBuilder(Graph& graph) : g_(graph) {}

    // A null pointer becomes an empty slot, and an empty list an array of length 0, not a missing
    // array.
    NodeId Literals(std::initializer_list<const char*> texts) {
        std::vector<NodeId> nodes;
        for (const char* text : texts) nodes.push_back(text ? g_.InternString(text) : kNoNode);
        return g_.NewStringArray(nodes);
    }

    // Makes a new object on each call, so two items with equal values are still two nodes. To
    // share one, pass its id around as Shared does.
    NodeId Item(const char* name, bool equipped, int charges, int bonus) {
        const NodeId item = g_.NewObject("SaveItem");
        g_.SetString(item, "name", name);
        g_.SetBool(item, "equipped", equipped);
        g_.SetInt(item, "charges", charges);
        g_.SetInt(item, "bonus", bonus);
        return item;
    }

    NodeId Party() {
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = -std::numeric_limits<float>::quiet_NaN();  // .NET's NaN has the sign bit set
        const NodeId party = g_.NewObject("SaveParty");
        g_.SetInt(party, "gold", 1250);
        // The four letters NULL as text, not a missing string. Save later replaces this one but
        // leaves the next.
        g_.SetString(party, "partyCharacter2Name", "NULL");
        g_.SetString(party, "partyCharacter3Name", "NULL");
        g_.SetNode(party, "formation", g_.NewInt32Array({0, 1, 2}));
        g_.SetNode(party, "partyPosition", g_.NewSingleArray({12.5f, 0.0f, -3.25f}));
        // Comparing these as floats would not do: -0.0 equals 0.0 and NaN does not equal itself.
        g_.SetNode(party, "partyRespawnPosition", g_.NewSingleArray({-0.0f, inf, nan}));
        // The extremes of the format: the smallest denormal has bits 0x00000001, the largest
        // finite value 0x7f7fffff and the lowest 0xff7fffff.
        g_.SetNode(
            party, "shipRespawnPosition",
            g_.NewSingleArray({std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::lowest()}));
        g_.SetInt(party, "steps", 17);
        g_.SetInt(party, "day", INT_MAX);
        g_.SetNode(party, "turnOrder", g_.NewInt32Array({2, 0, 1}));
        return party;
    }

    // Sets only what all characters have in common; position, stats and arrays are left to the
    // caller. characterName is passed as a node so that the caller chooses between an interned
    // string and one of its own.
    NodeId Character(const char* name, const char* sprite, const char* spriteOriginal, int cls,
                     int clsOriginal, const char* templ, const char* templOriginal, NodeId characterName) {
        const NodeId c = g_.NewObject("SaveCharacter");
        g_.SetString(c, "name", name);
        g_.SetString(c, "sprite", sprite);
        g_.SetString(c, "spriteOriginal", spriteOriginal);
        g_.SetEnum(c, "characterClass", cls);
        g_.SetEnum(c, "characterClassOriginal", clsOriginal);
        g_.SetString(c, "template", templ);
        g_.SetString(c, "templateOriginal", templOriginal);
        g_.SetNode(c, "characterName", characterName);
        for (const char* slot : {"itemWeapon", "itemShield", "itemHat", "itemArmour", "itemAmulet"})
            g_.SetInt(c, slot, -1);
        return c;
    }

    // Values are matched to names by position, so the sixth of Hero's, 40, is hpFull and the
    // seventh, 35, is hpActual. There may be at most nine, as the index is not checked against
    // names.
    void Stats(NodeId c, std::initializer_list<int> values) {
        const char* names[] = {"xp",
                               "attributeAccuracy",
                               "attributeStrength",
                               "attributeAwareness",
                               "attributeToughness",
                               "hpFull",
                               "hpActual",
                               "spFull",
                               "spActual"};
        int i = 0;
        for (int v : values) g_.SetInt(c, names[i++], v);
    }

    // The fully populated character: all its arrays have elements. Its characterName has letters
    // outside ASCII, so its length in UTF-8 bytes differs from its length in characters.
    NodeId Hero() {
        const NodeId c = Character("hero", "portrait_hero", "portrait_hero", kWarrior, kWarrior, "warrior",
                                   "warrior", g_.InternString("Æsa Þórsdóttir"));
        g_.SetNode(c, "position", g_.NewSingleArray({1, 2, 3}));
        Stats(c, {1200, 11, 14, 9, 13, 40, 35, 5, 0});
        g_.SetNode(c, "spells", Literals({"Spark", "Mend"}));
        g_.SetNode(c, "items",
                   g_.NewObjectArray("SaveItem", {Item("Sword", true, 0, 2), Item("Potion", false, 3, 0)}));
        g_.SetNode(c, "abilities", g_.NewEnumArray("Ability", {kCleave, kWard}));
        g_.SetNode(c, "inspirers", Literals({"ansel"}));
        return c;
    }

    // Sets abilities and inspirers to empty arrays but does not set spells or items, so an empty
    // array and an unset member occur side by side.
    NodeId Ansel() {
        const NodeId c =
            Character("ansel", "", "portrait_ansel", kMage, kRogue, "mage", "", g_.NewString("Ansel"));
        g_.SetNode(c, "position", g_.NewSingleArray({-1, 0.5f, 0}));
        Stats(c, {INT_MIN, 0, 0, 0, 0, 20, 20, 0, 0});
        g_.SetNode(c, "abilities", g_.NewEnumArray("Ability", {}));
        g_.SetNode(c, "inspirers", Literals({}));
        return c;
    }

    NodeId Mystic() {
        // A length of 300 does not fit the seven bits of one prefix byte: it is written as 0xac
        // 0x02, that is 44 + 2 * 128.
        const NodeId c = Character("魔法使い", "portrait_ansel", "portrait_hero", kUnknown, kCleric, "",
                                   "mage", g_.NewString(std::string(300, 'x')));
        g_.SetNode(c, "position", g_.NewSingleArray({0, 0, 0}));
        g_.SetNode(c, "spells", Literals({}));
        // One null stands before the item and a run of two after it, up to the end of the array.
        g_.SetNode(c, "items",
                   g_.NewObjectArray("SaveItem", {kNoNode, Item("Ring", true, 0, 1), kNoNode, kNoNode}));
        g_.SetNode(c, "abilities", g_.NewEnumArray("Ability", {kHeal}));
        g_.SetNode(c, "inspirers", Literals({"hero", "ansel"}));
        return c;
    }

    NodeId Ship(const char* name, std::vector<int32_t> position, bool chartered) {
        const NodeId ship = g_.NewObject("SaveShip");
        g_.SetString(ship, "name", name);
        // Ships have Int32 positions, whereas a character's position is a Single array.
        g_.SetNode(ship, "position", g_.NewInt32Array(std::move(position)));
        g_.SetBool(ship, "chartered", chartered);
        return ship;
    }

    // Each flag takes one byte of the vector, 0 or 1; an empty vector is allowed.
    NodeId MapData(const char* name, std::vector<uint8_t> visited) {
        const NodeId data = g_.NewObject("SaveMapData");
        g_.SetString(data, "name", name);
        g_.SetNode(data, "visited", g_.NewBooleanArray(std::move(visited)));
        return data;
    }

    // Here the characters member takes an array of names, not the character objects that a
    // SaveCharacters holds.
    NodeId Inn(const char* name, NodeId patrons) {
        const NodeId inn = g_.NewObject("SaveInn");
        g_.SetString(inn, "name", name);
        g_.SetNode(inn, "characters", patrons);
        return inn;
    }

    // Elements may repeat or be kNoNode, and both are kept as given.
    NodeId Characters(std::vector<NodeId> characters) {
        const NodeId holder = g_.NewObject("SaveCharacters");
        g_.SetNode(holder, "characters", g_.NewObjectArray("SaveCharacter", std::move(characters)));
        return holder;
    }

    NodeId Map() {
        const NodeId map = g_.NewObject("SaveMap");
        g_.SetNode(
            map, "ships",
            g_.NewObjectArray("SaveShip", {Ship("Gull", {10, 0, 4}, true), Ship("Tern", {-5, 0, 2}, false)}));
        g_.SetString(map, "currentMap", "Harbour");
        g_.SetNode(
            map, "mapDatas",
            g_.NewObjectArray("SaveMapData", {MapData("Harbour", {1, 0, 1, 0, 1, 1}), MapData("Caves", {})}));
        return map;
    }

    void Encounters(NodeId state) {
        // Large enough that the nulls after index 6 below, 303 of them, exceed the 255 that a
        // one-byte run count can hold.
        const int count = 310;
        std::vector<NodeId> names, saved(count, kNoNode);
        std::vector<int32_t> states, data;
        for (int i = 0; i < count; ++i) {
            // A node of its own for every name, as for strings made at run time.
            names.push_back(g_.NewString("enc" + std::to_string(i)));
            states.push_back(i % 3);
            // Runs from -100 at index 0 to 2063 at index 309, so both signs occur.
            data.push_back(i * 7 - 100);
        }
        // Both slots hold the same node, so the second is a reference to the first. The gaps
        // between the filled slots are runs of three nulls and of one.
        saved[0] = saved[4] = g_.InternString("opened");
        saved[6] = g_.NewString("door:6");
        g_.SetNode(state, "encounterNames", g_.NewStringArray(names));
        g_.SetNode(state, "encounterStates", g_.NewEnumArray("EncounterState", states));
        g_.SetNode(state, "encounterSavedString", g_.NewStringArray(saved));
        g_.SetNode(state, "encounterSavedData", g_.NewInt32Array(data));
    }

    NodeId Save() {
        const NodeId state = g_.NewObject("SaveState");
        const NodeId party = Party();
        // Overrides what Party set; the id still names the same object, so it can be changed
        // before or after it is linked.
        g_.SetString(party, "partyCharacter2Name", "ansel");
        g_.SetString(party, "lastShip", "Gull");
        g_.SetNode(state, "party", party);
        g_.SetNode(state, "characters", Characters({Hero(), Ansel(), Mystic()}));
        g_.SetNode(state, "map", Map());
        Encounters(state);
        g_.SetNode(state, "inns",
                   g_.NewObjectArray("SaveInn",
                                     {Inn("Rest", Literals({"ansel", "hero"})), Inn("Lodge", Literals({}))}));
        return state;
    }

    // The same ring fills both item slots and the same hero two character slots, so a reader must
    // restore identity and not make equal copies.
    NodeId Shared() {
        const NodeId ring = Item("Ring", false, 1, 0);
        const NodeId hero = Hero();
        // Replaces the array Hero made; its sword and potion are no longer reachable from the
        // root.
        g_.SetNode(hero, "items", g_.NewObjectArray("SaveItem", {ring, ring}));
        return Characters({hero, hero, kNoNode});
    }

    // Combines arrays of length 0, an empty string and members never set, among them party and
    // inns.
    NodeId Empty() {
        const NodeId state = g_.NewObject("SaveState");
        g_.SetNode(state, "characters", Characters({}));
        const NodeId map = g_.NewObject("SaveMap");
        g_.SetString(map, "currentMap", "");
        g_.SetNode(state, "map", map);
        g_.SetNode(state, "encounterNames", Literals({}));
        g_.SetNode(state, "encounterStates", g_.NewEnumArray("EncounterState", {}));
        g_.SetNode(state, "encounterSavedData", g_.NewInt32Array({}));
        return state;
    }

private:
    // Not owned; the graph must outlive the builder.
    Graph& g_;
};

}  // namespace

// Each name here needs a branch in BuildSample.
const std::vector<std::string>& MirroredSamples() {
    static const std::vector<std::string> names = {"item", "party", "save", "shared", "empty"};
    return names;
}

Graph BuildSample(std::string_view name) {
    Graph graph(sample::SampleSchema());
    SampleBuilder b(graph);
    // An unknown name matches no branch and leaves the graph without a root.
    NodeId root = kNoNode;
    if (name == "item") root = b.Item("Dagger", true, 3, -1);
    if (name == "party") root = b.Party();
    if (name == "save") root = b.Save();
    if (name == "shared") root = b.Shared();
    if (name == "empty") root = b.Empty();
    graph.SetRoot(root);
    return graph;
}

}  // namespace nrbf::test
