# SPDX-License-Identifier: MIT
# Helpers shared by every model family script: run inside Blender (`blender -b --python`). Shapes are
# built round (subdivided and cast to spheres, or bevelled boxes), coloured with one flat material each,
# shaded by ambient occlusion baked into a colour attribute, rigged with plainly named bones and
# animated with one action per clip. Blender is z-up and its models face -Y; the glTF exporter turns
# that into y-up facing +Z.
import json
import math
import os
import struct
import sys

import bpy
import bmesh
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 30

# The palette's darkest and lightest: nothing lit is pure black or pure white.
NAVY = "#292B38"
CREAM = "#FCF7ED"


def output_path(default_name):
    """The .glb to write: the argument after `--`, else assets/Models/<default_name>."""
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    if args:
        return os.path.abspath(args[0])
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", "assets", "Models", default_name)


def reset_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.frame_start = 0
    return scene


def srgb_to_linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def rgba(hex_colour, alpha=1.0):
    """#RRGGBB as linear RGBA, which is what Blender's colour sockets and glTF factors hold."""
    value = hex_colour.lstrip("#")
    r, g, b = (int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return (srgb_to_linear(r), srgb_to_linear(g), srgb_to_linear(b), alpha)


def material(name, hex_colour, shader=None, roughness=0.6):
    """A flat-colour material. `shader` names the engine shader to draw it with (a glTF extra)."""
    mat = bpy.data.materials.get(name) or bpy.data.materials.new(name)
    mat.use_nodes = True
    principled = mat.node_tree.nodes.get("Principled BSDF")
    principled.inputs["Base Color"].default_value = rgba(hex_colour)
    principled.inputs["Roughness"].default_value = roughness
    principled.inputs["Specular"].default_value = 0.2
    mat.diffuse_color = rgba(hex_colour)
    if shader:
        mat["shader"] = shader
    return mat


def _finish(obj, name, mat, smooth=True):
    obj.name = name
    obj.data.name = name
    if mat is not None:
        obj.data.materials.clear()
        obj.data.materials.append(mat)
    if smooth:
        for polygon in obj.data.polygons:
            polygon.use_smooth = True
    return obj


def apply_modifiers(obj):
    bpy.context.view_layer.objects.active = obj
    for modifier in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=modifier.name)


def ellipsoid(name, centre, radii, mat, level=2, rotation=(0, 0, 0)):
    """A round blob: a cube subdivided `level` times and cast to a sphere, then scaled to `radii`.
    Quads everywhere, so it stays smooth at few triangles."""
    bpy.ops.mesh.primitive_cube_add(size=2.0, location=(0, 0, 0))
    obj = bpy.context.active_object
    subdivision = obj.modifiers.new("Subdivision", "SUBSURF")
    subdivision.levels = level
    subdivision.render_levels = level
    cast = obj.modifiers.new("Cast", "CAST")
    cast.factor = 1.0
    cast.cast_type = "SPHERE"
    apply_modifiers(obj)
    obj.scale = radii
    obj.rotation_euler = Euler([math.radians(a) for a in rotation])
    obj.location = centre
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    return _finish(obj, name, mat)


def limb(name, start, end, radius, mat, level=2):
    """A sausage from `start` to `end`: an ellipsoid stretched along the segment, for arms and legs."""
    start, end = Vector(start), Vector(end)
    axis = end - start
    half = axis.length / 2 + radius * 0.6
    obj = ellipsoid(name, (0, 0, 0), (radius, radius, half), mat, level)
    rotation = Vector((0, 0, 1)).rotation_difference(axis.normalized())
    obj.matrix_world = Matrix.Translation((start + end) / 2) @ rotation.to_matrix().to_4x4()
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    return obj


def rounded_box(name, size, centre, mat, bevel_share=0.04, segments=2, level=0):
    """A box of `size` with every edge bevelled (about 4 % of its size, two segments), optionally
    subdivided on top for a softer toy look."""
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=(0, 0, 0))
    obj = bpy.context.active_object
    obj.scale = size
    bpy.ops.object.transform_apply(scale=True)
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    bevel.width = max(size) * bevel_share
    bevel.segments = segments
    bevel.limit_method = "NONE"
    if level > 0:
        subdivision = obj.modifiers.new("Subdivision", "SUBSURF")
        subdivision.levels = level
    apply_modifiers(obj)
    obj.location = centre
    bpy.ops.object.transform_apply(location=True)
    return _finish(obj, name, mat, smooth=True)


