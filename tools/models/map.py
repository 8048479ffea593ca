# SPDX-License-Identifier: MIT
# The city map under assets/Models/Map/: the ground with its roads, river, trees and houses
# (map_ground.glb), and one model for each place the player can tap: the supermarket, the bakery
# (Baker), the tower under construction (Skyscraper), the highway bridge (Highway) and the waterfall
# (Upstream). Blender axes: x to the right of the screen, -y towards the player (the bottom of the
# screen), z up; the game turns the map so that its front faces the house camera. Each place stands
# on its origin at the centre of its footprint; the game places it at the position its README lists.
# Run by tools/make-models.
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import pibo_models as pm  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Models", "Map")

RED, YELLOW, GREEN, BLUE, PINK = "#E4574B", "#F4C542", "#6CBF5A", "#4C8DDB", "#F29AC0"
ORANGE, TEAL, GREY = "#F28C33", "#459EA8", "#8C94A3"
PEACH, WOOD, CREAM, NAVY = "#F5C6A5", "#B07A4F", pm.CREAM, pm.NAVY
GRASS, DARK_GRASS, ROAD, WATER, STONE = "#8FCB6B", "#5FA55A", "#5A5F70", "#5FC3D3", "#B8BCC6"

# The ground the camera sees at the map's zoom: 34 wide and, tilted 30° down, 120 deep; a margin
# keeps its edges out of view.
GROUND_WIDTH, GROUND_DEPTH = 44.0, 136.0
# Where the strips cross the city (y of their centre line, and their depth).
HIGHWAY_Y, HIGHWAY_DEPTH = -4.0, 7.0
RIVER_Y, RIVER_DEPTH = 14.0, 6.0


def mat(colour, roughness=0.6):
    return pm.material("map" + colour, colour, roughness=roughness)


def box(size, centre, colour, bevel=0.04, name="part"):
    return pm.rounded_box(name, size, centre, mat(colour), bevel_share=bevel)


def ball(radii, centre, colour, level=2, name="part"):
    return pm.ellipsoid(name, centre, radii, mat(colour), level=level)


def round_prism(bottom, top, height, centre, colour, vertices=16, name="part"):
    """A cylinder (`bottom` == `top`) or a cut cone standing on z, its rims softened."""
    bpy.ops.mesh.primitive_cone_add(vertices=vertices, radius1=bottom, radius2=top, depth=height,
                                    location=centre)
    obj = bpy.context.active_object
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    bevel.width = min(bottom, height) * 0.1
    bevel.segments = 2
    bevel.limit_method = "ANGLE"
    pm.apply_modifiers(obj)
    return pm._finish(obj, name, mat(colour))


def roof(width, depth, height, centre, colour):
    """A pitched roof along x: a box squashed to a ridge."""
    obj = box((width, depth, height), centre, colour, bevel=0.03, name="roof")
    for vertex in obj.data.vertices:
        if vertex.co.z > centre[2]:
            vertex.co.y = centre[1] + (vertex.co.y - centre[1]) * 0.08
    return obj


def tree(x, y, size=1.0, colour=DARK_GRASS):
    return [round_prism(0.35 * size, 0.3 * size, 1.4 * size, (x, y, 0.7 * size), WOOD, vertices=8),
            ball((1.3 * size, 1.3 * size, 1.5 * size), (x, y, 2.4 * size), colour, level=1)]


def little_house(x, y, wall, top):
    return [box((4.0, 3.6, 3.0), (x, y, 1.5), wall),
            roof(4.6, 4.2, 1.6, (x, y, 3.8), top),
            box((1.0, 0.2, 1.8), (x, y - 1.85, 0.9), WOOD),
            box((0.9, 0.2, 0.9), (x - 1.2, y - 1.85, 1.9), "#BFE3F2"),
            box((0.9, 0.2, 0.9), (x + 1.2, y - 1.85, 1.9), "#BFE3F2")]


def finish(parts, name, rays=16, distance=0.6):
    bpy.ops.object.select_all(action="DESELECT")
    whole = pm.join(parts, name)
    pm.smart_uv(whole)
    pm.bake_ambient_occlusion(whole, rays=rays, distance=distance, strength=0.35)
    pm.export_glb(os.path.join(OUT, name + ".glb"))


