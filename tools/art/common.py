"""Where the art goes, and small builders for content nodes and clips."""

import json
import os

CLIPS = {}
# The smallest touch target, square: 48 CSS px on a phone 360 px wide, which shows the 1080 wide
# design at 3 design units a CSS px.
TOUCH = 144

# Where sprites, parts and clips go (a generated.Output), set by make_art.py.
_output = None


def use_output(output):
    global _output
    _output = output


def sprite(resource, svg):
    """Writes a sprite by its resource path ("Robots/Default/set1/0") and returns the path."""
    _output.write_svg(os.path.join("assets", "sprites", resource + ".svg"), svg)
    return resource


def part(name, node):
    """Writes content/parts/NAME.json holding one node."""
    _output.write_json(os.path.join("content", "parts", name + ".json"), dump(node) + "\n")


def clip(name, length, tracks, loop=False):
    """Registers a clip; tracks are (path, prop, keys), (path, prop, keys, step) or, for a
    "sprite" track, (path, "sprite", keys, sprites) with keys picking from the sprites."""
    out = []
    for track in tracks:
        path, prop, keys = track[:3]
        entry = {"path": path, "prop": prop, "keys": [[round(t, 4), _num(v)] for t, v in keys]}
        if len(track) > 3 and isinstance(track[3], list):
            entry["sprites"] = track[3]
        elif len(track) > 3 and track[3]:
            entry["step"] = True
        out.append(entry)
    CLIPS[name] = {"length": round(length, 4), "loop": loop, "tracks": out}
    return name


def _num(v):
    if isinstance(v, bool):
        return v
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def node(name, x=0, y=0, w=None, h=None, active=True, image=None, label=None, button=False,
         animator=None, children=None, **extra):
    d = {"name": name}
    if not active:
        d["active"] = False
    for key in ("tag",):
        if key in extra:
            d[key] = extra.pop(key)
    if x:
        d["x"] = _num(x)
    if y:
        d["y"] = _num(y)
    if w is not None:
        d["w"] = _num(w)
    if h is not None:
        d["h"] = _num(h)
    for key in ("scale", "rotation"):
        if key in extra:
            value = extra.pop(key)
            d[key] = [_num(v) for v in value] if isinstance(value, (list, tuple)) else _num(value)
    if image is not None:
        d["image"] = image if isinstance(image, dict) else {"sprite": image}
    if label is not None:
        d["label"] = label
    if button:
        # True for a plain button, or the button's own description (its disabled look).
        d["button"] = button if isinstance(button, dict) else {}
    if animator is not None:
        d["animator"] = animator
    d.update(extra)
    if children:
        d["children"] = children
    return d


def img(sprite_path, color=None, **kw):
    d = {"sprite": sprite_path}
    if color is not None:
        d["color"] = color
    d.update(kw)
    return d


def text(value, size, color="#ffffff", bold=False, align=None, valign=None, wrap=None):
    d = {"text": value, "size": size, "color": color}
    if bold:
        d["bold"] = True
    if align:
        d["align"] = align
    if valign:
        d["valign"] = valign
    if wrap is not None:
        d["wrap"] = wrap
    return d


def dump(value, indent=0):
    """JSON with small objects and number lists kept on one line, so parts stay readable."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= 96 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        inner = (",\n").join(pad + dump(v, indent + 2) for v in value)
        return "[\n" + inner + "\n" + " " * indent + "]"
    inner = (",\n").join(pad + json.dumps(k) + ": " + dump(v, indent + 2) for k, v in value.items())
    return "{\n" + inner + "\n" + " " * indent + "}"


def write_clips():
    _output.write_json(os.path.join("content", "clips-line.json"),
                         dump({"clips": dict(sorted(CLIPS.items()))}) + "\n")
