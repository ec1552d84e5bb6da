// The layout of every page of every scene, from the scene data as loaded: each button and label lies inside
// the card it is drawn on, each label's text fits its box at its font size, and no page shows two close
// buttons at once. Boxes are computed from the anchors, hidden objects included, so a page that only opens
// later is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"

using namespace wr;

namespace {

struct Box {
  Vector2 min{0, 0}, size{0, 0};
  Vector2 max() const { return min + size; }
  bool Contains(const Box& o, float slack) const {
    return o.min.x >= min.x - slack && o.min.y >= min.y - slack && o.max().x <= max().x + slack &&
           o.max().y <= max().y + slack;
  }
};

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (const Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

bool IsCloseButton(const GameObject* go) {
  if (!go->GetComponent<Button>()) return false;
  if (go->name() == "CloseButton") return true;
  const Text* label = go->GetComponentInChildren<Text>(true);
  return label && (label->text == "X" || label->text == "\u00d7");
}

class LayoutWalker {
 public:
  explicit LayoutWalker(TextRasterizer& text) : text_(text) {}
  std::vector<std::string> problems;

  void Canvas(GameObject* root, const Vector2& size) {
    for (Transform* child : root->transform()->children())
      Walk(child->gameObject(), {{0, 0}, size}, nullptr, "");
  }

 private:
  struct Card {
    Box box;
    std::string path;
  };

  void Walk(GameObject* go, const Box& parent, const Card* card, const std::string& why) {
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) return;
    const Transform* t = go->transform();
    // Turned or scaled boxes (the wheel's pieces, pop-in animations) and boxes placed by a layout group or
    // scrolled in a list are placed by code: their data is not where they are drawn.
    if (t->localRotation() != Quaternion{1, 0, 0, 0} || t->localScale() != Vector3{1, 1, 1}) return;
    const Vector2 size = rt->SizeIn(parent.size);
    const Vector2 pivot = parent.min +
                          parent.size * (rt->anchorMin + (rt->anchorMax - rt->anchorMin) * rt->pivot) +
                          rt->anchoredPosition();
    const Box box{pivot - size * rt->pivot, size};
    const std::string path = PathOf(go);
    const bool widget = go->GetComponent<Button>() || go->GetComponent<Text>();
    if (widget && card && !card->box.Contains(box, 2))
      problems.push_back(path + " lies outside its card " + card->path);
    if (const Text* label = go->GetComponent<Text>()) CheckFits(*label, box, path);
    const bool placedByCode =
        go->GetComponent<LayoutGroup>() || go->GetComponent<ScrollRect>() || go->GetComponent<RectMask2D>();
    if (placedByCode) return;
    // A card is a drawn box that is not itself a button (a round button's caption may hang below it). A
    // group without a picture of its own that lies outside the card (a row of buttons under a bar) stands
    // on its own.
    Card own{box, path};
    const bool isCard = go->GetComponent<Image>() && !go->GetComponent<Button>();
    const bool freeGroup = !isCard && !widget && card && !card->box.Contains(box, 2);
    const Card* inner = isCard ? &own : freeGroup ? nullptr : card;
    for (Transform* child : t->children()) Walk(child->gameObject(), box, inner, why);
  }

  void CheckFits(const Text& label, const Box& box, const std::string& path) {
    if (label.text.empty()) return;
    const int px = label.fontSize;
    const float lineHeight = text_.LineHeight(px, label.bold) * label.lineSpacing;
    int lines = 0;
    std::istringstream in(label.text);
    for (std::string line; std::getline(in, line);) {
      const int width = text_.Measure(line, px, label.bold);
      if (label.horizontalOverflow == HorizontalWrapMode::Overflow || width <= box.size.x) {
        if (width > box.size.x + 2) problems.push_back(path + " \"" + line + "\" is wider than its box");
        lines += 1;
        continue;
      }
      // Wrapped at spaces: a word wider than the box sticks out.
      int rowWidth = 0;
      lines += 1;
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        const int w = text_.Measure(word, px, label.bold);
        if (w > box.size.x + 2) problems.push_back(path + " word \"" + word + "\" is wider than its box");
        const int joined =
            rowWidth == 0 ? w : text_.Measure(line.substr(0, 0) + " " + word, px, label.bold) + rowWidth;
        if (rowWidth > 0 && joined > box.size.x) {
          lines += 1;
          rowWidth = w;
        } else {
          rowWidth = joined;
        }
      }
    }
    // Glyph boxes carry some air above and below: a single line may fill its box to 0.8 of a line.
    if (lines * lineHeight > box.size.y + lineHeight * 0.2f + 2)
      problems.push_back(path + " \"" + label.text + "\" needs " + std::to_string(lines) + " lines of " +
                         std::to_string(static_cast<int>(lineHeight)) + " in a box " +
                         std::to_string(static_cast<int>(box.size.y)) + " high");
  }

