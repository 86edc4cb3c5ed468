// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "common/base/log.h"
#include "common/base/utf.h"
#include "common/raster/primitives.h"
#include "common/text/face_names.h"
#include "common/text/font_source.h"
#include "common/text/text_engine.h"

namespace common {

namespace detail {

namespace {

// Turns a font description and UTF-8 text into metrics, widths, drawn pixels or outlines by way of
// FreeType. A font is looked up once: its name is resolved to a face, the face is scaled to the
// height, and the entry that results points to a set of glyph images shared by fonts that come to
// the same face, size and synthetic style. Glyphs are rendered into that set on first use, and
// measuring, drawing and outlining all take their advances from it, so their widths agree. The
// caches belong to one engine and are reached under its mutex; the free functions at the end go to
// a single process-wide engine.
struct Glyph {
  int left = 0;  // from the pen position to the image's first column
  int top = 0;   // from the baseline up to the image's first row
  int width = 0;
  int rows = 0;
  int advance = 0;                // whole pixels
  std::vector<std::uint8_t> ink;  // width * rows, 1 where the glyph is drawn
};

// The glyph images of one face at one em size and synthetic style.
struct GlyphSet {
  // Borrowed, like the size below: the face belongs to Impl::files, and freeing it frees its
  // sizes, so a set must not be used after its face is done.
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  bool synth_bold = false;
  bool synth_italic = false;
  // Indexed directly by code point, which spares the common letters a hash lookup; a null pointer
  // means not rendered yet.
  std::array<std::unique_ptr<Glyph>, 256> low;  // code points below 256
  std::unordered_map<char32_t, std::unique_ptr<Glyph>> high;
};

// What a TFont (name, height, bold/italic) comes to.
struct FontEntry {
  // Borrowed from Impl::glyph_sets. Null when no face could be loaded or scaled; Measure
  // dereferences it, so the public methods test it first.
  GlyphSet* glyphs = nullptr;
  bool symbol = false;
  TextMetrics metrics;
  int underline_top = 0;  // rows from the cell's top
  int underline_size = 1;
  int strike_top = 0;
  int strike_size = 1;
};

// Colour, underline and strike-out are left out because they change neither the face nor the
// metrics. The height is kept as given, so heights 0 and -11 make two entries, which still share
// one glyph set.
struct FontKey {
  std::string name;
  int height = 0;
  std::uint8_t style = 0;  // bold and italic bits only
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Collisions cost time but do no harm, since the map decides by the full key comparison.
struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const {
    return std::hash<std::string>()(k.name) ^ (std::hash<int>()(k.height) * 31u) ^
           (std::size_t{k.style} << 20);
  }
};

// What Resolve found for a name. The synthetic flags say that the style was asked for but the file
// used does not have it, so Render must slant or thicken the outline itself.
struct ResolvedFace {
  FT_Face face = nullptr;
  bool synth_bold = false;
  bool synth_italic = false;
  bool exact = false;  // the family asked for, not a stand-in
};

}  // namespace

// The caches and the FreeType state behind the public methods. Its methods take no lock: the
// caller holds the mutex, which also guards the FreeType faces, whose active size and glyph slot
// change with each glyph loaded.
struct TextEngine::Impl {
  // Not recursive, so a public method must not call another one that locks while it holds it.
  // Mutable so that the const queries can lock it.
  mutable std::mutex mutex;
  FT_Library library = nullptr;
  std::unique_ptr<FontSource> source;
  // Counts calls of Render, including those that end in an empty glyph.
  std::size_t rendered = 0;

