# SPDX-License-Identifier: MIT
# The pet: a round toy about one unit tall with a big head, on the shared skeleton, with a clip for
# every animation state the game reads. Run by tools/make-models; writes assets/Models/pet.glb.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pibo_models as pm  # noqa: E402
import bmesh  # noqa: E402
import bpy  # noqa: E402

pm.reset_scene()

BODY = pm.material("Body", "#B07A4F", shader="Character")
EYE = pm.material("Eye", pm.NAVY, roughness=0.3)
SHINE = pm.material("Eye_Highlight", pm.CREAM, shader="Unlit")
MOUTH = pm.material("Mouth", "#6B2E2A")
CHEEK = pm.material("Cheek", "#F29AC0")
INNER_EAR = pm.material("Ear_Inner", "#F5C6A5")

# Proportions (Blender axes: z up, the pet faces -Y, its left is +X).
HEAD_Z, HEAD_R = 0.70, 0.27
BODY_Z = 0.33
WAIST_Z = 0.30

parts = []
parts.append(pm.ellipsoid("torso", (0, 0, BODY_Z), (0.21, 0.19, 0.2), BODY, level=3))
parts.append(pm.ellipsoid("head", (0, 0, HEAD_Z), (HEAD_R * 1.05, HEAD_R * 0.95, HEAD_R), BODY, level=3))
for side in (1, -1):
    x = 0.16 * side
    parts.append(pm.ellipsoid(f"ear{side}", (x, 0.02, 0.93), (0.085, 0.05, 0.095), BODY, level=2,
                              rotation=(0, -25 * side, 0)))
    parts.append(pm.ellipsoid(f"inner_ear{side}", (x * 0.98, -0.022, 0.925), (0.055, 0.015, 0.065), INNER_EAR,
                              level=2, rotation=(0, -25 * side, 0)))
    parts.append(pm.limb(f"upper_arm{side}", (0.17 * side, 0, 0.45), (0.25 * side, -0.01, 0.37), 0.055, BODY))
    parts.append(pm.limb(f"lower_arm{side}", (0.25 * side, -0.01, 0.37), (0.29 * side, -0.02, 0.3), 0.05, BODY))
    parts.append(pm.ellipsoid(f"hand{side}", (0.305 * side, -0.025, 0.27), (0.06, 0.055, 0.06), BODY))
    parts.append(pm.limb(f"upper_leg{side}", (0.095 * side, 0, 0.2), (0.1 * side, 0, 0.12), 0.075, BODY))
    parts.append(pm.limb(f"lower_leg{side}", (0.1 * side, 0, 0.12), (0.1 * side, -0.005, 0.07), 0.068, BODY))
    parts.append(pm.ellipsoid(f"foot{side}", (0.1 * side, -0.04, 0.04), (0.075, 0.1, 0.045), BODY))
    # Face: eyes with a highlight, pink cheeks.
    eye_x = 0.1 * side
    parts.append(pm.ellipsoid(f"eye{side}", (eye_x, -0.235, 0.73), (0.048, 0.03, 0.062), EYE, level=2))
    parts.append(pm.ellipsoid(f"shine{side}", (eye_x - 0.014, -0.262, 0.753), (0.016, 0.008, 0.018), SHINE,
                              level=1))
    # Sunk into the face so only a flat blush shows, never a disc standing off the silhouette.
    # Turned to lie along the head's surface there (its normal leans about 30 degrees outwards).
    parts.append(pm.ellipsoid(f"cheek{side}", (0.148 * side, -0.207, 0.645), (0.038, 0.011, 0.024), CHEEK,
                              level=2, rotation=(0, 0, 30 * side)))
# A small smile: two strokes meeting low in the middle.
for side in (1, -1):
    parts.append(pm.limb(f"mouth{side}", (0, -0.256, 0.622), (0.038 * side, -0.252, 0.634), 0.012, MOUTH, level=2))
parts.append(pm.ellipsoid("tail", (0, 0.2, 0.24), (0.07, 0.07, 0.07), BODY))

