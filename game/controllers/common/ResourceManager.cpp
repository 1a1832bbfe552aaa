#include "game/controllers/common/ResourceManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/SaveManager.h"

namespace game {

namespace {

// The number in an icon's name once every "shoe" is taken out of it.
int IconNumber(const engine::Sprite& sprite) {
  std::string name = sprite ? sprite->name : "";
  for (size_t at = name.find("shoe"); at != std::string::npos; at = name.find("shoe")) {
    name.erase(at, 4);
  }
  int number = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
    // Icons must be named "shoe" and their shoe id: the conveyor reads the id back from it.
    throw engine::ContentError("shoe icon not named by its number: " +
                               (sprite ? sprite->path : std::string("(none)")));
  }
  return number;
}

}  // namespace

ResourceManager*& ResourceManager::Instance = ProcessState::Current().resourceManager;

void ResourceManager::Awake() {
  Instance = this;
  engine::Resources& resources = *GetEngine().GetPlatform().resources;
  noAdsIcon = resources.Load("noads");
  handmadeSkin1 = resources.Load("handmade1-skin");
  handmadeSkin2 = resources.Load("handmade2-skin");
  for (int room = 0; room < kRooms; ++room) {
    const std::string folder = "Shoes/Room" + std::to_string(room);
    IconList icons = resources.LoadAll(folder);
    if (icons.size() != static_cast<size_t>(Limits::shoes)) {
      // Every room has an icon for each shoe id; a room the art lacks is told by its folder.
      throw engine::ContentError(folder + " holds " + std::to_string(icons.size()) +
                                 " shoe icons, not " + std::to_string(Limits::shoes));
    }
    std::sort(icons.begin(), icons.end(), IconComesFirst);
    Icons(room) = std::move(icons);
  }
}

void ResourceManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool ResourceManager::IconComesFirst(const engine::Sprite& x, const engine::Sprite& y) {
  return IconNumber(x) < IconNumber(y);
}

engine::Sprite ResourceManager::GetShoeIcon(int i) const {
  const IconList& icons = Icons(SaveManager::Instance->roomId);
  if (i < 0 || i >= static_cast<int>(icons.size())) return nullptr;
  return icons[static_cast<size_t>(i)];
}

ResourceManager::IconList& ResourceManager::Icons(int room) {
  return const_cast<IconList&>(static_cast<const ResourceManager*>(this)->Icons(room));
}

const ResourceManager::IconList& ResourceManager::Icons(int room) const {
  // A room id outside the factory shows the first room's icons.
  return shoeIcons[room > 0 && room < kRooms ? static_cast<size_t>(room) : 0];
}

std::array<ResourceManager::IconList, ResourceManager::kRooms> ResourceManager::EmptyIconLists() {
  std::array<IconList, kRooms> lists;
  lists.fill(IconList(Limits::shoes));
  return lists;
}

}  // namespace game
