"""Points, lines and the SVG text for them."""

import bisect
import math

WIDTH = 1440
HEIGHT = 1920


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def points(text):
    values = numbers(text)
    return list(zip(values[::2], values[1::2]))


def lerp(a, b, t):
    return a + (b - a) * t


def between(p, q, t):
    return tuple(lerp(a, b, t) for a, b in zip(p, q))


def roughen(line, roughness, rng, finest=9):
    """Breaks every segment, again and again, by an amount in proportion to its length."""
    result = [line[0]]

    def split(p, q):
        length = math.dist(p, q)
        if length <= finest:
            result.append(q)
            return
        x, y = between(p, q, rng.uniform(0.38, 0.62))
        push = rng.uniform(-roughness, roughness)
        middle = (x - (q[1] - p[1]) * push, y + (q[0] - p[0]) * push)
        split(p, middle)
        split(middle, q)

    for p, q in zip(line, line[1:]):
        split(p, q)
    return result


def smooth(line, steps=14):
    """A Catmull-Rom curve through the points."""
    padded = [line[0], *line, line[-1]]
    result = []
    for controls in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            result.append(tuple(
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*controls)))
    return result + [line[-1]]


def walker(line):
    """Returns a function from a share of the line's length (0 to 1) to the point there."""
    marks = [0.0]
    for p, q in zip(line, line[1:]):
        marks.append(marks[-1] + math.dist(p, q))

    def point_at(share):
        distance = share * marks[-1]
        i = min(max(bisect.bisect(marks, distance), 1), len(line) - 1)
        return between(line[i - 1], line[i], (distance - marks[i - 1]) / (marks[i] - marks[i - 1]))

    return point_at


def polyline(line):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in line)


def polygon(line):
    return polyline(line) + "Z"


def oval(x, y, rx, ry):
    """Path data, so that many ovals can merge into one shape with one gradient."""
    arc = f"a{rx:.2f},{ry:.2f} 0 1 0 "
    return f"M{x - rx:.2f},{y:.2f}{arc}{2 * rx:.2f},0{arc}{-2 * rx:.2f},0Z"


def lens(x, y, rx, ry):
    """A level sliver with pointed ends."""
    return f"M{x - rx:.1f},{y:.1f}q{rx:.1f},{-2 * ry:.1f} {2 * rx:.1f},0q{-rx:.1f},{2 * ry:.1f} {-2 * rx:.1f},0Z"


def path(data, fill, opacity=1):
    return f'<path d="{data}" fill="{fill}" fill-opacity="{opacity:.2f}"/>'
