#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The text of the local services' small files (the profile, the leaderboard): a first line
// naming what the file holds, one line per record with its fields separated by tabs (a
// backslash, a tab or a line break inside a field is escaped), and a last line "end COUNT SUM"
// with the number of records and a checksum of every line before it. A file cut short, edited
// by hand or damaged on the disk does not decode; any text, names in every script included,
// comes back byte for byte.
class RecordFile {
 public:
  using Record = std::vector<std::string>;

  static std::string Encode(const std::string& kind, const std::vector<Record>& records);
  // The records, or nothing when the text is not a whole file of this kind.
  static std::optional<std::vector<Record>> Decode(const std::string& kind,
                                                   const std::string& text);
};

}  // namespace engine
