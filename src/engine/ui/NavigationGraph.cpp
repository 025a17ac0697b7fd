/*
 * Keeps named actions in a small list searched from the front, and runs one when asked to go to
 * its name, recording that name as the current node first.
 */
#include "engine/ui/NavigationGraph.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace qf {

const std::string& NavigationGraph::name() const { return graphName.empty() ? gameObject().name() : graphName; }

void NavigationGraph::AddNode(const std::string& node, std::function<void()> action) {
  for (auto& n : nodes_) {
    if (n.first == node) {
      n.second = std::move(action);
      return;
    }
  }
  // New nodes go to the end, so nodeNames lists them in the order they were first added.
  nodes_.emplace_back(node, std::move(action));
}

bool NavigationGraph::HasNode(const std::string& node) const {
  for (const auto& n : nodes_)
    if (n.first == node) return true;
  return false;
}

std::vector<std::string> NavigationGraph::nodeNames() const {
  std::vector<std::string> names;
  for (const auto& n : nodes_) names.push_back(n.first);
  return names;
}

bool NavigationGraph::GoTo(const std::string& node) {
  for (const auto& n : nodes_) {
    if (n.first != node) continue;
    current_ = node;
    // The action may load another scene and so destroy this graph; run a copy.
    if (std::function<void()> fn = n.second) fn();
    return true;
  }
  // An unknown name leaves the current node as it was.
  return false;
}

NavigationGraph* FindNavigationGraph(const Scene& scene, const std::string& name) {
  // If several graphs share a name, the first one the scene returns wins.
  for (NavigationGraph* g : scene.FindObjectsOfType<NavigationGraph>(true))
    if (g->name() == name) return g;
  return nullptr;
}

}  // namespace qf
