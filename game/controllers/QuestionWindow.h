#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The question a tap that cannot be taken back asks first ("Replace this game?", "Throw away
// 4,020 shoes?"): the question, a button that goes ahead and one that keeps things as they are.
// Closing the window any other way (its close control, the backdrop) keeps them too.
class QuestionWindow : public engine::Behaviour {
 public:
  engine::Node* questionWindow = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  // Shows the question over every other window; `yes` runs only on a tap on the yes button.
  void Ask(const std::string& question, const std::string& yesText, const std::string& noText,
           std::function<void()> yes);

 private:
  void Answer(bool yes);

  engine::Node* question_ = nullptr;
  engine::Node* yesBtn_ = nullptr;
  engine::Node* noBtn_ = nullptr;
  std::function<void()> yes_;
};

}  // namespace game
