#!/usr/bin/env python3
"""Draws the large icons the desktop's icon theme gets, beside the 16 and 32 pixel ones in
app/assets/: the same picture (a blue ring with a green centre on a pale blue tile, see
make-artwork.py) as a scalable SVG and as a 256 x 256 PNG, into data/icons/.

Plain Python, no imaging library. Run it again after changing the drawing in make-artwork.py;
the outputs are committed, so building never needs this script.
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "icons")


def load_artwork():
    spec = importlib.util.spec_from_file_location("make_artwork", os.path.join(HERE, "make-artwork.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def write_svg(path, art):
    """The drawing of layer_at() in a 64-unit square: tile with rounded corners, ring, centre."""
    n = 64
    corner = 0.18 * n
    ring_inner, ring_outer = 0.28 * n, 0.44 * n
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" viewBox="0 0 {n} {n}">
  <rect width="{n}" height="{n}" rx="{corner:g}" ry="{corner:g}" fill="{hex_colour(art.TILE)}"/>
  <circle cx="{n / 2:g}" cy="{n / 2:g}" r="{(ring_inner + ring_outer) / 2:g}" fill="none"
          stroke="{hex_colour(art.RING)}" stroke-width="{ring_outer - ring_inner:g}"/>
  <circle cx="{n / 2:g}" cy="{n / 2:g}" r="{0.18 * n:g}" fill="{hex_colour(art.CENTRE)}"/>
</svg>
"""
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


def main():
    art = load_artwork()
    os.makedirs(OUT, exist_ok=True)
    write_svg(os.path.join(OUT, "icon.svg"), art)
    art.write_png(os.path.join(OUT, "icon256.png"), 256)


if __name__ == "__main__":
    main()
