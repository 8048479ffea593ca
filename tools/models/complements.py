# SPDX-License-Identifier: MIT
# The pet's complements: hats, face pieces and back pieces, one model each, writing
# assets/Models/<prefab>.glb for every complement of the catalogue that has one. Each model's origin is
# the holder it hangs from on the pet (see tools/models/pet.py): a hat's on top of the head, a face
# piece's in front of the eyes, a back piece's on the middle of the back. Blender axes: z up, the pet's
# front is -Y, its left +X. Run by tools/make-models.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pibo_models as pm  # noqa: E402
import bpy  # noqa: E402

RED = "#E4574B"
YELLOW = "#F4C542"
GREEN = "#6CBF5A"
BLUE = "#4C8DDB"
PINK = "#F29AC0"
GOLD = "#E8B547"
PURPLE = "#6A4C9C"
ORANGE = "#F28C33"

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models")


def cylinder(name, radius, depth, centre, mat, vertices=32, rotation=(0, 0, 0), bevel=0.2):
    bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth, location=centre,
                                        rotation=[math.radians(a) for a in rotation])
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(radius, depth) * bevel
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat)


def cone(name, bottom, top, depth, centre, mat, vertices=32):
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom, radius2=top, depth=depth, location=centre)
    obj = bpy.context.active_object
    modifier = obj.modifiers.new("Bevel", "BEVEL")
    modifier.width = min(bottom, depth) * 0.08
    modifier.segments = 2
    modifier.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat)


def torus(name, major, minor, centre, mat, rotation=(0, 0, 0)):
    bpy.ops.mesh.primitive_torus_add(major_radius=major, minor_radius=minor, major_segments=40, minor_segments=12,
                                     location=centre, rotation=[math.radians(a) for a in rotation])
    return pm._finish(bpy.context.active_object, name, mat)


def save(prefab, parts):
    model = pm.join(parts, prefab)
    pm.bake_ambient_occlusion(model, distance=0.04)
    pm.export_glb(os.path.join(OUT, prefab + ".glb"))


def cap():
    pm.reset_scene()
    cloth = pm.material("Cap", BLUE)
    brim = pm.material("Cap_Brim", pm.CREAM)
    dome = pm.ellipsoid("dome", (0, 0, -0.06), (0.25, 0.25, 0.17), cloth, level=3)
    # Only the top half shows above the head; the rest sinks into it.
    peak = pm.ellipsoid("peak", (0, -0.25, -0.1), (0.17, 0.13, 0.018), brim, level=2)
    button = pm.ellipsoid("button", (0, 0, 0.11), (0.03, 0.03, 0.02), brim)
    save("complement_hat_cap", [dome, peak, button])


def crown():
    pm.reset_scene()
    gold = pm.material("Crown", GOLD, roughness=0.3)
    gem = pm.material("Crown_Gem", RED, roughness=0.2)
    # Worn low, where the head is as wide as the band.
    parts = [cylinder("band", 0.205, 0.09, (0, 0, -0.06), gold, vertices=40, bevel=0.15)]
    for i in range(6):
        angle = 2 * math.pi * i / 6
        x, y = 0.19 * math.sin(angle), -0.19 * math.cos(angle)
        parts.append(cone(f"spike{i}", 0.05, 0.0, 0.12, (x, y, 0.04), gold, vertices=12))
        parts.append(pm.ellipsoid(f"tip{i}", (x, y, 0.105), (0.022, 0.022, 0.022), gold, level=1))
    parts.append(pm.ellipsoid("gem", (0, -0.21, -0.06), (0.03, 0.015, 0.03), gem))
    save("complement_hat_crown", parts)


def christmas_hat():
    pm.reset_scene()
    red = pm.material("Christmas_Hat", RED)
    white = pm.material("Christmas_Hat_Trim", pm.CREAM)
    body = cone("cone", 0.22, 0.03, 0.3, (0, 0, 0.1), red)
    body.rotation_euler = (math.radians(12), 0, 0)
    body.location = (0, 0.02, 0.06)
    bpy.ops.object.transform_apply(location=True, rotation=True)
    trim = torus("trim", 0.21, 0.045, (0, 0, -0.07), white)
    pom = pm.ellipsoid("pom", (0, 0.09, 0.22), (0.055, 0.055, 0.055), white)
    save("complement_christmas_hat", [body, trim, pom])


def halloween_hat():
    pm.reset_scene()
    dark = pm.material("Witch_Hat", PURPLE)
    band = pm.material("Witch_Hat_Band", ORANGE)
    brim = cylinder("brim", 0.36, 0.025, (0, 0, -0.06), dark, vertices=40, bevel=0.4)
    body = cone("cone", 0.2, 0.02, 0.34, (0, 0, 0.15), dark)
    body.rotation_euler = (math.radians(-10), 0, 0)
    body.location = (0, 0.02, 0.12)
    bpy.ops.object.transform_apply(location=True, rotation=True)
    ribbon = cylinder("band", 0.195, 0.05, (0, 0, -0.01), band, vertices=40, bevel=0.2)
    save("complement_halloween_hat", [brim, body, ribbon])


