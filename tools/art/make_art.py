#!/usr/bin/python3
"""Draws every picture of the game and its icon into res/ (run with Debian's python3 + Pillow).

The output is deterministic: running it again gives byte-identical files.
"""
import math
import os

from PIL import Image, ImageDraw

import bitmapfiles
import painting
from painting import BLACK_STONE, WHITE_STONE, font

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
BITMAPS = os.path.join(ROOT, 'res', 'bitmaps')
ICONS = os.path.join(ROOT, 'res', 'icons')
HICOLOR = os.path.join(ICONS, 'hicolor')
APP_ID = 'net.talvex.Fivora'

# Board geometry: point (x, y) is drawn in the 14 x 14 cell whose top-left is (15x + 8, 15y + 8).
# Stones are 13 px discs in that cell's top-left 13 x 13, so their centre pixel and the grid line
# are both at 15x + 14.
CELL = 14
DISC = 13
POINTS = 15


def grid_pixel(i):
    return 15 * i + 14


STAR_POINTS = [(3, 3), (11, 3), (7, 7), (3, 11), (11, 11)]

GRID_INK = (76, 48, 22)
CAPTION_INK = (74, 42, 14)
# The game draws the values with their rectangle's top at these rows, and a 12 px font has
# its baseline 11 px lower; the captions share those baselines.
VALUE_TOPS = (230, 250)
BASELINE_DROP = 11


# ---------------------------------------------------------------------------------------------
# Small pictures, designed at the 14 x 14 size they are shown at.

def block_upscale(image, size=24):
    """Each 24 px source pixel copies the 14 px design pixel whose span holds its centre, so
    any nearest-neighbour sampler that shrinks 24 -> 14 gives back the design exactly."""
    small = image.width
    out = Image.new(image.mode, (size, size))
    src, dst = image.load(), out.load()
    for y in range(size):
        for x in range(size):
            dst[x, y] = src[(2 * x + 1) * small // (2 * size), (2 * y + 1) * small // (2 * size)]
    return out


def disc_samples(px, py, steps=6):
    """Sub-pixel samples of a cell pixel that fall inside the stone, as (u, v) in -1..1."""
    radius = DISC / 2.0
    inside = []
    for sy in range(steps):
        for sx in range(steps):
            u = (px + (sx + 0.5) / steps - radius) / radius
            v = (py + (sy + 0.5) / steps - radius) / radius
            if u * u + v * v <= 1.0:
                inside.append((u, v))
    return inside, steps * steps


def stone_design(kind):
    """14 x 14 stone and mask: a pixel belongs to the disc when half of it is covered."""
    image = Image.new('RGB', (CELL, CELL), (0, 0, 0))
    mask = Image.new('RGB', (CELL, CELL), (255, 255, 255))
    for py in range(DISC):
        for px in range(DISC):
            inside, total = disc_samples(px, py)
            if 2 * len(inside) < total:
                continue
            colours = [painting.stone_colour(kind, u, v) for u, v in inside]
            mean = tuple(sum(c[i] for c in colours) // len(colours) for i in range(3))
            edge = len(inside) < total
            if kind == WHITE_STONE and edge:  # a faint rim keeps the lit side off light wood
                mean = tuple(int(c * 0.80) for c in mean)
            image.putpixel((px, py), tuple(max(1, c) for c in mean))
            mask.putpixel((px, py), (0, 0, 0))
    return image, mask


def chevron_design():
    """A bold downward chevron with a dark rim: the rim shows on white stones, the core on black."""
    core, rim = (70, 235, 90), (0, 96, 24)
    points = [(3.0, 4.2), (6.5, 8.2), (10.0, 4.2)]
    image = Image.new('RGB', (CELL, CELL), (0, 0, 0))
    mask = Image.new('RGB', (CELL, CELL), (255, 255, 255))
    for py in range(CELL):
        for px in range(CELL):
            d = min(_segment_distance(px + 0.5, py + 0.5, points[i], points[i + 1]) for i in range(2))
            if d <= 0.95:
                image.putpixel((px, py), core)
            elif d <= 1.9:
                image.putpixel((px, py), rim)
            else:
                continue
            mask.putpixel((px, py), (0, 0, 0))
    return image, mask


def _segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def hint_marker():
    """Red X on exact white, centred on the cell's centre pixel (6, 6); no pale fringe."""
    image = Image.new('RGB', (CELL, CELL), (255, 255, 255))
    for i in range(1, DISC - 1):
        for j in (i, DISC - 1 - i):
            image.putpixel((i, j), (226, 16, 16))
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                x, y = i + dx, j + dy
                if image.getpixel((x, y)) == (255, 255, 255):
                    image.putpixel((x, y), (150, 0, 0))
    return image


# ---------------------------------------------------------------------------------------------
# Board with status panel.

def draw_grid(draw):
    first, last = grid_pixel(0), grid_pixel(POINTS - 1)
    for i in range(POINTS):
        p = grid_pixel(i)
        draw.line([(p, first), (p, last)], fill=GRID_INK)
        draw.line([(first, p), (last, p)], fill=GRID_INK)
    for x, y in STAR_POINTS:
        cx, cy = grid_pixel(x), grid_pixel(y)
        draw.rectangle([cx - 1, cy - 1, cx + 1, cy + 1], fill=GRID_INK)
        for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)):
            draw.point((cx + dx, cy + dy), fill=painting.lerp_colour(GRID_INK, (200, 150, 90), 0.25))


