# SPDX-License-Identifier: MIT
# Every piece of furniture in the catalogue, one .glb each under assets/Models/Furniture/, named after
# the piece's prefab. Each stands on its origin at the centre of its footprint, front towards the
# player (glTF +Z), sized to the box of the slot it goes in, with the surface the pet jumps onto at the
# slot's jumping height. Run by tools/make-models. The stairs' first mesh carries two materials, the
# wall covering's (sides) then the floor covering's (steps), which the house paints.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Furniture")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
WOOD, DARK_WOOD, LIGHT_WOOD = "#B07A4F", "#7A5235", "#D8AE7E"
CREAM, NAVY, GREY, STEEL = pm.CREAM, pm.NAVY, "#8C94A3", "#C8D0DA"


def mat(name, colour, roughness=0.6):
    return pm.material(name, colour, roughness=roughness)


def box(size, centre, colour, name="part", bevel=0.04, level=0):
    """Blender axes: size (width x, depth y, height z), front is -y."""
    return pm.rounded_box(name, size, centre, mat(name + colour, colour), bevel_share=bevel, level=level)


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
    return pm._finish(obj, name, mat(name + colour, colour))


def ball(radii, centre, colour, name="part", level=2):
    return pm.ellipsoid(name, centre, radii, mat(name + colour, colour), level=level)


def tapered(bottom, top, height, centre, colour, name="part", vertices=20):
    """A cone cut at `top` radius: lampshades, pots, tree tiers."""
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom, radius2=top, depth=height, location=centre)
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(bottom, height) * 0.08
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(name + colour, colour))


def legs(width, depth, height, radius, colour, inset=0.12):
    parts = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(cylinder(radius, height, (sx * (width / 2 - inset), sy * (depth / 2 - inset), height / 2),
                                  colour, "leg"))
    return parts


# ---------------------------------------------------------------------------------------------- beds


def bed(width, depth, colour, blanket, canopy=False, double=False):
    top = 0.75
    parts = [box((width, depth, 0.35), (0, 0, 0.3), colour, "frame")]
    parts += legs(width, depth, 0.2, 0.08, colour)
    parts.append(box((width * 0.96, depth * 0.94, 0.22), (0, 0, 0.56), CREAM, "mattress", bevel=0.12, level=1))
    parts.append(box((width * 0.97, depth * 0.62, 0.1), (0, -depth * 0.18, top - 0.08), blanket, "blanket",
                     bevel=0.2, level=1))
    parts.append(box((0.18, depth, 1.3), (-width / 2 + 0.09, 0, 0.65), colour, "headboard", bevel=0.1))
    parts.append(box((0.14, depth, 0.8), (width / 2 - 0.07, 0, 0.4), colour, "footboard", bevel=0.1))
    pillows = (-depth * 0.22, depth * 0.22) if double else (0,)
    for y in pillows:
        parts.append(ball((0.32, 0.42 if double else 0.55, 0.12), (-width / 2 + 0.55, y, top + 0.02), CREAM, "pillow"))
    if canopy:
        for sx in (-1, 1):
            for sy in (-1, 1):
                parts.append(cylinder(0.07, 2.6, (sx * (width / 2 - 0.07), sy * (depth / 2 - 0.07), 1.3), colour,
                                      "post"))
        parts.append(box((width, depth, 0.12), (0, 0, 2.6), colour, "canopy_frame"))
        parts.append(box((width * 0.98, depth * 0.98, 0.06), (0, 0, 2.52), PINK, "canopy", bevel=0.3, level=1))
    return parts


# --------------------------------------------------------------------------------------- storage


def closet(width, depth, height, colour, mirror=False):
    parts = [box((width, depth, height - 0.15), (0, 0, height / 2 + 0.05), colour, "body")]
    parts += legs(width, depth, 0.15, 0.07, DARK_WOOD)
    parts.append(box((0.04, 0.05, height - 0.45), (0, -depth / 2 - 0.01, height / 2 + 0.05), DARK_WOOD, "door_line"))
    for sx in (-1, 1):
        parts.append(cylinder(0.05, 0.5, (sx * 0.18, -depth / 2 - 0.06, height * 0.55), YELLOW, "handle"))
        if mirror:
            parts.append(box((width * 0.36, 0.04, height * 0.62), (sx * width * 0.24, -depth / 2 - 0.03, height * 0.55),
                             "#CFE8F2", "mirror", bevel=0.05))
    parts.append(box((width * 1.04, depth * 1.06, 0.14), (0, 0, height - 0.05), DARK_WOOD, "cornice"))
    return parts


