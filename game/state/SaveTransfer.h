#pragma once

#include <string>
#include <string_view>

#include "game/state/savefile/GameData.h"

namespace game {

// A save as text a player can copy and paste: the bytes of the save file in base64. The text is
// read back by the same reader as the file, and a damaged text is refused with the reason.
class SaveTransfer {
 public:
  static std::string ToText(const GameData& data);
  // False with `error` in plain words when the text is not a save the game can hold.
  static bool FromText(std::string_view text, GameData& data, std::string& error);

  static std::string Base64(const std::string& bytes);
  // Skips spaces and line breaks (pasted text often has them); false on any other foreign
  // character or a broken end.
  static bool FromBase64(std::string_view text, std::string& bytes);
};

}  // namespace game
