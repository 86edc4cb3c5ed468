// SPDX-License-Identifier: GPL-3.0-or-later
// The test programs of the browser build draw their texts in the whole font
// files the native build finds through fontconfig, built into each program
// and registered before main.
#include "common/font_source.h"
#include "web/binding.h"

namespace {

const bool kRegistered = [] {
  for (const auto& face : web::EmbeddedFaces()) {
    common::BuiltInFonts().AddData(face.family, face.bold, face.italic, face.data());
  }
  return true;
}();

}  // namespace
