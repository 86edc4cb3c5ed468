// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the programs' icons for the hicolor icon theme from their
// descriptions: DIR/<S>x<S>/apps/<name>.png for every size S and
// DIR/scalable/apps/<name>.svg.
//
//   icon_gen DIR OHMWAVE_ICON_NAME KINETRAK_ICON_NAME SIZE...
//
// Before writing, it checks the descriptions: every shape inside the grid,
// every board picture inside the board, and the two icons different at every
// size, so a slip in a description fails the build.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "circuit/icon.h"
#include "common/gfx/icon_art.h"
#include "common/gfx/icon_design.h"
#include "motion/icon.h"

namespace {

// Both corners are inclusive: a line of width 2 with a point at x = 1 has margin 1, reaches
// exactly 0 and still passes a box starting at 0. A shape without points passes.
bool Inside(const common::IconShape& shape, common::IconPoint lo, common::IconPoint hi) {
  // A line's pen reaches half its width beyond its points.
  const double margin = shape.kind == common::IconShape::Kind::kLine ? shape.width / 2 : 0;
  for (const common::IconPoint& p : shape.points) {
    if (p.x - margin < lo.x || p.y - margin < lo.y || p.x + margin > hi.x || p.y + margin > hi.y)
      return false;
  }
  return true;
}

// Shapes with an index below `board_picture_from` may use the whole grid; from that index on they
// must stay within `common::kBoardInside`. The loop goes on after a bad shape, so one run reports
// them all.
bool Check(const char* program, const common::IconArt& art, std::size_t board_picture_from) {
  bool ok = true;
  for (std::size_t i = 0; i < art.shapes.size(); ++i) {
    const common::IconShape& shape = art.shapes[i];
    const bool on_board = i >= board_picture_from;
    const common::IconBox box =
        on_board ? common::kBoardInside : common::IconBox{{0, 0}, {art.grid, art.grid}};
    if (!Inside(shape, box.top_left, box.bottom_right)) {
      std::fprintf(stderr, "icon_gen: %s: shape %zu lies outside the %s\n", program, i,
                   on_board ? "board" : "grid");
      ok = false;
    }
  }
  return ok;
}

// A folder that could not be made shows up as a failed open, and a short write counts as failure
// too.
bool Write(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

bool WritePng(const QString& path, const common::IconImage& image) {
  QDir().mkpath(QFileInfo(path).path());
  // The QImage borrows the pixels without copying them, so `image` must outlive `view`. The stride
  // of size * 4 bytes means 32-bit pixels in rows without padding.
  const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.size, image.size,
                    image.size * 4, QImage::Format_ARGB32);
  return view.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: icon_gen DIR OHMWAVE_ICON_NAME KINETRAK_ICON_NAME SIZE...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  struct Program {
    const char* name;
    QString icon_name;
    common::IconArt art;
  };
  // With an empty argument only the shapes common to both icons remain, so their count is the
  // index of the first shape of a program's own picture. This holds as long as the common shapes
  // come first in each icon.
  const std::size_t board_picture_from = common::ProgramIcon({}).shapes.size();
  const std::vector<Program> programs = {
      {"ohmwave", QString::fromLocal8Bit(argv[2]), circuit::ProgramIcon()},
      {"kinetrak", QString::fromLocal8Bit(argv[3]), motion::ProgramIcon()},
  };
  bool ok = true;
  // `Check` stands left of `&&` so that the second icon is still checked after the first has
  // failed.
  for (const Program& program : programs)
    ok = Check(program.name, program.art, board_picture_from) && ok;

  // Every size is rendered and compared in memory first, so a failed check leaves no files behind.
  std::vector<std::vector<common::IconImage>> images;  // [size][program]
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // `atoi` gives 0 for text that is not a number, which the lower bound rejects.
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "icon_gen: bad size \"%s\"\n", argv[i]);
      return 2;
    }
    images.emplace_back();
    for (const Program& program : programs)
      images.back().push_back(common::RenderIcon(program.art, size));
    // Indexes 0 and 1 follow the order of `programs`.
    if (images.back()[0].pixels == images.back()[1].pixels) {
      std::fprintf(stderr, "icon_gen: the two icons are the same at %d px\n", size);
      ok = false;
    }
  }
  if (!ok) return 1;

  for (const std::vector<common::IconImage>& at_size : images) {
    const int size = at_size.front().size;
    for (std::size_t p = 0; p < programs.size(); ++p) {
      // `%2` occurs twice and one `arg` fills both: size 48 gives 48x48.
      const QString path =
          QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(size).arg(programs[p].icon_name);
      if (!WritePng(path, at_size[p])) {
        std::fprintf(stderr, "icon_gen: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  // The SVG scales, so each program needs just one, whatever sizes were asked for.
  for (const Program& program : programs) {
    const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, program.icon_name);
    if (!Write(path, QByteArray::fromStdString(common::IconSvg(program.art)))) {
      std::fprintf(stderr, "icon_gen: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
