# SPDX-License-Identifier: MIT
# The Highway minigame's props, one .glb each under assets/Models/Highway/: the road's rows (grass,
# pavement and a traffic lane, each a 40 x 3 strip across the road with its top at the origin), the cars
# (nose towards glTF +Z, origin under their middle, the body paint as the first material so the game can
# repaint it), the coin (upright, its face towards +Z, origin at its centre) and the pavement's
# clutter. Blender axes: z up, a model's front is -Y. Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Highway")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
ORANGE, GOLD, CREAM, NAVY = "#F28C33", "#E8B547", pm.CREAM, pm.NAVY
ASPHALT, LINE, KERB, SLAB = "#4A4F60", "#F1EBDD", "#B9BEC9", "#D9D2C3"
GRASS, DARK_GRASS, LEAF, TRUNK = "#7CC76A", "#5FAE55", "#4E9E4F", "#8A5A3B"
GLASS, TYRE, LAMP = "#9FD3E6", "#3A3D4A", "#FFF3C4"

ROW_WIDTH, ROW_DEPTH = 40.0, 3.0


def mat(name, colour, roughness=0.6):
    return pm.material(name, colour, roughness=roughness)


def box(size, centre, colour, name="part", bevel=0.04, level=0):
    return pm.rounded_box(name, size, centre, mat(name, colour), bevel_share=bevel, level=level)


def cylinder(radius, height, centre, colour, name="part", vertices=20, axis="z", bevel=0.15):
    rotation = {"z": (0, 0, 0), "x": (0, math.pi / 2, 0), "y": (math.pi / 2, 0, 0)}[axis]
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=height, location=centre,
                                        rotation=rotation)
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(radius, height) * bevel
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(name, colour))


def cone(bottom, top, height, centre, colour, name="part", vertices=20):
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom, radius2=top, depth=height, location=centre)
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(bottom, height) * 0.08
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(name, colour))


def ball(radii, centre, colour, name="part", level=2):
    return pm.ellipsoid(name, centre, radii, mat(name, colour), level=level)


# -------------------------------------------------------------------------------------------- rows


def slab(colour, name, top=0.0, thickness=0.4):
    return box((ROW_WIDTH, ROW_DEPTH, thickness), (0, 0, top - thickness / 2), colour, name, bevel=0.002)


def grass_row():
    parts = [slab(GRASS, "grass")]
    # Darker tufts scattered across the strip, the same on every grass row so the rows tile.
    for x, y in ((-8.2, 0.6), (-3.7, -0.8), (1.6, 0.9), (4.4, -0.5), (8.9, 0.4), (-12.5, -0.3), (12.8, 0.7)):
        parts.append(ball((0.45, 0.3, 0.08), (x, y, 0.0), DARK_GRASS, "tuft", level=1))
    # Trees beyond the walkable road, at both edges.
    for x in (-15.5, -11.2, 11.4, 15.2):
        parts.append(cylinder(0.22, 1.1, (x, 0.2, 0.55), TRUNK, "trunk"))
        parts.append(ball((1.05, 1.05, 1.15), (x, 0.2, 1.8), LEAF, "leaves"))
    return parts


def pavement_row():
    parts = [slab(SLAB, "pavement", top=0.08)]
    for x in range(-19, 20, 2):
        parts.append(box((0.06, ROW_DEPTH * 0.98, 0.02), (x, 0, 0.085), KERB, "joint", bevel=0.1))
    for y in (-ROW_DEPTH / 2 + 0.15, ROW_DEPTH / 2 - 0.15):
        parts.append(box((ROW_WIDTH, 0.3, 0.2), (0, y, 0.05), KERB, "kerb", bevel=0.1))
    return parts


def road_row():
    parts = [slab(ASPHALT, "asphalt", top=0.0)]
    # Dashes along both edges of the lane: two lanes side by side share a dashed line.
    for y in (-ROW_DEPTH / 2 + 0.06, ROW_DEPTH / 2 - 0.06):
        for x in range(-19, 20, 3):
            parts.append(box((1.4, 0.12, 0.02), (x, y, 0.005), LINE, "dash", bevel=0.2))
    return parts


# -------------------------------------------------------------------------------------------- cars


def wheels(track, base, radius, width):
    parts = []
    for sx in (-1, 1):
        for y in (-base / 2, base / 2):
            parts.append(cylinder(radius, width, (sx * track / 2, y, radius), TYRE, "tyre", vertices=16, axis="x"))
            parts.append(cylinder(radius * 0.5, width + 0.04, (sx * track / 2, y, radius), KERB, "hub", vertices=12,
                                  axis="x"))
    return parts


def lights(width, front, height):
    parts = []
    for sx in (-1, 1):
        parts.append(box((0.3, 0.08, 0.18), (sx * (width / 2 - 0.25), front, height), LAMP, "headlight", bevel=0.3))
        parts.append(box((0.28, 0.08, 0.14), (sx * (width / 2 - 0.25), -front, height), RED, "taillight", bevel=0.3))
    return parts


