#!/usr/bin/env python3
"""Writes the boot scene, the level scene and the level scene's page templates.

Run from anywhere: python3 tools/levelgen/scenegen.py [OUT]   (OUT defaults to assets/; scripts/gen-assets.sh
runs it). It reads only hand-written files of the source tree's assets/ (SOURCE), never what it writes.
The pages are laid out on the 1080 x 1920 portrait reference canvas; positions are canvas units from the
anchor, y up.
"""
import json
import math
import os
import sys

# The source tree's assets/: hand-written inputs are read from here.
SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
# Where the files go: the first argument, else $WRIGGLO_ASSETS_OUT, else SOURCE.
ROOT = os.environ.get("WRIGGLO_ASSETS_OUT") or SOURCE
LEVELS = 30
LOOKS = 9

NAVY = "#1d2540"
PANEL = [0.114, 0.145, 0.251, 1]  # cards are opaque: no page shows through another
YELLOW = "#ffd23f"
GREEN = "#3ddc84"
CORAL = "#ff6b6b"
BLUE = "#3a86ff"
WHITE = "#ffffff"
SHADE = [0, 0, 0, 0.45]
PANEL_SOLID = PANEL[:3] + [1]


# The level scene's pages, as its page switcher (UiHandler) knows them: the page's name (UiPageId), its object
# under the canvas, and what it does when a level starts ("hide", "show" or "keep" as the page template has it).
PAGES = [("Settings", "Settings", "hide"), ("LevelComplete", "LevelComplete", "hide"),
         ("LevelFail", "LevelFail", "hide"), ("MainMenu", "MainMenu", "keep"), ("InGame", "InGame", "show"),
         ("Upgrades", "Upgrades", "hide"), ("Chest", "Chest", "hide"), ("UpgradeUnlock", "UpgradeUnlock", "hide"),
         ("LevelSkip", "LevelSkip", "hide")]


def template(name, rel, **extra):
    """An instance of the template `rel` (relative to assets/), as a one-entry list of children."""
    return [dict({"name": name, "template": rel}, **extra)]


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# --- Widget builders ---------------------------------------------------------------------------------

