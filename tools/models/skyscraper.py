# SPDX-License-Identifier: MIT
# The Skyscraper minigame's props, one .glb each under assets/Models/Skyscraper/: the tower's floors
# (a ground floor with its door, then four storeys in the items' accents), the crane's jib and mast,
# its swinging cable, the hook, the bomb, the coin, the building site on its street and the city
# skyline behind. A floor is 2.2 wide, 1 tall and 2 deep around its origin, so the tower rises one unit
# per block. Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Skyscraper")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
CREAM, NAVY, GREY, ORANGE = pm.CREAM, pm.NAVY, "#8C94A3", "#F28C33"
GLASS, GLASS_LIGHT, CONCRETE, ASPHALT, STEEL = "#3B4270", "#9ED9F0", "#CFC8BC", "#4A4E5E", "#C8D0DA"

# Blender axes: x across, -y towards the player (glTF +Z), z up.
WIDTH, DEPTH, HEIGHT = 2.2, 2.0, 1.0


def mat(colour):
    return pm.material("sky_" + colour, colour)


def box(size, centre, colour, bevel=0.04, segments=2):
    if bevel <= 0:
        bpy.ops.mesh.primitive_cube_add(size=1.0, location=centre)
        obj = bpy.context.active_object
        obj.scale = size
        bpy.ops.object.transform_apply(scale=True)
        return pm._finish(obj, "part", mat(colour), smooth=False)
    return pm.rounded_box("part", size, centre, mat(colour), bevel_share=bevel, segments=segments)


def cylinder(radius, depth, centre, colour, axis="z", vertices=16, bevel=0.12):
    rotation = {"z": (0, 0, 0), "x": (0, math.pi / 2, 0), "y": (math.pi / 2, 0, 0)}[axis]
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth, location=centre,
                                        rotation=rotation)
    obj = bpy.context.active_object
    if bevel > 0:
        modifier = obj.modifiers.new("Bevel", "BEVEL")
        modifier.width = min(radius, depth) * bevel
        modifier.segments = 2
        modifier.limit_method = "ANGLE"
        pm.apply_modifiers(obj)
    return pm._finish(obj, "part", mat(colour))


def ball(radii, centre, colour, level=2):
    return pm.ellipsoid("part", centre, radii, mat(colour), level=level)


def strut(start, end, thickness, colour):
    """A square beam from `start` to `end`: the lattice of the crane."""
    start, end = pm.Vector(start), pm.Vector(end)
    axis = end - start
    bpy.ops.mesh.primitive_cube_add(size=1.0)
    obj = bpy.context.active_object
    obj.scale = (thickness, thickness, axis.length + thickness)
    bpy.ops.object.transform_apply(scale=True)
    rotation = pm.Vector((0, 0, 1)).rotation_difference(axis.normalized())
    obj.matrix_world = pm.Matrix.Translation((start + end) / 2) @ rotation.to_matrix().to_4x4()
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    return pm._finish(obj, "part", mat(colour), smooth=False)


def export(name, parts, ao_distance=0.2, rays=20):
    bpy.ops.object.select_all(action="DESELECT")
    for part in parts:
        bpy.context.view_layer.objects.active = part
        part.select_set(True)
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    model = pm.join(parts, name)
    pm.smart_uv(model)
    pm.bake_ambient_occlusion(model, rays=rays, distance=ao_distance)
    pm.export_glb(os.path.join(OUT, name + ".glb"))


# -------------------------------------------------------------------------------------------- floors


def windows(colour, frame, count_front, count_side, z=0.06, tall=0.44):
    parts = []
    for i in range(count_front):
        x = (i - (count_front - 1) / 2) * (WIDTH - 0.5) / max(1, count_front - 1) if count_front > 1 else 0.0
        parts.append(box((0.44, 0.08, tall), (x, -DEPTH / 2 + 0.02, z), colour, bevel=0.08, segments=1))
        parts.append(box((0.56, 0.1, 0.08), (x, -DEPTH / 2 + 0.01, z - tall / 2 - 0.04), frame, bevel=0.1,
                         segments=1))
    for side in (-1, 1):
        for i in range(count_side):
            y = (i - (count_side - 1) / 2) * 0.9
            parts.append(box((0.08, 0.44, tall), (side * (WIDTH / 2 - 0.02), y, z), colour, bevel=0.08,
                             segments=1))
    return parts


