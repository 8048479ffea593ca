# SPDX-License-Identifier: MIT
# The room shell the house builds every room from, under assets/Models/Room/: the floor
# (room_floor.glb) and one wall for each wall type (room_wall_<Type>.glb). A wall is 10 long, 4.5 tall,
# centred on its origin along x, standing on the floor, its inner face towards the player (glTF +Z);
# the house turns it into the left or the right wall. The coverings paint the materials named
# "room_main" (wall face, floor top; mapped in world units, 2.5 to a tile) and recolour "room_skirt"
# (the skirting board). Frames, doors and glass keep their own colours. Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import bmesh  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Room")
LENGTH, HEIGHT, THICK = 10.0, 4.5, 0.3
TILE = 2.5

MAIN = "room_main"
SKIRT = "room_skirt"
# Where an opening sits along the wall, seen from inside the room.
PLACES = {"Center": 0.0, "Left": -2.6, "Right": 2.6}
TYPES = ["Solid", "Door_Center", "Door_Left", "Door_Right", "Window_Center", "Window_Left", "Window_Right"]


def materials():
    return {
        "main": pm.material(MAIN, "#FCF7ED"),
        "skirt": pm.material(SKIRT, "#B07A4F"),
        "frame": pm.material("Frame", "#F6E7C8"),
        "door": pm.material("Door", "#B07A4F"),
        "knob": pm.material("Knob", "#F4C542", roughness=0.3),
        "glass": pm.material("Glass", "#BFE3F2", roughness=0.1),
        "sky": pm.material("Sky", "#9ED9E6"),
    }


def planar_uv(obj):
    """Each face mapped flat on the plane it faces, in world units over TILE, so the covering's
    pattern has one size on every wall and floor whatever the cuts."""
    mesh = obj.data
    layer = mesh.uv_layers.get("UVMap") or mesh.uv_layers.new(name="UVMap")
    for polygon in mesh.polygons:
        n = polygon.normal
        axis = max(range(3), key=lambda i: abs(n[i]))
        for index in polygon.loop_indices:
            co = mesh.vertices[mesh.loops[index].vertex_index].co
            if axis == 2:
                uv = (co.x, co.y)
            elif axis == 1:
                uv = (co.x, co.z)
            else:
                uv = (co.y, co.z)
            layer.data[index].uv = (uv[0] / TILE, uv[1] / TILE)


def cut(obj, size, centre):
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=centre)
    cutter = bpy.context.active_object
    cutter.scale = size
    modifier = obj.modifiers.new("Cut", "BOOLEAN")
    modifier.operation = "DIFFERENCE"
    modifier.object = cutter
    modifier.solver = "EXACT"
    pm.apply_modifiers(obj)
    bpy.data.objects.remove(cutter, do_unlink=True)


def slab(name, size, centre, mat):
    """A plain box (no bevel: the walls and floor meet edge to edge)."""
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=centre)
    obj = bpy.context.active_object
    obj.scale = size
    bpy.ops.object.transform_apply(scale=True)
    obj.name = name
    obj.data.materials.append(mat)
    return obj


def wall(kind):
    pm.reset_scene()
    m = materials()
    # The inner face is at y = 0 (Blender -y faces the room); the slab goes back into +y.
    body = slab("wall", (LENGTH, THICK, HEIGHT), (0, THICK / 2, HEIGHT / 2), m["main"])
    skirting = pm.rounded_box("skirting", (LENGTH, 0.12, 0.4), (0, -0.06, 0.2), m["skirt"], bevel_share=0.03)
    parts = [body, skirting]
    extras = []
    if kind != "Solid":
        opening, place = kind.split("_")
        x = PLACES[place]
        if opening == "Door":
            width, bottom, top = 1.8, 0.0, 3.1
        else:
            width, bottom, top = 2.2, 1.3, 3.3
        joined = pm.join(parts, "wall")
        cut(joined, (width, 1.0, top - bottom), (x, 0, bottom + (top - bottom) / 2))
        parts = [joined]
        frame = 0.16
        extras.append(pm.rounded_box("frame_top", (width + 2 * frame, 0.26, frame), (x, -0.03, top + frame / 2),
                                     m["frame"]))
        for side in (-1, 1):
            extras.append(pm.rounded_box("frame_side", (frame, 0.26, top - bottom + frame),
                                         (x + side * (width / 2 + frame / 2), -0.03, bottom + (top - bottom + frame) / 2),
                                         m["frame"]))
        if opening == "Door":
            # The leaf stands just inside the room's face, closing the opening.
            extras.append(pm.rounded_box("door", (width, 0.1, top), (x, -0.04, top / 2), m["door"],
                                         bevel_share=0.02))
            for row in range(2):
                extras.append(pm.rounded_box("panel", (width * 0.7, 0.05, top * 0.34),
                                             (x, -0.11, top * (0.28 + row * 0.42)), m["door"], bevel_share=0.05))
            extras.append(pm.ellipsoid("knob", (x + width * 0.36, -0.16, top * 0.48), (0.1, 0.08, 0.1), m["knob"]))
        else:
            extras.append(pm.rounded_box("sill", (width + 0.5, 0.4, 0.14), (x, -0.1, bottom - 0.07), m["frame"]))
            extras.append(slab("sky", (width, 0.05, top - bottom), (x, THICK * 0.9, bottom + (top - bottom) / 2),
                               m["sky"]))
            extras.append(slab("glass_bar_v", (0.1, 0.08, top - bottom), (x, THICK * 0.5, bottom + (top - bottom) / 2),
                               m["frame"]))
            extras.append(slab("glass_bar_h", (width, 0.08, 0.1), (x, THICK * 0.5, bottom + (top - bottom) / 2),
                               m["frame"]))
    shell = pm.join(parts, "wall") if len(parts) > 1 else parts[0]
    shell.name = "wall"
    planar_uv(shell)
    objects = [shell] + extras
    for obj in extras:
        pm.smart_uv(obj)
    whole = pm.join(objects, "Wall")
    pm.bake_ambient_occlusion(whole, rays=24, distance=0.4, strength=0.35)
    pm.export_glb(os.path.join(OUT, f"room_wall_{kind}.glb"))


def floor():
    pm.reset_scene()
    m = materials()
    body = slab("Floor", (LENGTH, LENGTH, 0.3), (0, 0, -0.15), m["main"])
    planar_uv(body)
    pm.export_glb(os.path.join(OUT, "room_floor.glb"))


floor()
for wall_type in TYPES:
    wall(wall_type)
