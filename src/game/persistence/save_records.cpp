// SPDX-License-Identifier: MIT
#include "game/persistence/save_records.h"

#include "game/persistence/save_schema.h"
#include "nrbf/graph_decoder.h"
#include "nrbf/graph_encoder.h"
#include "nrbf/view.h"

namespace {

using nrbf::Graph;
using nrbf::NodeId;

// These names tie each stored enumeration to its type in the schema; the reader also puts them
// into its error messages.
constexpr const char* kCharacterClass = "CharacterClass";
constexpr const char* kAbility = "Ability";
constexpr const char* kEncounterState = "EncounterState";

// The highest value of each stored enumeration: a file holding anything else was not written by us.
constexpr int kLastCharacterClass = static_cast<int>(CharacterClass::animal);
// This holds only while the named enumerator is the last one. If a new one is added after it, the
// constant has to move along, or the reader will refuse files that use the new value.
constexpr int kLastAbility = static_cast<int>(Ability::quickLearner);
constexpr int kLastEncounterState = static_cast<int>(EncounterState::itemDeliveredHorn);

// ---- writing ----

class Writer {
public:
    // The writer keeps a reference, so the graph must outlive it. Each method adds nodes to that
    // graph and returns the id of the topmost one, which the caller then hangs into its own
    // object.
    explicit Writer(Graph& graph) : g_(graph) {}

    // Each text becomes a node of its own, and the array then refers to those nodes in the same
    // order.
    NodeId Strings(const std::vector<std::string>& texts) {
        std::vector<NodeId> nodes;
        nodes.reserve(texts.size());
        for (const std::string& text : texts) nodes.push_back(g_.NewString(text));
        return g_.NewStringArray(std::move(nodes));
    }
    // A missing value becomes kNoNode, which keeps null apart from an empty list. It fits the
    // helpers that take nothing but the value; Records and Enums also need a type name, so their
    // callers test the optional themselves.
    template <class T>
    NodeId Optional(const std::optional<T>& value, NodeId (Writer::*write)(const T&)) {
        return value ? (this->*write)(*value) : nrbf::kNoNode;
    }
    NodeId Ints(const std::vector<int>& values) { return g_.NewInt32Array(values); }
    NodeId Floats(const std::vector<float>& values) { return g_.NewSingleArray(values); }
    // The values are stored as plain 32-bit numbers beside the name of their type, so reordering
    // the enumerators would change the meaning of games already saved.
    template <class Enum>
    NodeId Enums(const char* enumName, const std::vector<Enum>& values) {
        std::vector<int32_t> ints;
        ints.reserve(values.size());
        for (Enum value : values) ints.push_back(static_cast<int32_t>(value));
        return g_.NewEnumArray(enumName, std::move(ints));
    }
    // The record type picks the Write overload, and that overload may call Records again for lists
    // of its own: SaveCharacters writes its characters this way, and each character its items. The
    // elements are therefore finished before the array that holds them is made.
    template <class Record>
    NodeId Records(const char* className, const std::vector<Record>& records) {
        std::vector<NodeId> nodes;
        nodes.reserve(records.size());
        for (const Record& record : records) nodes.push_back(Write(record));
        return g_.NewObjectArray(className, std::move(nodes));
    }

    // The member names given here must agree with those in AddSaveStateClasses and those the
    // reader asks for. A field that is added or renamed needs the same change in all three places.
    NodeId Write(const SaveItem& item) {
        const NodeId o = g_.NewObject("SaveItem");
        g_.SetString(o, "name", item.name);
        g_.SetBool(o, "equipped", item.equipped);
        g_.SetInt(o, "charges", item.charges);
        g_.SetInt(o, "bonus", item.bonus);
        return o;
    }

