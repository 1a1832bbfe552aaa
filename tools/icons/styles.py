"""The rooms' looks, by the names the rows of the rooms give them (tools/room_rows.py). The
looks of the second round (candy, frost, lava, cosmic) reuse the shoe types of the first four, in
their order, in materials of their own: candy plastic, frost crystal, lava stone and cosmic
holographic."""


class Style:
    def __init__(self, **kw):
        self.material = "matte"
        self.ink = None
        self.ink_depth = .55
        self.outline = 3.5
        self.shade_top = .18
        self.shade_bottom = .2
        self.gloss = .3
        self.glow = None
        self.sparkle = "#fff6c8"
        self.gem = "#e0304a"
        self.badge = "#ffffff"
        self.elastic = "#3a3a40"
        self.stitch = "#fff8e8"
        self.wood = "#c8905a"
        self.jute = "#d9b77e"
        self.bubble = "#9fe3ff"
        self.strap = "#2b2b33"
        self.__dict__.update(kw)
        self.foam = kw.get("foam", self.sole)
        self.heel = kw.get("heel", self.sole)
        self.welt = kw.get("welt", self.sole)

    def decorate(self, painter):
        pass


# Cheap to dear: simple slip-ons and sneakers first, boots and heels last; each room has its own.
ORDER_STREET = [
    "flip_flop", "slide", "espadrille", "slip_on", "low_sneaker", "slipper", "clog", "cleat",
    "high_top", "runner", "skate", "boat_shoe", "moccasin", "ballet_flat", "mary_jane", "loafer",
    "rain_boot", "work_boot", "oxford", "brogue", "chelsea", "monk_strap", "wedge", "basketball",
    "cowboy", "ice_skate", "pump", "stiletto_sandal", "knee_boot"]
ORDER_ATELIER = [
    "moccasin", "slipper", "clog", "espadrille", "boat_shoe", "flip_flop", "slide", "ballet_flat",
    "mary_jane", "loafer", "slip_on", "low_sneaker", "oxford", "brogue", "monk_strap", "chelsea",
    "work_boot", "rain_boot", "cowboy", "high_top", "runner", "cleat", "skate", "wedge", "pump",
    "basketball", "ice_skate", "stiletto_sandal", "knee_boot"]
ORDER_SPORT = [
    "slide", "flip_flop", "slip_on", "espadrille", "low_sneaker", "clog", "cleat", "slipper",
    "runner", "boat_shoe", "skate", "moccasin", "high_top", "rain_boot", "ballet_flat",
    "work_boot", "mary_jane", "loafer", "oxford", "wedge", "brogue", "chelsea", "monk_strap",
    "cowboy", "pump", "knee_boot", "stiletto_sandal", "ice_skate", "basketball"]
ORDER_LUXURY = [
    "espadrille", "slide", "flip_flop", "clog", "slipper", "boat_shoe", "slip_on", "moccasin",
    "low_sneaker", "ballet_flat", "runner", "cleat", "mary_jane", "high_top", "loafer", "skate",
    "rain_boot", "oxford", "work_boot", "brogue", "basketball", "chelsea", "ice_skate",
    "monk_strap", "wedge", "cowboy", "knee_boot", "pump", "stiletto_sandal"]

STREET = Style(
    # Room 0: the street workshop, canvas and white rubber in bright primaries.
    palette=[("#e0453a", "#2e3d66"), ("#2f6fd6", "#f2b632"), ("#f2b632", "#2e3d66"),
             ("#3fa35b", "#efe6d2"), ("#ef7b2e", "#2f6fd6"), ("#2aa6a0", "#e0453a"),
             ("#7b58c9", "#f2b632"), ("#e2588f", "#2e3d66")],
    sole="#f4f1ea", heel="#3b2f2a", welt="#efe6d2", lace="#ffffff", metal="#c8ced6",
    accent="#e0453a", order=ORDER_STREET, shade_top=.12, shade_bottom=.12, gloss=.22)

ATELIER = Style(
    # Room 1: the leather atelier, polished browns with cream stitching and brass.
    palette=[("#8a4b2a", "#5a3220"), ("#c08a4e", "#6a4028"), ("#7a2230", "#3b2a22"),
             ("#3b2a22", "#9b6b47"), ("#a8652f", "#f0e0c0"), ("#2b2b2e", "#7a2230"),
             ("#6b5a3a", "#c08a4e"), ("#9b6b47", "#3b2a22")],
    sole="#4a2e1e", heel="#2e1d14", welt="#6a4028", lace="#d8b98a", metal="#c9a043",
    accent="#d8b98a", stitch="#f3dfb6", order=ORDER_ATELIER, shade_top=.3, shade_bottom=.32,
    gloss=.42, ink_depth=.6, elastic="#2a201a", foam="#e8dcc6", gem="#3aa37a", badge="#f0e0c0")

SPORT = Style(
    # Room 2: the sport lab, neon on graphite with chunky white foam.
    palette=[("#a6f03a", "#24262e"), ("#27d3f2", "#24262e"), ("#f03aa6", "#f4f6fa"),
             ("#ff7a1a", "#24262e"), ("#24262e", "#a6f03a"), ("#3a6cff", "#ffe23a"),
             ("#f4f6fa", "#f03aa6"), ("#ffe23a", "#3a6cff")],
    sole="#f4f6fa", heel="#24262e", welt="#f4f6fa", lace="#24262e", metal="#b9c2cc",
    accent="#27d3f2", order=ORDER_SPORT, shade_top=.25, shade_bottom=.3, gloss=.45,
    ink="#15161b", outline=4, gem="#27d3f2", badge="#24262e", bubble="#27d3f2", strap="#15161b")