def join(objects, name):
    bpy.ops.object.select_all(action="DESELECT")
    for obj in objects:
        obj.select_set(True)
    bpy.context.view_layer.objects.active = objects[0]
    bpy.ops.object.join()
    joined = bpy.context.active_object
    joined.name = name
    joined.data.name = name
    return joined


def smart_uv(obj, uv_name="UVMap"):
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    if not obj.data.uv_layers:
        obj.data.uv_layers.new(name=uv_name)
    obj.data.uv_layers.active_index = 0
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(66), island_margin=0.02)
    bpy.ops.object.mode_set(mode="OBJECT")


def _hemisphere(count):
    """`count` fixed directions spread over the +z hemisphere (a golden-angle spiral), so the bake
    gives the same colours on every run."""
    directions = []
    for i in range(count):
        z = 1.0 - (i + 0.5) / count
        r = math.sqrt(max(0.0, 1.0 - z * z))
        angle = i * math.pi * (3.0 - math.sqrt(5.0))
        directions.append(Vector((r * math.cos(angle), r * math.sin(angle), z)))
    return directions


def bake_ambient_occlusion(obj, rays=48, strength=0.45, distance=0.08):
    """Ambient occlusion baked into the colour attribute "Col" (exported as COLOR_0): for each vertex,
    the share of rays over its normal's hemisphere that meet the model within `distance` (a crease's
    size, not the model's), mixed towards white so creases darken without greying flat colours."""
    from mathutils.bvhtree import BVHTree

    mesh = obj.data
    tree = BVHTree.FromObject(obj, bpy.context.evaluated_depsgraph_get())
    directions = _hemisphere(rays)
    up = Vector((0, 0, 1))
    shade = []
    for vertex in mesh.vertices:
        normal = vertex.normal.normalized()
        turn = up.rotation_difference(normal)
        origin = vertex.co + normal * 1e-4
        hits = 0
        for direction in directions:
            location, _, _, _ = tree.ray_cast(origin, turn @ direction, distance)
            hits += location is not None
        shade.append(1.0 - strength * hits / rays)
    attribute = mesh.color_attributes.get("Col") or mesh.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
    mesh.color_attributes.active_color = attribute
    for loop in mesh.loops:
        value = shade[loop.vertex_index]
        attribute.data[loop.index].color = (value, value, value, 1.0)


# ------------------------------------------------------------------------------------------ rigging


def build_armature(name, bones):
    """`bones`: (name, head, tail, parent or None) in armature space. Returns the armature object."""
    data = bpy.data.armatures.new(name)
    arm = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, head, tail, parent in bones:
        bone = data.edit_bones.new(bone_name)
        bone.head = head
        bone.tail = tail
        bone.roll = 0.0
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return arm


def skin_to(obj, arm, weights_of):
    """Skins `obj` to `arm`. `weights_of(vertex)` gives {bone: weight} for each vertex; weights are
    normalised and at most four kept (what the engine reads)."""
    groups = {}
    for vertex in obj.data.vertices:
        weights = sorted(weights_of(vertex).items(), key=lambda item: -item[1])[:4]
        total = sum(w for _, w in weights) or 1.0
        for bone, weight in weights:
            if bone not in groups:
                groups[bone] = obj.vertex_groups.new(name=bone)
            groups[bone].add([vertex.index], weight / total, "REPLACE")
    modifier = obj.modifiers.new("Armature", "ARMATURE")
    modifier.object = arm
    obj.parent = arm


def add_region_uv(obj, region_of, name="Regions"):
    """A second UV set that tells the clothing masks where each vertex lies: every vertex of a region
    sits at one point, so a mask texture hides a region by one rectangle (see assets/Models/README.md)."""
    points = {"chest": (0.25, 0.25), "legs": (0.75, 0.25), None: (0.5, 0.75)}
    layer = obj.data.uv_layers.new(name=name)
    for loop in obj.data.loops:
        layer.data[loop.index].uv = points[region_of(obj.data.vertices[loop.vertex_index])]


# ---------------------------------------------------------------------------------------- keyframing


