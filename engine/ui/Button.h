#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

// How a button is drawn in one of its two states: the picture and tint of its own image and the
// colour of the labels below it that change (its price, its caption).
struct ButtonLook {
  Sprite sprite;
  Color tint{255, 255, 255, 255};
  std::vector<std::pair<Label*, Color>> labelColors;
};

struct Button;

// The interactable flag. It reads and is assigned as a plain bool, and each assignment also puts
// on the look the content gives the button for that state, so a button that cannot be pressed
// always looks it, whoever sets the flag.
class InteractableFlag {
 public:
  explicit InteractableFlag(Button& owner) : owner_(owner) {}
  InteractableFlag(const InteractableFlag&) = delete;
  InteractableFlag& operator=(const InteractableFlag& other) { return *this = other.on_; }
  InteractableFlag& operator=(bool on);
  operator bool() const { return on_; }

 private:
  Button& owner_;
  bool on_ = true;
};

// A touchable object: a tap runs onClick; press-and-hold uses the pointer down and up events.
// A button that is not interactable ignores touches and is drawn dimmed, and in its content's
// "not interactable" look when it has one.
struct Button {
  Button() = default;
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  InteractableFlag interactable{*this};
  Event onClick;
  Event onPointerDown;
  Event onPointerUp;

  // The looks of the two states, for `image` (the button's own); content sets them once it is
  // built, and the current state's look goes on at once.
  void SetLooks(Image* image, ButtonLook interactableLook, ButtonLook disabledLook);
  bool HasLooks() const { return image_ != nullptr; }

 private:
  friend class InteractableFlag;
  void PutOnLook() const;

  Image* image_ = nullptr;
  ButtonLook on_;
  ButtonLook off_;
};

inline InteractableFlag& InteractableFlag::operator=(bool on) {
  on_ = on;
  owner_.PutOnLook();
  return *this;
}

inline void Button::SetLooks(Image* image, ButtonLook interactableLook, ButtonLook disabledLook) {
  image_ = image;
  on_ = std::move(interactableLook);
  off_ = std::move(disabledLook);
  PutOnLook();
}

inline void Button::PutOnLook() const {
  if (!image_) return;
  const ButtonLook& look = interactable ? on_ : off_;
  image_->sprite = look.sprite;
  image_->color = look.tint;
  for (const auto& [label, color] : look.labelColors)
    label->color = color;
}

}  // namespace engine
