#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpora in fuzz/corpus/<harness>/: a handful of small
# inputs per harness, the starting points of each fuzzing run. Run from the
# repository root after changing how a harness reads its input; the
# harnesses' own findings stay in the build tree.
import pathlib

root = pathlib.Path(__file__).resolve().parent / "corpus"
banner = (pathlib.Path(__file__).resolve().parent.parent / "infowin/resources/banner.jpg").read_bytes()

seeds = {
    # FuzzedDataProvider reads strings from the front and numbers from the end.
    "numbers": [b"", b",\x00\x00\x00", b"\xd9\xab" + bytes(range(1, 24)),
                b"\x01." + b"\xff" * 20, b"sep" + bytes([0x80, 0x00, 0x7f] * 8)],
    "utf": ["zażółć gęślą jaźń".encode(), "Ω µ ω ϕ \U0001F600".encode(),
            b"\xc0\xaf\xe0\x80\xaf\xed\xa0\x80\xf4\x90\x80\x80", b"\xe2\x82", b"\x80\xbf\xfe\xff"],
    "command_line": [b"", b"\x00--zoom\x002", b"x3", b"x\x00--help", b"\x00--\x00x",
                     b"\x00--zoom=9\x00-h", b"\x00--version", b"\x00--\x1b[31m\xff"],
    "banner": [banner, banner[:700], banner[:2] + b"\x00" * 40, b"\xff\xd8\xff\xe0"],
    "rich_text": [bytes(range(0, 64)), b"\x03" * 8 + "Ω₀ x²\r\n".encode() * 4,
                  bytes([7, 0, 1, 3, 4, 5, 14]) * 12, b"Times New Roman\x00\x02\x06" * 3],
    "circuit": [b"", bytes([0xcb, 0x00, 0x32, 0x32, 0x01]), bytes(range(255, 200, -1)),
                b"\x00" * 32, b"\xff" * 32],
    "canvas": [b"", bytes(range(64)), bytes([1, 3, 0, 0, 5, 5, 30, 20] * 6),
               b"\x04Tahoma \xce\xa9" * 4, bytes(range(255, 0, -3))],
    "motion": [b"", bytes([0x05, 0x02, 0x01, 0xff, 0x01]), bytes([1, 2] * 20),
               b"\x02" + b"\xff" * 16, bytes(range(40))],
    "markup": ["U(t)=U<sub>0</sub>sin<sym>w</sym>t . <|>Wtedy ".encode(),
               "<|>x = v<sub>0</sub>t + at<sup>2</sup>/2 .  ".encode(),
               "zasilającym <color black bold>U(t) <color black>i  prądem ".encode(),
               "stronie <color blue italic underline><address><color black>.".encode(),
               b"<lt><sub><lt></sub><color>", b"<sym>ww</sym><", "ż\n<|".encode()],
}



# The app harnesses read a sequence of inputs with FuzzedDataProvider, which
# takes each number from the end of the data, the most significant byte
# first; App(...) writes such a sequence.
def number(value, low, high):
    span, width = high - low, 0
    while width < 8 and span >> (8 * width):
        width += 1
    return list((value - low).to_bytes(width, "big"))


def app_input(bars, commands, most_ticks, *steps):
    """steps: ("bar", name, position), ("any", name, int), ("menu", name), ("ticks", n)."""
    taken = []
    for step in steps:
        if step[0] in ("bar", "any"):
            index = [b[0] for b in bars].index(step[1])
            low, high = bars[index][1], bars[index][2]
            taken += number(0, 0, 3) + number(index, 0, len(bars) - 1)
            if step[0] == "any":
                taken += number(0, 0, 7) + number(step[2], -2**31, 2**31 - 1)
            else:
                taken += number(1, 0, 7) + number(step[2], low, high)
        elif step[0] == "menu":
            taken += number(2, 0, 3) + number(commands.index(step[1]), 0, len(commands) - 1)
        else:
            taken += number(3, 0, 3) + number(step[1], 1, most_ticks)
    return bytes(reversed(taken))


circuit_bars = [("freqbar", 0, 800), ("resbar", 0, 20), ("indbar", 0, 150), ("capbar", 0, 150)]
circuit_menu = ["Pauza1", "Kontynuacja1", "Koniec1", "Pomoc1", "Opisprogramu1", "Oprogramie1",
                "Nothing1"]
seeds["circuit_app"] = [
    b"",
    app_input(circuit_bars, circuit_menu, 50, ("ticks", 40), ("bar", "freqbar", 203),
              ("bar", "capbar", 17), ("ticks", 7)),
    app_input(circuit_bars, circuit_menu, 50, ("menu", "Pauza1"), ("ticks", 5),
              ("bar", "resbar", 20), ("menu", "Kontynuacja1"), ("ticks", 50),
              ("menu", "Oprogramie1")),
    app_input(circuit_bars, circuit_menu, 50, ("any", "indbar", 2**31 - 1),
              ("any", "freqbar", -2**31), ("bar", "capbar", 0), ("ticks", 3),
              ("menu", "Nothing1"), ("menu", "Koniec1")),
    bytes(range(256)),
]
motion_bars = [("suwak1", -5, 5), ("suwak2", -10, 10)]
motion_menu = ["Start1", "Pauza1", "Kontynuacja1", "Koniec1", "Pomoc1", "Opisprogramu1",
               "Oprogramie1", "Nothing1"]
seeds["motion_app"] = [
    b"",
    app_input(motion_bars, motion_menu, 300, ("menu", "Start1"), ("bar", "suwak1", -2),
              ("bar", "suwak2", 5), ("menu", "Start1"), ("ticks", 300), ("ticks", 300)),
    app_input(motion_bars, motion_menu, 300, ("bar", "suwak1", 5), ("bar", "suwak2", -10),
              ("menu", "Start1"), ("ticks", 50), ("menu", "Pauza1"), ("bar", "suwak1", 0),
              ("menu", "Start1"), ("menu", "Kontynuacja1"), ("ticks", 300)),
    app_input(motion_bars, motion_menu, 300, ("menu", "Kontynuacja1"), ("ticks", 100),
              ("any", "suwak2", 2**31 - 1), ("any", "suwak1", -77), ("menu", "Start1"),
              ("ticks", 300), ("ticks", 300), ("ticks", 300), ("menu", "Koniec1")),
    bytes(range(256)),
]

for name, inputs in seeds.items():
    folder = root / name
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for i, data in enumerate(inputs):
        (folder / f"seed-{i}").write_bytes(data)
