// SPDX-License-Identifier: MIT
#include "game/views/journal_view.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/alert_view.h"
#include "game/views/list_index.h"
#include "runtime/scene/scene_object.h"

using T = TextContainer;

namespace {
// Shows the party's quest notes as a list with one selected. Created gathers the entries beneath
// the parent, and StartView copies the active ones into a second list that selection, drawing,
// buttons and text all use. That list is a snapshot: a note that becomes active later joins it at
// the next StartView.
constexpr int kIconSlot = 3;  // the alert's cast place of the entry's icon
}  // namespace

void JournalView::Created() {
    instance = this;
    journalEntries.clear();
    if (journalEntryParentObject)
        journalEntries = journalEntryParentObject->GetComponentsInChildren<IJournalEntry>(false);
}

void JournalView::Destroyed() {
    // If a newer view has already taken over the pointer, destroying this one must not clear it.
    if (instance == this) instance = nullptr;
}

bool JournalView::available() const {
    // Asks the full list directly, so the answer is current even if the journal was never opened.
    return std::any_of(journalEntries.begin(), journalEntries.end(),
                       [](IJournalEntry* entry) { return entry->active(); });
}

void JournalView::StartView(IView* lastview) {
    lastView = lastview;
    selected = 0;
    activejournalEntries.clear();
    for (IJournalEntry* entry : journalEntries)
        if (entry->active()) activejournalEntries.push_back(entry);
    UpdateView();
}

// Back from the note's text the selection stays where it was.
void JournalView::SetActive(bool act) {
    if (act) UpdateView();
}

// Null when no note is active, which UpdateView and ShowDescription both check for.
IJournalEntry* JournalView::Selected() const { return EntryAt(activejournalEntries, selected); }

void JournalView::UpdateView() {
    IJournalEntry* entry = Selected();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawJournal(activejournalEntries, selected);
        windows->DrawVignette(entry ? entry->vignette() : nullptr);
        if (entry) windows->DrawEnemySprite(0, entry->GetIcon());
    }
    const bool several = activejournalEntries.size() >= 2;
    QuorvikEngine::SetButtons(nullptr, several ? ButtonLabel(T::ButtonUp) : nullptr, nullptr, nullptr,
                              entry ? ButtonLabel(T::ButtonInfo) : nullptr, nullptr, T::ButtonExit,
                              several ? ButtonLabel(T::ButtonDown) : nullptr, T::ButtonBack);
}

void JournalView::ShowDescription() {
    IJournalEntry* entry = Selected();
    AlertView* alert = AlertView::instance;
    if (!entry || !alert) return;
    // Four places are made, and 0 to 2 stay empty so that the icon lands in place 3.
    std::vector<rt::SpriteRef> cast(kIconSlot + 1);
    cast[kIconSlot] = entry->GetIcon();
    alert->Setup(false, entry->GetDescription(nullptr, nullptr), nullptr, nullptr, entry->vignette(), cast,
                 false, T::ButtonOK);
    GameManager::PushView(alert);
}

void JournalView::OnButton(int buttonNumber) {
    const int count = static_cast<int>(activejournalEntries.size());
    switch (buttonNumber) {
        case 1:
        case 7:
            if (count < 2) break;
            // With three notes, Up from the first gives WrapIndex(-1, 3) = 2, the last one.
            selected = WrapIndex(selected + (buttonNumber == 1 ? -1 : 1), count);
            UpdateView();
            break;
        case 4:
            ShowDescription();
            break;
        case 6:
            // Exit heads for exploration, while Back below closes just this view.
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            GameManager::PopView();
            break;
        default:
            break;
    }
}
