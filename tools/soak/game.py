"""One device: a data folder, and the driver process that is playing on it."""

import json
import os
import re
import subprocess
import threading

START = "2026-12-17T10:00:00"

# Real seconds for one command. Only a frame that never ends takes this long.
LONGEST_COMMAND = 900

REPORT = re.compile(r"^\S+ error: .*|.*(?:Sanitizer|runtime error):.*", re.MULTILINE)


class Fault(Exception):
    """Something that the game must never do."""


class Ended(Fault):
    """The process has gone without being asked to."""


def require(condition, message):
    if not condition:
        raise Fault(message)


class Game:
    def __init__(self, driver, folder):
        self.driver = driver
        self.folder = folder
        self.process = None

    def launch(self, *options, seed=1, language="en", now=START, zone="UTC"):
        command = [self.driver, "--data-dir", self.folder / "data", "--seed", str(seed), "--now", now]
        command += ["--language", language, *options]
        self.note(f"# TZ={zone} {' '.join(map(str, command))}")
        with open(self.folder / "log.txt", "a") as log:
            self.process = subprocess.Popen(
                command,
                stdin=subprocess.PIPE,
                stdout=subprocess.PIPE,
                stderr=log,
                env={
                    "UBSAN_OPTIONS": "print_stacktrace=1",
                    # As in ./test.sh: LeakSanitizer can crash on the graphics driver's thread storage.
                    "ASAN_OPTIONS": "intercept_tls_get_addr=0",
                    **os.environ,
                    "TZ": zone,
                },
                bufsize=0,
            )
        self.answers = open(self.process.stdout.fileno(), "rb", closefd=False)

    def note(self, line):
        with open(self.folder / "commands.txt", "a", encoding="utf-8") as commands:
            print(line, file=commands)

    def do(self, *commands):
        """Gives the answer to the last of them."""
        for command in commands:
            self.note(command)
            answer = self.ask(command)
            require(answer["ok"], f"{command}: {answer.get('error')}")
        return answer

    def ask(self, command):
        hang = threading.Timer(LONGEST_COMMAND, self.process.kill)
        hang.start()
        try:
            self.process.stdin.write(f"{command}\n".encode())
            line = self.answers.readline()
        except BrokenPipeError:
            line = b""
        finally:
            hang.cancel()
        if not line.endswith(b"\n"):
            raise Ended(f"{command}: the process ended with status {self.process.wait()}")
        return json.loads(line)

    def record(self, key):
        return self.do(f"record {key}")["value"]

    def quit(self):
        self.process.stdin.close()
        status = self.process.wait(LONGEST_COMMAND)
        self.kill()
        require(status == 0, f"the process quit with status {status}")

    def kill(self):
        if self.process:
            self.process.kill()
            self.process.wait()
            self.process.stdin.close()
            self.process.stdout.close()
            self.process = None

    def reports(self):
        """The errors that the game has logged, and whatever a sanitizer has had to say."""
        return REPORT.findall((self.folder / "log.txt").read_text(encoding="utf-8", errors="replace"))