    // Current and original values of sprite, class and template are stored side by side. The field
    // template_ is stored as "template", which C++ does not allow as a member name.
    NodeId Write(const SaveCharacter& c) {
        const NodeId o = g_.NewObject("SaveCharacter");
        g_.SetString(o, "name", c.name);
        g_.SetString(o, "sprite", c.sprite);
        g_.SetString(o, "spriteOriginal", c.spriteOriginal);
        g_.SetEnum(o, "characterClass", static_cast<int32_t>(c.characterClass));
        g_.SetEnum(o, "characterClassOriginal", static_cast<int32_t>(c.characterClassOriginal));
        g_.SetString(o, "template", c.template_);
        g_.SetString(o, "templateOriginal", c.templateOriginal);
        g_.SetString(o, "characterName", c.characterName);
        // The position is not optional, so it is written as an array even when it has no numbers
        // in it.
        g_.SetNode(o, "position", Floats(c.position));
        g_.SetInt(o, "xp", c.xp);
        g_.SetInt(o, "attributeAccuracy", c.attributeAccuracy);
        g_.SetInt(o, "attributeStrength", c.attributeStrength);
        g_.SetInt(o, "attributeAwareness", c.attributeAwareness);
        g_.SetInt(o, "attributeToughness", c.attributeToughness);
        g_.SetInt(o, "hpFull", c.hpFull);
        g_.SetInt(o, "hpActual", c.hpActual);
        g_.SetInt(o, "spFull", c.spFull);
        g_.SetInt(o, "spActual", c.spActual);
        g_.SetNode(o, "spells", Optional(c.spells, &Writer::Strings));
        // A character without an item list gets null here, while one with an empty list gets an
        // array of length zero; the reader gives both back as they were.
        g_.SetNode(o, "items", c.items ? Records("SaveItem", *c.items) : nrbf::kNoNode);
        g_.SetInt(o, "itemWeapon", c.itemWeapon);
        g_.SetInt(o, "itemShield", c.itemShield);
        g_.SetInt(o, "itemHat", c.itemHat);
        g_.SetInt(o, "itemArmour", c.itemArmour);
        g_.SetInt(o, "itemAmulet", c.itemAmulet);
        g_.SetNode(o, "abilities", c.abilities ? Enums(kAbility, *c.abilities) : nrbf::kNoNode);
        g_.SetNode(o, "inspirers", Optional(c.inspirers, &Writer::Strings));
        return o;
    }

    // The list sits in an object of its own, so there are two ways to have no characters: a null
    // SaveCharacters in the state, or a SaveCharacters whose list is null.
    NodeId Write(const SaveCharacters& characters) {
        const NodeId o = g_.NewObject("SaveCharacters");
        g_.SetNode(o, "characters",
                   characters.characters ? Records("SaveCharacter", *characters.characters) : nrbf::kNoNode);
        return o;
    }

    // The three positions are optional, unlike the one of a character, and are written as null
    // when they are not set.
    NodeId Write(const SaveParty& p) {
        const NodeId o = g_.NewObject("SaveParty");
        g_.SetInt(o, "gold", p.gold);
        g_.SetString(o, "partyCharacter2Name", p.partyCharacter2Name);
        g_.SetString(o, "partyCharacter3Name", p.partyCharacter3Name);
        g_.SetNode(o, "formation", Optional(p.formation, &Writer::Ints));
        g_.SetNode(o, "partyPosition", Optional(p.partyPosition, &Writer::Floats));
        g_.SetNode(o, "partyRespawnPosition", Optional(p.partyRespawnPosition, &Writer::Floats));
        g_.SetNode(o, "shipRespawnPosition", Optional(p.shipRespawnPosition, &Writer::Floats));
        // Null means that there is no last ship. Writing an empty text instead would come back as
        // a ship with an empty name, since the reader keeps the two apart for this field.
        g_.SetNode(o, "lastShip", p.lastShip ? g_.NewString(*p.lastShip) : nrbf::kNoNode);
        g_.SetInt(o, "steps", p.steps);
        g_.SetInt(o, "day", p.day);
        g_.SetNode(o, "turnOrder", Optional(p.turnOrder, &Writer::Ints));
        return o;
    }

    // A ship's position is made of whole numbers, while characters and the party store theirs as
    // floats.
    NodeId Write(const SaveShip& ship) {
        const NodeId o = g_.NewObject("SaveShip");
        g_.SetString(o, "name", ship.name);
        g_.SetNode(o, "position", Ints(ship.position));
        g_.SetBool(o, "chartered", ship.chartered);
        return o;
    }

    NodeId Write(const SaveMapData& data) {
        const NodeId o = g_.NewObject("SaveMapData");
        g_.SetString(o, "name", data.name);
        // A vector<bool> packs its flags and has no array of bytes to hand over, so each flag is
        // copied into a byte of its own: true, false, true becomes 1, 0, 1.
        g_.SetNode(o, "visited",
                   g_.NewBooleanArray(std::vector<uint8_t>(data.visited.begin(), data.visited.end())));
        return o;
    }

