#include "game/controllers/Rooms.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/OutsideLinks.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/progression/DoorPurchase.h"
#include "game/rules/progression/RoomMove.h"
#include "game/state/savefile/Limits.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

constexpr int kBootScene = 0;
// The door swings open for a second, then the loading overlay shows for two more before the
// next room is loaded; both in real time, so the hourglass does not hurry them.
constexpr double kDoorOpening = 1;
constexpr double kLoadingShown = 2;
// The poster for another app: a draw from 0 to 99, the first below this.
constexpr int kPosterDraw = 100;
constexpr int kFirstPosterBelow = 50;
// The poster's own sequence of draws.
constexpr uint64_t kPosterStream = 0x706f73;
// The rate poster and the others hang once the third selling spot is bought.
constexpr int kPosterSpot = 2;

}  // namespace

Rooms*& Rooms::Instance = ProcessState::Current().rooms;

void Rooms::Bind(engine::Binder& binder) {
  binder.Refs("rooms", rooms);
  binder.Ref("doorWindow", doorWindow);
  binder.Ref("buyBtn", buyBtn);
  binder.Ref("loader", loader);
  binder.Ref("staticUI", staticUI);
  binder.Ref("outsideLinks", outsideLinks);
}

void Rooms::Awake() {
  Instance = this;
  if (rooms.size() != static_cast<size_t>(Limits::rooms)) {
    throw engine::ContentError("the scene has " + std::to_string(rooms.size()) +
                               " room views for the factory's " + std::to_string(Limits::rooms) +
                               " rooms");
  }
  int current = SaveManager::Instance->roomId;
  for (size_t room = 0; room < rooms.size(); ++room) {
    rooms[room]->SetActive(static_cast<int>(room) == current);
  }
  engine::Node* room = CurrentRoom();
  if (!room) return;
  door = DoorView::Bind(ViewParts::Need(*room, "Door"));
  trophies.clear();
  engine::Node& shelf = ViewParts::Need(*room, "Shelves/trophies");
  for (size_t i = 0; i < shelf.ChildCount(); ++i)
    trophies.push_back(shelf.Child(i));
  ViewParts::NeedButton(*doorWindow, "buyBtn");
  ViewParts::NeedLabel(*buyBtn, "price");
}

void Rooms::Start() {
  // The backdrop taps through the close control, so both play the closing motion.
  ViewParts::BindClose(*doorWindow, [] {});
  buyBtn->GetButton()->onClick.RemoveAllListeners();
  buyBtn->GetButton()->onClick.AddListener([this] { UnlockDoor(); });
  SetUpDoor();
  ShowTrophy();
  ChoosePoster();
  if (SaveManager::Instance->nextRoomUnlocked) ShowHalfOpen();
}

void Rooms::Update() {
  // Room 3's price is the cash itself, and any price becomes affordable as the cash grows: the
  // open window follows the cash.
  if (doorWindow->ActiveSelf()) RefreshDoorWindow();
}

void Rooms::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::Node* Rooms::CurrentRoom() const {
  int current = SaveManager::Instance->roomId;
  if (current < 0 || current >= static_cast<int>(rooms.size())) return nullptr;
  return rooms[static_cast<size_t>(current)];
}

void Rooms::SetUpDoor() {
  engine::Event& click = door.root->GetButton()->onClick;
  click.RemoveAllListeners();
  const bool lastRoom = SaveManager::Instance->roomId >= Limits::rooms - 1;
  // The last room's door leads nowhere: no handler, and its end sign says so.
  door.endSign->SetActive(lastRoom);
  if (!lastRoom) click.AddListener([this] { ShowDoorWindow(); });
}

void Rooms::ShowTrophy() {
  int completed = SaveManager::Instance->roomId - 1;
  for (size_t k = 0; k < trophies.size(); ++k)
    trophies[k]->SetActive(static_cast<int>(k) == completed);
}

void Rooms::ChoosePoster() {
  for (engine::Node* poster : door.posters)
    poster->SetActive(false);
  if (SaveManager::Instance->shoeSpotLevels[kPosterSpot] < 1) return;
  DoorView::Poster chosen = DoorView::kRate;
  engine::Platform& platform = GetEngine().GetPlatform();
  if (platform.prefs && platform.prefs->HasKey(rateAppKey)) {
    std::shared_ptr<engine::Random>& stream = ProcessState::Current().posterRandom;
    if (!stream) stream = platform.random->Stream(kPosterStream);
    int draw = stream->Range(0, kPosterDraw);
    chosen = draw < kFirstPosterBelow ? DoorView::kQuorvel : DoorView::kBrannick;
  }
  engine::Node* poster = door.posters[chosen];
  engine::Event& click = poster->GetButton()->onClick;
  click.RemoveAllListeners();
  switch (chosen) {
    case DoorView::kQuorvel:
      click.AddListener([this] { PosterQuorvel(); });
      break;
    case DoorView::kBrannick:
      click.AddListener([this] { PosterBrannick(); });
      break;
    case DoorView::kRate:
      click.AddListener([this] { PosterRate(); });
      break;
  }
  poster->SetActive(true);
}

void Rooms::ShowHalfOpen() {
  door.lock->SetActive(false);
  ViewParts::Play(door.root, "DoorSemiOpen");
}

void Rooms::RefreshDoorWindow() {
  const GameState& state = *SaveManager::Instance;
  float cost = DoorPurchase().Cost(state);
  ViewParts::SetText(buyBtn->FindChild("price"), Utils::SufixMoney(cost, state.roomId));
  buyBtn->GetButton()->interactable = cost <= state.cash;
}

void Rooms::ShowDoorWindow() {
  if (SaveManager::Instance->nextRoomUnlocked) {
    // One move per bought door: taps while it opens change nothing.
    if (moving_) return;
    moving_ = true;
    ViewParts::Play(door.root, "DoorOpen");
    StartRoutine(ChangeRoom());
    return;
  }
  RefreshDoorWindow();
  doorWindow->SetActive(true);
}

void Rooms::UnlockDoor() {
  SaveManager& state = *SaveManager::Instance;
  DoorPurchase purchase;
  if (!purchase.Check(state)) return;
  state.Rules().Run([&purchase](GameState& s) { purchase.Apply(s); });
  doorWindow->SetActive(false);
  ShowHalfOpen();
}

engine::Routine Rooms::ChangeRoom() {
  co_await engine::WaitReal{kDoorOpening};
  loader->SetActive(true);
  co_await engine::WaitReal{kLoadingShown};
  SaveManager& state = *SaveManager::Instance;
  RoomMove move;
  if (!move.Check(state)) co_return;
  // The next room's scene is built from the state: nothing of this one is shown again.
  int room = state.Rules().Run([&move](GameState& s) { return move.Apply(s); },
                               RuleRunner::Show::kNothing);
  // The earnings of time away belong to the room they were made in.
  WelcomeBack::idleCash = 0;
  // Ends any hourglass speed-up.
  GetEngine().SetTimeScale(1);
  GPGManager::AddScoreToLeaderboardHighestRoom(GetEngine(), room);
  state.SaveData();
  GetEngine().LoadScene(kBootScene);
}

void Rooms::PosterQuorvel() {
  outsideLinks->Open(outsideLinks->quorvelPage);
}

void Rooms::PosterBrannick() {
  outsideLinks->Open(outsideLinks->brannickPage);
}

void Rooms::PosterRate() {
  if (engine::Prefs* prefs = GetEngine().GetPlatform().prefs) prefs->SetInt(rateAppKey, 1);
  outsideLinks->Open(outsideLinks->ThisAppPage());
}

}  // namespace game