def glasses(prefab, lens_colour, frame_colour, filled):
    pm.reset_scene()
    frame = pm.material(prefab + "_Frame", frame_colour, roughness=0.3)
    parts = []
    for side in (1, -1):
        parts.append(torus(f"rim{side}", 0.068, 0.014, (0.1 * side, -0.03, 0), frame, rotation=(90, 0, 0)))
        # Arms back along the sides of the head to the ears.
        parts.append(pm.limb(f"arm{side}", (0.165 * side, -0.02, 0.01), (0.235 * side, 0.1, 0.02), 0.011, frame))
        if filled:
            lens = pm.material(prefab + "_Lens", lens_colour, roughness=0.15)
            parts.append(pm.ellipsoid(f"lens{side}", (0.1 * side, -0.03, 0), (0.062, 0.012, 0.062), lens, level=2))
    parts.append(pm.limb("bridge", (-0.035, -0.035, 0.02), (0.035, -0.035, 0.02), 0.012, frame))
    save(prefab, parts)


def mask():
    """A domino mask: a wide, flat ring round each eye joined over the nose, with pointed wings, so
    the pet's own eyes still look out through it."""
    pm.reset_scene()
    pink = pm.material("Mask", PINK)
    trim = pm.material("Mask_Trim", GOLD, roughness=0.3)
    parts = []
    for side in (1, -1):
        ring = torus(f"ring{side}", 0.072, 0.03, (0.1 * side, -0.02, 0.0), pink, rotation=(90, 0, 0))
        ring.scale = (1.0, 0.5, 0.8)
        bpy.context.view_layer.objects.active = ring
        bpy.ops.object.transform_apply(scale=True)
        parts.append(ring)
        parts.append(pm.ellipsoid(f"wing{side}", (0.19 * side, -0.01, 0.035), (0.05, 0.02, 0.032), pink, level=2,
                                  rotation=(0, 30 * side, 0)))
        parts.append(pm.ellipsoid(f"tip{side}", (0.225 * side, -0.0, 0.06), (0.026, 0.014, 0.026), trim))
    parts.append(pm.limb("bridge", (-0.03, -0.035, 0.02), (0.03, -0.035, 0.02), 0.02, pink))
    save("complement_face_mask", parts)


def backpack():
    pm.reset_scene()
    bag = pm.material("Backpack", GREEN)
    detail = pm.material("Backpack_Pocket", YELLOW)
    body = pm.rounded_box("bag", (0.26, 0.13, 0.27), (0, 0.08, 0.02), bag, bevel_share=0.2, segments=3)
    pocket = pm.rounded_box("pocket", (0.17, 0.05, 0.11), (0, 0.16, -0.04), detail, bevel_share=0.25, segments=3)
    flap = pm.ellipsoid("flap", (0, 0.1, 0.14), (0.13, 0.075, 0.04), bag)
    save("complement_back_backpack", [body, pocket, flap])


def cape():
    pm.reset_scene()
    red = pm.material("Cape", RED)
    clasp = pm.material("Cape_Clasp", GOLD, roughness=0.3)
    # A cone cut to its back half: wide at the hem, narrow at the neck, curving round the body.
    bpy.ops.mesh.primitive_cone_add(vertices=48, radius1=0.3, radius2=0.15, depth=0.42, end_fill_type="NOTHING",
                                    location=(0, -0.04, -0.08))
    sheet = bpy.context.active_object
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="DESELECT")
    bpy.ops.object.mode_set(mode="OBJECT")
    for vertex in sheet.data.vertices:
        vertex.select = vertex.co.y < -0.02
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.delete(type="VERT")
    bpy.ops.object.mode_set(mode="OBJECT")
    solid = sheet.modifiers.new("Solidify", "SOLIDIFY")
    solid.thickness = 0.015
    bevel = sheet.modifiers.new("Bevel", "BEVEL")
    bevel.width = 0.006
    bevel.segments = 2
    pm.apply_modifiers(sheet)
    sheet = pm._finish(sheet, "sheet", red)
    knots = [pm.ellipsoid(f"clasp{side}", (0.14 * side, -0.02, 0.13), (0.03, 0.02, 0.03), clasp) for side in (1, -1)]
    save("complement_back_cape", [sheet] + knots)


def wings():
    pm.reset_scene()
    feather = pm.material("Wings", "#D9EEF7")
    tip = pm.material("Wings_Tip", "#8CCBE6")
    parts = []
    for side in (1, -1):
        # Raised and swept up from the shoulder blades, so they show over the shoulders from the front.
        parts.append(pm.ellipsoid(f"wing{side}", (0.19 * side, 0.07, 0.16), (0.21, 0.035, 0.13), feather, level=3,
                                  rotation=(0, -38 * side, -20 * side)))
        parts.append(pm.ellipsoid(f"tip{side}", (0.33 * side, 0.11, 0.28), (0.09, 0.03, 0.065), tip, level=2,
                                  rotation=(0, -38 * side, -20 * side)))
    parts.append(pm.ellipsoid("root", (0, 0.02, 0.08), (0.05, 0.03, 0.05), feather))
    save("complement_back_wings", parts)


cap()
crown()
christmas_hat()
halloween_hat()
glasses("complement_face_glasses", "#BFE3F2", pm.NAVY, False)
glasses("complement_face_sunglasses", pm.NAVY, RED, True)
mask()
backpack()
cape()
wings()
