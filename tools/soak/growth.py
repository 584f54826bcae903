"""Nodes, tweens, routines and memory are flat between level 50 and level 500."""

from functools import partial

from soak.game import require

LOGS = ["ads", "alerts", "analytics", "events", "haptics", "http", "notifications", "sounds", "urls"]

# Crosswords differ in size, and a view that is first needed late stays built: in English, two dialogs first shown
# after level 50 and a few more flying letters and coins come to 148 nodes.
ALLOWANCE = {"nodes": 150, "tweens": 5, "routines": 5, "heap_kb": 2048}

# Over the full run the crosswords also grow, and the grid and the wheel keep what they have made for the next
# level: placeholders for 10 by 10 places in place of 6 by 6, 38 cells with their layers in place of 18, and
# letter groups for wheels of 6 and 7 letters. In English that comes to 461 nodes, which the level set bounds.
LARGER_CROSSWORDS = {"nodes": 500}


def measure(game):
    """Always on the same crossword. What the driver keeps for its own answers is taken away first."""
    game.do("goto 7 2", "play 0", "wait 5", *(f"log {name}" for name in LOGS), "stats")
    stats = game.do("stats")
    return {name: stats[name] for name in ALLOWANCE}


def play_on(game, levels):
    for level in range(levels):
        game.do("play 1")
        if level % 25 == 24:
            game.do("away 86400")


def compare(game, is_short):
    game.launch()
    game.do("settle")
    if is_short:
        game.do("goto 6 8")
    play_on(game, 4 if is_short else 49)
    before = measure(game)
    play_on(game, 12 if is_short else 453)
    after = measure(game)
    game.quit()
    for name, allowed in ALLOWANCE.items():
        allowed += 0 if is_short else LARGER_CROSSWORDS.get(name, 0)
        require(after[name] <= before[name] + allowed, f"{name} grew: from {before} to {after}")
    return {f"{name} {when}": stats[name] for name in ALLOWANCE for when, stats in (("before", before), ("after", after))}


def cases(plan):
    yield "en", partial(compare, is_short=plan.short)