  TextRasterizer& text_;
};

// The close buttons shown together: those of the page that are on by default, plus those of any one of its
// hidden panels when that panel opens.
void CheckCloseButtons(GameObject* page, std::vector<std::string>& problems) {
  std::vector<GameObject*> defaults;
  std::vector<GameObject*> hiddenRoots;
  auto collect = [&](auto&& self, GameObject* go, std::vector<GameObject*>& into, bool top) -> void {
    if (!top && !go->activeSelf()) {
      hiddenRoots.push_back(go);
      return;
    }
    if (IsCloseButton(go)) into.push_back(go);
    for (Transform* c : go->transform()->children()) self(self, c->gameObject(), into, false);
  };
  collect(collect, page, defaults, true);
  std::vector<GameObject*> panels = hiddenRoots;
  auto report = [&](const std::vector<GameObject*>& shown, const std::string& when) {
    if (shown.size() < 2) return;
    std::string list;
    for (GameObject* b : shown) list += " " + PathOf(b);
    problems.push_back(PathOf(page) + when + " shows " + std::to_string(shown.size()) +
                       " close buttons:" + list);
  };
  report(defaults, "");
  for (GameObject* panel : panels) {
    // A panel that covers the screen (all but opaque) hides what is under it.
    auto* rt = panel->GetComponent<RectTransform>();
    const bool covers = rt && rt->anchorMin == Vector2{0, 0} && rt->anchorMax == Vector2{1, 1} &&
                        panel->GetComponent<Image>() && panel->GetComponent<Image>()->color.a >= 0.95f;
    std::vector<GameObject*> shown = covers ? std::vector<GameObject*>{} : defaults;
    hiddenRoots.clear();
    collect(collect, panel, shown, true);
    report(shown, " with " + PathOf(panel) + " open");
  }
}

class LayoutCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    OpenServices({.dataDir = dir_.path().string(), .seed = 7, .logToConsole = false});
    engine_ = std::make_unique<Engine>(std::make_unique<ManualClock>(0.02));
    InstallServices(*engine_);
    RegisterGameScenes(*engine_);
  }
  void TearDown() override { engine_.reset(); }

  test::TempDir dir_{"layout"};
  std::unique_ptr<Engine> engine_;
};

TEST_F(LayoutCheck, EveryPageOfEverySceneKeepsItsWidgetsInsideAndItsTextsFitting) {
  TextRasterizer text;
  ASSERT_TRUE(text.ok()) << "the layout check measures texts with the game's font";
  ASSERT_GE(engine_->sceneCount(), 4);
  std::vector<std::string> problems;
  int pages = 0;
  for (int index = 0; index < engine_->sceneCount(); ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(engine_->LoadSceneNow(index)) << engine_->lastLoadError();
    engine_->RunFrames(3);
    for (wr::Canvas* canvas : engine_->FindObjectsOfType<wr::Canvas>(true)) {
      GameObject* root = canvas->gameObject();
      if (root->transform()->parent() &&
          root->transform()->parent()->gameObject()->GetComponentInParent<wr::Canvas>())
        continue;  // a nested canvas is walked with its root
      LayoutWalker walker(text);
      walker.Canvas(root, canvas->referenceResolution);
      problems.insert(problems.end(), walker.problems.begin(), walker.problems.end());
      for (Transform* page : root->transform()->children()) {
        CheckCloseButtons(page->gameObject(), problems);
        ++pages;
      }
    }
  }
  EXPECT_GT(pages, 20);
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:" << all;
}

}  // namespace