def chest(width, depth, colour, bands):
    parts = [box((width * 0.9, depth * 0.85, 0.5), (0, 0, 0.28), colour, "body", bevel=0.05)]
    parts.append(cylinder(depth * 0.43, width * 0.9, (0, 0, 0.53), colour, "lid", vertices=24, axis="x"))
    for x in (-width * 0.3, width * 0.3):
        parts.append(box((0.12, depth * 0.9, 0.56), (x, 0, 0.28), bands, "band", bevel=0.1))
        parts.append(cylinder(depth * 0.45, 0.13, (x, 0, 0.53), bands, "band_lid", vertices=24, axis="x"))
    parts.append(box((0.22, 0.08, 0.26), (0, -depth * 0.43, 0.5), YELLOW, "lock", bevel=0.15))
    return parts


# ------------------------------------------------------------------------------------------- seats


def chair(colour, cushion):
    parts = [box((1.0, 1.0, 0.14), (0, 0, 0.95), colour, "seat")]
    parts += legs(1.0, 1.0, 0.9, 0.06, colour, inset=0.1)
    parts.append(box((1.0, 0.12, 0.95), (0, 0.44, 1.45), colour, "back", bevel=0.08))
    parts.append(box((0.9, 0.9, 0.08), (0, 0, 1.05), cushion, "cushion", bevel=0.25, level=1))
    return parts


def armchair(colour, wood):
    parts = [box((1.3, 1.2, 0.55), (0, 0, 0.5), colour, "base", bevel=0.12, level=1)]
    parts.append(box((1.1, 1.0, 0.22), (0, -0.05, 0.88), CREAM, "cushion", bevel=0.25, level=1))
    parts.append(box((1.3, 0.3, 1.1), (0, 0.45, 1.05), colour, "back", bevel=0.15, level=1))
    for sx in (-1, 1):
        parts.append(box((0.22, 1.2, 0.55), (sx * 0.6, 0, 1.0), colour, "arm", bevel=0.3, level=1))
    parts += legs(1.2, 1.1, 0.22, 0.06, wood)
    return parts


def rocking(colour, cushion):
    parts = chair(colour, cushion)
    for sx in (-1, 1):
        # The runners: long flat arcs under the legs.
        parts.append(ball((0.06, 0.8, 0.12), (sx * 0.4, 0, 0.06), colour, "rocker"))
    return parts


def stool(colour, top):
    parts = [cylinder(0.42, 0.14, (0, 0, 0.95), colour, "top", vertices=28)]
    parts.append(ball((0.4, 0.4, 0.09), (0, 0, 1.04), top, "cushion", level=2))
    for angle in (45, 135, 225, 315):
        a = math.radians(angle)
        leg = cylinder(0.05, 0.98, (math.cos(a) * 0.3, math.sin(a) * 0.3, 0.47), colour, "leg")
        leg.rotation_euler = (-math.sin(a) * 0.12, math.cos(a) * 0.12, 0)
        parts.append(leg)
    parts.append(cylinder(0.3, 0.05, (0, 0, 0.35), colour, "ring", vertices=24))
    return parts


def bench(colour):
    parts = [box((1.5, 0.8, 0.14), (0, 0, 0.95), colour, "seat")]
    for sx in (-1, 1):
        parts.append(box((0.12, 0.7, 0.9), (sx * 0.62, 0, 0.45), colour, "side", bevel=0.08))
        parts.append(box((0.1, 0.1, 0.9), (sx * 0.62, 0.34, 1.4), colour, "post", bevel=0.1))
    for z in (1.35, 1.7):
        parts.append(box((1.4, 0.08, 0.18), (0, 0.34, z), colour, "slat", bevel=0.1))
    parts.append(box((1.3, 0.7, 0.06), (0, -0.02, 1.04), GREEN, "cushion", bevel=0.3, level=1))
    return parts


def sofa(width, depth, colour, cushions, corner=False, studs=False):
    parts = [box((width, depth, 0.5), (0, 0, 0.45), colour, "base", bevel=0.1, level=1)]
    seats = 3 if width > 3 else 2
    for i in range(seats):
        x = (i - (seats - 1) / 2) * (width - 0.6) / seats
        parts.append(box(((width - 0.6) / seats * 0.96, depth * 0.78, 0.3), (x, -depth * 0.08, 0.85), cushions,
                         "cushion", bevel=0.25, level=1))
    parts.append(box((width, depth * 0.3, 1.0), (0, depth * 0.35, 1.05), colour, "back", bevel=0.15, level=1))
    for sx in (-1, 1):
        parts.append(box((0.32, depth, 0.85), (sx * (width / 2 - 0.16), 0, 0.75), colour, "arm", bevel=0.3, level=1))
    if corner:
        parts.append(box((1.4, depth * 0.9, 0.5), (width / 2 - 0.7, -depth * 0.85, 0.45), colour, "chaise", bevel=0.12,
                         level=1))
        parts.append(box((1.2, depth * 0.8, 0.28), (width / 2 - 0.75, -depth * 0.85, 0.82), cushions, "chaise_cushion",
                         bevel=0.25, level=1))
    if studs:
        for i in range(7):
            parts.append(ball((0.05, 0.05, 0.05), (-width / 2 + 0.5 + i * (width - 1) / 6, depth * 0.2 - 0.01, 1.3),
                              YELLOW, "stud", level=1))
    parts += legs(width, depth, 0.2, 0.07, DARK_WOOD)
    parts.append(ball((0.3, 0.14, 0.28), (-width / 2 + 0.7, depth * 0.05, 1.15), YELLOW, "pillow"))
    return parts


