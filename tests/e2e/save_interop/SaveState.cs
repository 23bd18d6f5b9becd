// SPDX-License-Identifier: MIT
// The saved-game records as the game's own library declares them, for reading and writing slot
// files with BinaryFormatter. Built as Quorvik.dll, so the records carry the game's library name.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

public enum CharacterClass { warrior = 0, ranger = 1, wizard = 2, animal = 3 }

public enum Ability {
    beastmaster = 0, gifted = 1, extraAttack = 2, extraMove = 3, midas = 4, overshoot = 5, packmule = 6,
    immuneToBlind = 7, inspired = 8, quickLearner = 9
}

public enum EncounterState {
    none = 0, active = 1, inactive = 2, talked = 3, rescued = 4, done = 5, accepted = 6, found = 7,
    itemReceived = 8, itemDelivered = 9, failed = 10, nadia = 11, doneAfterNadia = 12, infoTriznaw = 13,
    infoMartklif = 14, infoPrisoner = 15, defeated = 16, itemDeliveredPurity = 17, dead = 18, alive = 19,
    itemDeliveredBoth = 20, itemDeliveredHoney = 21, itemDeliveredHorn = 22
}

[Serializable]
public class SaveState {
    public SaveParty party;
    public SaveCharacters characters;
    public SaveMap map;
    public string[] encounterNames;
    public EncounterState[] encounterStates;
    public string[] encounterSavedString;
    public int[] encounterSavedData;
    public SaveInn[] inns;
}

[Serializable]
public class SaveParty {
    public int gold;
    public string partyCharacter2Name;
    public string partyCharacter3Name;
    public int[] formation;
    public float[] partyPosition;
    public float[] partyRespawnPosition;
    public float[] shipRespawnPosition;
    public string lastShip;
    public int steps;
    public int day;
    public int[] turnOrder;
}

[Serializable]
public class SaveCharacters {
    public SaveCharacter[] characters;
}

[Serializable]
public class SaveCharacter {
    public string name;
    public string sprite;
    public string spriteOriginal;
    public CharacterClass characterClass;
    public CharacterClass characterClassOriginal;
    public string template;
    public string templateOriginal;
    public string characterName;
    public float[] position;
    public int xp;
    public int attributeAccuracy;
    public int attributeStrength;
    public int attributeAwareness;
    public int attributeToughness;
    public int hpFull;
    public int hpActual;
    public int spFull;
    public int spActual;
    public string[] spells;
    public SaveItem[] items;
    public int itemWeapon;
    public int itemShield;
    public int itemHat;
    public int itemArmour;
    public int itemAmulet;
    public Ability[] abilities;
    public string[] inspirers;
}

[Serializable]
public class SaveItem {
    public string name;
    public bool equipped;
    public int charges;
    public int bonus;
}

[Serializable]
public class SaveMap {
    public SaveShip[] ships;
    public string currentMap;
    public SaveMapData[] mapDatas;
}

[Serializable]
public class SaveShip {
    public string name;
    public int[] position;
    public bool chartered;
}

[Serializable]
public class SaveMapData {
    public string name;
    public bool[] visited;
}

[Serializable]
public class SaveInn {
    public string name;
    public string[] characters;
}