  // Per font file: (path, bytes, face index); null: failed to load.
  std::map<std::tuple<std::string, const unsigned char*, int>, FT_Face> files;
  // Keyed by the lower-case name as asked for, before substitution, with bold and italic; failures
  // are kept too, so a missing font is not searched for again.
  std::map<std::tuple<std::string, bool, bool>, ResolvedFace> resolved;
  // The last part of the key is the em in 1/64 pixel. Fonts with different names or heights share
  // a set when these four values agree.
  std::map<std::tuple<FT_Face, bool, bool, long>, std::unique_ptr<GlyphSet>> glyph_sets;
  std::unordered_map<FontKey, std::unique_ptr<FontEntry>, FontKeyHash> fonts;
  std::set<std::string> warned;
  // The families asked for and not found: lower case -> as asked.
  std::map<std::string, std::string> missing;
  // The last font looked up: most texts of a frame share a font.
  FontKey last_key;
  // Stays valid while the map grows, because the entries are held by unique_ptr and are not
  // removed.
  FontEntry* last_entry = nullptr;
  bool has_last = false;

  // Faces go before the library that made them. This body runs before the members are destroyed,
  // so the font source still exists while faces opened from memory are closed.
  ~Impl() {
    for (auto& [key, face] : files) {
      if (face) FT_Done_Face(face);  // also frees the face's sizes
    }
    if (library) FT_Done_FreeType(library);
  }

  // One warning per name, whatever the message: after "not found, using ..." a later scaling
  // failure of the same name is not logged. Case is ignored.
  void Warn(const std::string& name, const std::string& message) {
    if (!warned.insert(LowerAscii(name)).second) return;
    Log("warning: font \"" + name + "\": " + message);
  }

  // Returns false, leaving `out` untouched, when there is no source or it has no file to offer.
  // True does not mean the family asked for: `out.exact` tells that.
  bool Match(const std::string& family, bool bold, bool italic, FaceFile& out) {
    if (!source) return false;
    std::optional<FaceFile> found = source->Find({family, bold, italic});
    if (!found) return false;
    out = std::move(*found);
    return true;
  }

  // Opens a font file once and keeps the result, null included, so a broken file is not tried
  // again. FreeType does not copy the bytes of a memory face, so they must outlive the face.
  FT_Face Load(const FaceFile& c) {
    // Memory fonts have no path and are told apart by the address of their bytes, not by their
    // contents.
    const auto key = std::make_tuple(c.path, c.path.empty() ? c.data.data() : nullptr, c.index);
    auto it = files.find(key);
    if (it != files.end()) return it->second;
    FT_Face face = nullptr;
    const FT_Error error =
        c.path.empty() ? FT_New_Memory_Face(library, c.data.data(),
                                            static_cast<FT_Long>(c.data.size()), c.index, &face)
                       : FT_New_Face(library, c.path.c_str(), c.index, &face);
    if (error != 0) face = nullptr;
    // Bitmap-only faces are refused, as rendering works from outlines at arbitrary sizes; a zero
    // units_per_EM would be a divisor in MakeEntry.
    if (face && (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)) {
      FT_Done_Face(face);
      face = nullptr;
    }
    if (face) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    files.emplace(key, face);
    return face;
  }

  // The face for a name: the free family it stands for, else the default
  // family, else whatever the source offers; one warning per name when it
  // is not the family asked for.
  ResolvedFace Resolve(const std::string& name, bool bold, bool italic) {
    const auto key = std::make_tuple(LowerAscii(name), bold, italic);
    auto it = resolved.find(key);
    if (it != resolved.end()) return it->second;

    const std::string family = SubstituteFace(name);
    // In order of preference; only the first is the face asked for.
    std::vector<FaceFile> candidates;
    FaceFile asked;
    const bool found = library && Match(family, bold, italic, asked);
    if (found && asked.exact) candidates.push_back(asked);
    FaceFile fallback;
    if (library && LowerAscii(family) != LowerAscii(kDefaultFamily) &&
        Match(std::string(kDefaultFamily), bold, italic, fallback) && fallback.exact) {
      candidates.push_back(fallback);
    }
    if (found && !asked.exact) candidates.push_back(asked);

    ResolvedFace rf;
    const FaceFile* used = nullptr;
    for (const FaceFile& cand : candidates) {
      // A file that does not load passes the turn to the next candidate.
      if (FT_Face face = Load(cand)) {
        rf.face = face;
        used = &cand;
        break;
      }
    }
    // Being first in the list is not enough: when the asked family was not found, the default
    // family stands first and is an exact match of itself, hence the test of `asked`.
    rf.exact = used && used == &candidates.front() && used->exact && found && asked.exact;
    if (!used) {
      Warn(name, (candidates.empty() ? std::string("no font file found")
                                     : "cannot load " + Describe(candidates.front())) +
                     "; its text is not drawn");
    } else {
      if (!rf.exact) Warn(name, "not found, using \"" + used->family + "\" instead");
      rf.synth_bold = bold && !used->bold;
      rf.synth_italic = italic && !used->italic;
    }
    // Also reached when the right file was found but could not be loaded. The first spelling asked
    // for is the one kept.
    if (!rf.exact) missing.emplace(LowerAscii(family), family);
    resolved.emplace(key, rf);
    return rf;
  }

