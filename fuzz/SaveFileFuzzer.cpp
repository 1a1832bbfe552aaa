// libFuzzer target for the save-file reader: any bytes must be read or refused with a reason,
// never crash, and whatever is read must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/state/savefile/SaveFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::SaveFileCodec;
  SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(std::span<const uint8_t>(data, size));
  if (!read.ok) {
    if (read.error.empty()) __builtin_trap();
    return 0;
  }
  std::vector<uint8_t> written = SaveFileCodec::Encode(read.data);
  SaveFileCodec::DecodeResult again = SaveFileCodec::Decode(written);
  if (!again.ok || SaveFileCodec::Encode(again.data) != written) __builtin_trap();
  return 0;
}
