"""The 29 shoe types, side view, toe to the right, standing on y = 204.

Each draws itself with a Painter; the painter's room style decides colours and material, its
finery (0 to 4) how much stitching, metal and sparkle a shoe gets."""

from svg.pen import darken, lighten


# Where the finest shoes sparkle: above a low shoe, beside a boot's shaft.
LOW_SPARKLES = ((40, 90, 12), (220, 110, 9), (90, 104, 6))
BOOT_SPARKLES = ((140, 60, 12), (222, 110, 9), (160, 90, 6))


def lerp_points(a, b, n):
    return [(a[0] + (b[0] - a[0]) * i / (n - 1), a[1] + (b[1] - a[1]) * i / (n - 1)) for i in range(n)]


def low_sneaker(p):
    p.shadow()
    sneaker_sole(p, tread=False)
    p.upper("M28 178 C22 150 24 120 34 100 C54 96 74 104 88 114 C100 106 110 96 122 90 "
            "C132 86 141 92 139 101 C164 126 196 140 224 148 C240 154 245 168 238 178 Z")
    p.panel("M30 178 C26 156 28 134 34 118 C52 122 62 150 64 178 Z")
    p.flat("M198 178 C200 161 212 150 228 151 C240 155 245 168 238 178 Z", p.sole_color)
    p.panel("M116 100 C140 122 164 136 188 145 L182 154 C158 146 132 130 110 109 Z")
    pts = lerp_points((122, 106), (180, 144), 5)
    p.laces(pts)
    p.eyelets(pts)
    p.stitch("M66 176 C66 152 58 128 40 116")
    p.stitch("M196 176 C198 160 210 149 226 149")
    p.trim("M24 178 L238 178", 3)
    p.gloss("M206 160 C214 155 224 155 231 160", 5)
    p.gem(50, 150)
    return p.finish()


def high_top(p):
    p.shadow()
    sneaker_sole(p, tread=False)
    p.upper("M30 178 C24 140 26 80 34 38 C56 32 78 34 96 40 C98 70 104 90 118 104 "
            "C150 128 194 140 222 148 C238 154 243 168 236 178 Z")
    p.panel("M96 40 C86 38 80 40 78 44 C82 74 92 96 110 110 L118 104 C104 90 98 70 96 40 Z")
    p.flat("M196 178 C198 161 210 150 226 151 C238 155 243 168 236 178 Z", p.sole_color)
    p.pen.circle(58, 120, 16, p.style.badge, p.ink(p.style.badge), 2.5)
    p.pen.path("M50 120 L56 113 L60 119 L66 112", "none", p.ink(p.style.badge), 3)
    pts = lerp_points((84, 52), (100, 96), 4) + lerp_points((112, 110), (168, 140), 3)
    p.laces(pts, 10, -6)
    p.eyelets(pts)
    p.stitch("M34 44 C44 40 60 40 74 44")
    p.stitch("M194 176 C196 160 208 149 224 149")
    p.trim("M26 178 L236 178", 3)
    p.gloss("M204 160 C212 155 222 155 229 160", 5)
    p.gem(58, 120, 7)
    return p.finish(((20, 40, 11), (150, 70, 9), (228, 110, 7)))


def runner(p):
    p.shadow()
    p.sole("M20 164 C60 170 150 176 236 170 C246 176 246 196 232 204 L40 204 C18 202 14 180 20 164 Z",
           p.style.foam)
    p.accent_line("M30 186 C80 190 160 192 236 188", 4)
    p.upper("M24 166 C18 140 22 112 32 96 C50 94 64 100 76 110 C92 98 110 88 124 84 "
            "C136 82 142 92 138 100 C166 124 206 134 228 144 C242 150 244 162 236 170 "
            "C160 176 80 172 24 166 Z")
    p.panel("M60 166 C90 140 130 122 176 116 C160 130 120 146 90 168 Z")
    p.panel("M24 166 C20 142 24 120 32 106 C44 110 52 130 50 168 Z", p.second)
    pts = lerp_points((118, 100), (170, 132), 4)
    p.laces(pts, 9, -8)
    p.eyelets(pts, 3)
    p.stitch("M94 166 C122 146 150 132 176 124")
    p.trim("M22 167 C80 173 160 177 236 171", 3)
    p.gloss("M200 146 C212 146 222 150 230 156", 5)
    p.gem(40, 140)
    return p.finish()


