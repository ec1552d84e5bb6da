// wrigglo-bindcheck: checks that the names data and code use for each other resolve, before the game runs.
//
//   wrigglo-bindcheck [--assets DIR] [--sources DIR]
//
// Every scene and template under DIR/scenes, DIR/templates and DIR/bonus is loaded through the game's type
// registry: an unknown component type, field, object path or bound call (a button's onClick, an event list)
// is a load error, printed with the file, the object and the name. With --sources, every delayed call by
// name in the game's sources (Invoke, InvokeRepeating, CancelInvoke, IsInvoking with a literal name) must
// name an operation registered on its receiver's type (`T::_instance->`, else the types the file describes;
// where neither tells, an operation of some registered type). Prints one line per fault; exit status 1 on
// any.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefs.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneData.h"
#include "platform/net/HttpClient.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Loads one file in an engine of its own; an empty text when it loads.
std::string LoadOne(const fs::path& assets, const fs::path& file) {
  const std::string rel = fs::relative(file, assets).generic_string();
  auto doc = nlohmann::json::parse(ReadText(file), nullptr, false);
  if (doc.is_discarded()) return rel + ": not valid JSON";
  if (!doc.is_object() || (!doc.contains("objects") && !doc.contains("object"))) return "";  // not a scene
  wr::PlayerPrefs::OpenInMemory();
  wr::Engine engine(std::make_unique<wr::ManualClock>(1.0 / 60.0));
  std::string error;
  if (doc.contains("objects")) {
    if (!wr::LoadSceneFile(engine, rel, error)) return error;
  } else if (!wr::LoadTemplateFile(engine, rel, error)) {
    return error;
  }
  return "";
}

int CheckAssets(const fs::path& assets) {
  int faults = 0, files = 0;
  std::vector<fs::path> list;
  for (const char* folder : {"scenes", "templates", "bonus"}) {
    if (!fs::is_directory(assets / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(assets / folder))
      if (e.is_regular_file() && e.path().extension() == ".json") list.push_back(e.path());
  }
  std::sort(list.begin(), list.end());
  // A template that a scene instantiates (directly or through other templates) is checked inside that
  // scene, where its paths may reach the scene's objects; the others are loaded on their own.
  static const std::regex kUse(R"re("@?(templates/[^"]+\.json)")re");
  std::set<std::string> covered, pending;
  for (const fs::path& file : list)
    if (fs::relative(file, assets).begin()->string() == "scenes") pending.insert(file.string());
  while (!pending.empty()) {
    const std::string text = ReadText(*pending.begin());
    pending.erase(pending.begin());
    for (std::sregex_iterator it(text.begin(), text.end(), kUse), end; it != end; ++it)
      if (covered.insert((*it)[1]).second) pending.insert((assets / (*it)[1].str()).string());
  }
  for (const fs::path& file : list) {
    if (covered.count(fs::relative(file, assets).generic_string())) continue;
    ++files;
    const std::string error = LoadOne(assets, file);
    if (!error.empty()) {
      std::cout << error << "\n";
      ++faults;
    }
  }
  std::cerr << "bindcheck: " << files << " data files loaded (" << covered.size()
            << " templates within the scenes that use them), " << faults << " fault(s)\n";
  return faults;
}

// The delayed calls by name in one source file: the receiver's type is `T` in `T::_instance->Invoke(...)`,
// else the component types the file itself describes (WR_COMPONENT).
int CheckDelayedCalls(const fs::path& root, const fs::path& file, int& calls) {
  static const std::regex kDescribed(R"(WR_COMPONENT\((\w+),)");
  static const std::regex kCall(
      R"((?:(\w+)::_instance->|\b\w+(?:\.|->))?\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking)\(\"(\w*)\")");
  const std::string text = ReadText(file);
  std::set<std::string> own;
  for (std::sregex_iterator it(text.begin(), text.end(), kDescribed), end; it != end; ++it)
    own.insert((*it)[1]);
  int faults = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), kCall), end; it != end; ++it) {
    ++calls;
    const std::string receiver = (*it)[1], name = (*it)[3];
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + it->position(), '\n'));
    const std::string where = fs::relative(file, root).generic_string() + ":" + std::to_string(line);
    std::set<std::string> types = receiver.empty() ? own : std::set<std::string>{receiver};
    if (types.empty()) {
      // A receiver held by a part of a component (a feature of a controller): the name must at least be an
      // operation of some registered type.
      const std::vector<std::string> all = wr::TypeRegistry::Get().TypeNames();
      if (std::none_of(all.begin(), all.end(), [&](const std::string& t) {
            return wr::TypeRegistry::Get().Find(t)->FindMethod(name) != nullptr;
          })) {
        std::cout << where << ": the delayed call '" << name
                  << "' names no operation of any registered type\n";
        ++faults;
      }
      continue;
    }
    bool found = false;
    std::string missing;
    for (const std::string& t : types) {
      const wr::TypeInfo* info = wr::TypeRegistry::Get().Find(t);
      if (info && info->FindMethod(name)) found = true;
      missing += (missing.empty() ? "'" : ", '") + t + "'";
    }
    if (!found) {
      std::cout << where << ": the delayed call '" << name << "' names no operation of " << missing << "\n";
      ++faults;
    }
  }
  return faults;
}

int CheckSources(const fs::path& root) {
  int faults = 0, calls = 0;
  for (const auto& e : fs::recursive_directory_iterator(root / "game"))
    if (e.is_regular_file() && e.path().extension() == ".cpp")
      faults += CheckDelayedCalls(root, e.path(), calls);
  std::cerr << "bindcheck: " << calls << " delayed calls by name, " << faults << " fault(s)\n";
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = wr::Paths::AssetsDir(), sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--assets" || arg == "--sources") && i + 1 < argc) {
      (arg == "--assets" ? assets : sources) = argv[++i];
    } else {
      std::cerr << "usage: wrigglo-bindcheck [--assets DIR] [--sources DIR]\n";
      return 2;
    }
  }
  RegisterGameTypes();
  wr::Log::SetConsole(false);
  wr::Paths::SetAssetsDir(assets);
  wr::ads::SetSdk(std::make_unique<wr::ads::ScriptedAdSdk>());
  wr::device::SetServices(std::make_unique<wr::device::RecordingDeviceServices>());
  wr::net::Http().SetNetworkAvailable(false);
  int faults = CheckAssets(assets);
  if (!sources.empty()) faults += CheckSources(sources);
  return faults == 0 ? 0 : 1;
}
