#!/usr/bin/env python3
"""Writes the small PNG files the image tests decode: one per colour type and depth that the
reader must bring to 8-bit blue-green-red-alpha. Run it from this folder; the files are
committed, so this only matters when a fixture has to change."""
import struct
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(name, width, height, depth, colour_type, rows, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(name, "wb") as out:
        out.write(data)


png("grey8.png", 3, 2, 8, 0, [bytes([0, 128, 255]), bytes([10, 20, 30])])
png("grey-alpha.png", 2, 1, 8, 4, [bytes([100, 50, 200, 255])])
png("grey1.png", 10, 1, 1, 0, [bytes([0b10100000, 0b11000000])])
png("palette-trns.png", 3, 1, 8, 3, [bytes([0, 1, 2])],
    chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255])) + chunk(b"tRNS", bytes([0, 128])))
png("rgb16.png", 2, 1, 16, 2, [struct.pack(">HHHHHH", 0x1234, 0xFF00, 0x0080, 0xFFFF, 0, 0)])
png("rgb-key.png", 2, 1, 8, 2, [bytes([255, 0, 255, 1, 2, 3])], chunk(b"tRNS", struct.pack(">HHH", 255, 0, 255)))