def sedan():
    body = box((1.6, 2.9, 0.7), (0, 0, 0.65), RED, "car_body", bevel=0.12, level=1)
    cabin = box((1.4, 1.6, 0.6), (0, 0.15, 1.2), RED, "car_body", bevel=0.18, level=1)
    parts = [body, cabin]
    parts.append(box((1.42, 1.3, 0.4), (0, 0.15, 1.22), GLASS, "glass", bevel=0.15))
    parts += wheels(1.5, 1.9, 0.36, 0.3)
    parts += lights(1.6, -1.46, 0.7)
    return parts


def van():
    parts = [box((1.8, 3.4, 1.5), (0, 0.1, 1.1), RED, "car_body", bevel=0.12, level=1)]
    parts.append(box((1.82, 0.7, 0.55), (0, -1.25, 1.45), GLASS, "glass", bevel=0.15))
    parts.append(box((1.84, 3.0, 0.12), (0, 0.15, 0.78), CREAM, "stripe", bevel=0.3))
    parts += wheels(1.7, 2.3, 0.4, 0.32)
    parts += lights(1.8, -1.66, 0.75)
    return parts


def truck():
    parts = [box((1.9, 1.5, 1.6), (0, -1.55, 1.15), RED, "car_body", bevel=0.12, level=1)]
    parts.append(box((1.92, 0.5, 0.6), (0, -2.1, 1.5), GLASS, "glass", bevel=0.15))
    parts.append(box((2.0, 3.3, 2.0), (0, 0.9, 1.4), CREAM, "cargo", bevel=0.06))
    parts.append(box((2.02, 3.0, 0.3), (0, 0.9, 1.6), ORANGE, "cargo_band", bevel=0.2))
    parts += wheels(1.8, 3.4, 0.42, 0.34)
    parts += lights(1.9, -2.3, 0.7)
    return parts


# ------------------------------------------------------------------------------------ coin and props


def coin():
    face = cylinder(0.5, 0.16, (0, 0, 0), GOLD, "coin", vertices=28, axis="y", bevel=0.35)
    star = cylinder(0.26, 0.2, (0, 0, 0), YELLOW, "coin_star", vertices=5, axis="y", bevel=0.2)
    return [face, star]


def hydrant():
    return [cylinder(0.22, 0.7, (0, 0, 0.35), RED, "hydrant"),
            ball((0.24, 0.24, 0.18), (0, 0, 0.72), RED, "hydrant_cap"),
            cylinder(0.09, 0.5, (0, 0, 0.45), RED, "hydrant_arm", axis="x")]


def bin_():
    return [cylinder(0.32, 0.8, (0, 0, 0.4), GREEN, "bin"),
            cylinder(0.36, 0.1, (0, 0, 0.83), "#4F9A44", "bin_lid")]


def traffic_cone():
    return [box((0.6, 0.6, 0.08), (0, 0, 0.04), ORANGE, "cone_base", bevel=0.15),
            cone(0.26, 0.06, 0.8, (0, 0, 0.46), ORANGE, "cone"),
            cylinder(0.17, 0.12, (0, 0, 0.45), CREAM, "cone_band")]


def lamp_post():
    return [cylinder(0.1, 3.0, (0, 0, 1.5), NAVY, "post"),
            box((0.5, 0.35, 0.22), (0, 0, 3.05), NAVY, "lamp_head", bevel=0.2),
            box((0.4, 0.28, 0.06), (0, 0, 2.92), LAMP, "lamp_glow", bevel=0.2)]


PIECES = {
    "highway_row_grass": grass_row,
    "highway_row_pavement": pavement_row,
    "highway_row_road": road_row,
    "highway_car_sedan": sedan,
    "highway_car_van": van,
    "highway_car_truck": truck,
    "highway_coin": coin,
    "highway_hydrant": hydrant,
    "highway_bin": bin_,
    "highway_cone": traffic_cone,
    "highway_lamp": lamp_post,
}


def build(name):
    pm.reset_scene()
    parts = PIECES[name]()
    piece = pm.join(parts, name)
    # The body paint first: the game swaps material 0 of a car for another colour.
    present = [slot.material for slot in piece.material_slots]
    body = [m for m in present if m.name.startswith("car_body")]
    if body:
        wanted = body[:1] + [m for m in present if m is not body[0]]
        remap = {present.index(m): i for i, m in enumerate(wanted)}
        for polygon in piece.data.polygons:
            polygon.material_index = remap[polygon.material_index]
        for i, m in enumerate(wanted):
            piece.material_slots[i].material = m
    pm.smart_uv(piece)
    if not name.startswith("highway_row"):
        pm.bake_ambient_occlusion(piece, rays=24, distance=0.2)
    pm.export_glb(os.path.join(OUT, name + ".glb"))


only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for piece_name in sorted(PIECES):
    if not only or piece_name in only:
        build(piece_name)
