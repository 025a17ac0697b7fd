// The engine keeps flat lists of the scene's components between frames instead of walking the
// hierarchy every frame. Whatever changes the hierarchy must show in the next frame's passes
// and searches, in hierarchy order, exactly as a fresh walk would give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace qf::test {
namespace {

struct Tagged : ComponentT<Tagged> {
  explicit Tagged(std::vector<std::string>* trace = nullptr, std::string tag = "") : trace(trace), tag(std::move(tag)) {}
  std::vector<std::string>* trace;
  std::string tag;
  void Update() override {
    if (trace) trace->push_back(tag);
  }
};

// No per-frame hooks of its own.
struct Quiet : ComponentT<Quiet> {};

// An interface beside the component base, as the interface controls have.
struct Pressable {
  virtual ~Pressable() = default;
  virtual int Presses() const = 0;
};
struct Knob : Tagged, Pressable {
  Knob() = default;
  int Presses() const override { return 3; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Knob>(*this); }
};

struct ComponentLists : EngineFixture {
  std::vector<std::string> trace;

  std::vector<std::string> OneFrame() {
    trace.clear();
    engine.RunFrame();
    return trace;
  }
  std::vector<std::string> Found() {
    std::vector<std::string> tags;
    for (const Tagged* t : engine.FindObjectsOfType<Tagged>()) tags.push_back(t->tag);
    return tags;
  }
};

using Tags = std::vector<std::string>;

TEST_F(ComponentLists, UpdatesFollowTheHierarchyThroughEveryKindOfChange) {
  GameObject* a = scene.CreateObject("a");
  a->AddComponent<Tagged>(&trace, "a");
  GameObject* b = scene.CreateObject("b");
  b->AddComponent<Tagged>(&trace, "b");
  GameObject* a1 = a->CreateChild("a1");
  a1->AddComponent<Tagged>(&trace, "a1");
  EXPECT_EQ(OneFrame(), (Tags{"a", "a1", "b"}));
  EXPECT_EQ(Found(), (Tags{"a", "a1", "b"}));

  a1->SetParent(b);
  EXPECT_EQ(OneFrame(), (Tags{"a", "b", "a1"}));
  a->SetAsLastSibling();
  EXPECT_EQ(OneFrame(), (Tags{"b", "a1", "a"}));
  b->AddComponent<Tagged>(&trace, "b2");
  EXPECT_EQ(OneFrame(), (Tags{"b", "b2", "a1", "a"}));
  EXPECT_EQ(Found(), (Tags{"b", "b2", "a1", "a"}));

  engine.Instantiate(*b);
  EXPECT_EQ(OneFrame(), (Tags{"b", "b2", "a1", "a", "b", "b2", "a1"}));
  engine.Destroy(b);
  // Asked for between frames: b's own components sit the next frame out, its child still runs,
  // and the whole subtree goes at the end of that frame.
  EXPECT_EQ(OneFrame(), (Tags{"a1", "a", "b", "b2", "a1"}));
  EXPECT_EQ(OneFrame(), (Tags{"a", "b", "b2", "a1"}));

  a->SetActive(false);
  EXPECT_EQ(OneFrame(), (Tags{"b", "b2", "a1"}));
  EXPECT_EQ(Found(), (Tags{"b", "b2", "a1"}));
  EXPECT_EQ(engine.FindObjectsOfType<Tagged>(true).size(), 4u);
}

TEST_F(ComponentLists, SomethingCreatedDuringAnUpdateRunsFromTheNextFrame) {
  struct Spawner : ComponentT<Spawner> {
    std::vector<std::string>* trace = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().scene()->CreateObject("late")->AddComponent<Tagged>(trace, "late");
    }
  };
  scene.CreateObject("s")->AddComponent<Spawner>().trace = &trace;
  scene.CreateObject("t")->AddComponent<Tagged>(&trace, "t");
  EXPECT_EQ(OneFrame(), (Tags{"t"}));
  EXPECT_EQ(Found(), (Tags{"t", "late"})) << "a search sees it at once";
  EXPECT_EQ(OneFrame(), (Tags{"t", "late"}));
}

