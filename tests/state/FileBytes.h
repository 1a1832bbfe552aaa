#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Whole files for tests, through the standard library (the game itself goes through the
// engine's file system).
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace game
