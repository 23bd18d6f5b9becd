// SPDX-License-Identifier: MIT
#include "app/gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/gallery_pages.h"
#include "app/gallery_samples.h"
#include "app/game_app.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/ui/cursor.h"
#include "game/views/text_list_view.h"
#include "runtime/platform/platform.h"
#include "runtime/render/camera.h"
#include "runtime/render/text_label.h"

namespace {
// The view under the gallery's alerts and pages: it only takes them back when they close.
class GalleryHome : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

// Gives null both when no object has that name and when the object found has no Cursor on it.
Cursor* CursorNamed(ViewWindowManager& windows, const char* name) {
    rt::SceneObject* object = windows.Object().Find(name);
    return object ? object->GetComponent<Cursor>() : nullptr;
}

// The scene's managers publish the cursors; a scene that does not name them still gets the screen's own.
void ConnectCursors(ViewWindowManager& windows) {
    // Only an empty slot is filled, so a cursor the managers have already published is kept; if
    // the lookup finds nothing the slot stays null.
    if (!DataManager::cursor) DataManager::cursor = CursorNamed(windows, "SelectionCursor");
    if (!DataManager::targetingCursor) DataManager::targetingCursor = CursorNamed(windows, "TargetingCursor");
}

// An orthographic size is half the view's height in world units, hence the doubling: a frame 720
// pixels high at size 5 gives 72 pixels per unit. The height comes from the last frame, so a frame
// must be drawn first. Without a camera the result is 64.
float PixelsPerUnit(GameApp& app) {
    const rt::Camera* camera = app.GetScene().Root().GetComponentInChildren<rt::Camera>(false);
    return camera ? app.LastFrame().Height() / (2 * camera->orthographicSize) : 64;
}

// Texts cut off at the bottom of their box, laid out the way the renderer lays them out this frame.
std::vector<std::string> OverflowingTexts(rt::Scene& scene, float pixelsPerUnit) {
    std::vector<std::string> cut;
    for (rt::TextLabel* label : scene.Root().GetComponentsInChildren<rt::TextLabel>(false)) {
        if (!label->enabled || label->text.empty()) continue;
        const float scaleY = label->Object().WorldTransform().ScaleY();
        // The scale is rounded to a whole number: font scale 1 and scaleY 1 at 72 pixels per unit
        // give 72 / 32 = 2.25, so 2, and the layout below then works with 72 / 2 = 36. The floor
        // of 1 keeps small text, which would round to 0, from causing a division by zero there.
        const int pixelScale =
            std::max(1, static_cast<int>(std::lround(label->fontScale * scaleY * pixelsPerUnit / 32)));
        if (label->Layout(pixelsPerUnit * scaleY / pixelScale).Overflowed())
            cut.push_back(label->Object().Path());
    }
    return cut;
}

std::vector<GalleryPage> AllPages() {
    std::vector<GalleryPage> pages = WindowPages();
    for (auto* more : {ListPages, ViewPages, CastingPages, InventoryPages, PartyPages, EquipmentPages,
                       CombatMenuPages, VictoryPages, BattlePages}) {
        std::vector<GalleryPage> extra = more();
        pages.insert(pages.end(), extra.begin(), extra.end());
    }
    return pages;
}
}  // namespace

int RunGallery(GameApp& app, rt::Platform& platform, const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "quorvik: cannot make " << dir << ": " << error.message() << '\n';
        return 1;
    }
    ViewWindowManager* windows = ViewWindowManager::instance;
    rt::Scene& scene = app.GetScene();
    if (!windows || !scene.Services().assets) {
        std::cerr << "quorvik: the scene has no text-window screen to show\n";
        return 1;
    }
    GallerySamples samples(*scene.Services().assets);
    // Points into a local object, so it has to be cleared before this function returns; the same
    // goes for the view set below. The early returns above come before either is set.
    ViewWindowManager::party = &samples.party;
    ConnectCursors(*windows);
    // The pages are drawn over a view of their own, so no screen of the game redraws over them.
    GalleryHome home;
    GameManager::view = &home;
    rt::SceneObject& pagerObject = scene.Root().AddChild("GalleryPager");
    TextListView& pager = pagerObject.AddComponent<TextListView>();
    scene.Activate(pagerObject);

    GalleryContext context{*windows, samples, pager};
    int failures = 0;
    for (const GalleryPage& page : AllPages()) {
        // The order matters: the frame renders what the page has set up, the overflow check and
        // the screenshot both read that frame, and only then may the page's clean-up take its
        // things away.
        page.draw(context);
        app.Frame(platform);
        for (const std::string& path : OverflowingTexts(scene, PixelsPerUnit(app))) {
            std::cerr << "quorvik: " << page.name << ": the text of " << path << " does not fit its window\n";
            // A failure is counted and the run goes on, so one pass reports the problems of all
            // pages.
            ++failures;
        }
        std::string problem;
        const std::string file = (std::filesystem::path(dir) / (page.name + ".png")).string();
        if (!app.WriteScreenshot(file, &problem)) {
            std::cerr << "quorvik: " << problem << '\n';
            ++failures;
        }
        // Reached even when the screenshot failed, so whatever the page borrowed is returned
        // before the next page draws.
        if (page.after) page.after(context);
    }
    GameManager::view = nullptr;
    ViewWindowManager::party = nullptr;
    return failures == 0 ? 0 : 1;
}
