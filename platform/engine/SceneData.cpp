/*
 * Turns scene and template JSON into live objects in two passes. BuildObject walks the entries
 * depth first, creating or cloning each object and filling in its transform, components and
 * children. ResolveDeferred then settles the references that had to wait until the whole tree
 * stood. One FileContext carries the state of both passes: the file's roots, the objects created
 * and the waiting references. Once building has begun, a load ends in FinishLoading or, at the
 * first error, in DiscardLoading over the created list.
 */
#include "platform/engine/SceneData.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReflectionCodecs.h"

namespace wr {
namespace {

using Json = nlohmann::json;

// Lives for one load. Building fills `created` as it goes and `roots` one finished tree at a time,
// and reference lookup reads `roots`, so paths can be resolved reliably only after the last root
// is in.
class FileContext final : public LoadContext {
 public:
  FileContext(Engine& engine, std::string label) : engine_(engine), label_(std::move(label)) {}

  GameObject* ResolvePath(std::string_view path, std::string& error) override {
    if (!path.empty() && path[0] == '@') {
      GameObject* t = engine_.LoadTemplate(path.substr(1));
      if (!t) error = "template '" + std::string(path.substr(1)) + "' cannot be loaded";
      return t;
    }
    // "Canvas/InGame/Skip" splits into the root name "Canvas" and the remainder "InGame/Skip",
    // which is searched below that root. Without a slash, `first` is the whole path and the root
    // itself is the answer. A root that matches by name but lacks the remainder does not end the
    // search, as a later root may share its name.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots) {
      if (root->name() != first) continue;
      if (slash == std::string_view::npos) return root;
      if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    // The engine is asked only after the file's own roots, so an object of the file wins over one
    // elsewhere with the same path.
    if (GameObject* go = engine_.FindIncludingInactive(path)) return go;
    error = "no object at path '" + std::string(path) + "'";
    return nullptr;
  }

  std::vector<GameObject*> roots;
  // Every object this load has made, children included; it is what DiscardLoading needs to undo a
  // failed load.
  std::vector<GameObject*> created;

 private:
  Engine& engine_;
  std::string label_;
};

// A key that is absent leaves the transform's present value alone, which is how an instance keeps
// its template's placement. The values are local to the parent.
bool ReadTransform(const Json& j, Transform& t, FileContext& ctx, const std::string& where,
                   std::string& error) {
  std::string err;
  if (j.contains("position")) {
    Vector3 p;
    if (!FieldCodec<Vector3>::Read(j["position"], p, ctx, err)) {
      error = where + ": field 'position': " + err;
      return false;
    }
    t.set_localPosition(p);
  }
  if (j.contains("rotation")) {
    Quaternion q;
    if (!FieldCodec<Quaternion>::Read(j["rotation"], q, ctx, err)) {
      error = where + ": field 'rotation': " + err;
      return false;
    }
    t.set_localRotation(q);
  }
  if (j.contains("scale")) {
    Vector3 s;
    // A single number scales all axes alike: 2 becomes (2, 2, 2).
    if (j["scale"].is_number()) {
      float f = 0;
      if (!FieldCodec<float>::Read(j["scale"], f, ctx, err)) {
        error = where + ": field 'scale': " + err;
        return false;
      }
      s = {f, f, f};
    } else if (!FieldCodec<Vector3>::Read(j["scale"], s, ctx, err)) {
      error = where + ": field 'scale': " + err;
      return false;
    }
    t.set_localScale(s);
  }
  return true;
}

// With `overrideExisting`, an entry changes the component the object already has and adds one only
// if that type is missing. Without it, every entry adds a component. The first bad entry stops the
// list, leaving earlier ones applied, so the caller must discard the object.
bool ApplyComponents(const Json& list, GameObject& go, bool overrideExisting, FileContext& ctx,
                     const std::string& where, std::string& error) {
  if (!list.is_array()) {
    error = where + ": field 'components': expected a list";
    return false;
  }
  // An instance changes each of its template's components once: a second entry would read the same
  // fields again while references into the first entry's lists still wait to be resolved.
  std::vector<std::string> overridden;
  for (const Json& cj : list) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      error = where + ": a component needs a \"type\"";
      return false;
    }
    std::string typeName = cj["type"].get<std::string>();
    if (overrideExisting) {
      if (std::find(overridden.begin(), overridden.end(), typeName) != overridden.end()) {
        error = where + ": component '" + typeName +
                "' is listed twice; a template instance changes each component in one entry";
        return false;
      }
      overridden.push_back(typeName);
    }
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->create) {
      error = where + ": unknown component type '" + typeName + "'";
      return false;
    }
    Component* c = overrideExisting ? go.GetComponent(typeName) : nullptr;
    if (!c) c = go.AddComponent(*type);
    if (cj.contains("enabled")) {
      if (!cj["enabled"].is_boolean()) {
        error = where + ": component '" + typeName + "': field 'enabled': expected true or false";
        return false;
      }
      c->set_enabled(cj["enabled"].get<bool>());
    }
    // The error from ReadFields is passed on without a prefix, so the place in the file has to be
    // handed over here, before the call.
    ctx.where = where + ": component '" + typeName + "'";
    std::string err;
    if (!ReadFields(*c, *type, cj, ctx, err)) {
      error = err;
      return false;
    }
  }
  return true;
}