def storey(wall, trim, glass=GLASS, front=3, balcony=False, stripes=False):
    """A floor of an apartment block: walls over a concrete slab, windows all round, a lifting lug on
    top (hidden inside the floor above once stacked)."""
    parts = [box((WIDTH - 0.08, DEPTH - 0.08, HEIGHT - 0.16), (0, 0, 0.06), wall, bevel=0.05),
             box((WIDTH, DEPTH, 0.16), (0, 0, -HEIGHT / 2 + 0.08), trim, bevel=0.1)]
    if stripes:
        for z in (-0.17, 0.29):
            parts.append(box((WIDTH - 0.02, DEPTH - 0.02, 0.07), (0, 0, z), trim, bevel=0.2, segments=1))
    parts += windows(glass, trim, front, 2)
    if balcony:
        parts.append(box((0.9, 0.3, 0.08), (0, -DEPTH / 2 - 0.12, -0.2), trim, bevel=0.1, segments=1))
        parts.append(box((0.9, 0.06, 0.22), (0, -DEPTH / 2 - 0.25, -0.07), trim, bevel=0.2, segments=1))
    parts.append(cylinder(0.09, 0.1, (0, 0, HEIGHT / 2 + 0.02), NAVY, vertices=10))
    return parts


def lobby():
    """The ground floor: a glass door under an awning, shop windows either side."""
    parts = [box((WIDTH - 0.08, DEPTH - 0.08, HEIGHT - 0.16), (0, 0, 0.06), "#F6E7C8", bevel=0.05),
             box((WIDTH, DEPTH, 0.16), (0, 0, -HEIGHT / 2 + 0.08), CONCRETE, bevel=0.1),
             box((0.5, 0.08, 0.62), (0, -DEPTH / 2 + 0.02, -0.08), GLASS_LIGHT, bevel=0.08, segments=1),
             box((0.62, 0.1, 0.08), (0, -DEPTH / 2 + 0.01, 0.26), "#B07A4F", bevel=0.1, segments=1),
             box((1.0, 0.34, 0.09), (0, -DEPTH / 2 - 0.14, 0.36), ORANGE, bevel=0.1, segments=1)]
    for side in (-1, 1):
        parts.append(box((0.5, 0.08, 0.4), (side * 0.75, -DEPTH / 2 + 0.02, 0.04), GLASS, bevel=0.08,
                         segments=1))
    parts += windows(GLASS, CONCRETE, 0, 2)
    parts.append(cylinder(0.09, 0.1, (0, 0, HEIGHT / 2 + 0.02), NAVY, vertices=10))
    return parts


FLOORS = {
    "block_lobby": lobby,
    "block_red": lambda: storey(RED, CREAM),
    "block_blue": lambda: storey(BLUE, CREAM, glass=GLASS_LIGHT, front=2, stripes=True),
    "block_yellow": lambda: storey(YELLOW, CREAM, balcony=True),
    "block_green": lambda: storey(GREEN, CREAM, front=2, balcony=True),
}


# --------------------------------------------------------------------------------------------- crane


