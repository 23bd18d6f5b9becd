// SPDX-License-Identifier: MIT
// Record classes shaped like the game's saved-game records, for checking our reader and writer
// against a real BinaryFormatter.
using System;

public enum CharacterClass { Warrior = 0, Mage = 1, Rogue = 2, Cleric = 3, Unknown = -1 }
public enum Ability { Cleave = 0, Sneak = 1, Heal = 2, Ward = 7 }
public enum EncounterState { Idle = 0, Active = 1, Done = 2 }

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
    public int itemWeapon = -1;
    public int itemShield = -1;
    public int itemHat = -1;
    public int itemArmour = -1;
    public int itemAmulet = -1;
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
