# SPDX-License-Identifier: MIT
"""The people, things and places of the quests out on the coast, the islands and underground.

Figures are 16 x 16 character maps in the icon key, ringed in black, facing left towards the party,
as in art_encounters. Vignettes are 128 x 48 with a calm strip from row 38 down for the figures.
"""

from art_encounters import GROUND, VIGNETTE_SIZE, _sky
from art_icons import from_map
from canvas import Canvas, dither_on

FOLDER = "far_quests"

# A girl in a blue dress with long yellow hair.
MYRENE = (
    "................",
    "......yyyy......",
    ".....yyyyyy.....",
    ".....kSSSyyy....",
    ".....SSssyyy....",
    "......SS.yyy....",
    ".....uuuuuyy....",
    "....SuuuuuuS....",
    "....Suuuuuu.....",
    ".....uuuuuu.....",
    "....uuuuuuuu....",
    "....uuuuuuuu....",
    "...uuuuuuuuuu...",
    ".....SS..SS.....",
    ".....bb..bb.....",
    "................",
)

# A smiling charmer in a red coat, hat tipped.
VESELIN = (
    "................",
    "......kkkk......",
    ".....kkkkkkk....",
    "......HHHH......",
    ".....kSSSHH.....",
    ".....SSssH......",
    "......SSS.......",
    ".....RRwRRR.....",
    "....SRRwRRRS....",
    "....sRRyRRRs....",
    ".....RRRRRR.....",
    ".....nnnnnn.....",
    ".....nn..nn.....",
    ".....nn..nn.....",
    "....kkk..kkk....",
    "................",
)

# A gloomy young man in green with a lute on his back.
MLADEN = (
    "................",
    "......HHHH......",
    ".....HHHHHH.....",
    ".....kSSSHH..B..",
    ".....SSssH..BB..",
    "......SS...BBb..",
    ".....GGGGGBBb...",
    "....SGGGGGBb....",
    "....sGGGGGG.....",
    ".....GGGGGG.....",
    ".....bbbbbb.....",
    ".....dd..dd.....",
    ".....dd..dd.....",
    ".....dd..dd.....",
    "....bbb..bbb....",
    "................",
)

# A dark-haired woman in purple, a little bird on her hand.
KAMILIA = (
    "................",
    "......kkkk......",
    ".....kkkkkk.....",
    ".....kSSSkkk....",
    ".....SSsskkk....",
    "......SS..kk....",
    "..yc.ppppp......",
    "..cc.ppppppS....",
    "...SSppppppS....",
    ".....pppppp.....",
    "....pppppppp....",
    "....pppppppp....",
    "...pppppppppp...",
    ".....SS..SS.....",
    ".....kk..kk.....",
    "................",
)

# An old scholar in grey robes with a white beard.
RORRIC = (
    "................",
    "......llll......",
    ".....llllll.....",
    ".....kSSSll.....",
    ".....SSssl......",
    ".....wwwww......",
    ".....wwwwg......",
    "....ggwwwggg....",
    "...Sgggwggggg...",
    "....ggggggggS...",
    "....gggggggg....",
    "....gggggggg....",
    "....gggggggg....",
    "....gDgDgDgD....",
    ".....bb..bb.....",
    "................",
)

# A skeleton in a tattered purple robe, staff with a glowing head.
SKELETON_WIZARD = (
    "...y............",
    "..yRy...........",
    "...b..wwww......",
    "...b.wwwwww.....",
    "...b.kwkwww.....",
    "...b.wwwww......",
    "...b..wkw.......",
    "...bppppppp.....",
    "...wpppppppp....",
    "...b.pppppp.....",
    "...b.pppppp.....",
    "...b.pppppp.....",
    "...b.ppppppp....",
    "...b..w..w......",
    "...b.ww..ww.....",
    "................",
)

# A skeleton with a rusty sword and a round shield.
SKELETON_GUARD = (
    "................",
    "......wwww......",
    ".....wwwwww.....",
    ".....kwkwww.....",
    ".....wwwww......",
    "..l...wkw.......",
    "..l..wwwww......",
    "..l.w.www.w.BB..",
    "..lw..www..BBBB.",
    ".bbb..www..BByB.",
    "..B...www..BBBB.",
    "......w.w...BB..",
    ".....w...w......",
    ".....w...w......",
    "....ww...ww.....",
    "................",
)

