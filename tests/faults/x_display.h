// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private Xvfb server for the fault test, and the xdotool steps that find and drive a window.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace tarvine::faults {

class XDisplay {
 public:
  // Tries high display numbers, away from the ones people and other tests take, until a server
  // comes up, and points DISPLAY at it for everything started afterwards.
  XDisplay() {
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> numbers(1000, 30000);
    for (int attempt = 0; attempt < 20; ++attempt) {
      const std::string display = ":" + std::to_string(numbers(random));
      int fds[2];
      if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
      auto server = std::make_unique<ChildProcess>(
          std::vector<std::string>{"Xvfb", display, "-displayfd", std::to_string(fds[1]), "-screen",
                                   "0", "1024x768x24", "-noreset", "-nolisten", "tcp"});
      ::close(fds[1]);
      pollfd ready{fds[0], POLLIN, 0};
      char c = 0;
      const int patience = static_cast<int>(std::chrono::milliseconds(kPatience).count());
      const bool up = ::poll(&ready, 1, patience) == 1 && ::read(fds[0], &c, 1) == 1;
      ::close(fds[0]);
      if (up) {
        server_ = std::move(server);
        ::setenv("DISPLAY", display.c_str(), 1);
        return;
      }
    }
    throw std::runtime_error("Xvfb did not start");
  }

 private:
  std::unique_ptr<ChildProcess> server_;
};

// The id of the visible top-level window of that title, or empty when none came within
// kPatience or its program has ended.
inline std::string WaitForWindow(const std::string& title, const std::function<bool()>& ended) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < end && !ended()) {
    std::string id = Output({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
    if (!id.empty()) return id.substr(0, id.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

// Keys reach the window that has the input focus; without a window manager nothing gives it.
inline void TypeInto(const std::string& window, const std::vector<std::string>& keys) {
  std::vector<std::string> argv{"xdotool", "windowfocus", "--sync", window, "key", "--delay", "50"};
  argv.insert(argv.end(), keys.begin(), keys.end());
  Output(argv);
}

}  // namespace tarvine::faults
