#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class Node;
struct Image;
}  // namespace engine

namespace game {

// The parts of one robot on the floor, found by name once. A robot view is a button holding its
// looks group (the locked look, three level-band looks, the level-up indicator and the new-shoe
// marker, in that order), its status panel (ring and level label), its drop point and the price
// that unlocks it.
struct RobotView {
  // Which sprite of its skin's set a part of a look wears.
  struct Dressed {
    engine::Image* image = nullptr;
    size_t sprite = 0;
  };

  engine::Node* root = nullptr;
  engine::Node* locked = nullptr;
  // Band 1 for levels 1 to 9, band 2 for 10 to 19, band 3 from 20.
  std::array<engine::Node*, 3> bands{};
  engine::Node* indicator = nullptr;
  engine::Node* newShoe = nullptr;
  engine::Node* status = nullptr;
  engine::Node* ring = nullptr;
  engine::Node* level = nullptr;
  // Where the robot puts its shoes down, beside it on its belt: the room's content places it on
  // the side the robot ships to.
  engine::Node* drop = nullptr;
  // Shown on a robot not bought yet: what it costs (its label "price").
  engine::Node* unlockPrice = nullptr;
  engine::Node* unlockPriceLabel = nullptr;
  // By look (locked, band 1, band 2, band 3): the parts that wear the skin's sprites. The locked
  // look and band 1 wear sprite set 1, band 2 set 2, band 3 set 3.
  std::array<std::vector<Dressed>, 4> skinParts;

  // Throws engine::ContentError naming the part the robot's content lacks.
  static RobotView Bind(engine::Node& robot);

  // How many sprites set `set` (1, 2 or 3) must hold for the looks it dresses.
  static size_t SpritesOfSet(int set);

  // The band look for a level (band 1 also for level 0).
  engine::Node* Band(int lvl) const;
};

}  // namespace game