def ground():
    pm.reset_scene()
    random.seed(7)
    parts = [box((GROUND_WIDTH, GROUND_DEPTH, 0.6), (0, 0, -0.3), GRASS, bevel=0.002, name="grass")]
    # The avenue from the pet's home at the bottom up to the tower at the top, and two streets across.
    parts.append(box((4.0, GROUND_DEPTH - 4, 0.12), (0, 0, 0.06), STONE, bevel=0.01))
    for y in (-38.0, 42.0):
        parts.append(box((GROUND_WIDTH - 4, 3.0, 0.12), (0, y, 0.07), STONE, bevel=0.01))
    # The river, its banks a step below the grass.
    parts.append(box((GROUND_WIDTH, RIVER_DEPTH, 0.2), (0, RIVER_Y, -0.05), WATER, bevel=0.01))
    for side in (-1, 1):
        parts.append(box((GROUND_WIDTH, 0.6, 0.4), (0, RIVER_Y + side * (RIVER_DEPTH / 2 + 0.2), 0.05), STONE,
                         bevel=0.05))
    # The pet's home, where the player comes from.
    parts += [box((7.0, 6.0, 4.0), (0, -52, 2.0), PEACH),
              roof(7.8, 6.8, 2.4, (0, -52, 5.2), RED),
              box((1.6, 0.2, 2.6), (0, -55.05, 1.3), WOOD),
              box((1.4, 0.2, 1.2), (-2.2, -55.05, 2.4), "#BFE3F2"),
              box((1.4, 0.2, 1.2), (2.2, -55.05, 2.4), "#BFE3F2"),
              box((1.0, 1.0, 1.6), (2.3, -51, 6.2), WOOD)]
    # Neighbours and trees fill the blocks between the places.
    houses = [(-13, -44, CREAM, BLUE), (13, -45, "#E6F2F7", ORANGE), (-14, 24, "#F6E7C8", GREEN),
              (14, 36, "#C9B8E8", NAVY), (12, -14, CREAM, PINK), (-12, 50, PEACH, BLUE)]
    for x, y, wall, top in houses:
        parts += little_house(x, y, wall, top)
    spots = [(-8, -58), (8, -58), (-17, -56), (17, -55), (-5, -40), (5, -38), (-18, -30), (18, -33),
             (-17, -12), (17, -20), (-6, 5), (18, 5), (-18, 6), (6, 24), (-6, 36), (18, 25), (-17, 36),
             (5, 37), (-18, 55), (17, 52), (8, 56), (-8, 60)]
    for x, y in spots:
        parts += tree(x + random.uniform(-0.6, 0.6), y + random.uniform(-0.6, 0.6), random.uniform(0.8, 1.2),
                      random.choice([DARK_GRASS, GREEN, "#7DBB5E"]))
    finish(parts, "map_ground", rays=12, distance=1.2)


def supermarket():
    """A wide shop with a striped awning, a trolley at the door and a big basket sign on the roof."""
    pm.reset_scene()
    parts = [box((10.0, 7.0, 4.6), (0, 0, 2.3), CREAM),
             box((10.4, 7.4, 0.5), (0, 0, 4.85), TEAL),
             box((4.0, 0.2, 3.0), (0, -3.55, 1.5), "#BFE3F2"),
             box((0.2, 0.25, 3.0), (0, -3.6, 1.5), CREAM)]
    for i in range(8):
        colour = RED if i % 2 == 0 else CREAM
        awning = box((1.3, 1.6, 0.3), (-4.55 + i * 1.3, -4.1, 3.5), colour, bevel=0.02)
        awning.rotation_euler = (math.radians(-20), 0, 0)
        parts.append(awning)
    for x in (-3.6, 3.6):
        parts.append(box((2.2, 0.2, 1.8), (x, -3.55, 1.9), "#BFE3F2"))
    # The basket: a tray with handles, full of fruit, on two posts.
    parts += [box((0.2, 0.2, 1.4), (-1.5, 0, 5.8), NAVY), box((0.2, 0.2, 1.4), (1.5, 0, 5.8), NAVY),
              box((4.4, 2.2, 1.8), (0, 0, 7.2), ORANGE, bevel=0.08),
              ball((0.7, 0.7, 0.7), (-1.0, 0, 8.3), RED), ball((0.7, 0.7, 0.7), (0.4, 0.2, 8.4), YELLOW),
              ball((0.6, 0.6, 0.6), (1.4, -0.2, 8.2), GREEN)]
    for x in (-1.6, 1.6):
        parts.append(round_prism(0.12, 0.12, 1.6, (x, 0, 8.6), NAVY, vertices=8))
    # A trolley beside the door.
    parts += [box((1.4, 1.0, 0.9), (3.5, -5.2, 1.0), GREY, bevel=0.05),
              round_prism(0.18, 0.18, 0.1, (3.0, -5.2, 0.2), NAVY, vertices=10),
              round_prism(0.18, 0.18, 0.1, (4.0, -5.2, 0.2), NAVY, vertices=10)]
    finish(parts, "map_supermarket")


