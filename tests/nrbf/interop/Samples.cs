// SPDX-License-Identifier: MIT
// The sample graphs. The C++ tests build the same graphs (tests/nrbf/support/sample_graphs.cpp):
// string literals are one shared object each, strings built at run time are objects of their own.
using System;
using System.Collections.Generic;

public static class Samples {
    public static readonly string[] Names = { "item", "party", "save", "shared", "empty", "full", "exotic" };

    public static object Build(string name) {
        switch (name) {
            case "item": return Item("Dagger", true, 3, -1);
            case "party": return Party();
            case "save": return Save();
            case "shared": return Shared();
            case "empty": return Empty();
            case "full": return Full();
            case "exotic": return new Exotic();
        }
        throw new ArgumentException("unknown sample " + name);
    }

    static SaveItem Item(string name, bool equipped, int charges, int bonus) {
        return new SaveItem { name = name, equipped = equipped, charges = charges, bonus = bonus };
    }

    static SaveParty Party() {
        return new SaveParty {
            gold = 1250, partyCharacter2Name = "NULL", partyCharacter3Name = "NULL",
            formation = new[] { 0, 1, 2 }, partyPosition = new[] { 12.5f, 0f, -3.25f },
            partyRespawnPosition = new[] { -0.0f, float.PositiveInfinity, float.NaN },
            shipRespawnPosition = new[] { 1e-45f, float.MaxValue, float.MinValue },
            lastShip = null, steps = 17, day = int.MaxValue, turnOrder = new[] { 2, 0, 1 },
        };
    }

    static SaveCharacter Hero() {
        return new SaveCharacter {
            name = "hero", sprite = "portrait_hero", spriteOriginal = "portrait_hero",
            characterClass = CharacterClass.Warrior, characterClassOriginal = CharacterClass.Warrior,
            template = "warrior", templateOriginal = "warrior", characterName = "Æsa Þórsdóttir",
            position = new[] { 1f, 2f, 3f }, xp = 1200, attributeAccuracy = 11, attributeStrength = 14,
            attributeAwareness = 9, attributeToughness = 13, hpFull = 40, hpActual = 35, spFull = 5, spActual = 0,
            spells = new[] { "Spark", "Mend" },
            items = new[] { Item("Sword", true, 0, 2), Item("Potion", false, 3, 0) },
            abilities = new[] { Ability.Cleave, Ability.Ward }, inspirers = new[] { "ansel" },
        };
    }

    static SaveCharacter Ansel() {
        return new SaveCharacter {
            name = "ansel", sprite = "", spriteOriginal = "portrait_ansel",
            characterClass = CharacterClass.Mage, characterClassOriginal = CharacterClass.Rogue,
            template = "mage", templateOriginal = "", characterName = new string("Ansel".ToCharArray()),
            position = new[] { -1f, 0.5f, 0f }, xp = int.MinValue, hpFull = 20, hpActual = 20,
            spells = null, items = null, abilities = new Ability[0], inspirers = new string[0],
        };
    }

    static SaveCharacter Mystic() {
        return new SaveCharacter {
            name = "魔法使い", sprite = "portrait_ansel", spriteOriginal = "portrait_hero",
            characterClass = CharacterClass.Unknown, characterClassOriginal = CharacterClass.Cleric,
            template = "", templateOriginal = "mage", characterName = new string('x', 300),
            position = new[] { 0f, 0f, 0f }, spells = new string[0],
            items = new[] { null, Item("Ring", true, 0, 1), null, null },
            abilities = new[] { Ability.Heal }, inspirers = new[] { "hero", "ansel" },
        };
    }

    static SaveState Save() {
        var party = Party();
        party.partyCharacter2Name = "ansel";
        party.lastShip = "Gull";
        const int count = 310;
        var state = new SaveState {
            party = party,
            characters = new SaveCharacters { characters = new[] { Hero(), Ansel(), Mystic() } },
            map = new SaveMap {
                ships = new[] {
                    new SaveShip { name = "Gull", position = new[] { 10, 0, 4 }, chartered = true },
                    new SaveShip { name = "Tern", position = new[] { -5, 0, 2 }, chartered = false },
                },
                currentMap = "Harbour",
                mapDatas = new[] {
                    new SaveMapData { name = "Harbour", visited = new[] { true, false, true, false, true, true } },
                    new SaveMapData { name = "Caves", visited = new bool[0] },
                },
            },
            encounterNames = new string[count], encounterStates = new EncounterState[count],
            encounterSavedString = new string[count], encounterSavedData = new int[count],
            inns = new[] {
                new SaveInn { name = "Rest", characters = new[] { "ansel", "hero" } },
                new SaveInn { name = "Lodge", characters = new string[0] },
            },
        };
        for (int i = 0; i < count; ++i) {
            state.encounterNames[i] = "enc" + i;
            state.encounterStates[i] = (EncounterState)(i % 3);
            state.encounterSavedData[i] = i * 7 - 100;
        }
        // Null runs of one, three and hundreds.
        state.encounterSavedString[0] = "opened";
        state.encounterSavedString[4] = "opened";
        state.encounterSavedString[6] = "door:" + 6;
        return state;
    }

    static SaveCharacters Shared() {
        var ring = Item("Ring", false, 1, 0);
        var hero = Hero();
        hero.items = new[] { ring, ring };
        return new SaveCharacters { characters = new[] { hero, hero, null } };
    }

    static SaveState Empty() {
        return new SaveState {
            party = null, characters = new SaveCharacters { characters = new SaveCharacter[0] },
            map = new SaveMap { ships = null, currentMap = "", mapDatas = null },
            encounterNames = new string[0], encounterStates = new EncounterState[0],
            encounterSavedString = null, encounterSavedData = new int[0], inns = null,
        };
    }

    // A saved game of full size: ten characters with twenty items, 300 encounters, ten 128 x 128 maps.
    public static SaveState Full() {
        var state = Save();
        var characters = new List<SaveCharacter>();
        for (int c = 0; c < 10; ++c) {
            var character = Hero();
            character.name = "char" + c;
            character.xp = c * 1000;
            character.items = new SaveItem[20];
            for (int i = 0; i < 20; ++i) character.items[i] = Item("item" + (c * 20 + i), i % 4 == 0, i, c - i);
            characters.Add(character);
        }
        state.characters.characters = characters.ToArray();
        FillMaps(state, 10, 128, 128);
        const int count = 300;
        state.encounterNames = new string[count];
        state.encounterStates = new EncounterState[count];
        state.encounterSavedString = new string[count];
        state.encounterSavedData = new int[count];
        for (int i = 0; i < count; ++i) {
            state.encounterNames[i] = "enc" + i;
            state.encounterStates[i] = (EncounterState)(i % 3);
            state.encounterSavedString[i] = i % 10 == 0 ? "state" + i : null;
            state.encounterSavedData[i] = i;
        }
        return state;
    }

    static void FillMaps(SaveState state, int maps, int width, int height) {
        state.map.mapDatas = new SaveMapData[maps];
        for (int m = 0; m < maps; ++m) {
            var visited = new bool[width * height];
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) visited[y * width + x] = (x * x + 3 * y + m) % 5 < 2;
            state.map.mapDatas[m] = new SaveMapData { name = "map" + m, visited = visited };
        }
    }
}