def crane_jib():
    """The jib across the top of the screen with its trolley over the pivot (the origin), the mast down
    to the street on one side, the cab under the jib and the counterweights behind it."""
    parts = []
    mast_x, left, right = -3.9, -6.6, 6.5
    bottom, top = 0.35, 0.95
    # Two chords and a zig-zag of braces, front and back.
    for y in (-0.28, 0.28):
        parts.append(strut((left, y, bottom), (right, y, bottom), 0.12, YELLOW))
        x = mast_x + 0.5
        while x < right - 0.5:
            parts.append(strut((x, y, bottom), (x + 0.5, y, top), 0.08, YELLOW))
            parts.append(strut((x + 0.5, y, top), (x + 1.0, y, bottom), 0.08, YELLOW))
            x += 1.0
    parts.append(strut((mast_x, 0, top), (right, 0, top), 0.12, YELLOW))
    # The trolley the cable hangs from.
    parts.append(box((0.6, 0.7, 0.24), (0, 0, 0.14), NAVY, bevel=0.1))
    for x in (-0.2, 0.2):
        parts.append(cylinder(0.08, 0.76, (x, 0, 0.3), GREY, axis="y", vertices=10))
    # The mast: four posts with braces on each storey, down past the bottom of the screen (it rides
    # with the camera, so it never needs to reach further).
    half = 0.45
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(strut((mast_x + sx * half, sy * half, -16.0), (mast_x + sx * half, sy * half, top),
                               0.12, YELLOW))
    z = -16.0
    while z < -1.2:
        for sy in (-1, 1):
            parts.append(strut((mast_x - half, sy * half, z), (mast_x + half, sy * half, z + 1.0), 0.07, YELLOW))
        for sx in (-1, 1):
            parts.append(strut((mast_x + sx * half, -half, z), (mast_x + sx * half, half, z + 1.0), 0.07, YELLOW))
        z += 1.0
    # The operator's cab just under the jib, and the peak over the mast.
    parts.append(box((1.0, 1.0, 0.9), (mast_x + 0.1, -0.05, -0.25), CREAM, bevel=0.1))
    parts.append(box((0.8, 0.08, 0.42), (mast_x + 0.1, -0.56, -0.16), GLASS_LIGHT, bevel=0.1, segments=1))
    bpy.ops.mesh.primitive_cone_add(vertices=4, radius1=0.7, radius2=0.08, depth=1.8,
                                    location=(mast_x, 0, top + 0.9), rotation=(0, 0, math.pi / 4))
    parts.append(pm._finish(bpy.context.active_object, "part", mat(YELLOW), smooth=False))
    for i, x in enumerate((left + 0.35, left + 1.1)):
        parts.append(box((0.7, 0.8, 0.8), (x, 0, bottom - 0.45), CONCRETE if i else GREY, bevel=0.08))
    return parts


def crane_cable():
    """What swings: the two ropes from the trolley down to the hook's pulley."""
    parts = []
    for x in (-0.12, 0.12):
        parts.append(cylinder(0.05, 4.8, (x, 0, -2.4), NAVY, vertices=8, bevel=0))
    return parts


def hook():
    """The hook block: a yellow pulley with its sheave, and the hook under it. Its origin is where a
    hanging floor's centre is, so it stands above the origin."""
    parts = [box((0.66, 0.42, 0.5), (0, 0, 1.15), YELLOW, bevel=0.12),
             cylinder(0.2, 0.46, (0, 0, 1.2), GREY, axis="y", vertices=14),
             cylinder(0.07, 0.28, (0, 0, 0.8), STEEL, vertices=10, bevel=0)]
    bpy.ops.mesh.primitive_torus_add(major_radius=0.16, minor_radius=0.05, major_segments=16, minor_segments=6,
                                     location=(0, 0, 0.6), rotation=(math.pi / 2, 0, 0))
    parts.append(pm._finish(bpy.context.active_object, "part", mat(NAVY)))
    return parts


# ----------------------------------------------------------------------------------- bomb and coin


def bomb():
    parts = [ball((0.4, 0.4, 0.4), (0, 0, 0), NAVY, level=3),
             cylinder(0.41, 0.1, (0, 0, 0.05), RED, vertices=20),
             cylinder(0.14, 0.14, (0, 0, 0.42), GREY, vertices=12),
             pm.limb("part", (0, 0, 0.48), (0.08, 0, 0.68), 0.035, mat("#D8AE7E"), level=1),
             ball((0.09, 0.09, 0.09), (0.1, 0, 0.74), YELLOW, level=1),
             ball((0.06, 0.02, 0.06), (-0.14, -0.36, 0.16), STEEL, level=1)]
    return parts


def coin():
    parts = [cylinder(0.32, 0.1, (0, 0, 0), YELLOW, axis="y", vertices=24, bevel=0.3),
             cylinder(0.22, 0.12, (0, 0, 0), "#F7D77A", axis="y", vertices=20, bevel=0.3)]
    return parts


