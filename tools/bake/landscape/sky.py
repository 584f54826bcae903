"""The sky of a light: gradient, stars, aurora, sun or moon, clouds, and their path on water."""

import math
import random

from geometry import HEIGHT, WIDTH, lens, numbers, oval, path


def _box(x, y, width, height):
    return f"M{x:.1f},{y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}Z"


def _stars(node, rng, horizon):
    for i in range(node.light["stars"]):
        x, height = rng.uniform(0, WIDTH), rng.random() ** 1.3
        y = height * horizon * (0.85 if node.light["stars"] > 200 else 0.45)
        radius = rng.uniform(0.9, 2.3)
        yield path(oval(x, y, radius, radius), "#fff", rng.uniform(0.35, 0.9) * (1 - 0.7 * height))
        if i % 40 == 39:
            yield path(f"M{x:.0f},{y - 11:.0f}q1,10 11,11q-10,1 -11,11q-1,-10 -11,-11q10,-1 11,-11Z", "#fff", 0.7)


def _aurora(node, rng, horizon):
    for colour, foot, slope, tall in (("aurora2", 0.5, 0.16, 330), ("aurora1", 0.66, -0.24, 440)):
        fill = node.paint(f"aurora2 0% > aurora2 25% @.4 > {colour} 70% @.8 > {colour} @.92 > {colour} 0%")
        phase = rng.uniform(0, math.tau)
        for step in range(-60, WIDTH + 60, 4):
            x = step + 75 * math.sin(step / 95 + phase)
            y = horizon * foot + slope * (step - WIDTH / 2) + 60 * math.sin(step / 170 + phase)
            height = tall * rng.uniform(0.7, 1.1)
            yield path(oval(x, y - height / 2, rng.uniform(12, 30), height / 2), fill, 0.085)


def _orb(node, x, y):
    orb = node.light["orb"]
    y -= orb["rise"]
    radius, halo = orb["radius"], orb["halo"]
    yield path(oval(x, y, 720, 560), node.paint(
        f"around: glow {halo}% > glow {halo * 0.45}% @.25 > glow {halo * 0.12}% @.62 > glow 0%"))
    if orb["kind"] == "none":
        return
    yield path(oval(x, y, radius * 2.3, radius * 2.3), node.paint(f"around: glow {halo}% @.3 > glow {halo * 0.3}% @.6 > glow 0%"))
    if orb["kind"] == "crescent":
        yield path(f"M{x - radius * 0.5},{y - radius * 0.866}a{radius},{radius} 0 1 1 {-radius * 0.2},{radius * 1.57}"
                   f"a{radius * 0.84},{radius * 0.84} 0 0 0 {radius * 0.2},{-radius * 1.57}Z",
                   node.paint("orb"))
        return
    yield path(oval(x, y, radius, radius), node.paint("around: orb @.75 > orb 88%"))
    if orb["kind"] == "moon":
        for dx, dy, size in ((-0.35, -0.3, 0.24), (0.3, 0.25, 0.3), (-0.3, 0.42, 0.14), (0.28, -0.45, 0.12)):
            yield path(oval(x + dx * radius, y + dy * radius, size * radius, size * radius), node.paint("glow"), 0.3)


def _cumulus(node, rng, x, y, width, strength):
    """Two rows of billows on a flat base that melts into the sky."""
    for lift, fill in ((1, "cloud > cloud 70% @.35 > underside 0% @.8"), (0.55, "cloud 80% > underside 55% @.4 > underside 0% @.8")):
        data = ""
        for i in range(26):
            along = i / 12.5 - 1
            swell = math.cos(along * 1.45) ** 1.5
            radius = width * (0.035 + 0.11 * swell) * rng.uniform(0.55, 1.15)
            data += oval(x + along * width * 0.55, y - swell * width * 0.17 * lift * rng.uniform(0.3, 1), radius * 1.15, radius)
        yield path(data, node.paint(fill), node.light["cloudOpacity"] * strength)


def _wisps(node, rng, x, y, width, strength):
    yield path(oval(x, y, width * 0.8, 42), node.paint("around: underside 60% > underside 25% > underside 0%"), strength)
    data = "".join(lens(x + rng.uniform(-0.35, 0.35) * width, y + i * 9, width * rng.uniform(0.25, 0.5), rng.uniform(6, 12))
                   for i in range(-2, 2))
    yield path(data, node.paint("underside 45% > cloud"), strength * 0.75)


def _clouds(node, rng, horizon):
    for i, height in enumerate((0.42, 0.52, 0.6, 0.67)):
        x = WIDTH * (0.2 if i % 2 else 0.82) + rng.uniform(-190, 190)
        strength = node.light["cloudOpacity"] * (0.4 + 0.2 * i) * (0.6 if node.light["cumulus"] else 1)
        yield from _wisps(node, rng, x, horizon * height, rng.uniform(380, 600), strength)
    if node.light["cumulus"]:
        for x, height in ((250, 0.24), (1200, 0.36)):
            yield from _cumulus(node, rng, x + rng.uniform(-150, 150), horizon * height, 480, 0.2)
        for x, height, width in ((130, 0.8, 560), (1330, 0.76, 520), (520, 0.9, 400)):
            yield from _cumulus(node, rng, x + rng.uniform(-70, 70), horizon * height, width, 1)


def sky(node):
    """The whole sky above the `horizon`. `sun` is where a low sun stands; a light may raise it."""
    horizon = node.number("horizon")
    rng = random.Random(node["sun"] + node.light["colours"]["sky0"])
    parts = [path(_box(0, 0, WIDTH, HEIGHT), node.paint("sky3")),
             path(_box(0, 0, WIDTH, horizon), node.paint("sky0 > sky1 @.5 > sky2 @.8 > sky3 @.97")),
             *_stars(node, rng, horizon)]
    if "aurora1" in node.light["colours"]:
        parts += _aurora(node, rng, horizon)
    return "".join([*parts, *_orb(node, *numbers(node["sun"])), *_clouds(node, rng, horizon)])


def glitter(node):
    """The sun's or moon's path on water, `length` long from the point `at`."""
    (x, y), length, rng = numbers(node["at"]), node.number("length"), node.rng
    parts = [path(oval(x, y + length * 0.3, 190, length * 0.45), node.paint("around: glow 45% > glow 0%"))]
    for i in range(44):
        t = (i / 44) ** 1.25
        sliver = lens(x + rng.uniform(-1, 1) * (35 + 90 * t), y + 6 + length * t, rng.uniform(22, 75) * (1 + t * 0.5), 1.6 + 2 * t)
        parts.append(path(sliver, node.paint("orb"), 0.9 * (1 - t)))
    return f'<g opacity="{node.light["orb"]["glitter"]}">{"".join(parts)}</g>'


ELEMENTS = (sky, glitter)
