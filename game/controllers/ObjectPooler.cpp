/*
 * Keeps resting nodes in a queue: GetFromPool takes from the front, AddToPool hides a node and
 * puts it at the back, and GrowPool adds new copies under the room's shoe container, which Start
 * must have found first.
 */
#include "game/controllers/ObjectPooler.h"

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/common/ProcessState.h"

namespace game {

ObjectPooler*& ObjectPooler::Instance = ProcessState::Current().objectPooler;

void ObjectPooler::Bind(engine::Binder& binder) {
  binder.Template("shoePref", shoePref);
}

void ObjectPooler::Awake() {
  Instance = this;
}

void ObjectPooler::Start() {
  shoeParent = Rooms::Instance->CurrentRoom()->FindChild("Shoes");
  GrowPool();
}

void ObjectPooler::OnDestroy() {
  // A newer pooler may already have taken the slot in its Awake; it must keep it.
  if (Instance == this) Instance = nullptr;
}

void ObjectPooler::GrowPool() {
  for (int i = 0; i < kGrowBy; ++i)
    AddToPool(&GetEngine().Instantiate(*shoePref, *shoeParent));
}

void ObjectPooler::AddToPool(engine::Node* instance) {
  instance->SetActive(false);
  availableObjects.push_back(instance);
}

engine::Node* ObjectPooler::GetFromPool() {
  if (availableObjects.empty()) GrowPool();
  engine::Node* object = availableObjects.front();
  availableObjects.pop_front();
  object->SetActive(true);
  return object;
}

}  // namespace game
