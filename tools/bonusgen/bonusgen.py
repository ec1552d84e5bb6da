#!/usr/bin/env python3
"""Writes the bonus ball game: its scene, 20 level templates, the ball, tile and page parts, and the sand texture.

Run from anywhere: python3 tools/bonusgen/bonusgen.py [OUT_DIR]
OUT_DIR defaults to assets/bonus. The output is deterministic (each level draws from its own seeded random).

World layout of a level (units; y up, the camera looks along +z from z = -10): a column 6.5 wide between two
side walls, sand regions of 27 x 21 grid points at spacing 0.25 (6.5 x 5 units) stacked 4.75 apart from y = 0
down (neighbours share one grid row, so only a hairline of background shows between them), the finish box
under the last region: across the whole column up to level 5, then narrower level by level (about half the
column by level 20), with a drain on either side that swallows a ball that misses it. The path a player is
meant to dig runs from the first ball down through one waypoint per region; obstacles and pits keep clear of it,
resting balls and stars lie on it.
"""
import colorsys
import json
import math
import os
import random
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "levelgen"))
from scenegen import (BLUE, CORAL, GREEN, NAVY, PANEL, SHADE, WHITE, YELLOW, button, full, image, label,  # noqa: E402
                      node, rect, sprite, tcall, call)

LEVELS = 20
SCALE = 0.25
GRID_W, GRID_H = 27, 21
REGION_H = (GRID_H - 1) * SCALE  # 5
STEP = REGION_H - SCALE          # 4.75: neighbours share a grid row
HALF_W = (GRID_W - 1) * SCALE / 2  # 3.25
BALL_RADIUS = 0.3
BALL_COLORS = ["#ffd23f", "#3ddc84", "#ff6b6b", "#3a86ff", "#c77dff", "#ff9f1c"]
REL = "bonus"  # where the files live under assets/ (the paths in data)

OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "bonus"))


def write(rel, doc):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def hexcol(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def rnd(x):
    return round(x, 3)


# --- The sand texture ----------------------------------------------------------------------------------------

def write_png(rel, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def make_sand_texture():
    """Grains and soft strata in light greys; the material's colour tints it."""
    r = random.Random(7)
    n = 256
    rows = []
    for y in range(n):
        row = []
        strata = 0.04 * math.sin(y / n * math.pi * 14 + math.sin(y * 0.05) * 2)
        for x in range(n):
            g = 0.86 + strata + r.uniform(-0.07, 0.07)
            if r.random() < 0.025:
                g -= 0.22
            elif r.random() < 0.02:
                g += 0.12
            v = max(0, min(255, round(g * 255)))
            row += [v, v, v]
        rows.append(row)
    write_png("sand.png", n, n, rows)


# --- Parts ------------------------------------------------------------------------------------------------------

def make_ball_template():
    write("ball.json", {"object": {
        "name": "Ball", "tag": "Ball", "scale": [BALL_RADIUS * 2] * 3, "components": [
            {"type": "MeshFilter", "mesh": "Sphere"},
            {"type": "MeshRenderer", "material": {"name": "bonus_ball", "_BaseColor": "#d9d9de", "_Smoothness": 0.7}},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 1, "angularDrag": 0.2},
            {"type": "CircleCollider2D", "radius": 0.5, "friction": 0.35, "bounciness": 0.15},
            {"type": "Ball", "activeColors": BALL_COLORS, "inactiveColor": "#d9d9de"}]}})


def obstacle(name, kind, x, y, angle=0, size=0.45):
    mat = {"name": "bonus_obstacle", "_BaseColor": CORAL, "_EmissionColor": [0.25, 0.03, 0.03]}
    if kind == "spike":
        return {"name": name, "tag": "Obstacle", "position": [rnd(x), rnd(y), 0], "scale": [size * 2] * 3,
                "components": [{"type": "MeshFilter", "mesh": "Sphere"}, {"type": "MeshRenderer", "material": mat},
                               {"type": "CircleCollider2D", "radius": 0.5}],
                "children": [{"name": "Spikes", "position": [0, 0, -0.3], "scale": [1.5, 1.5, 1],
                              "components": [{"type": "SpriteRenderer", "sprite": "star", "color": CORAL}]}]}
    return {"name": name, "tag": "Obstacle", "position": [rnd(x), rnd(y), 0], "rotation": [0, 0, angle],
            "scale": [size * 2, 0.32, 0.6],
            "components": [{"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": mat},
                           {"type": "BoxCollider2D", "size": [1, 1]}]}


def star(name, x, y):
    return {"name": name, "tag": "Star", "position": [rnd(x), rnd(y), -0.2], "components": [
        {"type": "SpriteRenderer", "sprite": "star", "color": YELLOW, "size": [0.7, 0.7], "sortingOrder": 2},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True}],
        "children": [{"name": "Sparkle", "active": False, "components": [
            {"type": "ParticleSystem", "playOnAwake": True, "burstCount": 24, "startSpeed": 3, "startSize": 0.18,
             "startLifetime": 0.7, "variation": 0.5, "texture": "star", "colors": [YELLOW, WHITE]}]}]}