# Which bone each part follows, and the body regions clothes cover.
owner = {"torso": None, "head": "head", "mouth1": "head", "mouth-1": "head", "tail": "tail"}
for side, suffix in ((1, "L"), (-1, "R")):
    for stem in ("ear", "inner_ear"):
        owner[f"{stem}{side}"] = f"ear.{suffix}"
    for stem in ("upper_arm", "lower_arm", "hand", "upper_leg", "lower_leg", "foot"):
        owner[f"{stem}{side}"] = f"{stem}.{suffix}"
    owner[f"eye{side}"] = f"eye.{suffix}"
    owner[f"shine{side}"] = f"eye.{suffix}"
    owner[f"cheek{side}"] = "head"

region_of_part = {"torso": None}
for side in (1, -1):
    region_of_part[f"upper_arm{side}"] = "chest"
    region_of_part[f"upper_leg{side}"] = "legs"
    region_of_part[f"lower_leg{side}"] = "legs"

# Tag every vertex with its part before joining, through a vertex group per part.
for obj in parts:
    group = obj.vertex_groups.new(name="part:" + obj.name)
    group.add([v.index for v in obj.data.vertices], 1.0, "REPLACE")
pet = pm.join(parts, "Pet")
part_groups = {g.index: g.name[5:] for g in pet.vertex_groups if g.name.startswith("part:")}


def part_of(vertex):
    for element in vertex.groups:
        if element.group in part_groups:
            return part_groups[element.group]
    return "torso"


bones = [
    ("root", (0, 0, 0), (0, 0, 0.1), None),
    ("hips", (0, 0, 0.2), (0, 0, 0.3), "root"),
    ("spine", (0, 0, 0.3), (0, 0, 0.4), "hips"),
    ("chest", (0, 0, 0.4), (0, 0, 0.5), "spine"),
    ("neck", (0, 0, 0.5), (0, 0, 0.55), "chest"),
    ("head", (0, 0, 0.55), (0, 0, 0.95), "neck"),
    ("tail", (0, 0.16, 0.24), (0, 0.26, 0.28), "hips"),
]
for side, suffix in ((1, "L"), (-1, "R")):
    bones += [
        (f"ear.{suffix}", (0.14 * side, 0.02, 0.86), (0.19 * side, 0.02, 0.98), "head"),
        (f"eye.{suffix}", (0.1 * side, -0.2, 0.73), (0.1 * side, -0.3, 0.73), "head"),
        (f"upper_arm.{suffix}", (0.17 * side, 0, 0.45), (0.25 * side, -0.01, 0.37), "chest"),
        (f"lower_arm.{suffix}", (0.25 * side, -0.01, 0.37), (0.29 * side, -0.02, 0.3), f"upper_arm.{suffix}"),
        (f"hand.{suffix}", (0.29 * side, -0.02, 0.3), (0.31 * side, -0.03, 0.24), f"lower_arm.{suffix}"),
        (f"upper_leg.{suffix}", (0.1 * side, 0, 0.2), (0.1 * side, 0, 0.12), "hips"),
        (f"lower_leg.{suffix}", (0.1 * side, 0, 0.12), (0.1 * side, 0, 0.07), f"upper_leg.{suffix}"),
        (f"foot.{suffix}", (0.1 * side, 0, 0.07), (0.1 * side, -0.12, 0.04), f"lower_leg.{suffix}"),
    ]
arm = pm.build_armature("Armature", bones)


