#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

// The pages outside the game that the door's posters open: this game's store page, built from
// its package identifier, and the store pages of two other apps. They are settings of the
// content (content/links.json), opened through the device's link service.
class OutsideLinks : public engine::Behaviour {
 public:
  // The store's page address up to the package identifier, and this game's identifier.
  std::string storePage;
  std::string packageId;
  std::string quorvelPage;
  std::string brannickPage;

  void Bind(engine::Binder& binder) override;

  std::string ThisAppPage() const { return storePage + packageId; }
  void Open(const std::string& url);
};

}  // namespace game
