"""The game's own work, without a window or a graphics driver."""

import contextlib
import json
import subprocess
import time

from soak.game import Game

FRAMES_A_SECOND = 60
LEVELS = 20

# What a player can open from the home screen, by the control that opens it.
OPENERS = ["Settings", "Panel/Store"]


@contextlib.contextmanager
def new_player(programs, folder, *options, **settings):
    folder.mkdir()
    game = Game(programs / "quillvane-drive", folder)
    game.launch(*options, **settings)
    try:
        yield game
        game.quit()
    finally:
        game.kill()


def play(game):
    game.do("settle", "stats")
    began = time.monotonic()
    game.do(f"play {LEVELS}")
    seconds = time.monotonic() - began
    stats = game.do("stats")
    frame = stats["frame_ms"]
    yield f"Frame over {LEVELS} levels, p99", f"{frame['p99']:.2f} ms (median {frame['p50']:.2f})", "1 ms"
    yield "Longest of those frames", f"{frame['max']:.1f} ms", "16 ms"
    speed = stats["frames"] / FRAMES_A_SECOND / seconds
    yield "Scripted play", f"{speed:.0f} times real time", "at least 100"
    yield "Draw calls on the level screen", stats["draw_calls"], "20"


def longest_frame(game, *commands):
    return game.do("stats", *commands, "stats")["frame_ms"]["max"]


def hitches(game):
    game.do("restart", "reach home")
    longest = {}
    for opener in OPENERS:
        longest[opener] = longest_frame(game, f"tap {opener}", "settle")
        game.do("reach home")
    worst = max(longest, key=longest.get)
    yield "Longest frame as a dialog opens", f"{longest[worst]:.1f} ms ({worst})", "16 ms"

    game.do("play 0", "goto 5 9", "wait 2", "play 0")
    yield "Longest frame as a chapter changes", f"{longest_frame(game, 'play 1'):.1f} ms", "16 ms"


def engine(programs):
    command = [programs / "quillvane-bench", "--benchmark_format=json", "--benchmark_filter=Animated"]
    (run,) = json.loads(subprocess.run(command, capture_output=True, check=True).stdout)["benchmarks"]
    what = f"Engine frame, {run['nodes']:.0f} nodes and {run['tweens']:.0f} tweens"
    yield what, f"{run['cpu_time']:.2f} {run['time_unit']}", "0.5 ms"


def measure(programs, folder):
    with new_player(programs, folder / "scripted") as game:
        yield from play(game)
        yield from hitches(game)
    yield from engine(programs)