class Clip:
    """One action on the armature: keys pose bones in the armature's own axes (a rotation about the
    armature's x turns the bone about its head the same way whatever its roll), and gathers events."""

    def __init__(self, arm, name, frames, loop=True):
        self.arm = arm
        self.name = name
        self.frames = frames
        self.loop = loop
        self.events = []
        self.action = bpy.data.actions.new(name)
        self.action.use_fake_user = True
        arm.animation_data_create()
        arm.animation_data.action = self.action
        for pose_bone in arm.pose.bones:
            pose_bone.rotation_mode = "QUATERNION"

    def _rest(self, bone):
        return self.arm.data.bones[bone].matrix_local.to_quaternion()

    def key(self, frame, poses):
        """`poses`: {bone: {"rot": (x, y, z) degrees, "loc": (x, y, z), "scale": s or (x, y, z)}}.
        Every bone the clip ever keys should be keyed on its first and last frame."""
        for bone, pose in poses.items():
            pose_bone = self.arm.pose.bones[bone]
            rest = self._rest(bone)
            if "rot" in pose:
                turn = Euler([math.radians(a) for a in pose["rot"]], "XYZ").to_quaternion()
                pose_bone.rotation_quaternion = rest.inverted() @ turn @ rest
                pose_bone.keyframe_insert("rotation_quaternion", frame=frame, group=bone)
            if "loc" in pose:
                pose_bone.location = rest.inverted() @ Vector(pose["loc"])
                pose_bone.keyframe_insert("location", frame=frame, group=bone)
            if "scale" in pose:
                s = pose["scale"]
                s = (s, s, s) if isinstance(s, (int, float)) else s
                # Scale is along the bone's own axes; map armature axes onto them.
                local = rest.inverted().to_matrix() @ Vector(s)
                pose_bone.scale = tuple(abs(c) for c in local)
                pose_bone.keyframe_insert("scale", frame=frame, group=bone)

    def event(self, frame, name):
        self.events.append({"time": frame / FPS, "name": name})

    def finish(self):
        """Stashes the action on its own NLA track so the exporter writes it as its own animation."""
        self.action["loop"] = 1 if self.loop else 0
        self.action["events"] = json.dumps(self.events)
        self.action.frame_range = (0, self.frames)
        track = self.arm.animation_data.nla_tracks.new()
        track.name = self.name
        strip = track.strips.new(self.name, 0, self.action)
        strip.action_frame_end = self.frames
        self.arm.animation_data.action = None
        return self


def clear_pose(arm):
    for pose_bone in arm.pose.bones:
        pose_bone.rotation_quaternion = Quaternion()
        pose_bone.location = (0, 0, 0)
        pose_bone.scale = (1, 1, 1)


# ------------------------------------------------------------------------------------------- export


def export_glb(path, clips=()):
    """Writes the scene as one .glb and records each clip's length, loop flag and events in the
    extras of its glTF animation, which the engine's loader reads."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_texcoords=True,
        export_normals=True,
        export_colors=True,
        export_materials="EXPORT",
        export_skins=True,
        export_all_influences=False,
        export_animations=True,
        export_nla_strips=True,
        export_force_sampling=True,
        export_frame_range=False,
        export_def_bones=False,
        export_extras=True,
        export_yup=True,
        export_apply=False,
    )
    annotate_animations(path, {clip.name: clip for clip in clips})


def annotate_animations(path, clips):
    with open(path, "rb") as source:
        data = source.read()
    magic, version, _ = struct.unpack_from("<III", data, 0)
    assert magic == 0x46546C67 and version == 2
    json_length, json_kind = struct.unpack_from("<II", data, 12)
    document = json.loads(data[20:20 + json_length].decode("utf-8"))
    rest = data[20 + json_length:]
    for animation in document.get("animations", []):
        clip = clips.get(animation.get("name"))
        if clip is None:
            continue
        extras = animation.setdefault("extras", {})
        extras.pop("events", None)
        extras.pop("loop", None)
        extras["length"] = round(clip.frames / FPS, 6)
        extras["loop"] = clip.loop
        extras["events"] = clip.events
    text = json.dumps(document, separators=(",", ":")).encode("utf-8")
    text += b" " * ((4 - len(text) % 4) % 4)
    body = struct.pack("<II", len(text), json_kind) + text + rest
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)
