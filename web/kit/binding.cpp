// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into a program: plain C functions the script calls. Forms,
// changes and texts travel as JSON strings; pictures as pointers into the
// module's memory (32-bit pixels 0xFFRRGGBB, rows top to bottom), valid until
// the next call (RGBA bytes where the canvas takes them). One program per
// page.
#include "web/kit/binding.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/figure.h"
#include "common/app/program.h"
#include "common/base/geometry.h"
#include "common/base/numbers.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/i18n/kit_texts.h"
#include "common/i18n/language.h"
#include "common/raster/bitmap.h"
#include "common/text/embedded_faces.h"
#include "common/text/face_names.h"
#include "common/text/font_source.h"
#include "common/text/text.h"
#include "infowin/banner.h"
#include "infowin/composer.h"
#include "infowin/info_forms.h"
#include "web/kit/front_end_json.h"
#include "web/kit/guarded_input.h"
#include "web/kit/json.h"
#include "web/kit/page_language.h"
#include "web/kit/shown_image.h"

namespace web {
namespace {

using common::app::Changes;
using common::app::ControlKind;
using common::app::Form;

std::unique_ptr<common::app::Program> program;
std::string text_result;
std::vector<std::uint8_t> bytes_result;
common::Bitmap bitmap_result;
std::vector<std::uint8_t> rgba_result;
// What each image control's canvas shows, and the last update's answer.
std::map<std::string, ShownImage, std::less<>> shown_images;
std::vector<std::int32_t> update_result;

// The rectangle [left, right) x [top, bottom) of `bitmap` (clipped to it) as
// RGBA bytes, the layout of the canvas's ImageData; null when it is empty.
const std::uint8_t* Rgba(const common::Bitmap& bitmap, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, bitmap.Width());
  bottom = std::min(bottom, bitmap.Height());
  if (right <= left || bottom <= top) return nullptr;
  rgba_result.resize(static_cast<std::size_t>(right - left) * (bottom - top) * 4);
  std::uint8_t* out = rgba_result.data();
  for (int y = top; y < bottom; ++y) {
    const common::TColor* row = bitmap.Row(y);
    for (int x = left; x < right; ++x, out += 4) {
      const std::uint32_t word = RgbaWord(row[x]);
      std::memcpy(out, &word, 4);
    }
  }
  return rgba_result.data();
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kImage:
      return "image";
    case ControlKind::kScrollBar:
      return "scrollbar";
    case ControlKind::kTrackBar:
      return "trackbar";
    case ControlKind::kStaticText:
      return "static";
    case ControlKind::kMemo:
      return "memo";
    case ControlKind::kRichText:
      return "richtext";
    case ControlKind::kPicture:
      return "picture";
    case ControlKind::kNote:
      return "note";
    case ControlKind::kLink:
      return "link";
    case ControlKind::kButton:
      return "button";
  }
  return "static";
}

void WriteFont(Json& j, const common::TFont& font) {
  j.BeginObject();
  j.Key("name").String(font.Name);
  j.Key("family").String(common::SubstituteFace(font.Name));
  j.Key("height").Int(font.Height);
  j.Key("cell").Int(common::FontMetrics(font).cellHeight);
  j.Key("ascent").Int(common::FontMetrics(font).ascent);
  j.Key("color").Color(common::ColorToRGB(font.Color));
  j.Key("bold").Bool((font.Style & common::fsBold) != 0);
  j.Key("italic").Bool((font.Style & common::fsItalic) != 0);
  j.Key("underline").Bool((font.Style & common::fsUnderline) != 0);
  j.Key("symbol").Bool(common::IsSymbolFace(font.Name));
  j.EndObject();
}

