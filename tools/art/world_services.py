# SPDX-License-Identifier: MIT
"""The town's inn, store and shrine, written into the map's "services" object layer.

Each stands on the door of its house, entered from the street to the south, as one Tiled object with a sign on the map: an inn
("EncounterInn, SpriteRenderer, TriggerArea") whose patrons are the roster's companions at home
there, a store ("EncounterShop, ...") that draws its stock from item groups at a level and belongs to
its map, and a shrine ("EncounterShrine, ...") that heals for a tribute.
"""

import json

TILE = 16
LAYER = "services"
SIGN_ORDER = 4  # under ships (5) and the party (6), over the ground
ART = "art/encounters/"

INN, SHOP, SHRINE = "EncounterInn", "EncounterShop", "EncounterShrine"

# The scene path of each map, for a store's "map" field.
MAP_PATHS = {"town": "/World/Maps/Town"}

# kind, name, door cell (x, y) in the sketch, fields
SERVICES = {
    "town": [
        (INN, "Crooked Lantern", (20, 8), {
            "innName": "The Crooked Lantern",
            "vignette": ART + "vignette_inn.png",
            "patrons": ["/Characters/Oskar", "/Characters/Tamsin", "/Characters/Rufus"],
            "textIfEmpty": "The fire burns low and the benches stand empty. The innkeeper shrugs: "
                           "\"Nobody looking for work tonight. Try again another day.\"",
        }),
        (SHOP, "Mirela's Wares", (11, 6), {
            "shopName": "Mirela's Wares",
            "level": 1,
            "groups": ["def", "weapon", "armour"],
            "shopkeeperSprite": ART + "shopkeeper.png",
            "vignette": ART + "vignette_shop.png",
        }),
        (SHRINE, "Shrine of the Lamp", (7, 14), {
            "vignetteSprite": ART + "vignette_shrine.png",
            "priestSprite": ART + "priest.png",
            "tribute": 15,
        }),
    ],
}

SIGNS = {INN: "sign_inn", SHOP: "sign_shop", SHRINE: "sign_shrine"}


def _prop(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, list):
        return {"name": name, "type": "string", "value": json.dumps(value)}
    return {"name": name, "type": "string", "value": value}


def object_count(map_name):
    return len(SERVICES.get(map_name, []))


def _properties(map_name, kind, fields):
    fields = dict(fields)
    if kind == SHOP:
        fields["map"] = MAP_PATHS[map_name]
    fields["SpriteRenderer.sprite"] = f"{ART}{SIGNS[kind]}.png"
    fields["SpriteRenderer.sortingOrder"] = SIGN_ORDER
    return [_prop(name, value) for name, value in fields.items()]


def objects(map_name, ids):
    """The map's services, numbered from `ids` in order."""
    out = []
    for object_id, (kind, name, (x, y), fields) in zip(ids, SERVICES.get(map_name, [])):
        out.append({"id": object_id, "name": name, "type": f"{kind}, SpriteRenderer, TriggerArea",
                    "x": x * TILE, "y": y * TILE, "width": TILE, "height": TILE, "rotation": 0,
                    "visible": True, "properties": _properties(map_name, kind, fields)})
    return out
