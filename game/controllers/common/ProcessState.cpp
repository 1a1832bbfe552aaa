/*
 * Holds the single process state, built on the first call, so static references in other files can
 * bind to it in whatever order they are initialised.
 */
#include "game/controllers/common/ProcessState.h"

namespace game {

ProcessState& ProcessState::Current() {
  static ProcessState state;
  return state;
}

}  // namespace game
