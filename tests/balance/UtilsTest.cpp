#include "game/rules/balance/Utils.h"

#include <limits>

#include "BalanceTest.h"

using game::Utils;

namespace {

class UtilsTest : public BalanceTest {};

// One amount as every room prints it, in the en, de and fr number formats (fr groups with a
// narrow no-break space).
struct MoneyRow {
  float num;
  const char* en;
  const char* enUgli;
  const char* de;
  const char* deUgli;
  const char* fr;
  const char* frUgli;
};

const MoneyRow kMoney[] = {
    {0, "0", "0 ugli", "0", "0 ugli", "0", "0 ugli"},
    {999, "999", "999 ugli", "999", "999 ugli", "999", "999 ugli"},
    {1234.5f, "1,235", "1,235 ugli", "1.235", "1.235 ugli", "1\u202f235", "1\u202f235 ugli"},
    {12345, "12,345", "12,345 ugli", "12.345", "12.345 ugli", "12\u202f345", "12\u202f345 ugli"},
    {999999, "999,999", "999,999 ugli", "999.999", "999.999 ugli", "999\u202f999",
     "999\u202f999 ugli"},
    {1e6f, "1.00 mil", "1.00 bigli", "1,00 mil", "1,00 bigli", "1,00 mil", "1,00 bigli"},
    {1.5e6f, "1.50 mil", "1.50 bigli", "1,50 mil", "1,50 bigli", "1,50 mil", "1,50 bigli"},
    {123456789.0f, "123.46 mil", "123.46 bigli", "123,46 mil", "123,46 bigli", "123,46 mil",
     "123,46 bigli"},
    {2.5e9f, "2.50 bil", "2.50 bagli", "2,50 bil", "2,50 bagli", "2,50 bil", "2,50 bagli"},
    {4.96e12f, "4.96 tril", "4.96 tribli", "4,96 tril", "4,96 tribli", "4,96 tril", "4,96 tribli"},
    {4.5e36f, "4500.00 decil", "4500.00 dekabli", "4500,00 decil", "4500,00 dekabli",
     "4500,00 decil", "4500,00 dekabli"},
};

TEST_F(UtilsTest, SufixMoneyInEveryRoomAndNumberFormat) {
  struct Format {
    const char* locale;
    const char* MoneyRow::*plain;
    const char* MoneyRow::*ugli;
  };
  const Format formats[] = {{"en", &MoneyRow::en, &MoneyRow::enUgli},
                            {"de", &MoneyRow::de, &MoneyRow::deUgli},
                            {"fr", &MoneyRow::fr, &MoneyRow::frUgli}};
  for (const Format& format : formats) {
    engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale(format.locale));
    for (int room = 0; room < 8; ++room) {
      for (const MoneyRow& row : kMoney) {
        EXPECT_EQ(Utils::SufixMoney(row.num, room),
                  room <= 3 ? row.*format.plain : row.*format.ugli)
            << format.locale << " room " << room << " amount " << row.num;
      }
    }
  }
}

TEST_F(UtilsTest, SufixMoneyEdges) {
  struct Case {
    int room;
    float num;
    const char* expected;
  };
  const Case cases[] = {
      // the largest float below a million has a single-precision logarithm of exactly 6
      {0, 999999.9375f, "1.00 mil"},
      {0, 999999.4375f, "999,999"},
      // rounding may carry a value to 1000.00 without moving it to the next suffix
      {0, 999995008.0f, "1000.00 mil"},
      {0, 1e33f, "1.00 decil"},
      {7, 9.999e36f, "9999.00 dekabli"},
      {0, std::numeric_limits<float>::max(), "340282.30 decil"},
      {0, 1234567.5f, "1.23 mil"},
      // below zero the logarithm is not a number: plain amounts with their sign
      {0, -5e6f, "-5,000,000"},
      {4, -1234.5f, "-1,235 ugli"},
      {0, -0.25f, "0"},
      {0, std::numeric_limits<float>::infinity(), "Infinity decil"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::SufixMoney(c.num, c.room), c.expected)
        << "room " << c.room << " amount " << c.num;
  }
}

TEST_F(UtilsTest, RoundsToSevenDigitsThenToPlacesHalvesAwayFromZero) {
  struct Case {
    float value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {0.5f, 0, "1"},
      {2.5f, 0, "3"},
      {-2.5f, 0, "-3"},
      {0.125f, 2, "0.13"},
      // 1.005 is stored as 1.00499999523; its seven digits 1.005000 round up
      {1.005f, 2, "1.01"},
      // 1234567.5 first becomes 1234568 (seven digits), 1234568.5 becomes 1234569
      {1234567.5f, 0, "1,234,568"},
      {1234568.5f, 0, "1,234,569"},
      // 9999999.5 carries into an eighth digit
      {9999999.5f, 0, "10,000,000"},
      {16777216.0f, 0, "16,777,220"},
      {0.0001234567f, 2, "0.00"},
      // 0.005 is stored as 0.00499999989 and still rounds up; 0.004999999 has seven nines
      {0.005f, 2, "0.01"},
      {0.004999999f, 2, "0.00"},
      {1e-30f, 2, "0.00"},
      // whole amounts past what a 64-bit integer holds, and amounts with few true digits
      {3e19f, 0, "30,000,000,000,000,000,000"},
      {16777215.0f, 0, "16,777,220"},
      {1234.75f, 1, "1,234.8"},
      {1234.5678f, 2, "1,234.57"},
      {0.1f, 2, "0.10"},
      {std::numeric_limits<float>::quiet_NaN(), 2, "NaN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::FormatFixed(c.value, c.decimals, ",", "."), c.expected)
        << "value " << c.value << " decimals " << c.decimals;
  }
}

TEST_F(UtilsTest, TimePrefix) {
  struct Case {
    int seconds;
    const char* expected;
  };
  const Case cases[] = {
      {0, "00:00"},        {5, "00:05"},          {59, "00:59"},       {60, "01:00"},
      {75, "01:15"},       {599, "09:59"},        {600, "10:00"},      {3599, "59:59"},
      {3600, "01:00:00"},  {3661, "01:01:01"},    {35999, "09:59:59"}, {36000, "10:00:00"},
      {90061, "25:01:01"}, {360000, "100:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::TimePrefix(c.seconds), c.expected) << c.seconds;
}

}  // namespace
