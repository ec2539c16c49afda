"""Drawing helpers shared by the pictures: wood, shaded stones, text, supersampling."""
import math

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = '/usr/share/fonts/truetype/dejavu/'

WHITE_STONE = 'white'
BLACK_STONE = 'black'


def font(name, size):
    return ImageFont.truetype(FONT_DIR + name + '.ttf', size)


def _hash01(ix, iy, seed):
    """Integer hash to [0, 1): the same lattice values on every machine."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


def _smooth(t):
    return t * t * (3 - 2 * t)


def value_noise(x, y, seed):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = _smooth(x - ix), _smooth(y - iy)
    top = _hash01(ix, iy, seed) * (1 - fx) + _hash01(ix + 1, iy, seed) * fx
    bottom = _hash01(ix, iy + 1, seed) * (1 - fx) + _hash01(ix + 1, iy + 1, seed) * fx
    return top * (1 - fy) + bottom * fy


def lerp_colour(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def wood(width, height, seed, light=(226, 180, 110), dark=(188, 132, 66)):
    """Quarter-sawn look: soft bands running across, bent by slow noise, with fine fibre."""
    image = Image.new('RGB', (width, height))
    pixels = image.load()
    for y in range(height):
        for x in range(width):
            bend = 9.0 * value_noise(x / 70.0, y / 45.0, seed) + 2.0 * value_noise(x / 14.0, y / 6.0, seed + 1)
            band = 0.5 + 0.5 * math.sin(y * 0.42 + bend)
            fibre = value_noise(x / 2.5, y / 0.9, seed + 2)
            shade = 0.22 * band ** 3 + 0.10 * fibre + 0.12 * value_noise(x / 90.0, y / 90.0, seed + 3)
            pixels[x, y] = lerp_colour(light, dark, shade)
    return image


def _stone_light(u, v):
    """Diffuse and specular terms for a unit sphere seen from the front, lit from the upper left."""
    z = math.sqrt(max(0.0, 1.0 - u * u - v * v))
    lx, ly, lz = -0.45, -0.55, 0.70
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / norm, ly / norm, lz / norm
    diffuse = max(0.0, u * lx + v * ly + z * lz)
    hx, hy, hz = lx, ly, lz + 1.0
    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
    specular = max(0.0, (u * hx + v * hy + z * hz) / hn) ** 30
    return diffuse, specular


def stone_colour(kind, u, v):
    """Colour of a stone at (u, v), both -1..1 across the disc."""
    diffuse, specular = _stone_light(u, v)
    rim = math.sqrt(u * u + v * v)
    if kind == WHITE_STONE:
        base = 0.70 + 0.30 * diffuse - 0.10 * max(0.0, rim - 0.75) / 0.25
        colour = (244 * base, 242 * base, 234 * base)
        glow = 40 * specular
    else:
        base = 0.22 + 0.55 * diffuse
        colour = (62 * base, 62 * base, 70 * base)
        glow = 150 * specular
    return tuple(max(0, min(255, int(round(c + glow)))) for c in colour)


def stone_sprite(kind, diameter, shadow=True):
    """Smooth RGBA stone (with a soft drop shadow) for the large pictures."""
    scale = 4
    margin = max(2, diameter // 6)
    size = diameter + 2 * margin
    big = Image.new('RGBA', (size * scale, size * scale), (0, 0, 0, 0))
    pixels = big.load()
    radius = diameter * scale / 2.0
    centre = margin * scale + radius
    for py in range(size * scale):
        for px in range(size * scale):
            u = (px + 0.5 - centre) / radius
            v = (py + 0.5 - centre) / radius
            if u * u + v * v <= 1.0:
                pixels[px, py] = stone_colour(kind, u, v) + (255,)
            elif shadow:
                su, sv = u - 0.10, v - 0.14
                d = math.sqrt(su * su + sv * sv)
                if d < 1.12:
                    pixels[px, py] = (40, 22, 8, int(110 * (1.12 - d) / 0.12))
    return big.resize((size, size), Image.Resampling.LANCZOS), margin


def paste_stone(image, kind, cx, cy, diameter):
    sprite, margin = stone_sprite(kind, diameter)
    x = int(round(cx - diameter / 2.0)) - margin
    y = int(round(cy - diameter / 2.0)) - margin
    if image.mode == 'RGBA':
        image.alpha_composite(sprite, (x, y))
    else:
        image.paste(sprite, (x, y), sprite)


def text_centred(draw, cx, baseline, text, face, fill, shadow=None):
    left = cx - draw.textlength(text, font=face) / 2.0
    if shadow:
        draw.text((left + 1, baseline + 1), text, font=face, fill=shadow, anchor='ls')
    draw.text((left, baseline), text, font=face, fill=fill, anchor='ls')


def vertical_gradient(width, height, top, bottom):
    image = Image.new('RGB', (width, height))
    draw = ImageDraw.Draw(image)
    for y in range(height):
        draw.line([(0, y), (width - 1, y)], fill=lerp_colour(top, bottom, y / max(1, height - 1)))
    return image
