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
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace tarvine::faults {

class XDisplay {
 public:
  // The server picks a display number no other server holds (its lock files decide) and writes
  // it to the pipe once it takes connections, as the end-to-end tests start theirs; a server
  // that cannot start closes the pipe. DISPLAY then points at it for everything started
  // afterwards.
  XDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x768x24", "-noreset", "-nolisten", "tcp"});
    ::close(fds[1]);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    std::string line;
    while (line.empty() || line.back() != '\n') {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd ready{fds[0], POLLIN, 0};
      char c = 0;
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) != 1 ||
          ::read(fds[0], &c, 1) != 1)
        break;
      line += c;
    }
    ::close(fds[0]);
    if (line.size() < 2 || line.back() != '\n') throw std::runtime_error("Xvfb did not start");
    line.pop_back();
    ::setenv("DISPLAY", (":" + line).c_str(), 1);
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

// Whether a drop-down menu is open. Of the windows shown, a menu is the one that places itself,
// bypassing any window manager.
inline bool MenuOpen() {
  const std::string ids = Output({"xdotool", "search", "--onlyvisible", "--name", ""});
  std::size_t from = 0;
  for (std::size_t end; (end = ids.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string info = Output({"xwininfo", "-id", ids.substr(from, end - from)});
    if (info.find("Override Redirect State: yes") != std::string::npos) return true;
  }
  return false;
}

// Opens a menu of the window by its access key and waits until it shows, so that the key of an
// item sent next reaches the menu, not the window. False when no menu opened within kPatience.
// Keys reach the window that has the input focus; without a window manager nothing gives it.
inline bool OpenMenu(const std::string& window, const std::string& key) {
  Output({"xdotool", "windowfocus", "--sync", window, "key", key});
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (!MenuOpen()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Sends a key to whatever has the input focus.
inline void PressKey(const std::string& key) { Output({"xdotool", "key", key}); }

}  // namespace tarvine::faults
