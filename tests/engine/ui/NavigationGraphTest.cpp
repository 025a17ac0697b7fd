#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ui/NavigationGraph.h"

namespace qf::test {
namespace {

TEST_F(EngineFixture, NavigationGraphRunsTheNamedNodeAndIgnoresUnknownOnes) {
  GameObject* o = scene.CreateObject("Graph");
  auto& graph = o->AddComponent<NavigationGraph>();
  graph.graphName = "Classic Node";
  std::vector<std::string> went;
  graph.AddNode("Pause Sound Back", [&] { went.push_back("back"); });
  graph.AddNode("Store UI", [&] { went.push_back("store"); });
  graph.AddNode("Store UI", [&] { went.push_back("store2"); });  // replaces

  EXPECT_TRUE(graph.GoTo("Store UI"));
  EXPECT_FALSE(graph.GoTo("Nowhere"));
  EXPECT_TRUE(graph.GoTo("Pause Sound Back"));
  EXPECT_EQ(went, (std::vector<std::string>{"store2", "back"}));
  EXPECT_EQ(graph.nodeNames(), (std::vector<std::string>{"Pause Sound Back", "Store UI"}));

  o->SetActive(false);  // found all the same
  EXPECT_EQ(FindNavigationGraph(scene, "Classic Node"), &graph);
  EXPECT_EQ(FindNavigationGraph(scene, "Menu Node"), nullptr);
}

}  // namespace
}  // namespace qf::test
