// SPDX-License-Identifier: GPL-3.0-or-later
// The test programs of builds without fontconfig draw their texts in the
// whole font files the native build finds through fontconfig, built into
// each program and registered before main.
#include "common/text/embedded_faces.h"

namespace {

const bool kRegistered = [] {
  common::RegisterEmbeddedFaces();
  return true;
}();

}  // namespace
