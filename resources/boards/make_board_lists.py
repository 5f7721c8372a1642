#!/usr/bin/env python3
"""Writes the board makers' property lists and their topic texts (English and
German, the rich-text tag mark-up) into this folder:
    python3 resources/boards/make_board_lists.py
Figures are from the makers' published documentation named in each board's
sources; the boards are described in data/, one module per maker."""
import importlib
import os
import plistlib
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# In the order they build on each other: later modules use earlier ones' tables.
MODULES = ["raspberry", "arduino", "teensy", "espressif", "microbit", "shared", "beagleboard", "orangepi", "bananapi", "odroid", "nanopi", "cubieboard", "third_boards"]


def collected():
    sys.path.insert(0, os.path.join(HERE, "data"))
    for name in MODULES:
        importlib.import_module(name)
    common = importlib.import_module("common")
    return common.TEXTS, common.MAKERS


def main():
    texts, makers = collected()
    for name, text in texts.items():
        with open(os.path.join(HERE, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(text)
    for name, data in makers.items():
        with open(os.path.join(HERE, name + ".plist"), "wb") as f:
            plistlib.dump(data, f, sort_keys=True)


if __name__ == "__main__":
    main()
