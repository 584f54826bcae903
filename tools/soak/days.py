"""A level a day for two months, over the ends of months and of a year, and as the clocks change."""

import random
from datetime import datetime, timedelta
from functools import partial
from zoneinfo import ZoneInfo

from soak.game import require

GIFT = "modules.game.features.dailyGift.controllers.DailyGiftController+Data"
QUESTS = "modules.game.features.quests.controllers.QuestsComponent+Data"

# The zone, the first of 63 days, and the first of the four that the short form plays.
CALENDARS = [
    ("America/New_York", "2026-10-31", "2026-12-30"),  # an hour comes twice on 1 November; the year ends
    ("America/Santiago", "2026-08-10", "2026-09-04"),  # 6 September has no midnight
    ("Australia/Lord_Howe", "2028-02-10", "2028-03-31"),  # a leap day; half an hour back on 2 April
]

# The gift is due 24 hours after the last one, so each visit is a little later than the one before.
VISIT_SPACING = 24 * 3600 + 300


class Player:
    def __init__(self, game, zone, first_day):
        self.game = game
        self.zone = ZoneInfo(zone)
        self.dice = random.Random(zone)
        self.start = datetime.fromisoformat(f"{first_day}T09:00:00").replace(tzinfo=self.zone).timestamp()

    def seconds_until(self, moment):
        return max(0, round(moment - self.game.do("state")["unix_time"]))

    def local(self, moment):
        return datetime.fromtimestamp(moment, self.zone).replace(tzinfo=None)

    def visit(self, day):
        wait = self.seconds_until(self.start + day * VISIT_SPACING)
        self.game.do(f"{self.dice.choice(['restart', 'kill'])} {wait}", "reach home", "check")
        gift_day = self.game.record(GIFT)["dayCount"]
        self.check_date()
        self.game.do("play 1", "check")
        return gift_day

    def stay_up(self):
        """Midnight comes with the game open or in the background, on whatever view."""
        today = self.local(self.game.do("state")["unix_time"])
        midnight = (today + timedelta(days=1)).replace(hour=0, minute=0, second=0, tzinfo=self.zone)
        self.game.do(f"restart {self.seconds_until(midnight.timestamp() - 60)}", "reach home")
        taps = [f"tap {node['path']}" for node in self.game.do("ui")["nodes"] if node["tappable"]]
        self.game.do(self.dice.choice(["play 0", "solve", *taps]), "wait 1")
        self.game.do(f"away {self.seconds_until(midnight.timestamp() + self.dice.choice([-4, 600]))}")
        self.game.do("wait 8", "check")
        self.check_date()
        self.game.do("play 0")

    def check_date(self):
        state = self.game.do("state")
        today = self.local(state["unix_time"]).date()
        require(state["now"].startswith(today.isoformat()), f"on {today} the game's clock says {state['now']}")
        quests_day = self.local(self.game.record(QUESTS)["todayUtc"]).date()
        require(quests_day == today, f"on {today} the quests are those of {quests_day}")


def play_daily(game, zone, first_day, days):
    player = Player(game, zone, first_day)
    game.launch(zone=zone, now=f"{first_day}T09:00:00")
    game.do("settle", "goto 5 1")
    streak = []
    for day in range(days):
        streak.append(player.visit(day))
        require(day == 0 or streak[-1] == streak[-2] % 7 + 1, f"the daily gift's days went {streak}")
        player.stay_up()
    game.quit()
    return {"zones": 1, "days": days}


def cases(plan):
    for zone, first_day, short_first_day in CALENDARS:
        span = {"first_day": short_first_day, "days": 3} if plan.short else {"first_day": first_day, "days": 63}
        yield zone.replace("/", "-"), partial(play_daily, zone=zone, **span)
