# SPDX-License-Identifier: MIT
# The climbing minigame's props, one .glb each under assets/Models/Upstream/: the five logs the pet
# bounces on (plain, spring, trap, one-use, moving), the coin, the bird and the waterfall behind them.
# A log lies along x with its top at y = 0.45 over its origin, so the game's box collider (3.4 x 0.9)
# matches it. The game's camera looks along +Z, so what faces it is at Blender +y (glTF -Z): the
# bird's eye, the waterfall's foam. The engine mirrors x on the way in, so Blender -x is right on
# screen: the bird's beak points that way, as it flies before any turn. The trap and one-use logs carry a "break" / "fall" clip, the bird a looping "fly".
# Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Upstream")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
BARK, DARK_BARK, RINGS, BIRCH = "#B07A4F", "#7A5235", "#E8C795", "#EFE6D2"
AQUA, WATER, FOAM, ROCK, MOSS = "#5FC3D3", "#459EA8", "#E6F2F7", "#8C94A3", "#6CBF5A"
ORANGE, NAVY, CREAM = "#F28C33", pm.NAVY, pm.CREAM

LOG_LENGTH = 3.4
LOG_RADIUS = 0.45


def mat(name, colour, roughness=0.6):
    return pm.material(name, colour, roughness=roughness)


def cylinder(radius, depth, centre, colour, name, axis="x", vertices=16, bevel=0.25, top=None):
    """A cylinder (or a cone cut at `top`) along Blender's `axis` with its rims bevelled; with 14 or
    more sides the bevel leaves the sides alone (their angle is under its 30-degree limit)."""
    rotation = {"z": (0, 0, 0), "x": (0, math.pi / 2, 0), "y": (math.pi / 2, 0, 0)}[axis]
    if top is None:
        bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth, location=centre,
                                            rotation=rotation)
    else:
        bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=radius, radius2=top, depth=depth,
                                        location=centre, rotation=rotation)
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(radius, depth) * bevel
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(name + colour, colour))


def ball(radii, centre, colour, name, level=2, rotation=(0, 0, 0)):
    return pm.ellipsoid(name, centre, radii, mat(name + colour, colour), level=level, rotation=rotation)


def box(size, centre, colour, name, bevel=0.08, segments=2):
    return pm.rounded_box(name, size, centre, mat(name + colour, colour), bevel_share=bevel, segments=segments)


def log_parts(length, bark, rings, prefix="", x=0.0, radius=LOG_RADIUS, branch=True):
    """A log lying along x: bark, the cut rings at both ends and (for the plain log, which has nothing
    else on it) a stub of a branch, so it reads as wood, not as a pipe. Blender z is up, so its axis
    sits at z = 0."""
    parts = [cylinder(radius, length, (x, 0, 0), bark, prefix + "bark", vertices=14, bevel=0.3)]
    for side in (-1, 1):
        parts.append(cylinder(radius * 0.8, 0.06, (x + side * (length / 2 + 0.01), 0, 0), rings,
                              prefix + "rings", vertices=14, bevel=0.4))
    if branch:
        parts.append(cylinder(0.12, 0.35, (x + length * 0.18, 0, radius + 0.1), bark, prefix + "branch",
                              axis="z", vertices=8, bevel=0.4, top=0.08))
    return parts


def finish_piece(parts, name, moving=(), distance=0.25):
    """Joins `parts` into one mesh named `name`, bakes its occlusion (over creases of `distance`),
    and parents the `moving` parts (each already one object) to it so clips can drive them by name."""
    bpy.ops.object.select_all(action="DESELECT")
    for part in parts:
        bpy.context.view_layer.objects.active = part
        part.select_set(True)
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    piece = pm.join(parts, name)
    pm.smart_uv(piece)
    pm.bake_ambient_occlusion(piece, rays=24, distance=distance)
    for obj in moving:
        pm.smart_uv(obj)
        pm.bake_ambient_occlusion(obj, rays=24, distance=0.25)
        obj.parent = piece
        obj.matrix_parent_inverse = piece.matrix_world.inverted()
    return piece


