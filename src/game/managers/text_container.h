// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/rules/rules_enums.h"

// Holds the wording of the interface as shared string constants and declares the helpers that
// build text from rule values. The constants come in three kinds: finished texts, fragments that a
// caller joins with a value, and templates with a tag in square brackets that a caller swaps for a
// value. Spaces, colons and line breaks at the ends of fragments are part of the layout, so
// trimming them changes what the player sees. A tag constant has to match the spelling inside its
// template, since nothing here links the two.
class Character;

// Every fixed text of the user interface, the button labels and the placeholders callers replace.
class TextContainer {
public:
    // Attribute and value labels
    inline static const std::string HP = "HP";
    // CharacterOverview writes its own "HP: " and " SP: ", so a change to these two labels does
    // not reach that summary.
    inline static const std::string SP = "SP";
    inline static const std::string Level = "Level";
    inline static const std::string XP = "Exp.";
    // Has no colon because ViewWindowManager::DrawGold adds ": " and the amount, giving "Gold:
    // 120" for 120 pieces.
    inline static const std::string Gold = "Gold";
    inline static const std::string Damage = "Damage";
    inline static const std::string AC = "AC";
    // The long form of the label above. InfoItemAC is a separate text with its own colon, so
    // rewording one leaves the other as it was.
    inline static const std::string ArmorClass = "Armor Class";
    inline static const std::string Resistance = "Resistance";
    // Doubles as the end of the warrior's class description, where it names the best attribute.
    // Accuracy does the same for the ranger and Awareness for the wizard, so a new wording here
    // shows up there too.
    inline static const std::string Strength = "Strength";
    inline static const std::string Accuracy = "Accuracy";
    inline static const std::string Toughness = "Toughness";
    inline static const std::string Awareness = "Awareness";

    // Button labels
    inline static const std::string ButtonUp = "Up";
    inline static const std::string ButtonDown = "Down";
    inline static const std::string ButtonLeft = "Left";
    inline static const std::string ButtonRight = "Right";
    inline static const std::string ButtonGo = "Go";
    inline static const std::string ButtonExit = "Exit";
    inline static const std::string ButtonRead = "Read";
    inline static const std::string ButtonOK = "OK";
    inline static const std::string ButtonParty = "Party";
    // The label differs from the constant's name, as it does for ButtonChoose, ButtonFormation,
    // ButtonJoin and ButtonDescription. Search for the shown word as well as the name when tracing
    // a button.
    inline static const std::string ButtonEquipment = "Gear";
    inline static const std::string ButtonItems = "Items";
    inline static const std::string ButtonSpells = "Spells";
    inline static const std::string ButtonPay = "Pay";
    inline static const std::string ButtonAttack = "Attack";
    inline static const std::string ButtonCancel = "Cancel";
    inline static const std::string ButtonView = "View";
    inline static const std::string ButtonPass = "Pass";
    inline static const std::string ButtonInfo = "Info";
    inline static const std::string ButtonTarget = "Target";
    inline static const std::string ButtonEquip = "Equip";
    inline static const std::string ButtonBack = "Back";
    inline static const std::string ButtonNew = "New";
    inline static const std::string ButtonUnequip = "Unequip";
    inline static const std::string ButtonUse = "Use";
    // Two actions share one button, and the line break stacks their words.
    inline static const std::string ButtonGiveDrop = "Give\nDrop";
    // Sell stands on the upper line here, while the name has Give first.
    inline static const std::string ButtonGiveSell = "Sell\nGive";
    inline static const std::string ButtonFight = "Fight";
    inline static const std::string ButtonSave = "Save";
    inline static const std::string ButtonLoad = "Load";
    inline static const std::string ButtonFire = "Fire";
    inline static const std::string ButtonCast = "Cast";
    inline static const std::string ButtonTeleport = "Teleport";
    inline static const std::string ButtonYes = "Yes";
    inline static const std::string ButtonNo = "No";
    inline static const std::string ButtonChoose = "Keep";
    inline static const std::string ButtonReroll = "Reroll";
    inline static const std::string ButtonDelete = "Delete";
    inline static const std::string ButtonCaps = "Caps";
    inline static const std::string ButtonHeal = "Heal";
    inline static const std::string ButtonBuy = "Buy";
    // ButtonInventoryGive holds the same word as a separate constant, so a rewording has to be
    // made in both places to stay consistent.
    inline static const std::string ButtonGive = "Give";
    inline static const std::string ButtonSell = "Sell";
    inline static const std::string ButtonMap = "Map";
    // Partner of ButtonMap, for the opposite choice.
    inline static const std::string ButtonNoMap = "No map";
    inline static const std::string ButtonToggle = "Toggle";
    inline static const std::string ButtonShop = "Shop";
    inline static const std::string ButtonFormation = "Order";
    inline static const std::string ButtonSelect = "Select";
    inline static const std::string ButtonJoin = "Recruit";
    inline static const std::string ButtonDescription = "Brief";
    inline static const std::string ButtonDismiss = "Dismiss";
    inline static const std::string ButtonCharter = "Charter";
    inline static const std::string ButtonTalk = "Talk";
    inline static const std::string ButtonExplore = "Explore";
    inline static const std::string ButtonPacify = "Pacify";
    inline static const std::string ButtonRelease = "Release";
    inline static const std::string ButtonDrink = "Drink";
    inline static const std::string ButtonDogs = "Dogs";
    inline static const std::string ButtonFox = "Fox";
    inline static const std::string ButtonAccept = "Accept";
    inline static const std::string ButtonAmanita = "Amanita";
    inline static const std::string ButtonBolete = "Bolete";
    inline static const std::string ButtonOptions = "Options";
    inline static const std::string ButtonKeys = "Keys";
    inline static const std::string ButtonRestore = "Restore";
    inline static const std::string ButtonSummon = "Summon";
    inline static const std::string ButtonJournal = "Journal";
    inline static const std::string ButtonStats = "Stats";
    inline static const std::string ButtonCodex = "Codex";

