"""A virtual X display with a mouse and a keyboard, and pictures to compare with what it shows."""

import os
import struct
import subprocess


class Picture:
    """One channel is enough to tell dark letters from their light ground."""

    def __init__(self, pixels, row_bytes, pixel_bytes):
        self._pixels, self._row_bytes, self._pixel_bytes = pixels, row_bytes, pixel_bytes

    @staticmethod
    def from_png(path):
        ppm = subprocess.run(["pngtopnm", path], capture_output=True, check=True).stdout
        _, size, _, pixels = ppm.split(b"\n", 3)
        return Picture(pixels, int(size.split()[0]) * 3, 3)

    @staticmethod
    def from_xwd(path):
        xwd = path.read_bytes()
        header = struct.unpack_from(">20I", xwd)
        header_bytes, row_bytes, colours = header[0], header[12], header[19]
        return Picture(xwd[header_bytes + colours * 12 :], row_bytes, 4)

    def difference(self, other, rect):
        """The mean over the pixels there, from 0 to 255."""
        own, others = self._patch(rect), other._patch(rect)
        return sum(abs(own[point] - others[point]) for point in own) / len(own)

    def ink(self, rect):
        """The dark points there, counted from its corner."""
        return {point for point, green in self._patch(rect).items() if green < 100}

    def _patch(self, rect):
        left, top, width, height = rect
        green = 1  # in both RGB and BGRX
        return {
            (x, y): self._pixels[(top + y) * self._row_bytes + (left + x) * self._pixel_bytes + green]
            for y in range(height)
            for x in range(width)
        }


def likeness(ink, other):
    """The share of points that two shapes have in common, give or take a pixel's shift."""
    shifted = ({(x + dx, y + dy) for x, y in ink} for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return max(len(each & other) / max(len(each | other), 1) for each in shifted)


class Desktop:
    """There is no window manager, so a window of the display's size covers it exactly."""

    def __init__(self, size, folder):
        self._frame = folder / "Xvfb_screen0"
        # The server picks a free display, and names it once it is ready.
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE,
            text=True,
        )
        display = self._server.stdout.readline().strip()
        assert display, "Xvfb did not start"
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("SDL_")}
        self.environment["DISPLAY"] = ":" + display

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self._server.terminate()
        self._server.wait()

    def picture(self):
        return Picture.from_xwd(self._frame)

    def drag(self, rects):
        """Presses in the middle of the first and lets go in the middle of the last."""
        moves = [f"mousemove {x + width // 2} {y + height // 2} sleep 0.05" for x, y, width, height in rects]
        self._xdotool(" ".join([moves[0], "mousedown 1 sleep 0.05", *moves[1:], "mouseup 1"]))

    def press_key(self, name):
        self._xdotool("key " + name)

    def _xdotool(self, command):
        subprocess.run(["xdotool", *command.split()], env=self.environment, check=True)
