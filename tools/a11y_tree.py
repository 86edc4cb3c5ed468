#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader sees of a running program over AT-SPI: every
object of its accessibility tree with its role, name, description, value and
relations. Used by tools/a11y-tree.sh.

    a11y_tree.py APPLICATION [SECONDS]
"""
import sys
import time

import pyatspi


def describe(acc):
    parts = ["[%s]" % acc.getRoleName(), repr(acc.name or "")]
    if acc.description:
        parts.append("description=%r" % acc.description)
    try:
        value = acc.queryValue()
        parts.append("value=%g (%g..%g)" % (value.currentValue, value.minimumValue,
                                             value.maximumValue))
    except NotImplementedError:
        pass
    try:
        text = acc.queryText()
        content = text.getText(0, min(text.characterCount, 70))
        if content:
            parts.append("text=%r" % content.replace("\n", " / "))
    except NotImplementedError:
        pass
    labelled_by = [t.name for r in acc.getRelationSet()
                   if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for t in (r.getTarget(i) for i in range(r.getNTargets())) if t]
    if labelled_by:
        parts.append("labelled-by=%r" % labelled_by)
    states = acc.getState()
    if states.contains(pyatspi.STATE_FOCUSED):
        parts.append("FOCUSED")
    return " ".join(parts)


def dump(acc, depth):
    print("  " * depth + describe(acc))
    for child in acc:
        if child is not None:
            dump(child, depth + 1)


def main():
    target = sys.argv[1]
    deadline = time.time() + (float(sys.argv[2]) if len(sys.argv) > 2 else 10)
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == target:
                dump(app, 0)
                return 0
        time.sleep(0.2)
    print("%s: no such application on the accessibility bus" % target, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
