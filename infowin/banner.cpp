// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/banner.h"

// jpeglib.h expects FILE and size_t to be declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <optional>
#include <vector>

#include "common/base/log.h"

namespace infowin {
namespace {

// Most scans a JPEG of this size can sensibly need; more means a damaged or
// hostile file, whose decoding could take very long.
constexpr int kMaxScans = 100;

struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  std::string message;
};

std::string MessageOf(j_common_ptr cinfo) {
  char buffer[JMSG_LENGTH_MAX] = {};
  (*cinfo->err->format_message)(cinfo, buffer);
  return buffer;
}

// Fatal errors come back here instead of ending the process.
[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  manager->message = MessageOf(cinfo);
  std::longjmp(manager->jump, 1);
}

// Warnings (premature end of data, corrupt data) mean a damaged picture:
// treat them as errors. Trace messages are ignored.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;
  OnError(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (decompress->input_scan_number > kMaxScans) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->message = "too many scans";
    std::longjmp(manager->jump, 1);
  }
}

// The decoding, which libjpeg's errors leave through Decode's setjmp. No
// object with a destructor is alive while libjpeg runs.
[[gnu::noinline]] bool ReadPicture(jpeg_decompress_struct& cinfo, ErrorManager& errors,
                                   std::span<const unsigned char> data, int width, int height,
                                   std::vector<unsigned char>& rgb) {
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (static_cast<int>(cinfo.image_width) != width ||
      static_cast<int>(cinfo.image_height) != height) {
    errors.message = "picture is " + std::to_string(cinfo.image_width) + " x " +
                     std::to_string(cinfo.image_height) + " pixels, expected " +
                     std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3 || static_cast<int>(cinfo.output_width) != width ||
      static_cast<int>(cinfo.output_height) != height) {
    errors.message = "unexpected decoded layout";
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  rgb.assign(stride * static_cast<std::size_t>(height), 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = rgb.data() + stride * cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
      errors.message = "decoder returned no data";
      return false;
    }
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

// Kept apart from DecodeJpeg and ReadPicture so that the frame setjmp marks
// holds no object with a destructor and nothing that unwinds (WebAssembly's
// exceptions and Emscripten's setjmp do not mix in one function).
bool Decode(jpeg_decompress_struct& cinfo, ErrorManager& errors,
            std::span<const unsigned char> data, int width, int height,
            std::vector<unsigned char>& rgb) {
  if (setjmp(errors.jump) != 0) return false;
  return ReadPicture(cinfo, errors, data, width, height, rgb);
}

struct BannerState {
  std::span<const unsigned char> data;
  bool decoded = false;
  std::optional<common::Bitmap> picture;
};

BannerState& State() {
  static BannerState state;
  return state;
}

}  // namespace

JpegResult DecodeJpeg(std::span<const unsigned char> data, int width, int height) {
  JpegResult result;
  if (data.empty()) {
    result.error = "no picture data";
    return result;
  }
  if (width <= 0 || height <= 0) {
    result.error = "invalid expected size";
    return result;
  }
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  cinfo.progress = &progress;

  std::vector<unsigned char> rgb;
  const bool ok = Decode(cinfo, errors, data, width, height, rgb);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) {
    result.error = errors.message.empty() ? "not a readable JPEG" : errors.message;
    return result;
  }
  result.picture.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    common::TColor* row = result.picture.Row(y);
    const unsigned char* source = rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x, source += 3) {
      row[x] = common::RGB(source[0], source[1], source[2]);
    }
  }
  result.ok = true;
  return result;
}

const common::Bitmap* BannerPicture() {
  BannerState& state = State();
  if (!state.decoded) {
    state.decoded = true;
    const std::span<const unsigned char> data =
        state.data.empty() ? EmbeddedBannerJpeg() : state.data;
    JpegResult result = DecodeJpeg(data, kBannerWidth, kBannerHeight);
    if (result.ok) {
      state.picture = std::move(result.picture);
    } else {
      state.picture.reset();
      common::Log("banner picture not shown: " + result.error);
    }
  }
  return state.picture ? &*state.picture : nullptr;
}

void SetBannerJpeg(std::span<const unsigned char> data) {
  BannerState& state = State();
  state.data = data;
  state.decoded = false;
  state.picture.reset();
}

}  // namespace infowin