def rect(amin=(0.5, 0.5), amax=None, size=(100, 100), pivot=(0.5, 0.5), pos=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def node(name, amin=(0.5, 0.5), amax=None, size=(100, 100), pos=(0, 0), comps=(), children=(), active=True,
         pivot=(0.5, 0.5)):
    o = {"name": name, "components": [rect(amin, amax, size, pivot, pos)] + list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def full(name, comps=(), children=(), active=True):
    return node(name, (0, 0), (1, 1), (0, 0), (0, 0), comps, children, active)


def image(color, radius=0, shadow=0, gradient=0, raycast=True, border=0, border_color=WHITE, sprite=""):
    c = {"type": "Image", "color": color, "cornerRadius": radius, "shadowSize": shadow, "gradient": gradient,
         "raycastTarget": raycast}
    if border:
        c["borderWidth"] = border
        c["borderColor"] = border_color
    if sprite:
        c["sprite"] = sprite
    return c


def text(s, size=48, color=WHITE, bold=False, align="MiddleCenter", outline=0):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "bold": bold, "alignment": align}
    if outline:
        c["outlineWidth"] = outline
    return c


def label(name, s, size=48, color=WHITE, bold=False, amin=(0.5, 0.5), box=(600, 80), pos=(0, 0), align="MiddleCenter",
          outline=0, active=True):
    return node(name, amin, None, box, pos, [text(s, size, color, bold, align, outline)], active=active)


def loading_label(pos):
    """The running "Loading..." label of the boot and skip pages."""
    o = label("Loading", "Loading...", 48, WHITE, False, box=(600, 80), pos=pos)
    o["components"].append({"type": "LoadingAnim", "str": "Loading..."})
    return o


def call(component, method, *args):
    return {"component": component, "method": method, "args": list(args)}


def button(name, caption, calls, amin=(0.5, 0.5), size=(520, 150), pos=(0, 0), color=GREEN, text_color=NAVY,
           font=56, interactable=True, active=True, radius=None):
    comps = [image(color, radius if radius is not None else min(size) / 2.2, shadow=10, gradient=0.25),
             {"type": "Button", "onClick": calls, "interactable": interactable}]
    return node(name, amin, None, size, pos, comps,
                [label("Label", caption, font, text_color, True, box=(size[0] - 30, size[1] - 20))], active=active)


def endless_button():
    """The way into the endless mode, above the play button."""
    b = button("EndlessButton", "ENDLESS", [tcall("MainMenu/EndlessButton", "EndlessEntry", "OpenEndless")],
               amin=(0.5, 0), size=(400, 110), pos=(0, 805), color=BLUE, text_color=WHITE, font=50)
    b["components"].append({"type": "EndlessEntry"})
    return b


# --- Page templates --------------------------------------------------------------------------------------

def panel(name, title, children, size=(940, 1100), title_color=YELLOW):
    return node(name, (0.5, 0.5), None, size, (0, 40), [image(PANEL, 48, shadow=24, gradient=0.12)],
                [label("Title", title, 84, title_color, True, amin=(0.5, 1), box=(860, 140), pos=(0, -110),
                       outline=3)] + list(children))


def page(name, children, shade=True):
    comps = [image(SHADE, raycast=True)] if shade else []
    return {"object": full(name, comps, children)}


# The in-game page's top bar is TOP_BAR high; while the start menu shows, its balance header sits right under
# that bar (the bar's settings button stays free) and the in-game buttons below the header's button row.
TOP_BAR = 190
HUD_BUTTONS_Y = 650


def progress_bar():
    """The thin level progress bar under the level number: the head's way from the start to the finish."""
    fill = {"type": "Image", "color": GREEN, "cornerRadius": 8, "gradient": 0.3, "raycastTarget": False,
            "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}
    return node("Progress", (0.5, 1), None, (440, 16), (0, -162),
                [image([0, 0, 0, 0.35], 8, raycast=False, border=2, border_color=[1, 1, 1, 0.35]),
                 {"type": "LevelProgressBar", "fill": "InGame/Progress/Fill", "bar": "InGame/Progress"}],
                [full("Fill", [fill])])


def make_pages():
    # The in-game page: level, key slots, settings, skip, bonus and pause.
    key_slots, key_fills, anim_keys = [], [], []
    for i in range(3):
        x = -270 + i * 105
        # An empty slot shows the key's outline, so it reads as a place for a key rather than a button.
        key_slots.append(node(f"KeyBg{i}", (1, 1), None, (90, 90), (x, -95),
                              [image([1, 1, 1, 0.18], 45, border=4, border_color=[1, 1, 1, 0.5], raycast=False)],
                              [node("Outline", (0.5, 0.5), None, (62, 62), (0, 0),
                                    [sprite("keyslot", [1, 1, 1, 0.6])])]))
        key_fills.append(node(f"Key{i}", (1, 1), None, (90, 90), (x, -95),
                              [image(NAVY, 45, shadow=6, border=4, border_color=YELLOW)],
                              [node("Icon", (0.5, 0.5), None, (66, 66), (0, 0), [sprite("key")])], active=False))
        anim_keys.append(node(f"AnimKey{i}", (0.5, 0.5), None, (90, 90), (0, 200),
                              [image(NAVY, 45, shadow=10, border=4, border_color=YELLOW)],
                              [node("Icon", (0.5, 0.5), None, (66, 66), (0, 0), [sprite("key")])], active=False))
    ingame_children = [
        node("TopBar", (0, 1), (1, 1), (0, TOP_BAR), (0, -TOP_BAR / 2), [image([0.11, 0.15, 0.25, 0.55])]),
        label("LevelLabel", "Level: 1", 64, WHITE, True, amin=(0.5, 1), box=(520, 100), pos=(0, -95), outline=3),
        button("SettingsButton", "\u2699", [call("ingameui", "call_settings")], amin=(0, 1), size=(120, 120),
               pos=(100, -95), color=[1, 1, 1, 0.9], font=52),
        button("PauseButton", "||", [call("ingameui", "call_settings")], amin=(0, 1), size=(110, 110),
               pos=(240, -95), color=[1, 1, 1, 0.75], font=48, active=False),
        button("SkipButton", "SKIP", [call("ingameui", "call_skiplvl")], amin=(1, 1), size=(230, 110),
               pos=(-150, -HUD_BUTTONS_Y), color=BLUE, text_color=WHITE, font=44),
        button("BonusButton", "BONUS", [call("ingameui", "Call_Bonusgame")], amin=(0, 1), size=(230, 110),
               pos=(150, -HUD_BUTTONS_Y), color=YELLOW, font=44, interactable=False),
        # On a plate: the track's white rails run behind this corner.
        node("BonusCaption", (0, 1), None, (250, 54), (150, -HUD_BUTTONS_Y - 88),
             [image([0.06, 0.08, 0.15, 0.72], 27, raycast=False), text("from level 6", 32, WHITE, True, outline=1)]),
        progress_bar(),
    ] + key_slots + key_fills + anim_keys
    ingame = full("InGame", [{"type": "ingameui",
                              "Levelnum": "InGame/LevelLabel",
                              "mlist_Keys": [f"InGame/Key{i}" for i in range(3)],
                              "mlist_AnimKeys": [f"InGame/AnimKey{i}" for i in range(3)],
                              "bonusgametext": "InGame/BonusCaption",
                              "Bonusgamebtn": "InGame/BonusButton"}], ingame_children)
    write("templates/pages/ingame.json", {"object": ingame})

    header = template("BalanceHeader", "templates/online/balance_header.json", components=[
        {"type": "RectTransform", "anchoredPosition": [0, -TOP_BAR - 20]}])
    write("templates/pages/main_menu.json", {"object": full("MainMenu", [], header + [
        label("Title", "WRIGGLO", 140, YELLOW, True, amin=(0.5, 0.5), box=(1000, 190), pos=(0, 100), outline=6),
        label("Subtitle", "3D", 100, WHITE, True, amin=(0.5, 0.5), box=(400, 140), pos=(0, -25), outline=5),
        # Above the snake, which runs in the lower fifth of the screen.
        button("PlayButton", "TAP TO PLAY", [call("UiHandler", "PlayButton")], amin=(0.5, 0), size=(640, 180),
               pos=(0, 640), font=68),
        endless_button(),
        # The coin balance: under the header's tournament countdown, above the title.
        node("Coins", (0.5, 1), None, (320, 96), (0, -720),
             [image([0, 0, 0, 0.4], 48, raycast=False), {"type": "CoinsStatus", "txt": "MainMenu/Coins/Amount"}],
             [coin_icon("Icon", 76, (-110, 0)),
              label("Amount", "+0", 48, WHITE, True, box=(210, 86), pos=(45, 0), align="MiddleLeft", outline=2)]),
        label("Hint", "Slide to steer. Eat to grow. Reach the finish!", 40, WHITE, False, amin=(0.5, 0),
              box=(1000, 80), pos=(0, 500), outline=2),
    ])})

    # The card lies over the running game and takes only its button's taps: drags reach the joystick below.
    write("templates/pages/help.json", {"object": full("Help", [image([0, 0, 0, 0.35], raycast=False)], [
        node("Card", (0.5, 0.5), None, (860, 520), (0, -120), [image(PANEL, 48, shadow=24, raycast=False)], [
            label("How", "HOW TO PLAY", 72, YELLOW, True, amin=(0.5, 1), box=(800, 110), pos=(0, -90)),
            label("Steer", "Drag left and right to steer\nEat food to grow\nAvoid blades, bombs and goo", 44,
                  WHITE, False, amin=(0.5, 0.5), box=(780, 220), pos=(0, 10)),
            button("GotIt", "GOT IT", [call("UiHandler", "HelpDone")], amin=(0.5, 0), size=(420, 130),
                   pos=(0, 100), font=54)])])})

    write("templates/pages/skip.json", {"object": full("LevelSkip", [image([0.11, 0.15, 0.25, 1])], [
        label("Skipping", "SKIPPING LEVEL...", 80, YELLOW, True, box=(1000, 140), pos=(0, 60), outline=4),
        label("Next", "Get ready for the next one!", 44, WHITE, False, box=(1000, 80), pos=(0, -60)),
        loading_label((0, -200))])})

    make_screen_pages()


# --- Level screens, shop, chests, settings and the rate popup --------------------------------------------
# Pages are templates mounted under the level scene's Canvas (MOUNT). References inside a template start at
# its root's name; button arguments that name objects are resolved when the button is pressed, so they are
# the objects' paths in the level scene.

MOUNT = {"LevelComplete": "Canvas/LevelComplete", "LevelFail": "Canvas/LevelFail", "SettingsPage": "Canvas/Settings",
         "UpgradesPage": "Canvas/Upgrades", "ChestPage": "Canvas/Chest", "UpgradeUnlockPage": "Canvas/UpgradeUnlock",
         "RatePopup": "Canvas/RatePopup"}
DIM = [1, 1, 1, 0.16]
CLEAR_SHADE = [0.06, 0.08, 0.15, 1]  # full pages: nothing shows through


def snake_looks():
    """The snake models' names and shapes (levelgen's table) with their accent colours."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from levelgen import ACCENTS, LOOKS
    looks = []
    for i, (name, shape, _, accent) in enumerate(LOOKS):
        colour = ACCENTS[i] if i < len(ACCENTS) else WHITE
        looks.append((name, shape, accent[0] if accent else None, colour))
    return looks


def sprite(name, color=WHITE, raycast=False):
    return {"type": "Image", "sprite": name, "color": color, "raycastTarget": raycast, "preserveAspect": True}


def coin_icon(name="Icon", size=72, pos=(0, 0), amin=(0.5, 0.5), active=True, extra=()):
    return node(name, amin, None, (size, size), pos, [sprite("coin")] + list(extra), active=active)


def coins_counter(root, y=-96):
    """The balance at the top right of a page; flying coins land on its icon."""
    return node("Coins", (1, 1), None, (340, 104), (-200, y),
                [image([0, 0, 0, 0.4], 52, raycast=False), {"type": "CoinsStatus", "txt": f"{root}/Coins/Amount"}],
                [coin_icon("Icon", 84, (-118, 0)),
                 label("Amount", "+0", 52, WHITE, True, box=(230, 90), pos=(45, 0), align="MiddleLeft", outline=2)])


def tcall(target, component, method, *args):
    return {"target": target, "component": component, "method": method, "args": list(args)}


def clicks(o):
    """Gives a button the standard click sound."""
    o["components"].append({"type": "ButtonSound"})
    return o


def flying_coin(name, pos, amin=(0.5, 0.5), ring=False):
    """The hidden coin that the coin flight copies."""
    extra = [{"type": "AudioSource", "clip": "coin", "volume": 0.6}] if ring else []
    return coin_icon(name, 70, pos, amin, active=False, extra=extra)


def burst(name, count, speed, size, active=False):
    return node(name, (0.5, 0.5), None, (10, 10), (0, 0), [{
        "type": "ParticleSystem", "playOnAwake": False, "burstCount": count, "startSpeed": speed, "startSize": size,
        "startLifetime": 0.9, "variation": 0.45, "gravityModifier": 70, "drag": 0.6, "spin": 240, "shrink": True,
        "texture": "star", "colors": [YELLOW, GREEN, CORAL, BLUE, WHITE]}], active=active)


def side_view(shape, scale, unit):
    """Width, height and corner radius (canvas units) of a mesh of this shape and scale seen from the side."""
    w, h = scale[2] * unit, scale[1] * unit
    if shape in ("Capsule", "Cylinder"):  # two units high, one wide
        h *= 2
    r = {"Sphere": min(w, h) / 2, "Capsule": w / 2, "Cylinder": min(w, h) * 0.12, "Box": min(w, h) * 0.1}[shape]
    return w, h, r


def mesh_piece(name, piece, unit, colour, extra=(), kids=(), shadow=0):
    """One piece ({"shape", "scale", "position"}) of a 3D model, drawn from the side (the model faces right)."""
    w, h, r = side_view(piece["shape"], piece["scale"], unit)
    x, y = piece["position"][2] * unit, piece["position"][1] * unit
    return node(name, (0.5, 0.5), None, (w, h), (x, y),
                [image(colour, r, shadow=shadow, gradient=0.35, raycast=False)] + list(extra), kids)


def model_pieces(i):
    """The skin and accent of model i's body part (levelgen's template children) and head (its look in the
    level scene), each with its shape, scale, position and material."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from levelgen import look_children

    def piece(o):
        mesh = next(c["mesh"] for c in o["components"] if c["type"] == "MeshFilter")
        mat = next(c["material"] for c in o["components"] if c["type"] == "MeshRenderer")
        return {"shape": mesh, "scale": o.get("scale", [1, 1, 1]), "position": o.get("position", [0, 0, 0]),
                "material": mat}

    pieces = lambda children: [piece(o) for o in children if o["name"] in ("Skin", "Accent")]
    return pieces(look_children(i)), pieces(look(i)["children"])


def material_colour(name):
    """The base colour of one of levelgen's snake materials."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from levelgen import ACCENTS, SKIN
    if name == "snake_skin":
        return SKIN
    if name.startswith("accent_") and int(name[7:]) < len(ACCENTS):
        return ACCENTS[int(name[7:])]
    return WHITE


def model_drawing(name, i, look_name, scale=1.0, active=True, with_name=True):
    """Snake model i drawn from the side: four body parts and the head, from the same templates and
    materials as the snake in play. The skin pieces follow the skin material's colour at run time (food
    recolours it), so the drawing shows the snake as it will run."""
    body, head = model_pieces(i)
    unit = 96 * scale
    parts = []
    for k in range(5):
        pieces = head if k == 4 else body
        grow = 1.0 if k == 4 else 0.8 + 0.05 * k
        kids = []
        skin = None
        for p in pieces:
            p = dict(p, scale=[v * grow for v in p["scale"]], position=[v * grow for v in p["position"]])
            if p["material"] == "snake_skin":
                skin = p
                continue
            kids.append(mesh_piece("Accent", p, unit, material_colour(p["material"])))
        if k == 4:
            w, h, _ = side_view(skin["shape"], skin["scale"], unit)
            for side in (-1, 1):
                e = min(w, h) * 0.3
                kids.append(node("Eye" + ("L" if side < 0 else "R"), (0.5, 0.5), None, (e, e),
                                 (w * 0.2 + side * e * 0.55, h * 0.1), [image(WHITE, e / 2, raycast=False)],
                                 [node("Pupil", (0.5, 0.5), None, (e * 0.48, e * 0.48), (e * 0.18, 0),
                                       [image("#111111", e * 0.24, raycast=False)])]))
        x = (-250 + k * 118) * scale
        y = 14 * math.sin(k * 1.4) * scale
        drawn = mesh_piece(f"Part{k}", dict(skin, position=[0, 0, 0]), unit, material_colour("snake_skin"),
                           extra=[{"type": "SkinTint", "material": "snake_skin"}], kids=kids, shadow=6 * scale)
        drawn["components"][0]["anchoredPosition"] = [x, y]
        parts.append(drawn)
    if with_name:
        parts.append(label("Name", look_name.upper(), int(52 * scale), WHITE, True, box=(600 * scale, 80 * scale),
                           pos=(0, -130 * scale), outline=3))
    return node(name, (0.5, 0.5), None, (640 * scale, 300 * scale), (0, 0), [], parts, active=active)


def lc_star(i, x, y, size):
    """A star of the level-complete page: the star at rest (an image), the lit star its animator pops in (a
    text glyph, the first tintable of the object, so the animator fades it) and its own sound."""
    pop = {"type": "Animator", "defaultState": "Pop", "enabled": False,
           "states": [{"name": "Pop", "duration": 0.45, "ease": "OutBack",
                       "scale": {"from": [0, 0, 0], "to": [1, 1, 1]}, "alpha": {"from": 0, "to": 1}, "next": "Glow"},
                      {"name": "Glow", "duration": 0.9, "loop": True, "pingPong": True, "ease": "InOutSine",
                       "scale": {"from": [1, 1, 1], "to": [1.07, 1.07, 1]}}]}
    return node(f"Star{i}", (0.5, 0.5), None, (size, size), (x, y),
                [text("\u2605", int(size * 1.05), [1, 0.824, 0.247, 0]), sprite("star", YELLOW), pop,
                 {"type": "AudioSource", "clip": "star", "volume": 0.9}])


def make_level_complete():
    r = "LevelComplete"
    stars = []
    for i, (x, y, size) in enumerate(((-240, -20, 180), (0, 20, 230), (240, -20, 180))):
        stars.append(node(f"Slot{i}", (0.5, 0.5), None, (size, size), (x, y), [sprite("star", DIM)]))
    stars += [lc_star(i, x, y, size) for i, (x, y, size) in enumerate(((-240, -20, 180), (0, 20, 230), (240, -20, 180)))]
    fill = {"type": "Image", "color": GREEN, "cornerRadius": 32, "gradient": 0.3, "raycastTarget": False,
            "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}
    panel_kids = [
        label("Title", "LEVEL COMPLETE!", 88, YELLOW, True, box=(900, 130), pos=(0, 645), outline=4),
        label("LevelNum", "Level 1", 56, WHITE, True, box=(600, 80), pos=(0, 555), outline=2),
        node("Stars", (0.5, 0.5), None, (800, 260), (0, 380), [], stars),
        # The coins eaten, and the Zorit token every won level grants.
        node("Reward", (0.5, 0.5), None, (860, 120), (0, 200), [], [
            coin_icon("Coin", 100, (-330, 0)),
            label("Amount", "+0", 92, YELLOW, True, box=(330, 120), pos=(-110, 0), align="MiddleLeft", outline=4),
            node("Zorit", (0.5, 0.5), None, (340, 100), (250, 0), [image([0, 0, 0, 0.3], 50, raycast=False)], [
                node("Icon", (0.5, 0.5), None, (70, 70), (-120, 0), [sprite("gem")]),
                label("Amount", "+1 Zorit", 44, WHITE, True, box=(250, 90), pos=(40, 0), outline=2)])]),
        node("Progress", (0.5, 0.5), None, (820, 160), (0, 40), [], [
            label("Caption", "NEXT SNAKE", 40, WHITE, True, box=(800, 60), pos=(0, 50)),
            node("Bar", (0.5, 0.5), None, (800, 68), (0, -20), [image([0, 0, 0, 0.4], 34, raycast=False)], [
                full("Fill", [fill]),
                label("Percent", "0%", 42, WHITE, True, box=(300, 64), outline=3)])]),
        button("VideoButton", "+1000 COINS  \u25b6", [tcall(r, "levelcompleteui", "call_videoreward")],
               size=(640, 130), pos=(0, -130), color=BLUE, text_color=WHITE, font=52),
        button("NextButton", "NEXT", [tcall(r, "levelcompleteui", "call_nextlevel")], size=(640, 170), pos=(0, -310),
               font=80),
        button("ChestButton", "OPEN CHESTS", [tcall(r, "levelcompleteui", "call_chestpage")], size=(640, 170),
               pos=(0, -310), color=YELLOW, font=68, active=False),
        button("RetryButton", "RETRY", [tcall(r, "levelcompleteui", "call_retry")], size=(390, 130), pos=(-215, -490),
               color=[1, 1, 1, 0.92], font=54),
        button("BonusButton", "BONUS", [tcall(r, "levelcompleteui", "Call_Bonusgame")], size=(390, 130),
               pos=(215, -490), color=CORAL, text_color=WHITE, font=54, interactable=False),
        label("BonusCaption", "from level 6", 34, WHITE, False, box=(390, 56), pos=(215, -590)),
    ]
    root = full(r, [image(SHADE), {
        "type": "levelcompleteui", "Reward_text": f"{r}/Panel/Reward/Amount", "Text_LevelNum": f"{r}/Panel/LevelNum",
        "upgradeunlockbar": f"{r}/Panel/Progress/Bar/Fill", "upgradeunlocktext": f"{r}/Panel/Progress/Bar/Percent",
        "Star_Animators": [f"{r}/Panel/Stars/Star{i}" for i in range(3)], "_gBtn_Next": f"{r}/Panel/NextButton",
        "_gBtn_ChestOpen": f"{r}/Panel/ChestButton", "Bonusgame": f"{r}/Panel/BonusButton",
        "bonusgametext": f"{r}/Panel/BonusCaption", "levelsTarget": 5}], [
        node("Panel", (0.5, 0.5), None, (960, 1500), (0, -30), [image(PANEL, 48, shadow=24, gradient=0.12)], panel_kids),
        coins_counter(r)])
    write("templates/pages/level_complete.json", {"object": root})


def make_level_fail():
    r = "LevelFail"
    panel_kids = [
        label("Title", "LEVEL FAILED", 88, CORAL, True, box=(860, 130), pos=(0, 470), outline=4),
        label("Face", "\u2639", 230, CORAL, False, box=(300, 260), pos=(0, 260)),
        label("Message", "So close! Try again.", 52, WHITE, True, box=(820, 80), pos=(0, 90), outline=2),
        button("VideoButton", "+1000 COINS  \u25b6", [tcall(r, "Levelfailui", "call_videoreward")], size=(620, 130),
               pos=(0, -60), color=BLUE, text_color=WHITE, font=52),
        button("SkipButton", "SKIP LEVEL  \u25b6", [tcall(r, "Levelfailui", "call_skiplvl")], size=(620, 130),
               pos=(0, -220), color=YELLOW, font=52),
        button("RetryButton", "RETRY", [tcall(r, "Levelfailui", "call_retry")], size=(620, 170), pos=(0, -410),
               font=80),
    ]
    root = full(r, [image(SHADE), {"type": "Levelfailui"}], [
        node("Panel", (0.5, 0.5), None, (940, 1180), (0, -20), [image(PANEL, 48, shadow=24, gradient=0.12)], panel_kids),
        coins_counter(r, -TOP_BAR - 70)])  # the in-game key slots stay visible above it
    write("templates/pages/level_fail.json", {"object": root})


def switch(row, caption, y, handler, r):
    """A settings row with an on/off switch; the knob's animator holds "isOn"."""
    knob = f"{MOUNT[r]}/Panel/{row}/Switch/Knob"
    anim = {"type": "Animator", "defaultState": "On",
            "parameters": [{"name": "isOn", "type": "Bool", "value": 1}],
            "states": [{"name": "On", "duration": 0.15, "ease": "OutQuad", "position": [52, 0, 0], "color": GREEN},
                       {"name": "Off", "duration": 0.15, "ease": "OutQuad", "position": [-52, 0, 0], "color": "#c7c7cc"}],
            "transitions": [{"from": "On", "to": "Off", "conditions": [{"parameter": "isOn", "mode": "IfNot"}]},
                            {"from": "Off", "to": "On", "conditions": [{"parameter": "isOn", "mode": "If"}]}]}
    sw = node("Switch", (0.5, 0.5), None, (210, 100), (230, 0),
              [image([0, 0, 0, 0.45], 50, border=4, border_color=[1, 1, 1, 0.3], raycast=False)],
              [node("Knob", (0.5, 0.5), None, (84, 84), (0, 0), [image(GREEN, 42, shadow=6, raycast=False), anim])])
    # The whole row is the switch's button: a big target for a thumb.
    return node(row, (0.5, 0.5), None, (800, 130), (0, y), [
        image([1, 1, 1, 0.07], 30),
        {"type": "Button", "onClick": [tcall(r, "Settingsui", "OnOrOFF", knob), tcall(r, "Settingsui", handler, knob)]},
        {"type": "ButtonSound"}], [
        label("Caption", caption, 56, WHITE, True, box=(440, 100), pos=(-150, 0), align="MiddleLeft"), sw])