def anchor(name, parts):
    """An empty root named `name` that the clips' moving parts hang from, so the part that breaks
    away leaves nothing behind."""
    root = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(root)
    for obj in parts:
        pm.smart_uv(obj)
        pm.bake_ambient_occlusion(obj, rays=24, distance=0.25)
        obj.parent = root
    return root


class Clip:
    """What pm.annotate_animations records for a clip: its length, loop flag and events."""

    def __init__(self, name, frames, loop=False):
        self.name, self.frames, self.loop, self.events = name, frames, loop, []


def keyed(obj, clip, keys):
    """One clip on one object: `keys` is [(frame, location, rotation degrees, scale)], stashed on an
    NLA track named after the clip so the exporter writes every object's part of it as one animation."""
    obj.animation_data_create()
    action = bpy.data.actions.new(f"{obj.name}_{clip}")
    obj.animation_data.action = action
    rest = (tuple(obj.location), tuple(obj.rotation_euler), tuple(obj.scale))
    for frame, location, rotation, scale in keys:
        obj.location = location
        obj.rotation_euler = tuple(math.radians(a) for a in rotation)
        obj.scale = scale if isinstance(scale, tuple) else (scale, scale, scale)
        for path in ("location", "rotation_euler", "scale"):
            obj.keyframe_insert(path, frame=frame)
    track = obj.animation_data.nla_tracks.new()
    track.name = clip
    track.strips.new(clip, 0, action)
    obj.animation_data.action = None
    obj.location, obj.rotation_euler, obj.scale = rest


def log_plain():
    return finish_piece(log_parts(LOG_LENGTH, BARK, RINGS), "log"), []


def log_spring():
    """A log with a coiled spring and an orange pad on top: the one that throws the pet high."""
    parts = log_parts(LOG_LENGTH, BARK, RINGS, branch=False)
    for i in range(2):
        parts.append(cylinder(0.4, 0.12, (0, 0, LOG_RADIUS + 0.18 + i * 0.3), "#C8D0DA",
                              "coil", axis="z", vertices=14, bevel=0.3))
    parts.append(cylinder(0.6, 0.18, (0, 0, LOG_RADIUS + 0.8), ORANGE, "pad", axis="z", vertices=14,
                          bevel=0.3))
    return finish_piece(parts, "log_spring"), []


def log_trap():
    """A rotten log in two halves with a crack between: it gives way under the pet ("break")."""
    halves = []
    for side, label in ((-1, "L"), (1, "R")):
        parts = log_parts(LOG_LENGTH / 2 - 0.06, DARK_BARK, "#B08A62", prefix=f"half_{label}_",
                          x=side * (LOG_LENGTH / 4 + 0.03), branch=False)
        parts.append(ball((0.16, 0.16, 0.1), (side * 0.9, -0.15, LOG_RADIUS + 0.02), "#D9D2C0",
                          f"half_{label}_mushroom", level=1))
        bpy.ops.object.select_all(action="DESELECT")
        for part in parts:
            part.select_set(True)
            bpy.context.view_layer.objects.active = part
            bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
        half = pm.join(parts, f"half.{label}")
        halves.append((half, side))
    piece = anchor("log_trap", [h for h, _ in halves])
    frames = 24
    for half, side in halves:
        keyed(half, "break", [
            (0, (0, 0, 0), (0, 0, 0), 1.0),
            (6, (side * 0.1, 0, -0.1), (0, side * -25, 0), 1.0),
            (frames, (side * 0.8, 0, -4.0), (0, side * -80, 0), 0.8),
        ])
    return piece, [Clip("break", frames)]


