/*
 * Works out a flinging list's offset from the release point and the elapsed time, not by adding up
 * steps.
 */
#include "engine/ui/ScrollList.h"

#include <cmath>

namespace engine {

void ScrollList::Fling(float velocity, double now) {
  flingVelocity_ = velocity;
  flingFrom_ = offset;
  flingStart_ = now;
  glidedTo_ = offset;
}

void ScrollList::Glide(double now) {
  if (!Flinging()) return;
  if (offset != glidedTo_) {
    StopFling();
    return;
  }
  // Speed v e^(-kt): the distance so far is v (1 - e^(-kt)) / k.
  double since = now > flingStart_ ? now - flingStart_ : 0;
  double fade = std::exp(-kFlingFriction * since);
  // The exponential only shrinks, so a velocity of 600 adds at most 600 / 3 = 200 units, however
  // long the glide lasts.
  offset = flingFrom_ + static_cast<float>(flingVelocity_ * (1 - fade) / kFlingFriction);
  if (offset <= 0) {
    offset = 0;
    StopFling();
  } else if (std::fabs(flingVelocity_) * fade < kFlingRestSpeed) {
    StopFling();
  }
  glidedTo_ = offset;
}

void ScrollList::StopAtEnd(float maxOffset) {
  if (offset < maxOffset) return;
  offset = maxOffset;
  StopFling();
}

}  // namespace engine
