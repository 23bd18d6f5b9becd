# SPDX-License-Identifier: MIT
"""The game's 16-colour palette, read from data/palette.json so every tool agrees on it."""

import json
import pathlib
import re

REPO_ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_PALETTE = REPO_ROOT / "data" / "palette.json"

_HEX = re.compile(r"^#([0-9a-fA-F]{6})$")


class PaletteError(Exception):
    pass


class Palette:
    """Named opaque colours in their fixed order; the index is the colour's number."""

    def __init__(self, entries):
        self.names = []
        self.rgb = {}
        for name, rgb in entries:
            if name in self.rgb:
                raise PaletteError(f"colour '{name}' is listed twice")
            self.names.append(name)
            self.rgb[name] = rgb
        self._opaque = {rgb + (255,) for rgb in self.rgb.values()}

    def rgba(self, name):
        """RGBA of a colour by name; a typo in the art code fails loudly here."""
        if name not in self.rgb:
            raise PaletteError(f"'{name}' is not a palette colour")
        return self.rgb[name] + (255,)

    def allows(self, rgba):
        """True for fully transparent pixels and exact opaque palette colours."""
        return rgba[3] == 0 or tuple(rgba) in self._opaque


def parse_hex(text):
    match = _HEX.match(text)
    if not match:
        raise PaletteError(f"'{text}' is not a #rrggbb colour")
    value = int(match.group(1), 16)
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def load_palette(path=DEFAULT_PALETTE):
    path = pathlib.Path(path)
    try:
        doc = json.loads(path.read_text(encoding="utf-8"))
        colours = doc["colors"]
        palette = Palette([(c["name"], parse_hex(c["hex"])) for c in colours])
    except OSError as err:
        raise PaletteError(f"{path}: {err.strerror}") from err
    except (ValueError, KeyError, TypeError) as err:
        raise PaletteError(f"{path}: not a palette file ({err})") from err
    except PaletteError as err:
        raise PaletteError(f"{path}: {err}") from err
    if not palette.names:
        raise PaletteError(f"{path}: the palette is empty")
    return palette
