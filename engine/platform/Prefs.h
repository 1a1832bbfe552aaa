#pragma once

#include <string>

namespace engine {

// The small store of whole-number preferences ("sound", "rateApp", ...).
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  // Stored at once: a preference survives the app being killed right after it is set.
  virtual void SetInt(const std::string& key, int value) = 0;
};

}  // namespace engine
