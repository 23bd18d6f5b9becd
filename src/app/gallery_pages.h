// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

class GallerySamples;
class TextListView;
class ViewWindowManager;

// What the pages draw with.
struct GalleryContext {
    ViewWindowManager& windows;
    GallerySamples& samples;
    TextListView& pager;
};

// One screenshot of the gallery: its file name, how to draw it and how to tidy up after it.
struct GalleryPage {
    std::string name;
    std::function<void(GalleryContext&)> draw;
    std::function<void(GalleryContext&)> after = nullptr;
};

std::vector<GalleryPage> WindowPages();      // the screen's drawing operations, as the views use them
std::vector<GalleryPage> ListPages();        // the list windows
std::vector<GalleryPage> ViewPages();        // the alerts and the text pages
std::vector<GalleryPage> InventoryPages();   // the inventory's modes and the target selector
std::vector<GalleryPage> CastingPages();     // the information screen and the casting screens
std::vector<GalleryPage> EquipmentPages();   // the gear screens: the slots and the choice for one slot
std::vector<GalleryPage> PartyPages();       // the party menu, the overview and the formation
std::vector<GalleryPage> CombatMenuPages();  // the spell and item menus of a fight
std::vector<GalleryPage> VictoryPages();     // the victory screen: the spoils, the gold alone, a defeat
std::vector<GalleryPage> BattlePages();      // the battle screen: a member's turn, aiming an attack

// The start of every screen: the camera on the windows and everything cleared.
void BeginScreen(GalleryContext& context);