  static std::string Describe(const FaceFile& file) {
    return file.path.empty() ? "the font data of \"" + file.family + "\"" : file.path;
  }

  // Works out metrics, glyph set and line positions for one font. On failure it returns an entry
  // without glyphs, which Find caches like the others, so the failed font is not retried.
  std::unique_ptr<FontEntry> MakeEntry(const FontKey& key) {
    auto entry = std::make_unique<FontEntry>();
    entry->symbol = IsSymbolFace(key.name);
    const ResolvedFace rf =
        Resolve(key.name, (key.style & fsBold) != 0, (key.style & fsItalic) != 0);
    FT_Face face = rf.face;
    if (!face) return entry;

    const double upem = face->units_per_EM;
    double asc_units = face->ascender;
    double desc_units = -static_cast<double>(face->descender);
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks an absent OS/2 table with version 0xFFFF; then, or when both Windows values
    // are zero, the face's own ascender and descender stay.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      asc_units = os2->usWinAscent;
      desc_units = os2->usWinDescent;
    }
    // Keeps the divisor of the cell-height case below above zero.
    if (asc_units + desc_units <= 0) {
      asc_units = upem * 0.8;
      desc_units = upem * 0.2;
    }

    // Widened before the sign is turned, as the negative of the smallest int does not fit an int.
    i64 height = key.height == 0 ? -11 : key.height;
    double em = 0;  // pixels
    TextMetrics& m = entry->metrics;
    // With 1000 units per em, ascent 900 and descent 300, height -11 gives an em of 11 pixels,
    // ascent 10 (9.9), descent 3 (3.3) and a cell of 13 rows.
    if (height < 0) {
      const i64 em_px = std::min<i64>(-height, kMaxPixels);
      em = static_cast<double>(em_px);
      m.ascent = static_cast<int>(std::lround(asc_units * em / upem));
      m.descent = static_cast<int>(std::lround(desc_units * em / upem));
      m.emPixels = static_cast<int>(em_px);
    } else {
      const i64 cell = std::min<i64>(height, kMaxPixels);
      // The same face at height 20 gives an em of 20 * 1000 / 1200 = 16.67 pixels. The ascent is
      // 15, and the descent is the remainder, 5, so that rounding cannot make the cell differ from
      // the height asked for.
      em = cell * upem / (asc_units + desc_units);
      m.ascent = static_cast<int>(std::lround(cell * asc_units / (asc_units + desc_units)));
      m.descent = static_cast<int>(cell) - m.ascent;
      m.emPixels = static_cast<int>(std::lround(em));
    }
    m.cellHeight = m.ascent + m.descent;
    // FreeType takes sizes in 1/64 pixel, so the fraction of the em survives: 16.67 becomes 1067.
    // At least 1, because a size of zero means something else to FreeType.
    const long em26 = std::max(1L, std::lround(em * 64));

