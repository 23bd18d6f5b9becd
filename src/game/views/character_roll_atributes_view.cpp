// SPDX-License-Identifier: MIT
#include "game/views/character_roll_atributes_view.h"

#include <algorithm>
#include <array>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/util.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/character_template.h"
#include "game/rules/spells/spell.h"
#include "game/views/character_creation.h"
#include "game/views/character_name_view.h"
#include "game/views/info_view.h"
#include "game/views/list_index.h"
#include "runtime/scene/scene_object.h"

namespace {
// The order in which the attributes other than the best one take the remaining rolls.
constexpr Attribute kOrder[] = {Attribute::strength, Attribute::accuracy, Attribute::toughness,
                                Attribute::awareness};
}  // namespace

// Only the character and the job folder are registered by name. The job list, the selection and
// infoView are working state that StartView, OnButton and ShowJobInfo fill in while the screen
// runs.
void CharacterRollAtributesView::Describe(rt::FieldSet<CharacterRollAtributesView>& fields) {
    fields.Add("playerCharacter", &CharacterRollAtributesView::playerCharacter)
        .Add("characterTemplateFolder", &CharacterRollAtributesView::characterTemplateFolder);
}

// Created overwrites instance without looking, so a newer view may already hold it; the test keeps
// an older one from clearing the newer pointer.
void CharacterRollAtributesView::Destroyed() {
    if (instance == this) instance = nullptr;
}

// The jobs are those of the class the player just kept.
void CharacterRollAtributesView::StartView(IView* lastview) {
    // Without a folder the list is simply empty. The rest of the screen copes with that by testing
    // SelectedJob for null before it uses a job.
    characterTemplates = characterTemplateFolder
                             ? characterTemplateFolder->GetComponentsInChildren<CharacterTemplate>(true)
                             : std::vector<CharacterTemplate*>{};
    const Character* adventurer = character_creation::Adventurer();
    // With no adventurer the test is true for every job, so the whole list is emptied and
    // characterClass is never read through a null pointer.
    std::erase_if(characterTemplates, [adventurer](const CharacterTemplate* job) {
        return !adventurer || job->characterClass != adventurer->characterClass;
    });
    lastView = lastview;
    // The list has just been rebuilt, so an old index could mean another job or lie past the end.
    // The roll has to follow this reset and come before UpdateView, which prints the rolled
    // figures.
    selectedJob = 0;
    RollCharacter();
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    UpdateView();
}

// Back from the job's information the rolls stay; back from the name screen they are rolled anew.
void CharacterRollAtributesView::SetActive(bool act) {
    if (!act) return;
    // infoView works once: ShowJobInfo sets it and the next activation clears it. Any other return
    // goes through StartView, which also rebuilds the job list and puts the selection back on the
    // first job, so more than the rolls is lost.
    if (infoView) {
        infoView = false;
        UpdateView();
    } else {
        StartView(lastView);
    }
}

CharacterTemplate* CharacterRollAtributesView::SelectedJob() const {
    return EntryAt(characterTemplates, selectedJob);
}

// The best attribute takes the fourth roll, whatever it is; the first equal roll leaves the list
// and the others are handed out in the order they came.
void CharacterRollAtributesView::RollAttributes(const CharacterTemplate& job) {
    // With rolls of 12, 9, 14 and 9 the best attribute gets 9, the first 9 is erased and 12, 14, 9
    // remain. If accuracy is the best attribute, strength takes 12, toughness 14 and awareness 9.
    std::vector<int> rolls;
    for (int k = 0; k < 4; ++k) rolls.push_back(Util::Roll3d6());
    const int best = rolls[3];
    // The search cannot fail, since best was copied from this same list, so erase gets a valid
    // position.
    rolls.erase(std::find(rolls.begin(), rolls.end(), best));
    Character& pc = *playerCharacter;
    pc.BaseAttribute(pc.bestAttribute) = best;
    auto next = rolls.begin();
    // Three rolls are left for three attributes. This holds only while bestAttribute is one of the
    // four in kOrder; otherwise no attribute would be skipped and a fourth roll would be read past
    // the end.
    for (Attribute attribute : kOrder)
        if (attribute != pc.bestAttribute) pc.BaseAttribute(attribute) = *next++;
    pc.attributeAccuracy += job.bonusAccuracy;
    pc.attributeStrength += job.bonusStrength;
    pc.attributeAwareness += job.bonusAwareness;
    pc.attributeToughness += job.bonusToughness;
    // The floor comes after the job's bonuses so that a negative one cannot push an attribute
    // below 1: a roll of 3 with a bonus of -4 makes -1, which is raised to 1.
    for (Attribute attribute : kOrder) pc.BaseAttribute(attribute) = std::max(pc.BaseAttribute(attribute), 1);
}

