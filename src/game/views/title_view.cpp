// SPDX-License-Identifier: MIT
#include "game/views/title_view.h"

#include "game/audio/audio_manager.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/views/codex_view.h"
#include "game/views/load_game_view.h"
#include "game/views/menu_view.h"
#include "game/views/start_game_view.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

namespace {
// These numbers are also argument positions in the SetButtons call of StartView, counted from 0:
// Load is 2, so its label is the third argument. Moving a button means changing both places.
constexpr int kButtonNew = 0, kButtonLoad = 2, kButtonCodex = 5, kButtonOptions = 6;
}  // namespace

void TitleView::Describe(rt::FieldSet<TitleView>& fields) {
    fields.Add("titleWindowTransform", &TitleView::titleWindowTransform)
        .Add("music", &TitleView::music)
        .Add("partyPosition", &TitleView::partyPosition);
}

// If a newer title view has already put itself in instance, destroying this one must leave that
// pointer alone.
void TitleView::Destroyed() {
    if (instance == this) instance = nullptr;
}

// Runs on entry and again through SetActive, so the tune, the party's place and the labels are set
// afresh each time. The argument is ignored because EndView returns this view itself, with no
// earlier view to go back to.
void TitleView::StartView(IView*) {
    AudioManager::PlayMusic(music);
    MapManager::DrawMap(false);  // the overview of a game left for the title would stand over the picture
    if (Party::instance && partyPosition)
        Party::instance->Object().SetWorldPosition(partyPosition->WorldPosition());
    if (titleWindowTransform) QuorvikEngine::CenterCameraAt(titleWindowTransform->WorldPosition());
    // Load is labelled only while a save exists, and is asked again on each start because one may
    // have been made since.
    const ButtonLabel load =
        SaveManager::SaveStateExists() ? ButtonLabel(TextContainer::ButtonLoad) : nullptr;
    const ButtonLabel codex = CodexView::instance ? ButtonLabel(TextContainer::ButtonCodex) : nullptr;
    const ButtonLabel options = MenuView::instance ? ButtonLabel(TextContainer::ButtonOptions) : nullptr;
    QuorvikEngine::SetButtons(TextContainer::ButtonNew, nullptr, load, nullptr, nullptr, codex, options,
                              nullptr, nullptr);
}

void TitleView::SetActive(bool act) {
    if (act) StartView(nullptr);
}

void TitleView::OnButton(int buttonNumber) {
    IView* next = nullptr;
    if (buttonNumber == kButtonNew) next = StartGameView::instance;
    // Repeats the test behind the label, so Load does nothing when there is no save.
    if (buttonNumber == kButtonLoad && SaveManager::SaveStateExists()) next = LoadGameView::instance;
    if (buttonNumber == kButtonCodex) next = CodexView::instance;
    if (buttonNumber == kButtonOptions) next = MenuView::instance;
    // A view that is absent, or a button without a meaning here, leaves next null and the title
    // stays.
    if (next) GameManager::PushView(next);
}
