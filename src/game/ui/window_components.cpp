// SPDX-License-Identifier: MIT
#include "game/ui/window_components.h"

#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/ui/cursor.h"
#include "game/views/alert_view.h"
#include "game/views/bestiary_view.h"
#include "game/views/casting_view.h"
#include "game/views/character_class_selector_view.h"
#include "game/views/character_name_view.h"
#include "game/views/character_roll_atributes_view.h"
#include "game/views/codex_view.h"
#include "game/views/equip_view.h"
#include "game/views/equipment_view.h"
#include "game/views/formation_view.h"
#include "game/views/info_view.h"
#include "game/views/inventory_view.h"
#include "game/views/journal_view.h"
#include "game/views/load_game_view.h"
#include "game/views/menu_view.h"
#include "game/views/party_over_view.h"
#include "game/views/party_view.h"
#include "game/views/select_target_view.h"
#include "game/views/spell_target_selector_view.h"
#include "game/views/start_game_view.h"
#include "game/views/text_list_view.h"
#include "game/views/title_view.h"
#include "runtime/render/blink_animation.h"
#include "runtime/scene/component_registry.h"

// Registers the component classes of the text-window screen with the registry passed in, each
// under a string spelled exactly like its class. The window manager comes first, then the cursor
// and blink components, then the views. The strings are plain literals, so renaming a class leaves
// its registered name as it was, and the two can drift apart without a build error. The function
// keeps no state of its own and calls Register once for each class, so a further view needs both
// its include above and a line here.
void RegisterWindowComponents(rt::ComponentRegistry& registry) {
    registry.Register<ViewWindowManager>("ViewWindowManager");
    registry.Register<Cursor>("Cursor");
    // Generic, but only the cursors blink so far.
    registry.Register<rt::BlinkAnimation>("BlinkAnimation");
    registry.Register<AlertView>("AlertView");
    registry.Register<TextListView>("TextListView");
    registry.Register<InventoryView>("InventoryView");
    registry.Register<SelectTargetView>("SelectTargetView");
    registry.Register<InfoView>("InfoView");
    registry.Register<CastingView>("CastingView");
    registry.Register<SpellTargetSelectorView>("SpellTargetSelectorView");
    registry.Register<PartyView>("PartyView");
    registry.Register<PartyOverView>("PartyOverView");
    registry.Register<FormationView>("FormationView");
    registry.Register<EquipmentView>("EquipmentView");
    registry.Register<EquipView>("EquipView");
    registry.Register<CharacterClassSelectorView>("CharacterClassSelectorView");
    // Class and string are both spelled with one t in Atributes; anything that looks the component
    // up by name has to use the same spelling.
    registry.Register<CharacterRollAtributesView>("CharacterRollAtributesView");
    registry.Register<CharacterNameView>("CharacterNameView");
    registry.Register<MenuView>("MenuView");
    registry.Register<TitleView>("TitleView");
    registry.Register<StartGameView>("StartGameView");
    registry.Register<LoadGameView>("LoadGameView");
    registry.Register<JournalView>("JournalView");
    registry.Register<CodexView>("CodexView");
    registry.Register<BestiaryView>("BestiaryView");
}
