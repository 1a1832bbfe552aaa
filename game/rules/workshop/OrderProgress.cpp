#include "game/rules/workshop/OrderProgress.h"

#include "game/rules/workshop/OrderChain.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

OrderProgress OrderProgress::Of(const GameState& state) {
  OrderProgress progress;
  const int shoe = state.handmadeActiveId;
  if (shoe < 0 || shoe >= Limits::shoes) return progress;
  progress.shown = true;
  if (!OrderChain::HasOpenOrder(state, shoe)) return progress;
  const int amount = state.handmadeShoeAmounts[shoe];
  const int need = OrderChain::Need(state, shoe);
  // Stock far past the order (a count near its ceiling) is far past 100 per cent: the share is
  // held there before it becomes a whole number, which could not hold it.
  const float share =
      need > 0 ? static_cast<float>(amount) / static_cast<float>(need) * 100.0f : 100.0f;
  const int percent = share >= 100.0f ? 100 : static_cast<int>(share);
  progress.text = std::to_string(percent) + "%";
  progress.canComplete = amount >= need;
  progress.explainBoxes = percent >= 100 && shoe == 0 && state.roomId == 0;
  return progress;
}

std::string OrderProgress::StepText(const GameState& state, int shoeId) {
  return std::to_string(OrderChain::Step(state, shoeId)) +
         (OrderChain::IsExtra(state, shoeId) ? "/3" : "/2");
}

}  // namespace game
