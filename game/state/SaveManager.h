#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class Robots;
class SaveFileStore;

// The one holder of game state. Every controller reads and writes these fields directly on the
// single registered instance; nobody keeps a copy of a saved value. The object is created with
// the main scene, survives every later scene load, and a second one destroys itself.
class SaveManager : public engine::Behaviour {
 public:
  static constexpr int maxShoeAmounts = 29;
  static constexpr int maxRobotAmounts = 30;
  static constexpr int maxSpotsAmounts = 10;

  using ShoeInts = std::array<int, maxShoeAmounts>;
  using ShoeBools = std::array<bool, maxShoeAmounts>;
  using RobotInts = std::array<int, maxRobotAmounts>;
  using SpotInts = std::array<int, maxSpotsAmounts>;
  // [spot id][shoe id], row by row.
  using WarehouseGrid = std::array<std::array<int, maxShoeAmounts>, maxSpotsAmounts>;

  static SaveManager* Instance;

  // Not saved: they live for the process only.
  int idleSecondsPassed = 0;
  bool afterPause = false;
  float moneyPerMin = 0;
  bool newRoom = false;
  int spotSkinBonusTotal = 0;
  int robotSkinBonusTotal = 0;

  // Saved.
  std::string lastDate;
  float cash = 0;
  int roomId = 0;
  bool nextRoomUnlocked = false;
  ShoeBools unlockedShoes{};
  ShoeInts handmadeShoeAmounts{};
  ShoeInts handmadeOrdersAmountTier{};
  int handmadeActiveId = 0;
  int handmadeLevel = 0;
  int handmadeExp = 0;
  RobotInts robotLevels{};
  RobotInts robotActiveShoeId{};
  SpotInts shoeSpotLevels{};
  SpotInts shoeSpotActiveShoeId{};
  WarehouseGrid shoeSpotsWarehouseAmounts{};
  int idleLvl = 0;
  int totalSpotsUnlocked = 0;
  bool newPlayer = false;
  int64_t highestDate = 0;
  bool cheater = false;
  int spotSelectedSkin = 0;
  int robotSelectedSkin = 0;
  int hourglassAmount = 0;

  SaveManager();
  ~SaveManager() override;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Overwrites the per-room state with the starting values of the current room.
  void InitialData();
  void LoadData();
  void SaveData();
  // The resume step: measures the time away and settles it.
  void UpdateAfterPause();

  // The robots controller of the loaded main scene settles the time away on resume; each load
  // of the main scene hands over its own.
  void SetRobots(Robots* robots) { robots_ = robots; }

  // What the player must be told about the save file (a damaged file set aside, a save that
  // could not be written), once; empty when there is nothing to tell. The pop-up asks for it.
  std::string TakeNotice();

 private:
  // Whole seconds from the moment in `lastDate` to now, by the device's current zone rules.
  int SecondsAway() const;
  SaveFileStore& Store();
  void Tell(const std::string& message);
  engine::Routine Autosave();

  Robots* robots_ = nullptr;
  std::unique_ptr<SaveFileStore> store_;
  std::string notice_;
  bool foreground_ = true;
};

}  // namespace game
