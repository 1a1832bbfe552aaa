#pragma once

#include <vector>

namespace engine {

class Node;
class Renderer;
class Scene;

// Walks the loaded scenes back to front and hands each visible image and label to a renderer.
// An image without a sprite is a plain tinted rectangle; a button that is not interactable is
// drawn dimmed; a scroll list clips its entries to its viewport.
class SceneRenderer {
 public:
  static void Draw(const std::vector<Scene*>& scenes, Renderer& renderer);

 private:
  static void DrawNode(const Node& node, Renderer& renderer);
};

}  // namespace engine
