"""Elements that draw leaves, needles and blades."""

import math

from geometry import lerp, numbers, oval, path, points, smooth, walker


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


def foliage(node):
    """Clumps of `leaf`, each given as x, y and radius; `squash` flattens them, `grain` is a leaf's size."""
    rng, values, result = node.rng, numbers(node["clumps"]), []
    squash, grain = node.number("squash", 0.75), node.number("grain", 2.4)
    for x, y, radius in zip(values[::3], values[1::3], values[2::3]):
        for face, share, shift in (("shade", 1, 0), ("", 0.78, 0.2), ("lit", 0.46, 0.42)):
            cx, cy, reach = x + radius * shift * 0.6, y - radius * shift * squash, radius * share
            data = oval(cx, cy, reach * 0.8, reach * 0.8 * squash)
            for _ in range(int(reach / grain * 9)):
                angle, out = rng.uniform(0, math.tau), reach * rng.triangular(0.65, 1.12, 0.8)
                size = grain * rng.uniform(0.5, 1.2) * (0.6 if out > reach * 0.97 else 1)
                data += oval(cx + out * math.cos(angle), cy + out * math.sin(angle) * squash, size, size * 0.8)
            result.append(path(data, node.paint(f"leaf {face}")))
    return "".join(result)


def frond(node):
    """A palm or fern leaf along a rib `through` some points, with leaflets up to `width` long."""
    rib, width, data = walker(smooth(points(node["through"]))), node.number("width"), ""
    leaflets = 20
    for i in range(leaflets):
        t = i / leaflets
        (x, y), (nx, ny) = rib(t), rib(t + 1.5 / leaflets)
        heading = math.atan2(ny - y, nx - x)
        for side in (-1, 1):
            length = width * math.sin(math.pi * (0.12 + 0.8 * t)) * node.rng.uniform(0.85, 1.1)
            angle = heading + side * lerp(1.0, 0.45, t)
            dx, dy = length * math.cos(angle), length * math.sin(angle)
            bow = f"Q{x + dx * 0.7:.1f},{y + dy * 0.5:.1f}"
            data += path(f"M{x:.1f},{y:.1f}{bow} {x + dx:.1f},{y + dy + length * 0.35:.1f}"
                         f"Q{nx + dx * 0.6:.1f},{ny + dy * 0.5:.1f} {nx:.1f},{ny:.1f}Z", "inherit")
    return f'<g fill="{node["fill"]}">{data}</g>'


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