def oxford(p):
    dress_base(p, DRESS_UPPER, 60)
    p.panel("M32 186 C26 164 28 140 36 122 C50 124 60 130 66 134 C70 152 70 170 66 186 Z")
    p.panel("M186 132 C208 144 228 156 236 164 C246 174 244 184 232 186 C214 186 200 184 194 180 "
            "C200 166 198 148 186 132 Z")
    p.line("M104 124 C114 134 126 140 150 142", p.ink(p.main), 2.5)
    pts = lerp_points((110, 128), (146, 138), 3)
    p.laces(pts, 8, -6, 3)
    p.eyelets(pts, 2.6)
    p.stitch("M38 124 C56 126 82 130 104 130")
    p.stitch("M190 136 C202 152 204 168 198 180")
    return dress_finish(p, "M200 150 C214 156 226 164 232 172", 214, 168)


def pump(p):
    p.shadow(30, 230)
    arched_sole(p, 122, 12)
    p.upper("M36 124 C28 108 30 86 38 74 C60 88 80 110 104 136 C124 150 144 152 164 152 "
            "C196 156 226 168 240 180 C246 188 240 194 226 194 C190 196 156 188 136 172 "
            "C104 146 72 126 36 124 Z")
    p.stitch("M42 82 C64 98 84 120 106 142")
    p.trim("M38 76 C60 90 80 112 104 136 C124 150 144 152 164 152", 3, 2)
    p.gloss("M186 162 C206 164 222 170 232 178", 6)
    p.gem(170, 152, 7, 3)
    return p.finish(((70, 60, 12), (214, 132, 9), (120, 110, 6)))


def chelsea(p):
    p.shadow(26, 232)
    p.sole("M28 184 L66 184 L66 204 L30 204 Z", p.style.heel)
    p.sole("M28 180 C90 182 170 188 240 182 C244 192 236 198 222 198 L68 198 L68 192 L28 190 Z",
           p.style.welt)
    p.upper("M32 182 C26 140 28 70 34 32 C58 28 86 28 104 32 C106 70 110 100 124 120 "
            "C160 140 206 150 232 162 C246 170 244 182 232 184 C170 188 90 186 32 182 Z")
    p.panel("M72 34 C72 70 74 110 84 136 C96 116 98 72 96 34 Z", p.style.elastic)
    for x in (78, 84, 90):
        p.line("M%d 40 C%d 80 %d 110 %d 128" % (x, x, x + 1, x + 1), darken_safe(p.style.elastic), 1.5)
    p.panel("M40 32 L44 14 C50 10 56 10 60 14 L62 32 Z", p.second)
    p.stitch("M36 40 C60 36 80 36 100 40")
    p.stitch("M40 176 C100 180 170 184 232 178")
    p.trim("M28 181 C90 183 170 189 241 183", 3)
    p.gloss("M196 152 C212 156 224 162 232 170", 6)
    p.gloss("M46 60 C46 90 48 120 52 150", 4)
    p.gem(50, 22, 5)
    return p.finish(((130, 60, 12), (226, 120, 9), (150, 96, 6)))


def flip_flop(p):
    p.shadow(22, 238, 206)
    p.sole("M20 184 C20 176 30 172 44 172 L214 168 C236 168 246 176 244 186 C242 196 230 200 214 200 "
           "L44 202 C28 202 20 194 20 184 Z")
    p.flat("M26 176 C30 172 40 170 46 170 L212 166 C232 166 242 172 242 178 L26 180 Z",
           lighten(p.sole_color, .15))
    p.upper("M150 170 C150 150 138 120 120 104 C116 100 110 100 110 106 C124 126 130 150 126 172 Z",
            p.main)
    p.upper("M150 170 C160 150 176 136 196 130 C202 130 204 136 200 140 C184 148 172 160 168 170 Z",
            p.main)
    p.pen.circle(118, 102, 7, p.second, p.ink(p.second), 2.5)
    p.accent_line("M28 190 L238 186", 3)
    p.stitch("M30 180 L236 176")
    p.trim("M22 186 C22 176 32 174 44 174 L216 170", 3)
    p.gloss("M120 110 C128 124 132 140 132 156", 4)
    p.gem(118, 102, 7, 3)
    return p.finish()


