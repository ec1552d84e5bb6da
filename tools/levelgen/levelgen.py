#!/usr/bin/env python3
"""Writes the level game's course data: materials, prop templates, snake looks and the level templates.

Deterministic: the same script writes the same files. Run from anywhere:
    python3 tools/levelgen/levelgen.py [OUT]      (OUT defaults to assets/; scripts/gen-assets.sh runs it)
Every level is checked for a winning path by the level-course test (tests/core).
"""
import colorsys
import json
import os
import random

import sys

# Where the files go: the first argument, else $WRIGGLO_ASSETS_OUT, else the source tree's assets/.
ROOT = os.environ.get("WRIGGLO_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                            "assets")
LEVELS = 30
CORRIDOR = 3.0  # the head's |x| limit


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def hexrgb(h):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)]


def material(name, base, emission=(0, 0, 0), smooth=0.4):
    write(f"materials/{name}.json", {"name": name, "_BaseColor": base if isinstance(base, str) else list(base),
                                      "_EmissionColor": list(emission), "_Smoothness": smooth})
    return name


def mesh(shape, mat, **extra):
    return [{"type": "MeshFilter", "mesh": shape}, {"type": "MeshRenderer", "material": mat, **extra}]


def visual(name, shape, mat, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, active=True):
    o = {"name": name, "position": list(position), "scale": list(scale), "components": mesh(shape, mat)}
    if rotation:
        o["rotation"] = list(rotation)
    if not active:
        o["active"] = False
    return o


def box_collider(size, trigger, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center), "isTrigger": trigger}


def sphere_collider(radius, trigger):
    return {"type": "SphereCollider", "radius": radius, "isTrigger": trigger}


# --- Materials ---------------------------------------------------------------------------------

FOOD = {"red": "#ff4d5e", "orange": "#ff9f1c", "yellow": "#ffd23f", "green": "#3ddc84", "blue": "#3a86ff",
        "purple": "#9b5de5", "pink": "#ff70a6"}


# The accent colour of each snake look (material "accent_<look>").
SKIN = "#3ddc84"  # the snake's skin before food recolours it
ACCENTS = ["#2d6a4f", "#f4a261", "#e76f51", "#264653", "#ffd166", "#8338ec", "#ef476f", "#06d6a0", "#ffffff"]


def make_materials():
    for name, hx in FOOD.items():
        r, g, b = hexrgb(hx)
        material(f"food_{name}", hx, (r * 0.35, g * 0.35, b * 0.35), 0.7)
    material("pop", "#ffffff", (0.9, 0.9, 0.9))
    material("bomb_body", "#23232e", (0, 0, 0), 0.8)
    material("bomb_fuse", "#ff3d3d", (0.9, 0.1, 0.05))
    material("blast", "#ffb347", (1.0, 0.55, 0.1))
    material("key_gold", "#ffc300", (0.45, 0.3, 0.0), 0.9)
    material("sparkle", "#fff3b0", (1.0, 0.9, 0.5))
    material("blade", "#3d405b", (0, 0, 0), 0.6)
    material("blade_edge", "#ff2e63", (0.9, 0.1, 0.3))
    material("goo", "#4b1d6b", (0.45, 0.05, 0.55), 0.9)
    material("finish_white", "#f8f8f8", (0.15, 0.15, 0.15))
    material("finish_black", "#1f1f29")
    material("post", "#e63946", (0.2, 0.02, 0.02))
    material("tunnel", "#5c677d", (0, 0, 0), 0.2)
    material("tunnel_lights", "#9bf6ff", (0.5, 0.9, 1.0))
    material("rail", "#ffffff", (0.1, 0.1, 0.1), 0.5)
    # The snake's skin is shared by every look and recoloured by the food it eats.
    material("snake_skin", SKIN, (0.12, 0.45, 0.25), 0.7)
    material("snake_eye", "#ffffff", (0.3, 0.3, 0.3))
    material("snake_pupil", "#111111")
    for i, hx in enumerate(ACCENTS):
        material(f"accent_{i}", hx, tuple(c * 0.25 for c in hexrgb(hx)), 0.6)


