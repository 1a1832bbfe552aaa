// The local game-services client's files (profile and leaderboard) and its answers, and the
// scripted client's: what a player's name and best rooms survive (crashes, power cuts, damaged
// files), and what each client answers to the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backends/services/LocalGameServices.h"
#include "engine/backends/services/LocalLeaderboard.h"
#include "engine/backends/services/LocalProfile.h"
#include "engine/backends/services/RecordFile.h"
#include "engine/backends/services/ScriptedGameServices.h"
#include "tests/state/FaultyFileSystem.h"

namespace game {
namespace {

using engine::LeaderboardEntry;
using engine::LocalLeaderboard;
using engine::RecordFile;
using engine::SignInMode;
using engine::SignInStatus;

const std::string kDir = "/data/solemill";
const std::string kBoard = "solemill_highest_room";

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The board's rows as "name=score" in order, "*" marking the player's own.
std::vector<std::string> Rows(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::string> rows;
  for (const LeaderboardEntry& e : entries)
    rows.push_back(e.player + "=" + std::to_string(e.score) + (e.you ? "*" : ""));
  return rows;
}

// Each call returns a disk of its own by value, so nothing one test stores or breaks reaches
// another.
FaultyFileSystem Disk() {
  FaultyFileSystem files;
  files.MakeDirectories(kDir);
  files.PowerCut(0);
  return files;
}

TEST(RecordFile, AnyTextComesBackByteForByteAndADamagedFileDoesNot) {
  // The fields hold the characters most likely to clash with a line-based format: tabs, line
  // breaks and backslashes, along with empty fields, multi-byte characters and a long run.
  std::vector<RecordFile::Record> records = {
      {"name", "Zoë 山田 ✨"},
      {"tab\tand\nbreak\r", "back\\slash\\", ""},
      {""},
      {"\xF0\x9F\x91\x9F", std::string(300, 'x')},
  };
  std::string text = RecordFile::Encode("kind 1", records);
  EXPECT_EQ(RecordFile::Decode("kind 1", text), records);
  // No records is a valid file: the answer is an empty list, which differs from the empty optional
  // that a refused file gives.
  EXPECT_EQ(RecordFile::Decode("kind 1", RecordFile::Encode("kind 1", {})),
            std::vector<RecordFile::Record>{});
  EXPECT_FALSE(RecordFile::Decode("other 1", text));
  // Cut short anywhere, or any byte changed: never taken for a whole file.
  for (size_t length = 0; length < text.size(); ++length)
    EXPECT_FALSE(RecordFile::Decode("kind 1", text.substr(0, length))) << length;
  // Flipping one bit always changes the byte, often to another plausible character, such as a
  // letter to its other case, so the format has to notice more than unreadable bytes.
  for (size_t at = 0; at < text.size(); ++at) {
    std::string damaged = text;
    damaged[at] ^= 0x20;
    EXPECT_FALSE(RecordFile::Decode("kind 1", damaged)) << at;
  }
}

TEST(LocalLeaderboard, KeepsEachPlayersBestBestFirstAcrossLaunches) {
  FaultyFileSystem files = Disk();
  {
    // The inner scope ends this board before the next one is built, so the second can know only
    // what reached the disk.
    LocalLeaderboard board(files, kDir);
    EXPECT_TRUE(board.Report(kBoard, "Ann", 2));
    EXPECT_TRUE(board.Report(kBoard, "Bo", 5));
    EXPECT_FALSE(board.Report(kBoard, "Ann", 1));  // lower than her best: nothing changes
    EXPECT_FALSE(board.Report(kBoard, "Ann", 2));
    EXPECT_TRUE(board.Report(kBoard, "Ann", 7));
    EXPECT_TRUE(board.Report("other_board", "Ann", 1));
    EXPECT_TRUE(board.Report(kBoard, "Cy", 5));
  }
  // Report must already have made its result durable: this cut keeps none of the directory changes
  // still unflushed.
  files.PowerCut(0);
  LocalLeaderboard again(files, kDir);
  EXPECT_FALSE(again.Damaged());
  // Ann's 7 replaced her 2 instead of adding a row. The tied 5s stay in the order they were
  // reported, and only the row of the player asked for is marked.
  EXPECT_EQ(Rows(again.Entries(kBoard, "Bo")),
            (std::vector<std::string>{"Ann=7", "Bo=5*", "Cy=5"}));
  EXPECT_EQ(Rows(again.Entries("other_board", "")), std::vector<std::string>{"Ann=1"});
}

TEST(LocalLeaderboard, AFullBoardKeepsTheBestRows) {
  FaultyFileSystem files = Disk();
  LocalLeaderboard board(files, kDir);
  // Fills the board exactly, with scores rising from 10, so p0 holds the lowest row.
  for (size_t i = 0; i < LocalLeaderboard::kMaxRows; ++i)
    board.Report(kBoard, "p" + std::to_string(i), 10 + static_cast<int64_t>(i));
  EXPECT_FALSE(board.Report(kBoard, "late", 10));  // no better than the lowest row
  EXPECT_TRUE(board.Report(kBoard, "late", 11));
  // The 11 pushed out p0's 10, so the size is unchanged and the lowest score is now 11, while the
  // top row stays as it was.
  std::vector<LeaderboardEntry> rows = board.Entries(kBoard, "");
  ASSERT_EQ(rows.size(), LocalLeaderboard::kMaxRows);
  EXPECT_EQ(rows.back().score, 11);
  EXPECT_EQ(rows.front().score, 10 + static_cast<int64_t>(LocalLeaderboard::kMaxRows) - 1);
}

TEST(LocalLeaderboard, ADamagedFileReadsAsEmptyAndIsReplacedAtTheNextBest) {
  // The third text needs its length of 9 given, since it begins with a zero byte, where a plain C
  // string would end.
  for (std::string damaged : {std::string("solemill-leaderboard 1\nroom\tAnn\t5\n"),  // no end
                              std::string("solemill-leaderboard 1\nroom\tAnn\tfive\nend 1 0\n"),
                              std::string("\x00\x01garbage", 9), std::string()}) {
    FaultyFileSystem files = Disk();
    files.PutFile(kDir + "/leaderboard", Bytes(damaged));
    LocalLeaderboard board(files, kDir);
    EXPECT_TRUE(board.Damaged());
    // Damage costs the stored rows but never stops play: the board starts empty and takes the next
    // score.
    EXPECT_TRUE(board.Entries(kBoard, "").empty());
    EXPECT_TRUE(board.Report(kBoard, "Ann", 3));
    // The successful store replaced the bad file, so the mark is cleared at once, and the next
    // board reads a whole file.
    EXPECT_FALSE(board.Damaged());
    LocalLeaderboard again(files, kDir);
    EXPECT_EQ(Rows(again.Entries(kBoard, "")), std::vector<std::string>{"Ann=3"});
  }
  FaultyFileSystem unreadable = Disk();
  unreadable.PutFile(kDir + "/leaderboard", Bytes("x"));
  // A file that is there but can't be read counts as damaged, while one that doesn't exist, tested
  // below, is simply a new board.
  unreadable.FailReading(kDir + "/leaderboard");
  EXPECT_TRUE(LocalLeaderboard(unreadable, kDir).Damaged());
  FaultyFileSystem none = Disk();
  EXPECT_FALSE(LocalLeaderboard(none, kDir).Damaged());
}

// A new best is stored the crash-safe way: whichever step of the store fails, the process dies
// at or the power goes after, the next launch reads the old table or the new one, never a
// damaged one, and can store again.
TEST(LocalLeaderboard, ACrashWhileStoringLeavesTheOldTableOrTheNew) {
  // Every case starts from this same disk, where Ann's 2 has already survived a power cut, so the
  // old table is sure to be there to fall back on.
  auto prepared = [] {
    FaultyFileSystem files = Disk();
    LocalLeaderboard(files, kDir).Report(kBoard, "Ann", 2);
    files.PowerCut(0);
    return files;
  };
  // A run without faults counts the steps, so the loop below follows the store if its number of
  // steps changes.
  FaultyFileSystem counting = prepared();
  LocalLeaderboard(counting, kDir).Report(kBoard, "Ann", 6);
  const int steps = counting.Steps();
  ASSERT_GT(steps, 3);
  const std::vector<std::string> oldRows = {"Ann=2"}, newRows = {"Ann=6"};
  int cases = 0;
  for (int step = 0; step <= steps; ++step) {
    for (int fault = 0; fault < 3; ++fault) {
      FaultyFileSystem files = prepared();
      // 0: that step fails (a write half done); 1 and 2: the process dies there and the power
      // goes, the journal keeping none or one of the directory changes not yet flushed.
      if (fault == 0) files.FailStep(step, true);
      if (fault > 0) files.DieAtStep(step);
      // The answer is ignored because the store may fail here; what matters is what the next
      // launch reads. The board is a temporary, so nothing in memory outlives this line.
      LocalLeaderboard(files, kDir).Report(kBoard, "Ann", 6);
      // Even a step that merely failed is followed by a power cut, so a half-done write must not
      // have touched the only good copy.
      files.PowerCut(fault == 2 ? 1 : 0);
      LocalLeaderboard after(files, kDir);
      ++cases;
      EXPECT_FALSE(after.Damaged()) << "step " << step << " fault " << fault;
      std::vector<std::string> rows = Rows(after.Entries(kBoard, ""));
      EXPECT_TRUE(rows == oldRows || rows == newRows) << "step " << step << " fault " << fault;
      // 7 beats both possible tables, 2 and 6, so it must be stored whichever one survived, with
      // no leftover of the broken attempt in its way.
      EXPECT_TRUE(after.Report(kBoard, "Ann", 7));
      EXPECT_EQ(Rows(LocalLeaderboard(files, kDir).Entries(kBoard, "")),
                std::vector<std::string>{"Ann=7"});
    }
  }
  // More than 3 steps means at least 5 values of step with 3 faults each, so 15 cases or more;
  // fewer would mean the loops were cut short.
  EXPECT_GT(cases, 10);
}

TEST(LocalProfile, KeepsItsNameAndItsSignOutAndCutsALongNameAtAWholeCharacter) {
  FaultyFileSystem files = Disk();
  {
    engine::LocalProfile profile(files, kDir);
    // A new profile is neither signed in nor signed out. The two are kept apart because a silent
    // sign-in is allowed for a new player but not for one who chose to sign out.
    EXPECT_EQ(profile.DisplayName(), "Player");
    EXPECT_FALSE(profile.SignedIn());
    EXPECT_FALSE(profile.SignedOut());
    // 21 three-byte characters and one more: the cut falls inside the 22nd, which goes whole.
    std::string name;
    for (int i = 0; i < 22; ++i)
      name += "山";
    ASSERT_TRUE(profile.SetDisplayName(name).ok);
    // 22 characters make 66 bytes; dropping the last one whole leaves 63, which is still valid
    // UTF-8.
    EXPECT_EQ(profile.DisplayName().size(), 63u);
    ASSERT_TRUE(profile.SetSignedIn(true).ok);
    // Signing in and out again leaves a stored sign-out, unlike the untouched profile above.
    ASSERT_TRUE(profile.SetSignedIn(false).ok);
  }
  files.PowerCut(0);
  engine::LocalProfile again(files, kDir);
  EXPECT_EQ(again.DisplayName().size(), 63u);
  EXPECT_EQ(again.DisplayName().substr(0, 3), "山");
  EXPECT_TRUE(again.SignedOut());
  // A damaged profile is a new one.
  files.PutFile(kDir + "/profile", Bytes("solemill-profile 1\nname\tX\n"));
  engine::LocalProfile damaged(files, kDir);
  EXPECT_EQ(damaged.DisplayName(), "Player");
  // The sign-out is lost along with the name, so nothing is taken from the part that could still
  // be read.
  EXPECT_FALSE(damaged.SignedOut());
}

// Answers a sign-in the way the game asks, delivered at the next frame.
SignInStatus Answer(engine::DeferredGameServices& services, SignInMode mode) {
  // The callback writes to this local by reference, so the answer has to be delivered before the
  // function returns.
  std::optional<SignInStatus> answer;
  services.SignIn(mode, [&](SignInStatus status) { answer = status; });
  EXPECT_FALSE(answer);  // never at once
  services.DeliverPending();
  // If no answer came, kFailed stands in for it.
  return answer.value_or(SignInStatus::kFailed);
}

TEST(LocalGameServices, ANewProfileSignsInSilentlyAndASignOutIsUndoneOnlyByTheButton) {
  FaultyFileSystem files = Disk();
  {
    // With empty settings the client uses the name in the profile and lets sign-ins succeed.
    engine::LocalGameServices services(files, kDir, {});
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_EQ(services.DisplayName(), "");
    EXPECT_EQ(Answer(services, SignInMode::kPromptOnce), SignInStatus::kSuccess);
    EXPECT_EQ(services.DisplayName(), "Player");
  }
  // The name in the settings replaces the stored one and is itself stored: the last client, given
  // no name, still shows it.
  engine::LocalGameServices next(files, kDir, {std::string("Zoë 山田"), std::nullopt});
  EXPECT_TRUE(next.IsSignedIn());  // signing in once lasts across launches
  EXPECT_EQ(next.DisplayName(), "Zoë 山田");
  next.SignOut();
  // Built after the sign-out, this client must find it in the profile. kPromptOnce then answers
  // that the player has to ask, and kPromptAlways, the button's mode, signs in.
  engine::LocalGameServices after(files, kDir, {});
  EXPECT_FALSE(after.IsSignedIn());
  EXPECT_EQ(Answer(after, SignInMode::kPromptOnce), SignInStatus::kUiSignInRequired);
  EXPECT_EQ(Answer(after, SignInMode::kPromptAlways), SignInStatus::kSuccess);
  EXPECT_EQ(after.DisplayName(), "Zoë 山田");
}

TEST(LocalGameServices, TheFailureSettingAnswersEverySignInWithItsStatus) {
  for (SignInStatus status :
       {SignInStatus::kUiSignInRequired, SignInStatus::kDeveloperError, SignInStatus::kNetworkError,
        SignInStatus::kInternalError, SignInStatus::kCanceled, SignInStatus::kAlreadyInProgress,
        SignInStatus::kFailed, SignInStatus::kNotAuthenticated}) {
    FaultyFileSystem files = Disk();
    // The second setting is the status to answer with; it holds for both modes and leaves the
    // player signed out.
    engine::LocalGameServices services(files, kDir, {std::nullopt, status});
    EXPECT_EQ(Answer(services, SignInMode::kPromptOnce), status);
    EXPECT_EQ(Answer(services, SignInMode::kPromptAlways), status);
    EXPECT_FALSE(services.IsSignedIn());
  }
}

TEST(LocalGameServices, ScoresCountOnlyForASignedInPlayerAndTheViewMarksTheirRow) {
  FaultyFileSystem files = Disk();
  engine::LocalGameServices services(files, kDir, {std::string("Ann"), std::nullopt});
  std::vector<bool> kept;
  auto report = [&](int64_t score) {
    services.ReportScore(kBoard, score, [&](bool k) { kept.push_back(k); });
  };
  // The 4 would beat the 3 if it were stored, so the single row Ann=3 below proves that it was
  // refused and not kept for later.
  report(4);  // nobody signed in yet
  services.DeliverPending();
  Answer(services, SignInMode::kPromptAlways);
  report(3);
  services.DeliverPending();
  EXPECT_EQ(kept, (std::vector<bool>{false, true}));
  // Being posted and being kept are separate: this list includes the score whose callback got
  // false.
  EXPECT_EQ(services.TakeScores(), (std::vector<int64_t>{4, 3}));  // both were posted
  EXPECT_EQ(Rows(services.Leaderboard().Entries(kBoard, "Ann")),
            std::vector<std::string>{"Ann=3*"});

  struct Screen : engine::LeaderboardScreen {
    std::vector<std::string> shown;
    void ShowLeaderboard(const std::vector<LeaderboardEntry>& entries) override {
      shown = Rows(entries);
    }
  } screen;
  // The screen gets the same rows as the board, with the signed-in player's own marked without the
  // caller naming them.
  services.SetLeaderboardScreen(&screen);
  services.ShowLeaderboard(kBoard);
  EXPECT_EQ(screen.shown, std::vector<std::string>{"Ann=3*"});
  EXPECT_EQ(services.TakeLeaderboardViews(), std::vector<std::string>{kBoard});
}

TEST(ScriptedGameServices, SignsInAsPlayerUntilToldOtherwiseWithTheNameAsGiven) {
  engine::ScriptedGameServices services;
  EXPECT_FALSE(services.IsSignedIn());
  EXPECT_EQ(Answer(services, SignInMode::kPromptOnce), SignInStatus::kSuccess);
  EXPECT_EQ(services.DisplayName(), "Player");
  // Unlike the local profile, which cuts long names, this client passes on empty, very long and
  // space-padded names untouched, so the game can be tested with them.
  for (const std::string& name : {std::string(""), std::string(500, 'W'),
                                  std::string("Ζωή 山田 مريم ✨"), std::string("  two  spaces ")}) {
    services.SignOut();
    services.SetAnswer({SignInStatus::kSuccess, name});
    EXPECT_EQ(Answer(services, SignInMode::kPromptAlways), SignInStatus::kSuccess);
    EXPECT_EQ(services.DisplayName(), name);
  }
  services.SignOut();
  // A name given with a failing status has no effect.
  services.SetAnswer({SignInStatus::kCanceled, "ignored"});
  EXPECT_EQ(Answer(services, SignInMode::kPromptAlways), SignInStatus::kCanceled);
  EXPECT_FALSE(services.IsSignedIn());
}

TEST(DeferredGameServices, ASecondSignInWhileOneIsOpenIsAlreadyInProgress) {
  engine::ScriptedGameServices services;
  std::vector<SignInStatus> answers;
  services.SignIn(SignInMode::kPromptOnce, [&](SignInStatus s) { answers.push_back(s); });
  services.SignIn(SignInMode::kPromptAlways, [&](SignInStatus s) { answers.push_back(s); });
  services.DeliverPending();
  // The first request stays open until delivery, so the second is refused even though it asks with
  // kPromptAlways. The refusal is delivered with the first answer and after it.
  EXPECT_EQ(answers,
            (std::vector<SignInStatus>{SignInStatus::kSuccess, SignInStatus::kAlreadyInProgress}));
  // The refused request is counted too.
  EXPECT_EQ(services.SignInRequests(), 2);
  // Requests of an app that was killed are never answered.
  services.SignIn(SignInMode::kPromptOnce, [&](SignInStatus s) { answers.push_back(s); });
  services.DropPending();
  services.DeliverPending();
  // Still two: the dropped request's callback never ran.
  EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
}  // namespace game