def cowboy(p):
    p.shadow(24, 236)
    p.sole("M30 182 L30 204 L64 204 L72 182 Z", p.style.heel)
    p.sole("M30 178 C90 180 170 186 246 176 C246 188 238 196 226 196 L74 196 L74 190 L30 188 Z",
           p.style.welt)
    p.upper("M34 180 C30 140 30 70 36 24 C50 30 60 22 70 18 C82 26 92 28 106 22 "
            "C108 60 110 110 122 128 C160 146 214 156 246 172 C246 178 240 180 230 180 "
            "C170 184 90 184 34 180 Z")
    p.panel("M36 26 C50 32 60 24 70 20 C82 28 92 30 106 24 L104 52 C90 58 80 54 70 48 "
            "C60 56 48 58 36 52 Z", p.second)
    p.line("M46 80 C60 70 62 96 74 86 C86 76 90 100 100 92", p.style.accent, 3)
    p.line("M44 110 C58 100 62 126 76 116 C88 106 92 128 102 120", p.style.accent, 3)
    p.panel("M172 150 C196 150 224 160 246 172 C246 178 240 180 230 180 C210 180 190 178 180 176 "
            "C178 166 176 158 172 150 Z", p.second)
    p.stitch("M40 60 C60 66 86 64 104 58")
    p.stitch("M176 154 C184 164 186 172 184 176")
    p.trim("M30 179 C90 181 170 187 246 177", 3)
    p.gloss("M48 140 C48 110 46 80 46 60", 4)
    p.gem(70, 36, 6)
    return p.finish(((140, 50, 12), (226, 120, 9), (152, 88, 6)))


def darken_safe(color):
    return darken(color, .35)


def arched_sole(p, seat_y, heel_width):
    """A high heel's stiletto and the sole curving down from the heel seat to the toe."""
    p.sole("M48 %d L%d %d L56 206 L50 206 Z" % (seat_y + 8, 48 + heel_width, seat_y + 8), p.style.heel)
    p.sole("M34 %d C60 %d 96 150 130 180 C150 196 180 200 220 200 C236 200 244 196 244 190 "
           "L236 192 C196 194 160 190 136 172 C104 146 72 126 34 %d Z" % (seat_y, seat_y + 2, seat_y),
           p.style.welt)


def sneaker_sole(p, top=176, tread=True):
    p.sole("M22 %d L238 %d C246 %d 245 199 232 204 L34 204 C22 203 18 190 22 %d Z"
           % (top, top, top + 8, top))
    if tread:
        p.line("M30 200 L230 200", darken(p.sole_color, .3), 2.5, .6)
    p.accent_line("M26 %d L240 %d" % (top + 13, top + 13), 3)


def dress_sole(p, heel_x=62):
    p.sole("M30 190 L%d 190 L%d 204 L34 204 Z" % (heel_x, heel_x), p.style.heel)
    p.sole("M30 184 C80 186 150 190 206 190 C226 190 238 188 242 184 C244 192 236 198 222 198 "
           "L%d 198 L%d 192 L30 192 Z" % (heel_x + 2, heel_x + 2), p.style.welt)


def dress_base(p, upper, heel_x=62):
    p.shadow(30, 232)
    dress_sole(p, heel_x)
    p.upper(upper)


def dress_finish(p, gloss, gem_x, gem_y):
    p.trim("M30 188 C90 190 160 193 240 187", 3)
    p.gloss(gloss, 6)
    p.gem(gem_x, gem_y, 6)
    return p.finish(LOW_SPARKLES)


DRESS_UPPER = ("M32 186 C24 160 26 130 36 116 C60 118 84 124 104 124 C128 124 140 118 150 116 "
               "C180 128 214 144 236 162 C246 172 244 184 232 186 C170 190 90 188 32 186 Z")
LOW_UPPER = ("M32 186 C24 164 26 140 36 128 C70 136 110 138 140 130 C176 134 214 148 236 164 "
             "C246 174 244 184 232 186 C170 190 90 188 32 186 Z")


def slide(p):
    p.shadow(20, 240, 206)
    p.sole("M18 182 C18 170 30 166 46 168 C90 172 140 170 200 166 C228 164 244 170 244 182 "
           "C244 196 232 202 214 202 L40 202 C26 202 18 194 18 182 Z")
    p.flat("M24 174 C34 170 44 172 60 174 C110 178 160 174 206 170 C228 168 240 172 242 178 "
           "C200 180 100 182 24 180 Z", lighten(p.sole_color, .2))
    p.upper("M104 176 C104 140 130 118 170 112 C204 108 226 130 232 172 Z")
    p.panel("M118 176 C122 150 140 134 168 130 C196 128 212 144 216 174 Z", p.second, False)
    p.flat("M140 150 L184 142", p.main, False)
    p.accent_line("M24 192 L240 190", 3)
    p.stitch("M110 170 C112 142 136 122 170 118 C200 116 220 134 226 168")
    p.trim("M104 176 C104 140 130 118 170 112 C204 108 226 130 232 172", 3, 3)
    p.gloss("M140 124 C156 116 176 114 196 118", 5)
    p.gem(168, 140, 7)
    return p.finish()


