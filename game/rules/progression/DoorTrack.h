#pragma once

namespace game {

// The savings track's steps: each room's door price cut into even steps of cash in hand, so
// that the last wait for the door, with nothing left to buy and the cash growing at an even
// pace, is broken by a step every few minutes. The goals reach and claim them (DoorSteps);
// RoomMove starts them again.
class DoorTrack {
 public:
  // The steps the door of `room` is cut into; 0 in the last room, which has no door.
  static int Count(int room);
  // The cash in hand step `step` of the room asks for.
  static float Price(int room, int step);
};

}  // namespace game
