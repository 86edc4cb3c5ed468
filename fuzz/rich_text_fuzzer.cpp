// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text box and the composer with any sequence of operations and any
// runs: texts of any bytes, any positions, sizes, colours, styles, character
// sets, faces, formats and masks, before and after the box has its window.
// Checks, after every operation: the selection lies inside the text; the
// default and insertion formats keep their limits. At the end, the finished
// text: at least one paragraph, runs that are never empty, hold no paragraph
// break and keep the limits, valid UTF-8 throughout, and as many characters
// as the box counts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/utf.h"
#include "fuzz/check.h"
#include "infowin/composer.h"
#include "infowin/rich_text_box.h"

namespace {

using infowin::FormatMask;
using infowin::RichTextBox;
using infowin::RunFormat;

// Valid UTF-8, counted in code points; -1 when not valid.
long CodePoints(std::string_view text) {
  long count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t start = i;
    if (common::utf::NextCodePoint(text, i) == 0xFFFD && i - start == 1) return -1;
  }
  return count;
}

void CheckFormat(const RunFormat& format) {
  FUZZ_CHECK(format.height >= 1 && format.height <= RichTextBox::kMaxHeight, "height");
  FUZZ_CHECK(format.offset >= -RichTextBox::kMaxHeight && format.offset <= RichTextBox::kMaxHeight,
             "offset");
  FUZZ_CHECK(CodePoints(format.face) >= 0, "face is UTF-8");
  FUZZ_CHECK(common::utf::Utf8ToUtf16(format.face).size() <= infowin::kFaceNameMax, "face length");
  FUZZ_CHECK((format.effects & ~static_cast<unsigned>(FormatMask::kEffects)) == 0, "effects");
}

int AnyPosition(FuzzedDataProvider& in) {
  // Mostly near the text, sometimes anything.
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 40) : in.ConsumeIntegral<int>();
}

RunFormat AnyFormat(FuzzedDataProvider& in) {
  RunFormat format;
  format.face = in.ConsumeRandomLengthString(48);
  format.charset = in.ConsumeIntegral<std::uint8_t>();
  format.height = in.ConsumeIntegral<int>();
  format.offset = in.ConsumeIntegral<int>();
  format.color = in.ConsumeIntegral<common::TColor>();
  format.effects = in.ConsumeIntegral<common::TFontStyles>();
  return format;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  RichTextBox::Options options;
  options.pixels_per_inch = in.ConsumeIntegral<int>();
  options.system_charset = in.ConsumeIntegral<std::uint8_t>();
  infowin::Composer c(options);
  RichTextBox& box = c.RichEdit1;
  if (in.ConsumeBool()) infowin::StartText(c);

  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 14)) {
      case 0:
        c.ustaw_indeks(in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 2)
                                        : in.ConsumeIntegral<int>());
        break;
      case 1:
        c.ustaw_kolor(in.ConsumeIntegral<common::TColor>(),
                      in.ConsumeIntegral<common::TFontStyles>());
        break;
      case 2: {
        const auto charset = in.ConsumeIntegral<std::uint8_t>();
        const std::string face = in.ConsumeRandomLengthString(48);
        c.ustaw_czcionke(charset, face, in.ConsumeIntegral<int>());
        break;
      }
      case 3:
        c.dopisz(in.ConsumeRandomLengthString(24));
        break;
      case 4:
        box.LinesAdd(in.ConsumeRandomLengthString(24));
        break;
      case 5:
        box.SetSelStart(AnyPosition(in));
        break;
      case 6:
        box.SetSelLength(AnyPosition(in));
        break;
      case 7:
        box.SetSelText(in.ConsumeRandomLengthString(24));
        break;
      case 8:
        box.SetFontSize(in.ConsumeIntegral<int>());
        break;
      case 9: {
        const RunFormat format = AnyFormat(in);
        box.SetSelectionFormat(format,
                               static_cast<FormatMask>(in.ConsumeIntegral<std::uint16_t>()));
        break;
      }
      case 10:
        box.SelAttributes().SetColor(in.ConsumeIntegral<common::TColor>());
        break;
      case 11:
        box.SelAttributes().SetStyle(in.ConsumeIntegral<common::TFontStyles>());
        break;
      case 12:
        box.SelAttributes().SetCharset(in.ConsumeIntegral<std::uint8_t>());
        break;
      case 13:
        box.SelAttributes().SetName(in.ConsumeRandomLengthString(48));
        break;
      case 14: {
        RunFormat format;
        const FormatMask mask = box.GetSelectionFormat(format);
        FUZZ_CHECK(box.HandleAllocated() || mask == FormatMask::kNone, "no format without window");
        if (box.HandleAllocated()) CheckFormat(format);
        break;
      }
    }
    FUZZ_CHECK(box.SelStart() >= 0 && box.SelLength() >= 0 &&
                   box.SelStart() + box.SelLength() <= box.TextLength(),
               "selection inside the text");
    CheckFormat(box.DefaultFormat());
    CheckFormat(box.InsertionFormat());
  }

  const infowin::Document document = c.Result();
  FUZZ_CHECK(!document.paragraphs.empty(), "at least one paragraph");
  for (const infowin::Paragraph& paragraph : document.paragraphs) {
    for (const infowin::TextRun& run : paragraph.runs) {
      FUZZ_CHECK(!run.text.empty(), "no empty run");
      FUZZ_CHECK(run.text.find_first_of("\r\n") == std::string::npos, "no break in a run");
      FUZZ_CHECK(CodePoints(run.text) > 0, "run is UTF-8");
      CheckFormat(run.format);
    }
  }
  const std::string plain = document.PlainText();
  FUZZ_CHECK(CodePoints(plain) == box.TextLength(), "length");
  FUZZ_CHECK(CodePoints(box.Text()) == box.TextLength(), "text length");
  return 0;
}