def quality_row(y, r):
    """The graphics row: each tap picks the next quality (Auto, Low, Medium, High); the pill shows it."""
    pill = node("Value", (0.5, 0.5), None, (330, 100), (180, 0),
                [image([0, 0, 0, 0.45], 50, border=4, border_color=[1, 1, 1, 0.3], raycast=False)],
                [label("Label", "AUTO", 38, YELLOW, True, box=(320, 90))])
    return node("Quality", (0.5, 0.5), None, (800, 130), (0, y), [
        image([1, 1, 1, 0.07], 30),
        {"type": "Button", "onClick": [tcall(r, "Settingsui", "NextQuality")]},
        {"type": "ButtonSound"}], [
        label("Caption", "GRAPHICS", 56, WHITE, True, box=(440, 100), pos=(-150, 0), align="MiddleLeft"), pill])


def make_settings():
    r = "SettingsPage"
    panel_kids = [
        label("Title", "SETTINGS", 88, YELLOW, True, box=(860, 130), pos=(0, 545), outline=4),
        switch("Sound", "SOUND", 345, "OnOffSounds", r),
        switch("Music", "MUSIC", 195, "OnOffMuisc", r),
        switch("Vibration", "VIBRATION", 45, "OnOffVibration", r),
        quality_row(-105, r),
        clicks(button("RateButton", "RATE US  \u2605", [tcall(r, "Settingsui", "call_rate")], size=(600, 140),
                      pos=(0, -295), color=YELLOW, font=58)),
        clicks(button("CloseButton", "RESUME", [tcall(r, "Settingsui", "call_settingsclose")], size=(600, 160),
                      pos=(0, -475), font=70)),
    ]
    root = full(r, [image(SHADE), {"type": "Settingsui", "soundBtn": f"{r}/Panel/Sound/Switch/Knob",
                                   "musicBtn": f"{r}/Panel/Music/Switch/Knob",
                                   "vibrationBtn": f"{r}/Panel/Vibration/Switch/Knob",
                                   "qualityTxt": f"{r}/Panel/Quality/Value/Label"}], [
        node("Panel", (0.5, 0.5), None, (900, 1300), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], panel_kids)])
    write("templates/pages/settings.json", {"object": root})