def slipper(p):
    p.shadow(22, 236)
    p.sole("M22 188 C22 180 32 178 44 178 L222 178 C238 178 244 186 242 194 C240 202 230 204 218 204 "
           "L42 204 C28 204 22 198 22 188 Z")
    p.upper("M28 186 C20 164 30 138 52 134 C80 130 104 128 128 120 C168 108 226 124 240 168 "
            "C244 180 238 188 226 188 L34 188 Z")
    # a plush collar of fur tufts
    for i, x in enumerate(range(34, 132, 12)):
        y = 134 - (x - 34) * .14
        p.pen.circle(x, y, 9, lighten(p.second, .25), p.ink(p.second), 2)
    p.pen.circle(196, 112, 16, lighten(p.second, .35), p.ink(p.second), 2.5)
    p.pen.circle(191, 106, 6, "#ffffff", None, None, .45)
    p.stitch("M40 176 C100 180 170 180 232 176")
    p.line("M150 150 C160 158 176 160 190 156", p.ink(p.main), 2.5)
    p.line("M170 136 C180 144 194 146 206 142", p.ink(p.main), 2.5)
    p.trim("M24 186 L240 186", 3)
    p.gloss("M204 138 C218 146 228 156 234 168", 5)
    p.gem(196, 112, 7)
    return p.finish(((40, 70, 12), (130, 70, 9), (240, 110, 6)))


def clog(p):
    p.shadow(24, 238)
    wood = p.style.wood
    p.sole("M24 168 C60 170 150 172 230 168 C246 170 246 196 232 204 L36 204 C22 202 18 180 24 168 Z",
           wood)
    for y in (178, 188, 196):
        p.line("M34 %d C90 %d 160 %d 232 %d" % (y, y + 1, y + 1, y), darken(wood, .25), 1.5, .6)
    p.upper("M86 170 C86 140 106 112 146 104 C196 96 236 126 240 168 Z")
    p.panel("M92 170 C96 150 108 132 126 122 C120 140 118 156 118 170 Z", p.second)
    for x in range(100, 236, 16):
        p.pen.circle(x, 166, 3, lighten(p.metal_color, .2), darken(p.metal_color, .4), 1.4)
    p.stitch("M96 162 C98 136 118 114 148 110 C190 104 226 128 232 162")
    p.trim("M24 169 C60 171 150 173 230 169", 3)
    p.gloss("M150 114 C176 110 206 120 222 138", 6)
    p.gem(180, 132, 7)
    return p.finish()


def espadrille(p):
    p.shadow(24, 236)
    jute = p.style.jute
    p.sole("M24 182 L238 182 C246 188 244 200 232 204 L36 204 C24 204 20 192 24 182 Z", jute)
    for x in range(36, 236, 10):
        p.line("M%d 186 L%d 200" % (x, x + 5), darken(jute, .3), 2, .7)
    p.upper("M30 184 C24 166 26 146 36 138 C70 142 100 140 128 128 C172 124 220 140 238 166 "
            "C244 176 242 184 232 184 Z")
    for y, w in ((150, 4), (162, 4), (174, 4)):
        p.line("M%d %d C120 %d 180 %d %d %d" % (44, y, y - 2, y - 2, 236 - (184 - y), y + 4),
               p.second, w, .9)
    p.stitch("M36 146 C70 150 102 148 130 136 C172 132 214 146 232 166")
    p.trim("M24 183 L238 183", 3)
    p.gloss("M180 136 C204 140 222 150 232 162", 5)
    p.gem(128, 134, 6)
    return p.finish()


def slip_on(p):
    p.shadow()
    sneaker_sole(p)
    p.upper("M28 178 C22 150 24 126 34 112 C64 116 94 122 118 116 C150 110 196 134 226 148 "
            "C240 154 245 168 238 178 Z")
    p.flat("M198 178 C200 161 212 150 228 151 C240 155 245 168 238 178 Z", p.sole_color)
    # checkerboard side panel
    for row in range(2):
        for col in range(6):
            if (row + col) % 2 == 0:
                x, y = 70 + col * 18, 140 + row * 16
                p.pen.path("M%d %d h18 v16 h-18 Z" % (x, y), p.second, None, None, .95)
    p.panel("M112 118 C120 128 124 136 126 146 L140 142 C138 132 134 122 126 114 Z", p.style.elastic)
    p.stitch("M36 120 C64 124 94 128 118 122")
    p.stitch("M196 176 C198 160 210 149 226 149")
    p.trim("M24 178 L238 178", 3)
    p.gloss("M206 160 C214 155 224 155 231 160", 5)
    p.gem(50, 150)
    return p.finish()


