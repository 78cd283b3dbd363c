// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solve/solver.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "core/layout/places.h"
#include "core/rules/drop_rules.h"
#include "core/rules/no_window.h"
#include "core/solve/position_key.h"

namespace tarvine::inline core {
namespace {

// The two court piles, six lower build piles and six stacks two bytes each, the completed suits,
// then the reserve's cards.
using SearchKey = PositionKey<2 * 2 + 6 * 2 + 6 * 2 + 1 + 52>;

// What distinguishes one position from another for the rules ahead. Build piles of one kind
// are alike, and so are stacks down to their last card; their order is left out.
SearchKey Key(const Game& game) {
  std::array<std::uint16_t, 2> court{};
  std::array<std::uint16_t, 6> lower{};
  std::array<std::uint16_t, 6> stacks{};
  int nLower = 0;
  int nStacks = 0;
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      const TPile& p = game.Pile(col, row);
      if (!p.Outlined) continue;
      if (p.IsStack) {
        // A stack still holding several cards is told apart by its place and its slot.
        std::uint16_t token = 0;
        if (!p.Empty && p.StackIndex < 6) {
          token = static_cast<std::uint16_t>(0x100 * (col * 8 + row) + p.StackIndex * 2 +
                                             (p.FaceUp ? 1 : 0));
        } else if (!p.Empty) {
          token = p.StackCards[6];
        }
        stacks[static_cast<std::size_t>(nStacks++)] = token;
        continue;
      }
      const std::uint16_t token =
          p.Empty ? 0 : static_cast<std::uint16_t>(p.BottomCard * 0x100 + p.TopCard);
      if (row == 1) {
        court[col == 1 ? 0 : 1] = token;
      } else {
        lower[static_cast<std::size_t>(nLower++)] = token;
      }
    }
  }
  std::sort(court.begin(), court.end());
  std::sort(lower.begin(), lower.end());
  std::sort(stacks.begin(), stacks.end());
  SearchKey key;
  for (std::uint16_t v : court) key.Put16(v);
  for (std::uint16_t v : lower) key.Put16(v);
  for (std::uint16_t v : stacks) key.Put16(v);
  key.Put(static_cast<std::uint8_t>(game.CompletedSuits));
  for (int i = 1; i <= game.ReserveCount; ++i) key.Put(game.Deck[i]);
  return key;
}

// Empty places that take the same cards: either court pile, any lower build pile, any used-up
// stack.
int EmptyKind(int col, int row) {
  if (!IsBuildColumn(col)) return 2;
  return row == 1 ? 0 : 1;
}

struct Child {
  SolveStep step;
  Game game;
  int rank;  // lower is tried first, from 0 to kLastRank
  bool won;
};
constexpr int kLastRank = 4;

// Every pick that takes cards, followed by every drop that the rules accept.
std::vector<Child> Children(const Game& game) {
  std::vector<Child> out;
  out.reserve(32);
  NoWindow quiet;
  auto tryPick = [&](std::int16_t col, std::int16_t row) {
    Game picked = game;
    PickCard(picked, quiet, col, row, 100, 100);
    if (!picked.Window.TempPicVisible) {
      if (picked.Pile(col, row) != game.Pile(col, row))
        out.push_back({{col, row, false, 0, 0}, picked, 0, false});
      return;
    }
    std::array<bool, 3> triedEmpty{};
    for (std::int16_t c = 1; c <= 4; ++c) {
      for (std::int16_t r = 1; r <= 4; ++r) {
        if (IsButtonSlot(c, r)) continue;
        const TPile& target = game.Pile(c, r);
        if (target.Empty) {
          const auto kind = static_cast<std::size_t>(EmptyKind(c, r));
          // One empty place of a kind stands for all; and moving a whole run from one empty
          // place to another of the same kind gains nothing.
          if (triedEmpty[kind] ||
              (IsBuildColumn(col) && static_cast<int>(kind) == EmptyKind(col, row)))
            continue;
          triedEmpty[kind] = true;
        }
        if (!DropAccepted(picked, c, r)) continue;
        Game placed = picked;
        const bool won = PlaceCard(placed, quiet, c, r);
        const bool completes = won || placed.CompletedSuits > game.CompletedSuits;
        int rank = 3;
        if (completes) {
          rank = 0;
        } else if (!target.Empty) {
          rank = col == ReserveColumn ? 2 : 1;
        } else if (col == ReserveColumn) {
          rank = 4;
        }
        out.push_back({{col, row, true, c, r}, placed, rank, won});
      }
    }
  };
  for (std::int16_t col = 1; col <= 4; ++col) {
    for (std::int16_t row = 1; row <= 4; ++row) {
      if (game.Pile(col, row).Outlined && !game.Pile(col, row).Empty) tryPick(col, row);
    }
  }
  for (std::int16_t row = 1; row <= game.ReserveCount; ++row) tryPick(5, row);
  return out;
}

