#!/usr/bin/env python3
"""Writes the fuzz target's seeds: one small whole picture per header kind, bit depth and
compression that Qt's BMP reader knows. Their outputs are committed in seeds/."""
import pathlib
import struct

WIDTH, HEIGHT = 5, 3
here = pathlib.Path(__file__).resolve().parent / "seeds"


def row_bytes(bits):
    return (WIDTH * bits + 31) // 32 * 4


def palette(bits, entry_size):
    return b"".join(bytes([i * 40 % 256, 255 - i * 60 % 256, i * 90 % 256]).ljust(entry_size, b"\0")
                    for i in range(1 << bits))


def raw_pixels(bits):
    row = bytes((x * 37 + 11) % 256 for x in range(row_bytes(bits)))
    return row * HEIGHT


def bmp(header_size, bits, compression=0, masks=b"", pixels=None, height=HEIGHT):
    os2 = header_size == 12
    pal = palette(bits, 3 if os2 else 4) if bits <= 8 else b""
    pixels = raw_pixels(bits) if pixels is None else pixels
    if os2:
        header = struct.pack("<IhhHH", 12, WIDTH, height, 1, bits)
    else:
        header = struct.pack("<IiiHHIIiiII", header_size, WIDTH, height, 1, bits, compression,
                             len(pixels), 2835, 2835, 0, 0)
        if header_size >= 108:
            header += masks.ljust(16, b"\0")
            masks = b""
        header = header.ljust(header_size, b"\0")
    offset = 14 + len(header) + len(masks) + len(pal)
    return (b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + masks +
            pal + pixels)


def runs8():
    out = b""
    for y in range(HEIGHT):
        out += bytes([2, y + 1, 0, 3, 7, 8, 9, 0, 0, 0])  # two of a colour, three as they are
    return out + b"\0\1"


def runs4():
    out = b""
    for y in range(HEIGHT):
        out += bytes([2, 0x12 + y, 0, 3, 0x45, 0x60, 0, 0])  # two alternating, three as they are
    return out + b"\0\1"


MASKS_565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
MASKS_888 = struct.pack("<III", 0xFF0000, 0x00FF00, 0x0000FF)
seeds = {
    "os2_1bit": bmp(12, 1), "os2_4bit": bmp(12, 4), "os2_8bit": bmp(12, 8), "os2_24bit": bmp(12, 24),
    "info_1bit": bmp(40, 1), "info_4bit": bmp(40, 4), "info_8bit": bmp(40, 8),
    "info_16bit": bmp(40, 16), "info_24bit": bmp(40, 24), "info_32bit": bmp(40, 32),
    "info_24bit_top_down": bmp(40, 24, height=-HEIGHT),
    "info_rle8": bmp(40, 8, 1, pixels=runs8()), "info_rle4": bmp(40, 4, 2, pixels=runs4()),
    "info_bitfields_16bit": bmp(40, 16, 3, MASKS_565),
    "info_bitfields_32bit": bmp(40, 32, 3, MASKS_888),
    "os2v2_bitfields_16bit": bmp(64, 16, 3, MASKS_565),
    "os2v2_bitfields_32bit": bmp(64, 32, 3, MASKS_888),
    "os2v2_rle8": bmp(64, 8, 1, pixels=runs8()),
    "v4_bitfields_32bit": bmp(108, 32, 3, MASKS_888), "v5_24bit": bmp(124, 24),
}
here.mkdir(exist_ok=True)
for name, data in seeds.items():
    (here / f"{name}.bmp").write_bytes(data)
