#pragma once

#include <vector>

namespace engine {

class Renderer;
class Scene;

// Walks the loaded scenes back to front and hands each visible image and label to a renderer.
// An image without a sprite is a plain tinted rectangle; a button that is not interactable is
// drawn dimmed; a scroll list clips its entries to its viewport. Nothing under the last image
// that covers the whole picture (Renderer::Covers) is handed over: while the loading overlay is
// up, the room under it is not drawn; it is handed over to be prepared (Renderer::Prepare).
class SceneRenderer {
 public:
  static void Draw(const std::vector<Scene*>& scenes, Renderer& renderer);
};

}  // namespace engine
