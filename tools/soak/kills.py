"""SIGKILL at random moments: the game starts again, and has what it had a frame before."""

import random
import threading
import time
from datetime import datetime, timedelta
from functools import partial

from soak.game import START, Ended, require

RECORDS = ["modules.game.player.models.PlayerDataModel", "modules.game.player.models.PlayerProgressModel"]
KILLS_PER_SEED = 20
MOVES = ["monkey 4", "monkey 4", "monkey 15", "play 0", "play 1"]


def standing(state):
    """Grows as the player gets on."""
    return state["level"], sum(word["found"] for word in state["words"])


class Victim:
    def __init__(self, game, seed):
        self.game = game
        self.dice = random.Random(seed)
        self.language = self.dice.choice(["en", "ru"])
        self.now = START
        self.reached = (0, 0)
        self.records = None  # known only if no frame ran between the last look and the kill
        self.start_up_seconds = 1  # kills are timed by it, so that they spread alike in a slow build

    def launch(self):
        later = datetime.fromisoformat(self.now) + timedelta(minutes=1)
        self.now = later.isoformat()
        self.game.launch(seed=self.dice.randrange(1 << 30), language=self.language, now=self.now)

    def look(self):
        state = self.game.do("state")
        require(standing(state) >= self.reached, f"went back from {self.reached} to {standing(state)}")
        self.reached, self.now = standing(state), state["now"]

    def start_again(self):
        began = time.monotonic()
        self.launch()
        if records := self.records:
            found = [self.game.record(key) for key in RECORDS]
            require(found == records, f"had {records} before the kill and {found} after it")
        self.records = None
        self.game.do("settle")
        self.start_up_seconds = time.monotonic() - began
        self.look()

    def play_until_killed(self, seconds):
        trigger = threading.Timer(seconds, self.game.process.kill)
        trigger.start()
        try:
            while True:
                self.game.do(self.dice.choice(MOVES))
                self.look()
        except Ended:
            require(self.game.process.wait() == -9, "the process ended before it was killed")
        finally:
            trigger.cancel()

    def kill_while_starting(self):
        self.records = None
        self.launch()
        self.play_until_killed(self.dice.uniform(0, self.start_up_seconds))

    def kill_while_playing(self):
        self.start_again()
        self.play_until_killed(self.dice.uniform(0, 5 * self.start_up_seconds))

    def kill_just_after_a_word(self):
        self.start_again()
        words = self.game.do("monkey 10", "play 0", "state")["words"]
        self.game.do(f"draw {next(word['word'] for word in words if not word['found'])}")
        self.game.do(f"wait {self.dice.choice([0, self.dice.uniform(0, 8)]):.2f}")
        self.look()
        self.records = [self.game.record(key) for key in RECORDS]


def kill_repeatedly(game, seed, kills):
    victim = Victim(game, seed)
    ways = [victim.kill_while_starting, victim.kill_while_playing]
    ways += [victim.kill_just_after_a_word, victim.kill_while_playing]
    for kill in range(kills):
        ways[kill % len(ways)]()
        game.kill()
    victim.start_again()
    game.do("play 1", "check")
    game.quit()
    return {"kills": kills}


def cases(plan):
    count, kills = (1, 8) if plan.short else (10, KILLS_PER_SEED)
    for seed in range(plan.first_seed, plan.first_seed + (plan.seeds or count)):
        yield f"seed-{seed}", partial(kill_repeatedly, seed=seed, kills=kills)
