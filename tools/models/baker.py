# SPDX-License-Identifier: MIT
# The Baker minigame's props, one .glb each under assets/Models/Baker/: the pedestal the cakes stack on,
# four layer cakes one unit tall (strawberry, chocolate, lemon, mint), the landing marker, and the
# pickups (a coin, a cupcake, a doughnut). Cakes and pickups stand on their origin at the centre of
# their footprint; the pedestal's origin is the middle of its top, where the first cake lands, and the
# column runs down from there. Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Baker")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
ORANGE, GOLD, DARK_GOLD = "#F28C33", "#F6C445", "#D79A2B"
CREAM = pm.CREAM

# The cake's radius: a unit-wide pedestal with a little board showing round it.
CAKE_RADIUS = 0.45


def mat(name, colour, roughness=0.55):
    return pm.material(name, colour, roughness=roughness)


def cylinder(radius, height, bottom, colour, name, vertices=16, bevel=0.25, segments=2):
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=height,
                                        location=(0, 0, bottom + height / 2))
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(radius, height) * bevel
    modifier.segments = segments
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(name, colour))


def torus(major, minor, height, colour, name, scale_z=1.0):
    bpy.ops.mesh.primitive_torus_add(major_radius=major, minor_radius=minor, major_segments=20,
                                     minor_segments=8, location=(0, 0, height))
    obj = bpy.context.active_object
    obj.scale = (1.0, 1.0, scale_z)
    bpy.ops.object.transform_apply(scale=True)
    return pm._finish(obj, name, mat(name, colour))


def ball(radii, centre, colour, name, level=1):
    return pm.ellipsoid(name, centre, radii, mat(name, colour), level=level)


def drips(count, radius, height, colour, name, size=0.09, seed=0):
    """Icing running over the top edge: a ring of blobs of two lengths, so the rim reads as poured."""
    parts = []
    for i in range(count):
        angle = 2 * math.pi * (i + 0.5 * (seed % 2)) / count
        long = (i * 7 + seed) % 3 == 0
        length = size * (2.2 if long else 1.4)
        x, y = radius * math.cos(angle), radius * math.sin(angle)
        parts.append(ball((size, size, length), (x, y, height - length * 0.55), colour, f"{name}{i}"))
    return parts


def layer_cake(sponge, cream, icing, topping):
    """One unit tall: two sponge layers with a cream filling, an icing cap with drips and a topping that
    stays under the top (y = 1), so the next cake sits cleanly on it."""
    parts = [
        cylinder(CAKE_RADIUS, 0.40, 0.0, sponge, "Sponge_Low", segments=1),
        cylinder(CAKE_RADIUS * 0.98, 0.10, 0.40, cream, "Filling", segments=1),
        cylinder(CAKE_RADIUS, 0.32, 0.50, sponge, "Sponge_High", segments=1),
        cylinder(CAKE_RADIUS * 1.03, 0.12, 0.80, icing, "Icing", bevel=0.45),
    ]
    parts += drips(5, CAKE_RADIUS * 1.0, 0.84, icing, "Drip", seed=len(topping))
    parts += topping
    return parts


def strawberry_topping():
    berries = []
    for i in range(4):
        angle = 2 * math.pi * i / 4 + 0.4
        x, y = 0.27 * math.cos(angle), 0.27 * math.sin(angle)
        berries.append(ball((0.07, 0.07, 0.06), (x, y, 0.95), RED, f"Berry{i}"))
    berries.append(ball((0.09, 0.09, 0.05), (0, 0, 0.95), CREAM, "Cream_Top"))
    return berries


def chocolate_topping():
    tops = [ball((0.08, 0.08, 0.05), (0, 0, 0.95), RED, "Cherry")]
    for i in range(4):
        angle = 2 * math.pi * i / 4 + 0.8
        x, y = 0.28 * math.cos(angle), 0.28 * math.sin(angle)
        tops.append(ball((0.06, 0.06, 0.04), (x, y, 0.94), CREAM, f"Swirl{i}"))
    return tops


def lemon_topping():
    slices = []
    for i in range(4):
        angle = 2 * math.pi * i / 4 + 0.4
        x, y = 0.24 * math.cos(angle), 0.24 * math.sin(angle)
        slices.append(ball((0.09, 0.04, 0.05), (x, y, 0.95), YELLOW, f"Slice{i}", level=1))
    slices.append(ball((0.07, 0.07, 0.05), (0, 0, 0.95), GREEN, "Leaf"))
    return slices


