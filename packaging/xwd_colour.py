#!/usr/bin/env python3
"""Counts the pixels of one colour in an X window dump (xwd) and can save the
dump as a PNG, with nothing but the standard library.

    xwd_colour.py DUMP.xwd RRGGBB [PICTURE.png]

Prints the count. Reads the dumps a 24- or 32-bit TrueColor screen gives
(Xvfb's): 32 bits a pixel, in the byte order the header names.
"""
import struct
import sys
import zlib


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask, ncolors = header[14], header[15], header[16], header[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel != 32:
        sys.exit(f"xwd_colour: {path}: not a 32-bit ZPixmap dump")
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"
    shifts = [(mask & -mask).bit_length() - 1 for mask in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        pixels = struct.unpack(f"{order}{width}I", line)
        rows.append([tuple((p >> s) & 0xFF for s in shifts) for p in pixels])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: xwd_colour.py DUMP.xwd RRGGBB [PICTURE.png]")
    width, height, rows = read_xwd(sys.argv[1])
    wanted = tuple(bytes.fromhex(sys.argv[2]))
    print(sum(row.count(wanted) for row in rows))
    if len(sys.argv) == 4:
        write_png(sys.argv[3], width, height, rows)


if __name__ == "__main__":
    main()