    // Empty markers and save slots
    inline static const std::string None = "(none)";
    // The three slot texts are complete as they stand and take no value.
    inline static const std::string SaveSlotNew = "Select a save slot!";
    inline static const std::string SaveSlotLoad = "Select a game to load!";
    inline static const std::string SaveSlotEmpty = "empty";

    // Item and spell information
    inline static const std::string InfoItemLegendary = "<color=#d1e17cff>(Legendary Artifact)</color>";
    // Like most labels in this group it ends in a colon and a space, so the value follows
    // directly: 3 charges read "Charges left: 3".
    inline static const std::string InfoItemCharges = "Charges left: ";
    inline static const std::string InfoItemMelee = "Melee damage: ";
    inline static const std::string InfoItemRanged = "Ranged damage: ";
    inline static const std::string InfoItemToHit = "To hit bonus: ";
    inline static const std::string InfoItemAC = "Armor class: ";
    inline static const std::string InfoItemResistance = "Resistance: ";
    inline static const std::string InfoItemStrength = "Strength bonus: ";
    inline static const std::string InfoItemAccuracy = "Accuracy bonus: ";
    inline static const std::string InfoItemToughness = "Toughness bonus: ";
    inline static const std::string InfoItemAwareness = "Awareness bonus: ";
    inline static const std::string InfoItemExtraMoves = "Extra moves: ";
    inline static const std::string InfoItemExtraAttacks = "Extra attacks: ";
    inline static const std::string InfoHitPoints = "Hit points: ";
    inline static const std::string InfoSpellPoints = "Spell points: ";
    inline static const std::string InfoTextEffects = "Effects: ";
    // The colour tag is closed after the space, so the effect text that follows returns to the
    // colour around it.
    inline static const std::string InfoItemOncePerCombat = "<color=#aeaeaeff>Once per Combat: </color>";
    inline static const std::string InfoItemOnHit = "<color=#aeaeaeff>Hit Effect: </color>";
    inline static const std::string InventoryEmpty = "No items available.";
    inline static const std::string SpellInfoLevel = "Level: ";
    inline static const std::string SpellInfoCastingCost = "Casting Cost: ";
    inline static const std::string SpellInfoEffect = "Effect: ";
    inline static const std::string SpellInfoTarget = "Target: ";
    inline static const std::string SpellInfoSummons = "Summons: ";
    // A finished line, unlike the spell labels above it: the value is already part of the text.
    inline static const std::string SpellInfoFast = "Speed: Fast";
    inline static const std::string SpellsEmpty = "No spells available.";