def draw_status_panel(image):
    """A lighter inset plank under the grid, carrying the captions."""
    draw = ImageDraw.Draw(image)
    top = 232
    plank = painting.wood(image.width, image.height - top, seed=11, light=(240, 208, 150), dark=(214, 170, 106))
    image.paste(plank, (0, top))
    draw.line([(0, top - 1), (image.width - 1, top - 1)], fill=(150, 100, 52))
    draw.line([(0, top), (image.width - 1, top)], fill=(250, 226, 180))
    # A groove parts the level (its value ends at x 110) from the counters, whose widest
    # values ("1234", "12:34") start near x 185.
    draw.line([(113, top + 5), (113, image.height - 6)], fill=(170, 120, 66))
    draw.line([(114, top + 5), (114, image.height - 6)], fill=(250, 226, 180))
    face = font('DejaVuSansCondensed', 11)
    first, second = (t + BASELINE_DROP for t in VALUE_TOPS)
    draw.text((57, first), 'Level:', font=face, fill=CAPTION_INK, anchor='rs')
    draw.text((119, first), 'Passed steps:', font=face, fill=CAPTION_INK, anchor='ls')
    draw.text((119, second), 'Passed time:', font=face, fill=CAPTION_INK, anchor='ls')


def frame(image):
    draw = ImageDraw.Draw(image)
    w, h = image.size
    draw.rectangle([0, 0, w - 1, h - 1], outline=(120, 76, 36))
    draw.line([(1, 1), (w - 2, 1)], fill=(248, 220, 168))
    draw.line([(1, 1), (1, h - 2)], fill=(248, 220, 168))


def board():
    image = painting.wood(240, 272, seed=7)
    draw_grid(ImageDraw.Draw(image))
    draw_status_panel(image)
    frame(image)
    return image


# ---------------------------------------------------------------------------------------------
# Welcome screen and logo.

