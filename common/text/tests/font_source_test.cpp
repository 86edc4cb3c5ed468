// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/font_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/testing/captured_log.h"
#include "common/text/font.h"
#include "common/text/text_engine.h"

namespace common {
namespace {

using detail::TextEngine;

// Checks that registered font files serve the text engine as well as fontconfig does. The fixture
// registers the free faces, some from memory and some by path, and the tests render the same text
// through both kinds of engine and compare pixels. Other tests look at the choice of the nearest
// style, the fallback for a missing family and an engine with no source. Captured log lines show
// whether a face was replaced. The fixture's tests need the font files under these two folders and
// are skipped without them.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kLiberation = "/usr/share/fonts/truetype/liberation/";

struct Registered {
  const char* family;
  bool bold;
  bool italic;
  std::string path;
};

// The files the system's fontconfig gives for the faces the programs use.
std::vector<Registered> FreeFaces() {
  // The two font families name their files differently: DejaVu has no suffix for regular and says
  // Oblique, while Liberation says Regular and Italic.
  std::vector<Registered> faces;
  for (const auto& [family, file] : {std::pair{"DejaVu Sans", "DejaVuSans"},
                                     std::pair{"DejaVu Sans Condensed", "DejaVuSansCondensed"}}) {
    faces.push_back({family, false, false, kDejaVu + file + ".ttf"});
    faces.push_back({family, true, false, kDejaVu + file + "-Bold.ttf"});
    faces.push_back({family, false, true, kDejaVu + file + "-Oblique.ttf"});
    faces.push_back({family, true, true, kDejaVu + file + "-BoldOblique.ttf"});
  }
  for (const auto& [family, file] : {std::pair{"Liberation Sans", "LiberationSans"},
                                     std::pair{"Liberation Serif", "LiberationSerif"}}) {
    faces.push_back({family, false, false, kLiberation + file + "-Regular.ttf"});
    faces.push_back({family, true, false, kLiberation + file + "-Bold.ttf"});
    faces.push_back({family, false, true, kLiberation + file + "-Italic.ttf"});
    faces.push_back({family, true, true, kLiberation + file + "-BoldItalic.ttf"});
  }
  return faces;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error; SetUp checks that the files
  // exist first.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TFont Font(const char* name, int height, TFontStyles style) {
  TFont f;
  f.Name = name;
  f.Height = height;
  f.Style = style;
  return f;
}

Bitmap Render(TextEngine& engine, const TFont& font, const std::string& text) {
  // The text is drawn at (10, 5) with 10 pixels to spare on each side and 5 above and below, so
  // glyph parts that reach out of the cell are compared too.
  Bitmap b(std::max(1, engine.Width(font, text) + 20), engine.Metrics(font).cellHeight + 10);
  engine.Draw(b, 10, 5, font, text, nullptr);
  return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  // Differing sizes count as different pictures, and the test keeps Pixel() within both bitmaps
  // below.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

class EmbeddedFontSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Registered& face : FreeFaces()) {
      // The skip leaves SetUp at once and the test body does not run, so nothing is registered
      // from an incomplete set.
      if (!std::filesystem::exists(face.path)) GTEST_SKIP() << face.path << " is not installed";
    }
    // DejaVu Sans Condensed from memory, the others as files.
    for (const Registered& face : FreeFaces()) {
      if (std::string(face.family) == "DejaVu Sans Condensed") {
        // AddData keeps only a view, so the fixture holds the bytes; they outlive the engines,
        // which are locals of the test bodies.
        bytes_.push_back(std::make_unique<std::vector<unsigned char>>(ReadFile(face.path)));
        source_->AddData(face.family, face.bold, face.italic, *bytes_.back());
      } else {
        source_->AddFile(face.family, face.bold, face.italic, face.path);
      }
    }
  }

  std::vector<std::unique_ptr<std::vector<unsigned char>>> bytes_;
  std::unique_ptr<EmbeddedFontSource> source_ = std::make_unique<EmbeddedFontSource>();
};

