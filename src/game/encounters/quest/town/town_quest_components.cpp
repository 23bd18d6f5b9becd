// SPDX-License-Identifier: MIT
#include "game/encounters/quest/town/town_quest_components.h"

#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/encounters/quest/town/encounter_vosk_browd.h"
#include "game/encounters/quest/town/encounter_vosk_gannia.h"
#include "game/encounters/quest/town/encounter_vosk_grave.h"
#include "game/encounters/quest/town/encounter_vosk_guard.h"
#include "game/encounters/quest/town/encounter_vosk_jotham.h"
#include "game/encounters/quest/town/encounter_vosk_karl.h"
#include "game/encounters/quest/town/encounter_vosk_lich.h"
#include "game/encounters/quest/town/encounter_vosk_mule.h"
#include "game/encounters/quest/town/encounter_vosk_oak.h"
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"
#include "game/encounters/quest/town/encounter_vosk_portal_lich.h"
#include "game/encounters/quest/town/encounter_vosk_sveta.h"
#include "game/encounters/quest/town/encounter_vosk_umbert.h"
#include "game/encounters/quest/town/encounter_vosk_zora.h"
#include "game/encounters/quest/town/journal/journal_vosk_ashes.h"
#include "game/encounters/quest/town/journal/journal_vosk_jotham.h"
#include "game/encounters/quest/town/journal/journal_vosk_skeleton_amulet.h"
#include "game/encounters/quest/town/journal/journal_vosk_trusted_friend.h"
#include "game/encounters/quest/town/journal/journal_vosk_zora.h"
#include "runtime/scene/component_registry.h"

// Ties the town's quest encounters and journal entries to the text names under which the registry
// knows them. Each call passes the class as a template argument and its name as a string, and the
// two are spelled alike. The function keeps no state: everything goes into the registry the caller
// hands in, so that registry has to exist first. The full class headers are included here, which
// lets callers get by with the one declaration in the header and no knowledge of the single
// quests.
void RegisterTownQuestComponents(rt::ComponentRegistry& registry) {
    // The compiler checks the type but not the string, so a misspelled name still builds. When a
    // class is renamed or added, both halves of its line have to be kept in step.
    registry.Register<EncounterVoskAlnwick>("EncounterVoskAlnwick");
    registry.Register<EncounterVoskBrowd>("EncounterVoskBrowd");
    registry.Register<EncounterVoskMule>("EncounterVoskMule");
    registry.Register<EncounterVoskGannia>("EncounterVoskGannia");
    registry.Register<EncounterVoskJotham>("EncounterVoskJotham");
    registry.Register<EncounterVoskGrave>("EncounterVoskGrave");
    registry.Register<EncounterVoskUmbert>("EncounterVoskUmbert");
    registry.Register<EncounterVoskGuard>("EncounterVoskGuard");
    registry.Register<EncounterVoskPhylactery>("EncounterVoskPhylactery");
    registry.Register<EncounterVoskLich>("EncounterVoskLich");
    registry.Register<EncounterVoskZora>("EncounterVoskZora");
    registry.Register<EncounterVoskKarl>("EncounterVoskKarl");
    registry.Register<EncounterVoskPortalLich>("EncounterVoskPortalLich");
    registry.Register<EncounterVoskOak>("EncounterVoskOak");
    registry.Register<EncounterVoskSveta>("EncounterVoskSveta");
    // Journal entries are types of their own beside the encounters. Jotham and Zora appear in both
    // groups, and the prefix alone keeps their names apart.
    registry.Register<JournalVoskAshes>("JournalVoskAshes");
    registry.Register<JournalVoskJotham>("JournalVoskJotham");
    registry.Register<JournalVoskSkeletonAmulet>("JournalVoskSkeletonAmulet");
    registry.Register<JournalVoskTrustedFriend>("JournalVoskTrustedFriend");
    registry.Register<JournalVoskZora>("JournalVoskZora");
}
