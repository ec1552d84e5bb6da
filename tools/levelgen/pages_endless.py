#!/usr/bin/env python3
"""Writes the endless mode: the scenes "Main" (the run) and "StartMenu", their templates (pick-ups, the
falling cube, the jump trigger) and templates of the prototype snake movers.

Run from anywhere: python3 tools/levelgen/pages_endless.py (scenegen.py runs it too). Deterministic.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, CORAL, GREEN, LOOKS, NAVY, PANEL, SHADE, WHITE, YELLOW, button, full, image, label,
                      joystick, look, node, rect, tcall, text, write)

FIELD_WIDTH = 16      # the lane the snake may use is a little narrower (HALF_LANE)
HALF_LANE = 6.5
TILE = 10             # ground tiles, leapfrogged forward by the course
TILES = 9
START_SPEED = 7
CUBE = "#ff6b6b"

# The opening, laid out by hand along the middle so that a snake that runs straight meets each kind once;
# the course continues at random from FIRST_RANDOM_Z.
OPENING = [("speed", 10), ("speed", 17), ("fps", 25), ("length", 34), ("cubes", 44), ("length", 52)]
FIRST_RANDOM_Z = 62


def material(name, base, emission=(0, 0, 0), smooth=0.3):
    write(f"materials/{name}.json", {"name": name, "_BaseColor": base, "_EmissionColor": list(emission),
                                     "_Smoothness": smooth})


def make_materials():
    material("endless_ground_a", "#2b3a67")
    material("endless_ground_b", "#3b5290")
    material("endless_rail", "#ffd23f", (0.25, 0.2, 0.05))
    material("endless_zone", "#ffffff")
    material("pickup_length", "#3ddc84", (0.1, 0.4, 0.2), 0.7)
    material("pickup_speed", "#3a86ff", (0.1, 0.2, 0.5), 0.7)
    material("pickup_fps", "#c77dff", (0.3, 0.15, 0.45), 0.7)
    material("pickup_cubes", "#ffd23f", (0.45, 0.35, 0.05), 0.7)
    material("falling_cube", CUBE, (0.3, 0.06, 0.06), 0.4)
    material("mover_piece", "#3ddc84", (0.05, 0.2, 0.1), 0.5)


# --- Templates ---------------------------------------------------------------------------------------------

def pickup(name, mesh, mat, comp, scale, extra_children=()):
    """A floating trigger that spins; its bottom stays clear of the ground, so only movers set it off."""
    return {"object": {"name": name, "tag": "PickUp", "position": [0, 0.75, 0], "components": [
        {"type": "BoxCollider", "size": [1.1, 1.1, 1.1], "isTrigger": True},
        {"type": "Rotator", "rotateAngle": 120}, comp], "children": [
        {"name": "Shape", "scale": list(scale), "components": [{"type": "MeshFilter", "mesh": mesh},
                                                               {"type": "MeshRenderer", "material": mat}]}]
        + list(extra_children)}}


def make_templates():
    write("templates/endless/pickup_length.json",
          pickup("LengthPickUp", "Capsule", "pickup_length", {"type": "AddLengthPickUp", "scoreValue": 10, "toAdd": 2},
                 (0.5, 0.5, 0.5)))
    write("templates/endless/pickup_speed.json",
          pickup("SpeedPickUp", "Cylinder", "pickup_speed", {"type": "SpeedUpPickUp", "scoreValue": 15},
                 (0.8, 0.25, 0.8)))
    write("templates/endless/pickup_fps.json",
          pickup("FPSPickUp", "Sphere", "pickup_fps", {"type": "FPSPickUp", "scoreValue": 20}, (0.7, 0.7, 0.7),
                 [{"name": "Eye", "position": [0, 0, 0], "components": [
                     {"type": "SpriteRenderer", "sprite": "ring", "color": WHITE, "size": [1.4, 1.4]}]}]))
    write("templates/endless/pickup_cubes.json",
          pickup("CubesPickUp", "Box", "pickup_cubes", {"type": "SpawnCubes", "scoreValue": 25, "cubesToSpawn": 4},
                 (0.6, 0.6, 0.6)))
    write("templates/endless/falling_cube.json", {"object": {
        "name": "FallingCube", "tag": "FallingCube", "position": [0, 18, 0], "components": [
            {"type": "Rigidbody", "mass": 2, "useGravity": True},
            {"type": "BoxCollider", "size": [1.4, 1.4, 1.4]},
            {"type": "FallingCubeCollision"}], "children": [
            {"name": "Shape", "scale": [1.4, 1.4, 1.4], "components": [
                {"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": "falling_cube"}]}]}})
    write("templates/endless/jump_trigger.json", {"object": {
        "name": "JumpTrigger", "tag": "JumpTrigger", "components": [
            {"type": "BoxCollider", "size": [1.2, 1.2, 1.2], "isTrigger": True}, {"type": "JumpTriggerBypass"}]}})


def make_mover_templates():
    """The three prototype movers, each a chain of plain pieces that a scene may place."""
    piece = {"object": {"name": "Piece", "components": [{"type": "MeshFilter", "mesh": "Box"},
                                                        {"type": "MeshRenderer", "material": "mover_piece"}],
                        "scale": [0.8, 0.8, 0.8]}}
    write("templates/movers/piece.json", piece)
    write("templates/movers/snake.json", {"object": {"name": "SnakeChain", "components": [
        {"type": "Snake", "_gSnake": "SnakeChain/Pieces", "_gPiecePrefab": "@templates/movers/piece.json",
         "_tPiecePosref": "SnakeChain/PosRef"}], "children": [
        {"name": "Pieces", "children": [{"name": "Lead", "template": "templates/movers/piece.json"}]},
        {"name": "PosRef", "position": [0, 0, -0.6]}]}})
    write("templates/movers/snake_1.json", {"object": {"name": "KeyboardChain", "components": [
        {"type": "Snake_1", "part": "@templates/movers/piece.json", "movementSpeed": 1, "snakeLength": 5}]}})
    write("templates/movers/snake_movement.json", {"object": {"name": "LeaderChain", "components": [
        {"type": "SnakeMovement", "mlist_BodyParts": ["LeaderChain/Leader"], "_iBeginSize": 4, "_fSpeed": 3,
         "_gBodyPrefab": "@templates/movers/piece.json", "_bCanMove": True}], "children": [
        {"name": "Leader", "template": "templates/movers/piece.json"}]}})


def sound_manager(music):
    """The scene's sound manager: its music, and the effect sources the snake's parts use."""
    return {"name": "SoundManager", "components": [
        {"type": "SoundManager", "MUSICSOURCE": ["SoundManager/Music"], "SORUCE1": "SoundManager/Fx1",
         "SOURCE2": "SoundManager/Fx2", "SOURCE3": "SoundManager/Fx3", "SOURCE4": "SoundManager/Fx4",
         "bg_music_clip": [music], "source1clips": ["bomb"], "source2clips": ["coin"],
         "source3clips": ["click", "eat", "coin", "cut"], "source4clips": ["star"],
         "PlayMusicDefault": True, "PlayMusicLoop": True}],
        "children": [{"name": n, "components": [{"type": "AudioSource", "volume": v}]}
                     for n, v in (("Music", 0.5), ("Fx1", 1), ("Fx2", 1), ("Fx3", 0.9), ("Fx4", 1))]}


# --- The run ---------------------------------------------------------------------------------------------

def tile(i):
    return {"name": f"Tile{i}", "position": [0, -0.5, i * TILE - 2 * TILE], "scale": [FIELD_WIDTH, 1, TILE],
            "components": [{"type": "MeshFilter", "mesh": "Box"},
                           {"type": "MeshRenderer", "material": "endless_ground_a" if i % 2 else "endless_ground_b"},
                           {"type": "BoxCollider", "friction": 0}],
            "children": [{"name": side, "position": [x, 0.55, 0], "scale": [0.03, 0.15, 1],
                          "components": [{"type": "MeshFilter", "mesh": "Box"},
                                         {"type": "MeshRenderer", "material": "endless_rail"}]}
                         for side, x in (("RailL", -0.48), ("RailR", 0.48))]}


def opening():
    files = {"speed": "pickup_speed", "fps": "pickup_fps", "length": "pickup_length", "cubes": "pickup_cubes"}
    return [{"name": f"Opening{i}_{kind}", "template": f"templates/endless/{files[kind]}.json",
             "position": [0, 0.75, z]} for i, (kind, z) in enumerate(OPENING)]


def hud():
    pause_icon = node("Icon", (0.5, 0.5), None, (56, 56), (0, 0),
                      [{"type": "Image", "sprite": "pause", "color": NAVY, "raycastTarget": False}])
    pause = button("PauseButton", "", [{"component": "GameManager", "method": "Pause", "args": []}],
                   amin=(0, 1), size=(120, 120), pos=(100, -95), color=[1, 1, 1, 0.9])
    pause["children"] = [pause_icon]
    pause_menu = full("PauseMenu", [image(SHADE)], [
        node("Panel", (0.5, 0.5), None, (820, 700), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Title", "PAUSED", 96, YELLOW, True, box=(760, 140), pos=(0, 220), outline=4),
            button("ResumeButton", "RESUME", [{"component": "GameManager", "method": "Pause", "args": []}],
                   size=(560, 160), pos=(0, 20), font=70),
            button("MainMenuButton", "MAIN MENU", [{"component": "GameManager", "method": "MainMenu", "args": []}],
                   size=(560, 140), pos=(0, -170), color=BLUE, text_color=WHITE, font=60)])], active=False)
    return full("HUD", [], [
        node("TopBar", (0, 1), (1, 1), (0, 190), (0, -95), [image([0.11, 0.15, 0.25, 0.55], raycast=False)]),
        label("Caption", "SCORE", 36, [1, 1, 1, 0.8], True, amin=(0.5, 1), box=(300, 50), pos=(0, -45)),
        label("Score", "0", 90, YELLOW, True, amin=(0.5, 1), box=(500, 110), pos=(0, -115), outline=4),
        pause,
        button("JumpButton", "JUMP", [tcall("Snake/Head", "SnakeHeadMovement", "Jump")], amin=(1, 0), size=(230, 230),
               pos=(-170, 200), color=[0.23, 0.53, 1, 0.85], text_color=WHITE, font=54),
        label("Hint", "Slide to steer. Dodge the cubes!", 38, WHITE, False, amin=(0.5, 0), box=(1000, 70),
              pos=(0, 80), outline=2),
        pause_menu])


def game_over():
    flash = {"type": "Animator", "defaultState": "PressToContinueClip", "updateMode": "UnscaledTime",
             "states": [{"name": "PressToContinueClip", "duration": 0.6, "loop": True, "pingPong": True,
                         "ease": "InOutSine", "alpha": {"from": 1, "to": 0.2}}]}
    return full("GameOver", [image(SHADE)], [
        node("Panel", (0.5, 0.5), None, (900, 1320), (0, 0), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Title", "GAME OVER", 100, CORAL, True, box=(860, 140), pos=(0, 540), outline=4),
            label("FinalScore", "SCORE 0", 70, YELLOW, True, box=(800, 100), pos=(0, 420), outline=3),
            node("Board", (0.5, 0.5), None, (640, 700), (0, 20), [image([0, 0, 0, 0.3], 36, raycast=False)], [
                label("Caption", "BEST SCORES", 44, WHITE, True, amin=(0.5, 1), box=(600, 70), pos=(0, -50)),
                node("Scores", (0.5, 0.5), None, (520, 580), (0, -40),
                     [text("No scores yet", 44, WHITE, True, "UpperCenter")])]),
            node("Hint", (0.5, 0.5), None, (860, 90), (0, -400),
                 [text("TAP OR PRESS A KEY TO PLAY AGAIN", 40, WHITE, True), flash]),
            button("MenuButton", "MAIN MENU", [{"component": "GameManager", "method": "MainMenu", "args": []}],
                   size=(520, 130), pos=(0, -540), color=BLUE, text_color=WHITE, font=54)])], active=False)


def make_main_scene():
    objects = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fog": True, "fogMode": "Exponential",
                                                   "fogDensity": 0.018, "fogColor": [0.1, 0.13, 0.24, 1],
                                                   "ambientLight": [0.5, 0.52, 0.62, 1]}]},
        {"name": "Directional Light", "rotation": [55, -25, 0],
         "components": [{"type": "Light", "color": [1, 0.97, 0.92, 1], "intensity": 1.1}]},
        sound_manager("music_level"),
        {"name": "Field", "children": [tile(i) for i in range(TILES)]},
        # Where falling cubes land: a zone around the snake that travels with it (drawn by nothing).
        {"name": "GameArea", "position": [0, 0, 25], "scale": [FIELD_WIDTH, 0.01, 50], "components": [
            {"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": "endless_zone", "enabled": False}]},
        {"name": "Course", "components": [
            {"type": "EndlessCourse", "head": "Snake/Head", "ground": "GameArea",
             "tiles": [f"Field/Tile{i}" for i in range(TILES)], "tileLength": TILE, "groundLead": 25,
             "firstZ": FIRST_RANDOM_Z, "spacing": 8, "laneHalfWidth": HALF_LANE - 0.5,
             "pickUps": ["@templates/endless/pickup_length.json", "@templates/endless/pickup_length.json",
                         "@templates/endless/pickup_speed.json", "@templates/endless/pickup_fps.json",
                         "@templates/endless/pickup_cubes.json", "@templates/endless/pickup_cubes.json"]}],
         "children": opening()},
        {"name": "Snake", "tag": "Snake", "components": [
            {"type": "SnakeController", "speed": START_SPEED, "_iSnakeSize": 3, "isMain": True, "isStartGame": True,
             "_Head": "Snake/Head", "snakeBodyPart": [f"@templates/snake/body_{i}.json" for i in range(LOOKS)],
             "Snakes": [f"Snake/Head/Looks/Look{i}" for i in range(LOOKS)]}],
         "children": [
             {"name": "Head", "tag": "Head", "layer": 8, "position": [0, 0.5, 0], "components": [
                 {"type": "Rigidbody", "mass": 1, "useGravity": True, "constraints": 112},
                 {"type": "SphereCollider", "radius": 0.5, "friction": 0},
                 {"type": "SnakeHeadMovement", "_joyStick": "Canvas/Joystick", "mat_Snake": "snake_skin",
                  "turningRate": 120, "_XVal": HALF_LANE, "jumpTrigger": "@templates/endless/jump_trigger.json",
                  "jumpSound": "Snake/Head"},
                 {"type": "AudioSource", "clip": "jump", "volume": 0.8}],
              "children": [
                  {"name": "Looks", "children": [look(i) for i in range(LOOKS)]},
                  {"name": "FPSCamera", "tag": "FPSCamera", "position": [0, 0.75, 0.2], "rotation": [8, 0, 0],
                   "components": [{"type": "Camera", "enabled": False, "fieldOfView": 75, "nearClipPlane": 0.1,
                                   "backgroundColor": [0.1, 0.13, 0.24, 1]}]}]}]},
        {"name": "CameraRig", "position": [0, 9, -8], "components": [
            # The overhead camera looks 7 ahead of the head along the field (not along the head, which would
            # swing the view sideways on a turn), so the snake runs low on the screen and in its middle.
            {"type": "SmoothFollow", "target": "Snake/Head", "worldOffset": [0, 0, 7], "distance": 17, "height": 7.5, "heightDamping": 2,
             "rotationDamping": 3, "_gCamera": "CameraRig/Main Camera", "_isNormalView": True,
             "_tNormalPos": "CameraRig/NormalPos"}],
         "children": [
             {"name": "Main Camera", "tag": "MainCamera", "components": [
                 {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0.1, 0.13, 0.24, 1]},
                 {"type": "AudioSource", "clip": "eat", "volume": 0.9},
                 {"type": "GameManager", "main": "CameraRig/Main Camera", "fps": "Snake/Head/FPSCamera",
                  "gameArea": "GameArea", "rend": "GameArea", "spawnPadding": 1.5, "scoreText": "Canvas/HUD/Score",
                  "pausePlayImage": "Canvas/HUD/PauseButton/Icon", "pauseSprite": "pause", "playSprite": "play",
                  "mainMenuButton": "Canvas/HUD/PauseMenu", "highscoresPanel": "Canvas/GameOver",
                  "continueFlasher": "Canvas/GameOver/Panel/Hint", "timeBeforeRestart": 1.5,
                  "collectSound": "CameraRig/Main Camera", "fallingCube": "@templates/endless/falling_cube.json",
                  "finalScoreText": "Canvas/GameOver/Panel/FinalScore",
                  "highscoresText": "Canvas/GameOver/Panel/Board/Scores"}]},
             {"name": "NormalPos"}]},
        {"name": "UICamera", "components": [{"type": "Camera", "clearFlags": "Nothing", "depth": 2,
                                             "nearClipPlane": 0.01, "farClipPlane": 0.02}]},
        {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [
            joystick(),
            hud(),
            game_over()]},
    ]
    write("scenes/endless_main.json", {"objects": objects})


# --- The start menu ----------------------------------------------------------------------------------------

def make_menu_scene():
    cubes = [node(f"Cube{i}", (0.5, 1), None, (s, s), (x, y), [image(c, s * 0.18, shadow=8, gradient=0.3, raycast=False)])
             for i, (x, y, s, c) in enumerate(((-330, -200, 110, CUBE), (300, -170, 90, YELLOW), (-170, -330, 70, BLUE),
                                               (380, -330, 100, GREEN)))]
    menu = full("Menu", [image([0.114, 0.145, 0.251, 1]), {"type": "EndlessMenu", "scoresText": "Canvas/Menu/Board/Scores"}],
                cubes + [
        label("Title", "ENDLESS", 150, YELLOW, True, amin=(0.5, 1), box=(1000, 200), pos=(0, -490), outline=6),
        label("Subtitle", "Grow, speed up, dodge the falling cubes", 42, WHITE, False, amin=(0.5, 1), box=(1000, 80),
              pos=(0, -610), outline=2),
        node("Board", (0.5, 0.5), None, (720, 640), (0, -110), [image(PANEL, 48, shadow=24, gradient=0.12)], [
            label("Caption", "BEST SCORES", 64, YELLOW, True, amin=(0.5, 1), box=(700, 100), pos=(0, -70), outline=3),
            node("Scores", (0.5, 0.5), None, (600, 500), (0, -60), [text("No scores yet", 42, WHITE, True, "UpperCenter")])]),
        button("PlayButton", "PLAY", [tcall("Canvas/Menu", "EndlessMenu", "Play")], amin=(0.5, 0), size=(640, 170),
               pos=(0, 360), font=80),
        button("BackButton", "BACK TO LEVELS", [tcall("Canvas/Menu", "EndlessMenu", "BackToLevels")], amin=(0.5, 0),
               size=(560, 120), pos=(0, 190), color=[1, 1, 1, 0.92], font=50),
    ])
    write("scenes/endless_menu.json", {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": NAVY}]},
        sound_manager("music_menu"),
        {"name": "Canvas", "components": [rect((0, 0), (1, 1), (0, 0)), {"type": "Canvas"}], "children": [menu]},
    ]})


def main():
    make_materials()
    make_templates()
    make_mover_templates()
    make_main_scene()
    make_menu_scene()


if __name__ == "__main__":
    main()
    print("wrote scenes/endless_main.json, scenes/endless_menu.json and templates/endless/, templates/movers/")