    NodeId Write(const SaveMap& map) {
        const NodeId o = g_.NewObject("SaveMap");
        g_.SetNode(o, "ships", map.ships ? Records("SaveShip", *map.ships) : nrbf::kNoNode);
        g_.SetString(o, "currentMap", map.currentMap);
        g_.SetNode(o, "mapDatas", map.mapDatas ? Records("SaveMapData", *map.mapDatas) : nrbf::kNoNode);
        return o;
    }

    // The guests are stored by name alone; LoadInns looks the characters up again when the game is
    // loaded.
    NodeId Write(const SaveInn& inn) {
        const NodeId o = g_.NewObject("SaveInn");
        g_.SetString(o, "name", inn.name);
        g_.SetNode(o, "characters", Strings(inn.characters));
        return o;
    }

    // This is the root of the saved graph, and all other records are reached from it. The
    // encounter data lies in separate lists in which the same index belongs to the same encounter,
    // so none of them may be sorted or filtered alone.
    NodeId Write(const SaveState& s) {
        const NodeId o = g_.NewObject("SaveState");
        g_.SetNode(o, "party", s.party ? Write(*s.party) : nrbf::kNoNode);
        g_.SetNode(o, "characters", s.characters ? Write(*s.characters) : nrbf::kNoNode);
        g_.SetNode(o, "map", s.map ? Write(*s.map) : nrbf::kNoNode);
        g_.SetNode(o, "encounterNames", Optional(s.encounterNames, &Writer::Strings));
        g_.SetNode(o, "encounterStates",
                   s.encounterStates ? Enums(kEncounterState, *s.encounterStates) : nrbf::kNoNode);
        g_.SetNode(o, "encounterSavedString", Optional(s.encounterSavedString, &Writer::Strings));
        g_.SetNode(o, "encounterSavedData", Optional(s.encounterSavedData, &Writer::Ints));
        g_.SetNode(o, "inns", s.inns ? Records("SaveInn", *s.inns) : nrbf::kNoNode);
        return o;
    }

private:
    Graph& g_;
};

// ---- reading ----

class Reader {
public:
    // Problems found while reading go into the log and do not stop the reader. Whoever uses it
    // must look at the log before trusting the records it returned.
    explicit Reader(nrbf::ErrorLog& log) : log_(log) {}

    // A null text reads as an empty one, so fields read through this cannot tell the two apart.
    static std::string Text(std::optional<std::string_view> text) { return text ? std::string(*text) : ""; }

    // A null array gives nothing and an empty array gives an empty list, the counterpart of
    // Optional in the writer. A null element stays in place as an empty text, so later indices do
    // not shift.
    std::optional<std::vector<std::string>> Strings(const nrbf::ArrayView& array) {
        if (array.IsNull()) return std::nullopt;
        std::vector<std::string> texts;
        texts.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i) texts.push_back(Text(array.String(i)));
        return texts;
    }
    // The numbers are copied out of the view, so the list remains usable after the graph is gone.
    static std::optional<std::vector<int>> Ints(const nrbf::ArrayView& array) {
        if (array.IsNull()) return std::nullopt;
        const auto ints = array.Ints();
        return std::vector<int>(ints.begin(), ints.end());
    }
    static std::optional<std::vector<float>> Floats(const nrbf::ArrayView& array) {
        if (array.IsNull()) return std::nullopt;
        const auto floats = array.Floats();
        return std::vector<float>(floats.begin(), floats.end());
    }
    // A value outside 0..last is logged but still cast and returned, so that reading can go on.
    // The result must not be used then: DecodeSaveState sees the log entry and returns the error
    // in place of the state. A stored ability of -1, for example, fails the whole file with
    // "Ability has no value -1".
    template <class Enum>
    Enum EnumValue(int32_t value, int last, const char* enumName) {
        if (value < 0 || value > last)
            log_.Add({nrbf::ErrorCode::kSchemaMismatch,
                      std::string(enumName) + " has no value " + std::to_string(value)});
        return static_cast<Enum>(value);
    }
    // One value out of range is enough to fail the file, since each element goes through
    // EnumValue.
    template <class Enum>
    std::optional<std::vector<Enum>> Enums(const nrbf::ArrayView& array, int last, const char* enumName) {
        if (array.IsNull()) return std::nullopt;
        std::vector<Enum> values;
        for (int32_t value : array.Enums()) values.push_back(EnumValue<Enum>(value, last, enumName));
        return values;
    }
    // Null elements of a record array are left out.
    template <class Record>
    std::optional<std::vector<Record>> Records(const nrbf::ArrayView& array) {
        if (array.IsNull()) return std::nullopt;
        std::vector<Record> records;
        records.reserve(array.size());
        // With three elements of which the second is null, the result has two records and the
        // third moves up to index 1. Indices into such a list are thus kept only if the file has
        // no null elements.
        for (size_t i = 0; i < array.size(); ++i) {
            const nrbf::View view = array.Object(i);
            if (!view.IsNull()) records.push_back(Read<Record>(view));
        }
        return records;
    }
    // Gives nothing for a null object, so a part missing from the file stays missing in the state
    // and is not filled with default values.
    template <class Record>
    std::optional<Record> Object(const nrbf::View& view) {
        if (view.IsNull()) return std::nullopt;
        return Read<Record>(view);
    }

