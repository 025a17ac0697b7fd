#pragma once
// A screen's navigation: named nodes, each with the action that takes the player there. Code only
// ever asks to go to a node by name; which screen that is stays with the scene that built the
// graph. Going to a node the graph lacks does nothing.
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
  // Returns whether the node exists (and so ran).
  bool GoTo(const std::string& node);

 private:
  std::vector<std::pair<std::string, std::function<void()>>> nodes_;
};

NavigationGraph* FindNavigationGraph(const Scene& scene, const std::string& name);

}  // namespace qf
