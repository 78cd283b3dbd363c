// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table of the ten lowest winning times, and what EndGame decides at the end of a game.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/arrays/array1.h"
#include "core/rules/clock.h"

namespace tarvine::inline core {

// One entry. Name is UTF-8, at most 255 characters; on disk it becomes a length byte and 255
// Windows-1252 bytes.
struct TLowTime {
  std::string Name;
  std::int16_t Time = 0;
  bool operator==(const TLowTime&) const = default;
};

// Ordered by ascending Time: entry 1 is the best, entry 10 the one a new low time must not exceed.
using LowTimes = Array1<TLowTime, 10>;

inline constexpr std::string_view kDefaultLowTimeName = "Knock Me Off!";
// The best time starts at the clock's ceiling: a win any faster is a personal best.
inline constexpr std::int32_t kInitialBestTime = ClockCeiling;

inline constexpr std::string_view kNamePromptCaption = "Congrats!";
inline constexpr std::string_view kNamePrompt = "You got a low time.  Please enter your name.";
inline constexpr std::string_view kClearLowTimesQuestion =
    "Are you sure you want to delete these low times?";

// Entry i is "Knock Me Off!" with i * 100.
LowTimes DefaultLowTimes();

// "Time to beat: " and the time, the text of Label1 when no hint shows.
std::string TimeToBeatText(std::int32_t bestTime);

// What EndGame does after stopping the clock and hiding the carried image, in its order.
struct EndGamePlan {
  bool ShowMessage = false;  // the plain message box with Message
  std::string Message;
  bool NewBestTime = false;  // BestTime becomes the elapsed time and Label1 shows Label1Text
  std::string Label1Text;
  // Ask for the name, insert the entry, show the low-times window; the elapsed time is then at
  // most the tenth entry's and fits a Time.
  bool RecordLowTime = false;
};

EndGamePlan PlanEndGame(std::int32_t elapsed, bool won, std::int32_t bestTime,
                        const LowTimes& lowTimes, bool cheatMode);

// The entry overwrites entry 10, then every place from 9 up to 1 whose time is not below the
// entry's moves down one and takes the entry: in an ordered table it lands below the last smaller
// time and above every equal or greater one, and the old tenth entry is dropped.
void InsertLowTime(LowTimes& lowTimes, const TLowTime& entry);

// The low-times window's lines: the name, four blanks, the time.
std::vector<std::string> LowTimesLines(const LowTimes& lowTimes);

}  // namespace tarvine::inline core