# A fat green frog with a little gold crown.
FROG_PRINCE = (
    "................",
    "................",
    "................",
    "......y.y.y.....",
    "......yyyyy.....",
    "....GGGGGGGGG...",
    "...GwkGGGGwkG...",
    "...GGGGGGGGGG...",
    "..GrrrrrrrrrrG..",
    "..GGGGGGGGGGGG..",
    ".dGGGGGGGGGGGGd.",
    ".dGGGyyyyyyGGGd.",
    ".dGGyyyyyyyyGGd.",
    "..ddGGGddGGGdd..",
    ".GGG.........GGG",
    "................",
)

# A brass telescope on a wooden tripod, pointing out to sea.
TELESCOPE = (
    "................",
    "................",
    "..yy............",
    "..yyyy..........",
    "...yyyyy........",
    ".....yyyyy......",
    ".......yyyyy....",
    ".........yyy....",
    ".........b......",
    "........bbb.....",
    ".......b.b.b....",
    "......b..b..b...",
    ".....b...b...b..",
    "....b....b....b.",
    "...bb....b....bb",
    "................",
)

# A wooden cradle with a blanket.
CRADLE = (
    "................",
    "................",
    "................",
    "................",
    "................",
    "..B.........B...",
    "..BB.......BB...",
    "..BcccccccccB...",
    "..BcwcwcwcwcB...",
    "..BBBBBBBBBBB...",
    "..BbbbbbbbbbB...",
    "...BBBBBBBBB....",
    "..B.........B...",
    ".B...........B..",
    "................",
    "................",
)

# A portly shopkeeper with a waxed moustache and an apron.
NIKLOS = (
    "................",
    "......kkkk......",
    ".....kkkkkk.....",
    ".....kSSSSk.....",
    ".....SSssS......",
    ".....kkkkk......",
    "......SSS.......",
    "....wwwwwwww....",
    "...SwwwwwwwwS...",
    "...swwwwwwwws...",
    "....wwwwwwww....",
    "....wwwwwwww....",
    ".....bbbbbb.....",
    ".....bb..bb.....",
    "....kkk..kkk....",
    "................",
)

GOLDEN_BALL = (
    "................",
    "................",
    "................",
    "................",
    "......yyyy......",
    ".....ywwyyy.....",
    "....ywwyyyyy....",
    "....yyyyyyyy....",
    "....yyyyyyyb....",
    "....yyyyyybb....",
    ".....yyyybb.....",
    "......bbbb......",
    "................",
    "................",
    "................",
    "................",
)

# The keep's old steward: grey hair, a long dark blue coat and the keys on his belt.
STEWARD = (
    "................",
    "......llll......",
    ".....llllll.....",
    ".....lSSSll.....",
    ".....SSssl......",
    "......lll.......",
    ".....nnnnnn.....",
    "....SnnnnnnS....",
    "....snnnnnns....",
    ".....nnyynn.....",
    ".....nnggnn.....",
    ".....nnnnnn.....",
    ".....nnnnnn.....",
    ".....nn..nn.....",
    "....kkk..kkk....",
    "................",
)

# An old falconer in a green cap and a leather jerkin, a grey falcon on his gloved fist.
FALCONER = (
    "................",
    "......dddd......",
    ".....dddddd.....",
    ".....lSSSdd.....",
    ".....SSssd..gg..",
    "......lll..ggk..",
    ".....BBBBB.gg...",
    "....SBBBBBbbb...",
    "....sBBBBBBb....",
    ".....BBBBBB.....",
    ".....bbbbbb.....",
    ".....BBBBBB.....",
    ".....BBBBBB.....",
    ".....bb..bb.....",
    "....kkk..kkk....",
    "................",
)

SKIN = {"S": "R", "s": "r", "H": "B"}

FIGURES = {
    "myrene": MYRENE,
    "veselin": VESELIN,
    "mladen": MLADEN,
    "kamilia": KAMILIA,
    "rorric": RORRIC,
    "skeleton_wizard": SKELETON_WIZARD,
    "skeleton_guard": SKELETON_GUARD,
    "frog_prince": FROG_PRINCE,
    "telescope": TELESCOPE,
    "cradle": CRADLE,
    "niklos": NIKLOS,
    "golden_ball": GOLDEN_BALL,
    "steward": STEWARD,
    "falconer": FALCONER,
}


