#!/usr/bin/env python3
"""usage: first_levels_test.py PATH_OF_QUILLVANE PATH_OF_QUILLVANE_DRIVE

Plays the tutorial and the next level in a real window with a real mouse, with a restart in the middle.

A rehearsal in the driver tells where the controls are and what they look like. Each step then waits until
the window shows the same, acts, and is repeated until the saved game has it, so no step depends on how fast
the machine is.
"""

import base64
import contextlib
import itertools
import json
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
from desktop import Desktop, Picture, likeness

SIZE = "360x640"
PROGRESS = "modules.game.player.models.PlayerProgressModel"
LONGEST_STEP = 180
SAME_BUTTON = 12  # a difference, with room for the shine that passes over it
SAME_LETTER = 0.6  # a likeness
# Presents would come up in front of the home screen.
REMOTE_VALUES = {"daily_gift_setup": {"isEnable": False}, "free_gift_setup": {"isEnable": False}}

game_program, driver_program = sys.argv[1:]


def command_line(program, data):
    remote = data.with_suffix(".json")
    remote.write_text(json.dumps(REMOTE_VALUES))
    return [program, "--data-dir", data, "--language", "en", "--size", SIZE, "--remote-config", remote]


def drive(data, commands):
    command = command_line(driver_program, data)
    run = subprocess.run(command, input="\n".join(commands), capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr
    return [json.loads(line) for line in run.stdout.splitlines()]


class View:
    """A screen as the driver saw it."""

    def __init__(self, state, ui, shot):
        self.words = [word["word"] for word in state["words"]]
        self._controls = [node for node in ui["nodes"] if node["tappable"]]
        self._picture = Picture.from_png(shot)

    def find_button(self, name, picture):
        """Its place, if the picture shows it."""
        (rect,) = [node["rect"] for node in self._controls if node["path"].endswith("/" + name)]
        return [rect] if self._picture.difference(picture, rect) < SAME_BUTTON else None

    def find_word(self, word, picture):
        """The places of its letters, if the picture shows this wheel, shuffled in whatever way."""
        letters = [node for node in self._controls if "/Wheel/" in node["path"] and len(node["text"]) == 1]
        places = [node["rect"] for node in letters]
        known = [self._picture.ink(place) for place in places]
        for order in itertools.permutations((place, picture.ink(place)) for place in places):
            # The tutorial's hand may cover one.
            if sum(likeness(own, seen) < SAME_LETTER for own, (_, seen) in zip(known, order)) <= 1:
                wheel = {node["text"].lower(): place for node, (place, _) in zip(letters, order)}
                return [wheel[letter] for letter in word]
        return None


def rehearse(folder):
    ways = {
        "tutorial": ["settle"],
        "complete": ["solve", "settle"],
        "tip": ["tap Next", "settle"],
        "level": ["play 0"],
        "home": ["restart", "reach home"],
    }
    commands = []
    for name, way in ways.items():
        commands += [*way, "state", "ui", f"shot {folder / name}.png"]
    answers = drive(folder / "rehearsal", commands)
    states = [answer for answer in answers if "screen" in answer]
    uis = [answer for answer in answers if "nodes" in answer]
    return {name: View(state, ui, f"{folder / name}.png") for name, state, ui in zip(ways, states, uis)}


class Player:
    def __init__(self, desktop, data):
        self._desktop, self._data, self._game = desktop, data, None
        self._progress = b""

    @contextlib.contextmanager
    def session(self):
        """The game runs inside the block, and must then quit cleanly on the back key."""
        environment = self._desktop.environment | {
            # With no audio device the game runs silent.
            "SDL_AUDIODRIVER": "absent",
            # The graphics driver leaks as it is unloaded, and its threads are not instrumented.
            "LSAN_OPTIONS": "detect_leaks=0",
            "TSAN_OPTIONS": "ignore_noninstrumented_modules=1",
        }
        self._game = subprocess.Popen(command_line(game_program, self._data), env=environment)
        try:
            yield
            self._desktop.press_key("Escape")
            assert self._game.wait(LONGEST_STEP) == 0
        finally:
            self._game.kill()
            self._game.wait()

    def draw(self, view, word, after=()):
        """Until one more word of the view is saved. On the way it taps these buttons, whenever they show."""
        print(f"drawing '{word}'", flush=True)
        missing = self.missing_words(view)
        deadline = time.monotonic() + LONGEST_STEP
        next_try = 0
        while self.missing_words(view) == missing:
            assert self._game.poll() is None, f"the game ended with status {self._game.returncode}"
            assert time.monotonic() < deadline, f"'{word}' was never found"
            picture = self._desktop.picture()
            moves = [view.find_word(word, picture)]
            moves += [shown.find_button(name, picture) for shown, name in after]
            if time.monotonic() > next_try and any(moves):
                self._desktop.drag(next(filter(None, moves)))
                next_try = time.monotonic() + 1.5
            time.sleep(0.1)

    def missing_words(self, view):
        progress = self._saved_progress()
        # In CBOR, a found word is followed by the name of its flag and by true.
        found = cbor_text("isComplete") + b"\xf5"
        return [word for word in view.words if cbor_text(word) + found not in progress]

    def _saved_progress(self):
        # A reader that came before the game's write-ahead log would lock the game out of making it.
        if not (self._data / "preferences.db-wal").exists():
            return self._progress
        address = (self._data / "preferences.db").as_uri() + "?mode=ro"
        try:
            with contextlib.closing(sqlite3.connect(address, uri=True, timeout=LONGEST_STEP)) as store:
                for (value,) in store.execute("SELECT value FROM entries WHERE key = ?", [PROGRESS]):
                    self._progress = base64.b64decode(value)
        except sqlite3.OperationalError:
            pass  # the game is opening or closing its store
        return self._progress


def cbor_text(text):
    return bytes([0x60 + len(text)]) + text.encode()


def main(folder):
    views = rehearse(folder)
    tutorial, level = views["tutorial"], views["level"]
    with Desktop(SIZE, folder) as desktop:
        player = Player(desktop, folder / "player")
        with player.session():
            for word in tutorial.words:
                player.draw(tutorial, word)
            player.draw(level, level.words[0], after=[(views["complete"], "Next"), (views["tip"], "Ok")])
        # The first word is not drawn again, so the level ends only if it was resumed.
        with player.session():
            for word in player.missing_words(level):
                player.draw(level, word, after=[(views["home"], "Play")])

    _, state = drive(folder / "player", ["settle", "state"])
    assert (state["level"], state["session"]) == (3, 3), state


with tempfile.TemporaryDirectory() as temporary:
    main(pathlib.Path(temporary))
