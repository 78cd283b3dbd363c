// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/deal_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/layout/geometry.h"
#include "core/session/command_line.h"
#include "core/session/session.h"
#include "support/dump.h"

namespace tarvine {
namespace {

TEST(ParseDealNumber, DecimalDigitsUpToTheLargestState) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> number;
  } cases[] = {
      {"0", 0u},
      {"2442628581", 2442628581u},
      {"4294967295", 4294967295u},
      {"0000000007", 7u},
      {"4294967296", std::nullopt},
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"12a", std::nullopt},
      {" 12", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDealNumber(c.text), c.number) << '"' << c.text << '"';
  }
}

TEST(CommandLine, NothingOrOneDealWithItsNumber) {
  const struct {
    std::vector<const char*> args;
    bool valid;
    std::optional<std::uint32_t> deal;
  } cases[] = {
      {{}, true, std::nullopt},
      {{"--deal", "2442628581"}, true, 2442628581u},
      {{"--deal", "0"}, true, 0u},
      {{"--deal"}, false, std::nullopt},
      {{"--deal", "4294967296"}, false, std::nullopt},
      {{"--deal", "twelve"}, false, std::nullopt},
      {{"--deal", "1", "--deal", "2"}, false, std::nullopt},
      {{"--deal", "1", "extra"}, false, std::nullopt},
      {{"--deal=1"}, false, std::nullopt},
      {{"12"}, false, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const char* arg : c.args) line += std::string(arg) + " ";
    SCOPED_TRACE(line);
    const CommandLine read = ReadCommandLine(c.args);
    EXPECT_EQ(read.Valid, c.valid);
    EXPECT_EQ(read.Deal, c.deal);
  }
}

// A session as the window starts it, by the time of day or at a deal's number, drawn at its
// first size.
class Started {
 public:
  explicit Started(std::optional<std::uint32_t> deal) {
    if (deal) {
      session.StartAtDeal(*deal);
    } else {
      session.Start(10, 20, 30, 570);
    }
    session.Resize(geometry::InitialClientWidth, geometry::InitialClientHeight);
    session.Show();
  }
  std::uint32_t Number() { return session.View().DealNumber; }
  void DealAgain() { session.Choose(Command::Deal); }

  MemoryStorage storage;
  BitmapFileDecoder decoder;
  Session session{storage, decoder};
};

// Everything the table shows: the piles, the reserve and the drawing, portrait included.
void ExpectSameTable(Started& a, Started& b) {
  EXPECT_EQ(Dump(a.session.game), Dump(b.session.game));
  EXPECT_EQ(*a.session.View().Base, *b.session.View().Base);
}

TEST(DealNumber, TheTimeOfDaysDealIsNumberedByItsSeed) {
  Started byTime(std::nullopt);
  EXPECT_EQ(byTime.Number(), Random::SeedFromTimeOfDay(10, 20, 30, 57));
}

TEST(DealNumber, StartedAtADealsNumberTheSameTableAndTheSameDealsAfterIt) {
  Started byTime(std::nullopt);
  Started byNumber(byTime.Number());
  EXPECT_EQ(byNumber.Number(), byTime.Number());
  ExpectSameTable(byTime, byNumber);

  byTime.DealAgain();
  byNumber.DealAgain();
  EXPECT_NE(byTime.Number(), Random::SeedFromTimeOfDay(10, 20, 30, 57));
  EXPECT_EQ(byNumber.Number(), byTime.Number());
  ExpectSameTable(byTime, byNumber);

  // The second deal's own number gives that deal too.
  Started bySecond(byTime.Number());
  ExpectSameTable(byTime, bySecond);
}

TEST(DealNumber, DifferentNumbersDealDifferentTables) {
  Started one(2442628581u);
  Started other(2442628582u);
  EXPECT_NE(Dump(one.session.game), Dump(other.session.game));
}

}  // namespace
}  // namespace tarvine
