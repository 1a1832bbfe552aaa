#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace game {

// The binary object stream's numbers are little-endian, lowest byte first, whatever the device.

// The unsigned number of the same size as `T`, whose bits are moved.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 8, uint64_t,
                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint8_t>>;

// Writes the bits of `value` (an integer, a float or a double: NaN payloads and negative zero
// are kept) at `at`.
template <class T>
void StoreLittleEndian(uint8_t* at, T value) {
  BitsOf<T> bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (size_t i = 0; i < sizeof(T); ++i)
    at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <class T>
T LoadLittleEndian(const uint8_t* at) {
  BitsOf<T> bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i)
    bits |= static_cast<BitsOf<T>>(static_cast<BitsOf<T>>(at[i]) << (8 * i));
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The same for `count` values one after another: on a little-endian device, the memory as it is.
template <class T>
void StoreLittleEndian(uint8_t* at, const T* values, size_t count) {
  if (count == 0) return;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, values, count * sizeof(T));
  } else {
    for (size_t i = 0; i < count; ++i)
      StoreLittleEndian(at + i * sizeof(T), values[i]);
  }
}

template <class T>
void LoadLittleEndian(const uint8_t* at, T* values, size_t count) {
  if (count == 0) return;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(values, at, count * sizeof(T));
  } else {
    for (size_t i = 0; i < count; ++i)
      values[i] = LoadLittleEndian<T>(at + i * sizeof(T));
  }
}

}  // namespace game