    // There is no general body, only one specialization per record type. Each must stand before
    // the first one that uses it, so the innermost records come first: SaveItem, then
    // SaveCharacter, then SaveCharacters, with SaveState last.
    template <class Record>
    Record Read(const nrbf::View& v);

private:
    nrbf::ErrorLog& log_;
};

// The values are given by position. Charges and bonus are both integers, so swapping them would
// still compile and quietly mix the two up.
template <>
SaveItem Reader::Read<SaveItem>(const nrbf::View& v) {
    return {Text(v.GetString("name")), v.GetBool("equipped"), v.GetInt("charges"), v.GetInt("bonus")};
}

template <>
SaveCharacter Reader::Read<SaveCharacter>(const nrbf::View& v) {
    SaveCharacter c;
    c.name = Text(v.GetString("name"));
    c.sprite = Text(v.GetString("sprite"));
    c.spriteOriginal = Text(v.GetString("spriteOriginal"));
    // Both classes are checked against the highest known value, so one bad class in one character
    // makes the whole file unreadable.
    c.characterClass =
        EnumValue<CharacterClass>(v.GetEnum("characterClass"), kLastCharacterClass, kCharacterClass);
    c.characterClassOriginal =
        EnumValue<CharacterClass>(v.GetEnum("characterClassOriginal"), kLastCharacterClass, kCharacterClass);
    c.template_ = Text(v.GetString("template"));
    c.templateOriginal = Text(v.GetString("templateOriginal"));
    c.characterName = Text(v.GetString("characterName"));
    // A null position becomes an empty list. That is not three numbers, so PositionFromSave would
    // turn it down.
    c.position = Floats(v.GetArray("position")).value_or(std::vector<float>{});
    c.xp = v.GetInt("xp");
    c.attributeAccuracy = v.GetInt("attributeAccuracy");
    c.attributeStrength = v.GetInt("attributeStrength");
    c.attributeAwareness = v.GetInt("attributeAwareness");
    c.attributeToughness = v.GetInt("attributeToughness");
    c.hpFull = v.GetInt("hpFull");
    c.hpActual = v.GetInt("hpActual");
    c.spFull = v.GetInt("spFull");
    c.spActual = v.GetInt("spActual");
    c.spells = Strings(v.GetArray("spells"));
    // Null and empty lists stay apart here, as they do for the spells, abilities and inspirers.
    c.items = Records<SaveItem>(v.GetArray("items"));
    c.itemWeapon = v.GetInt("itemWeapon");
    c.itemShield = v.GetInt("itemShield");
    c.itemHat = v.GetInt("itemHat");
    c.itemArmour = v.GetInt("itemArmour");
    c.itemAmulet = v.GetInt("itemAmulet");
    c.abilities = Enums<Ability>(v.GetArray("abilities"), kLastAbility, kAbility);
    c.inspirers = Strings(v.GetArray("inspirers"));
    return c;
}

template <>
SaveCharacters Reader::Read<SaveCharacters>(const nrbf::View& v) {
    return {Records<SaveCharacter>(v.GetArray("characters"))};
}

