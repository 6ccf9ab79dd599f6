# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the first page of a PDF shows, row by row, as a reader sees it: each
row's words, whether a word of it is drawn in red, and whether one stroke runs
under the whole row, the gaps between its words included (so a row of one
word never counts as underlined: a glyph's own bar is no underline).
Word boxes come from pdftotext, pixels from pdftoppm without smoothing.

Usage: printed_page.py <pdf>   prints "text|red|underlined" a line, e.g.
    +  3.00|no|yes
"""
import glob
import html
import re
import subprocess
import sys
import tempfile

SCALE = 3  # pixels per point: fine enough for a hairline underline


def rows_of(pdf):
    page = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"],
                          check=True, capture_output=True, text=True).stdout
    box = r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"'
    rows = {}
    for m in re.findall(r"<word " + box + r">([^<]*)</word>", page):
        corners = tuple(float(v) * SCALE for v in m[:4])
        rows.setdefault(round(corners[3] / SCALE), []).append((corners, html.unescape(m[4])))
    for bottom in sorted(rows):
        yield sorted(rows[bottom])


def page_pixels(pdf):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", str(72 * SCALE), "-aa", "no", "-aaVector", "no",
                        pdf, folder + "/page"], check=True)
        with open(glob.glob(folder + "/page*.ppm")[0], "rb") as page:
            data = page.read()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(header[1]), int(header[2])
    return width, height, data[header.end():]


def main(pdf):
    width, height, rgb = page_pixels(pdf)

    def pixel(x, y):
        i = (y * width + x) * 3
        return rgb[i], rgb[i + 1], rgb[i + 2]

    def is_red(p):
        return p[0] > 180 and p[1] < 90 and p[2] < 90

    def is_ink(p):
        return sum(p) < 3 * 160

    for words in rows_of(pdf):
        left, top = int(words[0][0][0]), int(min(w[0][1] for w in words))
        right, bottom = int(words[-1][0][2]), int(max(w[0][3] for w in words))
        red = any(is_red(pixel(x, y)) for (x0, y0, x1, y1), _ in words
                  for y in range(int(y0), min(int(y1) + 1, height)) for x in range(int(x0), min(int(x1) + 1, width)))
        # The stroke sits below the baseline, up to a few points under the box.
        span = range(left + SCALE, right - SCALE)
        underlined = len(words) > 1 and any(all(is_ink(pixel(x, y)) for x in span)
                         for y in range((top + bottom) // 2, min(bottom + 4 * SCALE, height)))
        text = " ".join(word for _, word in words)
        print(f"{text}|{'yes' if red else 'no'}|{'yes' if underlined else 'no'}")


if __name__ == "__main__":
    main(sys.argv[1])