    const auto set_key = std::make_tuple(face, rf.synth_bold, rf.synth_italic, em26);
    auto it = glyph_sets.find(set_key);
    if (it == glyph_sets.end()) {
      auto set = std::make_unique<GlyphSet>();
      set->face = face;
      set->synth_bold = rf.synth_bold;
      set->synth_italic = rf.synth_italic;
      // The order matters: FT_Set_Char_Size changes the face's active size, so the new one must be
      // active first or another set's size would be overwritten. At 72 dpi a point is a pixel. A
      // size left over from a failure is freed with the face.
      if (FT_New_Size(face, &set->size) != 0 || FT_Activate_Size(set->size) != 0 ||
          FT_Set_Char_Size(face, 0, em26, 72, 72) != 0) {
        Warn(key.name, "cannot be scaled to " + std::to_string(key.height) + " pixels");
        entry->metrics = TextMetrics{};
        return entry;
      }
      it = glyph_sets.emplace(set_key, std::move(set)).first;
    }
    entry->glyphs = it->second.get();

    // Underline and strike-out lines, kept inside the cell.
    const double scale = em / upem;
    const int ul_size =
        std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
    // The font gives the middle of the line, negative below the baseline, so half the thickness is
    // taken off. With ascent 18, a position 2 pixels below the baseline and a thickness of 3, the
    // top row is 18 + 2 - 1 = 19.
    int ul_top = m.ascent + static_cast<int>(std::lround(-face->underline_position * scale)) -
                 (ul_size - 1) / 2;
    // The ascent bound is applied last, so the line never starts above the baseline.
    ul_top = std::max(std::min(ul_top, m.cellHeight - ul_size), m.ascent);
    entry->underline_size = ul_size;
    entry->underline_top = ul_top;
    int so_size = ul_size;
    // Without strike-out data in the font, the line lies three tenths of an em above the baseline.
    int so_top = m.ascent - static_cast<int>(std::lround(em * 0.3));
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
      so_size = std::max(1, static_cast<int>(std::lround(os2->yStrikeoutSize * scale)));
      so_top = m.ascent - static_cast<int>(std::lround(os2->yStrikeoutPosition * scale));
    }
    entry->strike_size = so_size;
    // The upper limit lets the line end at the baseline at the latest; the inner max keeps the
    // range valid when the line is thicker than the ascent.
    entry->strike_top = std::clamp(so_top, 0, std::max(0, m.ascent - so_size));
    return entry;
  }

  // Null only without a FreeType library; a font without a usable face gives an entry whose
  // `glyphs` is null, so callers test both.
  FontEntry* Find(const TFont& font) {
    if (!library) return nullptr;
    // Underline and strike-out are masked off here; Draw and Outline read them from the font
    // itself.
    const std::uint8_t style = font.Style & (fsBold | fsItalic);
    if (has_last && last_key.height == font.Height && last_key.style == style &&
        last_key.name == font.Name) {
      return last_entry;
    }
    FontKey key{font.Name, font.Height, style};
    auto it = fonts.find(key);
    if (it == fonts.end()) {
      auto entry = MakeEntry(key);
      it = fonts.emplace(key, std::move(entry)).first;
    }
    last_key = std::move(key);
    last_entry = it->second.get();
    has_last = true;
    return last_entry;
  }