// The lists and positions keep their null state, while the names of the two companions fall back
// to an empty text.
template <>
SaveParty Reader::Read<SaveParty>(const nrbf::View& v) {
    SaveParty p;
    p.gold = v.GetInt("gold");
    p.partyCharacter2Name = Text(v.GetString("partyCharacter2Name"));
    p.partyCharacter3Name = Text(v.GetString("partyCharacter3Name"));
    p.formation = Ints(v.GetArray("formation"));
    p.partyPosition = Floats(v.GetArray("partyPosition"));
    p.partyRespawnPosition = Floats(v.GetArray("partyRespawnPosition"));
    p.shipRespawnPosition = Floats(v.GetArray("shipRespawnPosition"));
    // This does not go through Text, because a null must leave lastShip unset and not turn it into
    // an empty name.
    if (auto lastShip = v.GetString("lastShip")) p.lastShip = std::string(*lastShip);
    p.steps = v.GetInt("steps");
    p.day = v.GetInt("day");
    p.turnOrder = Ints(v.GetArray("turnOrder"));
    return p;
}

// Here a null position becomes an empty list, as the record has no way to say that it is missing.
template <>
SaveShip Reader::Read<SaveShip>(const nrbf::View& v) {
    return {Text(v.GetString("name")), Ints(v.GetArray("position")).value_or(std::vector<int>{}),
            v.GetBool("chartered")};
}

// The bytes are turned back into packed flags, one for each element and in the stored order.
template <>
SaveMapData Reader::Read<SaveMapData>(const nrbf::View& v) {
    const auto flags = v.GetArray("visited").Bools();
    return {Text(v.GetString("name")), std::vector<bool>(flags.begin(), flags.end())};
}

// The ships and the map data may each be null without affecting the other, or the name of the
// current map.
template <>
SaveMap Reader::Read<SaveMap>(const nrbf::View& v) {
    return {Records<SaveShip>(v.GetArray("ships")), Text(v.GetString("currentMap")),
            Records<SaveMapData>(v.GetArray("mapDatas"))};
}

// A null guest list reads as an inn without guests.
template <>
SaveInn Reader::Read<SaveInn>(const nrbf::View& v) {
    return {Text(v.GetString("name")),
            Strings(v.GetArray("characters")).value_or(std::vector<std::string>{})};
}

// Each part is read on its own, so a null one does not keep the rest from loading. The lengths of
// the encounter lists are not compared here; EncounterPart hands them on as they are.
template <>
SaveState Reader::Read<SaveState>(const nrbf::View& v) {
    SaveState s;
    s.party = Object<SaveParty>(v.GetObject("party"));
    s.characters = Object<SaveCharacters>(v.GetObject("characters"));
    s.map = Object<SaveMap>(v.GetObject("map"));
    s.encounterNames = Strings(v.GetArray("encounterNames"));
    s.encounterStates =
        Enums<EncounterState>(v.GetArray("encounterStates"), kLastEncounterState, kEncounterState);
    s.encounterSavedString = Strings(v.GetArray("encounterSavedString"));
    s.encounterSavedData = Ints(v.GetArray("encounterSavedData"));
    s.inns = Records<SaveInn>(v.GetArray("inns"));
    return s;
}

}  // namespace

// Always gives three numbers in the order x, y, z, which is the form PositionFromSave accepts.
std::vector<float> SavedPosition(const rt::Vec3& position) { return {position.x, position.y, position.z}; }

// Anything but exactly three numbers counts as no position: {1.5, 0, -2} gives a vector, while a
// null, an empty list or a list of two gives nothing. The size test also guards the three reads
// below it.
std::optional<rt::Vec3> PositionFromSave(const std::optional<std::vector<float>>& saved) {
    if (!saved || saved->size() != 3) return std::nullopt;
    return rt::Vec3{(*saved)[0], (*saved)[1], (*saved)[2]};
}