    // Colour opening tags
    inline static const std::string ColorYellow = "<color=#d1e17cff>";
    // Written with six hex digits, as is the green below, while yellow and gray have eight. Each
    // of these strings opens a tag and needs a matching "</color>"; Yellow, LightRed and
    // LightGreen add it. Several texts in this class and the class descriptions spell out the
    // yellow tag themselves, so changing ColorYellow alone does not recolour them.
    inline static const std::string ColorLightRed = "<color=#d97267>";
    inline static const std::string ColorLightGreen = "<color=#90ef92>";
    // There is no wrapper method for gray, so whoever uses it has to append the closing tag.
    inline static const std::string ColorLightGray = "<color=#aeaeaeff>";

    // Casting, inventory and giving prompts
    inline static const std::string CastingTargetToRestore = "Select target to Restore\n";
    // The line break at the end puts whatever is appended on a line of its own.
    inline static const std::string CastingTargetToHeal = "Select target to Heal\n";
    inline static const std::string ButtonInventoryGive = "Give";
    inline static const std::string ButtonInventoryDrop = "Drop";
    inline static const std::string InventoryDropLabel = "Drop (item will be lost)";
    // The tag sits between the yellow opening and closing tags, so the item name put in its place
    // takes on that colour and needs no tags of its own.
    inline static const std::string InventorySelectorLabel = "Give <color=#d1e17cff>[ITEM]</color> to which Adventurer?";
    // Must stay identical to the tag in InventorySelectorLabel, brackets included, or a search for
    // it finds nothing and the player sees the raw tag.
    inline static const std::string InventorySelectorItemTag = "[ITEM]";
    inline static const std::string InventorySellLabel = "Sell";
    // Shown, greyed, in place of dropping or selling an item a quest still needs.
    inline static const std::string InventoryQuestItemDropLabel = "Drop (a quest item: it stays)";
    // Counterpart of InventorySellLabel, as the line above is of InventoryDropLabel.
    inline static const std::string InventoryQuestItemSellLabel = "Sell (a quest item: not for sale)";

    // Title and character creation
    inline static const std::string TitleConfirmNewGame = "Do you want to start a new game? The current save state will be lost.";
    inline static const std::string SelectYourAdventurer = "Select your adventurer!";
    inline static const std::string Name = "Name: ";

    // Encounters
    inline static const std::string EncounterRandomCombatAttack = "Your adventurers have been attacked!";
    inline static const std::string EncounterRandomCombatAmbush = "Your adventurers have been ambushed!";
    // First of the pieces of one sentence: this text, the amount, EncounterShrine2, then one of
    // the two endings. With 50 gold it reads "... requires a tribute of 50 gold pieces. Will you
    // pay it?"
    inline static const std::string EncounterShrine1 = "To heal the adventurers, the temple requires a tribute of ";
    inline static const std::string EncounterShrine2 = " gold pieces";
    // The endings carry their own punctuation, a full stop here and a comma in the other, so
    // EncounterShrine2 must not end with any.
    inline static const std::string EncounterShrine3canPay = ". Will you pay it?";
    inline static const std::string EncounterShrine3cannotPay = ", but you cannot pay it.";

    // Combat
    inline static const std::string CombatResolutionLost = "You have been defeated! As blackness closes in, a strange feeling comes over the adventurers...";
    // Goes before the amount, and one of the next two texts after it: "You find 30 gold pieces
    // amongst your defeated foes!" The second of them also mentions treasure.
    inline static const std::string CombatResolutionGoldFound = "You find ";
    inline static const std::string CombatResolutionGoldFound2 = " gold pieces amongst your defeated foes!";
    inline static const std::string CombatResolutionGoldFound2Treasure = " gold pieces and treasure amongst your defeated foes!";
    // Stands alone, for treasure without an amount of gold.
    inline static const std::string CombatResolutionTreasureFound = "You find treasure amongst your defeated your foes!";
    inline static const std::string CombatResolutionWon = "You have defeated your foes!";
    // Starts with a space because a name goes in front of it.
    inline static const std::string CombatResolutionLevelGained = " gained a level!";
    // CombatTagUse marks where the name of the thing used belongs. CombatCast has the same tag, so
    // one replacement routine can serve both.
    inline static const std::string CombatUse = "<color=#d1e17cff>Using [USE]</color>";
    inline static const std::string CombatCast = "<color=#d1e17cff>Casting [USE]</color>";
    // This one and the two below contain no tag and are shown as they are.
    inline static const std::string CombatView = "<color=#d1e17cff>Nothing here</color>";
    inline static const std::string CombatTeleport = "<color=#d1e17cff>Select target location!</color>";
    inline static const std::string CombatAttack = "<color=#d1e17cff>Attack!</color>";
    inline static const std::string CombatTagUse = "[USE]";