# -------------------------------------------------------------------------------------- appliances


# Parts that move when the piece is switched on, kept apart from the body as their own nodes:
# (object, what "on" changes). Filled by the builders, emptied by build().
SWITCHES = []


def switched(obj, on, pivot):
    """Keeps `obj` a node of its own with its origin at `pivot`, and records its "on" pose."""
    bpy.context.scene.cursor.location = pivot
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
    SWITCHES.append((obj, on))
    return obj


def fridge(width, depth, height, colour, retro=False, double=False):
    parts = [box((width, depth, height), (0, 0, height / 2), colour, "body", bevel=0.08 if retro else 0.04,
                 level=1 if retro else 0)]
    front = -depth / 2
    split = height * (0.62 if double else 0.68)
    # What the open door shows: a lit inside with two shelves and some food.
    top = height - 0.12
    bottom = split + 0.08 if not double else 0.25
    inside_width = width * (0.45 if double else 0.9)
    inside_x = -width * 0.26 if double else 0
    parts.append(box((inside_width, 0.04, top - bottom), (inside_x, front - 0.01, (top + bottom) / 2), "#E6F2F7",
                     "inside", bevel=0.02))
    for z in (bottom + (top - bottom) * 0.35, bottom + (top - bottom) * 0.7):
        parts.append(box((inside_width, 0.04, 0.05), (inside_x, front - 0.03, z), STEEL, "shelf", bevel=0.1))
    # Flat enough to stay behind the closed door.
    parts.append(ball((0.16, 0.02, 0.14), (inside_x - 0.2, front - 0.03, bottom + (top - bottom) * 0.35 + 0.16), RED,
                      "apple", level=1))
    parts.append(box((0.14, 0.02, 0.22), (inside_x + 0.25, front - 0.03, bottom + (top - bottom) * 0.7 + 0.14), GREEN,
                     "bottle", bevel=0.3))
    if double:
        door_size = (width / 2 - 0.03, 0.1, height * 0.92)
        door_centre = (-width / 4, front - 0.06, height / 2)
        handle_x = -0.12
        parts.append(box((width / 2 - 0.03, 0.1, height * 0.92), (width / 4, front - 0.06, height / 2), colour,
                         "door_right", bevel=0.03))
        parts.append(box((0.08, 0.1, height * 0.35), (0.12, front - 0.14, height * 0.55), STEEL, "handle_right",
                         bevel=0.2))
    else:
        door_size = (width * 0.98, 0.1, height - split - 0.06)
        door_centre = (0, front - 0.06, split + (height - split) / 2 - 0.02)
        handle_x = width * 0.36
        parts.append(box((width * 0.98, 0.1, split - 0.1), (0, front - 0.06, split / 2), colour, "door_low",
                         bevel=0.03))
        parts.append(box((0.1, 0.1, height * 0.18), (handle_x, front - 0.14, split - height * 0.14), STEEL,
                         "handle_low", bevel=0.2))
    door = [box(door_size, door_centre, colour, "door", bevel=0.03)]
    handle_height = height * 0.35 if double else height * 0.3
    handle_z = height * 0.55 if double else split + height * 0.17
    door.append(box((0.1, 0.1, handle_height), (handle_x, front - 0.14, handle_z), STEEL, "handle", bevel=0.2))
    door.append(ball((0.14, 0.05, 0.14), (door_centre[0] - door_size[0] * 0.25, front - 0.12, handle_z + 0.3), RED,
                     "magnet", level=1))
    door.append(ball((0.12, 0.05, 0.12), (door_centre[0], front - 0.12, handle_z + 0.55), GREEN, "magnet", level=1))
    if retro:
        door.append(box((width * 0.5, 0.04, 0.16), (0, front - 0.12, height * 0.9), STEEL, "badge", bevel=0.3))
    hinge = (door_centre[0] - door_size[0] / 2, front - 0.06, 0)
    parts.append(switched(pm.join(door, "Door"), {"rotation": (0, 0, -105)}, hinge))
    return parts


