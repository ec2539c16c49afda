#!/usr/bin/python3
"""Renders the committed pictures the way the game draws them, into PNGs for looking at.

Stones and the last-move marker go through their masks (mask AND, picture OR, both shrunk
24 -> 14 by nearest neighbour), the hint marker is pasted with white as its transparent key,
and the status values are drawn navy, right-aligned, at the top of their rectangles.
Writes to /tmp/fivora-preview (or the folder given as the only argument).
"""
import os
import sys

from PIL import Image, ImageDraw

from painting import font

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
BITMAPS = os.path.join(ROOT, 'res', 'bitmaps')
NAVY = (0, 0, 128)


def bitmap(name):
    return Image.open(os.path.join(BITMAPS, name + '.bmp')).convert('RGB')


def shrink_nearest(image, size=14):
    """The sampling the game's raster engine uses: source pixel ((2i + 1) * w - 1) // (2 * size)."""
    out = Image.new('RGB', (size, size))
    src, dst = image.load(), out.load()
    pick = [((2 * i + 1) * image.width - 1) // (2 * size) for i in range(size)]
    for y in range(size):
        for x in range(size):
            dst[x, y] = src[pick[x], pick[y]]
    return out


def draw_masked(surface, image, mask, x, y):
    box = (x, y, x + 14, y + 14)
    anded = _bitwise(surface.crop(box), shrink_nearest(mask), 'and')
    surface.paste(_bitwise(anded, shrink_nearest(image), 'or'), box)


def _bitwise(a, b, op):
    out = Image.new('RGB', a.size)
    pa, pb = a.getdata(), b.getdata()
    if op == 'and':
        out.putdata([tuple(p & q for p, q in zip(u, v)) for u, v in zip(pa, pb)])
    else:
        out.putdata([tuple(p | q for p, q in zip(u, v)) for u, v in zip(pa, pb)])
    return out


def draw_keyed(surface, image, x, y):
    key = Image.eval(image.convert('L'), lambda v: 0)
    for i, colour in enumerate(image.getdata()):
        if colour != (255, 255, 255):
            key.putpixel((i % image.width, i // image.width), 255)
    surface.paste(image, (x, y), key)


def draw_value(draw, rect, text, face):
    left, top, right, _ = rect
    draw.text((right, top + 11), text, font=face, fill=NAVY, anchor='rs')


def cell(x, y):
    return 15 * x + 8, 15 * y + 8


def game_screen():
    surface = Image.new('RGB', (240, 320), (0, 0, 0))
    surface.paste(bitmap('board'), (0, 0))
    white, black, mask = bitmap('white'), bitmap('black'), bitmap('stone-mask')
    marker, marker_mask = bitmap('last-move'), bitmap('last-move-mask')
    blacks = [(7, 7), (8, 8), (6, 8), (9, 6), (5, 9), (0, 14), (14, 0), (7, 14), (3, 3), (14, 13)]
    whites = [(8, 7), (7, 8), (6, 6), (8, 6), (9, 9), (14, 14), (0, 0), (6, 14), (1, 14), (13, 14)]
    for points, stone in ((blacks, black), (whites, white)):
        for p in points:
            draw_masked(surface, stone, mask, *cell(*p))
    for p in ((8, 8), (9, 9)):  # the game marks one stone; both colours shown here
        draw_masked(surface, marker, marker_mask, *cell(*p))
    draw_keyed(surface, bitmap('hint'), *cell(10, 8))
    draw = ImageDraw.Draw(surface)
    draw_value(draw, (60, 230, 110, 270), 'Normal', font('DejaVuSans-Bold', 12))
    draw_value(draw, (195, 230, 220, 250), '%4d' % 27, font('DejaVuSans', 12))
    draw_value(draw, (195, 250, 220, 267), '%2d:%2d' % (12, 5), font('DejaVuSans', 12))
    return surface


def zoom(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.Resampling.NEAREST)


def sheet(images, gap=8, background=(96, 96, 96)):
    width = sum(im.width for im in images) + gap * (len(images) + 1)
    height = max(im.height for im in images) + 2 * gap
    out = Image.new('RGB', (width, height), background)
    x = gap
    for im in images:
        out.paste(im, (x, gap))
        x += im.width + gap
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else '/tmp/fivora-preview'
    os.makedirs(folder, exist_ok=True)
    screen = game_screen()
    screen.save(os.path.join(folder, 'game-1x.png'))
    zoom(screen, 3).save(os.path.join(folder, 'game-3x.png'))
    zoom(screen.crop((0, 150, 240, 272)), 3).save(os.path.join(folder, 'game-panel-3x.png'))
    sheet([bitmap('welcome'), bitmap('logo')]).save(os.path.join(folder, 'welcome-logo-1x.png'))
    zoom(bitmap('welcome'), 2).save(os.path.join(folder, 'welcome-2x.png'))
    zoom(bitmap('logo'), 2).save(os.path.join(folder, 'logo-2x.png'))
    zoom(sheet([bitmap('toolbar')], background=(192, 192, 192)), 8).save(os.path.join(folder, 'toolbar-8x.png'))
    smalls = [shrink_nearest(bitmap(r)) for r in ('white', 'black', 'stone-mask', 'last-move', 'last-move-mask')] + [bitmap('hint')]
    zoom(sheet(smalls, gap=2), 10).save(os.path.join(folder, 'small-10x.png'))
    icons = Image.open(os.path.join(ROOT, 'res', 'icons', 'app.ico'))
    frames = []
    for size in icons.info['sizes']:
        icons.size = size
        frames.append(icons.convert('RGBA').copy())
    flat = [Image.alpha_composite(Image.new('RGBA', f.size, (240, 240, 240, 255)), f).convert('RGB')
            for f in sorted(frames, key=lambda f: f.width)]
    sheet(flat, background=(240, 240, 240)).save(os.path.join(folder, 'icons-1x.png'))
    sheet([zoom(f, 4) for f in flat[:4]], background=(240, 240, 240)).save(os.path.join(folder, 'icons-small-4x.png'))
    print(folder)


if __name__ == '__main__':
    main()