def bakery():
    """A small shop crowned with a giant bun and a loaf under a pink awning."""
    pm.reset_scene()
    parts = [box((7.0, 6.0, 4.2), (0, 0, 2.1), "#F6E7C8"),
             roof(7.6, 6.6, 1.6, (0, 0, 5.0), WOOD),
             box((1.6, 0.2, 2.6), (-1.8, -3.05, 1.3), WOOD),
             box((2.6, 0.2, 1.6), (1.5, -3.05, 2.2), "#BFE3F2")]
    for i in range(6):
        colour = PINK if i % 2 == 0 else CREAM
        awning = box((1.2, 1.3, 0.26), (-3.0 + i * 1.2, -3.5, 3.7), colour, bevel=0.02)
        awning.rotation_euler = (math.radians(-22), 0, 0)
        parts.append(awning)
    # The sign: a round bun with a cream top and a cherry.
    parts += [ball((2.0, 1.7, 1.3), (0, -0.5, 7.4), "#D9934A"),
              ball((1.7, 1.4, 0.6), (0, -0.5, 8.3), CREAM),
              ball((0.45, 0.45, 0.45), (0, -0.5, 9.0), RED)]
    # A loaf and a rolling pin in the window.
    parts += [ball((0.9, 0.5, 0.45), (1.0, -3.3, 1.3), "#D9934A"),
              round_prism(0.2, 0.2, 1.6, (2.2, -3.4, 1.2), WOOD, vertices=10)]
    parts[-1].rotation_euler = (0, math.radians(90), 0)
    finish(parts, "map_baker")


def skyscraper():
    """A tall tower half built: glass floors, an open steel top and a crane with its hook."""
    pm.reset_scene()
    parts = []
    floors = 6
    for i in range(floors):
        z = 0.9 + i * 1.8
        parts.append(box((6.0, 6.0, 1.5), (0, 0, z), "#BFE3F2", bevel=0.03))
        parts.append(box((6.3, 6.3, 0.3), (0, 0, z + 0.9), CREAM, bevel=0.04))
    top = floors * 1.8
    # The unfinished floors: a steel frame in orange.
    for x in (-2.9, 2.9):
        for y in (-2.9, 2.9):
            parts.append(box((0.35, 0.35, 3.6), (x, y, top + 1.8), ORANGE, bevel=0.06))
    for y in (-2.9, 2.9):
        parts.append(box((6.1, 0.35, 0.35), (0, y, top + 3.6), ORANGE, bevel=0.06))
    # The crane: a mast beside the tower, a jib over it and a hook carrying a beam.
    parts += [box((0.8, 0.8, top + 7.0), (4.4, 1.5, (top + 7.0) / 2), YELLOW, bevel=0.05),
              box((12.0, 0.8, 0.8), (1.4, 1.5, top + 7.2), YELLOW, bevel=0.05),
              box((1.6, 1.2, 1.2), (4.4, 1.5, top + 6.0), NAVY, bevel=0.08),
              box((0.15, 0.15, 2.6), (-2.0, 1.5, top + 5.6), NAVY, bevel=0.1),
              box((3.0, 0.4, 0.4), (-2.0, 1.5, top + 4.2), RED, bevel=0.06)]
    finish(parts, "map_skyscraper")


def highway():
    """The road across the city, its bridge over the avenue, and cars on their lanes."""
    pm.reset_scene()
    width = GROUND_WIDTH
    parts = [box((width, HIGHWAY_DEPTH, 0.3), (0, 0, 1.5), ROAD, bevel=0.005),
             box((width, 0.4, 0.6), (0, -HIGHWAY_DEPTH / 2, 1.9), CREAM, bevel=0.05),
             box((width, 0.4, 0.6), (0, HIGHWAY_DEPTH / 2, 1.9), CREAM, bevel=0.05)]
    for x in range(-20, 21, 4):
        parts.append(box((1.8, 0.25, 0.04), (x, 0, 1.67), YELLOW, bevel=0.1))
    for x in (-10.0, 10.0, -3.5, 3.5):
        parts.append(box((1.2, HIGHWAY_DEPTH - 1.0, 1.4), (x, 0, 0.7), STONE, bevel=0.08))
    # A gantry sign over the lanes.
    parts += [box((0.4, 0.4, 4.0), (-7.0, -3.0, 3.5), GREY), box((0.4, 0.4, 4.0), (-7.0, 3.0, 3.5), GREY),
              box((0.5, 6.4, 0.4), (-7.0, 0, 5.4), GREY), box((0.3, 3.0, 1.4), (-7.1, 0, 4.6), GREEN)]
    cars = [(-14.0, -1.6, RED), (-1.0, -1.6, BLUE), (12.0, -1.6, YELLOW), (6.0, 1.6, GREEN),
            (-8.0, 1.6, PINK)]
    for x, y, colour in cars:
        parts += [box((2.6, 1.4, 0.8), (x, y, 2.1), colour, bevel=0.12),
                  box((1.4, 1.2, 0.6), (x - 0.2, y, 2.75), "#BFE3F2", bevel=0.15)]
        for dx in (-0.8, 0.8):
            for dy in (-0.7, 0.7):
                wheel = round_prism(0.32, 0.32, 0.25, (x + dx, y + dy, 1.85), NAVY, vertices=10)
                wheel.rotation_euler = (math.radians(90), 0, 0)
                parts.append(wheel)
    finish(parts, "map_highway")


