// The page switcher's list of pages: what each page does when the level starts, and names it cannot know.
#include <gtest/gtest.h>

#include "game/flow/UiHandler.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneData.h"

using namespace wr;
using Json = nlohmann::json;

namespace {

// Wraps the given page entries in a whole scene, so `pages` has to be a comma-separated run of
// JSON objects. InGame is the one canvas child stored inactive: a page that is active after the
// start although its object began hidden shows that "show" did its work.
Json Scene(const std::string& pages) {
  return Json::parse(R"({"objects": [
    {"name": "Canvas", "children": [{"name": "Settings"}, {"name": "InGame", "active": false}, {"name": "Menu"}]},
    {"name": "UI", "components": [{"type": "UiHandler", "pages": [)" +
                     pages + R"(]}]}]})");
}

TEST(UiPages, EachPageDoesWhatTheListSaysWhenTheLevelStarts) {
  Log::SetConsole(false);
  PlayerPrefs::OpenInMemory();
  Engine engine;
  std::string error;
  ASSERT_TRUE(LoadSceneJson(engine, Scene(R"(
      {"page": "Settings", "object": "Canvas/Settings", "atStart": "hide"},
      {"page": "InGame", "object": "Canvas/InGame", "atStart": "show"},
      {"page": "MainMenu", "object": "Canvas/Menu"})"),
                            "pages.json", error))
      << error;
  engine.Frame();
  EXPECT_FALSE(UiHandler::Find(UiPageId::Settings)->activeSelf());
  EXPECT_TRUE(UiHandler::Find(UiPageId::InGame)->activeSelf());
  EXPECT_TRUE(UiHandler::Find(UiPageId::MainMenu)->activeSelf()) << "a page without atStart is kept";
  EXPECT_EQ(UiHandler::Find(UiPageId::Chest), nullptr) << "a page the scene does not list";
  UiHandler::_instance->ShowPage(UiPageId::Chest, true);  // nothing to show, nothing breaks
  // Settings was hidden at the start, so this call has to turn it on. The check goes by the scene
  // path instead of the page name, which proves that the page and the listed object are the same.
  UiHandler::_instance->ShowPage(UiPageId::Settings, true);
  EXPECT_TRUE(engine.Find("Canvas/Settings")->activeSelf());
}

TEST(UiPages, ANameOrValueTheListCannotKnowIsALoadError) {
  struct Case {
    const char* page;
    const char* error;
  };
  const Case cases[] = {
      {R"({"page": "Setings", "object": "Canvas/Settings"})",
       "'page': expected one of the enumeration's names"},
      {R"({"page": "Settings", "object": "Canvas/Settings", "atStart": "later"})",
       "'atStart': expected one of the enumeration's names"},
      {R"({"page": "Settings", "object": "Canvas/Settings", "shown": true})", "'shown': unknown key"},
      {R"({"page": "Settings"})",
       R"(a page is {"page": NAME, "object": PATH, "atStart": "keep"|"hide"|"show"})"},
      {R"({"page": "Settings", "object": "Canvas/Nowhere"})", "no object at path 'Canvas/Nowhere'"},
  };
  // Each case gets its own Engine, so nothing that an earlier failed load built can affect the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Engine engine;
    std::string error;
    EXPECT_FALSE(LoadSceneJson(engine, Scene(c.page), "pages.json", error));
    // Each case lists one page, so an entry that is wrong in itself is reported as "element 0: ".
    // A path that leads to no object is reported for the field 'pages' without an element number.
    EXPECT_EQ(error, std::string("pages.json: object 'UI': component 'UiHandler': field 'pages': ") +
                         (std::string(c.error).starts_with("no object") ? "" : "element 0: ") + c.error);
  }
}

}  // namespace