def mint_topping():
    chips = []
    for i in range(5):
        angle = 2 * math.pi * i / 5
        x, y = 0.25 * math.cos(angle), 0.25 * math.sin(angle)
        chips.append(ball((0.05, 0.05, 0.035), (x, y, 0.94), "#5A3A26", f"Chip{i}"))
    chips.append(ball((0.08, 0.08, 0.05), (0, 0, 0.95), PINK, "Macaron"))
    return chips


def pedestal():
    """A tall round column with a gold-rimmed cake board on top; the top face is the origin."""
    return [
        cylinder(0.40, 9.0, -9.0, "#FFE1D2", "Column", vertices=16, bevel=0.05),
        cylinder(0.46, 0.14, -0.34, "#F7C3B0", "Collar", vertices=18, bevel=0.3),
        cylinder(0.52, 0.08, -0.20, GOLD, "Board_Rim", vertices=20, bevel=0.3),
        cylinder(0.50, 0.12, -0.12, CREAM, "Board", vertices=20, bevel=0.3),
    ]


def marker():
    """Where the next cake lands: a flat orange ring that the game grows from nothing during the fall."""
    return [torus(0.40, 0.05, 0.03, ORANGE, "Ring", scale_z=0.5)]


def coin():
    """A gold coin standing on its edge, facing the player, with a raised rim and a star-like boss."""
    face = cylinder(0.22, 0.07, -0.035, GOLD, "Coin_Face", vertices=24, bevel=0.4)
    rim = torus(0.20, 0.03, 0.0, DARK_GOLD, "Coin_Rim", scale_z=1.4)
    boss = ball((0.09, 0.09, 0.06), (0, 0, 0.0), "#FFE07A", "Coin_Boss")
    parts = [face, rim, boss]
    for part in parts:
        part.rotation_euler = (math.pi / 2, 0, 0)
        part.location = (0, 0, 0.3)
    return parts


def cupcake():
    cup = bpy.ops.mesh.primitive_cone_add(vertices=16, radius1=0.14, radius2=0.19, depth=0.2, location=(0, 0, 0.1))
    cup = bpy.context.active_object
    modifier = cup.modifiers.new("Bevel", "BEVEL")
    modifier.width = 0.02
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(cup)
    pm._finish(cup, "Cup", mat("Cup", BLUE))
    return [
        cup,
        ball((0.21, 0.21, 0.09), (0, 0, 0.24), PINK, "Frosting_Low", level=2),
        ball((0.15, 0.15, 0.08), (0, 0, 0.32), PINK, "Frosting_High", level=2),
        ball((0.06, 0.06, 0.06), (0, 0, 0.42), RED, "Cherry"),
    ]


def doughnut():
    ring = torus(0.16, 0.075, 0.0, "#D9A066", "Dough", scale_z=0.9)
    glaze = torus(0.16, 0.07, 0.02, "#B98BE0", "Glaze", scale_z=0.7)
    parts = [ring, glaze]
    for part in parts:
        part.rotation_euler = (math.radians(70), 0, 0)
        part.location = (0, 0, 0.25)
    return parts


MODELS = {
    "baker_pedestal": (pedestal, 0.2),
    "baker_cake_strawberry": (lambda: layer_cake("#F3D7A8", CREAM, PINK, strawberry_topping()), 0.15),
    "baker_cake_chocolate": (lambda: layer_cake("#8A5A3B", "#F3D7A8", "#5A3A26", chocolate_topping()), 0.15),
    "baker_cake_lemon": (lambda: layer_cake("#F3D7A8", YELLOW, "#FFF1B8", lemon_topping()), 0.15),
    "baker_cake_mint": (lambda: layer_cake("#F3D7A8", "#9ED9C0", "#BFE9D5", mint_topping()), 0.15),
    "baker_marker": (marker, 0.05),
    "baker_coin": (coin, 0.08),
    "baker_cupcake": (cupcake, 0.08),
    "baker_doughnut": (doughnut, 0.08),
}


def build(name):
    pm.reset_scene()
    make, crease = MODELS[name]
    parts = make()
    bpy.ops.object.select_all(action="DESELECT")
    for part in parts:
        bpy.context.view_layer.objects.active = part
        part.select_set(True)
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    piece = pm.join(parts, name)
    pm.smart_uv(piece)
    pm.bake_ambient_occlusion(piece, rays=24, distance=crease)
    pm.export_glb(os.path.join(OUT, name + ".glb"))


only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for model_name in sorted(MODELS):
    if not only or model_name in only:
        build(model_name)
