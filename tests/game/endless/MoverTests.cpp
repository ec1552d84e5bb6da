// The three prototype movers, placed from their templates into an empty scene.
#include <cmath>

#include "game/snake/Snake.h"
#include "game/snake/SnakeMovement.h"
#include "game/snake/Snake_1.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace wr;

namespace {
// Checks how the movers build, space and drive their chains of pieces. SetUp registers a scene
// under index 9 and loads it at once; a test then spawns a mover and runs one frame, in which the
// chain is built, before it looks at the pieces. Most checks compare a piece with the one ahead of
// it. Keys, axes and the developer switch go through InputFeed, and a test that sets one puts it
// back.
class Movers : public EndlessFixture {
 protected:
  void SetUp() override {
    EndlessFixture::SetUp();
    engine->RegisterScene(9, "Empty", "scenes/endless_menu.json");
    ASSERT_TRUE(engine->LoadSceneNow(9));
  }
};
}  // namespace

TEST_F(Movers, SnakeGrowsFiveSpacedPiecesThatFaceTheirLeaders) {
  GameObject* root = Spawn("templates/movers/snake.json", {2, 1, 10});
  engine->Frame();
  // The leading :: is needed because the fixture's Snake() method hides the class of that name.
  auto& chain = root->GetComponent<::Snake>()->mlist_Pieces;
  ASSERT_EQ(chain.size(), 6u);
  const float ref = root->transform()->Find("PosRef")->position().z;
  for (size_t i = 1; i < chain.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chain[i]->name(), "Piece_" + std::to_string(i));
    const Vector3 p = chain[i]->transform()->position();
    const Vector3 prev = chain[i - 1]->transform()->position();
    // Each piece is offset from the one before by PosRef's world z, less 0.34 for the first and
    // 0.16 for the rest. With PosRef at 9.5 the steps would be 9.16, then 9.34.
    EXPECT_NEAR(p.z, prev.z + ref - (i == 1 ? 0.34f : 0.16f), 1e-4f);
    EXPECT_NEAR(p.x, 2, 1e-4f);
    // Facing the leader: forward is along (leader - self).
    const Vector3 towards = glm::normalize(prev - p);
    // For unit vectors, a dot product above 0.999 means less than about 2.6 degrees apart.
    EXPECT_GT(glm::dot(chain[i]->transform()->forward(), towards), 0.999f);
  }
}

TEST_F(Movers, Snake1StepsEachPieceIntoItsLeadersLastPlace) {
  Log::Capture log;
  GameObject* root = Spawn("templates/movers/snake_1.json", {0, 0, 0});
  engine->Frame();
  auto* mover = root->GetComponent<Snake_1>();
  ASSERT_EQ(mover->snakeParts.size(), 5u);
  EXPECT_TRUE(log.Contains("4"));
  for (size_t i = 1; i < 5; ++i) {
    const Vector3 p = mover->snakeParts[i]->transform()->position();
    const Vector3 leader = mover->snakeParts[i - 1]->transform()->position();
    EXPECT_NEAR(p.x, leader.x, 1e-4f);
    EXPECT_NEAR(p.y, leader.y - 1, 1e-4f) << "each piece sits one below the place its leader left";
    // The root has moved on along z, but its follower took the place it left, so z is still 0
    // after one frame.
    EXPECT_EQ(p.z, 0);
  }
  EXPECT_GT(root->transform()->position().z, 0) << "the chain runs along its forward axis";
  InputFeed::SetAxis("Horizontal", 1);
  engine->Frame();
  InputFeed::ClearAxis("Horizontal");
  EXPECT_NEAR(root->transform()->position().x, mover->movementSpeed, 1e-4f) << "a whole step per frame";
}

TEST_F(Movers, SnakeMovementBuildsItsChainGrowsOnFAndRefusesAnEmptyList) {
  GameObject* root = Spawn("templates/movers/snake_movement.json", {0, 0, 0});
  engine->Frame();
  auto* mover = root->GetComponent<SnakeMovement>();
  ASSERT_EQ(mover->mlist_BodyParts.size(), 4u);
  const float z0 = mover->mlist_BodyParts[0]->position().z;
  engine->RunFor(0.5);
  EXPECT_NEAR(mover->mlist_BodyParts[0]->position().z - z0, mover->_fSpeed * 0.5f, 0.05f);
  // The key is down for a single frame, then 0.1 seconds pass, in which a held key or repeated
  // growth would add more than one part.
  const auto pressF = [&] {
    InputFeed::KeyDown(KeyCode::F);
    engine->Frame();
    InputFeed::KeyUp(KeyCode::F);
    engine->RunFor(0.1);
  };
  pressF();
  EXPECT_EQ(mover->mlist_BodyParts.size(), 4u) << "a developer key: off unless asked for";
  InputFeed::EnableDeveloperKeys(true);
  pressF();
  InputFeed::EnableDeveloperKeys(false);
  EXPECT_EQ(mover->mlist_BodyParts.size(), 5u) << "one part per press";

  Log::Capture log;
  GameObject* bare = engine->CreateGameObject("Bare");
  auto* empty = static_cast<SnakeMovement*>(bare->AddComponent(*TypeRegistry::Get().Find("SnakeMovement")));
  // Set before any frame runs, so the mover wants three parts but has no first one to place them
  // behind; it must log that and leave the list empty.
  empty->_iBeginSize = 3;
  empty->_bCanMove = true;
  engine->RunFor(0.1);
  EXPECT_TRUE(empty->mlist_BodyParts.empty());
  EXPECT_TRUE(log.Contains("SnakeMovement: no leader"));
}
