# SPDX-License-Identifier: MIT
"""Tests for the places behind the land's doors: their scene is what the generator writes, their maps
are registered in the world, and nothing in them is a dead end. Run with the other art tool tests:
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import json
import math
import pathlib
import tempfile
import unittest

import make_places
import places_build
import places_content
import rules_cast
import world_autotile
import world_layouts
from palette import REPO_ROOT

WORLD = REPO_ROOT / "data" / "scenes" / "world.json"
TUNES = REPO_ROOT / "data" / "audio" / "music"
# Each lair's last fight, and the lord from /Creatures/Bosses who leads it.
LORDS = {"Warren deep/Goblin chieftain": "Chieftain Snagtooth", "Frog lair/Frog king": "Croaking King",
         "Pirate cove/Captain Saltblood": "Captain Saltblood", "Barrow deep/Barrow lord": "Barrow King",
         "Giants' hall/Giant chief": "Thane Ormund", "Dragon deep/The dragon": "Vorgrath the Eldest"}


def _world():
    return json.loads(WORLD.read_text(encoding="utf-8"))["objects"][0]


def _child(node, name):
    return next(c for c in node.get("children", []) if c["name"] == name)


def _land_tiles(world):
    land = set()
    for record in _child(world, "TileData")["children"]:
        component = record["components"][0]
        if component["isLand"]:
            land.update(component["tiles"])
    return land


def _things(node, path):
    """Every object and marker of the places with its scene path, blocks' pictures left out."""
    for child in node.get("children", []):
        here = path + "/" + child["name"]
        if "position" in child:
            yield here, child
        if child["name"] != "Picture":
            yield from _things(child, here)


def _cell(position):
    return math.floor(position[0]), math.floor(position[1])


def _types(thing):
    return {c["type"] for c in thing.get("components", [])}


class PlacesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.world = _world()
        cls.scene = make_places.scene()
        cls.objects = dict(_things(cls.scene["objects"][0], "/Places"))
        land_tiles = _land_tiles(cls.world)
        # The land cells of every place, in scene cells, and the closed cells a switch can open.
        cls.land, cls.level_of = {}, {}
        for level, (sketch, (left, top), _flags) in places_build.LEVELS.items():
            rows = world_layouts.MAPS[sketch][0]().text()
            names = world_autotile.tile_names(rows)
            width = len(rows[0])
            cls.land[level] = {(left + i % width, top - 1 - i // width) for i, name in enumerate(names)
                               if name in land_tiles}
            for i in range(len(names)):
                cls.level_of[(left + i % width, top - 1 - i // width)] = level
        for path, thing in cls.objects.items():
            for component in thing.get("components", []):
                if component["type"] == "EncounterTileSwitch" and component["tileOn"] in land_tiles:
                    cell = _cell(thing["position"])
                    cls.land[cls.level_of[cell]].add(cell)

    def test_the_scene_is_what_the_generator_writes(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = pathlib.Path(tmp) / "places.json"
            self.assertEqual(make_places.main(["--out", str(out)]), 0)
            self.assertEqual(out.read_bytes(), make_places.OUT.read_bytes())

    def test_every_place_is_a_map_of_the_world_with_its_region(self):
        maps = _child(self.world, "Maps")
        regions = {c["components"][0]["regionTile"] for c in _child(self.world, "Regions")["children"]}
        marks = {}
        for record in _child(self.world, "TileData")["children"]:
            for tile in record["components"][0]["tiles"]:
                marks[tile] = "/World/TileData/" + record["name"]
        places = {c["name"] for c in _child(self.world, "Places")["children"]}
        for level, (sketch, (left, top), flags) in places_build.LEVELS.items():
            with self.subTest(level):
                rows = world_layouts.MAPS[sketch][0]().text()
                found = _child(maps, level)
                corners = {c["name"]: c["position"] for c in found["children"]}
                self.assertEqual(corners["TopLeft"], [left, top, 0])
                self.assertEqual(corners["BottomRight"], [left + len(rows[0]), top - len(rows), 0])
                source = found["components"][1]
                self.assertEqual(source["file"], f"maps/{sketch}.tmj")
                self.assertEqual(found["components"][0]["music"], flags["music"])
                self.assertEqual(found["components"][0]["dark"], flags.get("dark", False))
                self.assertIn(level, places)
                self.assertIn(marks[world_layouts.MAPS[sketch][1]], regions)

    def test_every_map_plays_a_tune_that_exists(self):
        """A sound effect of the same name would load as well, so the name is checked against the tunes."""
        tunes = {f.stem for f in TUNES.glob("*.mml")}
        for found in _child(self.world, "Maps")["children"]:
            with self.subTest(found["name"]):
                self.assertIn(found["components"][0]["music"], tunes)

    def test_the_lairs_lords_wait_at_their_last_fight_to_the_boss_tune(self):
        for fight, lord in LORDS.items():
            with self.subTest(fight):
                components = {c["type"]: c for c in self.objects["/Places/" + fight]["components"]}
                self.assertEqual(components["EncounterFixedCombat"].get("music"), "boss")
                leader = components["CombatEncounter"]["enemiesFixed"][0]["creature"]
                self.assertEqual(leader, "/Creatures/Bosses/" + lord)
        for path, thing in self.objects.items():
            for component in thing.get("components", []):
                if component["type"] == "EncounterFixedCombat" and path[len("/Places/"):] not in LORDS:
                    with self.subTest(path):
                        self.assertNotIn("music", component)

    def test_the_sleeping_ox_is_at_a_door_of_bramblegate_and_home_to_its_companions(self):
        inn = self.objects[rules_cast.SLEEPING_OX]
        fields = next(c for c in inn["components"] if c["type"] == "EncounterInn")
        x, y = _cell(inn["position"])
        _, (left, top), _ = places_build.LEVELS["Bramblegate"]
        rows = world_layouts.MAPS["bramblegate"][0]().text()
        self.assertEqual(rows[top - 1 - y][x - left], "D")
        staying = {c[0] for c in rules_cast.CHARACTERS if c[13] == "Sleeping Ox"}
        self.assertEqual({p.removeprefix("/Characters/") for p in fields["patrons"]}, staying)
        sent_home = {c[0] for c in rules_cast.CHARACTERS if c[13] == rules_cast.SLEEPING_OX}
        self.assertIn("Corvin", sent_home)

    def test_no_two_maps_overlap(self):
        rects = []
        for found in _child(self.world, "Maps")["children"]:
            corners = {c["name"]: c["position"] for c in found["children"]}
            rects.append((found["name"], corners["TopLeft"][0], corners["BottomRight"][1],
                          corners["BottomRight"][0], corners["TopLeft"][1]))
        for i, (a, ax0, ay0, ax1, ay1) in enumerate(rects):
            for b, bx0, by0, bx1, by1 in rects[i + 1:]:
                self.assertFalse(ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1, (a, b))

    def test_the_doors_lead_in_and_the_ways_out_lead_beside_them(self):
        markers = _child(self.scene["objects"][0], "Markers")
        at = {m["name"]: m["position"] for m in markers["children"]}
        for level, door, outside, _banner, _text in places_content.ENTRANCES:
            with self.subTest(level):
                entrance = self.objects[f"/Places/Entrances/{level} entrance"]["components"][0]
                self.assertEqual(entrance["newMap"], "/World/Maps/" + level)
                self.assertIn(_cell(at[f"{level} arrival"]), self.land[level])
                self.assertEqual(abs(door[0] - outside[0]) + abs(door[1] - outside[1]), 1)
                back = self.objects[f"/Places/{level}/{level} way out"]["components"][0]
                self.assertEqual(back["target"], f"/Places/Markers/Outside {level}")
                self.assertEqual(back["newMap"], "/World/Maps/Country")

    def test_every_target_stands_on_land_of_the_map_it_names(self):
        for path, thing in self.objects.items():
            for component in thing.get("components", []):
                if component["type"] not in ("EncounterPortal", "EncounterTeleport"):
                    continue
                level = component["newMap"].rsplit("/", 1)[-1]
                if level not in self.land:
                    continue
                with self.subTest(path):
                    target = self.objects[component["target"]]
                    self.assertIn(_cell(target["position"]), self.land[level])

    def test_everything_inside_can_be_walked_to_from_the_doors(self):
        """From the arrivals of the doors on the wide land, on foot and through every portal and pad
        reached, the party can stand on everything of every place."""
        exits = {}
        for path, thing in self.objects.items():
            for component in thing.get("components", []):
                if component["type"] in ("EncounterPortal", "EncounterTeleport") and \
                        not path.startswith("/Places/Entrances/"):
                    exits[_cell(thing["position"])] = _cell(self.objects[component["target"]]["position"])
        markers = {m["name"]: m["position"] for m in _child(self.scene["objects"][0], "Markers")["children"]}
        land = set().union(*self.land.values())
        frontier = [_cell(markers[f"{level} arrival"]) for level, *_ in places_content.ENTRANCES]
        reached = set(frontier)
        while frontier:
            x, y = frontier.pop()
            for step in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1), exits.get((x, y))):
                if step in land and step not in reached:
                    reached.add(step)
                    frontier.append(step)
        for path, thing in self.objects.items():
            if "TriggerArea" in _types(thing) and not path.startswith("/Places/Entrances/"):
                with self.subTest(path):
                    self.assertIn(_cell(thing["position"]), reached)

    def test_stairs_go_both_ways_and_every_stair_tile_has_its_portal(self):
        links = set()
        portals = {}
        for path, thing in self.objects.items():
            for component in thing.get("components", []):
                if component["type"] == "EncounterPortal" and not path.startswith("/Places/Entrances/"):
                    level = path.split("/")[2]
                    links.add((level, component["newMap"].rsplit("/", 1)[-1]))
                    portals[_cell(thing["position"])] = path
        for a, b in links:
            if b in self.land:
                self.assertIn((b, a), links)
        for level, (sketch, (left, top), _flags) in places_build.LEVELS.items():
            rows = world_layouts.MAPS[sketch][0]().text()
            for row, line in enumerate(rows):
                for col, ch in enumerate(line):
                    if ch in "<>":
                        with self.subTest(level, cell=(col, row)):
                            self.assertIn((left + col, top - 1 - row), portals)


if __name__ == "__main__":
    unittest.main()
