// SPDX-License-Identifier: MIT
#include "game/rules/rules_components.h"

#include "game/combat/creature_fields.h"
#include "game/combat/creature_manager.h"
#include "game/encounters/encounter_inn.h"
#include "game/managers/character_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character_fields.h"
#include "game/rules/character_nadezhda.h"
#include "game/rules/character_resetter.h"
#include "game/rules/character_sprite_set.h"
#include "game/rules/items/default_item.h"
#include "game/rules/items/item_acorn.h"
#include "game/rules/items/item_ambrosia.h"
#include "game/rules/items/item_fields.h"
#include "game/rules/items/item_tome.h"
#include "game/rules/spells/spell_drop_gold.h"
#include "game/rules/spells/spell_gateway.h"
#include "game/rules/spells/spell_steal_gold.h"
#include "game/rules/spells/spell_summon_random_creature.h"
#include "game/world/party.h"
#include "runtime/scene/component_registry.h"

namespace {
// Each string is the name under which the registry knows the class, and here it equals the class
// name. Item's Describe is a template with its body in item_fields.h, which is why that header is
// included; ItemAcorn, ItemAmbrosia and ItemTome define theirs in their own source files.
void RegisterItems(rt::ComponentRegistry& registry) {
    registry.Register<Item>("Item");
    registry.Register<ItemAcorn>("ItemAcorn");
    registry.Register<ItemAmbrosia>("ItemAmbrosia");
    registry.Register<ItemTome>("ItemTome");
    registry.Register<DefaultItem>("DefaultItem");
    registry.Register<ItemManager>("ItemManager");
}

// The plain Spell has its own entry beside the special kinds, so a spell without special behaviour
// needs no class of its own.
void RegisterSpells(rt::ComponentRegistry& registry) {
    registry.Register<Spell>("Spell");
    registry.Register<SpellDropGold>("SpellDropGold");
    registry.Register<SpellGateway>("SpellGateway");
    registry.Register<SpellStealGold>("SpellStealGold");
    registry.Register<SpellSummonRandomCreature>("SpellSummonRandomCreature");
}

// Holds the characters together with their templates, sprites, resetter and manager. A new kind of
// character needs its own line, as CharacterNadezhda has, because an entry covers exactly one
// class.
void RegisterCharacters(rt::ComponentRegistry& registry) {
    registry.Register<Character>("Character");
    registry.Register<CharacterNadezhda>("CharacterNadezhda");
    registry.Register<CharacterTemplate>("CharacterTemplate");
    registry.Register<CharacterSprite>("CharacterSprite");
    registry.Register<CharacterSpriteSet>("CharacterSpriteSet");
    registry.Register<CharacterResetter>("CharacterResetter");
    registry.Register<CharacterManager>("CharacterManager");
}

// The first forms of the parts of other subsystems that the rules call into.
void RegisterNeighbours(rt::ComponentRegistry& registry) {
    // Creature and its manager are separate entries, like Character and its manager above.
    registry.Register<Party>("Party");
    registry.Register<Creature>("Creature");
    registry.Register<CreatureManager>("CreatureManager");
    registry.Register<EncounterInn>("EncounterInn");
}
}  // namespace

// The single entry point of these groups: the helpers are local to this source file, so a new
// component has to be added to one of them to be registered from here.
void RegisterRulesComponents(rt::ComponentRegistry& registry) {
    RegisterItems(registry);
    RegisterSpells(registry);
    RegisterCharacters(registry);
    RegisterNeighbours(registry);
}
