/*
 * Runs coroutines and one-shot actions in deadline order on a real and a scaled game clock.
 * Starting either takes an entry whose id packs a start number and a place; a timed wait puts that
 * id and a serial in one of two heaps, a frame wait in a plain list. RunDue takes the earlier heap
 * top, moves the clocks to it and calls Resume, which may queue, start or stop others. Heap items
 * aren't removed when a routine is stopped; the id and serial show later that they are stale.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

Scheduler::~Scheduler() {
  // From here on Start, After and AtGameTime return empty handles, so destructors run by the loop
  // can't add entries.
  destroying_ = true;
  // Destroying a frame runs its locals' destructors, which may stop others.
  for (size_t place = 0; place < places_; ++place) {
    Entry& entry = At(place);
    if (entry.id == 0) continue;
    Routine::Handle coroutine = entry.coroutine;
    // Freed before the frame is destroyed: a destructor that stops this same id then finds
    // nothing, and the frame isn't destroyed twice.
    Free(entry);
    if (coroutine) coroutine.destroy();
  }
}

Scheduler::Entry& Scheduler::NewEntry() {
  size_t place = places_;
  if (!freePlaces_.empty()) {
    place = freePlaces_.back();
    freePlaces_.pop_back();
  } else {
    // A larger place would spill into the bits of the start number.
    if (place > kPlaceMask) std::terminate();  // millions of routines at once
    if (place % kBlockSize == 0) blocks_.push_back(std::make_unique<Entry[]>(kBlockSize));
    ++places_;
  }
  // A free place holds an empty entry (Free leaves it so): only its id is new.
  Entry& entry = At(place);
  // Starts count from 1, so an id is never 0. The first start at place 0 gets 1 << 24 = 16777216;
  // if the second reuses that place it gets 33554432, and the old handle no longer matches.
  entry.id = (++starts_ << kPlaceBits) | place;
  ++alive_;
  return entry;
}

Scheduler::Entry* Scheduler::Find(uint64_t id) {
  size_t place = static_cast<size_t>(id & kPlaceMask);
  if (id == 0 || place >= places_) return nullptr;
  Entry& entry = At(place);
  return entry.id == id ? &entry : nullptr;
}

const Scheduler::Entry* Scheduler::Find(uint64_t id) const {
  return const_cast<Scheduler*>(this)->Find(id);
}

void Scheduler::Free(Entry& entry) {
  // Read the place first, as the reset below wipes the id.
  size_t place = static_cast<size_t>(entry.id & kPlaceMask);
  entry = Entry();
  freePlaces_.push_back(place);
  --alive_;
}

RoutineHandle Scheduler::Start(Routine routine) {
  if (destroying_) return {};
  Routine::Handle coroutine = routine.Release();
  if (!coroutine) return {};
  Entry& entry = NewEntry();
  entry.coroutine = coroutine;
  // Copied because the routine may end inside Resume, which frees the entry.
  uint64_t id = entry.id;
  coroutine.promise().scheduler = this;
  coroutine.promise().id = id;
  Resume(id);
  return {id};
}

RoutineHandle Scheduler::After(WaitKind clock, double seconds, std::function<void()> action) {
  if (destroying_) return {};
  Entry& entry = NewEntry();
  entry.action = std::move(action);
  uint64_t id = entry.id;
  Queue(id, clock, clock == WaitKind::kGame ? gameNow_ : realNow_, seconds);
  return {id};
}

RoutineHandle Scheduler::AtGameTime(double gameTime, std::function<void()> action) {
  if (destroying_) return {};
  Entry& entry = NewEntry();
  entry.action = std::move(action);
  uint64_t id = entry.id;
  // A new entry's waitSerial is 0, so serial 0 counts as current. A time already past is raised to
  // now.
  gameQueue_.push({std::max(gameTime, gameNow_), id, 0});
  dueKnown_ = false;
  return {id};
}

void Scheduler::Stop(RoutineHandle handle) {
  Entry* entry = Find(handle.id);
  if (!entry) return;
  if (entry->running) {
    // A coroutine can't be destroyed while it is executing; Resume does it once control comes
    // back.
    entry->stopRequested = true;
    return;
  }
  Routine::Handle coroutine = entry->coroutine;
  Free(*entry);
  if (coroutine) coroutine.destroy();
}

bool Scheduler::IsAlive(RoutineHandle handle) const {
  const Entry* entry = Find(handle.id);
  return entry && !entry->stopRequested;
}

void Scheduler::SetTimeScale(float scale) {
  // A new straight line starts at the present, so the new scale affects only later time. With
  // scale 2 set when both clocks read 10, game time 14 falls at real 10 + 4 / 2 = 12.
  segmentReal_ = realNow_;
  segmentGame_ = gameNow_;
  scale_ = std::max(scale, 0.0f);
  dueKnown_ = false;
}

double Scheduler::RealAt(double gameTime) const {
  if (scale_ <= 0) return kNever;
  return segmentReal_ + (gameTime - segmentGame_) / static_cast<double>(scale_);
}

void Scheduler::Suspend(uint64_t id, WaitKind kind, double seconds) {
  Queue(id, kind, kind == WaitKind::kGame ? gameNow_ : realNow_, seconds);
}

void Scheduler::Queue(uint64_t id, WaitKind kind, double begin, double seconds) {
  Entry* entry = Find(id);
  if (!entry) return;
  // A new serial makes any deadline queued earlier for this entry stale.
  uint64_t serial = ++entry->waitSerial;
  // The negated test sends NaN to the next frame too, keeping it out of the heaps, whose ordering
  // it would break.
  if (kind == WaitKind::kFrame || !(seconds > 0)) {
    frameWaiters_.push_back({0, id, serial});
    return;
  }
  if (kind == WaitKind::kGame) {
    gameQueue_.push({begin + seconds, id, serial});
  } else {
    realQueue_.push({begin + seconds, id, serial});
  }
  dueKnown_ = false;
}

bool Scheduler::IsCurrent(const Due& due) const {
  const Entry* entry = Find(due.id);
  return entry && entry->waitSerial == due.serial && !entry->running;
}

void Scheduler::DropStale(DueQueue& queue) {
  // Only the top can be removed from a heap, so stale items deeper down stay until they surface.
  while (!queue.empty() && !IsCurrent(queue.top())) {
    queue.pop();
    dueKnown_ = false;
  }
}

bool Scheduler::PeekNext(Next& next) {
  DropStale(realQueue_);
  DropStale(gameQueue_);
  bool haveReal = !realQueue_.empty();
  bool haveGame = !gameQueue_.empty();
  if (!haveReal && !haveGame) return false;
  double gameReal = haveGame ? std::max(RealAt(gameQueue_.top().deadline), realNow_) : kNever;
  // At scale 0 the game clock stands still and its deadlines have no real moment.
  if (haveGame && gameReal == kNever && !haveReal) return false;
  bool pickGame = haveGame;
  if (haveReal && haveGame) {
    const Due& r = realQueue_.top();
    const Due& g = gameQueue_.top();
    // On a tie the smaller id goes first, which is the earlier start.
    pickGame = gameReal != r.deadline ? gameReal < r.deadline : g.id < r.id;
  }
  next.game = pickGame;
  next.due = pickGame ? gameQueue_.top() : realQueue_.top();
  next.real = pickGame ? gameReal : next.due.deadline;
  return next.real != kNever;
}

bool Scheduler::NothingDueBy(double realTarget) const {
  // The earliest deadline of a queue is at its top, stale or not: when both tops lie beyond
  // the target nothing is due, without looking the routines up.
  bool realLater = realQueue_.empty() || realQueue_.top().deadline > realTarget;
  bool gameLater = gameQueue_.empty() || RealAt(gameQueue_.top().deadline) > realTarget;
  return realLater && gameLater;
}

bool Scheduler::KnownNothingDueBy(double realTarget) {
  // Most frames have nothing due: the tops' moments (a game deadline is divided through the
  // scale) are kept until a queue or the scale changes.
  if (!dueKnown_) {
    dueReal_ = realQueue_.empty() ? kNever : realQueue_.top().deadline;
    dueGame_ = gameQueue_.empty() ? kNever : RealAt(gameQueue_.top().deadline);
    dueKnown_ = true;
  }
  return dueReal_ > realTarget && dueGame_ > realTarget;
}

void Scheduler::RunDue(double realTarget, const std::function<void()>& afterEach) {
  Next next;
  bool due = !KnownNothingDueBy(realTarget);
  // The cheap look at the tops comes first; PeekNext then drops stale items, so the moment it
  // finds may still lie beyond the target.
  while (due && !NothingDueBy(realTarget) && PeekNext(next) && next.real <= realTarget) {
    if (next.game) {
      // Popped before Resume, since the resumed code may push an earlier item onto the same heap.
      gameQueue_.pop();
      dueKnown_ = false;
      realNow_ = std::max(realNow_, next.real);
      // Takes the exact deadline instead of converting back from real time, so rounding doesn't
      // build up: waits of 8.9 begun at 0 end at 8.9, then at 8.9 + 8.9, whatever the frame rate.
      gameNow_ = std::max(gameNow_, next.due.deadline);
    } else {
      realQueue_.pop();
      dueKnown_ = false;
      realNow_ = std::max(realNow_, next.due.deadline);
      gameNow_ = std::max(gameNow_, GameAt(realNow_));
    }
    Resume(next.due.id);
    if (afterEach) afterEach();
  }
  MoveClocksTo(realTarget);
}

void Scheduler::ResumeWaitingFrame(const std::function<void()>& afterEach) {
  // Routines resumed here that wait for a frame again join the next frame's list; the two
  // buffers swap so that no frame allocates.
  std::vector<Due> waiting = std::move(spareWaiters_);
  waiting.clear();
  waiting.swap(frameWaiters_);
  for (const Due& due : waiting) {
    // A routine resumed earlier in this loop may have stopped this one.
    if (!IsCurrent(due)) continue;
    Resume(due.id);
    if (afterEach) afterEach();
  }
  waiting.clear();
  spareWaiters_ = std::move(waiting);
}

double Scheduler::NextDeadline() {
  Next next;
  return PeekNext(next) ? next.real : kNever;
}

void Scheduler::Resume(uint64_t id) {
  Entry* found = Find(id);
  if (!found) return;
  Entry& entry = *found;
  if (!entry.coroutine) {
    // Moved out and freed before the call, so the action may start others in this place, and
    // stopping its own handle does nothing.
    std::function<void()> action = std::move(entry.action);
    Free(entry);
    if (action) action();
    return;
  }
  entry.running = true;
  Routine::Handle coroutine = entry.coroutine;
  coroutine.resume();
  // The entry stays where it is while others come and go: a running one is never freed.
  entry.running = false;
  // Either it ran to its end, or it was stopped while running and has now reached a wait.
  if (coroutine.done() || entry.stopRequested) {
    Free(entry);
    coroutine.destroy();
  }
}

}  // namespace engine