def upstream():
    """A rocky step in the river with a waterfall, foam at its foot and a fish leaping up it."""
    pm.reset_scene()
    parts = [box((9.0, 2.6, 2.2), (0, 1.6, 1.1), STONE, bevel=0.12),
             box((7.0, 0.4, 2.2), (0, 0.2, 1.0), "#8FDCE8", bevel=0.05),
             ball((1.3, 0.6, 0.4), (-2.0, -0.9, 0.2), CREAM, level=1),
             ball((1.5, 0.6, 0.4), (1.6, -0.9, 0.2), CREAM, level=1),
             ball((1.0, 1.0, 0.8), (-4.6, 2.0, 2.1), GREY, level=1),
             ball((1.2, 1.0, 0.9), (4.4, 1.6, 2.2), GREY, level=1)]
    # The fish: a pink body with a tail, mid-leap.
    parts += [ball((1.4, 0.55, 0.65), (0.6, -0.9, 3.2), "#F29A7A", name="fish"),
              ball((0.14, 0.14, 0.14), (1.5, -1.4, 3.4), NAVY)]
    tail = box((0.7, 0.2, 0.9), (-1.0, -0.9, 2.8), "#E4574B", bevel=0.2)
    tail.rotation_euler = (0, math.radians(-35), 0)
    parts.append(tail)
    for x in (-3.2, 3.0):
        parts += tree(x, 3.6, 0.9)
    finish(parts, "map_upstream")


def halloween():
    """Pumpkins by the avenue, shown only while the Halloween event is on."""
    pm.reset_scene()
    parts = []
    for x, y, size in ((-1.6, 0, 1.0), (0.4, 0.8, 0.7), (1.6, -0.3, 0.85)):
        parts += [ball((0.9 * size, 0.9 * size, 0.7 * size), (x, y, 0.7 * size), ORANGE),
                  round_prism(0.12, 0.08, 0.5 * size, (x, y, 1.5 * size), DARK_GRASS, vertices=8),
                  box((0.5 * size, 0.1, 0.18 * size), (x, y - 0.86 * size, 0.55 * size), NAVY, bevel=0.2)]
        for side in (-1, 1):
            parts.append(box((0.2 * size, 0.1, 0.2 * size), (x + side * 0.3 * size, y - 0.82 * size, 0.95 * size),
                             NAVY, bevel=0.2))
    finish(parts, "map_halloween")


def christmas():
    """A fir with baubles and a star, shown only while the Christmas event is on."""
    pm.reset_scene()
    parts = [round_prism(0.4, 0.4, 1.0, (0, 0, 0.5), WOOD, vertices=10)]
    for i, (radius, z) in enumerate(((2.2, 1.6), (1.7, 3.0), (1.1, 4.3))):
        parts.append(round_prism(radius, 0.2, 1.8, (0, 0, z), DARK_GRASS, vertices=14))
        for k in range(5):
            angle = k * 2 * math.pi / 5 + i
            parts.append(ball((0.22, 0.22, 0.22), (math.cos(angle) * radius * 0.7, math.sin(angle) * radius * 0.7,
                                                    z - 0.5), (RED, YELLOW, BLUE)[(k + i) % 3], level=1))
    parts.append(ball((0.45, 0.2, 0.45), (0, 0, 5.6), YELLOW, level=1))
    finish(parts, "map_christmas")


only = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
for name, make in (("ground", ground), ("supermarket", supermarket), ("baker", bakery),
                   ("skyscraper", skyscraper), ("highway", highway), ("upstream", upstream),
                   ("halloween", halloween), ("christmas", christmas)):
    if not only or name in only:
        make()