TEST_F(ComponentLists, ComponentsWithoutHooksStillStartAndAreFound) {
  GameObject* o = scene.CreateObject("o");
  Quiet& quiet = o->AddComponent<Quiet>();
  o->AddComponent<Tagged>(&trace, "t");
  Frames(3);
  EXPECT_TRUE(quiet.isActiveAndEnabled());
  EXPECT_EQ(engine.FindObjectOfType<Quiet>(), &quiet);
  EXPECT_EQ(o->GetComponent<Quiet>(), &quiet);
  EXPECT_EQ(OneFrame(), (Tags{"t"}));
}

TEST_F(ComponentLists, LookupsFindBaseClassesAndInterfacesBesideTheComponentBase) {
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<Quiet>();
  Knob& knob = o->AddComponent<Knob>();
  knob.tag = "knob";
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
    EXPECT_EQ(o->GetComponent<Knob>(), &knob);
    EXPECT_EQ(o->GetComponent<Tagged>(), &knob);
    ASSERT_NE(o->GetComponent<Pressable>(), nullptr);
    EXPECT_EQ(o->GetComponent<Pressable>()->Presses(), 3);
    EXPECT_EQ(o->GetComponent<Pressable>(), static_cast<Pressable*>(&knob));
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<Pressable>().size(), 1u);
    EXPECT_EQ(Found(), (Tags{"knob"}));
  }
}

TEST_F(ComponentLists, ALoadedSceneStartsWithItsOwnComponentsOnly) {
  scene.CreateObject("old")->AddComponent<Tagged>(&trace, "old");
  EXPECT_EQ(OneFrame(), (Tags{"old"}));
  Scene& next = engine.LoadScene("next");
  next.CreateObject("new")->AddComponent<Tagged>(&trace, "new");
  EXPECT_EQ(OneFrame(), (Tags{"new"}));
  EXPECT_EQ(Found(), (Tags{"new"}));
}


TEST_F(ComponentLists, AComponentWokenDuringThePassRunsIfItsTurnIsStillToCome) {
  // The pass calls whatever is live and started when its turn comes, as a walk would.
  struct Switcher : ComponentT<Switcher> {
    std::vector<Component*> on, off;
    bool armed = false;
    void Update() override {
      if (!armed) return;
      armed = false;
      for (Component* c : on) c->SetEnabled(true);
      for (Component* c : off) c->SetEnabled(false);
    }
  };
  Tagged& before = scene.CreateObject("before")->AddComponent<Tagged>(&trace, "before");
  Switcher& sw = scene.CreateObject("switch")->AddComponent<Switcher>();
  Tagged& after = scene.CreateObject("after")->AddComponent<Tagged>(&trace, "after");
  Tagged& last = scene.CreateObject("last")->AddComponent<Tagged>(&trace, "last");
  EXPECT_EQ(OneFrame(), (Tags{"before", "after", "last"}));
  before.SetEnabled(false);
  after.SetEnabled(false);
  EXPECT_EQ(OneFrame(), (Tags{"last"}));

  sw.on = {&before, &after};
  sw.off = {&last};
  sw.armed = true;
  EXPECT_EQ(OneFrame(), (Tags{"after"})) << "before's turn had passed; last went out before its turn";
  EXPECT_EQ(OneFrame(), (Tags{"before", "after"}));

  // Destroyed during the pass: a component whose object is going is not called again.
  struct Destroyer : ComponentT<Destroyer> {
    GameObject* target = nullptr;
    void Update() override {
      if (target) engine().Destroy(target);
      target = nullptr;
    }
  };
  GameObject* doomed = scene.CreateObject("doomed");
  doomed->AddComponent<Tagged>(&trace, "doomed");
  Destroyer& destroyer = scene.GetRoot(1)->AddComponent<Destroyer>();  // beside the switch
  EXPECT_EQ(OneFrame(), (Tags{"before", "after", "doomed"}));
  destroyer.target = doomed;
  EXPECT_EQ(OneFrame(), (Tags{"before", "after"}));
  EXPECT_EQ(OneFrame(), (Tags{"before", "after"}));

  // Woken by a hook in a fixed step, ahead of the frame's updates.
  struct FixedSwitcher : ComponentT<FixedSwitcher> {
    Component* target = nullptr;
    void FixedUpdate() override {
      if (target) target->SetEnabled(true);
      target = nullptr;
    }
  };
  last.SetEnabled(false);
  EXPECT_EQ(OneFrame(), (Tags{"before", "after"}));
  scene.CreateObject("fixed")->AddComponent<FixedSwitcher>().target = &last;
  Frames(2);  // started, and at least one fixed step
  EXPECT_EQ(OneFrame(), (Tags{"before", "after", "last"}));
}