def oven(colour, stone=False):
    if stone:
        parts = [box((2.0, 1.8, 1.0), (0, 0, 0.5), "#B5A79A", "base", bevel=0.08)]
        parts.append(ball((0.95, 0.9, 0.85), (0, 0, 1.0), "#C9B8A8", "dome", level=3))
        parts.append(cylinder(0.42, 0.2, (0, -0.82, 1.2), NAVY, "mouth", vertices=24, axis="y"))
        parts.append(cylinder(0.14, 0.6, (0.3, 0.3, 1.9), "#8C7A6B", "chimney"))
        parts.append(ball((0.22, 0.1, 0.14), (0, -0.9, 1.12), "#F28C33", "fire", level=1))
        return parts
    parts = [box((1.9, 1.8, 1.9), (0, 0, 0.95), colour, "body", bevel=0.05)]
    parts.append(box((1.5, 0.06, 0.95), (0, -0.91, 0.8), NAVY, "window", bevel=0.1))
    parts.append(box((1.3, 0.1, 0.1), (0, -0.96, 1.4), STEEL, "handle", bevel=0.3))
    for x in (-0.6, -0.2, 0.2, 0.6):
        parts.append(cylinder(0.08, 0.08, (x, -0.92, 1.7), NAVY, "knob", axis="y"))
    for x, y in ((-0.45, -0.4), (0.45, -0.4), (-0.45, 0.4), (0.45, 0.4)):
        parts.append(cylinder(0.3, 0.04, (x, y, 1.91), NAVY, "ring", vertices=24))
    return parts


SCREEN_MATERIAL = "room_furniture_tvScreen"


def front_uv(obj):
    """The whole picture across the screen's front: u along x, v up along z."""
    xs = [v.co.x for v in obj.data.vertices]
    zs = [v.co.z for v in obj.data.vertices]
    layer = obj.data.uv_layers[0] if obj.data.uv_layers else obj.data.uv_layers.new(name="UVMap")
    for loop in obj.data.loops:
        co = obj.data.vertices[loop.vertex_index].co
        layer.data[loop.index].uv = ((co.x - min(xs)) / (max(xs) - min(xs)), (co.z - min(zs)) / (max(zs) - min(zs)))


def glow(size, centre):
    """The lit picture: drawn unlit over the dark screen, flat (scale 0) until the set is switched on."""
    # The game paints this material with the channel's pictures (found by this name), mapped by front_uv.
    light = pm.material(SCREEN_MATERIAL, "#CFEFFF", shader="Unlit")
    picture = pm.rounded_box("Screen", (size[0], 0.03, size[1]), centre, light, bevel_share=0.02)
    return switched(picture, {"scale": (1, 1, 1), "off_scale": (0.001, 0.001, 0.001)}, centre)


def tv(kind):
    if kind == "old":
        parts = [box((2.2, 0.8, 0.5), (0, 0, 0.25), WOOD, "stand")]
        parts.append(box((1.8, 0.9, 1.3), (0, 0, 1.15), "#9C6B45", "cabinet", bevel=0.12, level=1))
        parts.append(box((1.2, 0.08, 0.9), (-0.15, -0.45, 1.15), "#3A4A5A", "screen", bevel=0.2, level=1))
        for z in (1.4, 1.1):
            parts.append(cylinder(0.09, 0.08, (0.68, -0.46, z), YELLOW, "knob", axis="y"))
        for sx in (-1, 1):
            parts.append(cylinder(0.025, 0.8, (sx * 0.25, 0, 2.1), GREY, "antenna"))
            parts[-1].rotation_euler = (0, sx * 0.4, 0)
        parts.append(glow((1.05, 0.78), (-0.15, -0.5, 1.15)))
        return parts
    wide = 2.9 if kind == "cinema" else 2.4
    parts = [box((wide, 0.8, 0.5), (0, 0.05, 0.25), DARK_WOOD if kind == "cinema" else LIGHT_WOOD, "stand")]
    parts.append(box((wide * 0.95, 0.14, wide * 0.5), (0, 0.1, 0.62 + wide * 0.25), NAVY, "frame", bevel=0.03))
    parts.append(box((wide * 0.88, 0.05, wide * 0.43), (0, 0.02, 0.62 + wide * 0.25), "#34465A", "screen",
                     bevel=0.02))
    parts.append(cylinder(0.12, 0.14, (0, 0.1, 0.56), NAVY, "foot"))
    parts.append(glow((wide * 0.84, wide * 0.4), (0, -0.02, 0.62 + wide * 0.25)))
    if kind == "cinema":
        for sx in (-1, 1):
            parts.append(box((0.35, 0.4, 0.9), (sx * (wide / 2 + 0.0), -0.1, 0.95), NAVY, "speaker", bevel=0.1))
            parts.append(cylinder(0.11, 0.06, (sx * wide / 2, -0.31, 1.05), GREY, "cone", axis="y"))
    return parts


