/*
 * Reads typed values out of one JSON object and turns paths and names into nodes, templates and
 * sprites. Each reader gets its value through Field, checks its shape and writes it to the
 * caller's variable. Every mismatch goes to Fail, which throws, so the code after a call to Fail
 * can rely on the check having passed.
 */
#include "engine/content/Binder.h"

#include "engine/content/ContentError.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {

Binder::Binder(const nlohmann::json& fields, Node& self, Scene& scene, Resources* resources,
               const std::string& source, const std::string& type, NameIndex* names)
    : fields_(fields),
      self_(self),
      scene_(scene),
      resources_(resources),
      source_(source),
      type_(type),
      names_(names) {}

// Builds a message such as "source: node path: Type.speed: expected a number", so the author of
// the content can find the spot.
void Binder::Fail(const char* field, const std::string& problem) const {
  throw ContentError(source_ + ": " + self_.PathName() + ": " + type_ + "." + field + ": " +
                     problem);
}

// An explicit null counts as absent, and so does every field when the JSON is not an object.
const nlohmann::json* Binder::Field(const char* field) const {
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(field);
  return it == fields_.end() || it->is_null() ? nullptr : &*it;
}

Node* Binder::Resolve(const char* field, const std::string& path) const {
  Node* found = nullptr;
  // rfind with position 0 tests only the start of the path. "./Arm" and "../Door" are looked up
  // from this node, while "Door" goes to the scene, along with the name index.
  if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == ".") {
    found = self_.Find(path);
  } else {
    found = scene_.Find(path, names_);
  }
  if (!found) Fail(field, "no object " + path);
  return found;
}

void Binder::Ref(const char* field, Node*& out) {
  if (!OptionalRef(field, out)) Fail(field, "missing");
}

// False means the field is absent and out is untouched. A field that is present but wrong still
// throws, so optional does not mean lenient.
bool Binder::OptionalRef(const char* field, Node*& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return false;
  if (!value->is_string()) Fail(field, "expected an object path");
  out = Resolve(field, value->get<std::string>());
  return true;
}

void Binder::Refs(const char* field, std::vector<Node*>& out) {
  const nlohmann::json* value = Field(field);
  if (!value) Fail(field, "missing");
  if (!value->is_array()) Fail(field, "expected a list of object paths");
  // Cleared only once the field is known to be a list. An empty list is valid and leaves out
  // empty, but a bad path further on throws with the earlier nodes already added.
  out.clear();
  for (const auto& path : *value) {
    if (!path.is_string()) Fail(field, "expected a list of object paths");
    out.push_back(Resolve(field, path.get<std::string>()));
  }
}

void Binder::Template(const char* field, const NodeTemplate*& out) {
  const nlohmann::json* value = Field(field);
  // A template is required: an absent field gets the same message as one that is not a string.
  if (!value || !value->is_string()) Fail(field, "expected a template name");
  out = scene_.FindTemplate(value->get<std::string>());
  if (!out) Fail(field, "no template " + value->get<std::string>());
}

void Binder::SpriteRef(const char* field, Sprite& out) {
  const nlohmann::json* value = Field(field);
  // An absent field leaves the sprite as the caller set it, and Resources are not needed then; a
  // field that is given fails without them.
  if (!value) return;
  if (!value->is_string() || !resources_) Fail(field, "expected a sprite path");
  out = resources_->Load(value->get<std::string>());
  if (!out) Fail(field, "no sprite " + value->get<std::string>());
}

void Binder::Sprites(const char* field, std::vector<Sprite>& out) {
  if (!OptionalSprites(field, out)) Fail(field, "missing");
}

bool Binder::OptionalSprites(const char* field, std::vector<Sprite>& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return false;
  // Resources are checked before the loop, since Load is called through the pointer for each
  // string.
  if (!value->is_array() || !resources_) Fail(field, "expected a list of sprite paths");
  out.clear();
  for (const auto& path : *value) {
    // An entry that is not a string becomes a null sprite and fails like a missing one; dump can
    // print either, so 7 reads "no sprite 7".
    Sprite sprite = path.is_string() ? resources_->Load(path.get<std::string>()) : nullptr;
    if (!sprite) Fail(field, "no sprite " + path.dump());
    out.push_back(sprite);
  }
  return true;
}

void Binder::Points(const char* field, std::vector<Vec2>& out) {
  const nlohmann::json* value = Field(field);
  if (!value) Fail(field, "missing");
  if (!value->is_array()) Fail(field, "expected a list of [x, y] points");
  out.clear();
  for (const auto& point : *value) {
    // The array and size tests must come first, as indexing a const JSON array past its end is
    // undefined.
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      Fail(field, "expected a list of [x, y] points");
    }
    out.push_back({point[0].get<float>(), point[1].get<float>()});
  }
}

// In all the Value overloads an absent field leaves out alone, so the caller puts the default
// there first: 2.5 stays 2.5 when the field is missing. Here whole numbers are accepted as well.
void Binder::Value(const char* field, float& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return;
  if (!value->is_number()) Fail(field, "expected a number");
  out = value->get<float>();
}

void Binder::Value(const char* field, int& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return;
  // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and fails.
  if (!value->is_number_integer()) Fail(field, "expected a whole number");
  out = value->get<int>();
}

void Binder::Value(const char* field, bool& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return;
  // Only true and false pass; 0 and 1 are numbers and fail.
  if (!value->is_boolean()) Fail(field, "expected true or false");
  out = value->get<bool>();
}

void Binder::Value(const char* field, std::string& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return;
  if (!value->is_string()) Fail(field, "expected a text");
  out = value->get<std::string>();
}

void Binder::Value(const char* field, Vec2& out) {
  const nlohmann::json* value = Field(field);
  if (!value) return;
  // As in Points, the size is tested before the two elements are touched.
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
      !(*value)[1].is_number()) {
    Fail(field, "expected [x, y]");
  }
  out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

}  // namespace engine