  // Makes the image of one code point. Each failure returns the glyph as far as it got, never
  // null, and GlyphFor caches it: an empty image with the advance already known, or zero.
  std::unique_ptr<Glyph> Render(GlyphSet& set, char32_t cp) {
    ++rendered;
    auto glyph = std::make_unique<Glyph>();
    FT_Face face = set.face;
    // Sets of several sizes share one face, so the size must be made active before each load.
    if (FT_Activate_Size(set.size) != 0) return glyph;
    // A character the face lacks gives index 0, the font's "missing" glyph, which is then drawn
    // like any other.
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // OutlineOf applies the same two steps in the same order; change both together or outlines
      // and pixels will differ.
      if (set.synth_italic) FT_GlyphSlot_Oblique(slot);
      if (set.synth_bold) FT_GlyphSlot_Embolden(slot);
    }
    // Read after emboldening, which widens the advance. Rounded to the nearest pixel: 480/64 (7.5)
    // becomes 8, 479/64 becomes 7. Negative advances become 0, so the pen never moves left.
    glyph->advance = static_cast<int>(std::max<FT_Pos>(0, (slot->advance.x + 32) >> 6));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // Glyphs without ink, such as a space, end here and keep their advance.
    if (bm.width == 0 || bm.rows == 0 || !bm.buffer) return glyph;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO) return glyph;
    glyph->width = static_cast<int>(bm.width);
    glyph->rows = static_cast<int>(bm.rows);
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    glyph->ink.resize(static_cast<std::size_t>(bm.width) * bm.rows);
    // A negative pitch means that the rows are stored bottom first; the row address below then
    // counts from the end.
    const int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    for (unsigned r = 0; r < bm.rows; ++r) {
      const unsigned char* src =
          bm.buffer + static_cast<std::size_t>(bm.pitch < 0 ? bm.rows - 1 - r : r) * pitch;
      std::uint8_t* dst = glyph->ink.data() + static_cast<std::size_t>(r) * bm.width;
      // Eight pixels per byte, the leftmost in the highest bit: column 10 is in byte 1, shifted
      // right by 5.
      for (unsigned c = 0; c < bm.width; ++c) dst[c] = (src[c / 8] >> (7 - c % 8)) & 1;
    }
    return glyph;
  }

  // The reference stays valid while further glyphs are added, since each image has its own
  // allocation and is not replaced.
  const Glyph& GlyphFor(GlyphSet& set, char32_t cp) {
    std::unique_ptr<Glyph>& slot = cp < 256 ? set.low[cp] : set.high[cp];
    if (!slot) slot = Render(set, cp);
    return *slot;
  }

  // The outline of a glyph as Render fills it.
  std::vector<OutlineStep> OutlineOf(GlyphSet& set, char32_t cp) {
    // Loaded anew on each call: the cached glyph keeps the image but not the curves, and these
    // calls do not count as rendered.
    std::vector<OutlineStep> steps;
    FT_Face face = set.face;
    if (FT_Activate_Size(set.size) != 0) return steps;
    const FT_UInt index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return steps;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return steps;
    if (set.synth_italic) FT_GlyphSlot_Oblique(slot);
    if (set.synth_bold) FT_GlyphSlot_Embolden(slot);
    using Kind = OutlineStep::Kind;
    struct Sink {
      // FreeType's y axis points up, the result's down.
      static std::array<long, 2> P(const FT_Vector* v) { return {v->x, -v->y}; }
      static int Add(void* user, Kind kind, const FT_Vector* a, const FT_Vector* b,
                     const FT_Vector* c) {
        OutlineStep step;
        step.kind = kind;
        step.p[0] = P(a);
        if (b) step.p[1] = P(b);
        if (c) step.p[2] = P(c);
        static_cast<std::vector<OutlineStep>*>(user)->push_back(step);
        // A non-zero value would make FreeType stop the walk.
        return 0;
      }
      static int Move(const FT_Vector* to, void* user) {
        return Add(user, Kind::kMove, to, nullptr, nullptr);
      }
      static int Line(const FT_Vector* to, void* user) {
        return Add(user, Kind::kLine, to, nullptr, nullptr);
      }
      static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        return Add(user, Kind::kQuadratic, control, to, nullptr);
      }
      static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        return Add(user, Kind::kCubic, c1, c2, to);
      }
    };
    // The two zeros are shift and delta, which leave the coordinates in 1/64 pixel.
    const FT_Outline_Funcs funcs = {&Sink::Move, &Sink::Line, &Sink::Conic, &Sink::Cubic, 0, 0};
    // Drops a partly collected outline rather than returning open contours.
    if (FT_Outline_Decompose(&slot->outline, &funcs, &steps) != 0) steps.clear();
    return steps;
  }

  // Moves `i` past the code point read, which is what ends the loops over a text. Symbol faces
  // have their letters mapped, so measuring, drawing and outlining must all read through here.
  char32_t Next(const FontEntry& entry, std::string_view s, std::size_t& i) {
    const char32_t cp = utf::NextCodePoint(s, i);
    return entry.symbol ? SymbolLetter(cp) : cp;
  }

  // Needs `entry.glyphs` to be set. It renders glyphs not seen before, so measuring a text fills
  // the cache for drawing it. The 64-bit sum is clamped by the callers.
  i64 Measure(FontEntry& entry, std::string_view s) {
    i64 width = 0;
    for (std::size_t i = 0; i < s.size();)
      width += GlyphFor(*entry.glyphs, Next(entry, s, i)).advance;
    return width;
  }
};

