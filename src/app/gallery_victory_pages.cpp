// SPDX-License-Identifier: MIT
// The victory screen in both outcomes, drawn by the real view over the sample party. The gold it pays
// is taken back afterwards.
#include <string>
#include <utility>
#include <vector>

#include "app/gallery_pages.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/views/victory_view.h"
#include "game/world/party.h"
#include "runtime/assets/assets.h"
#include "runtime/scene/scene.h"

namespace {
// The scene keeps the screen in its victory file; a scene without it gets one here.
void EnsureView(rt::Scene& scene) {
    if (VictoryView::instance) return;
    rt::SceneObject& object = scene.Root().AddChild("GalleryVictoryView");
    auto& view = object.AddComponent<VictoryView>();
    scene.Activate(object);
    for (auto [picture, file] : {std::pair{&view.chestSprite, "art/victory/chest.png"},
                                 std::pair{&view.goldSprite, "art/victory/gold.png"}}) {
        rt::PictureRequest request;
        request.file = file;
        std::string error;
        *picture = scene.Services().assets->LoadSprite(request, &error);
    }
}

struct VictorySample {
    const char* name;
    bool won;
    int gold;
    bool loot;
};

std::vector<Item*> loot;  // the page's treasure; only counted by the screen, never handed out
int savedGold = 0;

GalleryPage VictoryPage(const VictorySample& sample) {
    return {sample.name,
            [sample](GalleryContext& c) {
                BeginScreen(c);
                EnsureView(c.windows.GetScene());
                loot.clear();
                if (sample.loot && !ItemManager::items.empty()) loot.push_back(ItemManager::items.front());
                if (Party::instance) savedGold = Party::instance->gold;
                VictoryView::instance->Setup(sample.won, sample.gold, &loot, GameManager::GetView(), 0);
                GameManager::PushView(VictoryView::instance);
            },
            [](GalleryContext&) {
                GameManager::PopView();
                if (Party::instance) Party::instance->gold = savedGold;
                loot.clear();
            }};
}
}  // namespace

std::vector<GalleryPage> VictoryPages() {
    const VictorySample samples[] = {
        {"victory_won", true, 142, true},
        {"victory_gold", true, 35, false},
        {"victory_lost", false, 0, false},
    };
    std::vector<GalleryPage> pages;
    for (const VictorySample& sample : samples) pages.push_back(VictoryPage(sample));
    return pages;
}
