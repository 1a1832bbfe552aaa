/*
 * Publishes itself through Instance on waking, then activates only the view whose index is the
 * saved room id. SaveManager::Instance must be set by then.
 */
#include "game/progression/Rooms.h"

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/state/SaveManager.h"
#include "game/shell/ProcessState.h"

namespace game {

Rooms*& Rooms::Instance = ProcessState::Current().rooms;

void Rooms::Bind(engine::Binder& binder) {
  binder.Refs("rooms", rooms);
}

void Rooms::Awake() {
  Instance = this;
  int current = SaveManager::Instance->roomId;
  for (size_t room = 0; room < rooms.size(); ++room) {
    rooms[room]->SetActive(static_cast<int>(room) == current);
  }
}

void Rooms::OnDestroy() {
  // Clears the pointer only if it is still its own, so a newer instance stays published.
  if (Instance == this) Instance = nullptr;
}

engine::Node* Rooms::CurrentRoom() const {
  int current = SaveManager::Instance->roomId;
  if (current < 0 || current >= static_cast<int>(rooms.size())) return nullptr;
  return rooms[static_cast<size_t>(current)];
}

}  // namespace game