# --- Props ---------------------------------------------------------------------------------------

def burst(name, count, speed, lifetime, size, colours, additive=False, drag=0.0, gravity=0.0, shrink=False,
          variation=0.35):
    """A one-shot particle burst that plays when its object is shown."""
    return {"name": name, "components": [{
        "type": "ParticleSystem", "playOnAwake": True, "loop": False, "burstCount": count, "startSpeed": speed,
        "startLifetime": lifetime, "startSize": size, "colors": colours, "additive": additive, "drag": drag,
        "gravityModifier": gravity, "shrink": shrink, "fadeOut": True, "variation": variation}]}


def make_props():
    for name in FOOD:
        write(f"templates/props/food_{name}.json", {"object": {
            "name": f"Food_{name}", "tag": "Food", "position": [0, 0.45, 0], "scale": [0.7, 0.7, 0.7],
            "components": mesh("Sphere", f"food_{name}") + [sphere_collider(0.8, True),
                                                             {"type": "Rotator", "rotateAngle": 90}],
            "children": [{"name": "Pop", "active": False, "components": [
                {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "burstCount": 14, "startSpeed": 3.5,
                 "startLifetime": 0.55, "startSize": 0.22, "startColor": FOOD[name], "gravityModifier": 0.6,
                 "fadeOut": True, "shrink": True}]}]}})
    write("templates/props/bomb.json", {"object": {
        "name": "Bomb", "tag": "Bomb", "position": [0, 0.5, 0],
        "components": [sphere_collider(0.55, True)],
        "children": [
            {"name": "Model", "children": [
                visual("Body", "Sphere", "bomb_body", scale=(0.9, 0.9, 0.9)),
                visual("Fuse", "Cylinder", "bomb_fuse", position=(0, 0.5, 0), scale=(0.12, 0.15, 0.12))]},
            # The explosion, shown when the bomb goes off: a white flash, a fireball, sparks and smoke (the
            # head adds a short camera shake).
            {"name": "Blast", "active": False, "children": [
                burst("Flash", 3, 0.5, 0.22, 4.2, ["#fffbe6", "#fff1b3"], additive=True, variation=0.15),
                burst("Fire", 80, 6, 0.65, 0.95, ["#ffd23f", "#ff9f1c", "#ff5400", "#ff7b00"], drag=3,
                      gravity=-0.3, shrink=True),
                burst("Glow", 40, 4, 0.45, 0.8, ["#ffe066", "#ffb347"], additive=True, drag=2.5, shrink=True),
                burst("Sparks", 36, 12, 0.5, 0.14, ["#ffffff", "#ffe066"], additive=True, drag=1, gravity=1.2),
                burst("Smoke", 20, 2.2, 1.5, 1.1, ["#3d3d46", "#55555f", "#2b2b31"], drag=1.4, gravity=-0.18,
                      variation=0.4)]}]}})
    write("templates/props/key.json", {"object": {
        "name": "Key", "tag": "Key", "position": [0, 0.8, 0],
        "components": [sphere_collider(0.75, True), {"type": "Rotator", "rotateAngle": 150}],
        "children": [
            {"name": "Model", "children": [
                visual("Ring", "Cylinder", "key_gold", position=(0, 0.25, 0), scale=(0.45, 0.08, 0.45),
                       rotation=(90, 0, 0)),
                visual("Stem", "Box", "key_gold", position=(0, -0.2, 0), scale=(0.1, 0.55, 0.1)),
                visual("Bit", "Box", "key_gold", position=(0.1, -0.4, 0), scale=(0.2, 0.08, 0.1))]},
            {"name": "Sparkle", "active": False, "children": [
                visual(f"S{i}", "Sphere", "sparkle", position=(0.5 * (i - 1), 0.3 * (i % 2), 0),
                       scale=(0.15, 0.15, 0.15)) for i in range(3)]}]}})
    # A fence bar: the object's x scale is its width.
    write("templates/props/fence.json", {"object": {
        "name": "Fence", "tag": "Obstacle", "position": [0, 0.45, 0],
        "components": [box_collider((1, 0.9, 0.3), True)],
        "children": [visual("Bar", "Box", "blade", scale=(1, 0.7, 0.25)),
                     visual("Edge", "Box", "blade_edge", position=(0, 0.38, 0), scale=(1, 0.08, 0.28))]}})
    write("templates/props/spinner.json", {"object": {
        "name": "Spinner", "tag": "Obstacle", "position": [0, 0.45, 0],
        "components": [box_collider((2.6, 0.6, 0.3), True), {"type": "Rotator", "rotateAngle": 140}],
        "children": [visual("Blade", "Box", "blade_edge", scale=(2.6, 0.2, 0.25)),
                     visual("Hub", "Cylinder", "blade", scale=(0.5, 0.3, 0.5))]}})
    # A goo pit: x and z scale give its size.
    write("templates/props/pit.json", {"object": {
        "name": "Pit", "tag": "LF", "position": [0, 0.02, 0],
        "components": [box_collider((1, 1.2, 1), True, (0, 0.5, 0))],
        "children": [visual("Goo", "Box", "goo", scale=(1, 0.06, 1))]}})
    write("templates/props/tunnel.json", {"object": {
        "name": "Tunnel", "children": [
            # High enough that the camera's tunnel view (about 2.9 above the track) stays under the roof, and
            # short enough that the camera is out again when the view turns back to normal (1.8 s after the
            # trigger); the trigger half a unit before the mouth gives the glide the time to get down first.
            visual("WallL", "Box", "tunnel", position=(-4.2, 2.2, 0), scale=(0.6, 4.4, 6)),
            visual("WallR", "Box", "tunnel", position=(4.2, 2.2, 0), scale=(0.6, 4.4, 6)),
            visual("Roof", "Box", "tunnel", position=(0, 4.6, 0), scale=(9, 0.4, 6)),
            visual("LightL", "Box", "tunnel_lights", position=(-3.85, 3.8, 0), scale=(0.08, 0.08, 5.6)),
            visual("LightR", "Box", "tunnel_lights", position=(3.85, 3.8, 0), scale=(0.08, 0.08, 5.6)),
            {"name": "ViewTrigger", "position": [0, 1, -3.5],
             "components": [box_collider((8, 2, 0.5), True), {"type": "CameraViewTrigger", "view": "Tunnel"}]}]}})
    checks = []
    for i in range(8):
        for row in range(2):
            checks.append(visual(f"C{row}{i}", "Box", "finish_white" if (i + row) % 2 == 0 else "finish_black",
                                 position=(-3.5 + i, 0.02, -0.5 + row), scale=(1, 0.05, 1)))
    write("templates/props/finish.json", {"object": {
        "name": "Finish", "tag": "Finish",
        "components": [box_collider((8, 3, 1), True, (0, 1.5, 0))],
        "children": checks + [
            visual("PostL", "Cylinder", "post", position=(-4.1, 1.6, 0), scale=(0.3, 1.6, 0.3)),
            visual("PostR", "Cylinder", "post", position=(4.1, 1.6, 0), scale=(0.3, 1.6, 0.3)),
            visual("Banner", "Box", "finish_white", position=(0, 3.1, 0), scale=(8.4, 0.6, 0.15))]}})


