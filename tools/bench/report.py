"""Measures the release build and prints each figure beside its goal. It judges nothing: the figures
belong to the machine as much as to the game, and mean little while anything else is running."""

import argparse
import os
import re
import subprocess
import tempfile
from pathlib import Path

from bench import builds, scripted, windowed

ROW = "{:<46} {:<44} {}"


def describe_machine():
    model = re.search(r"^model name\s*: (.*)", Path("/proc/cpuinfo").read_text(), re.MULTILINE)
    name = model[1] if model else os.uname().machine
    return f"{name}, {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}; Xvfb draws in software"


def main(root):
    parser = argparse.ArgumentParser(prog="scripts/benchmark", description=__doc__)
    parser.add_argument("--programs", type=Path, metavar="DIR", help="build nothing; measure those in DIR")
    parser.add_argument("--builds", action="store_true", help="also time builds and tests (a quarter hour)")
    options = parser.parse_args()

    programs = (options.programs or root / "build").resolve()
    if not options.programs:
        subprocess.run(["scripts/configure", "release"], cwd=root, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", programs, "--target", "benchmarks"], check=True)

    print(describe_machine())
    print(ROW.format("", "measured", "goal"))
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        parts = [windowed.measure(programs, folder), scripted.measure(programs, folder)]
        if options.builds:
            parts.append(builds.measure(root, folder))
        for part in parts:
            for row in part:
                print(ROW.format(*row), flush=True)
