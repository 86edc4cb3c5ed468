// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows kit's pieces that need no window: shortcut keys, the language
// from the display languages, UTF-8 to UTF-16 and back, and the copy of a
// core bitmap's pixels to a device context.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cli/language_option.h"
#include "common/raster/bitmap.h"
#include "common/testing/languages.h"
#include "win32/kit/app_window.h"
#include "win32/kit/image_control.h"
#include "win32/kit/program.h"
#include "win32/kit/scaling.h"
#include "win32/kit/text.h"
#include "win32/kit/windows_api.h"

namespace {

TEST(ShortcutTest, FormTextsBecomeAcceleratorKeys) {
  struct Case {
    const char* text;
    BYTE modifiers;
    WORD key;
  };
  const Case cases[] = {
      {"F11", 0, VK_F11},
      {"F1", 0, VK_F1},
      {"Ctrl+R", FCONTROL, 'R'},
      {"Ctrl+1", FCONTROL, '1'},
      {"Ctrl+Shift+C", FCONTROL | FSHIFT, 'C'},
      {"Alt+X", FALT, 'X'},
  };
  for (const Case& c : cases) {
    ACCEL accel = {};
    ASSERT_TRUE(win32::ParseShortcut(c.text, 1234, accel)) << c.text;
    EXPECT_EQ(accel.fVirt, FVIRTKEY | c.modifiers) << c.text;
    EXPECT_EQ(accel.key, c.key) << c.text;
    EXPECT_EQ(accel.cmd, 1234) << c.text;
  }
}

TEST(ShortcutTest, TextsNamingNoKnownKeyAreRefused) {
  for (const char* text : {"", "Ctrl+", "Hyper+X", "F0", "F25", "Ctrl+r", "Ctrl+\xc5\xbc", "FF"}) {
    ACCEL accel = {};
    EXPECT_FALSE(win32::ParseShortcut(text, 1, accel)) << text;
  }
}

common::EnvironmentLookup Variables(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    const auto it = values.find(std::string(name));
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

TEST(LanguageTest, DisplayLanguagesStandInForUnsetLocaleVariables) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::vector<std::string> display;
    const char* expected;
  };
  const Case cases[] = {
      {{}, {"uk_UA", "en_US"}, "uk"},
      {{}, {"de_DE", "en_GB"}, "en"},  // the first of the three
      {{}, {"de_DE"}, "pl"},
      {{}, {"pl_PL"}, "pl"},
      {{}, {}, "pl"},
      // The locale variables, where set, decide as on Linux.
      {{{"LANG", "en_US.UTF-8"}}, {"uk_UA"}, "en"},
      {{{"LC_ALL", "C.UTF-8"}}, {"uk_UA"}, "pl"},
      {{{"LANGUAGE", "uk"}, {"LANG", "de_DE"}}, {"en_US"}, "uk"},
      // Empty counts as unset.
      {{{"LANG", ""}}, {"en_GB"}, "en"},
  };
  for (const Case& c : cases) {
    const common::EnvironmentLookup environment =
        win32::LanguageEnvironment(Variables(c.variables), c.display);
    EXPECT_EQ(common::LanguageFromLocale(environment), common::testing::LanguageOf(c.expected))
        << (c.display.empty() ? "none" : c.display.front());
  }
}

TEST(LanguageTest, CommandLineAndVariableStillWin) {
  const common::EnvironmentLookup environment =
      win32::LanguageEnvironment(Variables({{"DEMOS_LANG", "en"}}), {"uk_UA"});
  EXPECT_EQ(common::StartLanguage(std::vector<std::string_view>{}, environment),
            common::testing::LanguageOf("en"));
  EXPECT_EQ(common::StartLanguage(std::vector<std::string_view>{"--lang", "pl"}, environment),
            common::kPolish);
}

TEST(TextTest, Utf8AndUtf16RoundTrip) {
  for (const std::string text :
       {"", "f = 50.3 [Hz]", "\xce\xa9 \xc2\xb5 \xcf\x95 \xc5\xbc\xc3\xb3\xc5\x82w",
        "\xf0\x9f\x98\x80 outside the BMP"}) {
    EXPECT_EQ(win32::Utf8(win32::Wide(text)), text);
  }
  EXPECT_EQ(win32::Wide("\xc5\xbc"), std::wstring(L"\x017c"));
  EXPECT_EQ(win32::Wide("\xf0\x9f\x98\x80"), std::wstring(L"\xd83d\xde00"));
  // Bytes that are not UTF-8 become the replacement character.
  EXPECT_EQ(win32::Wide("a\xff"
                        "b"),
            std::wstring(L"a\xfffd"
                         L"b"));
}

