// SPDX-License-Identifier: GPL-3.0-or-later
// tarvine-solve STATE                the winning steps for the deal from generator state STATE
// tarvine-solve --time HH:MM:SS.cc   the same for the deal of a start-up at that time of day
// tarvine-solve --sample N [S]       how many of N deals, from states drawn from S, are won
// tarvine-solve --hint STATE         the hint the game gives at the start of that deal, in words
// --limit POSITIONS bounds the positions looked at per deal; --tables DIR also writes the table
// as the window shows it after the deal and after each step but the winning one, as binary
// pixmaps DIR/0.ppm, DIR/1.ppm, ...

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/deal_number.h"
#include "core/rules/no_window.h"
#include "core/rules/random.h"
#include "core/solve/hint.h"
#include "core/solve/solver.h"
#include "deal_at.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tarvine-solve [--limit POSITIONS] [--tables DIR] STATE\n"
               "       tarvine-solve [--limit POSITIONS] [--tables DIR] --time HH:MM:SS.cc\n"
               "       tarvine-solve [--limit POSITIONS] --sample N [SEED]\n"
               "       tarvine-solve --hint STATE\n");
  return 2;
}

bool ParseNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 0);
  return end != text && *end == '\0';
}

bool WriteTables(const std::string& dir, std::uint32_t state,
                 const std::vector<tarvine::SolveStep>& steps) {
  const std::vector<tarvine::Bitmap> tables = tarvine::TablesAlong(state, steps);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::ofstream file(dir + "/" + std::to_string(i) + ".ppm", std::ios::binary);
    file << tarvine::Ppm(tables[i]);
    if (!file) return false;
  }
  return true;
}

int SolveOne(std::uint32_t state, long limit, const std::string& tablesDir) {
  const tarvine::SolveResult result = tarvine::Solve(state, limit);
  if (!result.won) {
    std::fprintf(stderr, "no win found within %ld positions\n", result.positions);
    return 1;
  }
  if (!tablesDir.empty() && !WriteTables(tablesDir, state, result.steps)) {
    std::fprintf(stderr, "cannot write the tables into %s\n", tablesDir.c_str());
    return 1;
  }
  std::fputs(tarvine::StepLines(result.steps).c_str(), stdout);
  return 0;
}

int Hint(std::uint32_t state, long limit) {
  tarvine::Game game;
  tarvine::NoWindow quiet;
  game.Rng.SetState(state);
  Deal(game, quiet);
  tarvine::HintBounds bounds;
  bounds.Positions = limit;
  tarvine::HintJob job(game, bounds);
  job.Run();
  std::puts(tarvine::HintWords(game, job.Answer()).c_str());
  return 0;
}

int Sample(long deals, std::uint32_t seed, long limit) {
  tarvine::Random states(seed);
  long won = 0;
  for (long d = 0; d < deals; ++d) {
    const std::uint32_t state = tarvine::DrawDealNumber(states);
    const tarvine::SolveResult result = tarvine::Solve(state, limit);
    won += result.won ? 1 : 0;
    std::printf("%u %s %ld\n", state, result.won ? "won" : "not won", result.positions);
  }
  std::printf("won %ld of %ld deals\n", won, deals);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  long limit = 200000;
  bool sample = false;
  bool hint = false;
  std::optional<std::uint32_t> timeSeed;
  std::string tablesDir;
  unsigned long long numbers[2] = {0, 1};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    unsigned long long value = 0;
    if (arg == "--limit" && hasValue && ParseNumber(argv[i + 1], value)) {
      limit = static_cast<long>(value);
      ++i;
    } else if (arg == "--time" && hasValue && !timeSeed) {
      timeSeed = tarvine::SeedAtTimeOfDay(argv[++i]);
      if (!timeSeed) return Usage();
    } else if (arg == "--tables" && hasValue) {
      tablesDir = argv[++i];
    } else if (arg == "--sample") {
      sample = true;
    } else if (arg == "--hint") {
      hint = true;
    } else if (count < 2 && ParseNumber(argv[i], value)) {
      numbers[count++] = value;
    } else {
      return Usage();
    }
  }

  if (sample) {
    if (count == 0 || hint || timeSeed || !tablesDir.empty()) return Usage();
    return Sample(static_cast<long>(numbers[0]), static_cast<std::uint32_t>(numbers[1]), limit);
  }
  if (count != (timeSeed ? 0 : 1)) return Usage();
  if (hint) {
    if (timeSeed || !tablesDir.empty()) return Usage();
    return Hint(static_cast<std::uint32_t>(numbers[0]), limit);
  }
  const std::uint32_t state = timeSeed ? *timeSeed : static_cast<std::uint32_t>(numbers[0]);
  return SolveOne(state, limit, tablesDir);
}