def skate(p):
    p.shadow(18, 240)
    p.sole("M18 170 L240 170 C248 178 248 198 234 204 L30 204 C16 202 12 184 18 170 Z")
    for x in range(30, 236, 14):
        p.line("M%d 196 L%d 204" % (x, x), darken(p.sole_color, .35), 3, .5)
    p.accent_line("M22 184 L244 184", 5)
    p.upper("M24 172 C14 140 18 104 34 88 C54 80 80 84 94 96 C104 88 118 84 128 86 "
            "C140 88 146 96 142 106 C170 124 206 134 230 142 C246 148 248 162 240 172 Z")
    p.panel("M24 172 C18 146 22 118 32 104 C52 108 72 124 76 172 Z")
    p.panel("M186 172 C188 152 202 138 222 140 C240 144 248 158 240 172 Z", p.second)
    p.flat("M34 88 C54 78 82 84 96 98 C80 96 56 94 36 100 Z", lighten(p.main, .35))
    pts = lerp_points((122, 100), (176, 134), 5)
    p.laces(pts, 9, -11, 5)
    p.eyelets(pts, 3.6)
    p.stitch("M80 170 C78 146 66 124 40 112")
    p.trim("M20 172 L240 172", 3)
    p.gloss("M200 148 C212 144 224 146 232 152", 5)
    p.gem(50, 146)
    return p.finish()


def cleat(p):
    p.shadow()
    p.sole("M24 178 L236 178 C244 182 244 190 236 192 L32 192 C22 190 20 182 24 178 Z")
    for x in (40, 62, 120, 156, 192, 220):
        p.flat("M%d 192 L%d 206 L%d 206 L%d 192 Z" % (x - 7, x - 4, x + 4, x + 7), p.style.heel)
    p.upper("M28 180 C22 152 24 122 34 104 C54 100 74 106 88 116 C100 108 110 98 122 92 "
            "C132 88 141 94 139 103 C164 128 198 142 226 150 C240 156 245 170 236 180 Z")
    for i in range(3):
        x = 86 + i * 16
        p.accent_line("M%d %d L%d %d" % (x, 174, x + 26, 124 + i * 4), 6)
    pts = lerp_points((122, 108), (180, 146), 5)
    p.laces(pts)
    p.eyelets(pts)
    p.stitch("M36 112 C54 108 72 114 86 124")
    p.trim("M24 180 L236 180", 3)
    p.gloss("M204 160 C214 156 224 158 230 164", 5)
    p.gem(50, 150)
    return p.finish()


def boat_shoe(p):
    p.shadow()
    p.sole("M24 180 L238 180 C246 186 244 200 232 204 L36 204 C24 203 20 192 24 180 Z", "#f6f4ee")
    p.line("M30 196 L232 196", p.style.heel, 3, .8)
    p.upper(LOW_UPPER.replace("186", "182"))
    p.panel("M140 130 C170 126 206 140 228 158 C216 150 190 140 160 140 C150 140 144 136 140 130 Z",
            p.second)
    p.stitch("M150 138 C180 138 210 150 230 164", None, 0)
    p.line("M40 132 C80 140 120 142 150 134", p.style.lace, 4)
    p.line("M150 134 C160 150 170 156 176 158 M150 134 C148 150 150 160 156 168",
           p.style.lace, 4)
    p.pen.circle(150, 134, 5, lighten(p.metal_color, .2), darken(p.metal_color, .4), 1.6)
    p.stitch("M36 150 C80 156 120 156 150 150")
    p.trim("M24 181 L238 181", 3)
    p.gloss("M196 150 C212 154 224 162 232 170", 5)
    p.gem(96, 160)
    return p.finish()


def moccasin(p):
    p.shadow()
    p.sole("M24 186 L238 186 C244 192 242 200 232 204 L34 204 C24 203 20 194 24 186 Z")
    p.upper("M30 188 C22 168 26 146 38 136 C70 142 110 142 140 132 C176 132 216 146 236 166 "
            "C246 176 244 186 232 188 Z")
    p.panel("M140 132 C170 128 210 140 230 160 C214 156 186 150 160 150 C148 148 142 140 140 132 Z",
            lighten(p.main, .15))
    for i in range(9):
        x = 146 + i * 9
        y = 133 + i * 2.6
        p.line("M%s %s l5 6" % (x, y), p.style.stitch, 2.5)
    # fringe at the collar
    for i in range(6):
        x = 60 + i * 10
        p.line("M%d 140 L%d 160" % (x, x - 3), p.second, 3.5)
    p.pen.circle(112, 146, 5, p.style.gem, p.ink(p.style.gem), 1.5)
    p.stitch("M36 176 C100 180 170 180 232 178")
    p.trim("M24 187 L238 187", 3)
    p.gloss("M190 146 C208 150 222 158 230 166", 5)
    p.gem(190, 156, 6)
    return p.finish()


