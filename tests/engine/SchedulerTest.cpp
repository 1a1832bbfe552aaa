/*
 * Drives a Scheduler by hand, without an engine, and checks when and in what order its coroutines
 * and actions run. Start runs a routine up to its first wait; RunUntil moves real time to a given
 * moment and resumes what falls due on the way, with game time following at the time scale.
 * ResumeFrameWaiters then wakes the routines that wait for a frame, so a host calls the two in
 * that order once a frame. Wake-ups are noted with the clock as it stands at that moment, which
 * makes a late or misplaced one visible.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// A log of what the routines did and at which moments.
struct Log {
  std::vector<std::string> events;
  void Add(const std::string& what, double when) {
    char at[32];
    // Four decimals round away the float error in the waits, so 8.8999996 reads as 8.9000 and logs
    // can be compared as text.
    std::snprintf(at, sizeof at, "@%.4f", when);
    events.push_back(what + at);
  }
};

// The name is taken by value because the coroutine's frame outlives the call, and a reference to a
// temporary would dangle after the first wait. The scheduler and log are references and must
// outlive the routine.
Routine Ticker(Scheduler& s, Log& log, std::string name, double every, int times) {
  for (int i = 0; i < times; ++i) {
    co_await WaitGame{every};
    log.Add(name, s.GameTime());
  }
}

Routine RealTicker(Scheduler& s, Log& log, std::string name, double every, int times) {
  for (int i = 0; i < times; ++i) {
    co_await WaitReal{every};
    log.Add(name, s.RealTime());
  }
}

// Advances in frames of `frame` seconds until `end`, as a host does.
void RunFrames(Scheduler& s, double frame, double end) {
  while (s.RealTime() < end) {
    // The last step is cut so that the clock stops at the end: with a frame of 100 and an end of
    // 30 the one step is 30.
    double step = std::min(frame, end - s.RealTime());
    s.RunUntil(s.RealTime() + step, nullptr);
    s.ResumeFrameWaiters(nullptr);
  }
}

TEST(Scheduler, DeadlinesAreExactWhateverTheFrameSize) {
  // A spot selling every 8.9 s sells at 8.9, 17.8, 26.7 at any frame rate, and the order of
  // two routines due together follows the order they were started.
  std::vector<std::vector<std::string>> runs;
  // From frames far shorter than the waits to one that holds the whole run with its nine wake-ups.
  for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 240, 5.0, 100.0}) {
    Scheduler s;
    Log log;
    s.Start(Ticker(s, log, "sell", 8.8999996185302734, 3));
    // Exactly half the wait above, so every second make falls due at the same moment as a sell.
    // The sell goes first then, having been started first.
    s.Start(Ticker(s, log, "make", 4.4499998092651367, 6));
    RunFrames(s, frame, 30);
    runs.push_back(log.events);
  }
  for (const auto& run : runs)
    EXPECT_EQ(run, runs.front());
  std::vector<std::string> expected = {"make@4.4500",  "sell@8.9000",  "make@8.9000",
                                       "make@13.3500", "sell@17.8000", "make@17.8000",
                                       "make@22.2500", "sell@26.7000", "make@26.7000"};
  EXPECT_EQ(runs.front(), expected);
}

TEST(Scheduler, ResumesEarliestDeadlineFirstThenStartOrder) {
  Scheduler s;
  Log log;
  s.Start(Ticker(s, log, "c", 2, 1));
  s.Start(Ticker(s, log, "a", 1, 1));
  s.Start(Ticker(s, log, "b", 1, 1));
  s.Start(RealTicker(s, log, "r", 1, 1));
  // A single jump over all the deadlines. At scale 1 the real wait is due together with a and b
  // and takes its place by start order, while c, started first, is due last.
  s.RunUntil(10, nullptr);
  EXPECT_EQ(log.events, (std::vector<std::string>{"a@1.0000", "b@1.0000", "r@1.0000", "c@2.0000"}));
}

TEST(Scheduler, ATimeScaleChangeMidWaitMovesTheGameDeadlineOnly) {
  Scheduler s;
  Log log;
  s.Start(Ticker(s, log, "game", 10, 1));
  s.Start(RealTicker(s, log, "real", 10, 1));
  s.RunUntil(4, nullptr);  // 4 game seconds done, 6 to go
  s.SetTimeScale(2);       // the rest takes 3 real seconds
  s.RunUntil(20, nullptr);
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0], "game@10.0000");
  EXPECT_EQ(log.events[1], "real@10.0000");
  // The game routine woke at real time 7.
  Scheduler t;
  // The log above shows game time, which reads 10 at any scale, so a second run reads the real
  // clock.
  double wokeAtReal = -1;
  // The routine reaches wokeAtReal through the lambda object, which its frame does not copy, so
  // the lambda has to outlive the wait.
  auto probe = [&](Scheduler& sc) -> Routine {
    co_await WaitGame{10};
    wokeAtReal = sc.RealTime();
  };
  t.Start(probe(t));
  t.RunUntil(4, nullptr);
  t.SetTimeScale(2);
  t.RunUntil(20, nullptr);
  EXPECT_DOUBLE_EQ(wokeAtReal, 7);
}

TEST(Scheduler, TimeScaleZeroHoldsGameWaitsUntilItRises) {
  Scheduler s;
  Log log;
  s.Start(Ticker(s, log, "game", 1, 1));
  s.SetTimeScale(0);
  s.RunUntil(100, nullptr);
  EXPECT_TRUE(log.events.empty());
  s.SetTimeScale(1);
  // Nothing of the game second passed while the scale was 0, so it is due at real 101 and half of
  // it is still left here.
  s.RunUntil(100.5, nullptr);
  EXPECT_TRUE(log.events.empty());
  s.RunUntil(101, nullptr);
  EXPECT_EQ(log.events, (std::vector<std::string>{"game@1.0000"}));
}

// Run frame by frame, frames with nothing due must still notice a deadline brought forward by
// a faster time scale, and new waits and actions due before everything already waiting.
TEST(Scheduler, FrameByFrameEveryEarlierDeadlineIsNoticedOnItsFrame) {
  Scheduler s;
  std::vector<std::pair<std::string, double>> woke;
  auto wait = [&](std::string name, double seconds) -> Routine {
    co_await WaitGame{seconds};
    woke.push_back({name, s.RealTime()});
  };
  s.Start(wait("long", 100));
  for (int frame = 1; frame <= 120; ++frame) {
    s.RunUntil(frame * 0.25, nullptr);
    if (frame == 4) s.SetTimeScale(4);          // at real 1: the 99 game seconds left take 24.75
    if (frame == 8) s.Start(wait("short", 2));  // at real 2: due at 2.5
    if (frame == 12)
      s.After(WaitKind::kReal, 0.5, [&] { woke.push_back({"action", s.RealTime()}); });
    // At real 4 the game clock reads 1 + 3 x 4 = 13, so 17 comes one real second later.
    if (frame == 16) s.AtGameTime(s.GameTime() + 4, [&] { woke.push_back({"at", s.RealTime()}); });
  }
  // These moments are multiples of a quarter second, which a double holds exactly, so they can be
  // compared for equality.
  EXPECT_EQ(woke, (std::vector<std::pair<std::string, double>>{
                      {"short", 2.5}, {"action", 3.5}, {"at", 5}, {"long", 25.75}}));
}

TEST(Scheduler, StoppingEndsARoutineAndStoppingTwiceDoesNothing) {
  Scheduler s;
  Log log;
  RoutineHandle handle = s.Start(Ticker(s, log, "t", 1, 100));
  s.RunUntil(2.5, nullptr);
  EXPECT_TRUE(s.IsAlive(handle));
  s.Stop(handle);
  s.Stop(handle);
  EXPECT_FALSE(s.IsAlive(handle));
  s.RunUntil(10, nullptr);
  // The ticks at 1 and 2, of the hundred asked for.
  EXPECT_EQ(log.events.size(), 2u);
  EXPECT_EQ(s.AliveCount(), 0u);
  s.Stop(RoutineHandle{});  // an empty handle
}

// Routines and actions that end make room for new ones; a handle of one that ended never
// names its successor.
TEST(Scheduler, AHandleOfAnEndedRoutineLeavesTheOnesStartedSince) {
  Scheduler s;
  Log log;
  std::vector<RoutineHandle> ended;
  for (int i = 0; i < 3; ++i) {
    ended.push_back(s.Start(Ticker(s, log, "short", 1, 1)));
    ended.push_back(s.After(WaitKind::kGame, 0.5, [] {}));
  }
  s.RunUntil(1.5, nullptr);
  RoutineHandle stopped = s.Start(Ticker(s, log, "stopped", 1, 9));
  s.Stop(stopped);
  std::vector<RoutineHandle> later;
  // Seven entries have ended by now: three routines, three actions and the stopped one. Eight
  // starts take up whatever room those left and one more.
  for (int i = 0; i < 8; ++i)
    later.push_back(s.Start(Ticker(s, log, "later" + std::to_string(i), 1, 2)));
  for (RoutineHandle handle : ended) {
    EXPECT_FALSE(s.IsAlive(handle));
    s.Stop(handle);
  }
  EXPECT_FALSE(s.IsAlive(stopped));
  s.Stop(stopped);
  for (RoutineHandle handle : later)
    EXPECT_TRUE(s.IsAlive(handle));
  // The count would fall short if an old handle had stopped one of the later routines.
  EXPECT_EQ(s.AliveCount(), later.size());
  log.events.clear();
  s.RunUntil(3.5, nullptr);
  // Started at 1.5, each ticks at 2.5 and 3.5; what is due exactly at the end of the run still
  // runs.
  EXPECT_EQ(log.events.size(), 2 * later.size());
  EXPECT_EQ(log.events.front(), "later0@2.5000");  // in the order they started
  EXPECT_EQ(log.events.back(), "later7@3.5000");
}

TEST(Scheduler, StoppingDestroysTheFrameAndItsLocals) {
  Scheduler s;
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  // The parameter lives in the coroutine's frame, so the token goes when the frame is destroyed
  // and no sooner.
  auto holder = [](std::shared_ptr<int> held) -> Routine {
    co_await WaitGame{100};
    (void)held;
  };
  RoutineHandle handle = s.Start(holder(std::move(token)));
  EXPECT_FALSE(watch.expired());
  s.Stop(handle);
  EXPECT_TRUE(watch.expired());
}

TEST(Scheduler, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Scheduler s;
  Log log;
  // Start returns the handle after the routine has reached its first wait, so the routine reads it
  // by reference, a second later.
  RoutineHandle self;
  auto routine = [&](Scheduler& sc) -> Routine {
    co_await WaitGame{1};
    // The running body is not cut off here: it goes on to its next wait and ends there.
    sc.Stop(self);
    log.Add("after-stop", sc.GameTime());
    co_await WaitGame{1};
    log.Add("never", sc.GameTime());
  };
  self = s.Start(routine(s));
  s.RunUntil(5, nullptr);
  EXPECT_EQ(log.events, (std::vector<std::string>{"after-stop@1.0000"}));
  EXPECT_EQ(s.AliveCount(), 0u);
}

TEST(Scheduler, ARoutineStartedFromInsideAnotherRunsAtOnceAndWaitsFromThatMoment) {
  Scheduler s;
  Log log;
  auto inner = [&](Scheduler& sc) -> Routine {
    log.Add("inner-start", sc.GameTime());
    co_await WaitGame{0.35};
    log.Add("inner", sc.GameTime());
  };
  auto outer = [&](Scheduler& sc) -> Routine {
    co_await WaitGame{1};
    // The inner routine runs up to its first wait before this call returns, hence its entry ahead
    // of the outer one's.
    sc.Start(inner(sc));
    log.Add("outer-after-start", sc.GameTime());
    co_await WaitGame{1};
    log.Add("outer", sc.GameTime());
  };
  s.Start(outer(s));
  // The inner deadline of 1.35 lies between the frame ends 9/7 = 1.286 and 10/7 = 1.429, so the
  // log shows the deadline and not the end of a frame.
  RunFrames(s, 1.0 / 7, 3);
  EXPECT_EQ(log.events, (std::vector<std::string>{"inner-start@1.0000", "outer-after-start@1.0000",
                                                  "inner@1.3500", "outer@2.0000"}));
}

TEST(Scheduler, NextFrameAndEmptyWaitsResumeOncePerFrame) {
  Scheduler s;
  int frames = 0;
  auto counter = [&]() -> Routine {
    while (true) {
      co_await NextFrame{};
      ++frames;
      // A wait of zero lasts until the next frame. If it resumed at once, a frame would count
      // twice and ten frames would give 20.
      co_await WaitGame{0};
      ++frames;
    }
  };
  s.Start(counter());
  for (int i = 0; i < 10; ++i) {
    s.RunUntil(s.RealTime() + 0.1, nullptr);
    s.ResumeFrameWaiters(nullptr);
  }
  EXPECT_EQ(frames, 10);
}

TEST(Scheduler, ActionsRunOnceAtTheirMomentAndCanBeCancelled) {
  Scheduler s;
  std::vector<double> ran;
  s.After(WaitKind::kGame, 2, [&] { ran.push_back(s.GameTime()); });
  RoutineHandle cancelled = s.After(WaitKind::kReal, 1, [&] { ran.push_back(-1); });
  // Takes a moment on the game clock, where After takes a span from now.
  s.AtGameTime(3.25, [&] { ran.push_back(s.GameTime()); });
  s.Stop(cancelled);
  s.RunUntil(10, nullptr);
  EXPECT_EQ(ran, (std::vector<double>{2, 3.25}));
}

TEST(Scheduler, DestroyingTheSchedulerDestroysSuspendedRoutines) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  {
    // The block ends the scheduler's life while the routine is still suspended at its first wait.
    Scheduler s;
    auto holder = [](std::shared_ptr<int> held) -> Routine {
      co_await WaitReal{100};
      (void)held;
    };
    s.Start(holder(std::move(token)));
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