def smoothstep(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def weights_of(vertex):
    part = part_of(vertex)
    bone = owner.get(part)
    if bone:
        return {bone: 1.0}
    # The torso bends softly from the hips through the spine to the chest.
    z = vertex.co.z
    up = smoothstep(0.22, 0.5, z)
    weights = {"hips": max(0.0, 1 - 2 * up), "spine": 1 - abs(2 * up - 1), "chest": max(0.0, 2 * up - 1)}
    return {b: w for b, w in weights.items() if w > 0.001}


def region_of(vertex):
    part = part_of(vertex)
    if part == "torso":
        return "chest" if vertex.co.z >= WAIST_Z else "legs"
    return region_of_part.get(part)


pm.smart_uv(pet)
pm.add_region_uv(pet, region_of)
pm.bake_ambient_occlusion(pet)
pm.skin_to(pet, arm, weights_of)

# ------------------------------------------------------------------------------------------ clothes
# Each cloth model is a shell of the body regions it covers, pushed out along the normals so it sits
# just over the skin, on the same bones and weights: it bends with the pet, and the masks hide the skin
# underneath. Its colour is the cloth's texture over the body's texture space; white here.
CLOTH = "#FCF7ED"


def cloth_shell(name, parts_kept, offset, keep=None):
    shell = pet.copy()
    shell.data = pet.data.copy()
    bpy.context.scene.collection.objects.link(shell)
    shell.name = name
    shell.data.name = name
    shell.data.materials.clear()
    shell.data.materials.append(pm.material(name, CLOTH))
    mesh = bmesh.new()
    mesh.from_mesh(shell.data)
    deform = mesh.verts.layers.deform.active
    part_index = {index: part for index, part in part_groups.items()}
    doomed = []
    for vertex in mesh.verts:
        part = next((part_index[g] for g in vertex[deform].keys() if g in part_index), "torso")
        if part not in parts_kept or (keep is not None and not keep(part, vertex.co)):
            doomed.append(vertex)
    bmesh.ops.delete(mesh, geom=doomed, context="VERTS")
    for vertex in mesh.verts:
        vertex.co += vertex.normal * offset
    mesh.to_mesh(shell.data)
    mesh.free()
    while len(shell.data.uv_layers) > 1:
        shell.data.uv_layers.remove(shell.data.uv_layers[-1])
    return shell


def sided(*stems):
    return {f"{stem}{side}" for stem in stems for side in (1, -1)}


def above_waist(part, co):
    return part != "torso" or co.z >= WAIST_Z - 0.03


def below_waist(part, co):
    return part != "torso" or co.z <= WAIST_Z + 0.03


def hem(name, top_z, bottom_z, top_radius, bottom_radius, thickness):
    """A skirt or a coat's tail: an open cone round the hips, skinned to them alone."""
    bpy.ops.mesh.primitive_cone_add(vertices=32, radius1=bottom_radius, radius2=top_radius,
                                    depth=top_z - bottom_z, end_fill_type="NOTHING",
                                    location=(0, 0, (top_z + bottom_z) / 2))
    skirt = bpy.context.active_object
    skirt.scale = (1.0, 0.92, 1.0)
    bpy.ops.object.transform_apply(scale=True)
    solid = skirt.modifiers.new("Solidify", "SOLIDIFY")
    solid.thickness = thickness
    bevel = skirt.modifiers.new("Bevel", "BEVEL")
    bevel.width = thickness * 0.45
    bevel.segments = 2
    pm.apply_modifiers(skirt)
    for polygon in skirt.data.polygons:
        polygon.use_smooth = True
    skirt.vertex_groups.new(name="hips").add([v.index for v in skirt.data.vertices], 1.0, "REPLACE")
    skirt.name = name
    return skirt


def with_hem(shell, skirt):
    skirt.data.materials.clear()
    skirt.data.materials.append(shell.data.materials[0])
    bpy.ops.object.select_all(action="DESELECT")
    skirt.select_set(True)
    bpy.context.view_layer.objects.active = skirt
    shade = skirt.data.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
    for loop in skirt.data.loops:
        shade.data[loop.index].color = (1.0, 1.0, 1.0, 1.0)
    uv = skirt.data.uv_layers.new(name=shell.data.uv_layers[0].name)
    for loop in skirt.data.loops:
        co = skirt.data.vertices[loop.vertex_index].co
        uv.data[loop.index].uv = (0.5 + math.atan2(co.y, co.x) / (2 * math.pi), co.z * 2)
    joined = pm.join([shell, skirt], shell.name)
    return joined


ARMS = sided("upper_arm")
LEGS = sided("upper_leg", "lower_leg")
cloth_shell("Cloth_Shirt", {"torso"} | ARMS, 0.014, above_waist)
cloth_shell("Cloth_Pants", {"torso"} | LEGS, 0.014, below_waist)
cloth_shell("Cloth_Christmas_Jacket", {"torso"} | ARMS | sided("lower_arm"), 0.022, above_waist)
cloth_shell("Cloth_Christmas_Pants", {"torso"} | LEGS, 0.024, below_waist)
with_hem(cloth_shell("Cloth_Dress", {"torso"} | ARMS, 0.016, above_waist),
         hem("Dress_Skirt", WAIST_Z + 0.02, 0.12, 0.205, 0.27, 0.012))
with_hem(cloth_shell("Cloth_Halloween_Tunic", {"torso"} | ARMS | sided("lower_arm"), 0.02, above_waist),
         hem("Tunic_Hem", WAIST_Z + 0.02, 0.1, 0.21, 0.285, 0.014))

# ------------------------------------------------------------------------------------------- clips
L, R = "L", "R"
clips = []


# Keys are in the armature's axes (x to the pet's left, y to its back, z up): a positive turn about y
# swings the left arm in towards the body and the right one out, so a raise is negative on the left.
# The head is big: an arm raised much past the horizontal disappears into it.
def both(stem, left, right):
    return {f"{stem}.L": left, f"{stem}.R": right}


def clip(name, frames, loop=True):
    pm.clear_pose(arm)
    return pm.Clip(arm, name, frames, loop)


def breathing(c, frames, depth=0.03, head_tilt=3.0, sad=False):
    """A breath in and out over the clip; the last key equals the first, so the loop has no pop."""
    droop_head = 24.0 if sad else 0.0
    droop_ear = 60.0 if sad else 0.0
    arm_hang = 30.0 if sad else 22.0
    for i, frame in enumerate((0, frames // 2, frames)):
        inhale = i == 1
        s = 1.0 + (depth if inhale else 0.0)
        pose = {
            "root": {"loc": (0, 0, 0)},
            "chest": {"scale": (s, s, 1.0 + (depth * 0.5 if inhale else 0.0)), "rot": (0, 0, 0)},
            "spine": {"rot": (2.0 if inhale else 0.0, 0, 0)},
            "head": {"rot": (droop_head + (-2.0 if inhale else 0.0), 0, head_tilt if inhale else -head_tilt * 0.3)},
            "hips": {"loc": (0, 0, 0)},
        }
        pose.update(both("ear", {"rot": (0, droop_ear + (6 if inhale else 0), 0)},
                         {"rot": (0, -droop_ear - (6 if inhale else 0), 0)}))
        pose.update(both("upper_arm", {"rot": (0, arm_hang + (4 if inhale else 0), 0)},
                         {"rot": (0, -arm_hang - (4 if inhale else 0), 0)}))
        pose.update(both("eye", {"scale": 1.0}, {"scale": 1.0}))
        c.key(frame, pose)
    # A blink two thirds through the calm idle.
    if not sad:
        for frame, squint in ((frames * 2 // 3 - 2, 1.0), (frames * 2 // 3, 0.15), (frames * 2 // 3 + 2, 1.0)):
            c.key(frame, both("eye", {"scale": (1, 1, squint)}, {"scale": (1, 1, squint)}))


c = clip("idle", 75)
breathing(c, 75)
clips.append(c.finish())

c = clip("idle_sad", 90)
breathing(c, 90, depth=0.02, head_tilt=1.0, sad=True)
clips.append(c.finish())


def gait(name, frames, swing, arm_swing, bob, lean):
    c = clip(name, frames)
    half = frames // 2
    for frame in range(0, frames + 1, max(1, frames // 8)):
        phase = 2 * math.pi * frame / frames
        s = math.sin(phase)
        lift_left = max(0.0, -math.sin(phase)) * 1.0
        lift_right = max(0.0, math.sin(phase)) * 1.0
        pose = {
            "root": {"loc": (0, 0, bob * abs(math.cos(phase)))},
            "hips": {"rot": (0, 0, 6 * s)},
            "spine": {"rot": (lean, 0, 0)},
            "chest": {"rot": (0, 0, -5 * s), "scale": 1.0},
            "head": {"rot": (-lean * 0.5, 3 * s, 0)},
        }
        # Left leg forward (rotated about -x swings the foot towards -Y) at frame 0, right at the half.
        pose.update(both("upper_leg", {"rot": (swing * math.cos(phase), 0, 0)},
                         {"rot": (-swing * math.cos(phase), 0, 0)}))
        pose.update(both("lower_leg", {"rot": (-35 * lift_left, 0, 0)}, {"rot": (-35 * lift_right, 0, 0)}))
        pose.update(both("foot", {"rot": (10 * lift_left, 0, 0)}, {"rot": (10 * lift_right, 0, 0)}))
        pose.update(both("upper_arm", {"rot": (arm_swing * math.cos(phase), 18, 0)},
                         {"rot": (-arm_swing * math.cos(phase), -18, 0)}))
        pose.update(both("ear", {"rot": (0, 8 + 6 * abs(s), 0)}, {"rot": (0, -8 - 6 * abs(s), 0)}))
        c.key(frame, pose)
    # A foot lands when its leg is furthest forward.
    c.event(0, "StepAudio")
    c.event(half, "StepAudio")
    return c.finish()


# Rotation about +x tips a downward leg backwards (its foot towards +Y), so a negative angle is forward.
clips.append(gait("walk", 30, swing=-28, arm_swing=24, bob=0.02, lean=4))
clips.append(gait("run", 20, swing=-45, arm_swing=45, bob=0.05, lean=12))

c = clip("jump", 30, loop=False)
c.key(0, {"root": {"loc": (0, 0, 0), "scale": 1.0}, "spine": {"rot": (0, 0, 0)},
          **both("upper_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
          **both("lower_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
          **both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)})})
# Anticipation: a crouch with the arms back.
c.key(7, {"root": {"loc": (0, 0, -0.06), "scale": (1.12, 1.12, 0.85)}, "spine": {"rot": (14, 0, 0)},
          **both("upper_leg", {"rot": (-40, 0, 0)}, {"rot": (-40, 0, 0)}),
          **both("lower_leg", {"rot": (60, 0, 0)}, {"rot": (60, 0, 0)}),
          **both("upper_arm", {"rot": (50, 10, 0)}, {"rot": (50, -10, 0)})})
# Take-off: stretched, arms up.
c.key(11, {"root": {"loc": (0, 0, 0.08), "scale": (0.9, 0.9, 1.15)}, "spine": {"rot": (-6, 0, 0)},
           **both("upper_leg", {"rot": (10, 0, 0)}, {"rot": (10, 0, 0)}),
           **both("lower_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
           **both("upper_arm", {"rot": (-20, -105, 0)}, {"rot": (-20, 105, 0)})})
# In the air: tucked.
c.key(18, {"root": {"loc": (0, 0, 0.1), "scale": 1.0}, "spine": {"rot": (0, 0, 0)},
           **both("upper_leg", {"rot": (-35, 0, 0)}, {"rot": (-35, 0, 0)}),
           **both("lower_leg", {"rot": (45, 0, 0)}, {"rot": (45, 0, 0)}),
           **both("upper_arm", {"rot": (0, -80, 0)}, {"rot": (0, 80, 0)})})
# Landing: squash.
c.key(23, {"root": {"loc": (0, 0, -0.04), "scale": (1.15, 1.15, 0.82)}, "spine": {"rot": (8, 0, 0)},
           **both("upper_leg", {"rot": (-20, 0, 0)}, {"rot": (-20, 0, 0)}),
           **both("lower_leg", {"rot": (30, 0, 0)}, {"rot": (30, 0, 0)}),
           **both("upper_arm", {"rot": (0, -45, 0)}, {"rot": (0, 45, 0)})})
c.key(30, {"root": {"loc": (0, 0, 0), "scale": 1.0}, "spine": {"rot": (0, 0, 0)},
           **both("upper_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
           **both("lower_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
           **both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)})})
c.event(23, "StepAudio")
clips.append(c.finish())

c = clip("hop", 18, loop=False)
for frame, z, squash in ((0, 0.0, 1.0), (4, -0.03, 0.9), (9, 0.12, 1.08), (14, -0.02, 0.9), (18, 0.0, 1.0)):
    c.key(frame, {"root": {"loc": (0, 0, z), "scale": (2 - squash, 2 - squash, squash)},
                  **both("upper_arm", {"rot": (0, 20 - 80 * max(0, z) / 0.12, 0)},
                         {"rot": (0, -20 + 80 * max(0, z) / 0.12, 0)})})
c.event(14, "StepAudio")
clips.append(c.finish())

c = clip("eat", 48, loop=False)
rest_arms = both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)})
to_mouth = both("upper_arm", {"rot": (-75, 0, -18)}, {"rot": (-75, 0, 18)})
bent = both("lower_arm", {"rot": (-55, 0, -15)}, {"rot": (-55, 0, 15)})
straight = both("lower_arm", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)})
c.key(0, {**rest_arms, **straight, "head": {"rot": (0, 0, 0)}, "neck": {"rot": (0, 0, 0)}})
c.key(8, {**to_mouth, **bent, "head": {"rot": (8, 0, 0)}, "neck": {"rot": (0, 0, 0)}})
for i, frame in enumerate(range(14, 40, 6)):
    c.key(frame, {**to_mouth, **bent, "head": {"rot": (12 if i % 2 == 0 else 2, 0, 0)},
                  "neck": {"rot": (4 if i % 2 == 0 else 0, 0, 0)}})
c.key(48, {**rest_arms, **straight, "head": {"rot": (0, 0, 0)}, "neck": {"rot": (0, 0, 0)}})
c.event(14, "Chew")
clips.append(c.finish())

c = clip("sit", 60)
for frame, breathe in ((0, 1.0), (30, 1.025), (60, 1.0)):
    c.key(frame, {"root": {"loc": (0, 0, -0.07)}, "hips": {"rot": (-12, 0, 0)},
                  "chest": {"scale": (breathe, breathe, 1.0)}, "head": {"rot": (4, 0, 0)},
                  **both("upper_leg", {"rot": (-85, 0, 8)}, {"rot": (-85, 0, -8)}),
                  **both("lower_leg", {"rot": (20, 0, 0)}, {"rot": (20, 0, 0)}),
                  **both("upper_arm", {"rot": (-20, 25, 0)}, {"rot": (-20, -25, 0)})})
clips.append(c.finish())

# Sleeping: lying on its side, rolled a little onto its front and the head lifted off the floor, so a
# hat's brim and a cape's hem rest on the floor instead of sinking into it; eyes closed, breathing.
# The root's turn is 80 degrees onto the left side after a 30 degree roll about the body's long axis.
c = clip("sleep", 90)
for frame, breathe in ((0, 1.0), (45, 1.04), (90, 1.0)):
    c.key(frame, {"root": {"rot": (70.6, 58.5, 73.3), "loc": (-0.42, 0, 0.17)},
                  "head": {"rot": (0, -20, 0)}, "chest": {"scale": (breathe, breathe, 1.0)},
                  **both("eye", {"scale": (1, 1, 0.12)}, {"scale": (1, 1, 0.12)}),
                  **both("ear", {"rot": (0, 30, 0)}, {"rot": (0, -30, 0)}),
                  **both("upper_leg", {"rot": (-40, 0, 0)}, {"rot": (-30, 0, 0)}),
                  **both("lower_leg", {"rot": (50, 0, 0)}, {"rot": (45, 0, 0)}),
                  **both("upper_arm", {"rot": (-40, 30, 0)}, {"rot": (-50, -30, 0)})})
clips.append(c.finish())

c = clip("stun", 40)
for frame in range(0, 41, 5):
    phase = 2 * math.pi * frame / 40
    c.key(frame, {"spine": {"rot": (6 * math.sin(phase), 6 * math.cos(phase), 0)},
                  "head": {"rot": (10 * math.sin(phase), 0, 12 * math.cos(phase))},
                  **both("eye", {"scale": (1, 1, 0.35)}, {"scale": (1, 1, 0.35)}),
                  **both("ear", {"rot": (0, 35, 0)}, {"rot": (0, -35, 0)}),
                  **both("upper_arm", {"rot": (0, 10, 0)}, {"rot": (0, -10, 0)})})
clips.append(c.finish())

c = clip("fall", 20)
for frame in range(0, 21, 5):
    phase = 2 * math.pi * frame / 20
    c.key(frame, {**both("upper_arm", {"rot": (20 * math.sin(phase), -105, 0)},
                         {"rot": (-20 * math.sin(phase), 105, 0)}),
                  **both("upper_leg", {"rot": (-25 * math.sin(phase), 0, 10)},
                         {"rot": (25 * math.sin(phase), 0, -10)}),
                  **both("ear", {"rot": (0, -15, 0)}, {"rot": (0, 15, 0)}),
                  "head": {"rot": (-10, 0, 0)}})
clips.append(c.finish())

# Dying: a wobble, then a fall onto the right side; "dead" holds the last pose. Not onto the back:
# a cape's hem stands far behind the back and would go through the floor. The root's turn is 85
# degrees onto the right side after a 30 degree roll onto the front, as in sleep but mirrored.
lying = {"root": {"rot": (80.1, -59.6, -81.4), "loc": (0.42, 0, 0.18)}, "head": {"rot": (0, 25, 0)},
         **both("eye", {"scale": (1, 1, 0.12)}, {"scale": (1, 1, 0.12)}),
         **both("ear", {"rot": (0, 40, 0)}, {"rot": (0, -40, 0)}),
         **both("upper_arm", {"rot": (0, -60, 0)}, {"rot": (0, 60, 0)}),
         **both("upper_leg", {"rot": (-20, 0, 10)}, {"rot": (-20, 0, -10)})}
standing = {"root": {"rot": (0, 0, 0), "loc": (0, 0, 0)}, "head": {"rot": (0, 0, 0)},
            **both("eye", {"scale": 1.0}, {"scale": 1.0}),
            **both("ear", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)}),
            **both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)}),
            **both("upper_leg", {"rot": (0, 0, 0)}, {"rot": (0, 0, 0)})}
