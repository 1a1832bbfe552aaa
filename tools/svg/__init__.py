"""The shared SVG pen of the generators under tools/ (see pen.py)."""