// At most, for each of the eight build piles and the six stacks that are outlined: whether it is
// empty, then its two cards, or its slot, its face and the six cards of a stack; then the
// completed suits and the reserve's cards.
using PathKey = PositionKey<8 * 3 + 6 * 9 + 1 + 52>;

// Everything the rules ahead read, each pile in its place: along a path, whose later steps name
// piles by place, positions alike in this sense are interchangeable.
PathKey ExactKey(const Game& game) {
  PathKey key;
  for (int col = 1; col <= 4; ++col) {
    for (int row = 1; row <= 4; ++row) {
      const TPile& p = game.Pile(col, row);
      if (!p.Outlined) continue;
      key.Put(p.Empty ? 'e' : 'f');
      if (p.Empty) continue;
      if (p.IsStack) {
        key.Put(static_cast<std::uint8_t>(p.StackIndex));
        key.Put(p.FaceUp ? 'u' : 'd');
        for (int slot = p.StackIndex; slot <= 6; ++slot) key.Put(p.StackCards[slot]);
      } else {
        key.Put(p.BottomCard);
        key.Put(p.TopCard);
      }
    }
  }
  key.Put(static_cast<std::uint8_t>(game.CompletedSuits));
  for (int i = 1; i <= game.ReserveCount; ++i) key.Put(game.Deck[i]);
  return key;
}

// One pass: from each position on the path, the farthest later position reachable in fewer
// steps (none, one or two) than the path takes to it, or a win within two steps.
bool ShortenOnce(const Game& start, std::vector<SolveStep>& path) {
  const std::size_t n = path.size();
  std::vector<Game> positions{start};
  std::unordered_map<PathKey, std::size_t, PathKey::Hash> latest;
  for (std::size_t j = 0; j < n; ++j) {
    latest[ExactKey(positions.back())] = j;
    bool won = false;
    positions.push_back(Apply(positions.back(), path[j], won));
  }
  // Where a way leads on the path: n for a win, 0 where it leaves the path.
  auto reach = [&](const Child& child) -> std::size_t {
    if (child.won) return n;
    const auto found = latest.find(ExactKey(child.game));
    return found == latest.end() ? 0 : found->second;
  };

  std::vector<SolveStep> out;
  bool shorter = false;
  std::size_t i = 0;
  while (i < n) {
    std::size_t to = latest[ExactKey(positions[i])];
    std::vector<SolveStep> way;
    if (to <= i) {
      to = i + 1;
      way = {path[i]};
      for (const Child& first : Children(positions[i])) {
        if (reach(first) > to) {
          to = reach(first);
          way = {first.step};
        }
        if (first.won || to == n) continue;
        for (const Child& second : Children(first.game)) {
          if (reach(second) > to + 1) {
            to = reach(second);
            way = {first.step, second.step};
          }
        }
      }
    }
    shorter = shorter || way.size() < to - i;
    out.insert(out.end(), way.begin(), way.end());
    i = to;
  }
  path = std::move(out);
  return shorter;
}