def player(kind):
    if kind == "radio":
        parts = [box((0.9, 0.4, 0.55), (0, 0, 0.3), RED, "body", bevel=0.15, level=1)]
        parts.append(cylinder(0.17, 0.05, (-0.2, -0.2, 0.3), NAVY, "speaker", axis="y"))
        parts.append(box((0.28, 0.05, 0.18), (0.22, -0.2, 0.34), CREAM, "dial", bevel=0.2))
        parts.append(cylinder(0.025, 0.5, (0.3, 0, 0.75), GREY, "antenna"))
        parts.append(box((0.6, 0.08, 0.08), (0, 0, 0.6), NAVY, "handle", bevel=0.4))
        return parts
    parts = [box((0.95, 0.6, 0.65), (0, 0, 0.33), "#9C6B45", "body", bevel=0.08)]
    parts.append(cylinder(0.475, 0.6, (0, 0, 0.65), "#9C6B45", "arch", vertices=28, axis="y"))
    parts.append(cylinder(0.36, 0.62, (0, 0, 0.65), YELLOW, "arch_light", vertices=28, axis="y"))
    parts.append(box((0.6, 0.62, 0.22), (0, 0, 0.4), BLUE, "panel", bevel=0.1))
    parts.append(cylinder(0.14, 0.62, (0, 0, 0.18), NAVY, "grille", axis="y"))
    return parts


# ------------------------------------------------------------------------------------------ bathroom


def bath(jacuzzi=False):
    width, depth = 3.4, 1.7
    outer = ball((width / 2, depth / 2, 0.55), (0, 0, 0.6), CREAM if not jacuzzi else "#E6F2F7", "tub", level=3)
    # A flat rim: cut the top of the blob at rim height, then fill the basin with water.
    for vertex in outer.data.vertices:
        vertex.co.z = min(vertex.co.z, 0.75)
    parts = [outer]
    parts.append(box((width * 0.86, depth * 0.72, 0.04), (0, 0, 0.72), "#9ED9E6", "water", bevel=0.4, level=1))
    if jacuzzi:
        for x in (-1.0, 0.0, 1.0):
            parts.append(ball((0.14, 0.14, 0.08), (x, 0, 0.76), CREAM, "bubble", level=1))
        parts.append(box((width + 0.3, depth + 0.3, 0.3), (0, 0, 0.15), "#5FC3D3", "deck", bevel=0.1))
    else:
        for sx in (-1, 1):
            for sy in (-1, 1):
                parts.append(ball((0.13, 0.13, 0.16), (sx * width * 0.36, sy * depth * 0.3, 0.1), YELLOW, "foot",
                                  level=1))
    parts.append(cylinder(0.06, 0.4, (-width / 2 + 0.25, 0, 0.95), STEEL, "tap"))
    parts.append(cylinder(0.05, 0.3, (-width / 2 + 0.38, 0, 1.12), STEEL, "spout", axis="x"))
    parts.append(ball((0.16, 0.12, 0.12), (0.6, -0.3, 0.8), YELLOW, "duck", level=1))
    return parts


def shower(rain=False):
    parts = [box((1.9, 1.9, 0.2), (0, 0, 0.1), "#E6F2F7", "tray", bevel=0.1)]
    parts.append(box((1.9, 0.1, 3.6), (0, 0.9, 1.9), "#5FC3D3", "back", bevel=0.05))
    parts.append(box((0.1, 1.9, 3.6), (-0.9, 0, 1.9), "#5FC3D3", "side", bevel=0.05))
    parts.append(cylinder(0.05, 2.2, (0, 0.75, 2.3), STEEL, "pipe"))
    head = 0.45 if rain else 0.2
    parts.append(cylinder(head, 0.1, (0, 0.4 if rain else 0.6, 3.4), STEEL, "head", vertices=24))
    parts.append(cylinder(0.04, 0.6, (0, 0.55, 3.45), STEEL, "arm", axis="y"))
    parts.append(cylinder(0.025, 1.9, (0, -0.9, 3.55), STEEL, "rail", axis="x"))
    parts.append(box((0.9, 0.04, 2.6), (0.45, -0.9, 2.2), BLUE if not rain else PINK, "curtain", bevel=0.05))
    return parts


