"""The one SVG pen of every generator: colour helpers, number formatting, path shapes and the
pen that writes one sprite's SVG.

Sprites are drawn for the renderer the game ships with (nanosvg): paths, basic shapes,
gradients, transforms, opacity and strokes only; no text, use, filters, masks or clip paths.
Linear gradients take percentages of the shape's box; radial ones take user-space points (a
gradient in bounding-box units with bare fractions comes out as one flat colour).
"""

import math
import re


# -- colours and numbers ------------------------------------------------------------------

def _rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(color, t):
    return mix(color, "#ffffff", t)


def darken(color, t):
    return mix(color, "#000000", t)


def fmt(value, places=2):
    """A coordinate with at most `places` decimals and no trailing zeros."""
    text = ("%.*f" % (places, value)).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# -- gradients ----------------------------------------------------------------------------

def stops(entries):
    """(offset, colour) or (offset, colour, opacity) as <stop> elements."""
    out = []
    for stop in entries:
        o, c = stop[0], stop[1]
        a = stop[2] if len(stop) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, "" if a == 1 else ' stop-opacity="%s"' % fmt(a)))
    return "".join(out)


def gradient(tag, gid, attrs, entries):
    """A <linearGradient> or <radialGradient> element; attrs are (name, value) in order."""
    return '<%s id="%s" %s>%s</%s>' % (
        tag, gid, " ".join('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v)
                           for k, v in attrs), stops(entries), tag)


def user_linear(gid, x1, y1, x2, y2, entries):
    """A linear gradient between two user-space points."""
    return gradient("linearGradient", gid, [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2),
                                            ("gradientUnits", "userSpaceOnUse")], entries)


def user_radial(gid, cx, cy, r, entries):
    """A radial gradient about a user-space centre."""
    return gradient("radialGradient", gid, [("cx", cx), ("cy", cy), ("r", r),
                                            ("gradientUnits", "userSpaceOnUse")], entries)


# -- path shapes --------------------------------------------------------------------------

def pts(points):
    """'x y L x y ...' for a polyline path body."""
    return " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)