def welcome():
    image = painting.vertical_gradient(240, 272, (38, 28, 22), (14, 10, 8)).convert('RGBA')
    draw = ImageDraw.Draw(image)
    painting.text_centred(draw, 120, 52, 'Fivora', font('DejaVuSerif-Bold', 42), (250, 232, 190), (120, 70, 20))
    painting.text_centred(draw, 120, 72, 'five in a row', font('DejaVuSans', 12), (214, 180, 130))

    side, left, top = 154, 43, 86
    plank = painting.wood(side, side, seed=5).convert('RGBA')
    image.alpha_composite(plank, (left, top))
    draw.rectangle([left, top, left + side - 1, top + side - 1], outline=(110, 70, 30))
    step = 22
    for i in range(1, 7):
        p = i * step
        draw.line([(left + p, top + step), (left + p, top + side - step)], fill=GRID_INK)
        draw.line([(left + step, top + p), (left + side - step, top + p)], fill=GRID_INK)

    def at(i, j):
        return left + i * step, top + j * step

    for i, j in ((4, 2), (5, 3), (1, 4), (3, 5)):
        painting.paste_stone(image, WHITE_STONE, *at(i, j), diameter=19)
    for k in range(5):
        painting.paste_stone(image, BLACK_STONE, *at(1 + k, 1 + k), diameter=19)
    draw = ImageDraw.Draw(image)
    x0, y0 = at(1, 1)
    x1, y1 = at(5, 5)
    draw.line([(x0, y0), (x1, y1)], fill=(230, 60, 40), width=2)

    painting.text_centred(draw, 120, 262, 'Click or press Space', font('DejaVuSans-Bold', 14), (255, 224, 140), (0, 0, 0))
    return image.convert('RGB')


# The About dialog's first text line sits over the logo's last rows (its label starts 96 rows
# down at every scale), so the panel ends above them and those rows stay the dialog's white.
LOGO_PANEL_HEIGHT = 90


def logo():
    panel = painting.wood(240, LOGO_PANEL_HEIGHT, seed=3, light=(226, 180, 112), dark=(178, 124, 62)).convert('RGBA')
    painting.paste_stone(panel, BLACK_STONE, 44, 44, 50)
    painting.paste_stone(panel, WHITE_STONE, 70, 58, 44)
    draw = ImageDraw.Draw(panel)
    painting.text_centred(draw, 164, 32, 'T A L V E X', font('DejaVuSans-Bold', 12), (92, 52, 18))
    painting.text_centred(draw, 164, 74, 'Fivora', font('DejaVuSerif-Bold', 38), (40, 22, 8), (250, 226, 180))
    draw.rectangle([0, 0, 239, LOGO_PANEL_HEIGHT - 1], outline=(110, 70, 30))
    image = Image.new('RGB', (240, 100), (255, 255, 255))
    image.paste(panel.convert('RGB'), (0, 0))
    return image


# ---------------------------------------------------------------------------------------------
# Toolbar: three 16 x 15 pixel drawings over a 16-colour palette.

TOOLBAR_PALETTE = {
    '.': (192, 192, 192), 'k': (0, 0, 0), 'w': (255, 255, 255), 'd': (128, 128, 128),
    'l': (224, 224, 224), 't': (226, 180, 112), 'b': (128, 80, 32), 'B': (0, 84, 216),
    'n': (0, 0, 128), 'c': (150, 210, 255), 'g': (0, 150, 60), 'r': (210, 0, 0),
    's': (56, 56, 56), 'y': (255, 220, 0), 'h': (255, 224, 190), 'm': (96, 96, 96),
}

NEW_GAME = [
    'bbbbbbbbbbbbb...',
    'bttbttbttbttb...',
    'bttbttbttbttb...',
    'bbbbbbbbbbbbb...',
    'bttbttbttbttb...',
    'bttbttbttkttb...',
    'bbbbbbbbkwkbb...',
    'bttbttbtkwktb...',
    'bttbttbtkwkkk...',
    'bbbbbbbbkwkwkkk.',
    'bttbkkbbkwkwkwkk',
    'bttbkwkkwwwwwwwk',
    'bbbbbkwwwwwwwwwk',
    '......kwwwwwwwk.',
    '.......kkkkkkkk.',
]

# Anticlockwise: round from the bottom, up the right, over the top and down into the head.
BACK = [
    '................',
    '......nnnnn.....',
    '....nnBBBBBnn...',
    '...nBBBnnnBBBn..',
    '..nBBnn...nnBBn.',
    'nnnBnnn....nBBn.',
    'nBBBBBn.....nBBn',
    '.nBBBn......nBBn',
    '..nBn.......nBBn',
    '...n.......nBBn.',
    '..........nBBBn.',
    '....nnn.nnBBBn..',
    '.....nBBBBBBn...',
    '......nnnnnn....',
    '................',
]

