#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/GameData.h"

namespace game {

// A save as text a player can copy and paste: the bytes of the save file in base64. The text is
// read back by the same reader as the file: a text that cannot be read is refused with the
// reason, and a record that reads but holds values no game could have made is put right, as a
// file read at start is.
class SaveTransfer {
 public:
  static std::string ToText(const GameData& data);
  // False with `error` in plain words when the text is not a save the game can read; otherwise
  // `data` is the save, put right where it breaks a promise (`repairs` says what was).
  static bool FromText(std::string_view text, GameData& data, std::string& error,
                       std::vector<StatePromises::Fix>& repairs);

  static std::string Base64(const std::string& bytes);
  // Skips spaces and line breaks (pasted text often has them); false on any other foreign
  // character or a broken end.
  static bool FromBase64(std::string_view text, std::string& bytes);
};

}  // namespace game
