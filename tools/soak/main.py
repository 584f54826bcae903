"""The command line of scripts/soak. A run is a module whose `cases` yields names and functions of a Game."""

import argparse
import os
import shutil
import subprocess
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from soak import days, growth, kills, levels, monkey
from soak.game import Fault, Game

ROOT = Path(__file__).resolve().parents[2]
RUNS = {"levels": levels, "monkey": monkey, "kills": kills, "days": days, "growth": growth}


def parse_plan():
    parser = argparse.ArgumentParser(
        prog="scripts/soak",
        description="Tries to break the game by playing it for a long time.",
        epilog="runs:\n" + "\n".join(f"  {name:8}{run.__doc__}" for name, run in RUNS.items()),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("runs", nargs="*", metavar="RUN", help="all of them by default")
    parser.add_argument("--short", action="store_true", help="the bounded forms, which the tests run")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="games to play at a time")
    parser.add_argument("--seeds", type=int, help="how many seeds monkey and kills go through")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument(
        "--driver",
        type=Path,
        help="the quillvane-drive to use; by default monkey builds the sanitized one, the others the release one",
    )
    plan = parser.parse_args()
    if unknown := set(plan.runs) - set(RUNS):
        parser.error(f"there is no run called {', '.join(unknown)}")
    return plan


def build_driver(preset):
    folder = subprocess.check_output([ROOT / "scripts" / "configure", preset], text=True).strip()
    subprocess.check_call(["cmake", "--build", ROOT / folder, "--target", "quillvane-drive"])
    return ROOT / folder / "quillvane-drive"


def play_case(driver, name, case):
    """Gives what the case counted, or None if it failed. Only a failed case leaves its folder behind."""
    game = Game(driver, Path(tempfile.mkdtemp(prefix=f"soak-{name}-")))
    faults = []
    try:
        counts = case(game)
    except Fault as fault:
        faults.append(str(fault))
    finally:
        game.kill()
    faults += game.reports()[:5]
    if faults:
        print(f"{name} FAILED; its commands, log and data are in {game.folder}", *faults, sep="\n  ", flush=True)
        return None
    shutil.rmtree(game.folder)
    return counts


def play_run(name, plan):
    driver = plan.driver or build_driver("asan" if name == "monkey" else "release")
    began = time.monotonic()
    with ThreadPoolExecutor(plan.jobs) as pool:
        cases = [pool.submit(play_case, driver, f"{name}-{label}", case) for label, case in RUNS[name].cases(plan)]
    passed = [case.result() for case in cases if case.result() is not None]
    totals = Counter()
    for counts in passed:
        totals.update(counts)
    figures = "".join(f", {what} {count}" for what, count in totals.items())
    print(f"{name}: {len(passed)} of {len(cases)} passed in {time.monotonic() - began:.0f} s{figures}", flush=True)
    return len(passed) == len(cases)


def main():
    plan = parse_plan()
    results = [play_run(name, plan) for name in plan.runs or RUNS]
    return 0 if all(results) else 1