def mirror(gold=False):
    parts = []
    if gold:
        parts.append(box((1.7, 0.2, 2.6), (0, 0, 1.6), YELLOW, "frame", bevel=0.1, level=1))
        parts.append(box((1.4, 0.06, 2.3), (0, -0.09, 1.6), "#CFE8F2", "glass", bevel=0.05))
        parts.append(ball((0.25, 0.12, 0.2), (0, -0.05, 2.95), YELLOW, "crest", level=2))
    else:
        parts.append(cylinder(0.85, 0.16, (0, 0, 2.0), "#5FC3D3", "frame", vertices=40, axis="y"))
        parts.append(cylinder(0.72, 0.06, (0, -0.07, 2.0), "#CFE8F2", "glass", vertices=40, axis="y"))
    parts.append(box((1.6, 0.45, 0.15), (0, -0.15, 0.95), CREAM, "shelf", bevel=0.2))
    parts.append(cylinder(0.08, 0.25, (-0.5, -0.2, 1.15), PINK, "bottle"))
    parts.append(cylinder(0.06, 0.3, (0.45, -0.2, 1.17), GREEN, "brush"))
    return parts


# --------------------------------------------------------------------------------------- home bits


def stairs(spiral=False):
    """Two materials on one mesh: 0 takes the wall covering (sides), 1 the floor covering (steps)."""
    side = pm.material("stairs_side", CREAM)
    step = pm.material("stairs_step", LIGHT_WOOD)
    parts = []
    if spiral:
        core = cylinder(0.2, 4.0, (0, 0, 2.0), CREAM, "core")
        core.data.materials.clear()
        core.data.materials.append(side)
        parts.append(core)
        for i in range(12):
            angle = math.radians(i * 30)
            tread = pm.rounded_box("tread", (1.3, 0.5, 0.14), (0, 0, 0), step, bevel_share=0.05)
            tread.location = (math.cos(angle) * 0.75, math.sin(angle) * 0.75, 0.2 + i * 0.32)
            tread.rotation_euler = (0, 0, angle)
            parts.append(tread)
        return parts, side, step
    for i in range(6):
        height = 0.33 * (i + 1)
        block = pm.rounded_box("block", (2.8, 0.33, height), (0, -0.82 + i * 0.33, height / 2), side, bevel_share=0.02)
        tread = pm.rounded_box("tread", (2.7, 0.36, 0.08), (0, -0.82 + i * 0.33, height + 0.02), step, bevel_share=0.05)
        parts += [block, tread]
    return parts, side, step


def entry(kind):
    if kind == "mat":
        parts = [box((1.8, 0.9, 0.06), (0, -0.1, 0.03), RED, "mat", bevel=0.3, level=1)]
        parts.append(box((1.4, 0.6, 0.02), (0, -0.1, 0.07), YELLOW, "stripe", bevel=0.3))
        return parts
    if kind == "coat":
        parts = [cylinder(0.4, 0.1, (0, 0, 0.05), DARK_WOOD, "base", vertices=24)]
        parts.append(cylinder(0.06, 2.6, (0, 0, 1.35), WOOD, "pole"))
        for angle in (0, 120, 240):
            a = math.radians(angle)
            parts.append(ball((0.14, 0.14, 0.08), (math.cos(a) * 0.2, math.sin(a) * 0.2, 2.5), DARK_WOOD, "hook"))
        parts.append(ball((0.28, 0.14, 0.45), (0.22, -0.1, 2.1), BLUE, "coat", level=2))
        parts.append(ball((0.3, 0.3, 0.12), (-0.15, 0.05, 2.75), RED, "hat", level=2))
        return parts
    parts = [cylinder(0.35, 0.9, (0, 0, 0.45), BLUE, "pot", vertices=24)]
    parts.append(cylinder(0.3, 0.06, (0, 0, 0.9), NAVY, "rim", vertices=24))
    for x, colour in ((-0.12, RED), (0.12, YELLOW)):
        parts.append(cylinder(0.05, 1.3, (x, 0, 1.1), colour, "umbrella"))
        parts.append(tapered(0.13, 0.02, 0.5, (x, 0, 1.5), colour, "canopy"))
    return parts


