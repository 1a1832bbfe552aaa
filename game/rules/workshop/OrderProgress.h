#pragma once

#include <string>

namespace game {

struct GameState;

// How far the shoe being made is towards its order, as the label beside the workbench shows it.
struct OrderProgress {
  // Nothing to show: the workbench's shoe id is out of range.
  bool shown = false;
  // "" without an open order, else the share in whole percent, at most 100, and "%".
  std::string text;
  // The warehouse holds enough for the order: the orders button says so.
  bool canComplete = false;
  // Room 0's first shoe is ready to go: the assistant explains the boxes.
  bool explainBoxes = false;

  static OrderProgress Of(const GameState& state);
  // The order view's progress label: "0/2", "1/2", or "2/3" for an extra order.
  static std::string StepText(const GameState& state, int shoeId);
};

}  // namespace game
