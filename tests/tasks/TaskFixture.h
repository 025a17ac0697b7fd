#pragma once
// The task service in a scene on simulated time, over the real registry and a store that can
// be killed after a number of writes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/MasterManager.h"
#include "data/ServicesFixture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "tasks/TaskManager.h"

namespace qf::test {

inline constexpr std::int64_t kHour = kTicksPerDay / 24;

// Three tasks: two rounds of Classic in 24 h, a 3000 Classic score in 48 h, a Rush round in 12 h.
inline constexpr const char* kTable =
    "Id,T,Ty,Ta,D,Di,F,Hj,Ht,De,Tl\n"
    "1,TwoRounds,ClassicRound,2,d,10,0,0,0,0,24\n"
    "2,Score,CScoreReached,3000,d,0,1,2,3,0,48\n"
    "3,Rush,RushRound,1,d,5,0,0,0,0,12\n";

// The store as a killed process leaves it: after `writesLeft` more writes nothing reaches it.
class DyingStore final : public PreferenceStore {
 public:
  explicit DyingStore(PreferenceStore& inner) : inner_(inner) {}
  int writesLeft = -1;  // -1: never dies
  bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
  int GetInt(const std::string& key, int d) const override { return inner_.GetInt(key, d); }
  std::string GetString(const std::string& key, const std::string& d) const override { return inner_.GetString(key, d); }
  // A batch is one transaction: it reaches the store whole or, after the kill, not at all.
  void Write(const PreferenceBatch& batch) override {
    if (Alive()) inner_.Write(batch);
  }
  void DeleteKey(const std::string& key) override {
    if (Alive()) inner_.DeleteKey(key);
  }
  std::vector<Entry> All() const override { return inner_.All(); }

 private:
  bool Alive() {
    if (writesLeft == 0) return false;
    if (writesLeft > 0) --writesLeft;
    return true;
  }
  PreferenceStore& inner_;
};

struct TaskFixture : ServicesFixture {
  DyingStore store{prefs};
  ScratchDir dir;
  std::string table = dir.Write("task-config.csv", kTable);
  ManualClock clock{CivilToTicks({2026, 12, 23, 10, 0, 0}), 60};
  Engine engine{clock, log};
  std::unique_ptr<MasterManager> registry;
  TaskManager* tasks = nullptr;

  void SetUp() override {
    ServicesFixture::SetUp();
    Reboot();
  }
  // A new process on what the store holds.
  void Reboot() {
    engine.LoadScene("gone");
    registry.reset();
    store.writesLeft = -1;
    registry = std::make_unique<MasterManager>(store, log, platform, config);
    registry->inventory->LoadData();
  }
  void TearDown() override {
    engine.LoadScene("gone");
    registry.reset();
    ServicesFixture::TearDown();
  }

  // A start of the service, as a new scene brings it.
  TaskManager& Start(int taskNum = 3) {
    Scene& scene = engine.LoadScene("tasks");
    GameObject* obj = scene.CreateObject("TaskManager");
    obj->SetActive(false);
    tasks = &obj->AddComponent<TaskManager>();
    tasks->prefs = &store;
    tasks->taskNum = taskNum;
    tasks->tablePath = table;
    obj->SetActive(true);
    return *tasks;
  }
  void Later(std::int64_t ticks) { clock.ShiftWall(ticks); }
  std::set<int> CurrentIds() const {
    std::set<int> ids;
    for (const Task& t : tasks->currentTasks) ids.insert(t.Id);
    return ids;
  }
  const Task& Current(int id) const {
    for (const Task& t : tasks->currentTasks)
      if (t.Id == id) return t;
    ADD_FAILURE() << "task " << id << " is not current";
    return tasks->currentTasks.front();
  }
};

}  // namespace qf::test