def pit(name, x, y):
    return {"name": name, "position": [rnd(x), rnd(y), -0.05], "components": [
        {"type": "SpriteRenderer", "sprite": "soft", "color": [0.03, 0.02, 0.08, 0.95], "size": [1.5, 1.5],
         "sortingOrder": 1},
        {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
        {"type": "Destroyer"}],
        "children": [{"name": "Rim", "position": [0, 0, -0.01], "components": [
            {"type": "SpriteRenderer", "sprite": "ring", "color": [0.55, 0.35, 1, 0.85], "size": [1.3, 1.3],
             "sortingOrder": 2}]}]}


def region_centre(k):
    return -REGION_H / 2 - k * STEP


def region(root, k, theme, stamps):
    name = f"R{k}"
    # Stamps are children: their positions are made local to the region here.
    cy = region_centre(k)
    for st in stamps:
        st["position"][1] = rnd(st["position"][1] - cy)
    return {"name": name, "position": [0, rnd(cy), 0], "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer", "material": theme["sand"]},
        {"type": "PolygonCollider2D", "friction": 0.5},
        {"type": "RegionGenerator", "scale": SCALE, "width": GRID_W, "height": GRID_H,
         "meshGenerator": f"{root}/{name}"},
        {"type": "MeshGenerator", "walls": f"{root}/{name}/Walls", "wallHeight": 0.6,
         "wallCollider": f"{root}/{name}"}],
        "children": [{"name": "Walls", "components": [{"type": "MeshFilter"},
                                                      {"type": "MeshRenderer", "material": theme["sandWall"]}]}]
        + stamps}


def circle_stamp(name, x, y, r):
    return {"name": name, "position": [rnd(x), rnd(y), 0], "components": [
        {"type": "Stamp", "cutterType": "Circle", "radius": rnd(r)}]}


RECT_CUT_AREA = 6  # the rectangle cut empties the points whose triangles with its sides add up to less


def rect_stamp(name, x, y, w, h):
    """A rectangle stamp that cuts a w x h box (and a thin rim): the stamp's corners sit at 0.7 of its size,
    and the box's area stays just under the cut's fixed area, so that the rim beyond a side is at most
    0.6 / its length (a box of much less area would be cut with a wide rim, one of more not at all)."""
    assert 5.4 <= w * h < RECT_CUT_AREA, (name, w, h)
    return {"name": name, "position": [rnd(x), rnd(y), 0], "components": [
        {"type": "Stamp", "cutterType": "Rectangle", "size": [rnd(w / 0.7), rnd(h / 0.7)]}]}


