"""Turns colour placeholders into the colours and gradients that they have in one light."""

from geometry import between, lerp

GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "around": ("radialGradient", ""),
}


def rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def hex_colour(colour):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02x}" for channel in colour)


class Painter:
    def __init__(self, light):
        self._light = light
        self._gradients = {}

    def paint(self, text, depth, materials):
        """The SVG paint for the text between a placeholder's braces."""
        direction, _, terms = text.rpartition(":")
        stops = [self._stop(term, depth, materials) for term in terms.split(">")]
        if len(stops) == 1:
            colour, opacity, _ = stops[0]
            return colour if opacity == 1 else f"{colour}{round(opacity * 255):02x}"
        key = (direction or "down", tuple(stops))
        return f"url(#paint{self._gradients.setdefault(key, len(self._gradients))})"

    def definitions(self):
        for (direction, stops), number in self._gradients.items():
            tag, axis = GRADIENTS[direction]
            yield f'<{tag} id="paint{number}" {axis}>'
            for i, (colour, opacity, offset) in enumerate(stops):
                offset = i / (len(stops) - 1) if offset is None else offset
                yield f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
            yield f"</{tag}>"

    def _stop(self, term, depth, materials):
        name, *modifiers = term.split()
        face, opacity, offset = None, 1, None
        for word in modifiers:
            if word in ("lit", "shade"):
                face = word
            elif word.endswith("%"):
                opacity = float(word[:-1]) / 100
            elif word.startswith("@"):
                offset = float(word[1:])
            else:
                depth += float(word)
        distance = min(max(depth / 100, 0), 1)
        if name == "air":
            colour = self._air(distance)
        elif name in self._light["colours"]:
            colour = rgb(self._light["colours"][name])
        else:
            colour = self._surface(rgb(name if name[0] == "#" else materials[name]), face, distance)
        return hex_colour(colour), opacity, offset

    def _air(self, distance):
        ramp = self._light["air"]
        position = distance * (len(ramp) - 1)
        i = min(int(position), len(ramp) - 2)
        return between(rgb(ramp[i]), rgb(ramp[i + 1]), position - i)

    def _surface(self, material, face, distance):
        """A material tinted by the sun or the shade, then veiled by the air in front of it."""
        light = self._light
        sunny = {"lit": 1, None: 0.55, "shade": 0}[face]
        tint = between(rgb(light["shade"]), rgb(light["lit"]), sunny)
        # In weak light colours fade and warm ones turn violet: plain orange times blue would be mud.
        red, green, blue = between([sum(material) / 3] * 3, material, light["vividness"] * lerp(1.2, 1, sunny))
        material = (red, green, blue + max(red - blue, 0) * (1 - light["vividness"]) * 1.5)
        colour = tuple(max(a * b, 0) for a, b in zip(material, tint))
        colour = between(colour, self._air(distance), lerp(light["wash"], 1, distance**1.7))
        if face == "lit":
            colour = between(colour, rgb(light["colours"]["glow"]), light["sheen"] * lerp(0.35, 1, distance))
        return colour