def decoration(kind):
    if kind == "plant":
        parts = [tapered(0.38, 0.5, 0.8, (0, 0, 0.4), "#E4874B", "pot")]
        parts.append(cylinder(0.45, 0.06, (0, 0, 0.78), DARK_WOOD, "soil", vertices=24))
        for i, (x, y, z, r) in enumerate(((0, 0, 1.6, 0.55), (0.35, 0.1, 1.25, 0.4), (-0.3, -0.15, 1.3, 0.42),
                                          (0.05, -0.3, 2.1, 0.38))):
            parts.append(ball((r, r, r * 0.9), (x, y, z), GREEN if i % 2 == 0 else "#58A84A", "leaf"))
        return parts
    if kind == "lamp":
        parts = [cylinder(0.4, 0.1, (0, 0, 0.05), NAVY, "base", vertices=24)]
        parts.append(cylinder(0.05, 2.2, (0, 0, 1.15), STEEL, "pole"))
        parts.append(tapered(0.6, 0.35, 0.7, (0, 0, 2.45), YELLOW, "shade", vertices=28))
        return parts
    if kind == "aquarium":
        parts = [box((1.8, 1.0, 1.1), (0, 0, 0.55), DARK_WOOD, "cabinet", bevel=0.06)]
        parts.append(box((1.8, 1.0, 1.2), (0, 0, 1.7), "#9ED9E6", "tank", bevel=0.03))
        parts.append(box((1.85, 1.05, 0.1), (0, 0, 2.35), NAVY, "lid"))
        for x, z, colour in ((-0.4, 1.8, "#F28C33"), (0.35, 1.5, YELLOW), (0.1, 2.0, RED)):
            parts.append(ball((0.18, 0.08, 0.12), (x, -0.45, z), colour, "fish", level=1))
        parts.append(ball((0.5, 0.3, 0.12), (0, 0, 1.16), "#F6E7C8", "sand", level=1))
        return parts
    # A Christmas tree: tiers of green, a star, baubles.
    parts = [cylinder(0.4, 0.5, (0, 0, 0.25), RED, "pot", vertices=24)]
    parts.append(cylinder(0.1, 0.5, (0, 0, 0.6), DARK_WOOD, "trunk"))
    for i, (radius, z) in enumerate(((0.95, 1.1), (0.75, 1.7), (0.5, 2.25))):
        parts.append(tapered(radius, 0.05, 0.9, (0, 0, z), GREEN if i != 1 else "#58A84A", "tier", vertices=24))
    parts.append(ball((0.16, 0.08, 0.16), (0, 0, 2.8), YELLOW, "star", level=1))
    for x, y, z, colour in ((0.5, -0.45, 1.0, RED), (-0.45, -0.4, 1.2, BLUE), (0.3, -0.4, 1.6, YELLOW),
                            (-0.25, -0.35, 1.9, PINK), (0.1, -0.3, 2.3, RED)):
        parts.append(ball((0.1, 0.1, 0.1), (x, y, z), colour, "bauble", level=1))
    return parts


PIECES = {
    "furniture_bed_single": lambda: bed(3.6, 1.8, LIGHT_WOOD, BLUE),
    "furniture_bed_double": lambda: bed(3.7, 2.7, WOOD, GREEN, double=True),
    "furniture_bed_canopy": lambda: bed(3.7, 2.7, "#F5C6A5", PINK, canopy=True, double=True),
    "furniture_closet_wood": lambda: closet(2.8, 1.4, 3.8, WOOD),
    "furniture_closet_mirror": lambda: closet(2.8, 1.4, 3.8, "#C9B8E8", mirror=True),
    "furniture_chest_wood": lambda: chest(1.9, 1.4, LIGHT_WOOD, DARK_WOOD),
    "furniture_chest_pirate": lambda: chest(1.9, 1.4, DARK_WOOD, YELLOW),
    "furniture_seat_chair": lambda: chair(LIGHT_WOOD, RED),
    "furniture_seat_armchair": lambda: armchair(BLUE, DARK_WOOD),
    "furniture_seat_rocking": lambda: rocking(WOOD, GREEN),
    "furniture_seat_stool": lambda: stool(DARK_WOOD, RED),
    "furniture_seat_bench": lambda: bench(LIGHT_WOOD),
    "furniture_sofa_simple": lambda: sofa(3.8, 1.8, "#F28C33", "#F6E7C8"),
    "furniture_sofa_corner": lambda: sofa(3.8, 1.5, BLUE, CREAM, corner=True),
    "furniture_sofa_leather": lambda: sofa(3.8, 1.8, "#8A4B32", "#A65F40", studs=True),
    "furniture_fridge_small": lambda: fridge(1.7, 1.7, 3.2, "#F6F1E6"),
    "furniture_fridge_double": lambda: fridge(1.95, 1.8, 3.9, STEEL, double=True),
    "furniture_fridge_retro": lambda: fridge(1.8, 1.7, 3.6, "#9ED9C0", retro=True),
    "furniture_oven_basic": lambda: oven(CREAM),
    "furniture_oven_stone": lambda: oven(CREAM, stone=True),
    "furniture_tv_old": lambda: tv("old"),
    "furniture_tv_flat": lambda: tv("flat"),
    "furniture_tv_cinema": lambda: tv("cinema"),
    "furniture_player_radio": lambda: player("radio"),
    "furniture_player_jukebox": lambda: player("jukebox"),
    "furniture_bath_basic": lambda: bath(),
    "furniture_bath_jacuzzi": lambda: bath(jacuzzi=True),
    "furniture_shower_basic": lambda: shower(),
    "furniture_shower_rain": lambda: shower(rain=True),
    "furniture_mirror_round": lambda: mirror(),
    "furniture_mirror_gold": lambda: mirror(gold=True),
    "furniture_mat": lambda: entry("mat"),
    "furniture_coatStand": lambda: entry("coat"),
    "furniture_umbrellaStand": lambda: entry("umbrella"),
    "furniture_decoration_plant": lambda: decoration("plant"),
    "furniture_decoration_lamp": lambda: decoration("lamp"),
    "furniture_decoration_aquarium": lambda: decoration("aquarium"),
    "activity_christmasTree": lambda: decoration("tree"),
}


