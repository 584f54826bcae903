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

# The same 453 levels played once more find everything built that they need, so what they add is what leaks: in
# English no node, tween or routine, and 57 kB of heap. A leak of a node every few levels or every day shows. Over
# the short form's 12 levels the spare cells are still taking on their kinds of layer, one each, so it allows more.
REPLAYED = {"nodes": 10, "tweens": 1, "routines": 1, "heap_kb": 1024}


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


def require_flat(before, after, allowance, what):
    for name, allowed in allowance.items():
        require(after[name] <= before[name] + allowed, f"{name} grew {what}: from {before} to {after}")


def compare(game, is_short):
    game.launch()
    game.do("settle")
    if is_short:
        game.do("goto 6 8")
    play_on(game, 4 if is_short else 49)
    before = measure(game)
    # Each measure goes back to the same level, so the second stretch replays the levels of the first.
    stretch = 12 if is_short else 453
    play_on(game, stretch)
    after = measure(game)
    play_on(game, stretch)
    again = measure(game)
    game.quit()
    larger = {} if is_short else LARGER_CROSSWORDS
    first_time = {name: allowed + larger.get(name, 0) for name, allowed in ALLOWANCE.items()}
    require_flat(before, after, first_time, "over the levels")
    require_flat(after, again, ALLOWANCE if is_short else REPLAYED, "over the same levels again")
    stages = (("before", before), ("after", after), ("again", again))
    return {f"{name} {when}": stats[name] for name in ALLOWANCE for when, stats in stages}


def cases(plan):
    yield "en", partial(compare, is_short=plan.short)