def _sea(canvas, top, bottom):
    for y in range(top, bottom):
        for x in range(canvas.width):
            canvas.set(x, y, "lightblue" if dither_on(x + y, y, 0.25 * (y - top) / max(1, bottom - top)) else "blue")


def _sand(canvas, top):
    for y in range(top, canvas.height):
        for x in range(canvas.width):
            canvas.set(x, y, "brown" if dither_on(x, y, 0.2) else "yellow")


def coast():
    """The coast road: sea, a far island, a fishing hut and the sand."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 22)
    _sea(canvas, 22, 32)
    canvas.rect(14, 18, 22, 4, "darkgreen")
    canvas.rect(18, 16, 12, 2, "darkgreen")
    canvas.rect(0, 32, w, GROUND - 32, "yellow")
    canvas.rect(96, 18, 24, 14, "brown")
    for i in range(13):
        canvas.hline(94 + i, 121 - i, 17 - i // 2, "darkred")
    canvas.rect(106, 25, 5, 7, "darkbrown")
    _sand(canvas, GROUND)
    return canvas


def telescope_view():
    """Through the glass: a round view of an island with a chest on its beach."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h, "black")
    cx, cy, r = 64, 24, 22
    for y in range(h):
        for x in range(w):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                if y < 20:
                    canvas.set(x, y, "blue" if dither_on(x, y, 0.5 * (1 - y / 20)) else "lightblue")
                elif y < 26:
                    canvas.set(x, y, "darkgreen" if abs(x - cx) < 14 - (y - 20) else "blue")
                elif y < 30:
                    canvas.set(x, y, "yellow" if abs(x - cx) < 18 else "blue")
                else:
                    canvas.set(x, y, "blue" if dither_on(x, y, 0.7) else "lightblue")
    canvas.rect(60, 26, 6, 3, "brown")
    canvas.hline(60, 65, 27, "yellow")
    canvas.frame(40, 0, 48, 48, "darkgray")
    return canvas


def mountain_cave():
    """A dark cave mouth in a grey mountainside."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    _sky(canvas, 30)
    for x in range(w):
        top = 4 + abs((x % 64) - 32) // 2
        canvas.vline(x, top, GROUND - 1, "gray" if (x // 7) % 3 else "darkgray")
    for y in range(14, GROUND):
        half = min(14, (y - 14) + 4)
        canvas.hline(64 - half, 64 + half, y, "black")
    for y in range(GROUND, h):
        for x in range(w):
            canvas.set(x, y, "darkgray" if dither_on(x, y, 0.4) else "gray")
    return canvas


def underground_pool():
    """A still pool in a cavern, lit from nowhere."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h, "black")
    for y in range(h):
        for x in range(w):
            if y < 30 and dither_on(x, y, 0.25 * (1 - y / 30)):
                canvas.set(x, y, "darkgray")
    for y in range(28, GROUND):
        for x in range(8, 120):
            canvas.set(x, y, "darkblue" if dither_on(x, y, 0.6) else "blue")
    for y in range(GROUND, h):
        for x in range(w):
            canvas.set(x, y, "darkgray" if dither_on(x, y, 0.5) else "gray")
    return canvas


def shack():
    """Inside a shack: plank walls and a small window."""
    w, h = VIGNETTE_SIZE
    canvas = Canvas(w, h)
    for y in range(GROUND):
        for x in range(w):
            canvas.set(x, y, "darkbrown" if x % 9 == 0 else "brown")
    canvas.rect(20, 8, 16, 12, "lightblue")
    canvas.frame(20, 8, 16, 12, "darkbrown")
    canvas.vline(27, 8, 19, "darkbrown")
    for y in range(GROUND, h):
        for x in range(w):
            canvas.set(x, y, "brown" if dither_on(x, y, 0.3) else "darkbrown")
    return canvas


VIGNETTES = {
    "coast": coast,
    "telescope_view": telescope_view,
    "mountain_cave": mountain_cave,
    "underground_pool": underground_pool,
    "shack": shack,
}


def pictures():
    """Every picture by its path below the art folder, in a fixed order."""
    out = {}
    for name, rows in FIGURES.items():
        out[f"{FOLDER}/{name}.png"] = from_map(rows, SKIN)
    for name, draw in VIGNETTES.items():
        out[f"{FOLDER}/vignette_{name}.png"] = draw()
    return out
