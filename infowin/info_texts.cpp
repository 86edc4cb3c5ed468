// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/info_texts.h"

namespace infowin {

// Designated initialisers must follow the order in which InfoTexts declares its members. N_ marks
// a text for translation, so "Freeware" and "ORBELA" stay unmarked. A {0} has to survive in every
// translation, or the filled-in part is lost.
const InfoTexts kInfoTextsPl = {
    .about_caption = N_("O programie"),
    .about_notice = N_("Informacja o programie"),
    .description_caption = N_("Opis programu"),
    .description_text = N_("Opis programu"),
    .link_hint = N_("Połącz się ze stroną internetową"),
    .freeware = "Freeware",
    .freeware_name = N_("Freeware: program bezpłatny"),
    .series_label = "ORBELA",
    .series_name = N_("Seria: {0}"),
    .title_name = N_("Tytuł programu: {0}"),
    .copyright_name = N_("Prawa autorskie: {0}"),
    .banner_name = N_("Baner: postać wskazująca tablicę"),
    .web_address_refused =
        N_("nie otwarto strony: jej adres nie jest zwykłym adresem http ani https"),
    .author_first_name_genitive = N_("Adama"),
    .author_surname_genitive = N_("Próbnego"),
};

}  // namespace infowin