def ballet_flat(p):
    p.shadow(30, 232)
    p.sole("M30 190 C90 192 170 196 238 188 C242 196 234 202 220 202 L40 202 C30 202 26 196 30 190 Z")
    p.upper("M34 192 C26 172 28 154 38 146 C80 158 130 160 160 150 C196 148 226 160 240 176 "
            "C246 186 240 192 226 192 Z")
    p.flat("M40 150 C80 162 130 164 160 154", p.ink(p.main), False)
    p.line("M40 150 C80 162 130 164 160 154", darken(p.main, .3), 4)
    # the bow
    p.flat("M170 152 C158 140 150 146 152 154 C150 162 158 166 170 156 Z", p.second)
    p.flat("M170 152 C182 140 192 146 190 154 C192 162 184 166 170 156 Z", p.second)
    p.pen.circle(170, 154, 4.5, darken(p.second, .15), p.ink(p.second), 1.6)
    p.stitch("M40 184 C100 188 170 188 232 184")
    p.trim("M30 191 C90 193 170 197 238 189", 3)
    p.gloss("M196 160 C212 164 226 172 234 180", 5)
    p.gem(170, 154, 6)
    return p.finish()


def mary_jane(p):
    p.shadow(26, 232)
    p.sole("M34 186 L66 186 L64 204 L38 204 Z", p.style.heel)
    p.sole("M30 182 C90 184 170 188 240 182 C244 192 236 198 222 198 L68 198 L68 192 L30 190 Z",
           p.style.welt)
    p.upper("M34 184 C26 164 28 142 38 132 C76 146 120 150 150 144 C190 142 226 156 240 172 "
            "C246 182 240 184 228 184 Z")
    p.panel("M88 146 C96 128 112 116 132 114 L136 122 C118 126 106 136 102 150 Z", p.second)
    p.pen.circle(100, 146, 5, lighten(p.metal_color, .2), darken(p.metal_color, .4), 1.6)
    p.stitch("M40 140 C78 152 120 156 150 150")
    p.stitch("M40 176 C100 180 170 182 232 176")
    p.trim("M30 183 C90 185 170 189 240 183", 3)
    p.gloss("M186 152 C206 156 222 164 232 172", 6)
    p.gem(100, 146, 6)
    return p.finish()


def loafer(p):
    dress_base(p, LOW_UPPER)
    p.panel("M146 130 C158 146 162 164 160 182 L180 184 C184 166 180 146 168 132 Z", p.second)
    p.flat("M156 148 C160 144 168 144 172 148 C168 152 160 152 156 148 Z", darken(p.second, .5))
    p.stitch("M140 134 C176 136 212 150 232 166", None, 0)
    p.stitch("M38 136 C70 142 110 144 140 136")
    return dress_finish(p, "M196 152 C212 156 226 164 232 172", 164, 148)


def brogue(p):
    dress_base(p, DRESS_UPPER)
    p.panel("M176 186 C178 168 180 152 172 130 C196 138 222 152 236 164 C246 174 244 184 232 186 Z",
            p.second)
    p.panel("M32 186 C26 164 28 140 36 122 C50 124 62 130 70 136 C76 154 76 170 72 186 Z", p.second)
    for i in range(7):
        t = i / 6
        p.pen.circle(178 + t * 2 - 4 * (t * (1 - t)), 136 + t * 46, 1.8, darken(p.second, .5))
    for i in range(6):
        p.pen.circle(70 + i * .4, 142 + i * 8, 1.8, darken(p.second, .5))
    pts = lerp_points((110, 128), (146, 138), 3)
    p.laces(pts, 8, -6, 3)
    p.eyelets(pts, 2.6)
    p.stitch("M38 124 C56 126 82 130 104 130")
    return dress_finish(p, "M204 150 C216 156 226 164 232 172", 206, 166)


def monk_strap(p):
    dress_base(p, DRESS_UPPER)
    p.panel("M110 124 C130 132 150 136 170 150 C176 160 176 172 172 186 L150 186 C152 170 150 160 "
            "142 152 C130 144 116 138 104 134 Z", p.second)
    p.metal("M140 140 L160 144 L158 166 L138 162 Z")
    p.flat("M144 146 L154 148 L153 160 L143 158 Z", darken(p.second, .2), False)
    p.stitch("M38 124 C56 126 82 130 104 130")
    p.stitch("M186 136 C200 150 204 168 200 184")
    return dress_finish(p, "M200 150 C214 156 226 164 232 172", 210, 168)