LUXURY = Style(
    # Room 3: the luxury salon, patent black, ivory and velvet with gold and jewels.
    palette=[("#1d1a24", "#e0b54a"), ("#f1ead8", "#1d1a24"), ("#9b1b30", "#e0b54a"),
             ("#4b2a7a", "#f1ead8"), ("#14614a", "#e0b54a"), ("#1f2c5c", "#d9c08a"),
             ("#d9c08a", "#1d1a24"), ("#5a1430", "#f1ead8")],
    sole="#16131a", heel="#16131a", welt="#2a2430", lace="#e0b54a", metal="#e9be4f",
    accent="#e0b54a", stitch="#e9c96a", order=ORDER_LUXURY, shade_top=.35, shade_bottom=.35,
    gloss=.6, ink_depth=.65, gem="#d0305a", badge="#e0b54a", foam="#f1ead8", strap="#e0b54a",
    sparkle="#ffe9a6")

CANDY = Style(
    # Room 4: the candy works, glossy pastel plastic with white icing.
    palette=[("#ffb3c7", "#ffffff"), ("#b5e8d0", "#ff8fb1"), ("#c9b8f2", "#fff1a8"),
             ("#ffe39a", "#ff8fb1"), ("#a8d8ff", "#ffffff"), ("#ffc8a2", "#c9b8f2"),
             ("#f7a8e0", "#b5e8d0"), ("#b8f0ee", "#ffb3c7")],
    sole="#fff6fb", heel="#ff8fb1", welt="#ffe0ec", lace="#ffffff", metal="#ffd6e6",
    accent="#ff8fb1", stitch="#ffffff", order=ORDER_STREET, shade_top=.45, shade_bottom=.12,
    gloss=.7, ink_depth=.42, outline=4.5, gem="#ff5c9a", sparkle="#ffffff", wood="#ffb3c7",
    jute="#ffe39a", elastic="#ff8fb1", strap="#ff8fb1")

FROST = Style(
    # Room 5: the ice hall, frosted crystal with silver and a cold glow.
    palette=[("#6fc4f0", "#d8f0ff"), ("#8fa8ff", "#e6f0ff"), ("#4fb0e0", "#ffffff"),
             ("#a0d8f8", "#5f88e8"), ("#5fd0e0", "#e6f8ff"), ("#7f9cf0", "#c8f4ff"),
             ("#98e0f0", "#6f8fe0"), ("#b0c4ff", "#4fb0e0")],
    sole="#e4eef8", heel="#7f9cc0", welt="#e8f0f8", lace="#ffffff", metal="#dfe7f0",
    accent="#ffffff", stitch="#ffffff", order=ORDER_ATELIER, material="crystal",
    gloss=.75, ink="#2f5d8c", outline=3, glow="#bfefff", gem="#7fe0ff", sparkle="#ffffff",
    wood="#bcd8f0", jute="#d0e4f6", elastic="#7fa8d0", strap="#8fa8ff", bubble="#ffffff",
    badge="#e6f0ff", foam="#f4f8ff")

LAVA = Style(
    # Room 6: the forge, obsidian and basalt with glowing seams of lava.
    palette=[("#2a2326", "#ff6a1a"), ("#3a2e2e", "#ffb02e"), ("#1f1b1e", "#ff3b2e"),
             ("#4a3434", "#ff8a1a"), ("#33282c", "#ffb02e"), ("#251e22", "#ff6a1a"),
             ("#40302a", "#ff3b2e"), ("#2e2a30", "#ff8a1a")],
    sole="#1a1416", heel="#120e10", welt="#2a1e1c", lace="#ff9a2e", metal="#ff9a2e",
    accent="#ff7a1a", stitch="#ffb02e", order=ORDER_SPORT, shade_top=.2, shade_bottom=.3,
    gloss=.18, ink="#0c0809", outline=4, glow="#ff5a10", gem="#ffcf3a", sparkle="#ffd36a",
    wood="#3a2a24", jute="#4a3830", elastic="#ff6a1a", strap="#ff6a1a", bubble="#ff7a1a",
    badge="#ff8a1a", foam="#2a1e1c")

COSMIC = Style(
    # Room 7: the star dock, holographic foil on deep space with starlight.
    palette=[("#3a2a8a", "#7af0ff"), ("#1a2a70", "#ff8ad8"), ("#5a1e80", "#ffe08a"),
             ("#2a3a90", "#b68cff"), ("#6a2a9a", "#7af0ff"), ("#203070", "#ffe08a"),
             ("#4a2070", "#7af0ff"), ("#30207a", "#ff8ad8")],
    sole="#1a1240", heel="#120c2a", welt="#2a1e5a", lace="#7af0ff", metal="#c8f4ff",
    accent="#7af0ff", stitch="#ffe08a", order=ORDER_LUXURY, material="holo", gloss=.5,
    ink="#120c2a", outline=3.5, glow="#8a6cff", gem="#ff8ad8", sparkle="#ffffff",
    wood="#2a1e5a", jute="#3a2a7a", elastic="#7af0ff", strap="#ff8ad8", bubble="#7af0ff",
    badge="#ffe08a", foam="#2a1e5a")

STYLES = {"street": STREET, "atelier": ATELIER, "sport": SPORT, "luxury": LUXURY, "candy": CANDY,
          "frost": FROST, "lava": LAVA, "cosmic": COSMIC}
