// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON writer for the page's binding: objects, arrays, strings
// (UTF-8 kept, control characters, quotes and backslashes escaped), whole
// numbers, flags and colours as "#rrggbb". The caller keeps the nesting right.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class Json {
 public:
  Json& BeginObject() { return Open('{'); }
  Json& EndObject() { return Close('}'); }
  Json& BeginArray() { return Open('['); }
  Json& EndArray() { return Close(']'); }
  Json& Key(std::string_view key) {
    Value();
    Quote(key);
    out_ += ':';
    after_key_ = true;
    return *this;
  }
  Json& String(std::string_view s) {
    Value();
    Quote(s);
    return *this;
  }
  Json& Int(long long n) {
    Value();
    out_ += std::to_string(n);
    return *this;
  }
  Json& Bool(bool b) {
    Value();
    out_ += b ? "true" : "false";
    return *this;
  }
  Json& Color(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return String(buffer);
  }
  std::string Take() { return std::move(out_); }

 private:
  Json& Open(char c) {
    Value();
    out_ += c;
    first_.push_back(true);
    return *this;
  }
  Json& Close(char c) {
    out_ += c;
    first_.pop_back();
    return *this;
  }
  // A comma before every value but the first of its container; none after a key.
  void Value() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
  void Quote(std::string_view s) {
    out_ += '"';
    for (const char ch : s) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += ch;
      } else if (c < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
        out_ += buffer;
      } else {
        out_ += ch;
      }
    }
    out_ += '"';
  }

  std::string out_;
  std::vector<bool> first_;
  bool after_key_ = false;
};

}  // namespace web
