# SPDX-License-Identifier: MIT
"""Tests for the overworld sketch: the first country kept, every place reachable, nothing shut in.
Run: python3 -m unittest discover -s tools/art"""

import json
import unittest

import world_layouts
import world_overworld as ow
import world_ships
from palette import REPO_ROOT

ROWS = world_layouts.MAPS["country"][0]().text()
PARTS = ow.land_components(ROWS)
ON_FOOT = next(p for p in PARTS if ow.TOWN_ROAD in p)


def sailable(rows):
    """Water cells joined to each other, and the land cells that touch them (where a ship can land)."""
    return {(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch in "~=r"}


class OverworldTest(unittest.TestCase):
    def test_the_first_country_keeps_its_cells_but_for_the_passes_north(self):
        old = world_layouts.first_country().text()
        changed = {(x, y) for y, row in enumerate(old) for x, ch in enumerate(row)
                   if ROWS[ow.OLD_Y + y][ow.OLD_X + x] != ch}
        self.assertTrue(changed, "the north road and its passes are drawn")
        for x, y in changed:
            # Only the mountains along the north are opened: the north road, the river's gorge, passes.
            now = ROWS[ow.OLD_Y + y][ow.OLD_X + x]
            if x == 13:
                self.assertEqual(now, "R", (x, y))
            elif x == 22:
                self.assertEqual((now, y <= 2), ("r", True), (x, y))
            else:
                self.assertEqual((old[y][x], now, y <= 4), (old[y][x], "h", True), (x, y))
                self.assertIn(old[y][x], "MA", (x, y))

    def test_every_entrance_stands_on_its_ground_and_is_walked_to(self):
        for name, ((x, y), ch) in ow.ENTRANCES.items():
            self.assertEqual(ROWS[y][x], ch, name)
            if name == "Pirate cove":
                self.assertNotIn((x, y), ON_FOOT, "the cove is for ships only")
                self.assertTrue(any((x, y) in p for p in PARTS if ow.ISLANDS["Pirate isle"] in p))
            else:
                self.assertIn((x, y), ON_FOOT, name)

    def test_no_ground_is_shut_in_and_the_islands_are_reached_by_ship(self):
        water = sailable(ROWS)
        islands = [p for p in PARTS if p is not ON_FOOT]
        self.assertEqual(len(islands), len(ow.ISLANDS))
        for name, cell in ow.ISLANDS.items():
            island = next(p for p in islands if cell in p)
            shore = {(x + dx, y + dy) for x, y in island for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}
            self.assertTrue(shore & water, name)
        # The ship is moored on water that reaches the cove's island and the rest.
        (ship_cell,) = [cell for _, cell, *_ in world_ships.SHIPS["country"]]
        seen, todo = {ship_cell}, [ship_cell]
        while todo:
            x, y = todo.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in water and n not in seen:
                    seen.add(n)
                    todo.append(n)
        for name, cell in ow.ISLANDS.items():
            island = next(p for p in islands if cell in p)
            self.assertTrue(any((x + dx, y + dy) in seen for x, y in island
                                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))), name)

    def test_regions_cover_the_land_and_keep_the_first_countrys(self):
        regions = {}
        for mark, x, y, w, h in world_layouts.MAPS["country"][2]:
            for yy in range(y, y + h):
                for xx in range(x, x + w):
                    regions[(xx, yy)] = mark
        self.assertEqual(regions[(ow.OLD_X + 8, ow.OLD_Y + 18)], "region_town")
        self.assertEqual(regions[(ow.OLD_X + 30, ow.OLD_Y + 5)], "region_highlands")
        self.assertEqual(regions[(ow.OLD_X + 1, ow.OLD_Y + 1)], "region_country")
        expected = {"Village of Bramblegate": "region_west_coast", "Frogmen's sunken lair": "region_marsh",
                    "Pirate cove": "region_far_isles", "Monastery of St. Orrin": "region_north_hills",
                    "Goblin warren": "region_goblin_woods", "Barrow of the old kings": "region_barrow_lands",
                    "Giants' hall": "region_mountains", "Dragon's cave": "region_dragon_heights"}
        for name, ((x, y), _) in ow.ENTRANCES.items():
            self.assertEqual(regions.get((x, y)), expected[name], name)
        for x, y in ON_FOOT:
            self.assertIn((x, y), regions, "walkable ground lies in a land region")

    def test_the_scene_places_nothing_on_an_entrance(self):
        scene = json.loads((REPO_ROOT / "data" / "scenes" / "overworld.json").read_text(encoding="utf-8"))
        entrances = [cell for cell, _ in ow.ENTRANCES.values()]
        found = 0
        stack = list(scene["objects"])
        while stack:
            obj = stack.pop()
            stack.extend(obj.get("children", []))
            if "position" not in obj:
                continue
            x, y = int(obj["position"][0]) - 32, 127 - int(obj["position"][1])
            found += 1
            self.assertIn(ROWS[y][x], ow.WALKABLE, obj["name"])
            self.assertTrue(any((x, y) in p for p in PARTS), obj["name"])
            for ex, ey in entrances:
                self.assertGreater(abs(x - ex) + abs(y - ey), 1, obj["name"])
        self.assertGreater(found, 10)


if __name__ == "__main__":
    unittest.main()
