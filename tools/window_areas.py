#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the drawing areas of a window in a screenshot with a figure.

  window_areas.py SCREENSHOT FIGURE X Y AREA... [--except RECT...]

SCREENSHOT is the screen (any format ImageMagick's convert reads), FIGURE
the program's --export PNG of the same state. X, Y: where the window's
client area is expected on the screen; it is searched for within 40 pixels
around that, to the pixel. AREA is LEFT,TOP,WIDTH,HEIGHT of a drawing area
in the client area, FIGURE_LEFT,FIGURE_TOP where it lies in the figure
(LEFT,TOP,WIDTH,HEIGHT@FX,FY). Parts given after --except (client
coordinates, LEFT,TOP,WIDTH,HEIGHT) are left out: the captions that stand
over a drawing.

Prints one line per area, "same" or the number of differing pixels and
their box, and exits 0 when every area is the same, 1 otherwise, 2 when the
client area is not found.
"""
import subprocess
import sys

import numpy


def load(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    # P6 header: magic, width, height, maximum, each followed by white space.
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1
    width, height = int(fields[1]), int(fields[2])
    return numpy.frombuffer(data, dtype=numpy.uint8, count=width * height * 3,
                            offset=at).reshape(height, width, 3)


def rect(text):
    return [int(v) for v in text.split(",")]


def main():
    args = sys.argv[1:]
    excepted = []
    if "--except" in args:
        at = args.index("--except")
        excepted = [rect(r) for r in args[at + 1:]]
        args = args[:at]
    screen = load(args[0])
    figure = load(args[1])
    x0, y0 = int(args[2]), int(args[3])
    areas = []
    for a in args[4:]:
        place, where = a.split("@")
        areas.append((rect(place), rect(where)))

    def masks(dx, dy):
        for (l, t, w, h), (fx, fy) in areas:
            shown = screen[dy + t:dy + t + h, dx + l:dx + l + w]
            wanted = figure[fy:fy + h, fx:fx + w]
            if shown.shape != wanted.shape:
                yield None
                continue
            differ = (shown != wanted).any(axis=2)
            for el, et, ew, eh in excepted:
                differ[max(0, et - t):max(0, et - t + eh), max(0, el - l):max(0, el - l + ew)] = False
            yield differ

    # The client area's place: where the first area's top rows match best,
    # tried from the place expected outwards (it is usually right there).
    best = None
    (l, t, w, h), (fx, fy) = areas[0]
    strip = min(h, 16)
    wanted = figure[fy:fy + strip, fx:fx + w]
    near = sorted(((dx, dy) for dy in range(max(0, y0 - 40), y0 + 41)
                   for dx in range(max(0, x0 - 40), x0 + 41)),
                  key=lambda p: abs(p[0] - x0) + abs(p[1] - y0))
    for dx, dy in near:
        shown = screen[dy + t:dy + t + strip, dx + l:dx + l + w]
        if shown.shape != wanted.shape:
            continue
        count = int((shown != wanted).any(axis=2).sum())
        if best is None or count < best[0]:
            best = (count, dx, dy)
        if count == 0:
            break
    if best is None or best[0] > w * strip // 4:
        print("the client area was not found near %d,%d" % (x0, y0))
        return 2
    dx, dy = best[1], best[2]
    print("client area at %d,%d" % (dx, dy))
    status = 0
    for ((l, t, w, h), _), differ in zip(areas, masks(dx, dy)):
        name = "%d,%d,%d,%d" % (l, t, w, h)
        if differ is None:
            print("%s: outside the screen" % name)
            status = 1
            continue
        count = int(differ.sum())
        if count == 0:
            print("%s: same" % name)
        else:
            ys, xs = numpy.nonzero(differ)
            print("%s: %d pixels differ, in %d,%d .. %d,%d" % (name, count, xs.min() + l, ys.min() + t,
                                                            xs.max() + l, ys.max() + t))
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
