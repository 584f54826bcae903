"""Random play, from fresh installs and from later levels; the game can always be played on afterwards."""

import json
import random
from functools import partial

ACTIONS_PER_SEED = 2000
ACTIONS_PER_ROUND = 250


# Whatever can come between two levels comes every time, and there are coins to spend.
CROWDED = {
    "starting_coins_number": "4000",
    "interstitial_ads_setup": {
        "isEnable": True,
        "showAdsParams": [{"levelsRange": {"_minimum": 2, "_maximum": 100000}, "frequency": 2}],
    },
    "minigames_setup": {"isEnable": True, "levelRequired": 4, "levelsDelay": 1},
    "rate_us_setup": {
        "isEnable": True,
        "levelRequired": 9,
        "isCustomPopupEnable": True,
        "rateRequestDelay": 2,
        "rateRequestAttempts": 50,
    },
    "word_with_coins_setup": {"isEnable": True, "startLevel": 4, "chance": 100, "coins": 3},
    "butterfly_setup": {
        "isEnable": True,
        "levelRequired": 4,
        "butterflyDayLimit": 4,
        "butterflies": [{"id": id, "probability": 100, "rewardTimer": 20 * id, "coins": 15} for id in range(4)],
    },
}


def launch(game, seed, dice):
    options = ["--platform", dice.choice(["android", "android", "ios"])]
    options += ["--size", dice.choice(["540x960", "540x1260", "720x960"])]
    if seed % 2 == 0:
        (game.folder / "remote.json").write_text(json.dumps(CROWDED))
        options += ["--remote-config", game.folder / "remote.json"]
    game.launch(*options, seed=seed, language=dice.choice(["en", "en", "ru"]))

    # A fresh install, the levels over which the features come in, or the end of some later chapter.
    if seed % 3 == 1:
        game.do("settle", f"goto {dice.randint(2, 4)} {dice.randint(1, 6)}", "restart")
    elif seed % 3 == 2:
        chapter = dice.choice(game.do("settle", "levels")["chapters"][4:-6])
        game.do(f"goto {chapter['level']} {len(chapter['tasks']) - 1}", "restart")


def play_at_random(game, seed, actions):
    dice = random.Random(seed)
    launch(game, seed, dice)
    for done in range(0, actions, ACTIONS_PER_ROUND):
        game.do(f"monkey {min(ACTIONS_PER_ROUND, actions - done)}")
        # A control that takes taps but leads nowhere passes the monkey's own checks.
        if dice.random() < 0.5:
            game.do("play 1", "check")
        if dice.random() < 0.6:
            game.do(f"{dice.choice(['restart', 'kill'])} {dice.choice([0, 600, 90000])}")
    game.do("play 1", "check")
    game.quit()
    return {"seeds": 1, "actions": actions}


def play_beyond_the_end(game, actions):
    game.launch()
    last = game.do("settle", "levels")["chapters"][-1]
    game.do(f"goto {last['level']} {len(last['tasks'])}", f"monkey {actions // 2}")
    game.do("restart", f"monkey {actions // 2}")
    game.quit()
    return {"actions": actions}


def cases(plan):
    count, actions = (3, 250) if plan.short else (100, ACTIONS_PER_SEED)
    for seed in range(plan.first_seed, plan.first_seed + (plan.seeds or count)):
        yield f"seed-{seed}", partial(play_at_random, seed=seed, actions=actions)
    yield "end", partial(play_beyond_the_end, actions=actions)