class ClipInfo:
    """What pm.annotate_animations records for a clip: its length, loop flag and events."""

    def __init__(self, name, frames):
        self.name, self.frames, self.loop, self.events = name, frames, False, []


def animate(moving, frames=9):
    """Two clips over the moving parts: "on" goes from the rest pose to the on pose, "off" back."""
    for obj, on in moving:
        rest_rotation = tuple(obj.rotation_euler)
        rest_scale = tuple(on.get("off_scale", obj.scale))
        on_rotation = tuple(math.radians(a) for a in on.get("rotation", (0, 0, 0)))
        on_scale = tuple(on.get("scale", obj.scale))
        obj.animation_data_create()
        # "on" last, so it is the top track: at frame 0 it gives the rest pose, which the nodes export as.
        for clip, (start_rotation, start_scale, end_rotation, end_scale) in (
                ("off", (on_rotation, on_scale, rest_rotation, rest_scale)),
                ("on", (rest_rotation, rest_scale, on_rotation, on_scale))):
            action = bpy.data.actions.new(f"{obj.name}_{clip}")
            obj.animation_data.action = action
            for frame, rotation, scale in ((0, start_rotation, start_scale), (frames, end_rotation, end_scale)):
                obj.rotation_euler = rotation
                obj.scale = scale
                obj.keyframe_insert("rotation_euler", frame=frame)
                obj.keyframe_insert("scale", frame=frame)
            track = obj.animation_data.nla_tracks.new()
            track.name = clip
            track.strips.new(clip, 0, action)
            obj.animation_data.action = None
    bpy.context.scene.frame_set(0)
    return [ClipInfo("on", frames), ClipInfo("off", frames)]


def build(name):
    pm.reset_scene()
    SWITCHES.clear()
    made = PIECES[name]() if not name.startswith("furniture_stairs") else None
    if made is None:
        parts, side, step = stairs(spiral=name.endswith("spiral"))
    else:
        parts = made
    moving = list(SWITCHES)
    parts = [part for part in parts if all(part is not obj for obj, _ in moving)]
    bpy.ops.object.select_all(action="DESELECT")
    for part in parts:
        bpy.context.view_layer.objects.active = part
        part.select_set(True)
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    piece = pm.join(parts, name)
    if made is None:
        # Material order is the contract with the house: the wall covering's first, then the floor's.
        present = [slot.material for slot in piece.material_slots]
        wanted = [side, step] + [m for m in present if m not in (side, step)]
        remap = {present.index(m): i for i, m in enumerate(wanted)}
        for polygon in piece.data.polygons:
            polygon.material_index = remap[polygon.material_index]
        for i, m in enumerate(wanted):
            piece.material_slots[i].material = m
    pm.smart_uv(piece)
    pm.bake_ambient_occlusion(piece, rays=24, distance=0.25)
    for obj, _ in moving:
        if any(slot.material and slot.material.name == SCREEN_MATERIAL for slot in obj.material_slots):
            front_uv(obj)
        else:
            pm.smart_uv(obj)
        pm.bake_ambient_occlusion(obj, rays=24, distance=0.25)
        obj.parent = piece
        obj.matrix_parent_inverse = piece.matrix_world.inverted()
    clips = animate(moving) if moving else []
    pm.export_glb(os.path.join(OUT, name + ".glb"), clips)


names = sorted(list(PIECES) + ["furniture_stairs_wood", "furniture_stairs_spiral"])
only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for piece_name in names:
    if not only or piece_name in only:
        build(piece_name)
