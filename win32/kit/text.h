// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8, the core's texts, to and from the UTF-16 of the wide Win32 calls.
// A byte sequence that is not UTF-8 becomes U+FFFD, as MultiByteToWideChar
// makes it; an unpaired surrogate the same on the way back.
#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace win32
