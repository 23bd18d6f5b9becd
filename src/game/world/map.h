// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "game/rules/rules_enums.h"
#include "game/world/grid.h"
#include "runtime/audio/audio_fields.h"
#include "runtime/graphics/image.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"

class EncounterShop;
class MapManager;

// One world map: a rectangle of the shared cell grid between two corner markers, which of its cells
// the party has seen, its colours and picture for the overview map, and how it looks and sounds.
class Map : public rt::Component {
public:
    rt::SceneObject* topLeft = nullptr;
    rt::SceneObject* bottomRight = nullptr;
    MapManager* mapManager = nullptr;
    std::shared_ptr<rt::Image> mapTexture;
    Grid<C64Color> map;
    Grid<bool> visited;
    int x = 0, y = 0;
    bool dark = false;
    bool occlusion = false;
    rt::AudioClipPtr music;
    bool allowMapping = true;
    std::vector<EncounterShop*> shops;  // restocked whenever this map becomes current

    inline static C64Color blankColor = C64Color::black;
    inline static C64Color playerColor = C64Color::red;
    inline static C64Color toOutlineColor = C64Color::white;
    inline static C64Color outlineColor = C64Color::black;
    inline static C64Color shipColor = C64Color::brown;

    void Started() override { Reset(); }

    const Grid<bool>& GetVisited() const { return visited; }
    void SetVisited(Grid<bool> newVisited) { visited = std::move(newVisited); }
    // From the saved game's flat list, x varying fastest.
    void SetVisited(const std::vector<bool>& vis);
    void Reset();
    void CreateMap();
    void Activate();
    void AddShop(EncounterShop* shop);
    // Line of sight around the party (map_shadows.cpp).
    void CheckVisibility(int cellX, int cellY);
    void ComputeShadows();
    // Marks what the party sees and redraws the overview picture (map_overview.cpp).
    void UpdateMap(bool newVisited);

    // The world cell of map-local cell (0, 0).
    rt::Cell Origin() const;
    // The party's cell in map-local terms.
    rt::Cell PartyCell() const;

    static void Describe(rt::FieldSet<Map>& fields);

private:
    void ComputeSize();
    void MarkVisited();
    void DrawFrame(rt::Image& image) const;
    void DrawCells(rt::Image& image) const;
    void DrawShips(rt::Image& image) const;
    void DrawMark(rt::Image& image, int i, int j, C64Color centre) const;
    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < x && j < y; }
    void PrepareCellColours() const;

    // The colour grid never changes once sampled, so each cell's overview colour when seen and when
    // not seen (outlines included) is worked out once; a step then only picks one of the two.
    struct CellColours {
        uint32_t seen, unseen;  // overview pixels, one word each
    };
    mutable std::vector<CellColours> cellColours_;
    mutable C64Color preparedFor_[3] = {};  // blank, outline and outlined colours the cache was made with
};