// Builds one entry and, by recursion, its children. Null means failure, but objects made up to
// then still exist and are listed in ctx.created, so the outermost caller has to discard them.
// `asTemplate` is passed down unchanged to the whole tree.
GameObject* BuildObject(Engine& engine, const Json& j, Transform* parent, bool asTemplate, FileContext& ctx,
                        const std::string& label, std::string& error) {
  static const char* const kKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                      "rotation", "scale", "components", "children", "template"};
  std::string name =
      j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  // Worked out before the entry is checked, so the name lookup above has to tolerate a value that
  // is no object or a name that is no text.
  std::string where = label + ": object '" + (parent ? parent->gameObject()->path() + "/" : "") +
                      (name.empty() ? "(unnamed)" : name) + "'";
  if (!j.is_object()) {
    error = label + ": an object entry must be a JSON object";
    return nullptr;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    // Unknown keys are refused, so a misspelling such as "postion" fails the load instead of being
    // silently ignored.
    for (const char* k : kKeys) known |= it.key() == k;
    if (!known) {
      error = where + ": field '" + it.key() + "': unknown field";
      return nullptr;
    }
  }

  GameObject* go = nullptr;
  if (j.contains("template")) {
    if (!j["template"].is_string()) {
      error = where + ": field 'template': expected a file path";
      return nullptr;
    }
    GameObject* tpl = engine.LoadTemplate(j["template"].get<std::string>());
    if (!tpl) {
      error = where + ": field 'template': '" + j["template"].get<std::string>() + "' cannot be loaded (" +
              engine.lastLoadError() + ")";
      return nullptr;
    }
    if (parent == nullptr && asTemplate) {
      error = where + ": a template file's root cannot itself be a template instance";
      return nullptr;
    }
    // The clone call is given the created list to fill; a new object has to be added by hand, as
    // below.
    go = engine.CloneForLoad(tpl, parent, ctx.created);
  } else {
    go = engine.NewObject(name.empty() ? "GameObject" : name, asTemplate);
    ctx.created.push_back(go);
    // The parent is set before the transform is read, so the local values that follow are relative
    // to it.
    if (parent) go->transform()->SetParent(parent, false);
  }
  if (!name.empty()) go->set_name(name);
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) {
      error = where + ": field 'tag': expected a text";
      return nullptr;
    }
    go->set_tag(j["tag"].get<std::string>());
  }
  if (j.contains("layer")) {
    // The integer test comes first, so 8.0 is refused although it is a whole number. The range
    // check then lets 0 and 31 through and refuses -1 and 32.
    const std::optional<int> layer =
        j["layer"].is_number_integer() ? detail::IntegerIn<int>(j["layer"]) : std::nullopt;
    if (!layer || *layer < 0 || *layer > 31) {
      error = where + ": field 'layer': expected an integer 0..31";
      return nullptr;
    }
    go->set_layer(*layer);
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) {
      error = where + ": field 'active': expected true or false";
      return nullptr;
    }
    go->SetActive(j["active"].get<bool>());
  }
  if (!ReadTransform(j, *go->transform(), ctx, where, error)) return nullptr;
  if (j.contains("components") &&
      !ApplyComponents(j["components"], *go, j.contains("template"), ctx, where, error))
    return nullptr;
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      error = where + ": field 'children': expected a list";
      return nullptr;
    }
    // Child entries always make further objects, even under a template instance: they are not
    // matched by name against children it already has.
    for (const Json& child : j["children"])
      if (!BuildObject(engine, child, go->transform(), asTemplate, ctx, label, error)) return nullptr;
  }
  return go;
}

