#!/usr/bin/env python3
"""Writes the boot scene, the level scene and the level scene's page templates.

Run from anywhere: python3 tools/levelgen/scenegen.py
The pages are laid out on the 1080 x 1920 portrait reference canvas; positions are canvas units from the
anchor, y up.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
LEVELS = 30
LOOKS = 9

NAVY = "#1d2540"
PANEL = [0.114, 0.145, 0.251, 0.92]
YELLOW = "#ffd23f"
GREEN = "#3ddc84"
CORAL = "#ff6b6b"
BLUE = "#3a86ff"
WHITE = "#ffffff"
SHADE = [0, 0, 0, 0.45]


def exists(rel):
    return os.path.exists(os.path.join(ROOT, rel))


def optional_template(name, rel, **extra):
    """An instance of a template that another part of the game provides, once its file exists."""
    return [dict({"name": name, "template": rel}, **extra)] if exists(rel) else []


def write(rel, doc, overwrite=True):
    path = os.path.join(ROOT, rel)
    if not overwrite and os.path.exists(path):
        return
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


def call(component, method, *args):
    return {"component": component, "method": method, "args": list(args)}


def button(name, caption, calls, amin=(0.5, 0.5), size=(520, 150), pos=(0, 0), color=GREEN, text_color=NAVY,
           font=56, interactable=True, active=True, radius=None):
    comps = [image(color, radius if radius is not None else min(size) / 2.2, shadow=10, gradient=0.25),
             {"type": "Button", "onClick": calls, "interactable": interactable}]
    return node(name, amin, None, size, pos, comps,
                [label("Label", caption, font, text_color, True, box=(size[0] - 30, size[1] - 20))], active=active)


# --- Page templates --------------------------------------------------------------------------------------

def panel(name, title, children, size=(940, 1100), title_color=YELLOW):
    return node(name, (0.5, 0.5), None, size, (0, 40), [image(PANEL, 48, shadow=24, gradient=0.12)],
                [label("Title", title, 84, title_color, True, amin=(0.5, 1), box=(860, 140), pos=(0, -110),
                       outline=3)] + list(children))


def page(name, children, shade=True):
    comps = [image(SHADE, raycast=True)] if shade else []
    return {"object": full(name, comps, children)}


def make_pages():
    # The in-game page: level, key slots, settings, skip, bonus and pause.
    key_slots, key_fills, anim_keys = [], [], []
    for i in range(3):
        x = -270 + i * 105
        key_slots.append(node(f"KeyBg{i}", (1, 1), None, (90, 90), (x, -95),
                              [image([1, 1, 1, 0.18], 45, border=4, border_color=[1, 1, 1, 0.5])]))
        key_fills.append(node(f"Key{i}", (1, 1), None, (90, 90), (x, -95),
                              [image(YELLOW, 45, shadow=6, gradient=0.3)],
                              [label("Glyph", "K", 52, NAVY, True, box=(90, 90))], active=False))
        anim_keys.append(node(f"AnimKey{i}", (0.5, 0.5), None, (90, 90), (0, 200),
                              [image(YELLOW, 45, shadow=10, gradient=0.3)],
                              [label("Glyph", "K", 52, NAVY, True, box=(90, 90))], active=False))
    ingame_children = [
        node("TopBar", (0, 1), (1, 1), (0, 190), (0, -95), [image([0.11, 0.15, 0.25, 0.55])]),
        label("LevelLabel", "Level: 1", 64, WHITE, True, amin=(0.5, 1), box=(520, 100), pos=(0, -95), outline=3),
        button("SettingsButton", "\u2699", [call("ingameui", "call_settings")], amin=(0, 1), size=(120, 120),
               pos=(100, -95), color=[1, 1, 1, 0.9], font=52),
        button("PauseButton", "||", [call("ingameui", "call_settings")], amin=(0, 1), size=(110, 110),
               pos=(240, -95), color=[1, 1, 1, 0.75], font=48, active=False),
        button("SkipButton", "SKIP", [call("ingameui", "call_skiplvl")], amin=(1, 1), size=(230, 110),
               pos=(-150, -430), color=BLUE, text_color=WHITE, font=44),
        button("BonusButton", "BONUS", [call("ingameui", "Call_Bonusgame")], amin=(0, 1), size=(230, 110),
               pos=(150, -430), color=YELLOW, font=44, interactable=False),
        label("BonusCaption", "from level 6", 34, WHITE, False, amin=(0, 1), box=(300, 60), pos=(150, -510)),
    ] + key_slots + key_fills + anim_keys
    ingame = full("InGame", [{"type": "ingameui",
                              "Levelnum": "InGame/LevelLabel",
                              "mlist_Keys": [f"InGame/Key{i}" for i in range(3)],
                              "mlist_AnimKeys": [f"InGame/AnimKey{i}" for i in range(3)],
                              "bonusgametext": "InGame/BonusCaption",
                              "Bonusgamebtn": "InGame/BonusButton"}], ingame_children)
    write("templates/pages/ingame.json", {"object": ingame})

    write("templates/pages/main_menu.json", {"object": full("MainMenu", [], optional_template(
        "BalanceHeader", "templates/online/balance_header.json") + [
        label("Title", "WRIGGLO", 150, YELLOW, True, amin=(0.5, 0.5), box=(1000, 200), pos=(0, 300), outline=6),
        label("Subtitle", "3D", 110, WHITE, True, amin=(0.5, 0.5), box=(400, 150), pos=(0, 160), outline=5),
        button("PlayButton", "TAP TO PLAY", [call("UiHandler", "PlayButton")], amin=(0.5, 0), size=(640, 180),
               pos=(0, 420), font=68),
        label("Hint", "Slide to steer. Eat to grow. Reach the finish!", 40, WHITE, False, amin=(0.5, 0),
              box=(1000, 80), pos=(0, 260), outline=2),
    ])})

    write("templates/pages/help.json", {"object": full("Help", [image([0, 0, 0, 0.35])], [
        node("Card", (0.5, 0.5), None, (860, 520), (0, -120), [image(PANEL, 48, shadow=24)], [
            label("How", "HOW TO PLAY", 72, YELLOW, True, amin=(0.5, 1), box=(800, 110), pos=(0, -90)),
            label("Steer", "Drag left and right to steer\nEat food to grow\nAvoid blades, bombs and goo", 44,
                  WHITE, False, amin=(0.5, 0.5), box=(780, 220), pos=(0, 10)),
            button("GotIt", "GOT IT", [call("UiHandler", "HelpDone")], amin=(0.5, 0), size=(420, 130),
                   pos=(0, 100), font=54)])])})

    write("templates/pages/skip.json", {"object": full("LevelSkip", [image([0.11, 0.15, 0.25, 0.96])], [
        label("Skipping", "SKIPPING LEVEL...", 80, YELLOW, True, box=(1000, 140), pos=(0, 60), outline=4),
        label("Next", "Get ready for the next one!", 44, WHITE, False, box=(1000, 80), pos=(0, -60))])})

    # Pages that the level screens fill in; a first layout with the flow's buttons.
    write("templates/pages/level_complete.json", page("LevelComplete", [panel("Panel", "LEVEL COMPLETE!", [
        button("NextButton", "NEXT", [call("UiHandler", "Call_NextLevel")], amin=(0.5, 0), size=(560, 160),
               pos=(0, 300)),
        button("RetryButton", "RETRY", [call("UI_Handler", "OnBtn_Click", "Btn_Retry")], amin=(0.5, 0),
               size=(400, 120), pos=(0, 130), color=[1, 1, 1, 0.9], font=48),
    ])], ), overwrite=False)
    write("templates/pages/level_fail.json", page("LevelFail", [panel("Panel", "LEVEL FAILED", [
        button("RetryButton", "RETRY", [call("UI_Handler", "OnBtn_Click", "Btn_Retry")], amin=(0.5, 0),
               size=(560, 160), pos=(0, 300)),
        button("SkipButton", "SKIP LEVEL", [call("UiHandler", "Call_SkipLevel")], amin=(0.5, 0), size=(480, 130),
               pos=(0, 130), color=BLUE, text_color=WHITE, font=48),
    ], title_color=CORAL)]), overwrite=False)
    for name, title in (("settings", "SETTINGS"), ("upgrades", "UPGRADES"), ("chest", "CHESTS"),
                        ("upgrade_unlock", "NEW SNAKE!")):
        root = "".join(w.capitalize() for w in name.split("_")) + "Page"
        write(f"templates/pages/{name}.json", page(root, [panel("Panel", title, [])]), overwrite=False)


# --- The level scene ---------------------------------------------------------------------------------------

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
        kids.append({"name": "Eye" + ("L" if side < 0 else "R"), "position": [side * 0.25, 0.22, 0.38],
                     "scale": [0.26, 0.26, 0.26],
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
                   "turningRate": 120, "_XVal": 3}],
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
             {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60}]},
             {"name": "NormalPos"},
             {"name": "TunnelPos", "position": [0, -2.6, 5.2], "rotation": [-8, 0, 0]},
             {"name": "LCPos", "position": [0, 1.5, -2]}]},
        # The interface camera draws nothing of its own: the canvases lie over every camera.
        {"name": "UICamera", "components": [{"type": "Camera", "clearFlags": "Nothing", "depth": 2,
                                             "nearClipPlane": 0.01, "farClipPlane": 0.02}]},
        {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [
            full("Joystick", [image([1, 1, 1, 0], raycast=True),
                              {"type": "FloatingJoystick", "background": "Canvas/Joystick/Background",
                               "handle": "Canvas/Joystick/Background/Handle"}],
                 [node("Background", (0.5, 0.5), None, (300, 300), (0, 0),
                       [image([1, 1, 1, 0.18], 150, border=6, border_color=[1, 1, 1, 0.45])],
                       [node("Handle", (0.5, 0.5), None, (130, 130), (0, 0), [image([1, 1, 1, 0.85], 65, shadow=8)])],
                       active=False)]),
            {"name": "InGame", "template": "templates/pages/ingame.json"},
            {"name": "MainMenu", "template": "templates/pages/main_menu.json"},
            {"name": "Help", "template": "templates/pages/help.json", "active": False},
            {"name": "LevelComplete", "template": "templates/pages/level_complete.json"},
            {"name": "LevelFail", "template": "templates/pages/level_fail.json"},
            {"name": "Settings", "template": "templates/pages/settings.json"},
            {"name": "Upgrades", "template": "templates/pages/upgrades.json"},
            {"name": "Chest", "template": "templates/pages/chest.json"},
            {"name": "UpgradeUnlock", "template": "templates/pages/upgrade_unlock.json"},
            {"name": "LevelSkip", "template": "templates/pages/skip.json"},
        ]},
        {"name": "UI", "components": [
            {"type": "UiHandler", "UIcam": "UICamera", "Settings_Page": "Canvas/Settings",
             "Lcomplete_Page": "Canvas/LevelComplete", "Lfail_Page": "Canvas/LevelFail",
             "MainMenu_Page": "Canvas/MainMenu", "InagmeUI_Page": "Canvas/InGame", "Upgrade_Page": "Canvas/Upgrades",
             "Chest_Page": "Canvas/Chest", "Upgradeunlock_Page": "Canvas/UpgradeUnlock",
             "LSkip_Page": "Canvas/LevelSkip", "Gamejpysticks": "Canvas/Joystick", "_gHelp": "Canvas/Help",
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
                label("Loading", "Loading...", 48, WHITE, False, box=(600, 80), pos=(0, -80))])]},
        {"name": "Boot", "components": [{"type": "XMLMenu"}]},
    ] + optional_template("OnlineController", "templates/online/online_controller.json")})


if __name__ == "__main__":
    make_pages()
    make_level_scene()
    make_boot_scene()
    print("wrote scenes/boot.json, scenes/level.json and templates/pages/")