TextEngine::TextEngine() : TextEngine(SystemFontSource()) {}

TextEngine::TextEngine(std::unique_ptr<FontSource> source) : impl_(std::make_unique<Impl>()) {
  impl_->source = std::move(source);
  // On failure the library stays null and the engine still works: Find returns null, and texts
  // measure as empty.
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    return;
  }
  // The classic TrueType interpreter hints stems in both directions, so small
  // text lands on whole pixels as crisp as the desktop's own dialog text.
  FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
  // Set before the first face is opened. The result is not tested, so a FreeType without this
  // interpreter keeps its own default.
  FT_Property_Set(impl_->library, "truetype", "interpreter-version", &interpreter);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TextEngine::~TextEngine() = default;

TextMetrics TextEngine::Metrics(const TFont& font) {
  std::lock_guard lock(impl_->mutex);
  const FontEntry* entry = impl_->Find(font);
  return entry && entry->glyphs ? entry->metrics : TextMetrics{};
}

int TextEngine::Width(const TFont& font, std::string_view utf8) {
  std::lock_guard lock(impl_->mutex);
  FontEntry* entry = impl_->Find(font);
  if (!entry || !entry->glyphs) return 0;
  return ClampToInt(impl_->Measure(*entry, utf8));
}

int TextEngine::Draw(Bitmap& target, int x, int y, const TFont& font, std::string_view utf8,
                     const TColor* background, Rect* drawn) {
  Rect unused;
  Rect& box = drawn ? *drawn : unused;
  // Cleared before the early returns, so the caller's box is empty when nothing is drawn.
  box = {};
  std::lock_guard lock(impl_->mutex);
  FontEntry* entry = impl_->Find(font);
  if (!entry || !entry->glyphs) return 0;
  const int width = ClampToInt(impl_->Measure(*entry, utf8));
  // A text whose advances add up to zero draws nothing, not even glyphs that have ink.
  if (width <= 0) return width;
  const TextMetrics& m = entry->metrics;
  // The rows top .. top + rows - 1 of the cell, as wide as the text.
  auto band = [&](int top, int rows) {
    return Rect{x, i64{y} + top, i64{x} + width, i64{y} + top + rows};
  };
  // The background comes first so that glyphs and lines lie on top of it.
  if (background) box = FillRect(target, band(0, m.cellHeight), ColorToRGB(*background));

  const TColor color = ColorToRGB(font.Color);
  // With y 50 and ascent 15 the baseline is 65; a glyph whose top is 11 has its first row at 54.
  // 64-bit sums keep positions near the int limits from overflowing.
  const i64 baseline = i64{y} + m.ascent;
  i64 pen = x;
  // Every glyph, also past the right edge: some ink left of their pen position.
  for (std::size_t i = 0; i < utf8.size();) {
    const Glyph& g = impl_->GlyphFor(*entry->glyphs, impl_->Next(*entry, utf8, i));
    if (g.width > 0) {
      box = box.Union(
          PaintMask(target, pen + g.left, baseline - g.top, g.ink.data(), g.width, g.rows, color));
    }
    pen += g.advance;
  }
  if (font.Style & fsUnderline) {
    box = box.Union(FillRect(target, band(entry->underline_top, entry->underline_size), color));
  }
  if (font.Style & fsStrikeOut) {
    box = box.Union(FillRect(target, band(entry->strike_top, entry->strike_size), color));
  }
  return width;
}