def theme_for(level):
    hues = [0.10, 0.07, 0.13, 0.95, 0.04, 0.55, 0.12, 0.85, 0.09, 0.48, 0.02, 0.15, 0.75, 0.11, 0.60, 0.06, 0.90,
            0.14, 0.35, 0.08]
    h = hues[(level - 1) % len(hues)]
    sand = [hexcol(h, 0.42, 0.96), hexcol(h + 0.03, 0.5, 0.92)]
    walls = [hexcol(h + 0.5, 0.35, 0.30), hexcol(h + 0.53, 0.4, 0.28)]
    bgs = [hexcol(0.63 + (h - 0.5) * 0.08, 0.55, 0.24), hexcol(0.66 + (h - 0.5) * 0.08, 0.5, 0.20)]
    n = f"{level:02d}"
    return {
        "sandColors": sand, "wallColors": walls, "bgColors": bgs,
        "sand": f"bonus_sand_{n}", "sandWall": f"bonus_sandwall_{n}", "wall": f"bonus_wall_{n}", "bg": f"bonus_bg_{n}",
        "defs": {
            "sand": {"name": f"bonus_sand_{n}", "_BaseColor": sand[0], "texture": f"{REL}/sand.png"},
            "sandWall": {"name": f"bonus_sandwall_{n}", "_BaseColor": sand[0], "_Smoothness": 0.1},
            "wall": {"name": f"bonus_wall_{n}", "_BaseColor": walls[0]},
            "bg": {"name": f"bonus_bg_{n}", "_BaseColor": bgs[0]},
        }}


def dist_to_path(p, path):
    best = 1e9
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy))
    return best


def point_on_path(path, f):
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(path, path[1:])]
    target = sum(lengths) * f
    for (a, b), l in zip(zip(path, path[1:]), lengths):
        if target <= l:
            t = target / l if l else 0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        target -= l
    return path[-1]


FULL_FINISH = 2 * HALF_W - 0.2


def finish_width(level):
    """The finish trigger's width: the whole column up to level 5, then 5.3 at level 6 down to 3.2 (about half
    the column) at level 20, so that the drains beside it are never narrower than 0.4."""
    if level <= 5:
        return FULL_FINISH
    return rnd(5.3 - (level - 6) * (2.1 / (LEVELS - 6)))


def first_balls(level):
    return 2 if level % 5 == 0 else 1


