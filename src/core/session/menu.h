// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's menu bar as data, in order: each menu's title and items with their
// component names, captions ("&" before the access key), hints, shortcuts and ticks, and the one
// command on the bar itself. Every front end builds its menus from this; what each item does is
// the session's Command.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tarvine::inline core {

// The menu bar's commands, which the Deal and Pause buttons give as well.
enum class Command {
  Deal,
  Pause,
  ShowLowTimes,
  ClearLowTimes,
  Exit,
  Deck,
  DragCards,
  Autopause,
  Undo,
  Help,
  About,
};
inline constexpr std::size_t kCommandCount = 11;

struct MenuItem {
  std::string_view Name;  // the component's name; empty for a separator line
  std::string_view Caption;
  std::optional<Command> Id;  // none for a separator and a menu's title
  std::string_view Hint;      // the status tip; empty for none
  std::string_view Shortcut;  // "F2", "Ctrl+Z"; empty for none
  bool Checkable = false;
};

struct MenuBarEntry {
  MenuItem Title;                   // a menu's title, or a command on the bar itself
  std::span<const MenuItem> Items;  // the menu's items; none for a command
};

// An item that carries out a command; a ticked one; a menu's title.
constexpr MenuItem Item(std::string_view name, std::string_view caption, Command id,
                        std::string_view hint = {}, std::string_view shortcut = {}) {
  return {name, caption, id, hint, shortcut, false};
}
constexpr MenuItem Tick(std::string_view name, std::string_view caption, Command id,
                        std::string_view hint) {
  return {name, caption, id, hint, {}, true};
}
constexpr MenuItem Title(std::string_view name, std::string_view caption, bool ticked = false) {
  return {name, caption, std::nullopt, {}, {}, ticked};
}
inline constexpr MenuItem kSeparator{};

inline constexpr MenuItem kGameMenu[] = {
    Item("Deal1", "&Deal", Command::Deal, "Deal a new game", "F2"),
    Item("Pause1", "Pause", Command::Pause, "Pauses the game", "F3"),
    kSeparator,
    Item("HighScores1", "Low &Times...", Command::ShowLowTimes, "Show low time record list", "F10"),
    Item("ClearHighScores1", "&Clear Low Times", Command::ClearLowTimes,
         "Erase the record low times"),
    kSeparator,
    Item("Exit1", "E&xit", Command::Exit, "Stop playing Tarvine"),
};

inline constexpr MenuItem kOptionsMenu[] = {
    Item("Deck1", "&Deck...", Command::Deck, "Change the card backs"),
    kSeparator,
    Tick("DragCards", "Drag Cards", Command::DragCards, "Use drag card interface"),
    Tick("Autopause1", "Autopause", Command::Autopause,
         "Automatically pause when not playing Tarvine"),
};

inline constexpr MenuItem kHelpMenu[] = {
    Item("Help2", "&Help...", Command::Help, {}, "F1"),
    Item("AboutTarvine1", "&About Tarvine", Command::About, "Show who made Tarvine"),
};

// Options1's tick is cheat mode; Undo1 is a command of the bar itself.
inline constexpr std::array<MenuBarEntry, 4> kMenuBar{{
    {Title("Game1", "&Game"), kGameMenu},
    {Title("Options1", "&Options", true), kOptionsMenu},
    {Item("Undo1", "&Undo", Command::Undo, {}, "Ctrl+Z"), {}},
    {Title("Help1", "&Help"), kHelpMenu},
}};

// The item of a command, wherever it stands on the bar.
constexpr const MenuItem& MenuItemOf(Command command) {
  for (const MenuBarEntry& entry : kMenuBar) {
    if (entry.Title.Id == command) return entry.Title;
    for (const MenuItem& item : entry.Items) {
      if (item.Id == command) return item;
    }
  }
  return kSeparator;
}

}  // namespace tarvine::inline core
