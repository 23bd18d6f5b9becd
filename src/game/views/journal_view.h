// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/ui/journal_entry.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The party's quest notes: the entries whose quests have begun, one picture and icon per note, and
// the full text of the selected one behind Info.
class JournalView : public rt::Component, public IView {
public:
    inline static JournalView* instance = nullptr;
    rt::SceneObject* journalEntryParentObject = nullptr;
    std::vector<IJournalEntry*> journalEntries;  // every shown entry beneath the parent
    std::vector<IJournalEntry*> activejournalEntries;
    int selected = 0;
    IView* lastView = nullptr;

    void Created() override;
    void Destroyed() override;

    // Whether any quest has a note yet; the party menus offer the journal only then.
    bool available() const;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<JournalView>& fields) {
        fields.Add("journalEntryParentObject", &JournalView::journalEntryParentObject);
    }

private:
    IJournalEntry* Selected() const;
    void UpdateView();
    void ShowDescription();
};