    // Formation and party size
    inline static const std::string FormationSelectCharacter = "Select adventurer to move in the formation.\nUse Up/Down to change the turn sequence.";
    // The name of the chosen character goes between this and the next text; the spaces on the
    // inner ends keep the words apart.
    inline static const std::string FormationSelectPosition1 = "Move ";
    inline static const std::string FormationSelectPosition2 = " in the formation.";
    // The limit is written out as a word. ViewWindowManager also draws exactly three party places,
    // so a different party size means changing both.
    inline static const std::string RemoveCharacter = "Your party may consist of three adventurers at most. Select a companion to send away!";

    // Level-up
    inline static const std::string LevelUpInfoText = "[CHARACTER] levels up!\n<color=#d1e17cff>reached level [LEVEL]\n\n[HPSP]\n[ATTRIBUTES][SPELLS]</color>";
    // This tag, [LEVEL], [HPSP], [ATTRIBUTES] and [SPELLS] each occur once in LevelUpInfoText and
    // must be spelled the same in both places.
    inline static const std::string LevelUpTagCharacter = "[CHARACTER]";
    inline static const std::string LevelUpTagLevel = "[LEVEL]";
    // Stands for a whole line, to be filled with LevelUpHpSp or, without spell points,
    // LevelUpHpNoSp. Those bring in the inner tags [HP] and [SP], which therefore have to be
    // replaced in the inserted text or after it has been inserted.
    inline static const std::string LevelUpTagHpSp = "[HPSP]";
    inline static const std::string LevelUpHpSp = "HP +[HP], SP +[SP]";
    inline static const std::string LevelUpHpNoSp = "HP +[HP]";
    // The closing bracket keeps this tag from matching the start of [HPSP], so the two can be
    // replaced independently.
    inline static const std::string LevelUpTagHp = "[HP]";
    inline static const std::string LevelUpTagSp = "[SP]";
    inline static const std::string LevelUpTagAttributes = "[ATTRIBUTES]";
    // Each attribute line ends in its own line break, so any number can be joined into
    // [ATTRIBUTES]: +1 strength and +2 toughness give " Strength +1\n Toughness +2\n". No bonus
    // means an empty string and leaves no gap.
    inline static const std::string LevelUpStrength = " Strength +[BONUS]\n";
    inline static const std::string LevelUpAccuracy = " Accuracy +[BONUS]\n";
    inline static const std::string LevelUpToughness = " Toughness +[BONUS]\n";
    inline static const std::string LevelUpAwareness = " Awareness +[BONUS]\n";
    // All four attribute lines use this tag, so fill in each line before joining them; afterwards
    // the numbers could no longer be told apart by tag.
    inline static const std::string LevelUpTagBonus = "[BONUS]";
    inline static const std::string LevelUpTagSpells = "[SPELLS]";
    // The leading line break leaves one blank line above, because the text before [SPELLS] ends in
    // a line break with or without attribute lines.
    inline static const std::string LevelUpSpellsLearned = "\nLearned new spells";
    // The number goes inside the round brackets, so a value of 2 gives "Reroll (2)".
    inline static const std::string ButtonLevelUpReroll = "Reroll ([REROLL])";
    inline static const std::string LevelUpTagReroll = "[REROLL]";


    // These three return a new string with the closing tag already added; the argument is left
    // unchanged.
    static std::string Yellow(const std::string& input);
    static std::string LightRed(const std::string& input);
    static std::string LightGreen(const std::string& input);

    // Null gives an empty string. The result spans several lines and ends in a line break, so
    // blocks for several characters can be joined directly.
    static std::string CharacterOverview(Character* character);
    static std::string CharClass(CharacterClass charClass);
    // The flag matters for the ranger alone, whose text contains a pronoun. An animal has no
    // description and gives an empty string.
    static std::string CharClassDescription(CharacterClass charClass, bool isMale);
    static std::string TextSpellEffect(SpellEffect spellEffect);
    static std::string TextSpellEffectDescrition(SpellEffect spellEffect);
    static std::string TextSpellTarget(SpellTarget spellTarget);
    // The effect is read for Enhance and Afflict and has no influence on the other types.
    static std::string TextSpellType(SpellType spellType, SpellEffect effect);
};
