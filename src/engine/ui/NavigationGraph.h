#pragma once
// A screen's navigation: named nodes, each with the action that takes the player there. Code only
// ever asks to go to a node by name; which screen that is stays with the scene that built the
// graph. Going to a node the graph lacks does nothing.
//
// The graph remembers where the player is: the node last gone to, or the node the scene set it
// at when it was built, so a screen can tell which of its pages is up.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace qf {

class Scene;

class NavigationGraph : public ComponentT<NavigationGraph> {
 public:
  std::string graphName;  // found by this name; empty means the object's name

  const std::string& name() const;
  // A node added again under a name already present replaces that node's action.
  void AddNode(const std::string& node, std::function<void()> action);
  bool HasNode(const std::string& node) const;
  std::vector<std::string> nodeNames() const;
  // Returns whether the node exists (and so ran). The node becomes the current one before its
  // action runs, since the action may load another scene and take the graph with it.
  bool GoTo(const std::string& node);

  // The node the player is at; empty until the scene sets one or a node is gone to.
  const std::string& currentNode() const { return current_; }
  // Where the screen starts, without running that node's action.
  void SetCurrentNode(std::string node) { current_ = std::move(node); }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> nodes_;
  std::string current_;
};

NavigationGraph* FindNavigationGraph(const Scene& scene, const std::string& name);

}  // namespace qf