// Describes each record class by its member names and types. The encoder and the decoder both work
// from the schema that SaveSchema returns, so the types here must match the setters used in Writer
// and the getters used in Reader.
void AddSaveStateClasses(nrbf::Schema& schema) {
    using namespace nrbf::type;
    // Classes refer to one another by name, so SaveParty can be mentioned here before its own
    // entry is added below.
    schema.Add("SaveState", {{"party", Object("SaveParty")},
                             {"characters", Object("SaveCharacters")},
                             {"map", Object("SaveMap")},
                             {"encounterNames", StringArray()},
                             {"encounterStates", EnumArray(kEncounterState)},
                             {"encounterSavedString", StringArray()},
                             {"encounterSavedData", Int32Array()},
                             {"inns", ObjectArray("SaveInn")}});
    // Whether a member may be null is not stated in these entries; the optional fields are
    // declared just like the required ones.
    schema.Add("SaveParty", {{"gold", Int32()},
                             {"partyCharacter2Name", String()},
                             {"partyCharacter3Name", String()},
                             {"formation", Int32Array()},
                             {"partyPosition", SingleArray()},
                             {"partyRespawnPosition", SingleArray()},
                             {"shipRespawnPosition", SingleArray()},
                             {"lastShip", String()},
                             {"steps", Int32()},
                             {"day", Int32()},
                             {"turnOrder", Int32Array()}});
    schema.Add("SaveCharacters", {{"characters", ObjectArray("SaveCharacter")}});
    // The current and the original class share one enumeration type, so both use the same name.
    schema.Add("SaveCharacter", {{"name", String()},
                                 {"sprite", String()},
                                 {"spriteOriginal", String()},
                                 {"characterClass", Enum(kCharacterClass)},
                                 {"characterClassOriginal", Enum(kCharacterClass)},
                                 {"template", String()},
                                 {"templateOriginal", String()},
                                 {"characterName", String()},
                                 {"position", SingleArray()},
                                 {"xp", Int32()},
                                 {"attributeAccuracy", Int32()},
                                 {"attributeStrength", Int32()},
                                 {"attributeAwareness", Int32()},
                                 {"attributeToughness", Int32()},
                                 {"hpFull", Int32()},
                                 {"hpActual", Int32()},
                                 {"spFull", Int32()},
                                 {"spActual", Int32()},
                                 {"spells", StringArray()},
                                 {"items", ObjectArray("SaveItem")},
                                 {"itemWeapon", Int32()},
                                 {"itemShield", Int32()},
                                 {"itemHat", Int32()},
                                 {"itemArmour", Int32()},
                                 {"itemAmulet", Int32()},
                                 {"abilities", EnumArray(kAbility)},
                                 {"inspirers", StringArray()}});
    schema.Add("SaveItem",
               {{"name", String()}, {"equipped", Boolean()}, {"charges", Int32()}, {"bonus", Int32()}});
    // The two lists name the classes of their elements, the same names the writer passes to
    // Records.
    schema.Add("SaveMap", {{"ships", ObjectArray("SaveShip")},
                           {"currentMap", String()},
                           {"mapDatas", ObjectArray("SaveMapData")}});
    schema.Add("SaveShip", {{"name", String()}, {"position", Int32Array()}, {"chartered", Boolean()}});
    schema.Add("SaveMapData", {{"name", String()}, {"visited", BooleanArray()}});
    schema.Add("SaveInn", {{"name", String()}, {"characters", StringArray()}});
}

// The state is first turned into a graph and then into bytes. Save passes the same buffer each
// time, so out may still hold an earlier game when this is called.
nrbf::Status EncodeSaveState(const SaveState& state, std::vector<uint8_t>& out) {
    Graph graph(SaveSchema());
    // The root can be set only after Write has returned, since the id of the SaveState object
    // comes from there.
    graph.SetRoot(Writer(graph).Write(state));
    return nrbf::WriteGraph(graph, out);
}

// Decoding can fail in two places: while the bytes are turned into a graph, and while the records
// are read out of it. Both come back as an error, so a caller never receives a state that was read
// only in part.
nrbf::Result<SaveState> DecodeSaveState(std::span<const uint8_t> bytes) {
    nrbf::DecodeOptions options;
    // The same class name that the writer gives to the root object.
    options.rootClass = "SaveState";
    auto graph = nrbf::ReadGraph(bytes, SaveSchema(), options);
    if (!graph) return graph.error();
    nrbf::ErrorLog log;
    SaveState state = Reader(log).Read<SaveState>(nrbf::View::Root(*graph, log));
    // The log is checked after the whole state has been read, and only its first entry is
    // returned. Without this check, enumeration values out of range would reach the game.
    if (!log.ok()) return *log.first();
    return state;
}
