// SPDX-License-Identifier: GPL-3.0-or-later
// The figures' SVG shown by a viewer that has none of our fonts: librsvg's
// rsvg-convert (librsvg2-bin) under a fontconfig configuration without a
// single font. Every text must come out in our faces where the program draws
// it: the box of its ink, and the amount of it, as in the program's own
// picture (a viewer smooths the glyphs' edges, so loosely), and the rest of
// the picture the same but for a few edge pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "circuit/app/app.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/gfx/svg.h"
#include "common/raster/bitmap.h"
#include "common/text/text.h"
#include "motion/app/app.h"
#include "motion/app/figure_export.h"

namespace {

namespace fs = std::filesystem;
using common::Bitmap;
using common::i64;
using common::Rect;
using common::TColor;

// A folder of its own, removed afterwards.
class TempDir {
 public:
  TempDir() {
    path_ =
        fs::temp_directory_path() /
        ("svg_viewer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// The SVG rasterised by rsvg-convert without fonts, on white; an empty
// picture when it cannot be.
QImage ShownWithoutFonts(const TempDir& dir, const std::string& svg) {
  const fs::path conf = dir / "fonts.conf";
  const fs::path in = dir / "figure.svg";
  const fs::path out = dir / "figure.png";
  if (!WriteFile(conf, "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n") ||
      !WriteFile(in, svg)) {
    ADD_FAILURE() << "cannot write into " << in.parent_path();
    return {};
  }
  const std::string command = "FONTCONFIG_FILE='" + conf.string() +
                              "' rsvg-convert --background-color=white -o '" + out.string() +
                              "' '" + in.string() + "'";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "`" << command
                  << "` failed: rsvg-convert comes with librsvg2-bin (scripts/install-deps.sh)";
    return {};
  }
  return QImage(QString::fromStdString(out.string())).convertToFormat(QImage::Format_RGB32);
}

int Distance(TColor a, TColor b) {
  return std::max({std::abs(int(common::RedOf(a)) - common::RedOf(b)),
                   std::abs(int(common::GreenOf(a)) - common::GreenOf(b)),
                   std::abs(int(common::BlueOf(a)) - common::BlueOf(b))});
}

// A text's cell on the area, clipped to the panels around it.
struct PlacedText {
  Rect cell;
  TColor ink;
  TColor background;
  std::string text;
};

std::vector<PlacedText> Texts(const common::Recording& recording) {
  std::vector<PlacedText> texts;
  std::vector<Rect> panels{{0, 0, recording.width, recording.height}};
  for (const common::RecordedOp& op : recording.ops) {
    if (const auto* p = std::get_if<common::RecordedPanel>(&op)) {
      const Rect& outer = panels.back();
      panels.push_back(Rect{outer.left + p->x, outer.top + p->y, outer.left + p->x + p->width,
                            outer.top + p->y + p->height}
                           .Intersect(outer));
    } else if (std::holds_alternative<common::RecordedPanelEnd>(op)) {
      if (panels.size() > 1) panels.pop_back();
    } else if (const auto* t = std::get_if<common::RecordedText>(&op)) {
      const int width = common::TextWidth(t->font, t->text);
      if (width <= 0) continue;
      const Rect cell{panels.back().left + t->at.x, panels.back().top + t->at.y,
                      panels.back().left + t->at.x + width,
                      panels.back().top + t->at.y + common::FontMetrics(t->font).cellHeight};
      texts.push_back({cell.Intersect(panels.back()), common::ColorToRGB(t->font.Color),
                       t->background, t->text});
    }
  }
  return texts;
}

struct Ink {
  int count = 0;
  Rect box;
};

// The pixels of a cell nearer the ink colour than the background's.
template <typename PixelAt>
Ink InkIn(const PlacedText& t, PixelAt pixel) {
  Ink ink;
  for (i64 y = t.cell.top; y < t.cell.bottom; ++y) {
    for (i64 x = t.cell.left; x < t.cell.right; ++x) {
      const TColor p = pixel(static_cast<int>(x), static_cast<int>(y));
      if (Distance(p, t.ink) >= Distance(p, t.background)) continue;
      ++ink.count;
      ink.box = ink.box.Union({x, y, x + 1, y + 1});
    }
  }
  return ink;
}

void ExpectShownInOurFaces(const common::Recording& figure, const std::string& what) {
  const TempDir dir;
  const QImage shown = ShownWithoutFonts(dir, common::ToSvg(figure));
  ASSERT_FALSE(shown.isNull()) << what;
  const Bitmap ours = common::PlayBack(figure, 1);
  ASSERT_EQ(shown.width(), ours.Width()) << what;
  ASSERT_EQ(shown.height(), ours.Height()) << what;
  const auto shown_at = [&](int x, int y) { return TColor{shown.pixel(x, y)} | 0xFF000000u; };
  const auto ours_at = [&](int x, int y) { return ours.Pixel(x, y); };

  const std::vector<PlacedText> texts = Texts(figure);
  ASSERT_GT(texts.size(), 10u) << what;
  for (const PlacedText& t : texts) {
    if (t.cell.IsEmpty()) continue;
    const Ink expected = InkIn(t, ours_at);
    const Ink got = InkIn(t, shown_at);
    if (expected.count == 0) continue;
    const std::string text = what + ": \"" + t.text + "\"";
    EXPECT_NEAR(got.box.left, expected.box.left, 1) << text;
    EXPECT_NEAR(got.box.right, expected.box.right, 1) << text;
    EXPECT_NEAR(got.box.top, expected.box.top, 1) << text;
    EXPECT_NEAR(got.box.bottom, expected.box.bottom, 1) << text;
    EXPECT_GE(got.count * 4, expected.count * 3)
        << text << ": " << got.count << " against " << expected.count;
    EXPECT_LE(got.count * 3, expected.count * 4)
        << text << ": " << got.count << " against " << expected.count;
  }
  // Everywhere: all but a few pixels (the smoothed edges of glyphs, curves
  // and ellipses) within a small step of the program's colours.
  int differing = 0;
  for (int y = 0; y < ours.Height(); ++y)
    for (int x = 0; x < ours.Width(); ++x)
      differing += Distance(shown_at(x, y), ours_at(x, y)) > 64;
  EXPECT_LT(differing * 100, ours.Width() * ours.Height()) << what << ": " << differing;
}

TEST(SvgViewerTest, OhmwavesAreaShowsInOurFacesWithoutFonts) {
  circuit::App app;
  app.FormCreate();
  for (int i = 0; i < 40; ++i) app.Tick();
  ExpectShownInOurFaces(app.Figure(), "ohmwave");
}

TEST(SvgViewerTest, KinetraksFigureShowsInOurFacesWithoutFonts) {
  motion::App app;
  app.FormCreate();
  ASSERT_EQ(motion::ApplySettings(app, {"v0=5", "a=-2"}), "");
  ASSERT_EQ(motion::RunUntil(app, "3.5"), "");
  ExpectShownInOurFaces(app.Figure(), "kinetrak");
}

}  // namespace
