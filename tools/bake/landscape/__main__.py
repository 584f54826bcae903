"""Bakes one landscape in one light into a chapter picture and its explore card."""

import argparse
import json
import subprocess
from pathlib import Path

from scene import Scene

CARD_CROP = ["-left", "200", "-top", "420", "-width", "1040", "-height", "1300"]
CARD_WIDTH = 480


def run(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def write_jpeg(file, pixels, quality):
    file.parent.mkdir(parents=True, exist_ok=True)
    # Colour is kept at full resolution: halving it shows as bands in the skies.
    file.write_bytes(run(["cjpeg", "-quality", str(quality), "-sample", "1x1", "-optimize"], pixels))


def main():
    parser = argparse.ArgumentParser(prog="landscape", description=__doc__)
    for name in ("landscape", "shapes", "light", "picture", "card"):
        parser.add_argument(name, type=Path)
    parser.add_argument("--mirrored", action="store_true")
    arguments = parser.parse_args()

    scene = Scene(arguments.landscape, arguments.shapes, json.loads(arguments.light.read_text()))
    pixels = run(["pngtopnm"], run(["rsvg-convert"], scene.svg(arguments.mirrored).encode()))
    write_jpeg(arguments.picture, pixels, 95)
    card = run(["pamscale", "-width", str(CARD_WIDTH)], run(["pamcut", *CARD_CROP], pixels))
    write_jpeg(arguments.card, card, 90)


main()
