/*
 * Decides which gift of the week is on offer, works out its cash from the line's income and
 * records the claim. Offered compares both the clock's true moment and the local day number with
 * the last claim; Apply pays what Offered returns and stores the day, streak and moment that the
 * next Offered reads. The text functions word entries of the same gift table, and KeepLaterClaim
 * carries the claim from one save to another.
 */
#include "game/rules/rewards/DailyStreak.h"

#include <algorithm>

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/hud/HourglassUses.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/SpotEconomy.h"
#include "game/rules/state/ClockGuard.h"
#include "game/state/savefile/LastDate.h"

namespace game {

// Hourglasses on odd days, income on even ones, and both on the seventh: each day worth more
// than the one before, an hourglass (a minute at five times the speed) counting as about five
// minutes of income.
const std::array<DailyStreak::Gift, DailyStreak::kDays> DailyStreak::kGifts = {{
    {1, 0},
    {0, 6},
    {2, 0},
    {0, 12},
    {3, 0},
    {0, 18},
    {4, 20},
}};

// A streak day outside the week is clamped, so 0 reads the first gift and 9 the seventh.
const DailyStreak::Gift& DailyStreak::GiftOfDay(int streakDay) {
  return kGifts[static_cast<size_t>(std::clamp(streakDay, 1, kDays) - 1)];
}

int DailyStreak::DayOf(int64_t localTicks) {
  return static_cast<int>(ClockGuard::Held(localTicks) / LastDate::kTicksPerDay) + 1;
}

int DailyStreak::Today(const Clock& clock) {
  return DayOf(ClockGuard::Held(clock.nowUtc) + clock.nowOffset);
}

int DailyStreak::After(int streakDay) {
  return streakDay >= 1 && streakDay < kDays ? streakDay + 1 : 1;
}

int DailyStreak::Offered(const GameData& data, const Clock& clock) {
  // Either field alone marks a claim, so a save that holds a day without a moment still counts as
  // claimed.
  const bool claimed = data.dailyGiftClaimedAt != 0 || data.dailyGiftDay != 0;
  if (!claimed) return 1;
  const int64_t now = ClockGuard::Held(clock.nowUtc);
  if (data.dailyGiftClaimedAt != 0 && now <= data.dailyGiftClaimedAt) return 0;
  // The later of the day recorded and the claim's day by today's zone rules: neither a zone
  // moved east since nor one moved west makes the claim's day earlier than it was.
  int last = data.dailyGiftDay;
  if (data.dailyGiftClaimedAt != 0) {
    last = std::max(last, DayOf(data.dailyGiftClaimedAt + clock.claimOffset));
  }
  const int today = Today(clock);
  if (today <= last) return 0;
  // With the last claim on day 10, a return on day 12 has missed 1 day, within the grace, and the
  // streak goes on; a return on day 13 has missed 2 and starts over.
  const int missed = today - last - 1;
  if (missed > kGraceDays) return 1;
  return After(data.dailyGiftStreak);
}

float DailyStreak::IncomePerMinute(const GameState& state) {
  const int room = state.roomId;
  const auto& tiers = StatManager::shoeTiers[room];
  float total = 0;
  const int spots = OfflineSettlement::SpotCount(state);
  for (int s = 0; s < spots; ++s) {
    const int lvl = state.shoeSpotLevels[s];
    if (lvl <= 0) continue;
    // A spot's shoes run from the one after the previous spot's last up to its own last: if the
    // first two entries were 4 and 9, spot 1 would cover shoes 5 to 9.
    const int first = s == 0 ? 0 : tiers[s - 1] + 1;
    // Counting down meets the highest unlocked id first, and the break keeps each spot to one
    // shoe. A spot with none unlocked adds nothing.
    for (int shoe = tiers[s]; shoe >= first; --shoe) {
      if (!state.unlockedShoes[shoe]) continue;
      total = Money::Add(total, SpotEconomy::MoneyPerMinute(state, s, shoe, lvl));
      break;
    }
  }
  return total;
}

float DailyStreak::IncomeCash(const GameState& state, int minutes) {
  return Money::Held(IncomePerMinute(state) * static_cast<float>(minutes));
}

DailyStreak::Claim DailyStreak::Apply(GameState& state, const Clock& clock) {
  // The offer has to be read before the claim fields below are written, because it is worked out
  // from them. A day of 0 leaves the state untouched.
  const int day = Offered(state, clock);
  if (day == 0) return {};
  const Gift& gift = GiftOfDay(day);
  Claim claim{day, gift.hourglasses, IncomeCash(state, gift.incomeMinutes)};
  if (claim.hourglasses > 0) HourglassUses::Grant(state, claim.hourglasses);
  state.cash = Money::Add(state.cash, claim.cash);
  state.dailyGiftDay = std::min(Today(clock), static_cast<int>(Limits::day.high));
  state.dailyGiftStreak = day;
  // The moment is held the same way Offered holds the current one, so the two compare on one scale
  // and a second claim at the same reading is refused.
  state.dailyGiftClaimedAt = ClockGuard::Held(clock.nowUtc);
  return claim;
}

namespace {

std::string Hourglasses(int count) {
  return std::to_string(count) + (count == 1 ? " hourglass" : " hourglasses");
}

std::string Minutes(int minutes) {
  return std::to_string(minutes) + " minutes of income";
}

}  // namespace

std::string DailyStreak::DayText(int streakDay) {
  return "Day " + std::to_string(std::clamp(streakDay, 1, kDays)) + " of " + std::to_string(kDays);
}

std::string DailyStreak::GiftText(const Gift& gift, float cash, int room) {
  std::string text;
  if (gift.hourglasses > 0) text = Hourglasses(gift.hourglasses);
  if (gift.incomeMinutes > 0) {
    if (!text.empty()) text += " and ";
    text += Utils::SufixMoney(cash, room) + " cash: " + Minutes(gift.incomeMinutes);
  }
  return text;
}

std::string DailyStreak::TomorrowText(int streakDay) {
  // Day 7 is followed by day 1, and that wrap is what selects the new week wording below.
  const int next = After(streakDay);
  const Gift& gift = GiftOfDay(next);
  std::string text;
  if (gift.hourglasses > 0) text = Hourglasses(gift.hourglasses);
  if (gift.incomeMinutes > 0) text += (text.empty() ? "" : " and ") + Minutes(gift.incomeMinutes);
  return (next == 1 ? "Tomorrow a new week: " : "Tomorrow: ") + text;
}

void DailyStreak::KeepLaterClaim(const GameData& replaced, GameData& taken) {
  // The moment decides first and the day breaks a tie, which also settles two saves whose moments
  // are both 0. A full tie leaves `taken` as it is.
  const bool later = replaced.dailyGiftClaimedAt > taken.dailyGiftClaimedAt ||
                     (replaced.dailyGiftClaimedAt == taken.dailyGiftClaimedAt &&
                      replaced.dailyGiftDay > taken.dailyGiftDay);
  if (!later) return;
  // The three fields move together, since Offered reads the streak against the day and moment of
  // the same claim.
  taken.dailyGiftDay = replaced.dailyGiftDay;
  taken.dailyGiftStreak = replaced.dailyGiftStreak;
  taken.dailyGiftClaimedAt = replaced.dailyGiftClaimedAt;
}

}  // namespace game
