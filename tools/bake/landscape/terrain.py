"""Elements that draw land and water."""

from geometry import (HEIGHT, WIDTH, between, lens, lerp, numbers, oval, path, points, polygon,
                      polyline, roughen, smooth, walker)


def outline(node):
    """The line `through` the given points: broken if `rough` is given, else a smooth curve."""
    line = points(node["through"])
    return roughen(line, node.number("rough"), node.rng) if "rough" in node else smooth(line)


def down_to(line, base):
    return polygon([*line, (line[-1][0], base), (line[0][0], base)])


def ridge(node):
    """Ground from a skyline down to `base`. Children are clipped to it."""
    line = outline(node)
    data = down_to(line, node.number("base", HEIGHT))
    inside = node.children()
    if "rim" in node:
        inside += f'<path d="{polyline(line)}" fill="none" stroke="{node["rim"]}" stroke-width="9"/>'
    return path(data, node["fill"]) + node.clip(data, inside)


def crag(node):
    """A closed, broken outline. Children are clipped to it."""
    data = polygon(outline(node))
    return path(data, node["fill"]) + node.clip(data, node.children())


def _faces(corners, slopes, base, rng):
    """The shaded side of every summit, and the spurs that break up both sides."""
    shadows, spurs = [], []
    for i, slope in enumerate(slopes):
        left, right = corners[i], corners[i + 1]
        rising = right[1] < left[1]
        if rising:
            x, y = right
            drop = base - y
            spine = [right] + [(x + drop * lean * rng.uniform(0.5, 1.3), y + drop * share)
                               for lean, share in ((-0.05, 0.2), (0.1, 0.42), (0.02, 0.62), (0.25, 1))]
            gully = [(left[0] + (base - left[1]) * 0.45, base), left]
            shadows.append(polygon(slope + roughen(spine, 0.16, rng) + roughen(gully, 0.16, rng)))
        for x, y in rng.sample(slope, min(3, len(slope))):
            reach = (base - y) * rng.uniform(0.3, 0.6)
            side = -1 if rising else 1
            spur = [(x, y + 8), (x + side * reach * 0.3, y + reach),
                    (x - side * reach * 0.04, y + reach * 0.5), (x, y + 8)]
            (spurs if rising else shadows).append(polygon(roughen(spur, 0.14, rng)))
    return shadows, spurs


def peaks(node):
    """Mountains of `rock` with a sunny and a shaded side, and `snow` above the `snowline`."""
    rng, corners, base = node.rng, points(node["through"]), node.number("base")
    slopes = [roughen(pair, node.number("rough", 0.1), rng) for pair in zip(corners, corners[1:])]
    data = down_to([point for slope in slopes for point in slope], base)
    shadows, spurs = _faces(corners, slopes, base, rng)

    def coat(material):
        return (path(data, node.paint(f"{material} lit"))
                + "".join(path(shadow, node.paint(f"{material} shade")) for shadow in shadows)
                + "".join(path(spur, node.paint(material)) for spur in spurs))

    body = coat("rock")
    if "snowline" in node:
        edge = [(x, node.number("snowline") + rng.uniform(5, 55) * (-1) ** i)
                for i, x in enumerate(range(-40, WIDTH + 80, 38))]
        body += node.clip(down_to(roughen(edge, 0.16, rng), 0), coat("snow"))
    return node.clip(data, body + path(data, node.paint("air +22 0% @.25 > air +22 85%")))


def strata(node):
    """`count` uneven bands across a `box`: level ones, or upright ones if `upright` is given."""
    x, y, width, height = numbers(node["box"])
    rng, bands, count = node.rng, [], int(node["count"])
    for i in range(count):
        share = (i + rng.random() * 0.7) / count
        thickness = node.number("thickness") * rng.uniform(0.25, 1)
        if "upright" in node:
            top = (x + width * share, y + height * rng.uniform(-0.2, 0.3))
            foot = (top[0] + rng.uniform(-8, 8), top[1] + height * rng.uniform(0.4, 1))
            band = [top, foot, (top[0] + thickness, lerp(top[1], foot[1], 0.25)), top]
        else:
            level = y + height * share
            band = [(x, level), (x + width, level), (x + width, level + thickness), (x, level + thickness)]
        bands.append(path(polygon(roughen(band, node.number("rough", 0.02), rng, 30)), node["fill"]))
    return "".join(bands)