def make_upgrades(looks):
    r = "UpgradesPage"
    video_models = (4, 7)  # the models that are offered for a video
    prices = [0, 2000, 1500, 3500, 2500, 5000, 400, 7500, 10000]
    cards = []
    for i, look in enumerate(looks):
        col, row = i % 3, i // 3
        video = i in video_models
        kids = [label("Name", look[0].upper(), 34, WHITE, True, box=(280, 50), pos=(0, 78)),
                node("Swatch", (0.5, 0.5), None, (280, 120), (0, 8), [], [model_drawing("Model", i, look[0], 0.4, with_name=False)]),
                label("UpgradePrice", str(prices[i]), 42, YELLOW, True, box=(170 if video else 280, 56),
                      pos=(-50 if video else 0, -76), outline=2)]
        # The model the next level is played with: a green frame and a tick (the shop switches it).
        kids.append(full("Equipped", [image([0.24, 0.86, 0.52, 0.16], 28, border=6, border_color=GREEN, raycast=False)],
                         [node("Tick", (1, 1), None, (62, 62), (-8, -8), [image(GREEN, 31, shadow=6, raycast=False)],
                               [node("Icon", (0.5, 0.5), None, (40, 40), (0, 0), [sprite("check", NAVY)])])],
                         active=False))
        if video:  # a badge beside the price, so that the whole card stays one tap target
            kids.append(node("VideoBtn", (0.5, 0.5), None, (112, 52), (86, -76), [image(BLUE, 26, raycast=False)],
                             [label("Label", "\u25b6 AD", 28, WHITE, True, box=(110, 50))]))
        cards.append(clicks(node(f"Card{i}", (0.5, 0.5), None, (300, 215), ((col - 1) * 320, 235 - row * 235),
                                 [image([1, 1, 1, 0.1], 28, border=3, border_color=[1, 1, 1, 0.25]),
                                  {"type": "Button", "onClick": [tcall(r, "UpgradeHandler", "Selectupgrade",
                                                                       f"{MOUNT[r]}/Grid/Card{i}")]}], kids)))
    buy = clicks(button("BuyButton", "", [tcall(r, "UpgradeHandler", "BuyUpgrade", "coins")], amin=(0.5, 1),
                        size=(520, 140), pos=(0, -690), color=YELLOW))
    buy["children"] = [coin_icon("Coin", 84, (-160, 0)),
                       label("Price", "3500", 66, NAVY, True, box=(320, 120), pos=(50, 0))]
    free = clicks(button("FreeCoinsButton", "", [tcall(r, "UpgradeHandler", "WatchToAddCoins",
                                                       f"{MOUNT[r]}/FreeCoinsButton")],
                         amin=(0.5, 0), size=(480, 150), pos=(-255, 170), color=BLUE))
    free["children"] = [label("Caption", "FREE COINS", 32, WHITE, True, box=(440, 50), pos=(0, 36)),
                        label("Label", "+1000", 60, WHITE, True, box=(440, 70), pos=(0, -18), outline=2)]
    kids = [
        label("Title", "SNAKES", 96, YELLOW, True, amin=(0, 1), box=(620, 140), pos=(370, -100), align="MiddleLeft",
              outline=4),
        coins_counter(r),
        node("Preview", (0.5, 1), None, (960, 410), (0, -400), [image(PANEL, 48, shadow=20, gradient=0.15)], [
            full("Models", [], [model_drawing(f"Model{i}", i, look[0], 1.0, active=(i == 3)) for i, look in enumerate(looks)]),
            burst("Burst", 70, 900, 30, active=True)]),
        buy,
        clicks(button("SelectButton", "SELECT", [tcall(r, "UpgradeHandler", "BuyUpgrade", "select")], amin=(0.5, 1),
                      size=(520, 140), pos=(0, -690), font=66, active=False)),
        node("Grid", (0.5, 1), None, (960, 700), (0, -1120), [], cards),
        free,
        button("ContinueButton", "CONTINUE", [tcall(r, "UpgradeHandler", "call_ingameui")], amin=(0.5, 0),
               size=(480, 150), pos=(255, 170), font=62),
        flying_coin("CoinRef", (-255, 170), amin=(0.5, 0)),
    ]
    root = full(r, [image(CLEAR_SHADE), {
        "type": "UpgradeHandler", "upgrades": [f"{r}/Grid/Card{i}" for i in range(len(looks))],
        "UpgradePreview": f"{r}/Preview/Models", "BuyPriceTxt": f"{r}/BuyButton/Price", "selectBtn": f"{r}/SelectButton",
        "unlockEffect": f"{r}/Preview/Burst", "coinRef": f"{r}/CoinRef", "destinatioPoint": f"{r}/Coins/Icon",
        "videoRewardCoinsTxt": f"{r}/FreeCoinsButton/Label"}], kids)
    write("templates/pages/upgrades.json", {"object": root})