void CharacterRollAtributesView::GiveSpellsAndGear(const CharacterTemplate& job) {
    Character& pc = *playerCharacter;
    // Both the spells and the inventory are emptied before they are filled, because this runs
    // again on every reroll and change of job; otherwise the gifts of earlier rolls would pile up.
    pc.spells.clear();
    // The adventurer gets pointers to the job's own spells, not copies, and spells above the
    // current level are left out.
    for (Spell* spell : job.spells)
        if (spell && spell->level <= pc.level()) pc.spells.push_back(spell);
    pc.ResetInventory();
    // What is equipped is the item AddItem returns, not the job's own entry. An empty entry, or an
    // item for which AddItem returns null, is skipped.
    for (Item* item : job.startingItems)
        if (Item* copy = item ? pc.AddItem(item, true, false) : nullptr) pc.Equip(copy, false);
}

void CharacterRollAtributesView::RollCharacter() {
    CharacterTemplate* job = SelectedJob();
    // Without a job or a character nothing is touched, so the adventurer keeps whatever it had.
    if (!job || !playerCharacter) return;
    Character& pc = *playerCharacter;
    pc.characterTemplate = pc.characterTemplateOriginal = job;
    pc.xp = 0;
    RollAttributes(*job);
    GiveSpellsAndGear(*job);
    // The floor of 4 applies to the level's hit points alone and the job's bonus is added on top:
    // 2 points with a bonus of 3 give 4 + 3 = 7.
    pc.hpFull = job->bonusHP + std::max(pc.GetNextLevelHP(), 4);
    pc.hpActual = pc.hpFull;
    // This needs the spell list GiveSpellsAndGear has just filled: an adventurer without spells
    // gets 0 spell points, any other at least 2.
    pc.spFull = pc.spells.empty() ? 0 : std::max(pc.GetNextLevelSP(), 2);
    pc.spActual = pc.spFull;
}

void CharacterRollAtributesView::UpdateView() {
    const CharacterTemplate* job = SelectedJob();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        character_creation::DrawAdventurer();
        std::string text = TextContainer::SelectYourAdventurer;
        if (job && playerCharacter) {
            const Character& pc = *playerCharacter;
            text += "\n\nJob: { " + TextContainer::ColorYellow + job->job + "</color> }" + "\n" +
                    TextContainer::InfoHitPoints + std::to_string(pc.hpFull) + "\n" +
                    TextContainer::InfoSpellPoints + std::to_string(pc.spFull) + "\n" +
                    TextContainer::Strength + ": " + std::to_string(pc.GetStrength()) + "\n" +
                    TextContainer::Accuracy + ": " + std::to_string(pc.GetAccuracy()) + "\n" +
                    TextContainer::Toughness + ": " + std::to_string(pc.GetToughness()) + "\n" +
                    TextContainer::Awareness + ": " + std::to_string(pc.GetAwareness());
        }
        windows->DrawText(text);
    }
    // Without a job for the class there is nothing to keep, roll or read about: only Back.
    const bool any = job != nullptr;
    auto offered = [any](const std::string& label) {
        return any ? ButtonLabel(label) : ButtonLabel(nullptr);
    };
    // A label's position is the number OnButton receives: Choose is 0, Info 2, Left 3, Reroll 4,
    // Right 5 and Back 8. Moving a label means moving its case as well.
    QuorvikEngine::SetButtons(offered(TextContainer::ButtonChoose), nullptr,
                              offered(TextContainer::ButtonInfo), offered(TextContainer::ButtonLeft),
                              offered(TextContainer::ButtonReroll), offered(TextContainer::ButtonRight),
                              nullptr, nullptr, TextContainer::ButtonBack);
}

void CharacterRollAtributesView::ShowJobInfo() {
    CharacterTemplate* job = SelectedJob();
    if (!job || !InfoView::instance) return;
    // Set before the push, so that SetActive finds it on the way back and keeps the rolls.
    infoView = true;
    // This writes into the job template itself, and the adventurer's picture stays there after the
    // information screen closes.
    if (const Character* adventurer = character_creation::Adventurer()) job->sprite = adventurer->sprite;
    InfoView::instance->Setup(job, nullptr, nullptr, nullptr, nullptr, false);
    GameManager::PushView(InfoView::instance);
}

void CharacterRollAtributesView::OnButton(int buttonNumber) {
    const bool any = SelectedJob() != nullptr;
    switch (buttonNumber) {
        case 0:
            if (any && CharacterNameView::instance) GameManager::PushView(CharacterNameView::instance);
            break;
        case 2:
            ShowJobInfo();
            break;
        case 3:
        case 5:
        case 4:
            if (!any) break;
            // Left and Right share Reroll's path, so changing the job always rolls anew, and going
            // back to an earlier job does not bring its rolls back. The check on any above also
            // means WrapIndex is not given an empty list.
            if (buttonNumber != 4)
                selectedJob = WrapIndex(selectedJob + (buttonNumber == 3 ? -1 : 1),
                                        static_cast<int>(characterTemplates.size()));
            RollCharacter();
            UpdateView();
            break;
        case 8:
            character_creation::Back(lastView);
            break;
        default:
            break;
    }
}