def work_boot(p):
    p.shadow(22, 238)
    p.sole("M22 172 L236 172 C246 178 246 196 234 200 L30 200 C20 198 16 184 22 172 Z")
    for x in range(28, 236, 16):
        p.flat("M%d 198 L%d 206 L%d 206 L%d 198 Z" % (x, x + 2, x + 10, x + 12), p.style.heel)
    p.upper("M28 174 C20 130 24 84 32 56 C56 50 84 50 102 56 C104 84 108 104 120 116 "
            "C154 132 200 138 226 148 C242 154 246 166 236 174 Z")
    p.flat("M30 56 C54 46 86 48 104 58 C100 64 60 62 32 66 Z", p.second)
    p.panel("M190 174 C190 154 202 142 222 144 C240 148 246 164 236 174 Z", p.second)
    pts = lerp_points((98, 66), (110, 104), 4) + [(130, 120), (150, 128)]
    p.laces(pts, 10, -6, 4.5)
    for x, y in pts[:3]:
        p.metal("M%s %s l6 -2 l2 5 l-6 2 Z" % (x - 3, y - 2))
    p.stitch("M34 150 C70 154 110 146 130 130")
    p.stitch("M36 70 C60 66 86 66 100 70")
    p.trim("M22 173 L236 173", 3)
    p.gloss("M200 150 C212 148 226 152 232 160", 5)
    p.gem(60, 110)
    return p.finish(BOOT_SPARKLES)


def rain_boot(p):
    p.shadow(24, 236)
    p.sole("M24 176 L234 176 C244 182 244 198 232 204 L34 204 C22 202 18 188 24 176 Z")
    for x in range(32, 232, 12):
        p.line("M%d 198 L%d 204" % (x, x), darken(p.sole_color, .3), 3, .6)
    p.upper("M30 178 C24 130 26 70 32 26 L110 26 C110 70 112 110 126 126 "
            "C160 142 204 148 228 158 C242 164 244 174 234 178 Z")
    p.panel("M28 26 L112 26 L112 42 L28 42 Z", p.second)
    p.panel("M38 26 L46 8 L60 8 L64 26 Z", p.second)
    p.gloss("M46 60 C44 100 46 140 52 166", 8)
    p.gloss("M186 152 C204 154 220 160 228 166", 6)
    p.stitch("M34 50 L108 50")
    p.trim("M26 177 L234 177", 3)
    p.gem(70, 34, 6)
    return p.finish(BOOT_SPARKLES)


def wedge(p):
    p.shadow(26, 232)
    cork = p.style.jute
    p.sole("M28 120 C60 124 110 150 140 172 C168 188 206 190 240 186 C244 196 236 204 222 204 "
           "L36 204 C28 200 26 150 28 120 Z", cork)
    for y in (140, 160, 180, 196):
        p.line("M34 %d L%d %d" % (y, 60 + (y - 120) * 1.2, y), darken(cork, .25), 1.5, .6)
    p.upper("M138 172 C146 150 168 136 196 140 C222 146 238 164 240 184 C222 188 190 186 166 180 Z")
    p.panel("M86 146 C96 122 112 108 132 104 L138 114 C120 120 108 134 102 156 Z")
    p.panel("M30 118 C34 100 56 92 76 100 L74 110 C58 104 42 108 38 122 Z")
    p.metal("M74 98 L84 100 L82 112 L72 110 Z")
    p.stitch("M150 170 C158 154 174 146 196 148 C216 152 230 166 234 180")
    p.trim("M28 121 C60 125 110 151 140 173 C168 189 206 191 240 187", 3)
    p.gloss("M180 146 C198 146 214 154 224 164", 5)
    p.gem(196, 156, 7)
    return p.finish(((70, 60, 12), (214, 122, 9), (120, 90, 6)))


def stiletto_sandal(p):
    p.shadow(30, 230)
    arched_sole(p, 120, 10)
    p.upper("M36 122 C30 110 32 96 40 90 L48 92 C44 102 44 112 48 124 Z")
    p.upper("M38 86 C48 80 62 80 70 86 L66 94 C58 90 48 90 42 94 Z")
    p.upper("M110 158 C118 140 132 126 150 122 L156 130 C142 136 130 150 124 168 Z")
    p.upper("M176 190 C182 170 200 160 222 164 C236 168 244 180 242 190 C226 194 200 194 176 190 Z")
    p.metal("M66 84 L76 86 L74 96 L64 94 Z")
    p.stitch("M182 186 C188 172 202 166 220 168")
    p.trim("M34 121 C60 123 96 151 130 181 C150 197 180 201 220 201", 3, 2)
    p.gloss("M196 170 C210 170 224 176 232 184", 4)
    p.gem(150, 126, 7, 3)
    return p.finish(((90, 60, 12), (214, 122, 9), (130, 96, 6)))