def log_one_use():
    """A pale birch log with a green moss band: good for one bounce, then it tips and sinks ("fall")."""
    parts = log_parts(LOG_LENGTH, BIRCH, RINGS, branch=False)
    for x in (-1.0, 0.2, 1.1):
        parts.append(box((0.12, 0.95, 0.08), (x, 0, LOG_RADIUS - 0.02), NAVY, "birch_mark", bevel=0.3,
                         segments=1))
    parts.append(cylinder(LOG_RADIUS + 0.03, 0.35, (-0.45, 0, 0), MOSS, "moss", vertices=14, bevel=0.2))
    body = finish_piece(parts, "body")
    root = anchor("log_one_use", [])
    body.parent = root
    frames = 30
    keyed(body, "fall", [
        (0, (0, 0, 0), (0, 0, 0), 1.0),
        (8, (0, 0, -0.3), (0, 12, 0), 1.0),
        (frames, (0.4, 0, -5.0), (0, 40, 0), 0.9),
    ])
    return root, [Clip("fall", frames)]


def log_moving():
    """A log riding on two blue floats with a little yellow sail: the one that slides sideways."""
    parts = log_parts(LOG_LENGTH, BARK, RINGS, branch=False)
    for side in (-1, 1):
        parts.append(ball((0.35, 0.55, 0.3), (side * 1.2, 0, -0.35), BLUE, "float", level=1))
    parts.append(cylinder(0.05, 0.9, (0.3, 0, LOG_RADIUS + 0.45), DARK_BARK, "mast", axis="z", vertices=8))
    parts.append(box((0.55, 0.06, 0.5), (0.6, 0, LOG_RADIUS + 0.6), YELLOW, "sail", bevel=0.2, segments=1))
    return finish_piece(parts, "log_moving"), []


def coin():
    """A fat gold coin standing up, facing the camera, with a raised rim and a star-like stud."""
    parts = [cylinder(0.55, 0.18, (0, 0, 0), YELLOW, "coin", axis="y", vertices=18, bevel=0.4)]
    for side in (-1, 1):
        parts.append(cylinder(0.36, 0.04, (0, side * 0.1, 0), "#F9D976", "face", axis="y", vertices=14,
                              bevel=0.4))
        parts.append(ball((0.14, 0.05, 0.14), (0, side * 0.12, 0), ORANGE, "stud", level=1))
    return finish_piece(parts, "coin"), []