void WriteForm(Json& j, const Form& form) {
  j.BeginObject();
  j.Key("name").String(form.name);
  j.Key("caption").String(form.caption);
  j.Key("width").Int(form.client_width);
  j.Key("height").Int(form.client_height);
  j.Key("font");
  WriteFont(j, form.font);
  j.Key("controls").BeginArray();
  for (const auto& c : form.controls) {
    j.BeginObject();
    j.Key("kind").String(KindName(c.kind));
    j.Key("name").String(c.name);
    j.Key("left").Int(c.place.left);
    j.Key("top").Int(c.place.top);
    j.Key("width").Int(c.place.width);
    j.Key("height").Int(c.place.height);
    j.Key("min").Int(c.min);
    j.Key("max").Int(c.max);
    j.Key("position").Int(c.position);
    j.Key("caption").String(c.font && common::IsSymbolFace(c.font->Name)
                                ? common::SymbolToUnicode(c.caption)
                                : c.caption);
    j.Key("font");
    WriteFont(j, c.font ? *c.font : form.font);
    j.Key("visible").Bool(c.visible);
    j.Key("readOnly").Bool(c.read_only);
    if (c.background) j.Key("background").Color(common::ColorToRGB(*c.background));
    j.Key("accessibleName").String(c.accessible_name);
    j.Key("accessibleDescription").String(c.accessible_description);
    j.Key("buddy").String(c.buddy);
    j.Key("followsControl").String(c.follows.control);
    j.Key("followsText").String(c.follows.text);
    j.EndObject();
  }
  j.EndArray();
  j.Key("tabOrder").BeginArray();
  for (const auto& name : form.tab_order) j.String(name);
  j.EndArray();
  j.Key("menu").BeginArray();
  for (const auto& m : form.menu) {
    j.BeginObject();
    j.Key("name").String(m.name);
    j.Key("caption").String(m.caption);
    j.Key("parent").String(m.parent);
    j.Key("opensMenu").Bool(m.opens_menu);
    j.Key("shortcut").String(m.shortcut);
    j.EndObject();
  }
  j.EndArray();
  j.Key("timer").BeginObject();
  j.Key("enabled").Bool(form.timer.enabled);
  j.Key("interval").Int(form.timer.interval_ms);
  j.EndObject();
  j.Key("focus").String(form.focus);
  j.Key("messageTitle").String(form.message_title);
  j.EndObject();
}

// An input's changes as JSON (web/kit/guarded_input.h), valid until the next call.
template <typename Input>
const char* Handle(Input input) {
  text_result = GuardedInput(input, [](const Changes& changes) {
    return ChangesJson(changes, [](std::string_view bar) { return program->BarText(bar); });
  });
  return text_result.c_str();
}

// Twips to whole pixels at 96 pixels per inch, as the box's fonts are made.
int TwipsToPixels(int twips) { return common::MulDiv(twips, 96, 1440); }

void WriteDocument(Json& j, const infowin::Document& text) {
  j.BeginArray();
  std::string surrounding_face = "Times New Roman";
  for (const auto& paragraph : text.paragraphs) {
    j.BeginArray();
    for (const auto& run : paragraph.runs) {
      const bool symbol = common::IsSymbolFace(run.format.face);
      common::TFont font;
      font.Name = symbol ? surrounding_face : run.format.face;
      font.Height = -std::max(1, TwipsToPixels(run.format.height));
      font.Style = run.format.effects;
      font.Color = run.format.IsAutoColor() ? common::clBlack : run.format.color;
      j.BeginObject();
      j.Key("text").String(symbol ? common::SymbolToUnicode(run.text) : run.text);
      j.Key("font");
      WriteFont(j, font);
      j.Key("offset").Int(TwipsToPixels(run.format.offset));
      j.EndObject();
      if (!symbol) surrounding_face = run.format.face;
    }
    j.EndArray();
  }
  j.EndArray();
}

const common::Bitmap* PictureOf(const char* image) { return program->Picture(image); }

// An image control's drawing of the present state, drawn afresh at `scale`;
// empty for a name that is no image control.
common::Bitmap Scaled(const char* image, double scale) {
  const common::Bitmap* b = PictureOf(image);
  if (!b) return {};
  common::RecordingCanvas recording(b->Width(), b->Height());
  program->Render(image, recording);
  return common::PlayBack(recording.Recorded(), std::clamp(scale, 0.25, common::kMaxPlayBackScale));
}

// The canvas of an image control brought up to date with `bitmap` for the
// rectangle repainted; the answer of web_update_shown.
const std::int32_t* UpdateShown(const char* image, const common::Bitmap& bitmap,
                                common::Rect rect) {
  auto it = shown_images.find(std::string_view(image));
  if (it == shown_images.end()) it = shown_images.emplace(image, ShownImage()).first;
  ShownImage& shown = it->second;
  const auto& bands = shown.Update(bitmap, rect);
  update_result.assign(4, 0);
  update_result[0] = shown.Width();
  update_result[1] = shown.Height();
  update_result[2] = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(shown.Rgba()));
  update_result[3] = static_cast<std::int32_t>(bands.size());
  for (const common::Rect& r : bands) {
    update_result.push_back(static_cast<std::int32_t>(r.left));
    update_result.push_back(static_cast<std::int32_t>(r.top));
    update_result.push_back(static_cast<std::int32_t>(r.right));
    update_result.push_back(static_cast<std::int32_t>(r.bottom));
  }
  return update_result.data();
}

}  // namespace
}  // namespace web

using web::program;