# ------------------------------------------------------------------------------ site and skyline


def ground():
    """The foundation the tower stands on (its top at the origin, exactly a floor wide) in a fenced
    building site, on a street seen from the pavement."""
    parts = [box((WIDTH + 0.2, 2.6, 1.0), (0, 0, -0.5), CONCRETE, bevel=0.04),
             box((30.0, 12.0, 6.0), (0, 0, -4.0), ASPHALT, bevel=0.0),
             box((30.0, 3.0, 0.2), (0, -4.6, -0.9), "#E6DCCB", bevel=0.0),
             box((30.0, 0.18, 0.24), (0, -3.1, -0.88), GREY, bevel=0.0)]
    for i in range(-7, 8):
        parts.append(box((0.9, 0.2, 0.04), (i * 2.0, 2.2, -0.99), YELLOW, bevel=0.0))
    # Striped site barriers either side of the foundation.
    for side in (-1, 1):
        for i, colour in enumerate((RED, CREAM, RED, CREAM)):
            parts.append(box((0.3, 0.16, 0.26), (side * (1.75 + 0.3 * i + 0.15), -1.2, -0.5), colour, bevel=0.1,
                             segments=1))
        for x in (1.85, 2.85):
            parts.append(box((0.1, 0.3, 0.6), (side * x, -1.2, -0.7), GREY, bevel=0.1, segments=1))
    # Cones on the pavement.
    for x in (-4.2, 5.2):
        bpy.ops.mesh.primitive_cone_add(vertices=14, radius1=0.22, radius2=0.05, depth=0.6, location=(x, -4.0, -0.5))
        parts.append(pm._finish(bpy.context.active_object, "part", mat(ORANGE)))
        parts.append(box((0.5, 0.5, 0.06), (x, -4.0, -0.78), ORANGE, bevel=0.1, segments=1))
    return parts


def background():
    """The city far behind: a skyline of pale towers with lit windows, and clouds up the sky. Its
    origin is 18 above the street; it reaches down past the street and up past the highest camera."""
    parts = []
    tones = ("#B9C9E6", "#A8BBDD", "#C7D3EC", "#B3C2E2")
    heights = (9, 14, 7, 18, 11, 6, 16, 10, 13, 8, 15, 9)
    ground_z = -19.0
    x = -13.0
    for i, h in enumerate(heights):
        w = 1.8 + (i * 7 % 5) * 0.35
        tone = tones[i % len(tones)]
        parts.append(box((w, 2.0, h + 14.0), (x + w / 2, 0, ground_z - 14.0 + (h + 14.0) / 2), tone, bevel=0.0))
        for row in range(1, int(h) - 1, 2):
            parts.append(box((w * 0.7, 0.1, 0.35), (x + w / 2, -1.04, ground_z + row), "#E6F2F7", bevel=0.0))
        x += w + 0.15
    for cx, cz, s in ((-6, -2, 1.6), (5, 4, 1.3), (-3, 11, 1.8), (6, 17, 1.4), (-7, 23, 1.2), (2, 28, 1.7),
                      (-4, 34, 1.5), (7, 38, 1.2), (8, -8, 1.1)):
        for dx, dz, r in ((0, 0, 1.0), (1.1, -0.2, 0.75), (-1.1, -0.25, 0.7), (0.5, 0.45, 0.7)):
            parts.append(ball((r * s * 1.3, 0.4, r * s * 0.8), (cx + dx * s, 1.5, cz + dz * s), "#F4F7F9", level=1))
    return parts


MODELS = dict(FLOORS)
MODELS.update({
    "crane_jib": crane_jib,
    "crane_cable": crane_cable,
    "hook": hook,
    "bomb": bomb,
    "coin": coin,
    "ground": ground,
    "background": background,
})

only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for model_name, make in sorted(MODELS.items()):
    if only and model_name not in only:
        continue
    pm.reset_scene()
    made = make()
    distance = 0.6 if model_name in ("ground", "background", "crane_jib") else 0.2
    export(model_name, made, ao_distance=distance)