// Every face name the programs use, in every style and a few sizes, draws
// the same pixels from the registered files as from fontconfig.
TEST_F(EmbeddedFontSourceTest, DrawsAsTheFontconfigSource) {
  TextEngine system;
  testing::CapturedLog log;
  // The engine takes the source over, and `source_` is null from here on.
  TextEngine embedded(std::move(source_));
  const std::string text = "Aąę ŻźW 0,5 Hz µF";
  for (const char* face :
       {"Tahoma", "MS Sans Serif", "Verdana", "Arial", "Times New Roman", "Symbol"}) {
    // The first four values are the combinations of bold and italic; 4 | 1 is underlined bold.
    for (TFontStyles style : {0, 1, 2, 3, 4 | 1}) {
      // Negative heights give the em and the positive one the whole cell, so both ways of sizing
      // are covered.
      for (int height : {-11, -13, 16, -22}) {
        const TFont font = Font(face, height, style);
        EXPECT_EQ(embedded.Metrics(font).cellHeight, system.Metrics(font).cellHeight);
        EXPECT_TRUE(SamePixels(Render(embedded, font, text), Render(system, font, text)))
            << face << " style " << int{style} << " height " << height;
      }
    }
  }
  // A warning here would mean a face was replaced, which equal pixels alone might not show. The
  // message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// With only regular and italic registered, a bold request scores 2 and 3 against them and gets the
// regular face; bold italic scores 3 and 2 and gets the italic one. The first request is in small
// letters to show that case does not matter.
TEST_F(EmbeddedFontSourceTest, FindsTheNearestStyleOfTheFamilyAskedFor) {
  EmbeddedFontSource only_regular;
  only_regular.AddFile("Liberation Sans", false, false, kLiberation + "LiberationSans-Regular.ttf");
  only_regular.AddFile("Liberation Sans", false, true, kLiberation + "LiberationSans-Italic.ttf");
  const std::optional<FaceFile> bold = only_regular.Find({"liberation sans", true, false});
  ASSERT_TRUE(bold);
  EXPECT_TRUE(bold->exact);
  EXPECT_FALSE(bold->bold);  // the engine makes it bold
  EXPECT_FALSE(bold->italic);
  const std::optional<FaceFile> bold_italic = only_regular.Find({"Liberation Sans", true, true});
  ASSERT_TRUE(bold_italic);
  EXPECT_TRUE(bold_italic->italic);
  // A family that was not registered gets no answer, rather than the nearest other face, so the
  // engine can go on to its fallbacks.
  EXPECT_FALSE(only_regular.Find({"DejaVu Sans", false, false}));
}

// The source knows only DejaVu Sans, so Arial must come out pixel for pixel as DejaVu Sans does
// through fontconfig.
TEST_F(EmbeddedFontSourceTest, AMissingFamilyFallsBackToTheDefaultOneWithAWarning) {
  EmbeddedFontSource without_arial;
  without_arial.AddFile("DejaVu Sans", false, false, kDejaVu + "DejaVuSans.ttf");
  testing::CapturedLog log;
  TextEngine engine(std::make_unique<EmbeddedFontSource>(std::move(without_arial)));
  TextEngine system;
  const Bitmap drawn = Render(engine, Font("Arial", -11, 0), "abc");
  EXPECT_TRUE(SamePixels(drawn, Render(system, Font("DejaVu Sans", -11, 0), "abc")));
  // Render uses the font three times, for width, metrics and drawing, yet the warning may appear
  // only once.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "warning: font \"Arial\": not found, using \"DejaVu Sans\" instead");
}

// A null source is accepted: the text measures as zero wide and one warning names the font. It
// needs no font files, so it stands outside the fixture and is not skipped.
TEST(FontSourceTest, AnEngineWithoutASourceDrawsNothing) {
  testing::CapturedLog log;
  TextEngine engine(nullptr);
  EXPECT_EQ(engine.Width(Font("Tahoma", -11, 0), "abc"), 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "warning: font \"Tahoma\": no font file found; its text is not drawn");
}

}  // namespace
}  // namespace common
