#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/savefile/GameData.h"

namespace game {

// The save file's format: one `GameData` object in the .NET binary object stream, as a .NET or
// Mono BinaryFormatter writes and reads it.
class SaveFileCodec {
 public:
  // The code library named in the files the game writes. Readers take any name.
  static constexpr std::string_view kLibraryName =
      "Solemill, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  struct DecodeResult {
    bool ok = false;
    GameData data;
    // Why the bytes are not a save, in plain words; empty when `ok`.
    std::string error;
  };

  // The stream the game writes: header, library, the class record with its member types, the
  // member values, then the eight arrays in member order, then the end record.
  static std::vector<uint8_t> Encode(const GameData& data);

  // Reads any valid encoding of one GameData and refuses everything else with the reason.
  static DecodeResult Decode(std::span<const uint8_t> bytes);
};

}  // namespace game
