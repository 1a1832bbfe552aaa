/*
 * Builds the one shared state on the first call to Current.
 */
#include "game/shell/ProcessState.h"

namespace game {

ProcessState& ProcessState::Current() {
  static ProcessState state;
  return state;
}

}  // namespace game