def knee_boot(p):
    p.shadow(28, 232)
    p.sole("M52 150 L70 150 L64 206 L56 206 Z", p.style.heel)
    p.sole("M38 142 C62 146 96 164 130 182 C150 194 180 198 220 198 C236 198 244 194 244 188 "
           "L236 190 C196 192 160 188 136 174 C104 158 72 146 38 142 Z", p.style.welt)
    p.upper("M40 144 C34 110 34 60 40 12 L96 12 C94 60 96 110 112 136 C140 156 200 166 232 176 "
            "C246 182 242 190 226 190 C190 192 156 186 136 174 C104 158 72 146 40 144 Z")
    p.line("M88 20 C86 70 90 110 104 134", darken(p.main, .4), 2.5)
    p.metal("M84 18 L92 18 L92 30 L84 30 Z")
    p.panel("M38 12 L98 12 L98 26 L38 26 Z", p.second)
    p.stitch("M44 34 L94 34")
    p.trim("M40 144 C72 146 104 158 136 174 C156 186 190 192 226 190", 3)
    p.gloss("M52 40 C50 80 52 110 58 134", 7)
    p.gloss("M180 176 C200 178 220 182 232 184", 5)
    p.gem(68, 20, 6)
    return p.finish(((140, 50, 12), (222, 110, 9), (152, 80, 6)))


def basketball(p):
    p.shadow(18, 240)
    p.sole("M18 160 L238 164 C248 172 248 198 234 204 L30 204 C14 202 10 176 18 160 Z", p.style.foam)
    p.flat("M44 176 L96 178 L96 192 L44 190 Z", p.style.bubble, True, .85)
    p.accent_line("M100 190 L240 192", 4)
    p.upper("M24 164 C14 120 18 70 30 40 C56 32 84 34 100 42 C100 74 108 96 124 108 "
            "C160 128 206 138 230 146 C246 152 248 164 238 166 Z")
    p.panel("M22 150 C30 120 60 104 96 106 C140 110 180 126 210 148 C170 138 120 130 90 134 "
            "C60 138 36 150 22 164 Z", p.second)
    p.panel("M30 76 L104 64 L108 88 L32 102 Z", p.style.strap)
    p.metal("M92 66 L104 64 L108 88 L96 90 Z")
    pts = lerp_points((104, 48), (112, 96), 3) + lerp_points((128, 112), (176, 136), 3)
    p.laces(pts, 10, -6, 4)
    p.eyelets(pts, 3)
    p.stitch("M30 44 C56 38 80 40 98 46")
    p.trim("M18 162 L238 166", 3)
    p.gloss("M204 148 C214 146 226 148 232 154", 5)
    p.gem(60, 120, 7)
    return p.finish(((140, 40, 12), (228, 90, 9), (160, 70, 6)))


def ice_skate(p):
    p.pen.ellipse(130, 216, 104, 6, "#000000", .14)
    blade = p.metal_color
    p.metal("M22 196 L228 196 C240 196 244 204 236 210 L28 210 C20 210 18 200 22 196 Z")
    p.flat("M40 172 L60 172 L56 196 L44 196 Z", p.style.heel)
    p.flat("M176 176 L200 176 L196 196 L180 196 Z", p.style.heel)
    p.sole("M30 168 C90 170 170 178 238 170 C242 178 236 182 224 182 L36 182 Z", p.style.welt)
    p.upper("M32 170 C26 130 28 70 34 26 C58 20 84 20 100 26 C100 62 104 92 118 108 "
            "C154 128 204 140 230 152 C244 158 244 168 236 172 Z")
    p.panel("M30 26 C56 18 86 20 102 28 L100 40 C82 34 56 34 32 40 Z", p.second)
    pts = lerp_points((96, 40), (108, 96), 5) + [(128, 114), (150, 124)]
    p.laces(pts, 10, -5, 4)
    p.eyelets(pts, 3)
    p.stitch("M36 150 C70 152 100 146 120 126")
    p.trim("M30 169 C90 171 170 179 238 171", 3)
    p.line("M26 203 L232 203", lighten(blade, .7), 2, .8)
    p.gloss("M48 50 C46 90 48 120 52 150", 6)
    p.gem(60, 100, 7)
    return p.finish(((140, 40, 12), (226, 100, 9), (160, 70, 6)))


SHAPES = {f.__name__: f for f in [
    flip_flop, slide, slipper, clog, espadrille, slip_on, low_sneaker, high_top, runner, skate,
    cleat, boat_shoe, moccasin, ballet_flat, mary_jane, loafer, oxford, brogue, monk_strap,
    chelsea, work_boot, rain_boot, cowboy, wedge, pump, stiletto_sandal, knee_boot, basketball,
    ice_skate]}