def make_upgrade_unlock(looks):
    r = "UpgradeUnlockPage"
    panel_kids = [
        label("Title", "NEW SNAKE!", 96, YELLOW, True, box=(860, 140), pos=(0, 500), outline=4),
        label("Caption", "Unlocked for you - free!", 46, WHITE, True, box=(860, 70), pos=(0, 400)),
        node("Glow", (0.5, 0.5), None, (760, 420), (0, 140), [image([1, 1, 1, 0.07], 60, raycast=False)]),
        full("Models", [], [model_drawing(f"Model{i}", i, look[0], 1.1, active=(i == 0)) for i, look in enumerate(looks)]),
        button("ClaimButton", "CLAIM", [tcall(r, "upgradeunlockui", "Freeclaim")], size=(620, 170), pos=(0, -240),
               font=80),
        clicks(button("CoinsButton", "TAKE +1000 COINS", [tcall(r, "upgradeunlockui", "CollectCoins")],
                      size=(620, 130), pos=(0, -430), color=YELLOW, font=50)),
    ]
    for m in panel_kids[3]["children"]:
        m["components"][0]["anchoredPosition"] = [0, 140]
    # It opens over the level-complete page: an opaque card on a near-opaque backdrop, so nothing shows through.
    root = full(r, [image(CLEAR_SHADE), {
        "type": "upgradeunlockui", "fishes": [f"{r}/Panel/Models/Model{i}" for i in range(len(looks))],
        "coinRef": f"{r}/CoinRef", "destinatioPoint": f"{r}/Coins/Icon", "CoinPos": f"{r}/Panel/CoinsButton"}], [
        node("Panel", (0.5, 0.5), None, (940, 1220), (0, -20), [image(PANEL_SOLID, 48, shadow=24, gradient=0.12)],
             panel_kids),
        coins_counter(r),
        flying_coin("CoinRef", (0, 0), ring=True)])
    write("templates/pages/upgrade_unlock.json", {"object": root})