def buttresses(node):
    """`count` pillars of `cliff` standing out of a rock face in a `box`, each with a sunny side."""
    x, y, width, height = numbers(node["box"])
    rng, count, result = node.rng, int(node["count"]), []
    columns = [(y + height * rng.uniform(-0.15, 0.65), x + width * (i + rng.random()) / count) for i in range(count)]
    for top, middle in sorted(columns):
        half, foot = width / count * rng.uniform(0.9, 1.4), y + height
        left, right = (middle - half, top + rng.uniform(20, 60)), (middle + half, top + rng.uniform(10, 45))
        edge = (middle - half * rng.uniform(-0.2, 0.4), top + rng.uniform(30, 44))
        seam = roughen([edge, (edge[0] + rng.uniform(-20, 20), foot)], 0.07, rng, 24)
        shaded = roughen([(left[0] - half * 0.4, foot), left], 0.06, rng, 24)
        sunny = roughen([(right[0] + half * 0.3, foot), right], 0.06, rng, 24)
        result += [path(polygon(seam + shaded), node.paint("cliff shade -8 > cliff shade 70%")),
                   path(polygon(seam + sunny), node.paint("cliff lit > cliff @.5 > cliff shade")),
                   path(polygon(roughen([left, (middle - half * 0.3, top), right], 0.14, rng) + [edge]),
                        node.paint("ledge lit > ledge"))]
    return "".join(result)


def ripples(node):
    """`count` level slivers in a `box`, which lengthen and fade towards the viewer."""
    x, y, width, height = numbers(node["box"])
    rng, result = node.rng, []
    for _ in range(int(node["count"])):
        near = rng.random() ** 1.5
        half = node.number("length", 60) * rng.uniform(0.3, 1) * (0.6 + near)
        sliver = lens(x + width * rng.random(), y + height * near, half, 1.3 + 2.4 * near)
        result.append(path(sliver, node["fill"], 1 - 0.75 * near))
    return "".join(result)


def furrows(node):
    """`count` rows of `crop` bushes that fan out from the `far` line to the `near` one."""
    far, near = walker(smooth(points(node["far"]))), walker(smooth(points(node["near"])))
    rng, count, bushes = node.rng, int(node["count"]), []
    smallest, largest = numbers(node["size"])
    for row in range(count):
        start, end = far(row / (count - 1)), near(row / (count - 1))
        t = 0
        while t < 1:
            x, y = between(start, end, t)
            x += node.number("bend", 0) * t * (1 - t) * 4
            size = lerp(smallest, largest, t)
            if -size < x < WIDTH + size:
                bushes.append((y, x + size * rng.uniform(-0.06, 0.06), size * rng.uniform(0.9, 1.1), t))
            t += size * 0.3 / (abs(end[1] - start[1]) + abs(end[0] - start[0]) * 0.4)
    return "".join(node.place(node["crop"], x, y, size, node.depth_at(t)) for y, x, size, t in sorted(bushes))


def terraces(node):
    """`count` stepped fields between a `top` and a `bottom` contour; every `flooded`-th mirrors the sky."""
    top, bottom = points(node["top"]), points(node["bottom"])
    rng, count, steps = node.rng, int(node["count"]), []
    for i in reversed(range(count)):
        t = (i / (count - 1)) ** 1.35
        wall = lerp(*numbers(node["wall"]), t)
        contour = [between(p, q, t) for p, q in zip(top, bottom)]
        edge = smooth([(x + rng.uniform(-wall, wall), y + rng.uniform(-wall, wall) * 0.3) for x, y in contour])
        nearer = node.depth_at(t) - node.depth
        field = f"paddy lit {nearer} > paddy {nearer}"
        if i % int(node["flooded"]) == 1:
            field = "across: water2 > water1 > water0 @.65 > water1" if t < 0.6 else "across: water3 > water2 > water3"
        foot = [(x, y + wall) for x, y in edge]
        steps.append(path(polygon(foot + edge[::-1]), node.paint(f"bank shade {nearer}"))
                     + f'<path d="{polygon(edge)}" fill="{node.paint(field)}" stroke-linejoin="round"'
                       f' stroke="{node.paint(f"paddy lit {nearer}")}" stroke-width="{wall / 4:.1f}"/>')
    return "".join(steps)


def mist(node):
    """A soft bank of haze in a `box`; thicker in a foggy light."""
    x, y, width, height = numbers(node["box"])
    strength = min(node.number("strength", 50) * node.light["fog"], 100)
    fill = node.paint(f"around: haze {strength}% > haze {strength * 0.55}% @.45 > haze {strength * 0.12}% @.8 > haze 0%")
    return path(oval(x + width / 2, y + height / 2, width / 2, height / 2), fill)


ELEMENTS = (ridge, crag, peaks, strata, buttresses, ripples, furrows, terraces, mist)
