"""The shoe painter: what a shoe is made of (sole, upper, panels, laces, trims), drawn in a
room's style. Shapes say where each part goes; the room's style says how it looks."""

from svg.pen import IconPen, darken, fmt, lighten, mix, sparkle


class Painter:
    def __init__(self, style, colors, finery):
        self.pen = IconPen()
        self.style = style
        self.main, self.second = colors
        self.finery = finery  # 0 (plainest) .. 4 (finest)
        self.sole_color = style.sole
        self.lace_color = style.lace
        self.metal_color = style.metal

    # -- colours -----------------------------------------------------------------------------
    def ink(self, color):
        if self.style.ink:
            return self.style.ink
        return darken(color, self.style.ink_depth)

    def material(self, color):
        """The fill of a piece of upper in the room's material."""
        st = self.style
        if st.material == "holo":
            # foil that shifts from cyan through violet to pink and gold
            return self.pen.linear([(0, mix(color, "#5ff0ff", .75), 1), (.5, mix(color, "#a070ff", .6), 1),
                                    (1, mix(color, "#ff5ac8", .75), 1)], 0, 0, 1, .3)
        if st.material == "crystal":
            # hard-edged bands across the piece read as cut facets
            light, deep = lighten(color, .55), darken(color, .12)
            return self.pen.linear([(0, light, 1), (.28, lighten(color, .3), 1), (.28, color, 1),
                                    (.5, lighten(color, .15), 1), (.5, deep, 1), (.72, color, 1),
                                    (.72, lighten(color, .4), 1), (1, darken(color, .2), 1)],
                                   0, 0, 1, .8)
        top = lighten(color, st.shade_top)
        bottom = darken(color, st.shade_bottom)
        return self.pen.linear([(0, top, 1), (.55, color, 1), (1, bottom, 1)])

    # -- parts ------------------------------------------------------------------------------
    def shadow(self, x0=24, x1=236, y=208):
        self.pen.ellipse((x0 + x1) / 2, y, (x1 - x0) / 2, 7, "#000000", .16)

    def _glow(self, d):
        if self.style.glow:
            self.pen.path(d, "none", self.style.glow, 11, .33)

    def upper(self, d, color=None):
        color = color or self.main
        self._glow(d)
        self.pen.path(d, self.material(color), self.ink(color), self.style.outline)

    def panel(self, d, color=None, outline=True):
        color = color or self.second
        self.pen.path(d, self.material(color), self.ink(color) if outline else None,
                      self.style.outline * .8)

    def flat(self, d, color, outline=True, opacity=None):
        self.pen.path(d, color, self.ink(color) if outline else None, self.style.outline * .8,
                      opacity)

    def sole(self, d, color=None):
        color = color or self.sole_color
        self._glow(d)
        fill = self.pen.linear([(0, lighten(color, .25), 1), (.6, color, 1), (1, darken(color, .2), 1)])
        self.pen.path(d, fill, self.ink(color), self.style.outline)

    def line(self, d, color=None, width=3, opacity=None):
        self.pen.path(d, "none", color or self.ink(self.main), width, opacity)

    def accent_line(self, d, width=4):
        """A decorative stripe: a room-coloured line that glows in glowing rooms."""
        if self.style.glow:
            self.pen.path(d, "none", self.style.accent, width + 5, .35)
        self.pen.path(d, "none", self.style.accent, width)

    def stitch(self, d, color=None, level=1):
        if self.finery >= level:
            self.pen.path(d, "none", color or self.style.stitch, 1.8, .9, "4 3.5", "butt")

    def trim(self, d, width=3.5, level=3):
        """A metal edging from finery `level` on."""
        if self.finery >= level:
            self.pen.path(d, "none", darken(self.metal_color, .35), width + 2)
            self.pen.path(d, "none", self.metal_color, width)
            self.pen.path(d, "none", lighten(self.metal_color, .6), width * .35, .8)

    def metal(self, d):
        fill = self.pen.linear([(0, lighten(self.metal_color, .55), 1), (.5, self.metal_color, 1),
                                (1, darken(self.metal_color, .35), 1)])
        self.pen.path(d, fill, darken(self.metal_color, .5), 2)

    def eyelets(self, points, r=3.6):
        metal = self.finery >= 2
        for x, y in points:
            if metal:
                self.pen.circle(x, y, r, lighten(self.metal_color, .2), darken(self.metal_color, .45), 1.6)
            else:
                self.pen.circle(x, y, r * .8, darken(self.main, .45))

    def laces(self, points, dx=9, dy=-9, width=4):
        """Criss-crossed laces from the near eyelet row over the tongue to the far one."""
        color = self.lace_color
        tops = [(x + dx, y + dy) for x, y in points]
        bars = []
        for i in range(len(points) - 1):
            bars.append((points[i], tops[i + 1]))
            bars.append((tops[i], points[i + 1]))
        for (x0, y0), (x1, y1) in bars:
            d = "M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1))
            self.pen.path(d, "none", darken(color, .4), width + 2.2)
            self.pen.path(d, "none", color, width)

    def gloss(self, d, width=6):
        self.pen.path(d, "none", "#ffffff", width, self.style.gloss)

    def gloss_fill(self, d):
        self.pen.path(d, "#ffffff", None, None, self.style.gloss * .8)

    def gem(self, x, y, r=6, level=4):
        if self.finery < level:
            return
        g = self.style.gem
        fill = self.pen.radial([(0, lighten(g, .7), 1), (.5, g, 1), (1, darken(g, .4), 1)], x - r * .3, y - r * .3, r * 1.3)
        self.pen.path("M%s %s L%s %s L%s %s L%s %s Z" % (
            fmt(x), fmt(y - r), fmt(x + r), fmt(y), fmt(x), fmt(y + r), fmt(x - r), fmt(y)),
            fill, darken(self.metal_color, .3), 2)

    def sparkle(self, x, y, s, color=None):
        c = color or self.style.sparkle
        self.pen.path(sparkle(x, y, s), c, darken(c, .45), 1.2, .95)

    def finish(self, sparkles=((42, 52, 13), (222, 64, 9), (60, 84, 6))):
        """The finest shoes of a room sparkle."""
        if self.finery >= 4:
            for x, y, s in sparkles:
                self.sparkle(x, y, s)
        self.style.decorate(self)
        return self.pen.svg()