def chest(i, x, y, r):
    return clicks(node(f"Chest{i}", (0.5, 0.5), None, (260, 250), (x, y),
                       [image([1, 1, 1, 0.08], 36, border=3, border_color=[1, 1, 1, 0.18]),
                        {"type": "Button", "onClick": [tcall(r, "ChestHandler", "OpenChest", f"{MOUNT[r]}/Grid/Chest{i}")]}],
                       [full("Chest selection", [image([1, 0.82, 0.25, 0.18], 36, border=8, border_color=YELLOW,
                                                       raycast=False)], active=False),
                        node("Chest icon", (0.5, 0.5), None, (210, 190), (0, 5), [sprite("chest")]),
                        node("coin icon", (0.5, 0.5), None, (210, 210), (0, 0), [], [
                            node("Box", (0.5, 0.5), None, (210, 180), (0, -20), [sprite("chest")]),
                            coin_icon("Coin0", 80, (-55, 55)), coin_icon("Coin2", 80, (55, 55)),
                            coin_icon("Coin1", 92, (0, 78))], active=False),
                        label("prizeTxt", "", 54, YELLOW, True, box=(260, 70), pos=(0, -98), outline=3)]))


def make_chests():
    r = "ChestPage"
    chests = [chest(i, (i % 3 - 1) * 320, (1 - i // 3) * 310, r) for i in range(9)]
    keys = [node(f"Key{i}", (0.5, 0.5), None, (120, 120), ((i - 1) * 150, 0), [sprite("key")]) for i in range(3)]
    kids = [
        coins_counter(r),
        label("Title", "OPEN 3 CHESTS", 90, YELLOW, True, amin=(0.5, 1), box=(960, 140), pos=(0, -215), outline=4),
        node("Keys", (0.5, 1), None, (480, 130), (0, -350), [image([0, 0, 0, 0.3], 60, raycast=False)], keys),
        label("Reward", "", 100, YELLOW, True, amin=(0.5, 1), box=(700, 120), pos=(0, -475), outline=4),
        node("Grid", (0.5, 0.5), None, (960, 930), (0, -110), [], chests),
        label("Hint", "Tap a chest to open it!", 50, WHITE, True, amin=(0.5, 0), box=(900, 80), pos=(0, 360),
              outline=2),
        clicks(button("MoreKeysButton", "3 MORE KEYS  \u25b6", [tcall(r, "ChestHandler", "WatchVideoToGetKeys")],
                      amin=(0.5, 0), size=(600, 130), pos=(0, 350), color=BLUE, text_color=WHITE, font=52,
                      active=False)),
        clicks(button("BackButton", "CONTINUE", [tcall(r, "ChestHandler", "ShowLC")], amin=(0.5, 0), size=(600, 150),
                      pos=(0, 170), font=66, active=False)),
        burst("Burst", 40, 600, 24),
        flying_coin("CoinRef", (0, 0), ring=True),
    ]
    root = full(r, [image(CLEAR_SHADE), {
        "type": "ChestHandler", "chestGrid": f"{r}/Grid", "toHide": f"{r}/Hint", "watchVideoForKeys": f"{r}/MoreKeysButton",
        "backBtn": f"{r}/BackButton", "keys": [f"{r}/Keys/Key{i}" for i in range(3)], "rewardTxt": f"{r}/Reward",
        "effect": f"{r}/Burst", "coinRef": f"{r}/CoinRef", "destinatioPoint": f"{r}/Coins/Icon"}], kids)
    write("templates/pages/chest.json", {"object": root})


def make_rate_popup():
    r = "RatePopup"
    stars = [clicks(node(f"Star{i}", (0.5, 0.5), None, (140, 140), ((i - 2) * 150, 0),
                         [sprite("star", [1, 1, 1, 0.25], raycast=True),
                          {"type": "Button", "onClick": [tcall(r, "RatePopHandler", "StarClick", i + 1)]}],
                         [full("Lit", [sprite("star", YELLOW)], active=False)])) for i in range(5)]
    panel_kids = [
        label("Title", "ENJOYING WRIGGLO?", 64, YELLOW, True, box=(840, 120), pos=(0, 330), outline=4),
        label("Desc", "Tap the stars to rate us!", 42, WHITE, False, box=(760, 160), pos=(0, 180)),
        node("Stars", (0.5, 0.5), None, (760, 160), (0, 10), [], stars),
        clicks(button("RateButton", "RATE NOW", [tcall(r, "RatePopHandler", "RateClick")], size=(560, 150),
                      pos=(0, -250), font=64, active=False)),
        clicks(button("ThankYouButton", "THANK YOU", [tcall(r, "RatePopHandler", "ThankYouClick")], size=(560, 150),
                      pos=(0, -250), color=BLUE, text_color=WHITE, font=60, active=False)),
    ]
    root = full(r, [image(SHADE), {"type": "RatePopHandler", "PopUp": f"{r}/Panel",
                                   "FillStars": [f"{r}/Panel/Stars/Star{i}/Lit" for i in range(5)],
                                   "RateBtn": f"{r}/Panel/RateButton", "ThankYouBtn": f"{r}/Panel/ThankYouButton",
                                   "Desc": f"{r}/Panel/Desc"}], [
        node("Panel", (0.5, 0.5), None, (880, 900), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], panel_kids)])
    write("templates/pages/rate_popup.json", {"object": root})


def make_screen_pages():
    looks = snake_looks()
    make_level_complete()
    make_level_fail()
    make_settings()
    make_upgrades(looks)
    make_upgrade_unlock(looks)
    make_chests()
    make_rate_popup()


def make_ad_services():
    """The ad adapter and facade: created with the boot scene, they survive every load."""
    mini = [button(f"Promo{i}", f"GAME {i}", [call("AdManager", "Hideminiad")], size=(560, 120), pos=(0, 120 - i * 150),
                   color=BLUE, text_color=WHITE, font=48) for i in (1, 2, 3)]
    return {"name": "AdServices", "components": [
        rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas", "sortingOrder": 900}, {"type": "HomeScreen"},
        {"type": "AdManager", "PackageName": "com.wrigglo.snake3d", "Loadingpopup": "Canvas/Splash/Loading",
         "Ratelvlnum": 3, "Ratetext": "Do you like Wriggling? Tap five stars and tell the world!",
         "Miniad": "AdServices/MiniAd", "MiniadButton1": "AdServices/MiniAd/Panel/Promo1",
         "MiniadButton2": "AdServices/MiniAd/Panel/Promo2", "MiniadButton3": "AdServices/MiniAd/Panel/Promo3"}],
        "children": [full("MiniAd", [image(SHADE)], [
            node("Panel", (0.5, 0.5), None, (800, 820), (0, 0), [image(PANEL, 48, shadow=24)], [
                label("Title", "MORE GAMES", 72, YELLOW, True, box=(740, 110), pos=(0, 280), outline=3)] + mini)])]}



# --- The level scene ---------------------------------------------------------------------------------------

def eye_place(shape, scale, side):
    """Where an eye sits on a head skin (meshes of unit width; capsules and cylinders two units high): on the
    front of the skin, a little above the middle, sunk in so far that the skin hides it from the camera behind
    and above the head (no white "ears" poking out at the sides)."""
    half_w, half_d = 0.5 * scale[0], 0.5 * scale[2]
    half_h = scale[1] if shape in ("Capsule", "Cylinder") else 0.5 * scale[1]
    radius = min(0.11, 0.3 * half_h)
    x, y = 0.4 * half_w * side, 0.2 * half_h
    if shape == "Box":
        front = half_d
    elif shape == "Sphere":
        front = half_d * math.sqrt(max(0.0, 1 - (x / half_w) ** 2 - (y / half_h) ** 2))
    else:  # round in plan, straight sides
        front = half_d * math.sqrt(max(0.0, 1 - (x / half_w) ** 2))
    return [round(x, 3), round(y, 3), round(front - 0.35 * radius, 3)], round(2 * radius, 3)


def look(i):
    """The head's look for upgrade i: skin, eyes and the look's accent (body parts are in templates/snake)."""
    shapes = ["Sphere", "Box", "Capsule", "Cylinder", "Sphere", "Sphere", "Box", "Capsule", "Sphere"]
    scales = [(1.1, 1.1, 1.1), (0.95, 0.95, 0.95), (0.9, 0.55, 0.9), (1.1, 0.4, 1.1), (1, 1, 1), (1.05, 1.05, 1.05),
              (0.9, 0.9, 0.9), (0.8, 0.5, 1), (1.15, 1.15, 1.15)]
    accents = [None, ("Box", (1, 0.2, 1), (0, 0.55, 0)), ("Sphere", (0.4, 0.4, 0.4), (0, 0.5, 0)),
               ("Cylinder", (0.7, 0.4, 0.7), (0, 0.3, 0)), ("Box", (0.2, 0.7, 0.2), (0, 0.6, 0)),
               ("Cylinder", (1.25, 0.12, 1.25), (0, 0, 0)), ("Cylinder", (0.55, 0.3, 0.55), (0, 0.62, 0)),
               ("Box", (0.08, 0.55, 0.7), (0, 0.55, 0)), ("Sphere", (0.5, 0.5, 0.5), (0, 0.7, 0))]
    kids = [{"name": "Skin", "scale": list(scales[i]),
             "components": [{"type": "MeshFilter", "mesh": shapes[i]}, {"type": "MeshRenderer", "material": "snake_skin"}]}]
    for side in (-1, 1):
        pos, size = eye_place(shapes[i], scales[i], side)
        kids.append({"name": "Eye" + ("L" if side < 0 else "R"), "position": pos, "scale": [size, size, size],
                     "components": [{"type": "MeshFilter", "mesh": "Sphere"}, {"type": "MeshRenderer", "material": "snake_eye"}],
                     "children": [{"name": "Pupil", "position": [0, 0, 0.35], "scale": [0.5, 0.5, 0.5],
                                   "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                                                  {"type": "MeshRenderer", "material": "snake_pupil"}]}]})
    if accents[i]:
        shape, scale, pos = accents[i]
        kids.append({"name": "Accent", "position": list(pos), "scale": list(scale),
                     "components": [{"type": "MeshFilter", "mesh": shape},
                                    {"type": "MeshRenderer", "material": f"accent_{i}"}]})
    return {"name": f"Look{i}", "active": False, "children": kids}


def joystick():
    """The floating joystick of a scene's canvas: an invisible full-screen area; the stick shows where the finger is."""
    return full("Joystick", [image([1, 1, 1, 0], raycast=True),
                             {"type": "FloatingJoystick", "background": "Canvas/Joystick/Background",
                              "handle": "Canvas/Joystick/Background/Handle"}],
                [node("Background", (0.5, 0.5), None, (300, 300), (0, 0),
                      [image([1, 1, 1, 0.18], 150, border=6, border_color=[1, 1, 1, 0.45])],
                      [node("Handle", (0.5, 0.5), None, (130, 130), (0, 0), [image([1, 1, 1, 0.85], 65, shadow=8)])],
                      active=False)])


def make_level_scene():
    objects = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fog": True, "fogMode": "Exponential",
                                                   "fogDensity": 0.012, "ambientLight": [0.55, 0.58, 0.65, 1]}]},
        {"name": "Directional Light", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.97, 0.9, 1], "intensity": 1.1}]},
        {"name": "GameHandler", "components": [
            {"type": "GameHandler", "mlist_Levels": [f"@levels/level_{n:02d}.json" for n in range(1, LEVELS + 1)]}]},
        {"name": "SoundManager", "components": [
            {"type": "SoundManager", "MUSICSOURCE": ["SoundManager/Music"], "SORUCE1": "SoundManager/Fx1",
             "SOURCE2": "SoundManager/Fx2", "SOURCE3": "SoundManager/Fx3", "SOURCE4": "SoundManager/Fx4",
             "bg_music_clip": ["music_level", "fail", "win"], "source1clips": ["bomb", "bomb"],
             "source2clips": ["coin", "star"], "source3clips": ["click", "eat", "coin", "cut", "finish"],
             "source4clips": ["star", "key"], "PlayMusicDefault": True, "PlayMusicLoop": True}],
         "children": [{"name": n, "components": [{"type": "AudioSource", "volume": v}]}
                      for n, v in (("Music", 0.55), ("Fx1", 1), ("Fx2", 1), ("Fx3", 0.9), ("Fx4", 1))]},
        {"name": "Snake", "tag": "Snake", "components": [
            {"type": "SnakeController", "speed": 8, "_iSnakeSize": 3, "isMain": True,
             "_gLCCam": "Snake/Head/LCCamRig", "_Head": "Snake/Head",
             "snakeBodyPart": [f"@templates/snake/body_{i}.json" for i in range(LOOKS)],
             "Snakes": [f"Snake/Head/Looks/Look{i}" for i in range(LOOKS)]}],
         "children": [
             {"name": "Head", "tag": "Head", "layer": 8, "position": [0, 0.5, 0],
              "components": [
                  {"type": "Rigidbody", "mass": 1, "useGravity": True, "constraints": 112},
                  {"type": "SphereCollider", "radius": 0.5, "friction": 0},
                  {"type": "SnakeHeadMovement", "_joyStick": "Canvas/Joystick", "mat_Snake": "snake_skin",
                   "turningRate": 120, "_XVal": 3, "fallDepth": 4}],
              "children": [
                  {"name": "Looks", "children": [look(i) for i in range(LOOKS)]},
                  {"name": "LCCamRig", "active": False, "position": [4.5, 3.2, 5.5], "rotation": [24, 219, 0],
                   "children": [{"name": "LCCamera", "components": [{"type": "Camera", "fieldOfView": 55,
                                                                      "depth": 1}]}]}]}]},
        {"name": "CameraRig", "position": [0, 5.5, -10], "components": [
            {"type": "SmoothFollow", "target": "Snake/Head", "distance": 10.5, "height": 7.5, "heightDamping": 2,
             "rotationDamping": 3, "_gCamera": "CameraRig/Main Camera", "_isNormalView": True,
             "_tNormalPos": "CameraRig/NormalPos", "_tTunnelPos": "CameraRig/TunnelPos",
             "_tLCPos": "CameraRig/LCPos", "_isAutoMove": True}],
         "children": [
             # The normal anchor tilts the camera up from the head so that the head runs in the lower fifth
             # of the screen with the course ahead above it, and the chain stays below it at any length.
             # The tunnel anchor brings the camera down behind the head (2.4 above it, 6.5 behind, looking
             # level): under the tunnel's roof, with the same framing.
             {"name": "Main Camera", "tag": "MainCamera", "rotation": [-20, 0, 0],
              "components": [{"type": "Camera", "fieldOfView": 60}]},
             {"name": "NormalPos", "rotation": [-20, 0, 0]},
             {"name": "TunnelPos", "position": [0, -1.83, 6.22], "rotation": [-35.5, 0, 0]},
             {"name": "LCPos", "position": [0, 1.5, -2]}]},
        # The interface camera draws nothing of its own: the canvases lie over every camera.
        {"name": "UICamera", "components": [{"type": "Camera", "clearFlags": "Nothing", "depth": 2,
                                             "nearClipPlane": 0.01, "farClipPlane": 0.02}]},
        {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [
            joystick(),
            {"name": "InGame", "template": "templates/pages/ingame.json"},
            {"name": "MainMenu", "template": "templates/pages/main_menu.json"},
            {"name": "Help", "template": "templates/pages/help.json", "active": False},
            # The pages below are hidden at load: each is shown (and its component starts) when the flow opens it.
            {"name": "LevelComplete", "template": "templates/pages/level_complete.json", "active": False},
            {"name": "LevelFail", "template": "templates/pages/level_fail.json", "active": False},
            {"name": "Settings", "template": "templates/pages/settings.json", "active": False},
            {"name": "Upgrades", "template": "templates/pages/upgrades.json", "active": False},
            {"name": "Chest", "template": "templates/pages/chest.json", "active": False},
            {"name": "UpgradeUnlock", "template": "templates/pages/upgrade_unlock.json", "active": False},
            {"name": "LevelSkip", "template": "templates/pages/skip.json"},
            # Shown once when it is created, where it registers itself and hides.
            {"name": "RatePopup", "template": "templates/pages/rate_popup.json"},
        ]},
        {"name": "UI", "components": [
            {"type": "UiHandler", "UIcam": "UICamera", "pages": [
                {"page": page, "object": "Canvas/" + obj, "atStart": at} for page, obj, at in PAGES],
             "Gamejpysticks": "Canvas/Joystick", "_gHelp": "Canvas/Help",
             "_gPauseBtn": "Canvas/InGame/PauseButton"},
            {"type": "UI_Handler"}]},
    ]
    write("scenes/level.json", {"objects": objects})


