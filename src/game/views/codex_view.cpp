// SPDX-License-Identifier: MIT
#include "game/views/codex_view.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/bestiary_view.h"
#include "game/views/list_index.h"
#include "game/views/text_list_view.h"
#include "runtime/scene/scene_object.h"

using T = TextContainer;

void CodexView::Describe(rt::FieldSet<CodexView>& fields) {
    fields.Add("vignetteSprite", &CodexView::vignetteSprite)
        .Add("attributesView", &CodexView::attributesView)
        .Add("statusEffectsView", &CodexView::statusEffectsView)
        .Add("bestiaryView", &CodexView::bestiaryView)
        .Add("moreViews", &CodexView::moreViews);
}

void CodexView::Created() {
    instance = this;
    // Cutting back to the three built-in names first keeps the scene's pagers from being listed
    // twice if this runs again. The names are read here, so moreViews has to be filled by then.
    texts.resize(3);
    for (TextListView* pager : moreViews)
        if (pager) texts.push_back(pager->Object().Name());
}

void CodexView::Destroyed() {
    if (instance == this) instance = nullptr;
}

void CodexView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
    UpdateView();
}

// StartView leaves selected alone, so the player comes back to the line they left.
void CodexView::SetActive(bool act) {
    if (act) StartView(lastView);
}

std::vector<IView*> CodexView::Pages() const {
    std::vector<IView*> pages{attributesView, statusEffectsView, bestiaryView};
    for (TextListView* pager : moreViews)
        if (pager) pages.push_back(pager);
    return pages;
}

void CodexView::UpdateView() {
    // The clamp needs at least one line, as an upper bound of -1 would lie below the lower one;
    // the three fixed names in texts provide that.
    selected = std::clamp(selected, 0, static_cast<int>(texts.size()) - 1);
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->Reset();
        windows->DrawVignette(vignetteSprite);
        std::string index;
        for (int line = 0; line < static_cast<int>(texts.size()); ++line)
            index += line == selected ? T::Yellow("> " + texts[line] + "\n") : "  " + texts[line] + "\n";
        windows->DrawText(index);
    }
    QuorvikEngine::SetButtons(nullptr, T::ButtonUp, nullptr, nullptr, T::ButtonSelect, nullptr, T::ButtonExit,
                              T::ButtonDown, nullptr);
}

// Every page's Exit leads straight back to the title, past this index.
void CodexView::Open() {
    // The title is looked up at each opening and given to all the pages before one is pushed, so
    // that the page has its way out when it starts.
    IView* title = GameManager::titleViewStatic;
    for (TextListView* pager : moreViews)
        if (pager) pager->exitView = title;
    if (attributesView) attributesView->exitView = title;
    if (statusEffectsView) statusEffectsView->exitView = title;
    if (bestiaryView) bestiaryView->exitView = title;
    const std::vector<IView*> pages = Pages();
    // A fixed page the scene does not provide still has its line in the index, but selecting it
    // does nothing.
    if (selected >= 0 && selected < static_cast<int>(pages.size()) && pages[selected])
        GameManager::PushView(pages[selected]);
}

void CodexView::OnButton(int buttonNumber) {
    const int count = static_cast<int>(texts.size());
    switch (buttonNumber) {
        case 1:
        case 7:
            // Up on the first line asks for -1 and Down on the last asks for count; WrapIndex
            // brings both back into the list.
            selected = WrapIndex(selected + (buttonNumber == 1 ? -1 : 1), count);
            UpdateView();
            break;
        case 4:
            Open();
            break;
        case 6:
            GameManager::PopView();
            break;
        default:
            break;
    }
}
