#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/savefile/GameData.h"
#include "game/state/savefile/RecordCodec.h"

namespace game {

// The save file's format: the `GameData` record in the .NET binary object stream, as a .NET or
// Mono BinaryFormatter writes and reads it, followed by the `MoreGameData` record of the
// members added since whenever one of them has left its starting value (RecordCodec).
class SaveFileCodec {
 public:
  // The code library named in the files the game writes. Readers take any name.
  static constexpr std::string_view kLibraryName =
      "Solemill, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  using DecodeResult = RecordCodec<GameData>::DecodeResult;

  // The streams the game writes: header, library, the class record with its member types, the
  // member values, then the arrays in member order, then the end record; once for GameData and,
  // when it holds anything, once for MoreGameData.
  static std::vector<uint8_t> Encode(const GameData& data);

  // Reads any valid encoding of the records and refuses everything else with the reason. A
  // file of the first record alone, or with fewer members in the second, was written before
  // the members it lacks existed: they keep their starting values.
  static DecodeResult Decode(std::span<const uint8_t> bytes);
};

}  // namespace game