COMPUTER = [
    '................',
    '..kkkkkkkkkkkk..',
    '..kllllllllllk..',
    '..klccccccccdk..',
    '..klcrcccrccdk..',
    '..klccrcrcccdk..',
    '..klcccrccccdk..',
    '..klccrcrcccdk..',
    '..klcrcccrccdk..',
    '..kldddddddddk..',
    '..kkkkkkkkkkkk..',
    '......kddk......',
    '...kkkkkkkkkk...',
    '..kwlwlwlwlwlwk.',
    '..kkkkkkkkkkkkk.',
]


def pixel_art(rows):
    image = Image.new('RGB', (16, 15))
    for y, row in enumerate(rows):
        for x, key in enumerate(row):
            image.putpixel((x, y), TOOLBAR_PALETTE[key])
    return image


def toolbar():
    strip = Image.new('RGB', (48, 15))
    for i, part in enumerate((NEW_GAME, BACK, COMPUTER)):
        strip.paste(pixel_art(part), (16 * i, 0))
    return to_palette(strip, list(TOOLBAR_PALETTE.values()))


def to_palette(image, colours):
    """Exact mapping onto a fixed palette (every pixel must already be one of its colours)."""
    index = {c: i for i, c in enumerate(colours)}
    out = Image.new('P', image.size)
    out.putpalette([v for c in colours for v in c])
    out.putdata([index[c] for c in image.getdata()])
    return out


# ---------------------------------------------------------------------------------------------
# Application icon.

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The design, as fractions of the icon's side: shared by the pixel and the scalable icon.
ICON_CORNER = 1 / 8.0
ICON_LINES = (1 / 3.0, 2 / 3.0)
ICON_LINE_END = 1 / 10.0
ICON_LINE_WIDTH = 1 / 40.0
ICON_STONE = 0.32
ICON_STONES = ((BLACK_STONE, (1 / 3.0, 1 / 3.0)), (WHITE_STONE, (2 / 3.0, 1 / 3.0)),
               (BLACK_STONE, (2 / 3.0, 2 / 3.0)))


def icon(size):
    """Wood square, two grid lines each way and three stones on their crossings."""
    scale = 8 if size < 64 else 2
    big = size * scale
    image = Image.new('RGBA', (big, big), (0, 0, 0, 0))
    plank = painting.wood(big, big, seed=9).convert('RGBA') if size >= 48 else \
        Image.new('RGBA', (big, big), (222, 176, 108, 255))
    corner = max(1, int(big * ICON_CORNER))
    mask = Image.new('L', (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, big - 1, big - 1], radius=corner, fill=255)
    image.paste(plank, (0, 0), mask)
    draw = ImageDraw.Draw(image)
    line = max(scale, int(big * ICON_LINE_WIDTH))
    end = int(big * ICON_LINE_END)
    for f in ICON_LINES:
        p = int(big * f)
        draw.line([(end, p), (big - end, p)], fill=GRID_INK + (255,), width=line)
        draw.line([(p, end), (p, big - end)], fill=GRID_INK + (255,), width=line)
    image = image.resize((size, size), Image.Resampling.LANCZOS)
    diameter = size * ICON_STONE
    for kind, (fx, fy) in ICON_STONES:
        stone, _ = painting.stone_sprite(kind, max(5, int(round(diameter))), shadow=size >= 32)
        x = int(round(size * fx - stone.width / 2.0))
        y = int(round(size * fy - stone.height / 2.0))
        image.alpha_composite(stone, (x, y))
    return image


def _hex(colour):
    return '#%02x%02x%02x' % colour


def _stone_gradient(kind):
    """Stops along the lit diameter, from the highlight to the far rim, as the pixel stones shade."""
    hx, hy = -0.45, -0.55
    stops = []
    for i in range(9):
        t = i / 8.0
        u, v = hx + (0.707 - hx) * t, hy + (0.707 - hy) * t
        r = math.hypot(u, v)
        if r > 0.999:
            u, v = u * 0.999 / r, v * 0.999 / r
        stops.append('<stop offset="%.3f" stop-color="%s"/>' % (t, _hex(painting.stone_colour(kind, u, v))))
    return ('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5" fx="%.3f" fy="%.3f">%s</radialGradient>'
            % (kind, 0.5 + hx / 2, 0.5 + hy / 2, ''.join(stops)))


