// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stops a child's main thread at the entry and the exit of each of its system calls, so that a
// test can end it at any chosen point of a sequence of calls.

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tarvine::faults {

struct SyscallStop {
  bool entry = false;
  // At an exit, the number and arguments of the call that ends there.
  std::uint64_t number = 0;
  std::uint64_t args[6] = {};
  std::int64_t result = 0;  // at an exit
};

class SyscallTracer {
 public:
  explicit SyscallTracer(pid_t pid) : pid_(pid) {
    int status = 0;
    if (::ptrace(PTRACE_SEIZE, pid_, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0 ||
        ::ptrace(PTRACE_INTERRUPT, pid_, 0, 0) != 0 || ::waitpid(pid_, &status, __WALL) != pid_) {
      throw std::runtime_error("cannot trace " + std::to_string(pid_));
    }
  }
  SyscallTracer(const SyscallTracer&) = delete;
  SyscallTracer& operator=(const SyscallTracer&) = delete;

  // Lets the thread run to its next system-call stop, passing on the signals it gets on the
  // way; nothing once it has ended.
  std::optional<SyscallStop> Next() {
    int signal = 0;
    for (;;) {
      int status = 0;
      if (::ptrace(PTRACE_SYSCALL, pid_, 0, signal) != 0) return std::nullopt;
      if (::waitpid(pid_, &status, __WALL) != pid_ || !WIFSTOPPED(status)) return std::nullopt;
      signal = 0;
      if (WSTOPSIG(status) == (SIGTRAP | 0x80)) return Current();
      if ((status >> 16) == 0) signal = WSTOPSIG(status);
    }
  }

  // The file name a call's argument points at.
  std::string ReadString(std::uint64_t address) const {
    const int mem =
        ::open(("/proc/" + std::to_string(pid_) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (mem < 0) return {};
    char buffer[4096] = {};
    const ssize_t n = ::pread(mem, buffer, sizeof buffer - 1, static_cast<off_t>(address));
    ::close(mem);
    return n > 0 ? std::string(buffer) : std::string();
  }

  // From a stop, lets the thread run on untraced.
  void Detach() const { ::ptrace(PTRACE_DETACH, pid_, 0, 0); }

 private:
  SyscallStop Current() {
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) {
      throw std::runtime_error("no system-call information");
    }
    SyscallStop stop;
    stop.entry = info.op == PTRACE_SYSCALL_INFO_ENTRY;
    if (stop.entry) {
      stop.number = info.entry.nr;
      for (int i = 0; i < 6; ++i) stop.args[i] = info.entry.args[i];
      call_ = stop;
    } else {
      stop = call_;
      stop.entry = false;
      stop.result = info.exit.rval;
    }
    return stop;
  }

  pid_t pid_;
  SyscallStop call_;
};

}  // namespace tarvine::faults
