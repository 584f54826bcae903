"""The real program under Xvfb, watched from outside: through the display's pixels and /proc."""

import contextlib
import json
import mmap
import re
import statistics
import subprocess
import time
from pathlib import Path

from desktop import Desktop, Picture

from bench.scripted import new_player

WIDTH, HEIGHT = 540, 960  # the bare window's too
SIZE = f"{WIDTH}x{HEIGHT}"
STILL_CHAPTER = 7  # it has no live wallpaper
LAUNCHES = 5
WATCHED_SECONDS = 4
LONGEST_WAIT = 60
SAME_CONTROL = 12  # a difference between pictures
OPENING_COLOUR = (0x14, 0x10, 0x3A)  # the window's until its first pictures are ready
# Presents would come up in front of the home screen, and the others never keep still.
REMOTE_VALUES = {
    "daily_gift_setup": {"isEnable": False},
    "free_gift_setup": {"isEnable": False},
    "butterfly_setup": {"isEnable": False},
    "smart_offer_settings": {"levelRequired": 999, "welcomeOfferLevel": 999},
}


class Run:
    """A program on the desktop."""

    def __init__(self, desktop, command):
        self.first_frame = None
        self._began = time.monotonic()
        environment = desktop.environment | {"SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL)

    def seconds_until(self, condition, pause):
        """Counted from the launch."""
        while not condition():
            if self.process.poll() is not None or time.monotonic() - self._began > LONGEST_WAIT:
                raise SystemExit(f"{self.process.args[0]} never showed what was expected")
            time.sleep(pause)
        return time.monotonic() - self._began

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024

    def share_of_core(self):
        # The kernel's name for the CPU clock of another process, all threads together.
        clock = ~self.process.pid << 3 | 2
        before = time.clock_gettime(clock)
        time.sleep(WATCHED_SECONDS)
        return (time.clock_gettime(clock) - before) / WATCHED_SECONDS


class Bench:
    def __init__(self, desktop, folder):
        self.desktop = desktop
        with open(folder / "Xvfb_screen0", "rb") as frame:
            self._frame = mmap.mmap(frame.fileno(), 0, prot=mmap.PROT_READ)

    def is_lit(self):
        """Whether anything is drawn on a row near the bottom. The bare display is black."""
        row = self._frame[-4 * WIDTH * 20 :][: 4 * WIDTH]
        return any(row[1::4])

    def is_pictured(self):
        """Whether the middle of the window shows more than the opening colour."""
        at = len(self._frame) - 4 * WIDTH * (HEIGHT // 2) + 4 * (WIDTH // 2)
        blue, green, red = self._frame[at : at + 3]
        return (red, green, blue) not in (OPENING_COLOUR, (0, 0, 0))

    @contextlib.contextmanager
    def running(self, command):
        run = Run(self.desktop, command)
        try:
            run.first_frame = run.seconds_until(self.is_lit, 0.002)
            yield run
        finally:
            run.process.kill()
            run.process.wait()
            while self.is_lit():
                time.sleep(0.01)

    def minimise(self):
        command = ["xdotool", "search", "--name", "^Quillvane$", "windowunmap", "--sync"]
        subprocess.run(command, env=self.desktop.environment, check=True)


class Control:
    """A control as the driver shows it now, to be recognised in the window."""

    def __init__(self, game, name):
        shot = game.folder / "control.png"
        nodes = game.do(f"shot {shot}", "ui")["nodes"]
        self.rect = [node["rect"] for node in nodes if node["path"].endswith("/" + name)][-1]
        self._picture = Picture.from_png(shot)

    def is_shown(self, desktop):
        left, top, width, height = self.rect
        strip = [left, top + height // 2 - 4, width, 8]
        return self._picture.difference(desktop.picture(), strip) < SAME_CONTROL


def measure(programs, folder):
    remote = folder / "remote.json"
    remote.write_text(json.dumps(REMOTE_VALUES))
    options = ["--size", SIZE, "--remote-config", str(remote)]
    an_hour_ago = time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(time.time() - 3600))
    with new_player(programs, folder / "returning", *options, now=an_hour_ago) as game:
        game.do("settle", f"goto {STILL_CHAPTER} 1", "restart", "reach home")
        play = Control(game, "Play")
    command = [programs / "quillvane", "--data-dir", game.folder / "data", "--language", "en", *options]

    with Desktop(SIZE, folder) as desktop:
        bench = Bench(desktop, folder)
        bare_starts, starts, pictures, homes = [], [], [], []
        for _ in range(LAUNCHES):
            with bench.running([programs / "quillvane-bare-window"]) as run:
                bare_starts.append(run.first_frame)
                bare_memory = run.peak_megabytes()
            with bench.running(command) as run:
                starts.append(run.first_frame)
                pictures.append(run.seconds_until(bench.is_pictured, 0.002))
                homes.append(run.seconds_until(lambda: play.is_shown(desktop), 0.02))
        bare, start = statistics.median(bare_starts), statistics.median(starts)
        ratio = f"{start / bare:.2f} times ({start:.3f} s against {bare:.3f})"
        yield "First frame", ratio, "1.5 times a bare window"
        picture = statistics.median(pictures)
        yield "The splash picture drawn", f"{picture / bare:.2f} times ({picture:.3f} s)", ""
        yield "A returning player's home screen", f"{statistics.median(homes):.2f} s", "2.5 s"

        with bench.running(command) as run:
            run.seconds_until(lambda: play.is_shown(desktop), 0.02)
            time.sleep(1)
            desktop.drag([play.rect])
            time.sleep(3)
            yield "CPU of a still level screen", f"{run.share_of_core():.1%} of a core", "5%"
            memory = f"{run.peak_megabytes() - bare_memory:.0f} MB more ({bare_memory:.0f} MB bare)"
            yield "Peak memory", memory, "80 MB over a bare window"
            bench.minimise()
            time.sleep(0.5)
            yield "CPU of a minimised window", f"{run.share_of_core():.2%} of a core", "next to none"
