// tarvine-solve STATE            the winning steps for the deal from generator state STATE
// tarvine-solve --sample N [S]   how many of N deals, from states drawn from S, are won
// Both take --limit POSITIONS, the most positions looked at per deal.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/random.h"
#include "solver.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tarvine-solve [--limit POSITIONS] STATE\n"
               "       tarvine-solve [--limit POSITIONS] --sample N [SEED]\n");
  return 2;
}

bool ParseNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 0);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long limit = 200000;
  bool sample = false;
  unsigned long long numbers[2] = {0, 1};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    unsigned long long value = 0;
    if (arg == "--limit" && i + 1 < argc && ParseNumber(argv[i + 1], value)) {
      limit = static_cast<long>(value);
      ++i;
    } else if (arg == "--sample") {
      sample = true;
    } else if (count < 2 && ParseNumber(argv[i], value)) {
      numbers[count++] = value;
    } else {
      return Usage();
    }
  }
  if (count == 0 || (!sample && count != 1)) return Usage();

  if (!sample) {
    const tarvine::SolveResult result =
        tarvine::Solve(static_cast<std::uint32_t>(numbers[0]), limit);
    if (!result.won) {
      std::fprintf(stderr, "no win found within %ld positions\n", result.positions);
      return 1;
    }
    std::fputs(tarvine::StepLines(result.steps).c_str(), stdout);
    return 0;
  }
  tarvine::Random states(static_cast<std::uint32_t>(numbers[1]));
  const long deals = static_cast<long>(numbers[0]);
  long won = 0;
  for (long d = 0; d < deals; ++d) {
    const std::uint32_t state = static_cast<std::uint32_t>(states.Next(0x10000)) << 16 |
                                static_cast<std::uint32_t>(states.Next(0x10000));
    const tarvine::SolveResult result = tarvine::Solve(state, limit);
    won += result.won ? 1 : 0;
    std::printf("%u %s %ld\n", state, result.won ? "won" : "not won", result.positions);
  }
  std::printf("won %ld of %ld deals\n", won, deals);
  return 0;
}
