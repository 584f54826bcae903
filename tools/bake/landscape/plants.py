"""Elements that draw leaves, needles and blades."""

import math

from geometry import lerp, numbers, oval, path, points, polyline, smooth, walker


def conifer(node):
    """A fir 100 units tall with `tiers` of drooping boughs, standing on the origin."""
    rng, tiers, width = node.rng, int(node["tiers"]), node.number("width")
    result = [path("M-1.3,2 -.6,-60H.6L1.3,2Z", node.paint("bark shade"))]
    for tier in reversed(range(tiers)):
        t = (tier + 1) / tiers
        y, top = -97 + 88 * t**1.12, max(-100, -104 + 88 * t**1.12 - 150 / tiers)
        left, right = (width * t**0.9 * rng.uniform(0.82, 1.12) for _ in range(2))
        hem = " ".join(f"{lerp(right, -left, i / 8):.1f},{y + (-1.4 if i % 2 else rng.uniform(0.6, 2.6)) * t**0.5:.1f}"
                       for i in range(1, 8))
        sunny = f"M0,{top:.1f}Q{right * 0.3:.1f},{y - 4:.1f} {right:.1f},{y:.1f}"
        result.append(path(f"{sunny}L{hem} {-left:.1f},{y:.1f}Q{-left * 0.3:.1f},{y - 4:.1f} 0,{top:.1f}Z",
                           node.paint("across: needle shade @.3 > needle")))
        result.append(path(f"{sunny}Q{right * 0.1:.1f},{y - 0.5:.1f} 0,{top:.1f}Z", node.paint("tip lit 60%")))
    return "".join(result)


def _leaf(x, y, size, angle):
    """Wound the same way as an oval, so that the two merge without holes."""
    dx, dy = size * math.cos(angle), size * math.sin(angle)
    return f"M{x - dx:.1f},{y - dy:.1f}Q{x - dy:.1f},{y + dx:.1f} {x + dx:.1f},{y + dy:.1f}Q{x + dy:.1f},{y - dx:.1f} {x - dx:.1f},{y - dy:.1f}Z"


def foliage(node):
    """Clumps of `leaf`, each given as x, y and radius; `squash` flattens them, `grain` is a leaf's size."""
    rng, values, result = node.rng, numbers(node["clumps"]), []
    squash, grain = node.number("squash", 0.75), node.number("grain", 2.4)
    for x, y, radius in zip(values[::3], values[1::3], values[2::3]):
        for fill, share, shift in (("leaf shade", 1, 0), ("leaf > leaf -6", 0.84, 0.16), ("leaf lit > leaf", 0.6, 0.36)):
            cx, cy, reach = x + radius * shift * 0.6, y - radius * shift * squash, radius * share
            data = oval(cx, cy, reach * 0.74, reach * 0.74 * squash)
            lobes = rng.uniform(0, math.tau)
            for _ in range(int(reach / grain * 13)):
                angle = rng.uniform(0, math.tau)
                out = reach * rng.triangular(0.62, 1.08, 0.75) * (1 + 0.1 * math.sin(angle * 5 + lobes))
                data += _leaf(cx + out * math.cos(angle), cy + out * math.sin(angle) * squash,
                              grain * rng.uniform(0.9, 1.6), angle + rng.uniform(-0.9, 0.9))
            result.append(path(data, node.paint(fill)))
    return "".join(result)


def frond(node):
    """A palm or fern leaf along a rib `through` some points, with leaflets up to `width` long."""
    line = smooth(points(node["through"]))
    rib, width, data = walker(line), node.number("width"), ""
    leaflets = 17
    for i in range(leaflets):
        t = i / leaflets
        (x, y), (nx, ny) = rib(t), rib(t + 0.95 / leaflets)
        heading = math.atan2(ny - y, nx - x)
        for side in (-1, 1):
            length = width * math.sin(math.pi * (0.12 + 0.8 * t)) * node.rng.uniform(0.85, 1.1)
            angle = heading + side * lerp(1.0, 0.45, t)
            dx, dy = length * math.cos(angle), length * math.sin(angle)
            bow = f"Q{x + dx * 0.6:.1f},{y + dy * 0.6:.1f}"
            data += path(f"M{x:.1f},{y:.1f}{bow} {x + dx:.1f},{y + dy + length * 0.35:.1f}"
                         f"Q{nx + dx * 0.6:.1f},{ny + dy * 0.6:.1f} {nx:.1f},{ny:.1f}Z", "inherit")
    stem = f'<path d="{polyline(line)}" fill="none" stroke="{node["fill"]}" stroke-width="{width / 12:.2f}"/>'
    return f'<g fill="{node["fill"]}">{data}</g>{stem}'


def blades(node):
    """A fan of `count` blades, 100 units tall, with a flower spike on each if `bloom` is given."""
    rng, stems, blooms = node.rng, "", ""
    for _ in range(int(node["count"])):
        lean = rng.uniform(-1, 1)
        root, height = lean * 12, rng.uniform(60, 100) * (1 - 0.35 * lean * lean)
        tip, half = root + lean * node.number("fan", 45), node.number("width", 2)
        stems += (f"M{root - half:.1f},0Q{root:.1f},{-height * 0.6:.1f} {tip:.1f},{-height:.1f}"
                  f"Q{root + half * 1.5:.1f},{-height * 0.55:.1f} {root + half:.1f},0Z")
        if "bloom" in node:
            for i in range(6):
                blooms += oval(tip - (tip - root) * i * 0.075, -height * (1 - i * 0.045), 1.5 + i * 0.35, 2.3)
    return path(stems, node["fill"]) + (path(blooms, node["bloom"]) if blooms else "")


ELEMENTS = (conifer, foliage, frond, blades)
