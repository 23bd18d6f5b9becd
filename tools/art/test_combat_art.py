# SPDX-License-Identifier: MIT
"""Tests for the battlefields' generator. Run: PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/art"""

import contextlib
import io
import json
import pathlib
import tempfile
import unittest

import art_battlefields as ab
import check_palette
import make_combat_art
from palette import REPO_ROOT, load_palette
from pngio import read_png

PALETTE = load_palette()
SCENE = REPO_ROOT / "data" / "scenes" / "combat.json"
ART = REPO_ROOT / "data" / "art" / "combat"


def cleared(field):
    """The same battlefield with its obstacles taken away."""
    plan = tuple("".join("." if ch in ab.OBSTACLES else ch for ch in row) for row in field.plan)
    return ab.Battlefield(field.name, field.picture, field.ground, plan, field.enemies, field.grid, field.shade)


def cell_pixels(canvas, cell):
    left, top, right, bottom = ab.cell_box(*cell)
    return [canvas.px[y][left:right] for y in range(top, bottom)]


def reachable(field, start):
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for nxt in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if nxt not in seen and field.free(*nxt):
                seen.add(nxt)
                todo.append(nxt)
    return seen


class PlansTest(unittest.TestCase):
    def test_plans_are_seven_rows_of_seven_known_letters_and_one_is_the_default(self):
        known = set(ab.OBSTACLES) | set(ab.EDGES) | {"."}
        for field in ab.BATTLEFIELDS:
            with self.subTest(field.name):
                self.assertEqual([len(row) for row in field.plan], [ab.CELLS] * ab.CELLS)
                self.assertLessEqual(set("".join(field.plan)), known)
                self.assertIn(field.ground, ab.GROUNDS)
        self.assertEqual([f.name for f in ab.BATTLEFIELDS if f.default], ["Grass"])

    def test_edges_lie_only_outside_the_walkable_rectangle(self):
        for field in ab.BATTLEFIELDS:
            with self.subTest(field.name):
                x, y, w, h = field.walkable()
                for cx, cy in field.cells():
                    inside = x <= cx < x + w and y <= cy < y + h
                    self.assertEqual(field.letter(cx, cy) in ab.EDGES, not inside, (cx, cy))

    def test_party_and_monsters_stand_on_free_cells_and_no_free_cell_is_cut_off(self):
        for field in ab.BATTLEFIELDS:
            with self.subTest(field.name):
                for cell in ab.PLAYER_POSITIONS + tuple(field.enemy_cells()):
                    self.assertTrue(field.free(*cell), cell)
                self.assertGreaterEqual(len(field.enemy_cells()), 15)
                free = {c for c in field.cells() if field.free(*c)}
                self.assertEqual(reachable(field, ab.PLAYER_POSITIONS[0]), free)
                self.assertTrue(field.blockers())


class PicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {f.name: ab.draw(f) for f in ab.BATTLEFIELDS}

    def test_obstacles_paint_their_own_cells_and_nothing_else(self):
        for field in ab.BATTLEFIELDS:
            with self.subTest(field.name):
                picture, ground = self.pictures[field.name], ab.draw(cleared(field))
                for cell in field.cells():
                    drawn, bare = cell_pixels(picture, cell), cell_pixels(ground, cell)
                    if field.letter(*cell) in ab.OBSTACLES:
                        changed = sum(a != b for row, base in zip(drawn, bare) for a, b in zip(row, base))
                        self.assertGreater(changed, ab.CELL * ab.CELL // 4, cell)  # plain to see
                    else:
                        self.assertEqual(drawn, bare, cell)

    def test_every_pixel_is_an_opaque_palette_colour(self):
        for name, picture in self.pictures.items():
            with self.subTest(name):
                self.assertEqual((picture.width, picture.height), (ab.SIZE, ab.SIZE))
                self.assertLessEqual({c for row in picture.px for c in row}, set(PALETTE.names))

    def test_the_game_holds_the_pictures_and_the_scene_data_of_the_plans(self):
        """Editing a plan without running the generator again leaves the game's data behind."""
        for field in ab.BATTLEFIELDS:
            with self.subTest(field.name):
                stored = read_png(ART / f"{field.picture}.png")
                same = bytes(stored.rgba) == bytes(self.pictures[field.name].to_rgba(PALETTE))
                self.assertTrue(same, f"{field.picture}.png is not what its plan draws: run make_combat_art.py")
        text = SCENE.read_text(encoding="utf-8")
        self.assertEqual(make_combat_art.with_battlefields(text), text)
        objects = json.loads(text)["objects"][0]["children"]
        battlefields = next(o for o in objects if o["name"] == "Battlefields")["children"]
        self.assertEqual([b["name"] for b in battlefields], [f.name for f in ab.BATTLEFIELDS])
        for stored, field in zip(battlefields, ab.BATTLEFIELDS):
            self.assertEqual(stored["components"], [make_combat_art.record(field)])


class GeneratorTest(unittest.TestCase):
    SCENE_TEXT = '{"objects": [{"name": "Combat", "children": [\n  {"name": "Map"},\n  {\n    "name": "Battlefields",' \
                 ' "children": [{"name": "Old {brace}"}]\n  }\n]}]}\n'

    def test_writes_pictures_and_replaces_only_the_battlefields(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            scene = tmp / "combat.json"
            scene.write_text(self.SCENE_TEXT, encoding="utf-8")
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(make_combat_art.main(["--out", str(tmp / "a"), "--scene", str(scene)]), 0)
                first = scene.read_text(encoding="utf-8")
                self.assertEqual(make_combat_art.main(["--out", str(tmp / "b"), "--scene", str(scene)]), 0)
            self.assertEqual(scene.read_text(encoding="utf-8"), first)
            combat = json.loads(first)["objects"][0]
            self.assertEqual([c["name"] for c in combat["children"]], ["Map", "Battlefields"])
            self.assertEqual(len(combat["children"][1]["children"]), len(ab.BATTLEFIELDS))
            for field in ab.BATTLEFIELDS:
                name = f"{field.picture}.png"
                self.assertEqual((tmp / "a" / name).read_bytes(), (tmp / "b" / name).read_bytes())
            self.assertEqual(check_palette.main([str(tmp / "a")], out=io.StringIO()), 0)

    def test_a_scene_without_exactly_one_battlefields_object_is_refused(self):
        for text in ('{"objects": []}', self.SCENE_TEXT.replace('"Map"', '"Battlefields"'),
                     '{"objects": [{"name": "Battlefields", "children": [}'):
            with self.subTest(text[:40]), tempfile.TemporaryDirectory() as tmp:
                scene = pathlib.Path(tmp) / "combat.json"
                scene.write_text(text, encoding="utf-8")
                err = io.StringIO()
                with contextlib.redirect_stderr(err):
                    code = make_combat_art.main(["--out", tmp, "--scene", str(scene)])
                self.assertEqual(code, 2)
                self.assertIn("make_combat_art:", err.getvalue())
                self.assertEqual(scene.read_text(encoding="utf-8"), text)


if __name__ == "__main__":
    unittest.main()