# --- Snake looks -----------------------------------------------------------------------------------

LOOKS = [
    ("Classic", "Sphere", (1, 1, 1), None),
    ("Blocky", "Box", (0.85, 0.85, 0.85), ("Box", (0.9, 0.2, 0.9), (0, 0.5, 0))),
    ("Pill", "Capsule", (0.8, 0.5, 0.8), ("Sphere", (0.35, 0.35, 0.35), (0, 0.45, 0))),
    ("Disc", "Cylinder", (1, 0.35, 1), ("Cylinder", (0.6, 0.4, 0.6), (0, 0.3, 0))),
    ("Spiky", "Sphere", (0.9, 0.9, 0.9), ("Box", (0.18, 0.6, 0.18), (0, 0.55, 0))),
    ("Ringed", "Sphere", (0.95, 0.95, 0.95), ("Cylinder", (1.1, 0.12, 1.1), (0, 0, 0))),
    ("Crowned", "Box", (0.8, 0.8, 0.8), ("Cylinder", (0.5, 0.25, 0.5), (0, 0.55, 0))),
    ("Finned", "Capsule", (0.7, 0.45, 0.9), ("Box", (0.08, 0.5, 0.6), (0, 0.5, 0))),
    ("Royal", "Sphere", (1.05, 1.05, 1.05), ("Sphere", (0.45, 0.45, 0.45), (0, 0.6, 0))),
]


