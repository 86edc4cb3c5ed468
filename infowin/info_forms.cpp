// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/info_forms.h"

#include <string>

#include "common/i18n/kit_texts.h"
#include "infowin/banner.h"
#include "infowin/info_texts.h"

namespace infowin {

using common::app::Control;
using common::app::ControlKind;

namespace {

// Describes the two information windows as plain data, with no widget made. Each form function
// fills in the window's own properties, assigns the list of controls particular to it, and then
// has the shared labels appended, so the order of controls is the order of creation. Places and
// texts come from three sources: constants here, the program's record, and the text table of the
// present language, which is read while the form is built. Controls are tied to the tab order and
// the focus by name alone, so a renamed control must be renamed there too.
common::TFont Font(const char* face, int height, common::TColor color = common::clWindowText,
                   common::TFontStyles style = 0) {
  common::TFont font;
  font.Name = face;
  font.Height = height;
  font.Color = color;
  font.Style = style;
  return font;
}

// The text table holds string views, and std::string takes a view only through an explicit
// conversion.
std::string S(std::string_view text) { return std::string(text); }

// Where the labels both windows carry stand: the red "Freeware" mark, the
// series label and the program's title, created in that order.
struct DecorationPlaces {
  // Names are passed in because the windows number the labels differently: the series label is
  // StaticText2 in the Description window and StaticText1 in the About window, and the title has
  // the other of the two.
  const char* freeware_name;
  common::app::Place freeware;
  int freeware_height;  // the mark's font height
  const char* series_name;
  common::app::Place series;
  const char* title_name;
  common::app::Place title;
};

// Appends to the form, so it has to run after the control list is assigned; an assignment made
// later would drop these three labels.
void AddDecoration(common::app::Form& f, const DecorationPlaces& p, const std::string& title) {
  const InfoTexts& t = InfoText();
  f.controls.push_back({.kind = ControlKind::kStaticText,
                        .name = p.freeware_name,
                        .place = p.freeware,
                        .caption = S(t.freeware),
                        .font = Font("Arial", p.freeware_height, common::clRed),
                        .accessible_name = S(t.freeware_name)});
  f.controls.push_back({.kind = ControlKind::kStaticText,
                        .name = p.series_name,
                        .place = p.series,
                        .caption = S(t.series_label),
                        .font = Font("Verdana", -22, common::clMaroon, common::fsBold),
                        .accessible_name = common::FillText(t.series_name, {t.series_label})});
  f.controls.push_back({.kind = ControlKind::kStaticText,
                        .name = p.title_name,
                        .place = p.title,
                        .caption = title,
                        .font = Font("Verdana", -12, common::clBlack, common::fsBold),
                        .accessible_name = common::FillText(t.title_name, {title})});
}

// The size is fixed by the banner constants and only the corner varies. The Description window
// passes a top of -3, which puts the first three pixel rows above the client area.
Control Banner(int left, int top) {
  return {.kind = ControlKind::kPicture,
          .name = "Image1",
          .place = {left, top, kBannerWidth, kBannerHeight},
          .accessible_name = S(InfoText().banner_name)};
}

// The name varies because Label2 is already the link in the Description window, where this label
// is Label3.
Control Copyright(const char* name, const ProgramInfo& info, common::app::Place place) {
  return {.kind = ControlKind::kNote,
          .name = name,
          .place = place,
          .caption = info.copyright,
          .font = Font("Arial", -11),
          .accessible_name = common::FillText(InfoText().copyright_name, {info.copyright})};
}

Control OkButton(common::app::Place place) {
  return {.kind = ControlKind::kButton,
          .name = "OKButton",
          .place = place,
          .caption = S(common::KitText().ok_button)};
}

}  // namespace

common::app::Form DescriptionForm(const ProgramInfo& info) {
  const InfoTexts& t = InfoText();
  common::app::Form f;
  f.name = "form3";
  f.caption = S(t.description_caption);
  f.client_width = 421;
  f.client_height = 317;
  f.font = Font("MS Sans Serif", -11);
  f.controls = {
      {.kind = ControlKind::kLink,
       .name = "Label2",
       .place = {8, 295, 142, 14},
       .caption = info.author_address,
       .font = Font("Arial", -11, common::clWindowText, common::fsUnderline),
       .accessible_description = S(t.link_hint)},
      Banner(0, -3),
      Copyright("Label3", info, {314, 284, 99, 28}),
      OkButton({199, 284, 75, 25}),
      {.kind = ControlKind::kRichText,
       .name = "RichEdit1",
       .place = {60, 53, 353, 204},
       .font = Font("Times New Roman", -13),
       .read_only = true,
       .accessible_name = S(t.description_text)},
  };
  // The values are matched to DecorationPlaces by position. Swapping the series and title entries
  // would still compile, since both are a name followed by a place.
  AddDecoration(f,
                {"StaticText8",
                 {56, 263, 47, 17},
                 -10,
                 "StaticText2",
                 {info.layout.description_series_left, 17, 95, 30},
                 "StaticText1",
                 {60, 29, info.layout.title_width, 18}},
                info.title);
  f.tab_order = {"OKButton", "RichEdit1", "Label2"};
  f.focus = "OKButton";
  return f;
}

common::app::Form AboutForm(const ProgramInfo& info) {
  const InfoTexts& t = InfoText();
  common::app::Form f;
  f.name = "form2";
  f.caption = S(t.about_caption);
  f.client_width = 396;
  f.client_height = 265;
  f.font = Font("MS Sans Serif", -9);
  std::string notice;
  for (std::size_t i = 0; i < info.notice.size(); ++i) {
    // The break goes before every line but the first, so ten lines give nine breaks and none at
    // the end. An empty line in the record stays as a blank line.
    if (i > 0) notice += '\n';
    notice += info.notice[i];
  }
  f.controls = {
      Banner(0, 0),
      Copyright("Label2", info, {info.layout.about_copyright_left, 233, 99, 28}),
      OkButton({175, 233, 75, 25}),
      {.kind = ControlKind::kMemo,
       .name = "Memo1",
       .place = {79, 80, 309, 147},
       .caption = notice,
       .font = Font("Arial", -11),
       .read_only = true,
       .background = common::clWhite,
       .accessible_name = S(t.about_notice)},
  };
  AddDecoration(f,
                {"StaticText8",
                 {79, 244, 52, 18},
                 -11,
                 "StaticText1",
                 {293, info.layout.about_series_top, 95, 30},
                 "StaticText2",
                 {79, 56, info.layout.title_width, 18}},
                info.title);
  // This window has no link label, so the tab order has two stops.
  f.tab_order = {"OKButton", "Memo1"};
  f.focus = "OKButton";
  return f;
}

}  // namespace infowin