bool ReadJsonFile(const std::string& assetPath, Json& doc, std::string& error) {
  std::filesystem::path file = Paths::AssetsDir() / assetPath;
  std::ifstream in(file);
  if (!in) {
    error = assetPath + ": cannot open " + file.string();
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions switched off, the parser reports bad input as a discarded value, which must be
  // checked before the document is used.
  doc = Json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded()) {
    error = assetPath + ": not valid JSON";
    return false;
  }
  return true;
}

// Runs the waiting fixups in order and stops at the first that fails. It must come after all
// objects are built, because a field may refer to an object listed later in the file.
bool ResolveDeferred(FileContext& ctx, std::string& error) {
  for (auto& d : ctx.deferred()) {
    std::string err;
    if (!d.fixup(err)) {
      error = d.where + ": " + err;
      return false;
    }
  }
  ctx.deferred().clear();
  return true;
}

}  // namespace

bool LoadSceneJson(Engine& engine, const Json& doc, const std::string& label, std::string& error) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    error = label + ": a scene file needs an \"objects\" list";
    return false;
  }
  FileContext ctx(engine, label);
  for (const Json& oj : doc["objects"]) {
    GameObject* go = BuildObject(engine, oj, nullptr, false, ctx, label, error);
    if (!go) {
      // The list also holds the objects of entries that succeeded earlier, so one bad entry takes
      // the whole file back out.
      engine.DiscardLoading(ctx.created);
      return false;
    }
    ctx.roots.push_back(go);
  }
  if (!ResolveDeferred(ctx, error)) {
    engine.DiscardLoading(ctx.created);
    return false;
  }
  engine.FinishLoading(ctx.created, ctx.roots);
  return true;
}

bool LoadSceneFile(Engine& engine, const std::string& assetPath, std::string& error) {
  Json doc;
  if (!ReadJsonFile(assetPath, doc, error)) return false;
  return LoadSceneJson(engine, doc, assetPath, error);
}

GameObject* LoadTemplateJson(Engine& engine, const Json& doc, const std::string& label, std::string& error) {
  if (!doc.is_object() || !doc.contains("object")) {
    error = label + ": a template file needs an \"object\"";
    return nullptr;
  }
  FileContext ctx(engine, label);
  GameObject* root = BuildObject(engine, doc["object"], nullptr, true, ctx, label, error);
  if (!root) {
    engine.DiscardLoading(ctx.created);
    return nullptr;
  }
  ctx.roots.push_back(root);
  // The root has to be in `roots` by now, or paths starting with the template's own root name
  // would not be found in the file.
  if (!ResolveDeferred(ctx, error)) {
    engine.DiscardLoading(ctx.created);
    return nullptr;
  }
  engine.FinishLoading(ctx.created, ctx.roots);
  return root;
}

GameObject* LoadTemplateFile(Engine& engine, const std::string& assetPath, std::string& error) {
  Json doc;
  if (!ReadJsonFile(assetPath, doc, error)) return nullptr;
  GameObject* root = LoadTemplateJson(engine, doc, assetPath, error);
  // BuildObject's fallback name tells nothing about the object, so the asset path replaces it.
  if (root && root->name() == "GameObject") root->set_name(assetPath);
  return root;
}

}  // namespace wr
