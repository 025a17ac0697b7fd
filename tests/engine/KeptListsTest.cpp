// The engine keeps its hierarchy-ordered lists (every component, the frame's passes, the lists of
// looked-up kinds, the components waiting to start) in place as objects come, go and move. Each
// must equal, after any sequence of changes, what a fresh walk of the scene gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace qf::test {
namespace {

using Tags = std::vector<std::string>;

struct Traced : ComponentT<Traced> {
  explicit Traced(Tags* starts = nullptr, Tags* updates = nullptr, std::string tag = "")
      : starts(starts), updates(updates), tag(std::move(tag)) {}
  Tags* starts;
  Tags* updates;
  std::string tag;
  void Start() override {
    if (starts) starts->push_back(tag);
  }
  void Update() override {
    if (updates) updates->push_back(tag);
  }
};

// No hooks: in no pass, but still in the lists of its kind.
struct Still : ComponentT<Still> {};

void AddIds(const GameObject& o, std::vector<std::uint64_t>& ids) {
  ids.push_back(o.id());
  for (const auto& child : o.children()) AddIds(*child, ids);
}

struct KeptLists : EngineFixture {
  Tags starts, updates;

  template <class T>
  std::vector<T*> Walked(bool includeInactive) {
    std::vector<T*> out;
    for (int i = 0; i < scene.rootCount(); ++i) scene.GetRoot(i)->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  // Every list the engine keeps, against a walk of the scene as it stands.
  void ExpectListsMatchAWalk(const std::string& step) {
    std::vector<Component*> all;
    scene.CollectComponents(all);
    ASSERT_EQ(engine.AllComponents(), all) << step;
    EXPECT_EQ(engine.FindObjectsOfType<Traced>(true), Walked<Traced>(true)) << step;
    EXPECT_EQ(engine.FindObjectsOfType<Still>(true), Walked<Still>(true)) << step;
    EXPECT_EQ(engine.FindObjectsOfType<Traced>(), Walked<Traced>(false)) << step;
  }
  // After a frame that starts whatever is new, the next frame's updates come in hierarchy order.
  void ExpectUpdatesInHierarchyOrder(const std::string& step) {
    engine.RunFrame();
    Tags expected;
    for (Traced* t : Walked<Traced>(false))
      if (t->isActiveAndEnabled() && !t->gameObject().destroyRequested()) expected.push_back(t->tag);
    updates.clear();
    engine.RunFrame();
    EXPECT_EQ(updates, expected) << step;
  }
};

TEST_F(KeptLists, ThousandsOfRandomChangesLeaveEveryListAsAWalkWouldFindIt) {
  std::mt19937 random(20261224);
  auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<std::uint64_t> ids;
  int named = 0;
  auto live = [&] {
    std::vector<GameObject*> out;
    for (std::uint64_t id : ids)
      if (GameObject* o = engine.FindById(id)) out.push_back(o);
    return out;
  };
  auto furnish = [&](GameObject& o) {
    const std::size_t kind = pick(4);
    if (kind == 0 || kind == 2) o.AddComponent<Traced>(&starts, &updates, o.name());
    if (kind == 1 || kind == 2) o.AddComponent<Still>();
  };

  for (int step = 0; step < 3000; ++step) {
    const std::vector<GameObject*> objects = live();
    GameObject* some = objects.empty() ? nullptr : objects[pick(objects.size())];
    const std::string what = "step " + std::to_string(step);
    switch (objects.empty() ? 0 : pick(10)) {
      case 0:
      case 1: {  // a new object at the root or under another
        GameObject* o = scene.CreateObject("o" + std::to_string(named++), pick(3) ? some : nullptr);
        furnish(*o);
        ids.push_back(o->id());
        break;
      }
      case 2:
        furnish(*some);
        break;
      case 3: {
        GameObject* to = pick(4) ? objects[pick(objects.size())] : nullptr;
        some->SetParent(to, pick(2) == 0);
        break;
      }
      case 4:
        some->SetAsLastSibling();
        break;
      case 5: {
        GameObject* copy = engine.Instantiate(*some, pick(2) ? objects[pick(objects.size())] : nullptr);
        AddIds(*copy, ids);
        break;
      }
      case 6:
        if (pick(3) == 0) engine.Destroy(some);
        break;
      case 7:
        some->SetActive(!some->activeSelf());
        break;
      case 8:
        if (!some->components().empty()) {
          Component& c = *some->components()[pick(some->components().size())];
          c.SetEnabled(!c.enabled());
        }
        break;
      default:
        engine.RunFrame();
        break;
    }
    ExpectListsMatchAWalk(what);
    if (HasFailure()) return;
    if (step % 50 == 49) ExpectUpdatesInHierarchyOrder(what);
    if (HasFailure()) return;
  }
  EXPECT_GT(engine.AllComponents().size(), 100u) << "the scene grew as it was meant to";
}

TEST_F(KeptLists, AnObjectMovedDuringTheUpdatePassRunsInItsNewPlaceFromTheNextFrame) {
  struct Mover : ComponentT<Mover> {
    GameObject* what = nullptr;
    void Update() override {
      if (what) what->SetAsLastSibling();
      what = nullptr;
    }
  };
  GameObject* a = scene.CreateObject("a");
  a->AddComponent<Traced>(&starts, &updates, "a");
  Mover& mover = scene.CreateObject("mover")->AddComponent<Mover>();
  scene.CreateObject("b")->AddComponent<Traced>(&starts, &updates, "b");
  scene.CreateObject("c")->AddComponent<Traced>(&starts, &updates, "c");
  engine.RunFrame();
  EXPECT_EQ(starts, (Tags{"a", "b", "c"}));

  mover.what = a;
  updates.clear();
  engine.RunFrame();
  EXPECT_EQ(updates, (Tags{"a", "b", "c"})) << "the frame keeps the order it began with";
  updates.clear();
  engine.RunFrame();
  EXPECT_EQ(updates, (Tags{"b", "c", "a"}));
  ExpectListsMatchAWalk("after the move");
}

TEST_F(KeptLists, ComponentsCreatedByStartsStartInTheSameFrameInHierarchyOrder) {
  // a's Start puts a new object under `middle`, between a and b, and moves `late` to the end;
  // b has not started yet. The first round of Starts runs late, a and b in the order they
  // stood when it began (late first, though it is last by the time b starts); the new one
  // starts in the next round, still in the same frame.
  struct Builder : ComponentT<Builder> {
    Tags* starts = nullptr;
    Tags* updates = nullptr;
    GameObject* middle = nullptr;
    GameObject* late = nullptr;
    void Start() override {
      starts->push_back("builder");
      middle->scene()->CreateObject("made", middle)->AddComponent<Traced>(starts, updates, "made");
      late->SetAsLastSibling();
    }
  };
  GameObject* late = scene.CreateObject("late");
  late->AddComponent<Traced>(&starts, &updates, "late");
  Builder& builder = scene.CreateObject("a")->AddComponent<Builder>();
  GameObject* middle = scene.CreateObject("middle");
  scene.CreateObject("b")->AddComponent<Traced>(&starts, &updates, "b");
  builder.starts = &starts;
  builder.updates = &updates;
  builder.middle = middle;
  builder.late = late;
  engine.RunFrame();
  EXPECT_EQ(starts, (Tags{"late", "builder", "b", "made"}));
  ExpectUpdatesInHierarchyOrder("after the Starts");
  EXPECT_EQ(updates, (Tags{"made", "b", "late"}));
}

TEST_F(KeptLists, AComponentThatWakesAgainBeforeItStartedStillStartsOnce) {
  GameObject* o = scene.CreateObject("o");
  Traced& t = o->AddComponent<Traced>(&starts, &updates, "t");
  o->SetActive(false);
  engine.RunFrame();
  EXPECT_TRUE(starts.empty());
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  t.SetEnabled(false);
  t.SetEnabled(true);
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(starts, (Tags{"t"}));
  // Destroyed before it ever started: it leaves the waiting list with its object.
  GameObject* gone = scene.CreateObject("gone");
  gone->AddComponent<Traced>(&starts, &updates, "gone");
  engine.Destroy(gone);
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(starts, (Tags{"t"}));
  ExpectListsMatchAWalk("after the destruction");
  // The next component to wake walks the waiting list again, which must no longer hold the
  // destroyed one (the sanitizer build reads freed memory otherwise).
  scene.CreateObject("next")->AddComponent<Traced>(&starts, &updates, "next");
  engine.RunFrame();
  EXPECT_EQ(starts, (Tags{"t", "next"}));
}

}  // namespace
}  // namespace qf::test
