/*
 * Turns lists of text fields into a checked text and back. Encode escapes the fields, joins them
 * into lines and closes with a trailer; Decode checks the frame, splits the lines and builds the
 * trailer anew to compare it. Since both sides share Trailer, a change to its format or to
 * Checksum makes files already written undecodable.
 */
#include "engine/backends/services/RecordFile.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// FNV-1a: enough to tell a damaged file from a whole one, not a guard against tampering.
uint32_t Checksum(const std::string& text) {
  uint32_t hash = 2166136261u;
  // Read as unsigned, so a byte such as 0xC3 is not sign-extended where char is signed and the sum
  // is the same on every platform.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// No raw tab or line break is left in the result, which lets Decode split on those bytes before it
// unescapes.
std::string Escape(const std::string& field) {
  std::string out;
  for (char c : field) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& text, RecordFile::Record& fields) {
  // Starts with one empty field, and each raw tab opens another: "a", a tab and nothing more gives
  // two fields, the second empty.
  fields.assign(1, "");
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\t') {
      fields.emplace_back();
      continue;
    }
    if (c != '\\') {
      fields.back() += c;
      continue;
    }
    // A backslash needs a character after it; this also keeps text[i] below in range.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        fields.back() += '\\';
        break;
      case 't':
        fields.back() += '\t';
        break;
      case 'n':
        fields.back() += '\n';
        break;
      case 'r':
        fields.back() += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::string Trailer(size_t count, const std::string& body) {
  // The longest trailer has 4 + 20 + 1 + 8 + 1 = 34 characters, so it fits with its closing zero.
  char text[64];
  std::snprintf(text, sizeof text, "end %zu %08x\n", count, static_cast<unsigned>(Checksum(body)));
  return text;
}

}  // namespace

std::string RecordFile::Encode(const std::string& kind, const std::vector<Record>& records) {
  std::string body = kind + "\n";
  for (const Record& record : records) {
    for (size_t i = 0; i < record.size(); ++i)
      body += (i ? "\t" : "") + Escape(record[i]);
    body += "\n";
  }
  return body + Trailer(records.size(), body);
}

std::optional<std::vector<RecordFile::Record>> RecordFile::Decode(const std::string& kind,
                                                                  const std::string& text) {
  if (text.empty() || text.back() != '\n') return std::nullopt;
  // Starts before the final line break, so it finds the one that ends the body. In "k\na\nend ..."
  // that is index 3, and the body is the first 4 characters.
  size_t trailerAt = text.rfind('\n', text.size() - 2);
  if (trailerAt == std::string::npos) return std::nullopt;
  std::string body = text.substr(0, trailerAt + 1);
  if (body.compare(0, kind.size() + 1, kind + "\n") != 0) return std::nullopt;
  std::vector<Record> records;
  size_t at = kind.size() + 1;
  while (at < body.size()) {
    // The body ends in a line break, so one is always found.
    size_t end = body.find('\n', at);
    Record record;
    if (!Unescape(body.substr(at, end - at), record)) return std::nullopt;
    records.push_back(std::move(record));
    at = end + 1;
  }
  // Compared as text, so the count, the checksum and their exact spelling must all match.
  if (text.substr(trailerAt + 1) != Trailer(records.size(), body)) return std::nullopt;
  return records;
}

}  // namespace engine
