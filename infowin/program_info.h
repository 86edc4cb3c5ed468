#pragma once
// What the information windows show that differs between the two programs:
// the title, the copyright notice, the About notice, and the author's web
// address with the link's target. Every such setting lives here and nowhere
// else; the kinetrak Description text takes its address from here too.
#include <array>
#include <string>
#include <string_view>

namespace infowin {

enum class Program { Ohmwave, Kinetrak };

struct ProgramInfo {
  std::string title;      // the program's title ("Kelvora" / "Pelvaro")
  std::string copyright;  // the copyright label, wrapped onto two lines by its width
  // The author's web page address: the link label's caption and the
  // address run of the Description text.
  std::string author_address;
  // The address the link label opens (a different host in ohmwave, the
  // caption itself in kinetrak).
  std::string link_target;
  // The About window's notice, line by line.
  std::array<std::string, 10> notice;
};

const ProgramInfo& InfoOf(Program program);

// The series label of both programs.
inline constexpr std::string_view kSeriesLabel = "ORBELA";

// True only for a plain absolute web address: "http://" or "https://"
// (either case), a host of letters, digits, '-' and '.', an optional
// ":port", then an optional path of printable ASCII without spaces, quotes,
// angle brackets, backslashes or other characters a shell could misread.
// No user name or password part is accepted.
bool IsWebAddress(std::string_view address);

}  // namespace infowin
