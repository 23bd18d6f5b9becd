# SPDX-License-Identifier: MIT
"""The ships moored on the world's maps, written into each map's "ships" object layer.

A ship is one Tiled object of class "Ship, SpriteRenderer, TriggerArea" on its water cell; its
captain's price and texts are properties, "[GOLD]" standing for the price. A ship may name a sign
(a plain picture object on land) that goes away once it is chartered.
"""

TILE = 16
LAYER = "ships"
SHIP_CLASS = "Ship, SpriteRenderer, TriggerArea"
SIGN_CLASS = "SpriteRenderer"
SHIP_ORDER = 5  # under the party (6), over the ground
SIGN_ORDER = 4
CAPTAIN = "art/ships/captain.png"
HARBOUR = "art/ships/vignette_harbour.png"

# name, cell (x, y) in the sketch, picture, price, offer, refusal, optional sign cell
SHIPS = {
    "town": [
        ("Longboat", (15, 20), "longboat", 50,
         "Four good oars and a sail, and she goes wherever there is water. [GOLD] gold and she is "
         "yours for good. Will you hire her?",
         "The longboat is [GOLD] gold, friend. Come back when your purse is heavier.",
         (14, 20)),
        ("Cog", (19, 21), "cog", 120,
         "My cog has weathered every storm on this coast. [GOLD] gold buys her, and she will carry "
         "you as far as the sea goes. Agreed?",
         "[GOLD] gold, not a copper less. A cog is no rowing boat.",
         None),
    ],
    # Bramblegate's harbour on the gulf: the way to the islands and the pirates' cove.
    "country": [
        ("Bramblegate ketch", (44, 98), "cog", 80,
         "The ketch rides at the end of the pier, her master mending a net on the deck. \"The gulf, "
         "the islands, the open sea, wherever you like. [GOLD] gold and she is yours.\" Will you "
         "hire her?",
         "\"[GOLD] gold for the ketch. The sea does not sail itself, friend.\"",
         (43, 98)),
    ],
    "isles": [
        ("Fishing smack", (17, 15), "longboat", 15,
         "She smells of herring and she leaks a little, but she floats. [GOLD] gold and she is yours. "
         "Will you take her?",
         "[GOLD] gold for the smack. The herring are not for sale either.",
         None),
    ],
}


def _prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def _object(object_id, name, kind, cell, properties):
    x, y = cell
    return {"id": object_id, "name": name, "type": kind, "x": x * TILE, "y": y * TILE, "width": TILE,
            "height": TILE, "rotation": 0, "visible": True, "properties": properties}


def _picture(name, order):
    return [_prop("SpriteRenderer.sprite", "string", f"art/ships/{name}.png"),
            _prop("SpriteRenderer.sortingOrder", "int", order)]


def object_count(map_name):
    """How many objects the map's ships layer holds: each ship and each sign."""
    return sum(1 + (sign is not None) for *_, sign in SHIPS.get(map_name, []))


def objects(map_name, ids):
    """The map's ships and signs, numbered from `ids` in order."""
    ids = iter(ids)
    out = []
    for name, cell, picture, price, offer, refusal, sign in SHIPS.get(map_name, []):
        ship_id = next(ids)
        properties = [_prop("charterCost", "int", price),
                      _prop("charterText", "string", offer),
                      _prop("charterTextNotEnoughGold", "string", refusal),
                      _prop("charterVignette", "string", HARBOUR),
                      _prop("charterCaptain", "string", CAPTAIN)]
        signs = []
        if sign is not None:
            sign_id = next(ids)
            properties.append(_prop("optionalDeactivateableObjectAfterChartering", "object", sign_id))
            signs.append(_object(sign_id, f"{name} for hire", SIGN_CLASS, sign, _picture("for_hire", SIGN_ORDER)))
        out.append(_object(ship_id, name, SHIP_CLASS, cell, properties + _picture(picture, SHIP_ORDER)))
        out.extend(signs)
    return out
