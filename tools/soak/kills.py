"""SIGKILL at random moments: the game starts again, has what it had a frame before, and pays a level once."""

import random
import shutil
import threading
import time
from datetime import datetime, timedelta
from functools import partial

from soak.game import START, Ended, Fault, Game, require

RECORDS = ["modules.game.player.models.PlayerDataModel", "modules.game.player.models.PlayerProgressModel"]
KILLS_PER_SEED = 20
MOVES = ["monkey 4", "monkey 4", "monkey 15", "play 0", "play 1"]
FINISH_SECONDS = 9  # from a level's last word to rest on the level-complete screen, and some more


def standing(state):
    """Grows as the player gets on."""
    return state["level"], sum(word["found"] for word in state["words"])


def wallet(state):
    return {"coins": state["coins"], **state["hints"]}


def gain(before, after):
    return {key: amount - before[key] for key, amount in after.items() if amount != before[key]}


def plus(one, other):
    both = {key: one.get(key, 0) + other.get(key, 0) for key in one | other}
    return {key: amount for key, amount in both.items() if amount != 0}


def words_left(state):
    return [word["word"] for word in state["words"] if not word["found"]]


class Victim:
    def __init__(self, game, seed):
        self.game = game
        self.dice = random.Random(seed)
        self.language = self.dice.choice(["en", "ru"])
        self.now = START
        self.reached = (0, 0)
        self.wallet = None
        self.spending = 0  # looks that may yet see something spent by a tap
        self.records = None  # known only if no frame ran between the last look and the kill
        self.finish = None  # the state before a level's last word; what a launch, and the level, then pay
        self.finishes = 0
        self.chapters = None  # the number of levels in each
        self.start_up_seconds = 1  # kills are timed by it, so that they spread alike in a slow build

    @staticmethod
    def a_minute_after(now):
        return (datetime.fromisoformat(now) + timedelta(minutes=1)).isoformat()

    def launch(self):
        self.now = self.a_minute_after(self.now)
        self.game.launch(seed=self.dice.randrange(1 << 30), language=self.language, now=self.now)

    def look(self):
        state = self.game.do("state")
        require(standing(state) >= self.reached, f"went back from {self.reached} to {standing(state)}")
        # Only a tap spends: the monkey's, whose effect may come in the frames of the next command, or one
        # that closes a hint's lesson, which applies the hint, as `play` does. Anything else only pays.
        if self.wallet and not self.spending:
            lost = {key: -amount for key, amount in gain(self.wallet, wallet(state)).items() if amount < 0}
            require(not lost, f"lost {lost} from {self.wallet}")
        self.reached, self.now, self.wallet = standing(state), state["now"], wallet(state)
        self.spending = max(self.spending - 1, 0)
        return state

    def do(self, move):
        self.spending = max(self.spending, 2 if move.startswith("monkey") else 1)
        return self.game.do(move)

    def start_again(self):
        began = time.monotonic()
        self.launch()
        if records := self.records:
            found = [self.game.record(key) for key in RECORDS]
            require(found == records, f"had {records} before the kill and {found} after it")
        self.records = None
        self.game.do("settle")
        self.start_up_seconds = time.monotonic() - began
        state = self.look()
        if self.finish:
            self.check_finish(state)

    def play_until_killed(self, seconds):
        trigger = threading.Timer(seconds, self.game.process.kill)
        trigger.start()
        try:
            while True:
                self.do(self.dice.choice(MOVES))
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
        self.do("monkey 10")
        self.do("play 0")
        words = self.game.do("state")["words"]
        self.game.do(f"draw {next(word['word'] for word in words if not word['found'])}")
        self.game.do(f"wait {self.dice.choice([0, self.dice.uniform(0, 8)]):.2f}")
        self.look()
        self.records = [self.game.record(key) for key in RECORDS]

    def kill_around_a_finish(self):
        """Between a level's last word and rest on its screen: at a frame, or at a moment of the real clock."""
        self.start_again()
        self.do("monkey 10")
        state = self.reach_last_word()
        launch, level, seconds = self.finish_on_a_twin(state)
        self.finish = state, launch, level
        last = words_left(state)[0]
        require(self.game.do(f"draw {last}")["taken"], "the wheel did not take the last word")
        self.finishes += 1
        if self.finishes % 2:
            # As often in the frames around the one that counts the word as anywhere else.
            moment = self.dice.choice([self.dice.uniform(0.3, 0.7), self.dice.uniform(0, FINISH_SECONDS)])
            self.game.do(f"wait {moment:.2f}")
            self.look()
            self.records = [self.game.record(key) for key in RECORDS]
        else:
            trigger = threading.Timer(self.dice.uniform(0, seconds), self.game.process.kill)
            trigger.start()
            try:
                self.game.do(f"wait {FINISH_SECONDS}")
            except Ended:
                require(self.game.process.wait() == -9, "the process ended before it was killed")
            finally:
                trigger.cancel()
        self.now = state["now"]  # so that the next launch comes when the twin's did

    def reach_last_word(self):
        """Plays on to a level with one word left; now and then by way of the testers' jump to the chapter's last
        level, which only goes on. Past the tutorial first: its twin would never see the home screen, which the
        relaunch opens, and whose daily gift pays without a tap."""
        if self.game.do("state")["screen"] == "tutorial":
            self.do("play 1")
        if self.dice.random() < 0.5:
            if not self.chapters:
                self.chapters = [len(chapter["tasks"]) for chapter in self.game.do("levels")["chapters"]]
            state = self.game.do("state")
            chapter = state["chapter"]
            first = sum(self.chapters[: chapter - 1]) + 1
            if state["level"] < first + self.chapters[chapter - 1] - 1:
                self.game.do(f"goto {chapter} {self.chapters[chapter - 1]}")
        for _ in range(50):
            self.do("play 0")
            state = self.look()
            if len(words_left(state)) == 1:
                return state
            if words_left(state):
                self.game.do(f"draw {words_left(state)[0]}")
        raise Fault("no level came down to its last word")

    def finish_on_a_twin(self, state):
        """Launches a twin of the game on a copy of its data, which plays the level on to rest. Gives what the
        launch paid by itself (a purchase that the monkey left waiting, say), what the level paid, and the real
        seconds that the twin's wait took."""
        twin = Game(self.game.driver, self.game.folder / f"twin-{self.finishes}")
        shutil.copytree(self.game.folder / "data", twin.folder / "data")
        try:
            # At the time of the next launch, which may pay the day's gift, say.
            now = self.a_minute_after(state["now"])
            twin.launch(seed=self.dice.randrange(1 << 30), language=self.language, now=now)
            launched = twin.do("settle", "state")
            before = twin.do("play 0", "state")
            require(before["words"] == state["words"], f"the twin has {before['words']}, not {state['words']}")
            twin.do(f"draw {words_left(before)[0]}")
            began = time.monotonic()
            twin.do(f"wait {FINISH_SECONDS}")
            seconds = time.monotonic() - began
            after = twin.do("settle", "state")
            twin.quit()
        finally:
            twin.kill()
        require(not twin.reports(), f"the twin reported {twin.reports()[:5]}")
        require(not words_left(after) or after["level"] != before["level"], "the twin did not finish the level")
        return gain(wallet(state), wallet(launched)), gain(wallet(before), wallet(after)), seconds

    def check_finish(self, state):
        """The level is passed with all that it pays, or not at all."""
        before, launch, level = self.finish
        self.finish = None
        was, now = before["level"], state["level"]
        passed = now != was
        if passed:
            require(now == was + 1, f"went from level {was} to {now}")
        else:
            require(words_left(state) == words_left(before), f"{words_left(state)} left, not {words_left(before)}")
        found, wanted = gain(wallet(before), wallet(state)), plus(launch, level) if passed else launch
        require(found == wanted, f"{'passed' if passed else 'not passed'}, and gained {found}, not {wanted}")


def kill_repeatedly(game, seed, kills):
    victim = Victim(game, seed)
    # Each way that leaves something to check after the kill is followed by one that starts again.
    ways = [victim.kill_while_starting, victim.kill_while_playing, victim.kill_just_after_a_word]
    ways += [victim.kill_around_a_finish, victim.kill_while_playing]
    for kill in range(kills):
        ways[kill % len(ways)]()
        game.kill()
    victim.start_again()
    game.do("play 1", "check")
    game.quit()
    return {"kills": kills, "finishes": victim.finishes}


def cases(plan):
    count, kills = (1, 9) if plan.short else (10, KILLS_PER_SEED)
    for seed in range(plan.first_seed, plan.first_seed + (plan.seeds or count)):
        yield f"seed-{seed}", partial(kill_repeatedly, seed=seed, kills=kills)
