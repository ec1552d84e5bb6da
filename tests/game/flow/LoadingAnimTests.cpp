/*
 * Checks the loading label in two steps: first the pure text for a given time, then the live
 * component inside an engine on a manual clock. TextAt is the link between them, since the
 * component's label is compared with what TextAt gives for the time that has passed.
 */
#include <gtest/gtest.h>

#include "game/flow/LoadingAnim.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {

TEST(LoadingAnim, SpellsItsTextThenRunsTheDots) {
  LoadingAnim anim;  // charsPerSecond 14, dotPeriod 0.35, "Loading..."
  const struct {
    double t;
    const char* shown;
  } cases[] = {
      {0.0, "          "},
      {0.15, "Lo        "},
      {0.5, "Loading   "},
      {10 / 14.0 + 0.01, "Loading   "},
      {10 / 14.0 + 0.36, "Loading.  "},
      {10 / 14.0 + 1.06, "Loading..."},
      {10 / 14.0 + 1.41, "Loading   "},
  };
  // At 0.15 s, 0.15 * 14 = 2.1 gives two letters, padded to the full ten characters. The dots
  // begin after 10 / 14 s and repeat every four periods: 1.41 / 0.35 is just over 4, so none show.
  for (const auto& c : cases) EXPECT_EQ(anim.TextAt(c.t), c.shown) << c.t;
  anim.str = "Wait";
  EXPECT_EQ(anim.TextAt(100), "Wait") << "no dots: the text stays complete";
  anim.str = "";
  EXPECT_EQ(anim.TextAt(1), "");
}

// Shown, the label starts empty and logs the mode of every scene load; hidden, it stops listening.
TEST(LoadingAnim, ClearsItsLabelAndLogsSceneLoadsWhileShown) {
  Engine engine(std::make_unique<ManualClock>(1.0 / 60));
  engine.RegisterScene(0, "A", "", [](Engine&) {});
  ASSERT_TRUE(engine.LoadSceneNow(0));
  GameObject* go = engine.CreateGameObject("Label");
  // The label must outlive the scene loads below, which would otherwise take it away with scene A.
  engine.DontDestroyOnLoad(go);
  auto* text = go->AddComponent<Text>();
  text->text = "stale";
  go->SetActive(false);
  auto* anim = go->AddComponent<LoadingAnim>();
  go->SetActive(true);
  EXPECT_EQ(text->text, "") << "cleared when shown";
  engine.RunFrames(30);
  // The first frame counts as time zero, so 30 frames reach 29/60 s: 6.77 letters, shown as six.
  EXPECT_EQ(text->text, anim->TextAt(29 / 60.0));

  Log::Capture log;
  ASSERT_TRUE(engine.LoadSceneNow(0));
  EXPECT_EQ(log.Count("Scene loaded: Single"), 1);
  go->SetActive(false);
  ASSERT_TRUE(engine.LoadSceneNow(0));
  EXPECT_EQ(log.Count("Scene loaded: Single"), 1) << "hidden, it no longer listens";
}

}  // namespace
