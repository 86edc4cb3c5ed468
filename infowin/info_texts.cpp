// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/info_texts.h"

namespace infowin {

const InfoTexts kInfoTextsPl = {
    .about_caption = "O programie",
    .about_notice = "Informacja o programie",
    .description_caption = "Opis programu",
    .description_text = "Opis programu",
    .link_hint = "Połącz się ze stroną internetową",
    .freeware = "Freeware",
    .freeware_name = "Freeware: program bezpłatny",
    .series_label = "ORBELA",
    .series_name = "Seria: {0}",
    .title_name = "Tytuł programu: {0}",
    .copyright_name = "Prawa autorskie: {0}",
    .banner_name = "Baner: postać wskazująca tablicę",
    .web_address_refused = "web page not opened: its address is not a plain http or https address",
    .author_first_name_genitive = "Adama",
    .author_surname_genitive = "Próbnego",
};

namespace {

const InfoTexts* g_info_texts = &kInfoTextsPl;

}  // namespace

const InfoTexts& InfoText() { return *g_info_texts; }

void ChooseInfoTexts(const InfoTexts& texts) { g_info_texts = &texts; }

}  // namespace infowin
