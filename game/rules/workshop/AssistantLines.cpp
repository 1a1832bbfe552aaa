/*
 * Holds the fixed texts the assistant can say as pointers to string literals, which last as long
 * as the program, so a caller may keep one without copying or freeing it. LevelUp is the
 * exception: its text depends on a number, so it builds a new string on each call.
 */
#include "game/rules/workshop/AssistantLines.h"

namespace game {

const char* const AssistantLines::niceReflexes = "Nice reflexes.";
const char* const AssistantLines::fiveInARow = "Wow!!! 5 in a row!";
const char* const AssistantLines::soPrecise = "You are so precise!";
const char* const AssistantLines::firstShoe =
    "Nice! You made 1 handmade shoe. Continue making shoes!";
// Close in wording to changeShoeFromPrinter but a separate text; AssistantSpeech picks the other
// one when an order is open for a different shoe than the one being made.
const char* const AssistantLines::changeShoeHint = "Change the shoe i'm making from the Printer!";
const char* const AssistantLines::orderCompleted =
    "We've completed an order! Tap the boxes next to me and complete the order.";
const char* const AssistantLines::newRoom = "Wow New Room! Let's Gooo!!!";
const char* const AssistantLines::greeting =
    "Hi i'm Mirra. Press and Hold me to hit inside the circle!";
const char* const AssistantLines::manualShoes =
    "The shoes we make manually, have nothing to do with the robots.";
const char* const AssistantLines::openPrinter = "Open the Printer to unlock new blueprints!!!";
const char* const AssistantLines::changeShoeFromPrinter =
    "You can change the shoe i'm making from the Printer!";
const char* const AssistantLines::makeMoney = "Let's make some money!";
const char* const AssistantLines::completeOrders = "Let's complete some orders!";
const char* const AssistantLines::shoes = "Shoes shoes shoes shoes shoeeess!!";
const char* const AssistantLines::doingGood = "Hmm you are doing good!";
const char* const AssistantLines::money = "Money money money money!!";
const char* const AssistantLines::idleProduction =
    "Idle Production is the max amount of shoes the robots will make while you are offline.";
const char* const AssistantLines::betterFasterStronger =
    "Make our factory BETTER, FASTER, STRONGER!";
const char* const AssistantLines::flowerVase =
    "Try tapping each flower vase! You might reveal something.";
const char* const AssistantLines::lookingGood = "Wooo i'm looking good!";

// With 3 the second line reads " Now we make x3 shoes at the same time!"; the space after the line
// break is part of the text.
std::string AssistantLines::LevelUp(int shoesPerHit) {
  return "Level Up!\n Now we make x" + std::to_string(shoesPerHit) + " shoes at the same time!";
}

}  // namespace game
