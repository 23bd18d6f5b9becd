# SPDX-License-Identifier: MIT
"""Minimal PNG reading and writing with only zlib and struct.

Writing always produces 8-bit RGBA. Reading accepts every standard colour type and bit depth,
tRNS transparency and interlacing, because artists may re-save the pictures in any editor.
"""

import os
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"

# Channels per pixel and the bit depths the format allows, by colour type.
_COLOUR_TYPES = {0: (1, (1, 2, 4, 8, 16)), 2: (3, (8, 16)), 3: (1, (1, 2, 4, 8)), 4: (2, (8, 16)),
                 6: (4, (8, 16))}

# Adam7 passes as (x start, y start, x step, y step).
_ADAM7 = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
          (0, 1, 1, 2))


class PngError(Exception):
    pass


class Image:
    """Decoded picture: width, height and RGBA8 bytes, row by row."""

    def __init__(self, width, height, rgba):
        self.width = width
        self.height = height
        self.rgba = rgba

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.rgba[i:i + 4])


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rgba):
    if width <= 0 or height <= 0 or len(rgba) != width * height * 4:
        raise PngError(f"bad picture data for {width}x{height}")
    stride = width * 4
    # Filter type 0 on every row keeps the output byte-for-byte reproducible and simple.
    raw = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 9)) +
            _chunk(b"IEND", b""))


def write_png(path, width, height, rgba):
    """Writes next to the target and renames, so an interrupted run never leaves half a file."""
    data = encode_png(width, height, rgba)
    tmp = f"{path}.tmp"
    with open(tmp, "wb") as out:
        out.write(data)
    os.replace(tmp, path)


def _read_chunks(data):
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG file (bad signature)")
    pos = len(SIGNATURE)
    while True:
        if pos + 8 > len(data):
            raise PngError("file ends before the IEND chunk")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        end = pos + 8 + length
        if end + 4 > len(data):
            raise PngError(f"chunk {kind!r} is truncated")
        (crc,) = struct.unpack(">I", data[end:end + 4])
        if zlib.crc32(data[pos + 4:end]) & 0xFFFFFFFF != crc:
            raise PngError(f"chunk {kind!r} has a bad checksum")
        yield kind, data[pos + 8:end]
        if kind == b"IEND":
            return
        pos = end + 4


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, pos, rows, stride, bpp):
    """Undoes the per-row filters of one pass; returns the rows and the position after them."""
    out = []
    prev = bytearray(stride)
    for _ in range(rows):
        if pos + 1 + stride > len(raw):
            raise PngError("image data is truncated")
        kind = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind > 4:
            raise PngError(f"unknown row filter {kind}")
        for i in range(stride):
            left = row[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + prev[i]) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 0xFF
            elif kind == 4:
                up_left = prev[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + _paeth(left, prev[i], up_left)) & 0xFF
        out.append(row)
        prev = row
    return out, pos


def _samples(row, count, depth):
    if depth == 8:
        return list(row[:count])
    if depth == 16:
        return [(row[2 * i] << 8) | row[2 * i + 1] for i in range(count)]
    per_byte = 8 // depth
    mask = (1 << depth) - 1
    return [(row[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & mask for i in range(count)]


class _Decoder:
    def __init__(self, header, plte, trns):
        self.width, self.height, self.depth, self.ctype, _, _, self.interlace = header
        self.channels = _COLOUR_TYPES[self.ctype][0]
        self.plte = plte
        self.trns = trns
        self.rgba = bytearray(self.width * self.height * 4)
        top = (1 << self.depth) - 1
        self.scale = [round(v * 255 / top) for v in range(top + 1)] if self.depth < 16 else None
        self.key = None
        if self.ctype in (0, 2) and trns:
            if len(trns) != 2 * self.channels:
                raise PngError("tRNS has the wrong size")
            self.key = struct.unpack(">" + "H" * self.channels, trns)

    def _to8(self, value):
        return self.scale[value] if self.scale else round(value / 257)

    def _colour(self, px):
        if self.ctype == 3:
            index = px[0]
            if 3 * index + 2 >= len(self.plte):
                raise PngError(f"palette index {index} is out of range")
            alpha = self.trns[index] if index < len(self.trns) else 255
            return tuple(self.plte[3 * index:3 * index + 3]) + (alpha,)
        if self.ctype in (0, 2):
            alpha = 0 if self.key == tuple(px) else 255
            rgb = [self._to8(v) for v in px]
            return (tuple(rgb * 3) if self.ctype == 0 else tuple(rgb)) + (alpha,)
        values = [self._to8(v) for v in px]
        return (values[0],) * 3 + (values[1],) if self.ctype == 4 else tuple(values)

    def decode(self, raw):
        passes = _ADAM7 if self.interlace else ((0, 0, 1, 1),)
        bpp = max(1, self.channels * self.depth // 8)
        pos = 0
        for x0, y0, dx, dy in passes:
            cols = (self.width - x0 + dx - 1) // dx
            rows = (self.height - y0 + dy - 1) // dy
            if cols <= 0 or rows <= 0:
                continue
            stride = (cols * self.channels * self.depth + 7) // 8
            lines, pos = _unfilter(raw, pos, rows, stride, bpp)
            for r, line in enumerate(lines):
                samples = _samples(line, cols * self.channels, self.depth)
                for c in range(cols):
                    px = samples[c * self.channels:(c + 1) * self.channels]
                    i = ((y0 + r * dy) * self.width + x0 + c * dx) * 4
                    self.rgba[i:i + 4] = bytes(self._colour(px))
        return Image(self.width, self.height, self.rgba)


def decode_png(data):
    header = None
    plte, trns, idat = b"", b"", []
    for kind, body in _read_chunks(data):
        if header is None and kind != b"IHDR":
            raise PngError("the first chunk is not IHDR")
        if kind == b"IHDR":
            if len(body) != 13:
                raise PngError("IHDR has the wrong size")
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            plte = body
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind != b"IEND" and not kind[0] & 0x20:
            raise PngError(f"unknown critical chunk {kind!r}")
    width, height, depth, ctype, compression, filtering, interlace = header
    if width == 0 or height == 0:
        raise PngError("the picture has no pixels")
    if ctype not in _COLOUR_TYPES or depth not in _COLOUR_TYPES[ctype][1]:
        raise PngError(f"colour type {ctype} with bit depth {depth} is not valid")
    if compression or filtering or interlace > 1:
        raise PngError("unknown compression, filter or interlace method")
    if ctype == 3 and not plte:
        raise PngError("palette picture without a PLTE chunk")
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as err:
        raise PngError(f"image data is corrupt ({err})") from err
    return _Decoder(header, plte, trns).decode(raw)


def read_png(path):
    with open(path, "rb") as src:
        return decode_png(src.read())