def icon_svg():
    """The same design as a scalable picture, on a 256 unit canvas."""
    side = 256.0
    wood = ''.join('<stop offset="%.3f" stop-color="%s"/>' % (
        i / 16.0, _hex(painting.lerp_colour((226, 180, 110), (188, 132, 66),
                                            0.22 * (0.5 + 0.5 * math.sin(i * 2.1)) ** 3 + 0.08)))
        for i in range(17))
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             '<defs><linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % wood,
             _stone_gradient(BLACK_STONE), _stone_gradient(WHITE_STONE), '</defs>',
             '<rect width="256" height="256" rx="%g" fill="url(#wood)"/>' % (side * ICON_CORNER)]
    end, width = side * ICON_LINE_END, side * ICON_LINE_WIDTH
    for f in ICON_LINES:
        p = side * f
        parts.append('<path d="M%.2f %.2fH%.2fM%.2f %.2fV%.2f" stroke="%s" stroke-width="%g"/>'
                     % (end, p, side - end, p, end, side - end, _hex(GRID_INK), width))
    radius = side * ICON_STONE / 2
    for kind, (fx, fy) in ICON_STONES:
        parts.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#281608" fill-opacity="0.25"/>'
                     % (side * fx + radius * 0.10, side * fy + radius * 0.14, radius * 1.06))
        parts.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="url(#%s)"/>' % (side * fx, side * fy, radius, kind))
    parts.append('</svg>')
    return '\n'.join(parts) + '\n'


# ---------------------------------------------------------------------------------------------

def save_bitmaps():
    white, stone_mask = stone_design(WHITE_STONE)
    black, _ = stone_design(BLACK_STONE)
    marker, marker_mask = chevron_design()
    rgb = {'white': white, 'black': black, 'stone-mask': stone_mask, 'last-move-mask': marker_mask,
           'last-move': marker}
    for name, image in rgb.items():
        bitmapfiles.write_bmp_rgb(os.path.join(BITMAPS, name + '.bmp'), block_upscale(image))
    indexed = {'board': board(), 'welcome': welcome(), 'logo': logo()}
    for name, image in indexed.items():
        bitmapfiles.write_bmp_indexed(os.path.join(BITMAPS, name + '.bmp'), bitmapfiles.quantise(image), 8)
    hint = hint_marker()
    bitmapfiles.write_bmp_indexed(os.path.join(BITMAPS, 'hint.bmp'),
                                  to_palette(hint, sorted(set(hint.getdata()))), 8)
    bitmapfiles.write_bmp_indexed(os.path.join(BITMAPS, 'toolbar.bmp'), toolbar(), 4)


def save_icon():
    images = [icon(size) for size in ICON_SIZES]
    bitmapfiles.write_ico(os.path.join(ICONS, 'app.ico'), images)
    images[-1].save(os.path.join(ICONS, 'fivora-256.png'), optimize=False)


def save_hicolor():
    """The desktop's icon theme: one PNG per size and the scalable picture."""
    for size in HICOLOR_SIZES:
        folder = os.path.join(HICOLOR, '%dx%d' % (size, size), 'apps')
        os.makedirs(folder, exist_ok=True)
        icon(size).save(os.path.join(folder, APP_ID + '.png'), optimize=False)
    folder = os.path.join(HICOLOR, 'scalable', 'apps')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, APP_ID + '.svg'), 'w', encoding='ascii', newline='\n') as out:
        out.write(icon_svg())


def main():
    os.makedirs(BITMAPS, exist_ok=True)
    os.makedirs(ICONS, exist_ok=True)
    save_bitmaps()
    save_icon()
    save_hicolor()


if __name__ == '__main__':
    main()