def look_children(index):
    name, shape, scale, accent = LOOKS[index]
    children = [visual("Skin", shape, "snake_skin", scale=scale)]
    if accent:
        a_shape, a_scale, a_pos = accent
        children.append(visual("Accent", a_shape, f"accent_{index}", position=a_pos, scale=a_scale))
    return children


def make_snake_looks():
    for i, (name, _, _, _) in enumerate(LOOKS):
        write(f"templates/snake/body_{i}.json", {"object": {
            "name": "Body", "tag": "Body", "layer": 8, "position": [0, 0.5, 0],
            "components": [
                {"type": "Rigidbody", "mass": 1, "useGravity": True, "drag": 0,
                 "constraints": 112},
                {"type": "SphereCollider", "radius": 0.45, "friction": 0},
                {"type": "SnakeBodyMovement"}],
            "children": look_children(i)}})


# --- Levels -------------------------------------------------------------------------------------------

def sky(n):
    h = ((205 + n * 47) % 360) / 360.0
    r, g, b = colorsys.hsv_to_rgb(h, 0.32, 0.97)
    return [round(r, 3), round(g, 3), round(b, 3), 1.0]


def ground_materials(n):
    h = ((205 + n * 47 + 180) % 360) / 360.0
    a = colorsys.hsv_to_rgb(h, 0.22, 0.92)
    b = colorsys.hsv_to_rgb(h, 0.26, 0.82)
    ma = material(f"ground_{n:02d}_a", "#%02x%02x%02x" % tuple(int(c * 255) for c in a), (0, 0, 0), 0.2)
    mb = material(f"ground_{n:02d}_b", "#%02x%02x%02x" % tuple(int(c * 255) for c in b), (0, 0, 0), 0.2)
    return ma, mb


def inst(template, name, position, scale=None, rotation=None):
    o = {"name": name, "template": template, "position": [round(v, 3) for v in position]}
    if scale:
        o["scale"] = [round(v, 3) for v in scale]
    if rotation:
        o["rotation"] = list(rotation)
    return o


def fence_with_gap(z, gap_x, gap_w, idx):
    """Two fence bars across the corridor leaving a gap centred on gap_x."""
    left_end, right_start = gap_x - gap_w / 2, gap_x + gap_w / 2
    out = []
    lo, hi = -CORRIDOR - 0.9, CORRIDOR + 0.9
    if left_end - lo > 0.2:
        w = left_end - lo
        out.append(inst("templates/props/fence.json", f"Fence{idx}a", (lo + w / 2, 0.45, z), (w, 1, 1)))
    if hi - right_start > 0.2:
        w = hi - right_start
        out.append(inst("templates/props/fence.json", f"Fence{idx}b", (right_start + w / 2, 0.45, z), (w, 1, 1)))
    return out


