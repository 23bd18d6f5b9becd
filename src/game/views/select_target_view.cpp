// SPDX-License-Identifier: MIT
#include "game/views/select_target_view.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/world/party.h"

namespace {
// A list of seven slots holding the first seven given entries.
template <class T>
std::vector<T> FirstSlots(const std::vector<T>& given, const T& empty) {
    // Filled with `empty` first, so a short list leaves the rest blank: three entries fill slots 0
    // to 2, and of nine the last two are dropped.
    std::vector<T> slots(SelectTargetView::kSlots, empty);
    std::copy_n(given.begin(), std::min<size_t>(given.size(), slots.size()), slots.begin());
    return slots;
}

// An absent label becomes a null button label, which differs from a label with an empty text.
ButtonLabel AsButton(const SelectTargetView::Label& label) {
    return label ? ButtonLabel(*label) : ButtonLabel(nullptr);
}
}  // namespace

// Replaces the lists, the text and the pictures but leaves the selection, the acting character and
// the cursor flag as they were; the opener sets those separately. The targets are plain pointers
// that this view does not own, so they have to outlive its use of them.
void SelectTargetView::Setup(const std::vector<ISelectableTarget*>& selectableTargets, std::string textLead,
                             const std::vector<Label>& selectableTargetLabels,
                             const std::vector<Label>& selectableTargetButtonLabels, bool canReturn,
                             std::vector<rt::SpriteRef> sprites, rt::SpriteRef vignette) {
    allowReturn = canReturn;
    text = std::move(textLead);
    targets = FirstSlots<ISelectableTarget*>(selectableTargets, nullptr);
    targetLabels = FirstSlots<Label>(selectableTargetLabels, std::nullopt);
    targetButtonLabes = FirstSlots<Label>(selectableTargetButtonLabels, std::nullopt);
    extraSprites = std::move(sprites);
    vignetteSprite = std::move(vignette);
}

// An empty slot and a slot out of range look the same to callers. Before the first Setup the list
// is empty, so each slot gives null.
ISelectableTarget* SelectTargetView::TargetAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(targets.size()) ? targets[slot] : nullptr;
}

SelectTargetView::Label SelectTargetView::ButtonLabelAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(targetButtonLabes.size()) ? targetButtonLabes[slot]
                                                                          : std::nullopt;
}

// Counts the filled slots, including targets that are listed but cannot be chosen, since the
// selection may rest on those too.
int SelectTargetView::TargetCount() const {
    return static_cast<int>(std::count_if(targets.begin(), targets.end(), [](auto* t) { return t; }));
}

// Sets the index and the pointer together. `visible` concerns the cursor of the one who acts, not
// the mark on the target; with `update` false nothing is drawn, which suits a call before the view
// opens.
void SelectTargetView::SetSelectedTarget(int target, bool update, bool visible) {
    selectedTargetId = target;
    selectedTarget = TargetAt(target);
    cursorVisible = visible;
    if (update) Update();
}

// Turns a party place into a cast slot by searching for the member's pointer, as the two
// numberings need not agree. If the member is not among the targets, the selection stays. Nothing
// is redrawn here.
void SelectTargetView::SetSelectedCharacter(int character) {
    const Party* party = Party::instance;
    if (!party || character < 0 || character >= static_cast<int>(party->characters.size())) return;
    Character* member = party->characters[character];
    if (!member) return;
    for (int slot = 0; slot < static_cast<int>(targets.size()); ++slot)
        if (targets[slot] == static_cast<ISelectableTarget*>(member)) {
            selectedTargetId = slot;
            selectedTarget = member;
            return;
        }
}

void SelectTargetView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
        windows->DrawTargets(targets);
        // Bounded by both the slot count and the list, so surplus pictures are ignored and a short
        // list is not read past its end.
        for (int slot = 0; slot < std::min<int>(kSlots, static_cast<int>(extraSprites.size())); ++slot)
            if (extraSprites[slot]) windows->DrawVignetteCast(slot, extraSprites[slot]);
    }
    // Runs even without a window manager, because Update also sets the button labels.
    Update();
}

