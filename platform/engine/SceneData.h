#pragma once
// Scene and template files (JSON under assets/).
//
// A scene file:    {"objects": [OBJECT, ...]}
// A template file: {"object": OBJECT}
// OBJECT:          {"name": "Snake", "tag": "Snake", "layer": 8, "active": true,
//                   "position": [x, y, z], "rotation": [ex, ey, ez] or {"x","y","z","w"}, "scale": [x, y, z],
//                   "components": [{"type": "SnakeController", "enabled": true, "speed": 8, ...}],
//                   "children": [OBJECT, ...]}
// or an instance of a template, with optional overrides of the above:
//                  {"template": "templates/food.json", "name": "Food1", "position": [...],
//                   "components": [{"type": "Food", "colour": [...]}]}   (fields applied to that component)
// References in fields are object paths from a root of the file (or of the scene), like "Canvas/InGame/Skip",
// or "@templates/x.json" for a template. Every error names the file, the object and the field.
#include <string>

#include <nlohmann/json.hpp>

namespace wr {

class Engine;
class GameObject;

// Instantiates a scene file's objects into the current scene. On error nothing of the file is kept.
bool LoadSceneFile(Engine& engine, const std::string& assetPath, std::string& error);
bool LoadSceneJson(Engine& engine, const nlohmann::json& doc, const std::string& label, std::string& error);
// Builds a template (kept out of the scene). Null on error.
GameObject* LoadTemplateFile(Engine& engine, const std::string& assetPath, std::string& error);
GameObject* LoadTemplateJson(Engine& engine, const nlohmann::json& doc, const std::string& label,
                             std::string& error);

}  // namespace wr