def make_level(n):
    rng = random.Random(n * 7919 + 17)
    length = 70 + 4 * n
    children = []
    ga, gb = ground_materials(n)
    tiles = int((length + 30) / 5)
    for i in range(tiles):
        children.append(visual(f"Tile{i}", "Box", ga if i % 2 == 0 else gb,
                               position=(0, -0.5, -10 + 5 * i + 2.5), scale=(8, 1, 5)))
    children.append({"name": "Ground", "position": [0, -0.5, length / 2 + 5],
                     "components": [box_collider((8, 1, length + 40), False)]})
    for side in (-1, 1):
        children.append({"name": "Rail" + ("L" if side < 0 else "R"), "position": [side * 4.25, 0.3, length / 2 + 5],
                         "components": mesh("Box", "rail") + [box_collider((1, 1, 1), False)],
                         "scale": [0.3, 0.6, length + 40]})

    colours = list(FOOD)
    rng.shuffle(colours)
    food_i = 0
    counter = [0]

    def food_row(x, z0, count, spacing=1.6):
        nonlocal food_i
        for k in range(count):
            c = colours[food_i % len(colours)]
            children.append(inst(f"templates/props/food_{c}.json", f"Food{counter[0]}", (x, 0.45, z0 + k * spacing)))
            counter[0] += 1
        food_i += 1

    # Every course opens with food in the middle lane, so the snake can always grow past four parts.
    food_row(0, 8, 3)
    z = 18.0
    lane = 0.0
    tunnel_done = False
    keys = 2 if n % 5 == 0 else (1 if n % 2 == 0 else 0)
    key_slots = sorted(rng.sample(range(2, 8), keys)) if keys else []
    segment = 0
    gap_w = max(1.9, 3.0 - n * 0.04)
    while z < length - 14:
        segment += 1
        kinds = ["food"]
        if n >= 2:
            kinds += ["fence"] * 2
        if n >= 4:
            kinds += ["bombs"]
        if n >= 8:
            kinds += ["spinner"]
        if n >= 10:
            kinds += ["pit"]
        kind = rng.choice(kinds)
        if n >= 5 and n % 5 == 0 and not tunnel_done and z > length * 0.4:
            kind = "tunnel"
        # Lanes move at most 3 units between segments: the head slides 1.25 units per unit forward.
        target = max(-2.2, min(2.2, lane + rng.uniform(-3, 3)))
        if kind == "food":
            food_row(target, z, rng.randint(3, 5))
            lane = target
            z += 8
        elif kind == "fence":
            children.extend(fence_with_gap(z + 2, target, gap_w, segment))
            food_row(target, z + 4.5, 2)
            lane = target
            z += 9
        elif kind == "bombs":
            count = 1 + min(3, n // 8)
            taken = set()
            for b in range(count):
                bx = rng.choice([x for x in (-2.4, -1.2, 0.0, 1.2, 2.4) if abs(x - lane) > 1.3 and x not in taken]
                                or [2.4])
                taken.add(bx)
                children.append(inst("templates/props/bomb.json", f"Bomb{segment}_{b}", (bx, 0.5, z + 2 + b * 2)))
            food_row(lane, z + 1, 3, 1.8)
            z += 10
        elif kind == "spinner":
            sx = 1.6 if lane < 0 else -1.6
            children.append(inst("templates/props/spinner.json", f"Spinner{segment}", (sx, 0.45, z + 3)))
            food_row(-sx * 1.25, z + 1, 3)
            lane = -sx * 1.25
            z += 9
        elif kind == "pit":
            side = -1 if lane > 0 else 1
            depth = rng.uniform(3, 5 + n * 0.05)
            children.append(inst("templates/props/pit.json", f"Pit{segment}", (side * 2.2, 0.02, z + 2 + depth / 2),
                                 (3.6, 1, depth)))
            food_row(-side * 2.0, z + 1, 3)
            lane = -side * 2.0
            z += 6 + depth
        elif kind == "tunnel":
            tunnel_done = True
            children.append(inst("templates/props/tunnel.json", f"Tunnel{segment}", (0, 0, z + 4)))
            food_row(lane, z + 1, 4)
            z += 12
        if key_slots and segment == key_slots[0]:
            key_slots.pop(0)
            children.append(inst("templates/props/key.json", f"Key{segment}", (lane, 0.8, z - 2)))
        z += max(2.0, 6.0 - n * 0.12)
    children.append(inst("templates/props/finish.json", "Finish", (0, 0, length)))
    write(f"levels/level_{n:02d}.json", {"object": {
        "name": f"Level_{n:02d}", "components": [{"type": "LevelData", "clr_Sky": sky(n)}], "children": children}})


def main():
    make_materials()
    make_props()
    make_snake_looks()
    for n in range(1, LEVELS + 1):
        make_level(n)
    print(f"wrote materials, props, {len(LOOKS)} snake looks and {LEVELS} levels under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    sys.modules.setdefault("levelgen", sys.modules["__main__"])
    if len(sys.argv) > 1:
        ROOT = os.path.abspath(sys.argv[1])
    main()