TextOutline TextEngine::Outline(const TFont& font, std::string_view utf8) {
  TextOutline out;
  std::lock_guard lock(impl_->mutex);
  FontEntry* entry = impl_->Find(font);
  if (!entry || !entry->glyphs) return out;
  const i64 width = impl_->Measure(*entry, utf8);
  // The same test as in Draw, so both treat the same texts as empty.
  if (width <= 0) return out;
  out.width = ClampToInt(width);
  out.metrics = entry->metrics;
  i64 pen = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = impl_->Next(*entry, utf8, i);
    const Glyph& g = impl_->GlyphFor(*entry->glyphs, cp);
    // Blank glyphs get no entry but still move the pen. The cached image decides this, so the
    // outline is loaded only for glyphs with ink.
    if (g.width > 0) {
      std::vector<OutlineStep> outline = impl_->OutlineOf(*entry->glyphs, cp);
      if (!outline.empty()) out.glyphs.push_back({ClampToInt(pen), std::move(outline)});
    }
    pen += g.advance;
  }
  const auto band = [&](int top, int rows) { return Rect{0, top, out.width, i64{top} + rows}; };
  if (font.Style & fsUnderline)
    out.rules.push_back(band(entry->underline_top, entry->underline_size));
  if (font.Style & fsStrikeOut) out.rules.push_back(band(entry->strike_top, entry->strike_size));
  return out;
}

namespace {

// The map's lower-case keys give the order and merge spellings that differ only in case.
std::vector<MissingFace> ListOf(const std::map<std::string, std::string>& families) {
  std::vector<MissingFace> list;
  for (const auto& [lower, family] : families) list.push_back({family, FontPackage(family)});
  return list;
}

}  // namespace

std::vector<MissingFace> TextEngine::MissingFaces() const {
  std::lock_guard lock(impl_->mutex);
  return ListOf(impl_->missing);
}

// Resolves each name as a text in that font would, so a family missing here is also logged and
// added to MissingFaces. Names that stand for the same family give one item. Without FreeType
// every family counts as missing.
std::vector<MissingFace> TextEngine::CheckFaces(std::span<const std::string_view> names) {
  std::lock_guard lock(impl_->mutex);
  std::map<std::string, std::string> found;
  for (const std::string_view name : names) {
    const std::string family = SubstituteFace(name);
    if (!impl_->library || !impl_->Resolve(std::string(name), false, false).exact)
      found.emplace(LowerAscii(family), family);
  }
  return ListOf(found);
}

std::size_t TextEngine::RenderedGlyphs() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->rendered;
}

TextEngine& SystemTextEngine() {
  // Never deleted, so text still works in destructors that run at process exit. The language makes
  // the first call's initialisation thread-safe.
  static TextEngine* engine = new TextEngine();
  return *engine;
}

}  // namespace detail

TextMetrics FontMetrics(const TFont& font) { return detail::SystemTextEngine().Metrics(font); }

TextOutline OutlineText(const TFont& font, std::string_view utf8) {
  return detail::SystemTextEngine().Outline(font, utf8);
}

std::vector<MissingFace> MissingFaces() { return detail::SystemTextEngine().MissingFaces(); }

std::vector<MissingFace> CheckFaces(std::span<const std::string_view> names) {
  return detail::SystemTextEngine().CheckFaces(names);
}

int TextWidth(const TFont& font, std::string_view utf8) {
  return detail::SystemTextEngine().Width(font, utf8);
}

int DrawText(Bitmap& target, int x, int y, const TFont& font, std::string_view utf8,
             const TColor* background, Rect* drawn) {
  return detail::SystemTextEngine().Draw(target, x, y, font, utf8, background, drawn);
}

}  // namespace common