TEST_F(ComponentLists, LookupsStayRightWhileUnrelatedPartsComeAndGo) {
  // The list of one looked-up type is kept across changes that do not involve it: every change
  // below is checked against a fresh walk of the scene.
  auto walk = [this] {
    std::vector<std::string> names;
    for (Quiet* q : scene.FindObjectsOfType<Quiet>(true)) names.push_back(q->gameObject().name());
    return names;
  };
  auto found = [this] {
    std::vector<std::string> names;
    for (Quiet* q : engine.FindObjectsOfType<Quiet>(true)) names.push_back(q->gameObject().name());
    return names;
  };
  GameObject* q1 = scene.CreateObject("q1");
  q1->AddComponent<Quiet>();
  GameObject* holder = scene.CreateObject("holder");
  EXPECT_EQ(found(), (Tags{"q1"}));

  GameObject* block = holder->CreateChild("block");
  block->AddComponent<Tagged>(&trace, "block");
  EXPECT_EQ(found(), (Tags{"q1"}));
  GameObject* q2 = block->CreateChild("q2");
  EXPECT_EQ(found(), (Tags{"q1"}));
  q2->AddComponent<Quiet>();
  EXPECT_EQ(found(), (Tags{"q1", "q2"})) << "a component added to an object already there";
  q1->SetAsLastSibling();
  EXPECT_EQ(found(), (Tags{"q2", "q1"}));
  q1->SetParent(block);
  EXPECT_EQ(found(), (Tags{"q2", "q1"}));
  GameObject* copy = engine.Instantiate(*holder);
  copy->SetName("copy");
  EXPECT_EQ(found(), (Tags{"q2", "q1", "q2", "q1"}));
  engine.Destroy(block);
  EXPECT_EQ(found(), (Tags{"q2", "q1", "q2", "q1"})) << "still there until the frame ends";
  Frames(1);
  EXPECT_EQ(found(), (Tags{"q2", "q1"}));
  EXPECT_EQ(found(), walk());
  EXPECT_EQ(engine.FindObjectOfType<Quiet>(), copy->GetChild(0)->GetChild(0)->GetComponent<Quiet>());
  copy->SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<Quiet>(), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
  EXPECT_EQ(found(), walk());
}

TEST_F(ComponentLists, AClassWithoutUpdateDoesNotHideASubclassThatHasOne) {
  struct Plain : ComponentT<Plain> {};
  struct Busy : Plain {
    std::vector<std::string>* trace = nullptr;
    void Update() override { trace->push_back("busy"); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Busy>(*this); }
  };
  for (int i = 0; i < 3; ++i) scene.CreateObject("plain")->AddComponent<Plain>();
  Frames(2);  // the engine learns that Plain has no Update
  GameObject* late = scene.CreateObject("late");
  late->AddComponent<Plain>();
  late->AddComponent<Busy>().trace = &trace;
  Frames(1);  // Start
  EXPECT_EQ(OneFrame(), (Tags{"busy"}));
  engine.Instantiate(*late);
  Frames(1);
  EXPECT_EQ(OneFrame(), (Tags{"busy", "busy"}));
}

}  // namespace
}  // namespace qf::test