def bird():
    """A round red bird seen from its side, flying towards Blender -x (right on screen): body, a
    cream belly, beak, eye, tail, and two wings on its back that flap ("fly", looping)."""
    parts = [
        ball((0.55, 0.4, 0.42), (0, 0, 0), RED, "body"),
        ball((0.35, 0.26, 0.22), (-0.1, 0.16, -0.2), "#F6E7C8", "belly"),
        cylinder(0.16, 0.3, (-0.62, 0, 0.02), YELLOW, "beak", vertices=10, top=0.02, bevel=0.2),
        ball((0.12, 0.08, 0.13), (-0.3, 0.33, 0.16), CREAM, "eye_white", level=1),
        ball((0.06, 0.04, 0.07), (-0.34, 0.4, 0.16), NAVY, "eye", level=1),
        ball((0.25, 0.12, 0.08), (0.6, 0, 0.12), "#B8433A", "tail", level=1, rotation=(0, 25, 0)),
    ]
    body = finish_piece(parts, "bird", distance=0.06)
    wings = []
    for side, label in ((-1, "L"), (1, "R")):
        wing = ball((0.34, 0.3, 0.06), (0.05, side * 0.3, 0.3), "#B8433A", f"wing.{label}", level=1)
        wing.name = f"wing.{label}"
        wings.append((wing, side))
    for wing, _ in wings:
        pm.smart_uv(wing)
        pm.bake_ambient_occlusion(wing, rays=16, distance=0.06)
        wing.parent = body
        wing.matrix_parent_inverse = body.matrix_world.inverted()
    frames = 12
    for wing, side in wings:
        keyed(wing, "fly", [
            (0, tuple(wing.location), (side * -40, 0, 0), 1.0),
            (frames // 2, tuple(wing.location), (side * 25, 0, 0), 1.0),
            (frames, tuple(wing.location), (side * -40, 0, 0), 1.0),
        ])
    return body, [Clip("fly", frames, loop=True)]


def waterfall():
    """The backdrop: a tall sheet of water falling between two rocky cliffs with grass on their
    shoulders, pale streaks running down it, a few rocks breaking it, and a pool of foam at the foot.
    About 46 wide and 80 tall, facing +y (the camera)."""
    parts = [box((30, 1.0, 80), (0, -1.0, 40), WATER, "water", bevel=0.002)]
    for i in range(14):
        x = -13 + i * 2.0 + (i * 7 % 3) * 0.4
        length = 10 + (i * 13) % 14
        parts.append(box((0.7 + (i % 3) * 0.3, 0.3, length), (x, -0.4, 6 + (i * 29) % 64), AQUA, "streak",
                         bevel=0.3, segments=1))
    for i in range(6):
        parts.append(box((0.35, 0.3, 6 + i % 3 * 3), (-10 + i * 4.1, -0.3, 12 + (i * 23) % 58), FOAM,
                         "spray", bevel=0.4, segments=1))
    for i, (x, z, r) in enumerate(((-7.5, 22, 1.6), (6.5, 41, 1.9), (-4, 63, 1.4), (9, 8, 1.2))):
        parts.append(ball((r * 1.3, r, r), (x, 0.2, z), "#7E8796", f"rock{i}", level=1))
        parts.append(ball((r * 1.5, 0.4, r * 0.5), (x, 0.6, z + r * 0.8), FOAM, f"rock_foam{i}", level=1))
    for side in (-1, 1):
        for i in range(7):
            z = i * 12 + 2
            parts.append(ball((5.0 + (i % 2) * 0.8, 3.0, 7.5), (side * (17.5 + (i % 3) * 0.6), 0.5, z), ROCK,
                              "cliff", level=1))
            parts.append(ball((3.6, 2.6, 1.4), (side * (16.8 + (i % 2) * 0.5), 1.4, z + 5.5), MOSS, "grass",
                              level=1))
    parts.append(box((46, 4, 3), (0, 1.5, -1.0), AQUA, "pool", bevel=0.05))
    for x in range(-12, 13, 3):
        parts.append(ball((1.8, 1.0, 0.8), (x + 0.7 * (x % 2), 1.2, 0.6), FOAM, "pool_foam", level=1))
    return finish_piece(parts, "waterfall"), []


def bank():
    """The river bank the pet starts on: a wide mossy rock ledge across the whole play area, deep
    enough to fill the bottom of the screen at the start."""
    parts = [box((24, 3.0, 10.0), (0, 0, -5.0), ROCK, "ledge", bevel=0.02)]
    parts.append(box((24.2, 3.1, 0.35), (0, 0, -0.05), MOSS, "moss", bevel=0.2))
    for x in (-9, -4, 3, 8):
        parts.append(ball((0.9, 0.7, 0.45), (x, 1.0, 0.1), "#A7AEBB", "pebble", level=1))
    parts.append(box((24.1, 3.05, 0.6), (0, 0, -0.65), "#6F7787", "wet_band", bevel=0.1, segments=1))
    for i, x in enumerate((-10, -6.5, -2, 2.5, 6, 9.5)):
        parts.append(ball((1.3, 0.5, 0.9), (x, 1.5, -2.4 - 2.2 * (i % 3)), "#6A7282", "stone", level=1))
    return finish_piece(parts, "bank"), []


PIECES = {
    "upstream_log": log_plain,
    "upstream_log_spring": log_spring,
    "upstream_log_trap": log_trap,
    "upstream_log_one_use": log_one_use,
    "upstream_log_moving": log_moving,
    "upstream_coin": coin,
    "upstream_bird": bird,
    "upstream_waterfall": waterfall,
    "upstream_bank": bank,
}

only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for piece_name, make in PIECES.items():
    if only and piece_name not in only:
        continue
    pm.reset_scene()
    _, clips = make()
    bpy.context.scene.frame_set(0)
    pm.export_glb(os.path.join(OUT, piece_name + ".glb"), clips)
