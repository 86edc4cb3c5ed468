// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/description_text.h"

#include "circuit/app/texts.h"
#include "circuit/info/info_settings.h"
#include "common/i18n/catalog.h"
#include "common/i18n/language.h"
#include "infowin/text_markup.h"

namespace circuit {
namespace {

// The text in Polish, one paragraph a message of ohmwave's catalog, in the
// markup of infowin/text_markup.h.
constexpr std::string_view kParagraphs[] = {
    // TRANSLATORS: the Description window's text, one paragraph a message,
    // in a markup to keep (README, "Translating"): <sub>0</sub> and
    // <sup>2</sup> write an index below or above the line; <sym>w</sym>
    // writes one letter in the Symbol face, which shows w as omega and j as
    // phi; <color NAME STYLE...> sets the colour (black, red, green, blue,
    // fuchsia, gray, maroon, white) and the style (bold, italic, underline,
    // strikeout) of what follows; <address> is the author's web address; <|>
    // ends a run where nothing else changes (keep it or leave it out as the
    // words need); <lt> writes "<". Keep the tags in their order; the text
    // holds no line break.
    N_("W obwodzie RLC (zawierającym elmenty o rezystancji R, indukcyjności L <|>"
       "oraz pojemności C) obecność oporu powoduje, że drgania elektryczne <|>"
       "zanikają (są tłumione). Drgania te można podtrzymać zasilając obwód <|>"
       "napięciem sinusoidalnie zmiennym: U(t)=U<sub>0</sub>sin<sym>w</sym>t . <|>"
       "Wtedy obserwujemy w obwodzie drgania wymuszone. "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Prąd płynacy w tym obwodzie zmienia się sinusoidalnie z <|>"
       "częstością napięcia wymuszajacego <sym>w</sym> i jest przesunięty w fazie o <sym>j"
       "</sym> względem tego napięcia: <|>"
       "I(t)=I<sub>0</sub>sin(<sym>w</sym>t-<sym>j</sym>) . <|>"
       "Przesunięcia fazowe trzeba uwzględniać przy dodawaniu napięć i w konsekwencji <|>"
       "przy liczeniu oporu zastępczego (zawady). <|>"
       "To właśnie ze względu na przesunięcia fazowe zawada nie jest sumą algebraiczną <|>"
       "oporów omowego, pojemnościowego i indukcyjnego pomimo, że mamy do <|>"
       "czynienia z ich szeregowym połączeniem (rysunek). "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Program pozwala śledzić spadki napięć <color green bold>U<sub>R</sub>(t)"
       "<color blue bold>, U<sub>L</sub>(t)<color red bold>, U<sub>C</sub>(t)<color black> na "
       "poszczególnych elementach obwodu oraz porównać je z napięciem zasilającym "
       "<color black bold>U(t) <color black>i  prądem <color fuchsia bold>I(t)<color black>. "
       "Pogrubione odcinki na środku wykresów pozwalają śledzić wartości chwilowe napięć i "
       "prądu. "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Parametry układu: R, L, C oraz częstotliwość napięcia wymuszającego f <|>"
       "można zmieniać, w zadanym zakresie, za pomocą odpowiednich suwaków. <|>"
       "W szczególności można tak dobrać częstotliwość f napięcia zasilania lub<|>"
       " częstotliwość własną obwodu (zmieniając L i C) aby zaobserwować zjawisko "
       "<color blue italic>rezonansu napięć<color black>. "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("W stanie rezonansu amplituda prądu osiąga wartość maksymalną (krzywa rezonansowa), <|>"
       " prąd jest w fazie z napięciem zasilającym, a wartość oporu indukcyjnego <|>"
       " jest równa wartości oporu pojemnościowego. "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Więcej na temat drgań w obowdzie RLC <|>"
       "znajdziesz w moich notatkach do wykładu z fizyki <|>"
       "(Wykład 25) dostępnych na stronie internetowej "
       "<color blue italic underline><address><color black>."),
};

}  // namespace

std::span<const std::string_view> DescriptionParagraphs() { return kParagraphs; }

void WriteDescription(infowin::Composer& c) {
  infowin::PlayText(infowin::MarkupText(kParagraphs, Catalog(common::CurrentLanguage())), c,
                    {.author_address = InfoSettings().author_address});
}

}  // namespace circuit
