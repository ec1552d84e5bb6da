// The contact-pair bookkeeping both physics worlds share, driven with plain records and touches: which
// pairs begin, go on and end from one step's touches, in which order their events come, and what a
// collider that leaves the world takes with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/PhysicsCore.h"

namespace wr::detail {
namespace {

struct FakeCollider {
  std::string name;
};

struct Rec {
  FakeCollider* component = nullptr;
  uint64_t serial = 0;
  size_t firstPair = 0;
  size_t pairCount = 0;
  uint64_t pairsStamp = 0;
  float velocity = 0;
};

struct Touch {
  uint64_t ka, kb;
  Rec* a;
  Rec* b;
  int order;
  bool trigger;
  int point;  // stands for the library's contact
};

struct Event {
  enum Kind { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter } kind;
  FakeCollider* a;
  FakeCollider* b;
  float relativeVelocity;
  std::vector<int> contacts;
};

struct EventList {
  std::vector<Event> slots;
  Event& Add(Event::Kind kind, FakeCollider* a, FakeCollider* b, float v) {
    slots.push_back({kind, a, b, v, {}});
    return slots.back();
  }
};

struct Events {
  EventList exits, enters;
};

// Colliders named by their serials; touches are given as (serial, serial, trigger) in walk order.
class PairsFixture : public ::testing::Test {
 protected:
  explicit PairsFixture(int colliders = 8) {
    for (int i = 0; i < colliders; ++i) {
      components_.push_back(std::make_unique<FakeCollider>(FakeCollider{"c" + std::to_string(i)}));
      recs_.push_back(std::make_unique<Rec>());
      recs_.back()->component = components_.back().get();
      recs_.back()->serial = static_cast<uint64_t>(i);
      recs_.back()->velocity = static_cast<float>(i);
    }
  }

  struct Contact {
    int x, y;
    bool trigger = false;
    int point = 0;
  };

  // One step: the touches in walk order; the events as "Kind(a,b)" strings, exits first.
  std::vector<std::string> Step(const std::vector<Contact>& contacts) {
    pairs_.Start();
    std::vector<Touch> begun;
    int order = 0;
    for (const Contact& c : contacts) {
      Rec* x = recs_[static_cast<size_t>(c.x)].get();
      Rec* y = recs_[static_cast<size_t>(c.y)].get();
      if (x->serial > y->serial) std::swap(x, y);
      const Touch t{x->serial, y->serial, x, y, order++, c.trigger, c.point};
      if (!pairs_.GoingOn(t)) begun.push_back(t);
    }
    Events events;
    pairs_.Finish(
        begun, events, [](const Rec* r) { return r->velocity; },
        [](Event& e, const Touch* first, const Touch* last) {
          for (const Touch* t = first; t != last; ++t) e.contacts.push_back(t->point);
        });
    last_ = events;
    std::vector<std::string> out;
    static const char* kKinds[] = {"TriggerExit", "CollisionExit", "TriggerEnter", "CollisionEnter"};
    for (const EventList* list : {&events.exits, &events.enters})
      for (const Event& e : list->slots)
        out.push_back(std::string(kKinds[e.kind]) + "(" + e.a->name + "," + e.b->name + ")");
    return out;
  }