def resting_balls(level):
    """Up to level 10 more resting balls with depth; after it fewer balls in all (4, then 3, then 2)."""
    if level <= 10:
        return min(4, (level - 1) // 2)
    return (4 if level <= 13 else 3 if level <= 16 else 2) - first_balls(level)


def make_drains(fw, fy, theme):
    """Either side of a narrower finish: a lip on its edge (a post with a round cap, lower than the triggers'
    tops, so that a ball resting on it always overlaps one of them) and a drain out to the side wall, a trigger
    that swallows the ball, over a floor of its own."""
    parts = []
    lip_x = fw / 2 + 0.1
    inner = fw / 2 + 0.2
    width = HALF_W - inner
    cx = inner + width / 2
    dark = {"name": "bonus_drain", "_BaseColor": "#120a24"}
    for side, sign in (("L", -1), ("R", 1)):
        parts.append({"name": f"Lip{side}", "position": [rnd(sign * lip_x), rnd(fy - 0.25), 0], "children": [
                {"name": "Post", "scale": [0.2, 0.9, 1.1], "components": [
                    {"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": theme["wall"]},
                    {"type": "BoxCollider2D", "size": [1, 1]}]},
                {"name": "Cap", "position": [0, 0.45, 0], "scale": [0.2, 0.2, 0.2], "components": [
                    {"type": "MeshFilter", "mesh": "Sphere"}, {"type": "MeshRenderer", "material": theme["wall"]},
                    {"type": "CircleCollider2D", "radius": 0.5}]}]})
        parts.append({"name": f"Drain{side}", "position": [rnd(sign * cx), rnd(fy), 0], "components": [
            {"type": "BoxCollider2D", "size": [rnd(width), 1.4], "isTrigger": True},
            {"type": "Destroyer"}],
            "children": [
                {"name": "Bottom", "position": [0, -0.95, 0], "scale": [rnd(width + 0.3), 0.5, 1.2], "components": [
                    {"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": dark},
                    {"type": "BoxCollider2D", "size": [1, 1]}]},
                {"name": "Hole", "position": [0, -0.15, 0.4], "components": [
                    {"type": "SpriteRenderer", "sprite": "rounded", "color": [0.03, 0.02, 0.08, 0.9],
                     "size": [rnd(width), 1.5]}]},
                {"name": "Rim", "position": [0, 0.55, 0.35], "components": [
                    {"type": "SpriteRenderer", "sprite": "rounded", "color": [0.55, 0.35, 1, 0.85],
                     "size": [rnd(width), 0.12], "sortingOrder": 1}]}]})
    return parts


def make_level(level):
    r = random.Random(1000 + level)
    root = f"Level{level:02d}"
    n_regions = 2 + (level - 1) // 3
    bottom = -(REGION_H + (n_regions - 1) * STEP)
    theme = theme_for(level)
    # The intended dig: from the first ball down through the gap of the row of spikes on every region
    # boundary, the gaps on alternate sides, so that no straight drag reaches the finish and the finger turns
    # at every row (deeper levels have more rows, and more obstacles and pits between them).
    bx = 0.0 if level == 1 else rnd(r.uniform(-1.6, 1.6))
    top_y = -0.55
    path = [(bx, top_y)]
    rows = [k * STEP for k in range(1, n_regions)]
    side = -1 if bx >= 0 else 1
    gaps = []
    for depth in rows:
        # Wider zigzags for the later levels of each group of three (which share their depth).
        gx = side * (1.6 + 0.25 * ((level - 1) % 3) + r.uniform(-0.05, 0.05))
        gaps.append((rnd(gx), rnd(-depth)))
        path.append(gaps[-1])
        side = -side
    fw = finish_width(level)
    # Beside a narrower finish a row of spikes along the bottom of the sand, from over its edges out to the
    # side walls: the ball leaves the sand over the finish, the dig turns towards it after the last row.
    mouth = []
    if fw < FULL_FINISH:
        sx = fw / 2 + 0.1
        while sx < 3.0:
            mouth.append(sx)
            sx += 0.9
    end_x = gaps[-1][0] * 0.3 if not mouth else max(-0.2, min(0.2, gaps[-1][0] * 0.1))
    path.append((rnd(end_x), rnd(bottom - 0.2)))

    stamps = {k: [] for k in range(n_regions)}

    def region_of(y):
        return max(0, min(n_regions - 1, int(-y // STEP)))

    # The first ball(s) in a pocket at the top of the first region.
    pre = first_balls(level)
    balls = []
    for i in range(pre):
        px = bx + (i - (pre - 1) / 2) * 0.7
        balls.append({"template": f"{REL}/ball.json", "name": f"Ball{len(balls)}", "position": [rnd(px), -0.45, -0.1],
                      "components": [{"type": "Ball", "isPreactive": True},
                                     {"type": "Rigidbody2D", "bodyType": "Dynamic"}]})
    # A shaft 1.6 wide and 3.6 deep round the ball(s): its top lies above the sand.
    stamps[0].append(rect_stamp("Pocket", bx, -0.45, 1.6, 3.6))

    # Resting balls on the way, each in a nest: a ball that falls onto one wakes it. The nests come more with
    # depth; the balls in them too up to level 10, then fewer level by level (the deep nests stay empty), so
    # that a deep level is won with the few balls the dig brings down.
    nests = min(5, (level - 1) // 2)
    resting = resting_balls(level)
    for i in range(nests):
        px, py = point_on_path(path, (i + 1) / (nests + 1.5))
        px += r.uniform(-0.15, 0.15)
        stamps[region_of(py)].append(circle_stamp(f"Nest{i}", px, py, 0.75))
        if i >= resting:
            continue
        balls.append({"template": f"{REL}/ball.json", "name": f"Ball{len(balls)}", "position": [rnd(px), rnd(py), -0.1],
                      "components": [{"type": "Ball", "isPreactive": False}]})

    # Obstacles and pits off the path (at least 1.5 units from it, plus their own size).
    obstacles, pits = [], []
    n_obst = 0 if level == 1 else min(14, 1 + (level * 2) // 3)
    n_pits = 0 if level < 4 else (1 if level < 12 else 2)
    taken = []
    # The rows: spikes 0.9 apart from the gap's edges out to the side walls, too close for a ball to pass.
    row_spikes = 0
    for gx, gy in gaps:
        for direction in (-1, 1):
            sx = gx + direction * 1.8
            while abs(sx) < 3.0:
                obstacles.append(obstacle(f"Row{row_spikes}", "spike", sx, gy, 0, 0.4))
                taken.append((sx, gy))
                row_spikes += 1
                sx += direction * 0.9
    for sx in mouth:
        for direction in (-1, 1):
            obstacles.append(obstacle(f"Row{row_spikes}", "spike", direction * sx, bottom + 0.45, 0, 0.4))
            taken.append((direction * sx, bottom + 0.45))
            row_spikes += 1

    def place(clearance, tries=400):
        for _ in range(tries):
            p = (r.uniform(-2.7, 2.7), r.uniform(bottom + 0.9, -1.4))
            if dist_to_path(p, path) < clearance:
                continue
            if any(math.hypot(p[0] - q[0], p[1] - q[1]) < 1.3 for q in taken):
                continue
            taken.append(p)
            return p
        return None

    for i in range(n_obst):
        kind = "spike" if i % 2 == 0 else "bar"
        size = 0.4 if kind == "spike" else r.uniform(0.6, 0.9)
        p = place(1.5 + size)
        if p:
            obstacles.append(obstacle(f"Obstacle{i}", kind, p[0], p[1], r.choice([0, 20, -20, 45, -45, 90]), size))
    for i in range(n_pits):
        p = place(2.2)
        if p:
            pits.append(pit(f"Pit{i}", p[0], p[1]))
    stars = [star(f"Star{i}", *point_on_path(path, f)) for i, f in enumerate((0.3, 0.55, 0.8))]

    regions = [region(root, k, theme, stamps[k]) for k in range(n_regions)]
    height = -bottom + 3.2
    mid = bottom / 2 - 0.6
    side_walls = [{"name": name, "position": [sx, rnd(mid), 0.2], "scale": [0.5, rnd(height), 1.2], "components": [
        {"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": theme["wall"]},
        {"type": "BoxCollider2D", "size": [1, 1]}]} for name, sx in (("WallL", -HALF_W - 0.25), ("WallR", HALF_W + 0.25))]
    fy = bottom - 1.25
    # Under the finish only (to the lips) when drains lie beside it, else under the whole column.
    floor_w = rnd(fw + 0.4) if fw < FULL_FINISH else 2 * HALF_W + 1
    finish = {"name": "Finish", "position": [0, rnd(fy), 0], "components": [
        {"type": "BoxCollider2D", "size": [fw, 1.4], "isTrigger": True},
        {"type": "Finish", "textMesh": f"{root}/Finish/Count", "confetti": f"{root}/Finish/Confetti",
         "fill": f"{root}/Finish/Fill"}],
        "children": [
            {"name": "Floor", "position": [0, -0.95, 0], "scale": [floor_w, 0.5, 1.2], "components": [
                {"type": "MeshFilter", "mesh": "Box"},
                {"type": "MeshRenderer", "material": {"name": "bonus_finish", "_BaseColor": GREEN,
                                                      "_EmissionColor": [0.05, 0.2, 0.1]}},
                {"type": "BoxCollider2D", "size": [1, 1]}]},
            {"name": "Glow", "position": [0, -0.1, 0.4], "components": [
                {"type": "SpriteRenderer", "sprite": "rounded", "color": [0.24, 0.86, 0.52, 0.28],
                 "size": [rnd(fw + 0.2), 1.6]}]},
            {"name": "Fill", "position": [0, -0.55, 0.3], "scale": [0, 1, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "rounded", "color": [0.55, 1, 0.7, 0.55],
                 "size": [rnd(fw - 0.1), 0.5], "sortingOrder": 1}]},
            {"name": "Count", "position": [0, -0.1, -0.3], "components": [
                {"type": "TextMesh", "text": "1", "characterSize": 0.09, "fontSize": 10, "color": WHITE}]},
            {"name": "Confetti", "position": [0, 0, -0.5], "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "burstCount": 90, "startSpeed": 6, "startSize": 0.2,
                 "startLifetime": 1.4, "variation": 0.5, "gravityModifier": 0.6, "spin": 240, "texture": "star",
                 "colors": [YELLOW, GREEN, CORAL, BLUE, WHITE]}]}]}
    drains = make_drains(fw, fy, theme) if fw < FULL_FINISH else []
    background = {"name": "Background", "position": [0, rnd(-STEP / 2), 3], "components": [
        {"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer", "material": theme["bg"]}],
        "scale": [12, STEP + 2, 1]}

    doc = {"object": {"name": root, "components": [
        {"type": "LevelTheme", "sandColors": theme["sandColors"], "wallColors": theme["wallColors"],
         "bgColors": theme["bgColors"], "sand": theme["defs"]["sand"], "sandWall": theme["defs"]["sandWall"],
         "wall": theme["defs"]["wall"], "bg": theme["defs"]["bg"]},
        {"type": "LevelManager", "enviroment": f"{root}/Background"}],
        "children": [background] + side_walls + regions + balls + obstacles + pits + stars + [finish] + drains}}
    write(f"levels/level_{level:02d}.json", doc)


# --- Pages -------------------------------------------------------------------------------------------------------

# (name, mesh, icon, colour of the resting ball, owned from the start); the default's colour is the balls' own.
SKINS = [("default", "Sphere", "circle", "#d9d9de", True), ("dice", "Box", "square", YELLOW, False),
         ("pill", "Capsule", "rounded", GREEN, False), ("puck", "Cylinder", "diamond", BLUE, False),
         ("pearl", {"shape": "Sphere", "radius": 0.55}, "soft", CORAL, False),
         ("heart", {"shape": "Sphere", "radius": 0.45}, "heart", "#c77dff", False)]


def make_tile():
    r = "Tile"
    write("ball_tile.json", {"object": node(r, size=(280, 330), comps=[
        image(PANEL, 36, shadow=14, gradient=0.15),
        {"type": "Button", "onClick": [tcall(r, "BallHolder", "HandlePressButton")]},
        {"type": "BallHolder", "unlocked": f"{r}/Owned", "locked": f"{r}/ForSale", "selected": f"{r}/Selected",
         "icon": f"{r}/Icon", "priceText": f"{r}/ForSale/Price", "price": 500}], children=[
        node("Selected", size=(296, 346), comps=[image([1, 0.82, 0.25, 0.18], 42, raycast=False, border=10,
                                                       border_color=YELLOW)], active=False),
        node("Icon", size=(170, 170), pos=(0, 40), comps=[sprite("circle")]),
        node("Owned", size=(260, 70), pos=(0, -110), children=[
            label("Caption", "OWNED", 40, GREEN, True, box=(260, 70), outline=2)]),
        node("ForSale", size=(240, 76), pos=(0, -110), comps=[image(YELLOW, 38, raycast=False)], children=[
            label("Price", "500$", 44, NAVY, True, box=(240, 76))])])})


def money_label(name, amin, pos):
    return node(name, amin, None, (300, 100), pos, [image([0, 0, 0, 0.4], 50, raycast=False)], [
        node("Icon", (0.5, 0.5), None, (70, 70), (-100, 0), [sprite("cash")]),
        node("Amount", (0.5, 0.5), None, (200, 90), (40, 0),
             [{"type": "Text", "text": "0$", "fontSize": 52, "color": WHITE, "bold": True,
               "alignment": "MiddleLeft", "outlineWidth": 2}, {"type": "CoinDisplay"}])])


def icon_button(name, glyph, calls, amin, pos, color=(1, 1, 1, 0.9), text_color=NAVY, size=120, font=56):
    return button(name, glyph, calls, amin=amin, size=(size, size), pos=pos, color=list(color) if
                  isinstance(color, tuple) else color, text_color=text_color, font=font)


def make_scene():
    gm = call("GameManagerb", "NextLevel")
    hud = [
        node("TopBar", (0, 1), (1, 1), (0, 190), (0, -95), [image([0.11, 0.15, 0.25, 0.55], raycast=True)]),
        node("LevelLabel", (0.5, 1), None, (420, 100), (0, -95), [
            {"type": "Text", "text": "Level 1", "fontSize": 64, "color": WHITE, "bold": True,
             "alignment": "MiddleCenter", "outlineWidth": 3}, {"type": "LevelDisplay"}]),
        money_label("Money", (0, 1), (190, -95)),
        button("ShopButton", "SHOP", [call("BonusPages", "ShowShop")], amin=(1, 0), size=(260, 110), pos=(-170, 110),
               color=YELLOW, font=46),
        node("SoundToggle", (1, 1), None, (120, 120), (-195, -95), [
            image([1, 1, 1, 0.9], 54, shadow=10, gradient=0.25),
            {"type": "Button", "onClick": [call("AudioSettings", "ChangeSettings")]},
            {"type": "AudioSettings", "on": "Canvas/Hud/SoundToggle/On", "off": "Canvas/Hud/SoundToggle/Off"}], children=[
            label("On", "\u266b", 60, NAVY, True, box=(110, 110)),
            label("Off", "\u00d7", 70, CORAL, True, box=(110, 110), active=False)]),
        icon_button("HomeButton", "\u2302", [call("GameManagerb", "callmaingame")], (1, 1), (-65, -95), CORAL, WHITE),
        button("RetryButton", "RETRY", [call("GameManagerb", "Reload")], amin=(0, 0), size=(260, 110), pos=(170, 110),
               color=[1, 1, 1, 0.9], font=46),
        node("Hand", (0.5, 0.5), None, (900, 300), (0, -420), [], [
            node("Finger", (0.5, 0.5), None, (160, 160), (0, 60), [sprite("circle", [1, 1, 1, 0.85])]),
            label("Hint", "HOLD AND DRAG TO DIG", 56, WHITE, True, box=(900, 90), pos=(0, -80), outline=3)],
             active=False),
    ]
    win = full("WinPopup", [image(SHADE)], [
        node("Panel", (0.5, 0.5), None, (940, 1100), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Title", "LEVEL COMPLETE!", 84, YELLOW, True, box=(900, 130), pos=(0, 420), outline=4),
            label("Level", "Level 1", 56, WHITE, True, box=(600, 80), pos=(0, 320), outline=2),
            node("Reward", (0.5, 0.5), None, (700, 150), (0, 170), [], [
                node("Coin", (0.5, 0.5), None, (120, 120), (-190, 0), [sprite("coin")]),
                label("Amount", "+0", 110, YELLOW, True, box=(460, 150), pos=(110, 0), align="MiddleLeft",
                      outline=4)]),
            button("ClaimButton", "+100$", [call("UIManager", "GetReward2", True)],
                   size=(640, 130), pos=(0, 20), color=GREEN, font=56),
            button("VideoButton", "+1000 COINS  \u25b6", [call("UIManager", "call_videoreward")], size=(640, 130),
                   pos=(0, -140), color=BLUE, text_color=WHITE, font=52),
            button("NextButton", "NEXT", [call("UIManager", "Next")], size=(640, 170), pos=(0, -320), font=80),
            button("HomeButton", "HOME", [call("GameManagerb", "callmaingame")], size=(390, 110), pos=(0, -470),
                   color=[1, 1, 1, 0.92], font=48)])], active=False)
    fail = full("FailPopup", [image(SHADE)], [
        node("Panel", (0.5, 0.5), None, (940, 1000), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Title", "LEVEL FAILED", 88, CORAL, True, box=(860, 130), pos=(0, 370), outline=4),
            label("Message", "A ball hit a spike!", 52, WHITE, True, box=(820, 80), pos=(0, 230), outline=2),
            button("RetryButton", "RETRY", [call("GameManagerb", "Reload")], size=(620, 170), pos=(0, 40), font=80),
            button("SkipButton", "SKIP LEVEL  \u25b6", [call("GameManagerb", "skiplevel")], size=(620, 130),
                   pos=(0, -140), color=YELLOW, font=52),
            button("HomeButton", "HOME", [call("GameManagerb", "callmaingame")], size=(390, 110), pos=(0, -300),
                   color=[1, 1, 1, 0.92], font=48)])], active=False)
    shop = full("Shop", [image(SHADE)], [
        node("Panel", (0.5, 0.5), None, (980, 1400), (0, -20), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Title", "BALL SHOP", 88, YELLOW, True, box=(860, 130), pos=(0, 590), outline=4),
            money_label("Money", (0.5, 0.5), (0, 470)),
            node("Content", (0.5, 0.5), None, (900, 720), (0, 40), [
                {"type": "LayoutGroup", "direction": "Grid", "cellSize": [280, 330], "spacing": 30, "columns": 3}]),
            button("VideoButton", "+1000$  \u25b6", [call("GameManagerb", "addvideocoins")], size=(560, 130),
                   pos=(0, -440), color=BLUE, text_color=WHITE, font=52),
            button("CloseButton", "CLOSE", [call("BonusPages", "HideShop")], size=(560, 130), pos=(0, -590),
                   color=[1, 1, 1, 0.92], font=54)])], active=False)
    canvas = {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [
        full("PlayerInput", [image([1, 1, 1, 0], raycast=True), {"type": "PointerArea"}]),
        full("Hud", [], hud), win, fail, shop]}
    canvas["children"][0]["tag"] = "Player Input"
    skins = {"name": "Skins", "children": [
        {"name": n, "components": [{"type": "BallDATA", "icon": icon, "mesh": mesh, "color": col,
                                   "isPreunklocked": pre}]} for n, mesh, icon, col, pre in SKINS]}
    objects = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fog": False,
                                                   "ambientLight": [0.62, 0.62, 0.68, 1]}]},
        {"name": "Directional Light", "rotation": [35, 20, 0],
         "components": [{"type": "Light", "color": [1, 0.97, 0.92, 1], "intensity": 1.0}]},
        {"name": "GameManager", "components": [
            {"type": "GameManagerb", "level": 1, "Levels": [f"Levels/Level{n:02d}" for n in range(1, LEVELS + 1)]}]},
        {"name": "Loader", "components": [{"type": "Loader"}]},
        {"name": "BonusSound", "components": [
            {"type": "SoundManagerb", "sfxSource": "BonusSound/Sfx", "musicSource": "BonusSound/Music",
             "winSound": "win", "ballSound": "coin", "hitSound": "cut"}], "children": [
            {"name": "Sfx", "components": [{"type": "AudioSource"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "music_level", "loop": True,
                                              "playOnAwake": True, "volume": 0.4}]}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, -3.2, -10], "components": [
            {"type": "Camera", "fieldOfView": 60, "backgroundColor": NAVY},
            {"type": "CameraController", "offset": -2.2, "smooth": 0.35}]},
        {"name": "Cutter", "position": [0, 3, -0.6], "components": [{"type": "Cutter", "radius": 1,
                                                                     "ring": "Cutter/Ring"}],
         "children": [{"name": "Ring", "components": [
             {"type": "SpriteRenderer", "sprite": "ring", "color": [1, 1, 1, 0.9], "size": [2.1, 2.1],
              "sortingOrder": 5}]}]},
        {"name": "Levels", "children": [{"name": f"Level{n:02d}", "template": f"{REL}/levels/level_{n:02d}.json",
                                         "active": False} for n in range(1, LEVELS + 1)]},
        skins,
        {"name": "UICamera", "components": [{"type": "Camera", "clearFlags": "Nothing", "depth": 2,
                                             "nearClipPlane": 0.01, "farClipPlane": 0.02}]},
        canvas,
        {"name": "UI", "components": [
            {"type": "UIManager", "collectedPointsText": "Canvas/WinPopup/Panel/Reward/Amount",
             "levelCompletdText": "Canvas/WinPopup/Panel/Level", "Gamewinpopup": "Canvas/WinPopup",
             "LFpopup": "Canvas/FailPopup", "Handhalp": "Canvas/Hud/Hand"},
            {"type": "ShopManager", "skins": [f"Skins/{s[0]}" for s in SKINS], "ballHolderPrefab": f"@{REL}/ball_tile.json",
             "contentTransform": "Canvas/Shop/Panel/Content"},
            {"type": "BonusPages", "shop": "Canvas/Shop"}]},
    ]
    write("bonus_scene.json", {"objects": objects})


if __name__ == "__main__":
    make_sand_texture()
    make_ball_template()
    make_tile()
    for level in range(1, LEVELS + 1):
        make_level(level)
    make_scene()
    print(f"wrote {OUT}: bonus_scene.json, {LEVELS} levels, ball and tile templates, sand.png")
