#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace engine {

class NameIndex;
class NodeTemplate;
class Resources;
class Scene;

// Hands a behaviour the references and values its scene content gives it, by field name:
//
//   "behaviours": [{"type": "ShoeSpots", "fields": {"loader": "**/loader", "speed": 2}}]
//
// Object paths start at the scene's top ("HUD/cash", "**/loader"), or at the behaviour's own
// object with "./" or "../". A missing required field or a path that names nothing is a
// content fault.
class Binder {
 public:
  // `source` and `type` (the file and the behaviour's type) name the behaviour in a fault;
  // `names`, when given, is an index of the scene that answers its "**/" searches.
  Binder(const nlohmann::json& fields, Node& self, Scene& scene, Resources* resources,
         const std::string& source, const std::string& type, NameIndex* names = nullptr);

  void Ref(const char* field, Node*& out);
  bool OptionalRef(const char* field, Node*& out);
  template <class T>
  void Ref(const char* field, T*& out) {
    Node* node = nullptr;
    Ref(field, node);
    out = node->GetBehaviour<T>();
    if (!out) Fail(field, "no such behaviour on " + node->PathName());
  }
  template <class T>
  bool OptionalRef(const char* field, T*& out) {
    Node* node = nullptr;
    if (!OptionalRef(field, node)) return false;
    out = node->GetBehaviour<T>();
    if (!out) Fail(field, "no such behaviour on " + node->PathName());
    return true;
  }
  void Refs(const char* field, std::vector<Node*>& out);
  void Template(const char* field, const NodeTemplate*& out);
  void Sprites(const char* field, std::vector<Sprite>& out);
  bool OptionalSprites(const char* field, std::vector<Sprite>& out);
  void SpriteRef(const char* field, Sprite& out);
  void Points(const char* field, std::vector<Vec2>& out);
  // Values keep what they hold when the content does not give them.
  void Value(const char* field, float& out);
  void Value(const char* field, int& out);
  void Value(const char* field, bool& out);
  void Value(const char* field, std::string& out);
  void Value(const char* field, Vec2& out);

  [[noreturn]] void Fail(const char* field, const std::string& problem) const;

 private:
  const nlohmann::json* Field(const char* field) const;
  Node* Resolve(const char* field, const std::string& path) const;

  const nlohmann::json& fields_;
  Node& self_;
  Scene& scene_;
  Resources* resources_;
  const std::string& source_;
  const std::string& type_;
  NameIndex* names_;
};

}  // namespace engine
