#include "game/controllers/ShoeBox.h"

#include <charconv>

#include "engine/Engine.h"
#include "game/controllers/ObjectPooler.h"
#include "game/controllers/ShoeSpots.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void ShoeBox::Start() {
  shoeSpot = GetEngine().FindBehaviour<ShoeSpots>();
}

std::optional<int> ShoeBox::ShoeIdOf(const std::string& iconName) {
  std::string digits = iconName;
  for (size_t at = digits.find("shoe"); at != std::string::npos; at = digits.find("shoe")) {
    digits.erase(at, 4);
  }
  int id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return id;
}

std::optional<int> ShoeBox::ShoeIdOfIcon(const engine::Sprite& icon) {
  for (const auto& [known, id] : iconIds_) {
    if (known == icon) return id;
  }
  // The list holds the icon itself, so no other picture can come to stand at its address.
  iconIds_.emplace_back(icon, ShoeIdOf(icon->name));
  return iconIds_.back().second;
}

void ShoeBox::OnTriggerEnter(engine::Node& other) {
  if (other.Tag() != "ShoePref") return;
  const engine::Image* image = other.GetImage();
  std::optional<int> shoeId = image && image->sprite ? ShoeIdOfIcon(image->sprite) : std::nullopt;
  // An object with no shoe's icon is no shoe: it goes back to the pool uncounted.
  if (shoeId) shoeSpot->AddShoe(*shoeId);
  ViewParts::PlayDefault(&GetNode());
  ObjectPooler::Instance->AddToPool(&other);
}

}  // namespace game
