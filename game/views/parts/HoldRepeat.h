#pragma once

#include <functional>

#include "engine/time/Routine.h"

namespace engine {
class Behaviour;
struct Button;
}  // namespace engine

namespace game {

// Press-and-hold on a purchase button: after a short hold the purchase repeats, faster the
// longer the finger stays, until a purchase fails or the finger lifts. A quick tap stays one tap,
// and the release that ends a hold buys nothing more.
class HoldRepeat {
 public:
  // Real seconds: the hold before the first repeat, and the shortest gap between two.
  static constexpr double kFirstRepeat = 0.4;
  static constexpr double kFastest = 0.08;
  // A click sound at most this often while repeating (four a second).
  static constexpr double kClickSpacing = 0.25;

  // The wait before repeat number `step` (0 is the first).
  static double Wait(int step);

  // Binds the button's pointer down and up; the hold's routine belongs to `owner`. `purchase`
  // makes what a tap makes and says whether it bought anything.
  void Bind(engine::Behaviour& owner, engine::Button& button, std::function<bool()> purchase);
  // For the button's click: false right after a hold, whose purchases are already made.
  bool TapCounts();
  // Whether the purchase being made may play its click sound.
  bool ClickDue();

 private:
  engine::Routine Repeat();
  void Stop();

  engine::Behaviour* owner_ = nullptr;
  std::function<bool()> purchase_;
  engine::RoutineHandle routine_;
  bool repeating_ = false;
  bool repeated_ = false;
  double held_ = 0;
  double lastClick_ = 0;
};

}  // namespace game
