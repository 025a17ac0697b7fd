/*
 * Checks a graph of named nodes, each with an action that GoTo runs, and the lookup of a graph in
 * the scene by its name. GoTo tells whether the node exists; an unknown name runs nothing and
 * leaves the current node as it was.
 */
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
  // The later action takes over the name: GoTo runs store2 alone, and the name is listed once.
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

TEST_F(EngineFixture, NavigationGraphIsAtTheNodeLastGoneToAndUnknownNodesLeaveItThere) {
  auto& graph = scene.CreateObject("Graph")->AddComponent<NavigationGraph>();
  graph.AddNode("Classic UI", [] {});
  std::string seenInAction;
  // Reads the current node from within the action; it would still see Classic UI if GoTo set the
  // node only after running the action.
  graph.AddNode("Store UI", [&] { seenInAction = graph.currentNode(); });
  EXPECT_EQ(graph.currentNode(), "");
  graph.SetCurrentNode("Classic UI");
  EXPECT_EQ(graph.currentNode(), "Classic UI");

  graph.GoTo("Store UI");
  EXPECT_EQ(graph.currentNode(), "Store UI");
  EXPECT_EQ(seenInAction, "Store UI") << "the node is current before its action runs";
  graph.GoTo("Nowhere");
  EXPECT_EQ(graph.currentNode(), "Store UI");
  graph.GoTo("Classic UI");
  EXPECT_EQ(graph.currentNode(), "Classic UI");
}

}  // namespace
}  // namespace qf::test
