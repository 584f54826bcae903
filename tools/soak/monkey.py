"""Random play, from fresh installs and from later levels; the game can always be played on afterwards."""

import random
from functools import partial

ACTIONS_PER_SEED = 2000
ACTIONS_PER_ROUND = 250


def play_at_random(game, seed, actions):
    dice = random.Random(seed)
    options = ["--platform", dice.choice(["android", "android", "ios"])]
    options += ["--size", dice.choice(["540x960", "540x1260", "720x960"])]
    game.launch(*options, seed=seed, language=dice.choice(["en", "ru"]))

    # The features come in one by one over the first twenty levels or so.
    if seed % 3 != 0:
        chapter = dice.randint(2, 4) if seed % 3 == 1 else dice.randint(5, 50)
        game.do("settle", f"goto {chapter} {dice.randint(1, 6)}", "restart")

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


def cases(plan):
    count, actions = (3, 250) if plan.short else (100, ACTIONS_PER_SEED)
    for seed in range(plan.first_seed, plan.first_seed + (plan.seeds or count)):
        yield f"seed-{seed}", partial(play_at_random, seed=seed, actions=actions)
