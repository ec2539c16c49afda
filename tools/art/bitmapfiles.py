"""Writers for the exact file layouts the game embeds: Windows BMP and ICO.

Pillow cannot write 4-bit BMPs and picks its own header fields, so the files
are written here byte by byte: BITMAPINFOHEADER, bottom-up rows, no compression.
"""
import io
import struct

from PIL import Image

_INFO_HEADER_SIZE = 40
_FILE_HEADER_SIZE = 14
_PIXELS_PER_METRE = 2835  # 72 dpi


def _row_stride(width, bpp):
    return ((width * bpp + 31) // 32) * 4


def _info_header(width, height, bpp, image_size, colours_used):
    return struct.pack('<IiiHHIIiiII', _INFO_HEADER_SIZE, width, height, 1, bpp, 0,
                       image_size, _PIXELS_PER_METRE, _PIXELS_PER_METRE, colours_used, 0)


def _pack_row(values, bpp):
    if bpp == 24:
        return b''.join(bytes((b, g, r)) for r, g, b in values)
    if bpp == 8:
        return bytes(values)
    if bpp == 4:
        padded = list(values) + [0] * (len(values) % 2)
        return bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    raise ValueError('unsupported depth %d' % bpp)


def _bmp_bytes(width, height, bpp, rows, palette):
    stride = _row_stride(width, bpp)
    body = b''.join(_pack_row(row, bpp).ljust(stride, b'\0') for row in reversed(rows))
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = _FILE_HEADER_SIZE + _INFO_HEADER_SIZE + len(table)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
    return file_header + _info_header(width, height, bpp, len(body), len(palette)) + table + body


def _rows(image):
    width, height = image.size
    data = list(image.getdata())
    return [data[y * width:(y + 1) * width] for y in range(height)]


def write_bmp_rgb(path, image):
    """24 bits per pixel, no palette."""
    image = image.convert('RGB')
    with open(path, 'wb') as out:
        out.write(_bmp_bytes(image.width, image.height, 24, _rows(image), []))


def write_bmp_indexed(path, image, bpp):
    """A 'P' image as 8 or 4 bits per pixel with a full 256- or 16-entry palette."""
    if image.mode != 'P':
        raise ValueError('indexed BMP needs a palettised image')
    entries = 1 << bpp
    flat = image.getpalette()[:entries * 3]
    flat += [0] * (entries * 3 - len(flat))
    palette = [tuple(flat[i:i + 3]) for i in range(0, entries * 3, 3)]
    rows = _rows(image)
    if max(max(row) for row in rows) >= entries:
        raise ValueError('pixel index beyond a %d-bit palette' % bpp)
    with open(path, 'wb') as out:
        out.write(_bmp_bytes(image.width, image.height, bpp, rows, palette))


def _icon_dib(image):
    """A 32-bit icon entry: BGRA rows with the height doubled for the AND mask."""
    width, height = image.size
    rows = _rows(image)
    colour = b''.join(b''.join(bytes((b, g, r, a)) for r, g, b, a in row) for row in reversed(rows))
    mask_stride = _row_stride(width, 1)
    mask = b''
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return _info_header(width, height * 2, 32, len(colour) + len(mask), 0) + colour + mask


def _icon_png(image):
    buffer = io.BytesIO()
    image.save(buffer, format='PNG', optimize=False)
    return buffer.getvalue()


def write_ico(path, images):
    """One entry per RGBA image; 256 px as PNG (the usual form), smaller ones as DIBs."""
    images = sorted(images, key=lambda im: im.width)
    payloads = [_icon_png(im) if im.width >= 256 else _icon_dib(im.convert('RGBA')) for im in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack('<HHH', 0, 1, len(images))
    for im, payload in zip(images, payloads):
        side = im.width % 256  # 0 stands for 256
        directory += struct.pack('<BBBBHHII', side, im.height % 256, 0, 0, 1, 32, len(payload), offset)
        offset += len(payload)
    with open(path, 'wb') as out:
        out.write(directory + b''.join(payloads))


def quantise(image, colours=256):
    """Deterministic adaptive palette for the 8-bit pictures."""
    return image.convert('RGB').quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                         dither=Image.Dither.FLOYDSTEINBERG)
