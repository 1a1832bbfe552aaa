/*
 * Binds the record codec to `GameData` and its library name; the work happens in `RecordCodec`.
 */
#include "game/state/savefile/SaveFileCodec.h"

namespace game {

std::vector<uint8_t> SaveFileCodec::Encode(const GameData& data) {
  return RecordCodec<GameData>::Encode(data, kLibraryName);
}

SaveFileCodec::DecodeResult SaveFileCodec::Decode(std::span<const uint8_t> bytes) {
  return RecordCodec<GameData>::Decode(bytes);
}

}  // namespace game
