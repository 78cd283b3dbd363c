#include "deal_at.h"

#include "core/art.h"
#include "core/faces.h"
#include "core/model.h"
#include "core/no_window.h"
#include "core/random.h"
#include "core/table.h"

namespace tarvine {
namespace {

// The deal's portrait goes into the art the table draws with.
class PortraitWindow : public NoWindow {
 public:
  explicit PortraitWindow(Art& art) : art_(art) {}
  void PortraitSwap(int k) override { tarvine::PortraitSwap(art_, k); }

 private:
  Art& art_;
};

}  // namespace

std::optional<std::uint32_t> SeedAtTimeOfDay(std::string_view text) {
  constexpr std::string_view kForm = "00:00:00.00";
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return std::nullopt;
  }
  auto field = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  const int hour = field(0);
  const int minute = field(3);
  const int second = field(6);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return Random::SeedFromTimeOfDay(hour, minute, second, field(9));
}

Bitmap DealtTable(std::uint32_t state) {
  constexpr int kClientWidth = 401;
  constexpr int kClientHeight = 408;
  constexpr int kStatusLineHeight = 21;
  Art art = LoadBuiltinArt();
  Table table(art);
  table.Base = art.SuitPic;
  Game game;
  game.Rng.SetState(state);
  PortraitWindow window(art);
  Deal(game, window);
  table.Resize(kClientWidth, kClientHeight, kClientHeight - kStatusLineHeight);
  table.ArenaUpdate(game);
  return table.Base;
}

std::string Ppm(const Bitmap& bitmap) {
  std::string out =
      "P6\n" + std::to_string(bitmap.Width()) + " " + std::to_string(bitmap.Height()) + "\n255\n";
  const auto size = static_cast<std::size_t>(bitmap.BytesPerLine() * bitmap.Height());
  out.append(reinterpret_cast<const char*>(bitmap.Data()), size);
  return out;
}

}  // namespace tarvine
