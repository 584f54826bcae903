"""Expands a landscape's source into plain SVG for one light."""

import random
import re
import xml.etree.ElementTree as ElementTree

import plants
import sky
import terrain
from geometry import HEIGHT, WIDTH, lerp, numbers, points, smooth, walker
from paint import Painter

PLACEHOLDER = re.compile(r"\{([^}]*)\}")
VARIANTS = 3


def tag_of(element):
    return element.tag.rpartition("}")[2]


class Node:
    """One source element, with the depth and the materials that it inherits."""

    def __init__(self, scene, element, depth, materials, variant):
        self._scene, self._element, self._variant = scene, element, variant
        self._depths = numbers(element.get("depth", str(depth)))
        self.depth = self._depths[0]
        self.light = scene.light
        self.materials = materials | dict(pair.split("=") for pair in element.get("materials", "").split())
        # Seeded by the element's own text, so editing one element never reshuffles another.
        self.rng = random.Random(f"{sorted(element.items())}{variant}")

    def __contains__(self, name):
        return name in self._element.attrib

    def __getitem__(self, name):
        return PLACEHOLDER.sub(lambda match: self.paint(match[1]), self._element.attrib[name])

    def number(self, name, default=None):
        return float(self[name]) if default is None or name in self else default

    def depth_at(self, share):
        """Between the far and the near depth, in steps coarse enough for shapes to be shared."""
        return round(lerp(self._depths[0], self._depths[-1], share) / 2) * 2

    def paint(self, text):
        return self._scene.painter.paint(text, self.depth, self.materials)

    def clip(self, data, content):
        return self._scene.clip(data, content)

    def children(self):
        return "".join(Node(self._scene, child, self.depth, self.materials, self._variant).draw()
                       for child in self._element)

    def place(self, shape, x, y, size, depth, flipped=False):
        """A shape (100 units tall at the source) standing on a point. `a|b` in a material picks one."""
        materials = {name: self.rng.choice(value.split("|")) for name, value in self.materials.items()}
        name = self._scene.shape(shape, depth, materials, self.rng.randrange(VARIANTS))
        scale = size / 100
        return f'<use href="#{name}" transform="matrix({-scale if flipped else scale:.3f} 0 0 {scale:.3f} {x:.1f} {y:.1f})"/>'

    def draw(self):
        tag = tag_of(self._element)
        if tag in ELEMENTS:
            return ELEMENTS[tag](self)
        attributes = " ".join(f'{name}="{self[name]}"' for name in self._element.keys()
                              if name not in ("depth", "materials"))
        if tag == "path":
            return f"<path {attributes}/>" + self.clip(self["d"], self.children())
        return f"<{tag} {attributes}>{self.children()}</{tag}>"


def shape(_node):
    """A drawing that `put`, `scatter` and `furrows` refer to by its id. Draws nothing by itself."""
    return ""


def put(node):
    """The shape named by `of`, `at` each x, y and height. A negative height mirrors it."""
    values = numbers(node["at"])
    return "".join(node.place(node["of"], x, y, abs(size), node.depth, size < 0)
                   for x, y, size in zip(values[::3], values[1::3], values[2::3]))


def scatter(node):
    """`count` shapes `along` a curve and up to `spread` below it, where they `grow` by a factor."""
    rng, count, spots = node.rng, int(node["count"]), []
    point_at = walker(smooth(points(node["along"])))
    for i in range(count):
        x, y = point_at((i + rng.uniform(0.15, 0.85)) / count)
        near = rng.random()
        size = rng.uniform(*numbers(node["size"])) * lerp(1, node.number("grow", 1), near)
        spots.append((y + near * node.number("spread", 0), x, size, near))
    return "".join(node.place(rng.choice(node["of"].split()), x, y, size, node.depth_at(near))
                   for y, x, size, near in sorted(spots))


def lamps(node):
    """Children that shine only in the darker lights."""
    return f'<g opacity="{node.light["lamps"]}">{node.children()}</g>' if node.light["lamps"] else ""


def daylight(node):
    """Children that are out only while the sun is."""
    return node.children() if node.light["orb"]["kind"] == "sun" or not node.light["lamps"] else ""


ELEMENTS = {draw.__name__: draw
            for draw in (shape, put, scatter, lamps, daylight, *terrain.ELEMENTS, *plants.ELEMENTS, *sky.ELEMENTS)}


class Scene:
    def __init__(self, landscape_file, shapes_file, light):
        self.light = light
        self.painter = Painter(light)
        self._library = ElementTree.parse(shapes_file).getroot()
        self._root = ElementTree.parse(landscape_file).getroot()
        self._shapes = {element.get("id"): element for root in (self._library, self._root)
                        for element in root if tag_of(element) == "shape"}
        self._drawn_shapes = {}
        self._definitions = []

    def clip(self, data, content):
        if not content:
            return ""
        name = f"clip{len(self._definitions)}"
        self._definitions.append(f'<clipPath id="{name}"><path d="{data}"/></clipPath>')
        return f'<g clip-path="url(#{name})">{content}</g>'

    def shape(self, name, depth, materials, variant):
        """The id of the shape as painted at this depth and in these materials."""
        key = (name, depth, tuple(sorted(materials.items())), variant)
        if key not in self._drawn_shapes:
            self._drawn_shapes[key] = f"{name}{len(self._drawn_shapes)}"
            content = Node(self, self._shapes[name], depth, materials, variant).children()
            self._definitions.append(f'<g id="{self._drawn_shapes[key]}">{content}</g>')
        return self._drawn_shapes[key]

    def svg(self, mirrored):
        defaults = Node(self, self._library, 0, {}, 0).materials
        body = Node(self, self._root, 0, defaults, 0).children()
        # The wheel and the buttons are white, so the ground darkens under them.
        strength = self.light["vignette"] * float(self._root.get("vignette", 1))
        shadow = self.painter.paint(f"air 0% > air {strength}%", 0, {})
        flip = f' transform="matrix(-1 0 0 1 {WIDTH} 0)"' if mirrored else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
                f'<defs>{"".join([*self.painter.definitions(), *self._definitions])}</defs><g{flip}>{body}</g>'
                f'<rect y="1280" width="{WIDTH}" height="{HEIGHT - 1280}" fill="{shadow}"/></svg>')
