// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/program_info.h"

#include <cctype>

namespace infowin {
namespace {

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  if (address.size() > 2048) return false;
  std::string lower;
  for (char c : address.substr(0, 8))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest;
  if (lower.starts_with("http://")) {
    rest = address.substr(7);
  } else if (lower.starts_with("https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  // The authority runs up to the first '/', '?' or '#', or to the end without one. For
  // "host:8080/a" after the scheme it is "host:8080", giving host "host" and port "8080".
  const std::size_t authority_end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authority_end);
  std::string_view host = authority;
  // A user part fails without a check of its own: in "user:pw@host" the port would be "pw@host",
  // which is not all digits, and in "user@host" the '@' is no host character.
  if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  bool has_letter_or_digit = false;
  for (char c : host) {
    if (!IsHostChar(c)) return false;
    if (c != '.' && c != '-') has_letter_or_digit = true;
  }
  if (!has_letter_or_digit) return false;
  // Must return here, because substr with npos as its start would throw.
  if (authority_end == std::string_view::npos) return true;
  for (char c : rest.substr(authority_end)) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Non-ASCII bytes are refused as well, so such characters have to arrive percent-encoded.
    if (u <= 0x20 || u >= 0x7F) return false;
    switch (c) {
      case '"':
      case '\'':
      case '<':
      case '>':
      case '\\':
      case '^':
      case '`':
      case '{':
      case '|':
      case '}':
        return false;
      default:
        break;
    }
  }
  return true;
}

}  // namespace infowin
