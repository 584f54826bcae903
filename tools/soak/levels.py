"""Every level of both sets is finished through pointer input, up to the no-levels dialog."""

from functools import partial

from soak.game import require


def play_to_the_end(game, language, last):
    game.launch(language=language)
    chapters = game.do("settle", "levels")["chapters"]
    lengths = [len(chapter["tasks"]) for chapter in chapters]
    total = sum(lengths)
    if last:
        game.do(f"goto {len(lengths)} {lengths[-1] - last + 1}")

    first = game.do("play 0", "state")["level"]
    for level in range(first, total):
        reached = game.do("play 1", "check", "state")["level"]
        require(reached == level + 1, f"level {level} led to level {reached}")

    game.do("solve", "reach level_complete", "wait 2", "tap CollectSingle", "reach INoLevelsDialog")
    game.do("restart", "reach home", "tap Play", "reach INoLevelsDialog")
    game.quit()
    return {"levels": total - first + 1}


def cases(plan):
    for language in ("en", "ru"):
        yield language, partial(play_to_the_end, language=language, last=3 if plan.short else None)
