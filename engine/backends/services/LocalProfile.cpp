/*
 * Keeps the player's name and sign-in flags in memory and mirrors them to one small file. The
 * constructor loads what is there over the defaults, and each setter changes the members and then
 * writes all the fields again through Store.
 */
#include "engine/backends/services/LocalProfile.h"

#include <vector>

#include "engine/backends/services/RecordFile.h"
#include "engine/platform/DurableFile.h"

namespace engine {

namespace {

constexpr const char* kKind = "solemill-profile 1";
constexpr size_t kMaxFileBytes = 4096;

// Keeps the first kMaxNameBytes bytes, backing off to the start of a UTF-8 character.
std::string CutName(const std::string& name) {
  if (name.size() <= LocalProfile::kMaxNameBytes) return name;
  size_t end = LocalProfile::kMaxNameBytes;
  // name[end] is the first byte to be dropped. If it continues a character, that character
  // straddles the cut and goes whole: one lying on bytes 63 to 65 moves end from 64 to 63.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
    --end;
  return name.substr(0, end);
}

}  // namespace

LocalProfile::LocalProfile(FileSystem& files, std::string directory, std::string name)
    : files_(files), directory_(std::move(directory)), name_(std::move(name)) {
  Load();
}

void LocalProfile::Load() {
  std::vector<uint8_t> bytes;
  // A missing or unreadable file leaves the defaults of a new profile.
  if (!files_.ReadFile(directory_ + "/" + name_, kMaxFileBytes, bytes).ok) return;
  auto records = RecordFile::Decode(kKind, std::string(bytes.begin(), bytes.end()));
  // A damaged profile is a new one: the player signs in again and keeps the default name.
  if (!records) return;
  for (const RecordFile::Record& record : *records) {
    // Records of another size or with an unknown key are passed over, and a field that is absent
    // keeps its default.
    if (record.size() != 2) continue;
    // Cut here too, so the length limit also holds for a name that comes from the file.
    if (record[0] == "name") displayName_ = CutName(record[1]);
    if (record[0] == "signedIn") signedIn_ = record[1] == "1";
    if (record[0] == "signedOut") signedOut_ = record[1] == "1";
  }
}

FileSystem::Status LocalProfile::Store() {
  std::string text = RecordFile::Encode(kKind, {{"name", displayName_},
                                                {"signedIn", signedIn_ ? "1" : "0"},
                                                {"signedOut", signedOut_ ? "1" : "0"}});
  FileSystem::Status status = DurableFile::Replace(
      files_, directory_, name_,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return status;
}

FileSystem::Status LocalProfile::SetSignedIn(bool signedIn) {
  signedIn_ = signedIn;
  // A new profile has both flags false; after the first call exactly one of them is true. That is
  // how a player who signed out is told from one who never signed in.
  signedOut_ = !signedIn;
  return Store();
}

FileSystem::Status LocalProfile::SetDisplayName(const std::string& name) {
  displayName_ = CutName(name);
  return Store();
}

}  // namespace engine
