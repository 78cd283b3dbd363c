// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/lowtimes.h"

namespace tarvine::inline core {

// Builds the default table, decides from a finished game's time what to announce and record, and
// inserts and lists entries. PlanEndGame changes nothing itself; it returns a plan, and
// InsertLowTime does the table update that RecordLowTime calls for.
LowTimes DefaultLowTimes() {
  LowTimes table;
  for (int i = 1; i <= LowTimes::size(); ++i) {
    table[i] = {std::string(kDefaultLowTimeName), static_cast<std::int16_t>(i * 100)};
  }
  return table;
}

std::string TimeToBeatText(std::int32_t bestTime) {
  return "Time to beat: " + std::to_string(bestTime);
}

EndGamePlan PlanEndGame(std::int32_t elapsed, bool won, std::int32_t bestTime,
                        const LowTimes& lowTimes, bool cheatMode) {
  EndGamePlan plan;
  const std::int32_t tenth = lowTimes[10].Time;
  if (elapsed <= 0 || !won) return plan;
  // A time equal to the tenth entry gets past this only as a personal best.
  if (elapsed >= bestTime && elapsed >= tenth) return plan;

  plan.ShowMessage = true;
  plan.Message = "Good job!  Your time was " + std::to_string(elapsed) + ".";
  if (elapsed < bestTime) {
    plan.NewBestTime = true;
    plan.Label1Text = TimeToBeatText(elapsed);
    plan.Message += "  You got a new personal best.";
  }
  plan.RecordLowTime = elapsed <= tenth && !cheatMode;
  return plan;
}

void InsertLowTime(LowTimes& lowTimes, const TLowTime& entry) {
  // With the default table, a time of 300 lands at entry 3, the old 300 moves to 4 and the 1000 is
  // dropped.
  lowTimes[10] = entry;
  for (int i = 9; i >= 1; --i) {
    if (lowTimes[i].Time >= entry.Time) {
      lowTimes[i + 1] = lowTimes[i];
      lowTimes[i] = entry;
    }
  }
}

std::vector<std::string> LowTimesLines(const LowTimes& lowTimes) {
  std::vector<std::string> lines;
  for (const TLowTime& entry : lowTimes) {
    lines.push_back(entry.Name + "    " + std::to_string(entry.Time));
  }
  return lines;
}

}  // namespace tarvine::inline core
