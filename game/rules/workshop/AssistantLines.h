#pragma once

#include <string>

namespace game {

// What Mirra says at the workbench, word for word. Every line of the workshop and the printer
// comes from here, so a text is written once.
struct AssistantLines {
  static const char* const niceReflexes;
  static const char* const fiveInARow;
  static const char* const soPrecise;
  static const char* const firstShoe;
  static const char* const changeShoeHint;
  static const char* const orderCompleted;
  static const char* const newRoom;
  static const char* const greeting;
  static const char* const manualShoes;
  static const char* const openPrinter;
  static const char* const changeShoeFromPrinter;
  static const char* const makeMoney;
  static const char* const completeOrders;
  static const char* const shoes;
  static const char* const doingGood;
  static const char* const money;
  static const char* const idleProduction;
  static const char* const betterFasterStronger;
  static const char* const flowerVase;
  static const char* const lookingGood;

  // "Level Up!" on one line, then how many shoes one hit now makes.
  static std::string LevelUp(int shoesPerHit);
};

}  // namespace game
