#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

// A label's text. It can be handed a way to make it instead (`Later`): it is then made only
// when something reads it (a picture, a query), so a host that draws nothing formats no
// labels that nobody looks at.
class LabelText {
 public:
  LabelText() = default;
  LabelText(std::string text) : text_(std::move(text)) {}  // NOLINT: reads as a string
  LabelText(const char* text) : text_(text) {}             // NOLINT
  LabelText& operator=(std::string text) {
    text_ = std::move(text);
    later_ = nullptr;
    return *this;
  }
  LabelText& operator=(const char* text) { return *this = std::string(text); }

  // The text from now on is what `make` returns, made when it is first read.
  void Later(std::function<std::string()> make) { later_ = std::move(make); }
  bool Waiting() const { return static_cast<bool>(later_); }

  const std::string& Get() const {
    if (later_) {
      text_ = later_();
      later_ = nullptr;
    }
    return text_;
  }
  operator const std::string&() const { return Get(); }  // NOLINT: reads as a string
  bool empty() const { return Get().empty(); }
  size_t size() const { return Get().size(); }
  const char* c_str() const { return Get().c_str(); }
  void clear() { *this = std::string(); }

  friend bool operator==(const LabelText& a, const std::string& b) { return a.Get() == b; }
  friend bool operator==(const LabelText& a, const char* b) { return a.Get() == b; }
  friend bool operator!=(const LabelText& a, const std::string& b) { return a.Get() != b; }
  friend std::ostream& operator<<(std::ostream& out, const LabelText& text) {
    return out << text.Get();
  }

 private:
  mutable std::string text_;
  mutable std::function<std::string()> later_;
};

// A text label. `reversed` labels are handed their text back to front and show it the right
// way round (the idle production panel writes its text that way).
struct Label {
  LabelText text;
  float fontSize = 40;
  Color color{255, 255, 255, 255};
  HAlign align = HAlign::kCenter;
  VAlign valign = VAlign::kMiddle;
  bool wrap = true;
  bool bold = false;
  bool reversed = false;

  // The text as the player reads it.
  std::string DisplayText() const;

  // `text` with its characters (not its bytes) in reverse order: what a reversed label is
  // handed so that it reads as `text`.
  static std::string Reversed(const std::string& text);
};

}  // namespace engine