// A 32-bit top-down DIB section to draw on, and its pixels.
class DibTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 20;
  static constexpr int kHeight = 12;
  void SetUp() override {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc_, nullptr);
    void* bits = nullptr;
    dib_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib_, nullptr);
    pixels_ = static_cast<std::uint32_t*>(bits);
    std::fill(pixels_, pixels_ + kWidth * kHeight, kUntouched);
    old_ = SelectObject(dc_, dib_);
  }
  void TearDown() override {
    SelectObject(dc_, old_);
    DeleteObject(dib_);
    DeleteDC(dc_);
  }
  std::uint32_t At(int x, int y) const { return pixels_[y * kWidth + x] & 0xFFFFFF; }

  static constexpr std::uint32_t kUntouched = 0x123456;
  HDC dc_ = nullptr;
  HBITMAP dib_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
};

common::Bitmap Numbered(int width, int height) {
  common::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.SetPixel(
          x, y,
          common::RGB(static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(20 * y), 0x5A));
  return bitmap;
}

TEST_F(DibTest, APartLandsAtItsPlaceWithItsExactColours) {
  const common::Bitmap bitmap = Numbered(16, 8);
  // Columns 3 .. 12 and rows 2 .. 6 of the bitmap, drawn at (5, 1).
  win32::DrawBitmapPart(dc_, 5, 1, bitmap, common::Rect{3, 2, 13, 7});
  GdiFlush();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 5 && x < 15 && y >= 1 && y < 6;
      const std::uint32_t expected =
          inside ? (bitmap.Pixel(x - 5 + 3, y - 1 + 2) & 0xFFFFFF) : kUntouched;
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(DibTest, WhatLiesOutsideTheBitmapIsNotDrawn) {
  const common::Bitmap bitmap = Numbered(6, 4);
  // The part asked for runs past the bitmap's right and bottom edges and
  // starts left of and above it.
  win32::DrawBitmapPart(dc_, 2, 2, bitmap, common::Rect{-2, -1, 10, 10});
  GdiFlush();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The bitmap's pixel (bx, by) stands at (2 + bx + 2, 2 + by + 1).
      const int bx = x - 4;
      const int by = y - 3;
      const std::uint32_t expected =
          bitmap.Contains(bx, by) ? (bitmap.Pixel(bx, by) & 0xFFFFFF) : kUntouched;
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
  win32::DrawBitmapPart(dc_, 0, 0, bitmap, common::Rect{6, 0, 9, 4});  // nothing of it
  GdiFlush();
  EXPECT_EQ(At(0, 0), kUntouched);
}

TEST(ScalingTest, TheWindowTakesTheScaleAskedForWhenItFitsElseTheLargestThatDoes) {
  // ohmwave's client area with a frame of 10 x 60 device pixels.
  const common::SizeF client{794, 551};
  const common::SizeF frame{10, 60};
  struct Case {
    double zoom;
    bool fit;
    double screen;
    common::SizeF work;
    double scale;
    double asked;
  };
  const Case cases[] = {
      {1, false, 1, {1920, 1040}, 1, 1},
      {1, false, 1.5, {2560, 1400}, 1.5, 1.5},   // 150 %: 1191 x 827 fits
      {2, false, 1, {1920, 1040}, 1.778, 2},     // (1040 - 60) / 551, rounded down
      {1, false, 2, {1366, 728}, 1.212, 2},      // 200 % on a small screen
      {1, false, 1.25, {800, 560}, 1, 1.25},     // never below 1 ...
      {1, false, 0.75, {500, 400}, 0.75, 0.75},  // ... nor below a screen's own scale
      {1, true, 1, {1920, 1040}, 1.778, 1.778},  // fit: the largest, asked for as such
      {9, false, 1, {4000, 3000}, 4, 4},         // at most the largest zoom
  };
  for (const Case& c : cases) {
    const win32::WindowScale chosen =
        win32::ChooseWindowScale({c.zoom, c.fit}, c.screen, client, frame, c.work);
    EXPECT_NEAR(chosen.scale, c.scale, 1e-9) << c.zoom << " on " << c.screen;
    EXPECT_NEAR(chosen.asked, c.asked, 1e-9) << c.zoom << " on " << c.screen;
    EXPECT_EQ(chosen.Fits(), c.scale >= c.asked) << c.zoom << " on " << c.screen;
  }
}

TEST(ScalingTest, PlacesScaleByTheirEdgesAndPlaybackFillsThePixels) {
  // Neighbours stay neighbours: the right edge of one is the left of the next.
  const RECT a = win32::Times(common::app::Place{10, 20, 33, 17}, 1.25);
  const RECT b = win32::Times(common::app::Place{43, 20, 33, 17}, 1.25);
  EXPECT_EQ(a.right, b.left);
  EXPECT_EQ(a.left, 13);  // 12.5 rounds up
  // The playback scale that gives exactly the pixels the place has.
  for (double scale : {1.25, 1.5, 1.75, 2.0, 2.141}) {
    const RECT r = win32::Times(common::app::Place{8, 23, 600, 520}, scale);
    const double filling = win32::FillingScale(600, 520, r.right - r.left, r.bottom - r.top, scale);
    EXPECT_EQ(std::llround(600 * filling), r.right - r.left) << scale;
    EXPECT_EQ(std::llround(520 * filling), r.bottom - r.top) << scale;
    EXPECT_NEAR(filling, scale, 0.01) << scale;
  }
}

}  // namespace
