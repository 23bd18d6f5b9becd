// SPDX-License-Identifier: MIT
// BinaryFormatter on the game's slot files, for the C++ tests and benchmarks:
//   copy IN OUT           deserialize IN strictly into the records and serialize them again to OUT
//   write OUT             serialize a saved game built here from the records
//   bench N FILE          time N serializations and deserializations of the saved game in FILE
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveInterop {
    static BinaryFormatter Formatter() {
        // Full: the library name and version in the stream must be the game's, and no binder maps
        // other names onto these classes; a member missing from the stream is an error.
        return new BinaryFormatter { AssemblyFormat = FormatterAssemblyStyle.Full, Binder = null };
    }

    static byte[] Serialize(object graph) {
        using (var stream = new MemoryStream()) {
            Formatter().Serialize(stream, graph);
            return stream.ToArray();
        }
    }

    static SaveState Deserialize(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return (SaveState)Formatter().Deserialize(stream);
    }

    static SaveCharacter Character(string name, string characterName, CharacterClass cls, string template) {
        return new SaveCharacter {
            name = name, sprite = "", spriteOriginal = "", characterClass = cls, characterClassOriginal = cls,
            template = template, templateOriginal = template, characterName = characterName,
            position = new float[] { 0, 0, 0 }, xp = 0, attributeAccuracy = 10, attributeStrength = 11,
            attributeAwareness = 12, attributeToughness = 13, hpFull = 9, hpActual = 8, spFull = 0, spActual = 0,
            spells = new string[0], items = new SaveItem[0], itemWeapon = -1, itemShield = -1, itemHat = -1,
            itemArmour = -1, itemAmulet = -1, abilities = new Ability[0], inspirers = new string[0]
        };
    }

    // A game as a foreign writer would save it: names from the game's content given in the arguments.
    static SaveState Built(string[] roster) {
        var characters = new SaveCharacter[roster.Length];
        for (int i = 0; i < roster.Length; ++i) characters[i] = Character(roster[i], roster[i], CharacterClass.warrior, "Knight");
        characters[0].characterName = "Mono";
        characters[0].xp = 321;
        characters[0].spells = null;
        characters[0].items = new SaveItem[] { new SaveItem { name = "Dagger", equipped = true, charges = 2, bonus = 1 } };
        characters[0].abilities = new Ability[] { Ability.midas, Ability.quickLearner };
        characters[0].inspirers = new string[] { roster[1] };
        return new SaveState {
            party = new SaveParty {
                gold = 77, partyCharacter2Name = roster[1], partyCharacter3Name = "NULL",
                formation = new int[] { 5, 3, 1 }, partyPosition = new float[] { 14.5f, 17.5f, 0 },
                partyRespawnPosition = new float[] { 15.5f, 17.5f, 0 }, shipRespawnPosition = new float[] { 16.5f, 17.5f, 0 },
                lastShip = null, steps = 4, day = 9, turnOrder = new int[] { 2, 0, 1 }
            },
            characters = new SaveCharacters { characters = characters },
            map = new SaveMap { ships = null, currentMap = "Town", mapDatas = null },
            encounterNames = new string[] { "Baker" },
            encounterStates = new EncounterState[] { EncounterState.talked },
            encounterSavedString = new string[] { null },
            encounterSavedData = new int[] { 0 },
            inns = new SaveInn[0]
        };
    }

    static void Bench(int iterations, string file) {
        var bytes = File.ReadAllBytes(file);
        var graph = Deserialize(bytes);
        for (int i = 0; i < 5; ++i) Deserialize(Serialize(graph));  // let the JIT settle
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) Serialize(graph);
        double write = clock.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        clock.Restart();
        for (int i = 0; i < iterations; ++i) Deserialize(bytes);
        double read = clock.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        Console.WriteLine("serialize_us {0:R}", write);
        Console.WriteLine("deserialize_us {0:R}", read);
    }

    public static int Main(string[] args) {
        try {
            switch (args.Length > 0 ? args[0] : "") {
                case "copy": File.WriteAllBytes(args[2], Serialize(Deserialize(File.ReadAllBytes(args[1])))); return 0;
                case "write":
                    var roster = new string[args.Length - 2];
                    Array.Copy(args, 2, roster, 0, roster.Length);
                    File.WriteAllBytes(args[1], Serialize(Built(roster)));
                    return 0;
                case "bench": Bench(int.Parse(args[1]), args[2]); return 0;
            }
            Console.Error.WriteLine("usage: copy IN OUT | write OUT ROSTER... | bench N FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
    }
}