c = clip("die", 40, loop=False)
c.key(0, standing)
c.key(10, {**standing, "head": {"rot": (0, 0, 15)}, "root": {"rot": (0, 8, 0), "loc": (0, 0, 0)}})
c.key(18, {**standing, "head": {"rot": (0, 0, -15)}, "root": {"rot": (0, -8, 0), "loc": (0, 0, 0)}})
c.key(34, {**lying, "root": {"rot": (80.1, -59.6, -81.4), "loc": (0.45, 0, 0.2)}})
c.key(40, lying)
clips.append(c.finish())

c = clip("dead", 30)
c.key(0, lying)
c.key(30, lying)
clips.append(c.finish())

c = clip("interact", 40, loop=False)
c.key(0, {**both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)}), "lower_arm.R": {"rot": (0, 0, 0)},
          "head": {"rot": (0, 0, 0)}})
for frame, wave in ((8, 1), (14, -1), (20, 1), (26, -1), (32, 1)):
    c.key(frame, {"upper_arm.R": {"rot": (0, 105, 0)}, "lower_arm.R": {"rot": (0, 25 * wave, 0)},
                  "upper_arm.L": {"rot": (0, 20, 0)}, "head": {"rot": (0, 0, -6)}})
c.key(40, {**both("upper_arm", {"rot": (0, 20, 0)}, {"rot": (0, -20, 0)}), "lower_arm.R": {"rot": (0, 0, 0)},
           "head": {"rot": (0, 0, 0)}})
clips.append(c.finish())

pm.clear_pose(arm)
pm.export_glb(pm.output_path("pet.glb"), clips)