extern "C" {

// Registers the built-in faces and makes the program; classroom adds the
// menu "Lekcja" and its commands.
EMSCRIPTEN_KEEPALIVE void web_start(int classroom) {
  common::RegisterEmbeddedFaces();
  program = web::MakeProgram(classroom != 0);
  web::shown_images.clear();
}

// The decimal separator the numbers are written with (UTF-8).
EMSCRIPTEN_KEEPALIVE void web_set_separator(const char* separator) {
  common::SetDecimalSeparator(separator);
}

EMSCRIPTEN_KEEPALIVE const char* web_form() {
  web::Json j;
  web::WriteForm(j, program->MainForm());
  web::text_result = j.Take();
  return web::text_result.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* web_shown() {
  return web::Handle([] { return program->Shown(); });
}
EMSCRIPTEN_KEEPALIVE const char* web_bar(const char* bar, int position) {
  return web::Handle([=] { return program->BarMoved(bar, position); });
}
EMSCRIPTEN_KEEPALIVE const char* web_command(const char* item) {
  return web::Handle([=] { return program->Command(item); });
}
EMSCRIPTEN_KEEPALIVE const char* web_tick() {
  return web::Handle([] { return program->Tick(); });
}

// The colour 0xRRGGBB of a pixel of an image control's bitmap; -1 for a
// name that is no image control or a point outside it.
EMSCRIPTEN_KEEPALIVE int web_picture_pixel(const char* image, int x, int y) {
  const common::Bitmap* b = web::PictureOf(image);
  if (!b || !b->Contains(x, y)) return -1;
  return static_cast<int>(b->Pixel(x, y) & 0xFFFFFFu);
}

// Brings the canvas of an image control up to date after the app repainted
// the rectangle [left, right) x [top, bottom) of its bitmap: 32-bit words
// width, height, the address of the canvas's RGBA bytes (as a whole
// ImageData), the number n of bands that changed and n times their left,
// top, right and bottom, for putImageData's dirty rectangles. Valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* web_update_shown(const char* image, int left, int top,
                                                          int right, int bottom) {
  const common::Bitmap* b = web::PictureOf(image);
  if (!b) {
    web::update_result.assign(4, 0);
    return web::update_result.data();
  }
  return web::UpdateShown(image, *b, {left, top, right, bottom});
}

// The same at another scale (crisp on any screen): the image control's
// drawing of the present state drawn afresh at `scale`, as the native
// window's drawing areas are, and compared with what its canvas shows.
EMSCRIPTEN_KEEPALIVE const std::int32_t* web_update_scaled(const char* image, double scale) {
  web::bitmap_result = web::Scaled(image, scale);
  return web::UpdateShown(image, web::bitmap_result, web::bitmap_result.Bounds());
}

// The image control's canvas was cleared (resized): the next update sends
// all of it.
EMSCRIPTEN_KEEPALIVE void web_forget_shown(const char* image) {
  auto it = web::shown_images.find(std::string_view(image));
  if (it != web::shown_images.end()) it->second.Forget();
}

// An image control's drawing of the present state drawn afresh at `scale`,
// web_result_width() x web_result_height(); web_result_rgba gives
// rectangles of it.
EMSCRIPTEN_KEEPALIVE void web_render_scaled(const char* image, double scale) {
  web::bitmap_result = web::Scaled(image, scale);
}
EMSCRIPTEN_KEEPALIVE const void* web_result_rgba(int left, int top, int right, int bottom) {
  return web::Rgba(web::bitmap_result, left, top, right, bottom);
}
EMSCRIPTEN_KEEPALIVE int web_result_width() { return web::bitmap_result.Width(); }
EMSCRIPTEN_KEEPALIVE int web_result_height() { return web::bitmap_result.Height(); }

// A text in a font as the drawings write it, on `background` (0xRRGGBB):
// the bitmap of web_result_width() x web_result_height().
EMSCRIPTEN_KEEPALIVE const void* web_text(const char* text, const char* face, int height, int style,
                                          int color, int background) {
  common::TFont font;
  font.Name = face;
  font.Height = height;
  font.Style = static_cast<common::TFontStyles>(style);
  font.Color = 0xFF000000u | static_cast<common::TColor>(color);
  const common::TColor bg = 0xFF000000u | static_cast<common::TColor>(background);
  const int width = std::max(1, common::TextWidth(font, text));
  const int rows = std::max(1, common::FontMetrics(font).cellHeight);
  web::bitmap_result.SetSize(width, rows);
  web::bitmap_result.Fill(bg);
  common::DrawText(web::bitmap_result, 0, 0, font, text, &bg);
  return web::Rgba(web::bitmap_result, 0, 0, width, rows);
}

// The figure's file: PNG at scale 1 to 3, or SVG; its bytes and their count.
EMSCRIPTEN_KEEPALIVE const void* web_figure_file(int svg, int scale) {
  web::bytes_result = common::app::EncodeFigure(program->Figure(), svg != 0, scale);
  return web::bytes_result.data();
}
EMSCRIPTEN_KEEPALIVE int web_result_size() { return static_cast<int>(web::bytes_result.size()); }

// The choices every front end takes from the app layer, in the present
// language (web/kit/front_end_json.h): the change kinds, the lesson menu,
// the tempos, the keys that leave full screen, the save dialog's choices.
EMSCRIPTEN_KEEPALIVE const char* web_front_end() {
  web::text_result = web::FrontEndJson();
  return web::text_result.c_str();
}

// The Description (0) or About (1) window as a form, with the Description's
// text as paragraphs of runs, the link's target and whether the banner shows.
EMSCRIPTEN_KEEPALIVE const char* web_info_form(int about) {
  const infowin::ProgramInfo& info = web::Info();
  web::Json j;
  j.BeginObject();
  j.Key("form");
  web::WriteForm(j, about ? infowin::AboutForm(info) : infowin::DescriptionForm(info));
  j.Key("linkTarget").String(infowin::IsWebAddress(info.link_target) ? info.link_target : "");
  j.Key("text");
  web::WriteDocument(j, about ? infowin::Document{} : infowin::ComposeText(info.write_description));
  j.EndObject();
  web::text_result = j.Take();
  return web::text_result.c_str();
}

// The banner's RGBA bytes (kBannerWidth x kBannerHeight), or null.
EMSCRIPTEN_KEEPALIVE const void* web_banner() {
  const common::Bitmap* banner = infowin::BannerPicture();
  return banner ? web::Rgba(*banner, 0, 0, banner->Width(), banner->Height()) : nullptr;
}

// The built-in font files, for the page's own texts: their count, and each
// one's family, style (1 bold, 2 italic), bytes and size.
EMSCRIPTEN_KEEPALIVE int web_font_count() {
  return static_cast<int>(common::EmbeddedFaces().size());
}
EMSCRIPTEN_KEEPALIVE const char* web_font_family(int i) {
  return common::EmbeddedFaces().at(static_cast<std::size_t>(i)).family;
}
EMSCRIPTEN_KEEPALIVE int web_font_style(int i) {
  const auto& f = common::EmbeddedFaces().at(static_cast<std::size_t>(i));
  return (f.bold ? 1 : 0) | (f.italic ? 2 : 0);
}
EMSCRIPTEN_KEEPALIVE const void* web_font_data(int i) {
  return common::EmbeddedFaces().at(static_cast<std::size_t>(i)).data().data();
}
EMSCRIPTEN_KEEPALIVE int web_font_size(int i) {
  return static_cast<int>(common::EmbeddedFaces().at(static_cast<std::size_t>(i)).data().size());
}

// The page's language (web/kit/page_language.h), chosen with the program's texts
// before web_start: the address's ?lang= value, the one the language menu
// stored last and the browser's languages, one tag a line. A pick from the
// menu passes its code as `asked`. Answers the code chosen ("pl", "en").
EMSCRIPTEN_KEEPALIVE const char* web_choose_language(const char* asked, const char* remembered,
                                                     const char* browser_languages) {
  const common::Language language = web::PageLanguage(asked, remembered, browser_languages);
  common::SetLanguage(language);
  web::text_result = common::LanguageCode(language);
  return web::text_result.c_str();
}

// The language menu's accessible name, in the present language.
EMSCRIPTEN_KEEPALIVE const char* web_language_menu() {
  web::text_result = common::KitText().language_menu;
  return web::text_result.c_str();
}

// The page's own texts in the present language: {"valuesCopied",
// "copyByHand", "programEnded", "startAgain"} (common/i18n/kit_texts.h).
EMSCRIPTEN_KEEPALIVE const char* web_page_texts() {
  const common::KitTexts& t = common::KitText();
  web::Json j;
  j.BeginObject();
  j.Key("valuesCopied").String(t.values_copied);
  j.Key("copyByHand").String(t.copy_by_hand);
  j.Key("programEnded").String(t.program_ended);
  j.Key("startAgain").String(t.start_again);
  j.EndObject();
  web::text_result = j.Take();
  return web::text_result.c_str();
}

// The languages of the menu, those of the build (po/LINGUAS) in its order,
// each as [code, its name in itself]: [["pl", "Polski"], ["en", "English"], ...].
EMSCRIPTEN_KEEPALIVE const char* web_languages() {
  web::Json j;
  j.BeginArray();
  for (const common::Language language : common::Languages()) {
    j.BeginArray().String(common::LanguageCode(language));
    j.String(common::LanguageName(language)).EndArray();
  }
  j.EndArray();
  web::text_result = j.Take();
  return web::text_result.c_str();
}

}  // extern "C"
