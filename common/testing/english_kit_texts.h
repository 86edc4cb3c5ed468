// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests that read the kit's messages in English: the kit's English table
// is in use while an EnglishKitTexts lives, the table before it afterwards.
#include "common/i18n/kit_texts.h"
#include "common/testing/languages.h"

namespace common::testing {

class EnglishKitTexts {
 public:
  EnglishKitTexts() : saved_(&KitText()) { ChooseKitTexts(KitTextsFor(LanguageOf("en"))); }
  ~EnglishKitTexts() { ChooseKitTexts(*saved_); }
  EnglishKitTexts(const EnglishKitTexts&) = delete;
  EnglishKitTexts& operator=(const EnglishKitTexts&) = delete;

 private:
  const KitTexts* saved_;
};

}  // namespace common::testing