def poly(points, close=True):
    return "M" + pts(points) + (" Z" if close else "")


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path (corner radius r)."""
    r = min(r, w / 2, h / 2)
    return ("M{a} {y} L{b} {y} Q{x2} {y} {x2} {c} L{x2} {d} Q{x2} {y2} {b} {y2} L{a} {y2} "
            "Q{x} {y2} {x} {d} L{x} {c} Q{x} {y} {a} {y} Z").format(
        a=fmt(x + r), b=fmt(x + w - r), c=fmt(y + r), d=fmt(y + h - r), x=fmt(x), y=fmt(y),
        x2=fmt(x + w), y2=fmt(y + h))


def capsule(x0, y0, x1, y1, r):
    """A stadium between two centres, radius r."""
    ang = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(ang) * r, math.cos(ang) * r
    return ("M{ax} {ay} L{bx} {by} A{r} {r} 0 0 0 {cx} {cy} L{dx} {dy} A{r} {r} 0 0 0 {ax} {ay} Z"
            ).format(ax=fmt(x0 + nx), ay=fmt(y0 + ny), bx=fmt(x1 + nx), by=fmt(y1 + ny),
                     cx=fmt(x1 - nx), cy=fmt(y1 - ny), dx=fmt(x0 - nx), dy=fmt(y0 - ny), r=fmt(r))


def arc_band(cx, cy, r0, r1, a0, a1):
    """An annulus sector from angle a0 to a1 (degrees, clockwise from the top)."""
    def p(r, a):
        rad = math.radians(a)
        return cx + r * math.sin(rad), cy - r * math.cos(rad)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    (x0, y0), (x1, y1) = p(r1, a0), p(r1, a1)
    (x2, y2), (x3, y3) = p(r0, a1), p(r0, a0)
    return ("M%s %s A%s %s 0 %d 1 %s %s L%s %s A%s %s 0 %d 0 %s %s Z" % (
        fmt(x0), fmt(y0), fmt(r1), fmt(r1), large, fmt(x1), fmt(y1), fmt(x2), fmt(y2),
        fmt(r0), fmt(r0), large, fmt(x3), fmt(y3)))


def ring(cx, cy, r0, r1):
    """A full annulus (even-odd), as two circles of opposite winding."""
    def circ(r, sweep):
        return ("M%s %s A%s %s 0 1 %d %s %s A%s %s 0 1 %d %s %s Z" % (
            fmt(cx), fmt(cy - r), fmt(r), fmt(r), sweep, fmt(cx), fmt(cy + r), fmt(r), fmt(r),
            sweep, fmt(cx), fmt(cy - r)))
    return circ(r1, 1) + " " + circ(r0, 0)


def star(cx, cy, r0, r1, n, rot=0):
    points = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r0
        points.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return poly(points)


def sparkle(cx, cy, s):
    k = s * .22
    return ("M{x} {a} Q{xk} {yk} {b} {y} Q{xk} {yk2} {x} {c} Q{xk2} {yk2} {e} {y} "
            "Q{xk2} {yk} {x} {a} Z").format(
        x=fmt(cx), y=fmt(cy), a=fmt(cy - s), b=fmt(cx + s), c=fmt(cy + s), e=fmt(cx - s),
        xk=fmt(cx + k), xk2=fmt(cx - k), yk=fmt(cy - k), yk2=fmt(cy + k))


class Pen:
    """Collects the gradients and shapes of one sprite of w x h design units."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    def linear(self, entries, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient across the shape's box, from (x1, y1) to (x2, y2) in fractions."""
        gid = self._id()
        pct = [fmt(v * 100) + "%" for v in (x1, y1, x2, y2)]
        self.defs.append(gradient("linearGradient", gid, zip(("x1", "y1", "x2", "y2"), pct),
                                  entries))
        return "url(#%s)" % gid

    def radial(self, entries, cx, cy, r):
        gid = self._id()
        self.defs.append(gradient("radialGradient", gid, [
            ("gradientUnits", "userSpaceOnUse"), ("cx", cx), ("cy", cy), ("r", r)], entries))
        return "url(#%s)" % gid

    def shade(self, color, top=.25, bottom=.25, mid=.5, horizontal=False):
        """A vertical (or horizontal) light-to-dark fill of one colour."""
        stops = [(0, lighten(color, top)), (mid, color), (1, darken(color, bottom))]
        return self.linear(stops, 0, 0, 1, 0) if horizontal else self.linear(stops)

    def metal(self, color, horizontal=True):
        """Brushed metal: light bands across a cylinder."""
        stops = [(0, darken(color, .3)), (.22, lighten(color, .45)), (.45, color),
                 (.8, darken(color, .2)), (1, darken(color, .4))]
        return self.linear(stops, 0, 0, 1, 0) if horizontal else self.linear(stops)

    def element(self, tag, attrs):
        parts = []
        for key, value in attrs.items():
            if value is None:
                continue
            if isinstance(value, float):
                value = fmt(value)
            parts.append('%s="%s"' % (key.replace("_", "-"), value))
        self.body.append("<%s %s/>" % (tag, " ".join(parts)))

    def path(self, d, fill="none", stroke=None, width=None, opacity=None, dash=None,
             cap="round", fill_rule=None):
        self.element("path", {
            "d": d, "fill": fill, "fill_rule": fill_rule, "stroke": stroke,
            "stroke_width": None if stroke is None else float(width or 1),
            "stroke_linejoin": None if stroke is None else "round",
            "stroke_linecap": None if stroke is None else cap,
            "stroke_dasharray": dash, "opacity": None if opacity is None else float(opacity)})

    def line(self, d, color, width=2, opacity=None, cap="round", dash=None):
        self.path(d, "none", color, width, opacity, dash, cap)

    def circle(self, x, y, r, fill, stroke=None, width=None, opacity=None):
        self.element("circle", {
            "cx": float(x), "cy": float(y), "r": float(r), "fill": fill, "stroke": stroke,
            "stroke_width": None if stroke is None else float(width or 1),
            "opacity": None if opacity is None else float(opacity)})

    def ellipse(self, x, y, rx, ry, fill, opacity=None, stroke=None, width=None):
        self.element("ellipse", {"cx": float(x), "cy": float(y), "rx": float(rx),
                                 "ry": float(ry), "fill": fill, "stroke": stroke,
                                 "stroke_width": None if stroke is None else float(width or 1),
                                 "opacity": None if opacity is None else float(opacity)})

    def rect(self, x, y, w, h, fill, r=0, stroke=None, width=None, opacity=None):
        self.path(rrect(x, y, w, h, r) if r else poly([(x, y), (x + w, y), (x + w, y + h),
                                                       (x, y + h)]),
                  fill, stroke, width, opacity)

    def group(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append('transform="%s"' % transform)
        if opacity is not None:
            attrs.append('opacity="%s"' % fmt(opacity))
        self.body.append("<g %s>" % " ".join(attrs))

    def end(self):
        self.body.append("</g>")

    def svg(self):
        return self.document("\n".join(self.body))

    def document(self, body):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
                'viewBox="0 0 %s %s">\n<defs>%s</defs>\n%s\n</svg>\n' % (
                    fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h), "".join(self.defs), body))


class IconPen(Pen):
    """A pen for one 256 x 256 icon that can move its drawing to the middle of the square: it
    keeps the vertical extent of what is drawn."""

    SIZE = 256

    def __init__(self):
        super().__init__(self.SIZE, self.SIZE)
        self.top = self.SIZE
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

    def path(self, d, *args, **kwargs):
        self._path_extent(d)
        super().path(d, *args, **kwargs)

    def circle(self, x, y, r, *args, **kwargs):
        self._extent(y - r, y + r)
        super().circle(x, y, r, *args, **kwargs)

    def ellipse(self, x, y, rx, ry, *args, **kwargs):
        self._extent(y - ry, y + ry)
        super().ellipse(x, y, rx, ry, *args, **kwargs)

    def svg(self, center=True):
        """The icon; with `center` the drawing is moved to the middle of the square."""
        shift = (self.SIZE - self.top - self.bottom) / 2 if center and self.bottom > self.top \
            else 0
        body = "\n".join(self.body)
        if abs(shift) >= .5:
            body = '<g transform="translate(0 %s)">\n%s\n</g>' % (fmt(shift), body)
        return self.document(body)