def make_boot_scene():
    write("scenes/boot.json", {"objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "backgroundColor": NAVY}]},
        {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [
            full("Splash", [image([0.114, 0.145, 0.251, 1])], [
                label("Title", "WRIGGLO 3D", 130, YELLOW, True, box=(1000, 200), pos=(0, 120), outline=6),
                loading_label((0, -80))])]},
        make_ad_services(),
        {"name": "Boot", "components": [{"type": "XMLMenu"}]},
    ] + template("OnlineController", "templates/online/online_controller.json")
      + [{"name": "ZbdLogin", "template": "templates/online/zbd_login.json"}]})


if __name__ == "__main__":
    # Modules that import this one share its settings (ROOT) instead of loading a second copy.
    sys.modules.setdefault("scenegen", sys.modules["__main__"])
    if len(sys.argv) > 1:
        ROOT = os.path.abspath(sys.argv[1])
    from pages_menu_panels import make_menu_panels
    make_menu_panels()
    import pages_cashout
    pages_cashout.make_cashout_pages()
    import pages_earnings
    pages_earnings.make_earnings_page()
    make_pages()
    make_level_scene()
    make_boot_scene()
    import pages_endless
    pages_endless.main()
    print("wrote scenes/boot.json, scenes/level.json and templates/pages/")