// One position on the search's way down: its moves, in the order they are tried, and the next.
struct Frame {
  std::vector<Child> children;
  std::vector<std::size_t> order;
  std::size_t next = 0;
};

// The moves of a position by rank, and within a rank in the order found.
Frame FrameOf(const Game& game) {
  Frame frame{Children(game), {}, 0};
  frame.order.reserve(frame.children.size());
  for (int rank = 0; rank <= kLastRank; ++rank) {
    for (std::size_t i = 0; i < frame.children.size(); ++i) {
      if (frame.children[i].rank == rank) frame.order.push_back(i);
    }
  }
  return frame;
}

}  // namespace

struct Search::Frames {
  std::vector<Frame> stack;
  std::unordered_set<SearchKey, SearchKey::Hash> seen;
};

Search::Search(const Game& start, long positionLimit)
    : limit_(positionLimit), frames_(std::make_unique<Frames>()) {
  if (!Enter(start)) state_ = State::GaveUp;
}

Search::~Search() = default;

long Search::Positions() const { return static_cast<long>(frames_->seen.size()); }

// A position not seen before, within the limit, is gone into; one more past the limit ends the
// search.
bool Search::Enter(const Game& game) {
  if (!frames_->seen.insert(Key(game)).second) return false;
  if (Positions() > limit_) {
    state_ = State::GaveUp;
    return false;
  }
  frames_->stack.push_back(FrameOf(game));
  return true;
}

Search::State Search::Advance(long moves) {
  std::vector<Frame>& stack = frames_->stack;
  for (; state_ == State::Searching && moves > 0; --moves) {
    if (stack.empty()) {
      state_ = State::GaveUp;
      break;
    }
    Frame& frame = stack.back();
    if (frame.next == frame.order.size()) {
      // Every move from here failed: back to the position before, and its next move.
      stack.pop_back();
      if (!stack.empty()) path_.pop_back();
      continue;
    }
    const Child& child = frame.children[frame.order[frame.next++]];
    path_.push_back(child.step);
    if (child.won) {
      state_ = State::Won;
    } else if (!Enter(child.game)) {
      path_.pop_back();
    }
  }
  return state_;
}

// The position after one step; `won` tells whether the step won the game, after which the
// position means nothing.
Game Apply(Game game, const SolveStep& step, bool& won) {
  NoWindow quiet;
  PickCard(game, quiet, step.pickCol, step.pickRow, 100, 100);
  won = step.place && PlaceCard(game, quiet, step.placeCol, step.placeRow);
  return game;
}

SolveResult Solve(std::uint32_t state, long positionLimit) {
  Game game;
  NoWindow quiet;
  game.Rng.SetState(state);
  Deal(game, quiet);
  Search search(game, positionLimit);
  while (search.Advance(1 << 16) == Search::State::Searching) {
  }
  SolveResult result;
  result.won = search.Current() == Search::State::Won;
  if (result.won) result.steps = ShortenPath(state, search.Path());
  result.positions = search.Positions();
  return result;
}

std::vector<SolveStep> ShortenPath(std::uint32_t state, std::vector<SolveStep> steps) {
  Game game;
  NoWindow quiet;
  game.Rng.SetState(state);
  Deal(game, quiet);
  while (ShortenOnce(game, steps)) {
  }
  return steps;
}

std::string StepLines(const std::vector<SolveStep>& steps) {
  std::string out;
  for (const SolveStep& s : steps) {
    out += "pick " + std::to_string(s.pickCol) + " " + std::to_string(s.pickRow) + "\n";
    if (s.place)
      out += "place " + std::to_string(s.placeCol) + " " + std::to_string(s.placeRow) + "\n";
  }
  return out;
}

}  // namespace tarvine::inline core