  std::vector<std::unique_ptr<FakeCollider>> components_;
  std::vector<std::unique_ptr<Rec>> recs_;
  ContactPairs<Rec> pairs_;
  Events last_;
};

using V = std::vector<std::string>;

TEST_F(PairsFixture, PairsBeginGoOnAndEndAcrossSteps) {
  // Begins are reported in key order whatever order the library walked them in, and the first side of
  // a pair is always the older collider.
  EXPECT_EQ(Step({{3, 1}, {1, 2, true}, {0, 4}}),
            (V{"CollisionEnter(c0,c4)", "TriggerEnter(c1,c2)", "CollisionEnter(c1,c3)"}));
  EXPECT_EQ(pairs_.size(), 3u);
  EXPECT_EQ(Step({{0, 4}, {1, 3}, {1, 2, true}}), V{});  // all go on
  EXPECT_EQ(Step({{1, 3}}), (V{"CollisionExit(c0,c4)", "TriggerExit(c1,c2)"}));
  EXPECT_EQ(Step({{1, 3}, {0, 4}}), V{"CollisionEnter(c0,c4)"});
  EXPECT_EQ(Step({}), (V{"CollisionExit(c0,c4)", "CollisionExit(c1,c3)"}));
  EXPECT_EQ(pairs_.size(), 0u);
}

TEST_F(PairsFixture, APairWhoseTriggerFlagChangedEndsAndBeginsAgainInOneStep) {
  Step({{2, 5}});
  EXPECT_EQ(Step({{2, 5, true}}), (V{"CollisionExit(c2,c5)", "TriggerEnter(c2,c5)"}));
  EXPECT_EQ(Step({{5, 2, false}}), (V{"TriggerExit(c2,c5)", "CollisionEnter(c2,c5)"}));
  EXPECT_EQ(pairs_.size(), 1u);
}

TEST_F(PairsFixture, AnEnterCarriesEveryTouchOfItsPairInWalkOrderAndTheRelativeVelocity) {
  Step({{6, 1, false, 10}, {0, 7, false, 20}, {1, 6, false, 11}, {1, 6, false, 12}, {2, 3, true, 30}});
  ASSERT_EQ(last_.enters.slots.size(), 3u);
  const Event& e = last_.enters.slots[1];  // (c1, c6)
  EXPECT_EQ(e.a->name, "c1");
  EXPECT_EQ(e.contacts, (std::vector<int>{10, 11, 12}));
  EXPECT_FLOAT_EQ(e.relativeVelocity, 6 - 1);           // b's minus a's
  EXPECT_TRUE(last_.enters.slots[2].contacts.empty());  // a trigger has no contact points
  EXPECT_EQ(pairs_.size(), 3u);
}

TEST_F(PairsFixture, AColliderThatLeavesTakesItsPairsWithoutExitEvents) {
  Step({{0, 1}, {0, 2}, {1, 2}, {3, 4}});
  pairs_.Drop(recs_[1].get());
  EXPECT_EQ(pairs_.size(), 2u);
  // The others' pairs are still found after the list changed under them.
  EXPECT_EQ(Step({{0, 2}, {3, 4}}), V{});
  EXPECT_EQ(Step({{3, 4}}), V{"CollisionExit(c0,c2)"});
}

// One ground under many parts, as a snake on a tile: its pairs are found among hundreds whatever their
// number, and the ones that end are exactly the ones no touch went on with.
class ManyPairs : public PairsFixture, public ::testing::WithParamInterface<int> {
 protected:
  ManyPairs() : PairsFixture(GetParam() + 1) {}
};

TEST_P(ManyPairs, EveryGoingOnPairIsFoundAndOnlyTheMissingOnesEnd) {
  const int parts = GetParam();
  std::vector<Contact> all;
  for (int i = 1; i <= parts; ++i) all.push_back({i, 0});
  std::mt19937 rng(7);
  std::shuffle(all.begin(), all.end(), rng);
  EXPECT_EQ(Step(all).size(), static_cast<size_t>(parts));
  std::shuffle(all.begin(), all.end(), rng);
  EXPECT_EQ(Step(all), V{});
  std::vector<Contact> kept;
  V ended;
  for (int i = 1; i <= parts; ++i) {
    if (i % 3 == 0)
      ended.push_back("CollisionExit(c0,c" + std::to_string(i) + ")");
    else
      kept.push_back({0, i});
  }
  EXPECT_EQ(Step(kept), ended);
  EXPECT_EQ(pairs_.size(), kept.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ManyPairs, ::testing::Values(1, 2, 3, 7, 64, 257));

}  // namespace
}  // namespace wr::detail
