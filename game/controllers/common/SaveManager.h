#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "game/rules/state/RuleRunner.h"
#include "game/state/GameState.h"

namespace game {

class SaveWriter;

// The one holder of game state. Every controller reads and writes these fields directly on the
// single registered instance; nobody keeps a copy of a saved value. The object is created with
// the main scene, survives every later scene load, and a second one destroys itself.
class SaveManager : public engine::Behaviour, public GameState {
 public:
  static constexpr int maxShoeAmounts = Limits::shoes;
  static constexpr int maxRobotAmounts = Limits::robots;
  static constexpr int maxSpotsAmounts = Limits::spots;

  static SaveManager*& Instance;

  SaveManager();
  ~SaveManager() override;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void LoadData();
  // Saves the game as it is now. The frame only encodes the record; the file is written off
  // the frame, and a failure is told at the latest at the next save or trip to the background.
  void SaveData();
  // The resume step: measures the time away and settles it.
  void UpdateAfterPause();

  // The one door every rule of the game changes this state through.
  RuleRunner& Rules() { return rules_; }

  // What settles the time away on resume: the robots of the loaded main scene hand over theirs
  // (Robots::IdleAfterPause) as they start, and take it back as they go.
  void SetReturn(std::function<void()> settle) { return_ = std::move(settle); }

  // The device clock now, held to the dates the save file can carry (ClockGuard::Held).
  int64_t NowUtcTicks() const;
  int64_t NowLocalTicks() const;
  // The save as text: what the save file would hold if the game saved now.
  std::string ExportText() const;
  // Takes a save given as text: the game goes on from it, as if it had been read at start (the
  // file is written, the time away since it was made is measured, the main scene starts again).
  // Values no game could have made are put right and the player is told which. A text that is
  // not a save the game can read is refused with the reason in `error`, and the game goes on
  // unchanged.
  bool ImportText(const std::string& text, std::string& error);

  // What the player must be told about the save file (a damaged file set aside, a save that
  // could not be written), once; empty when there is nothing to tell. The pop-up asks for it.
  std::string TakeNotice();

 private:
  // Whole seconds from the moment in `lastDate` to now: true time, so a daylight-saving change
  // or a new zone while away neither adds nor takes away time; negative for a clock set back.
  int SecondsAway() const;
  SaveWriter& Writer();
  void Tell(const std::string& message);
  // Keeps a message for the next pop-up to show, without showing it now.
  void Keep(const std::string& message);
  engine::Routine Autosave();

  RuleRunner rules_{*this};
  std::function<void()> return_;
  std::unique_ptr<SaveWriter> writer_;
  std::string notice_;
  bool foreground_ = true;
};

}  // namespace game
