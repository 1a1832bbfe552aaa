"""Colour helpers and the pen that writes one icon's SVG.

The icons are drawn for the renderer the game ships with: paths, basic shapes, gradients,
transforms, opacity and strokes only (no text, use, filters, masks or clip paths).
"""

import re
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgcolor import darken, fmt, lighten, mix  # noqa: E402,F401




class Pen:
    """Collects the gradients and shapes of one 256 x 256 icon."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.count = 0
        self.top = 256
        self.bottom = 0

    def _extent(self, y0, y1):
        self.top = min(self.top, y0)
        self.bottom = max(self.bottom, y1)

    def _path_extent(self, d):
        # Only absolute paths count; the few relative ones are small marks inside a shoe.
        if any(c in d for c in "lhvcqz"):
            return
        numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
        ys = numbers[1::2]
        if ys:
            self._extent(min(ys), max(ys))

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        inner = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, "" if a == 1 else ' stop-opacity="%s"' % fmt(a)) for o, c, a in stops)
        # Percentages: the renderer reads bare fractions of the box as user units.
        pct = [fmt(v * 100) + "%" for v in (x1, y1, x2, y2)]
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, pct[0], pct[1], pct[2], pct[3], inner))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = self._id()
        inner = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, "" if a == 1 else ' stop-opacity="%s"' % fmt(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s">%s</radialGradient>' % (gid, fmt(cx), fmt(cy), fmt(r), inner))
        return "url(#%s)" % gid

    def element(self, tag, attrs):
        parts = []
        for key, value in attrs.items():
            if value is None:
                continue
            if isinstance(value, float):
                value = fmt(value)
            parts.append('%s="%s"' % (key.replace("_", "-"), value))
        self.body.append("<%s %s/>" % (tag, " ".join(parts)))

    def path(self, d, fill="none", stroke=None, width=None, opacity=None, dash=None, cap="round"):
        self._path_extent(d)
        self.element("path", {
            "d": d, "fill": fill, "stroke": stroke,
            "stroke_width": None if stroke is None else float(width or 1),
            "stroke_linejoin": None if stroke is None else "round",
            "stroke_linecap": None if stroke is None else cap,
            "stroke_dasharray": dash, "opacity": None if opacity is None else float(opacity)})

    def circle(self, x, y, r, fill, stroke=None, width=None, opacity=None):
        self._extent(y - r, y + r)
        self.element("circle", {
            "cx": float(x), "cy": float(y), "r": float(r), "fill": fill, "stroke": stroke,
            "stroke_width": None if stroke is None else float(width or 1),
            "opacity": None if opacity is None else float(opacity)})

    def ellipse(self, x, y, rx, ry, fill, opacity=None):
        self._extent(y - ry, y + ry)
        self.element("ellipse", {"cx": float(x), "cy": float(y), "rx": float(rx), "ry": float(ry),
                                 "fill": fill, "opacity": None if opacity is None else float(opacity)})

    def svg(self, center=True):
        """The icon; with `center` the drawing is moved to the middle of the square."""
        shift = (256 - self.top - self.bottom) / 2 if center and self.bottom > self.top else 0
        body = "\n".join(self.body)
        if abs(shift) >= .5:
            body = '<g transform="translate(0 %s)">\n%s\n</g>' % (fmt(shift), body)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
                'viewBox="0 0 256 256">\n<defs>%s</defs>\n%s\n</svg>\n'
                % ("".join(self.defs), body))