// Hands over the result as the selector closes: the target confirmed with button 0, or null after
// Back. An opener that does not take targets is simply returned to.
IView* SelectTargetView::EndView() {
    if (auto* asking = dynamic_cast<IViewWithTargetSelector*>(lastView)) asking->SetTarget(selectedTarget);
    return lastView;
}

void SelectTargetView::SetActive(bool act) {
    if (act) StartView(lastView);
}

// The chosen line in yellow; a target that cannot be chosen is listed in grey, for reading only.
std::string SelectTargetView::MainText() const {
    std::string shown = text + "\n";
    for (int slot = 0; slot < static_cast<int>(targetLabels.size()); ++slot) {
        if (!targetLabels[slot]) continue;
        const std::string& label = *targetLabels[slot];
        // The selected slot is tested first, so a target that cannot be chosen still turns yellow
        // while the selection is on it.
        if (slot == selectedTargetId)
            shown += "\n" + TextContainer::ColorYellow + label + "</color>";
        else if (!ButtonLabelAt(slot))
            shown += "\n" + TextContainer::ColorLightGray + label + "</color>";
        else
            shown += "\n" + label;
    }
    return shown;
}

void SelectTargetView::Update() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        if (cursorVisible)
            windows->DrawTargetSelectorCursor(originalCharacterId, false);
        else
            windows->RemoveCursor();
        windows->DrawTargetTargetingSelectorCursor(selectedTargetId);
        windows->DrawText(MainText());
    }
    // Empty slots do not count, so with a single target the four direction labels disappear.
    const bool moves = TargetCount() >= 2;
    const ButtonLabel up = moves ? ButtonLabel(TextContainer::ButtonUp) : ButtonLabel(nullptr);
    const ButtonLabel down = moves ? ButtonLabel(TextContainer::ButtonDown) : ButtonLabel(nullptr);
    const ButtonLabel left = moves ? ButtonLabel(TextContainer::ButtonLeft) : ButtonLabel(nullptr);
    const ButtonLabel right = moves ? ButtonLabel(TextContainer::ButtonRight) : ButtonLabel(nullptr);
    const ButtonLabel back = allowReturn ? ButtonLabel(TextContainer::ButtonBack) : ButtonLabel(nullptr);
    // The first label belongs to the selected slot; it goes blank on a target that cannot be
    // chosen and returns when the selection moves on.
    QuorvikEngine::SetButtons(AsButton(ButtonLabelAt(selectedTargetId)), up, nullptr, left, nullptr, right,
                              nullptr, down, back);
}

// Around the seven slots past the empty ones; with no other target the selection stays.
void SelectTargetView::Move(int step) {
    int slot = selectedTargetId;
    for (int tried = 0; tried < kSlots; ++tried) {
        // The second modulo wraps a negative index: from slot 0 with step -1, (-1 + 7) % 7 is 6.
        slot = ((slot + step) % kSlots + kSlots) % kSlots;
        // With targets in slots 0 and 3, a step of +1 from 0 passes the empty 1 and 2 and stops at
        // 3. Coming round to the starting slot ends the search as well.
        if (slot == selectedTargetId || TargetAt(slot)) break;
    }
    // Only the index moves; selectedTarget catches up when button 0 confirms.
    selectedTargetId = slot;
    Update();
}

void SelectTargetView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            // Without a label the target is there for reading only, so the press is ignored and
            // the selector stays open.
            if (!ButtonLabelAt(selectedTargetId)) break;
            // Taken from the index before the pop, because EndView passes selectedTarget on to the
            // opener.
            selectedTarget = TargetAt(selectedTargetId);
            GameManager::PopView();
            break;
        case 1:
        case 3:
            Move(-1);
            break;
        case 5:
        case 7:
            Move(1);
            break;
        case 6:
            // Where no exploration view exists there is nothing to leave to, and the button does
            // nothing.
            if (!GameManager::explorationView) break;
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            if (!allowReturn) break;
            // Clears an earlier selection, so the opener receives null and can tell that the
            // choice was cancelled.
            selectedTarget = nullptr;
            GameManager::PopView();
            break;
        default:
            break;
    }
}
