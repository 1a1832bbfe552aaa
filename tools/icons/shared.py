"""The reward-button icon, shared by every reward button. (The workbench skin's two sprites
are drawn with the workbench, in tools/art/skins.py.)"""

from svg.pen import IconPen


def noads():
    """A white gift glyph: reward buttons tint it, so it is drawn light on a soft dark rim."""
    pen = IconPen()
    rim = "#1a1a2a"
    body = pen.linear([(0, "#ffffff", 1), (1, "#e4e6ee", 1)])
    lid = pen.linear([(0, "#ffffff", 1), (1, "#eef0f6", 1)])
    bow = "M128 78 C110 44 74 40 70 62 C66 82 100 86 128 80 C156 86 190 82 186 62 C182 40 146 44 128 78 Z"
    pen.path(bow, "#ffffff", rim, 14, .35)
    pen.path("M56 112 L200 112 L200 210 C200 218 194 222 186 222 L70 222 C62 222 56 218 56 210 Z",
             body, rim, 14, .35)
    pen.path("M44 84 L212 84 C218 84 222 88 222 94 L222 112 L34 112 L34 94 C34 88 38 84 44 84 Z",
             lid, rim, 14, .35)
    pen.path(bow, "#ffffff", "#c8ccd8", 4)
    pen.path("M56 112 L200 112 L200 210 C200 218 194 222 186 222 L70 222 C62 222 56 218 56 210 Z",
             body, "#c8ccd8", 4)
    pen.path("M44 84 L212 84 C218 84 222 88 222 94 L222 112 L34 112 L34 94 C34 88 38 84 44 84 Z",
             lid, "#c8ccd8", 4)
    pen.path("M116 84 L140 84 L140 222 L116 222 Z", "#d4d8e4")
    pen.path("M34 112 L222 112 L222 120 L34 120 Z", "#cfd3df", None, None, .8)
    pen.circle(128, 80, 11, "#ffffff", "#c8ccd8", 4)
    pen.path("M70 128 L70 196", "none", "#ffffff", 8, .9)
    pen.path("M176 36 Q180 50 194 54 Q180 58 176 72 Q172 58 158 54 Q172 50 176 36 Z", "#ffffff",
             "#c8ccd8", 2)
    return pen.svg(False)
