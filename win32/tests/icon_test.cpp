// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files: their directory as the format has it, and every image as
// Windows itself reads it back (CreateIconFromResourceEx) equal to the
// icon drawn from its description at that size.
#include "circuit/icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/gfx/icon_art.h"
#include "motion/icon.h"
#include "win32/icons/ico.h"
#include "win32/kit/text.h"
#include "win32/kit/windows_api.h"

namespace {

// Icon files are encoded in memory, their directory is walked by hand, and each image is decoded
// by Windows and compared pixel by pixel with a fresh drawing at the same size. The little-endian
// readers check no bounds, so the tests assert sizes before relying on offsets taken from the
// file. A last test reads the built executables' version resources and counts their icons, so it
// needs those programs to be in the build's program directory.
unsigned Little16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
// The lower half comes first: bytes 78 56 34 12 read as 0x5678 and 0x1234, giving 0x12345678.
std::uint32_t Little32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Little16(b, at) | (static_cast<std::uint32_t>(Little16(b, at + 2)) << 16);
}

// The pixels (0xAARRGGBB) of an icon as Windows made it.
std::vector<std::uint32_t> Pixels(HICON icon, int size) {
  ICONINFO info = {};
  if (!GetIconInfo(icon, &info)) return {};
  BITMAPINFO bits = {};
  bits.bmiHeader.biSize = sizeof bits.bmiHeader;
  bits.bmiHeader.biWidth = size;
  // A negative height asks for the top row first, so pixel (x, y) is at y * size + x, as the
  // comparison expects.
  bits.bmiHeader.biHeight = -size;
  bits.bmiHeader.biPlanes = 1;
  bits.bmiHeader.biBitCount = 32;
  bits.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
  HDC dc = CreateCompatibleDC(nullptr);
  const int rows = GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &bits,
                             DIB_RGB_COLORS);
  DeleteDC(dc);
  // GetIconInfo creates both bitmaps for the caller, who must delete them; the icon itself stays
  // with the test.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // A short read gives an empty vector, which the caller's size check reports instead of comparing
  // partly filled pixels.
  if (rows != size) return {};
  return pixels;
}

// The image's colours where it is drawn, transparent elsewhere (a reader may
// keep any colour under an alpha of 0).
std::uint32_t Seen(std::uint32_t pixel) { return (pixel >> 24) == 0 ? 0 : pixel; }

TEST(IconFileTest, EverySizeReadsBackAsTheIconDrawnAtThatSize) {
  for (const common::IconArt& art : {circuit::ProgramIcon(), motion::ProgramIcon()}) {
    const std::vector<std::uint8_t> ico = win32::EncodeIco(art, win32::kIconSizes);
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Little16(ico, 0), 0u);
    EXPECT_EQ(Little16(ico, 2), 1u);
    ASSERT_EQ(Little16(ico, 4), std::size(win32::kIconSizes));
    // Images must follow the directory without gaps: 6 bytes of header and 16 per entry, so with
    // three sizes the first image would start at 54. Each image's length then moves the expected
    // offset on.
    std::size_t expected_offset = 6 + 16 * std::size(win32::kIconSizes);
    for (std::size_t i = 0; i < std::size(win32::kIconSizes); ++i) {
      const int size = win32::kIconSizes[i];
      const std::size_t entry = 6 + 16 * i;
      // The width has a single byte, which cannot hold 256; the format writes that size as 0.
      EXPECT_EQ(ico[entry], size == 256 ? 0 : size) << size;
      EXPECT_EQ(Little16(ico, entry + 6), 32u) << size;
      const std::uint32_t length = Little32(ico, entry + 8);
      const std::uint32_t offset = Little32(ico, entry + 12);
      EXPECT_EQ(offset, expected_offset) << size;
      // Checked before the image's first bytes are read and its address is handed to Windows.
      ASSERT_LE(offset + length, ico.size()) << size;
      expected_offset += length;
      // The largest is a PNG, the others bitmaps.
      EXPECT_EQ(ico[offset] == 0x89 && ico[offset + 1] == 'P', size == 256) << size;

      // The size is passed explicitly so that Windows does not scale the image to its default icon
      // size, which would spoil an exact comparison. The cast is needed because the parameter is
      // not const.
      HICON icon = CreateIconFromResourceEx(const_cast<std::uint8_t*>(ico.data() + offset), length,
                                            TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
      ASSERT_NE(icon, nullptr) << size;
      const std::vector<std::uint32_t> read = Pixels(icon, size);
      DestroyIcon(icon);
      ASSERT_EQ(read.size(), static_cast<std::size_t>(size) * size) << size;
      const common::IconImage drawn = common::RenderIcon(art, size);
      // Differences are counted, so a bad image gives one message for its size rather than one per
      // pixel.
      int differing = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          differing +=
              Seen(read[static_cast<std::size_t>(y) * size + x]) != Seen(drawn.Pixel(x, y));
      EXPECT_EQ(differing, 0) << "size " << size;
    }
    // After the last image the running offset must be the file's end, so no bytes trail behind it.
    EXPECT_EQ(expected_offset, ico.size());
  }
}

TEST(IconFileTest, SizesOutsideOneTo256AreRefused) {
  const common::IconArt art = circuit::ProgramIcon();
  // The values just outside the range at both ends, and a negative one, each passed as a list of
  // one size.
  for (int size : {0, -1, 257}) {
    const int sizes[] = {size};
    EXPECT_THROW(win32::EncodeIco(art, sizes), std::invalid_argument) << size;
  }
}

// What the programs' executables say of themselves: the project's version,
// their names, and the icon the shell shows.
TEST(ProgramResourceTest, VersionAndIconFromTheBuild) {
  struct Case {
    const char* file;
    const wchar_t* product;
  };
  for (const Case& c : {Case{"ohmwave.exe", L"Kelvora"}, Case{"kinetrak.exe", L"Tarnivo"}}) {
    const std::wstring path = win32::Wide(std::string(DEMOS_PROGRAM_DIR "/") + c.file);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << c.file;
    std::vector<std::uint8_t> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data())) << c.file;
    // A missing entry gives an empty string, so the comparison below fails with the file's name
    // shown.
    auto text = [&](const wchar_t* name) {
      const std::wstring key = std::wstring(L"\\StringFileInfo\\041504B0\\") + name;
      wchar_t* value = nullptr;
      UINT length = 0;
      if (!VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
        return std::wstring();
      // The length counts the closing NUL, so a seven-letter name is reported as 8 and 7
      // characters are kept. The value points into `data` and is copied out.
      return std::wstring(value, length > 0 ? length - 1 : 0);
    };
    EXPECT_EQ(text(L"ProductName"), c.product) << c.file;
    EXPECT_EQ(text(L"FileVersion"), win32::Wide(DEMOS_VERSION)) << c.file;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The version is packed in 16-bit halves: 1.2.3 has 1 and 2 in the upper double word and 3 in
    // the high half of the lower one.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), DEMOS_VERSION_MAJOR) << c.file;
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), DEMOS_VERSION_MINOR) << c.file;
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), DEMOS_VERSION_PATCH) << c.file;
    // Index -1 with no arrays to fill asks for the number of icons; one icon in several sizes
    // counts once.
    EXPECT_EQ(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u) << c.file;
  }
}

}  // namespace
