#!/usr/bin/env python3
"""Draws the program's own pictures. Run from the repository root:
    /usr/bin/python3 assets/src/draw_pictures.py
Needs Debian's python3-pil. Everything is drawn at four times the size and
scaled down, which gives smooth edges."""
import math
import random
from PIL import Image, ImageDraw, ImageFilter

S = 4  # supersampling factor


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size, top)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        d.line([(0, y), (w, y)], fill=c)
    return img


def church(d, x, base, scale, colour, window=None):
    """A village church: nave with a pitched roof and a west tower with a spire."""
    nave_w, nave_h = 150 * scale, 70 * scale
    d.rectangle([x, base - nave_h, x + nave_w, base], fill=colour)
    d.polygon([(x - 6 * scale, base - nave_h), (x + nave_w / 2, base - nave_h - 45 * scale),
               (x + nave_w + 6 * scale, base - nave_h)], fill=colour)
    tw, th = 46 * scale, 150 * scale
    tx = x - tw + 8 * scale
    d.rectangle([tx, base - th, tx + tw, base], fill=colour)
    d.polygon([(tx - 4 * scale, base - th), (tx + tw / 2, base - th - 95 * scale),
               (tx + tw + 4 * scale, base - th)], fill=colour)
    # cross
    cx, cy = tx + tw / 2, base - th - 95 * scale
    d.rectangle([cx - 2 * scale, cy - 22 * scale, cx + 2 * scale, cy], fill=colour)
    d.rectangle([cx - 9 * scale, cy - 16 * scale, cx + 9 * scale, cy - 12 * scale], fill=colour)
    if window:
        for i in range(3):
            wx = x + 30 * scale + i * 40 * scale
            d.rounded_rectangle([wx, base - 55 * scale, wx + 14 * scale, base - 20 * scale],
                                radius=7 * scale, fill=window)
        d.ellipse([tx + tw / 2 - 9 * scale, base - th + 20 * scale, tx + tw / 2 + 9 * scale,
                   base - th + 38 * scale], fill=window)


def tree(d, x, base, h, colour):
    d.rectangle([x - h * 0.04, base - h * 0.35, x + h * 0.04, base], fill=(60, 45, 35))
    d.ellipse([x - h * 0.3, base - h, x + h * 0.3, base - h * 0.3], fill=colour)


def title_banner(path):
    w, h = 1600 * S // 2, 220 * S // 2
    img = gradient((w, h), (38, 60, 98), (224, 150, 96))
    d = ImageDraw.Draw(img)
    # sun low over the hills
    d.ellipse([w * 0.78 - 60, h * 0.55 - 60, w * 0.78 + 60, h * 0.55 + 60], fill=(255, 214, 150))
    # three layers of hills, lighter in the distance
    for layer, (colour, amp, off) in enumerate([((96, 110, 118), 18, 0.62), ((64, 84, 78), 24, 0.72),
                                                ((38, 56, 50), 16, 0.86)]):
        pts = [(0, h)]
        for x in range(0, w + 20, 20):
            y = h * off + amp * S / 2 * math.sin(x / (140 + 60 * layer) + layer) \
                + amp * S / 4 * math.sin(x / 53 + 2 * layer)
            pts.append((x, y))
        pts.append((w, h))
        d.polygon(pts, fill=colour)
        if layer == 1:
            church(d, w * 0.24, h * 0.74, 0.55 * S / 2, colour, window=(255, 200, 120))
            for tx in (w * 0.12, w * 0.16, w * 0.36, w * 0.40, w * 0.62):
                tree(d, tx, h * 0.77, 46 * S / 2, colour)
    img = img.resize((1600, 220), Image.LANCZOS)
    img.save(path, optimize=True)


def church_icon(path):
    n = 128 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = (94, 64, 48, 255)
    base = n * 0.92
    # tower with spire in the middle, nave to the right
    d.rectangle([n * 0.30, base - n * 0.42, n * 0.82, base], fill=c)
    d.polygon([(n * 0.26, base - n * 0.42), (n * 0.56, base - n * 0.62), (n * 0.86, base - n * 0.42)], fill=c)
    d.rectangle([n * 0.16, base - n * 0.58, n * 0.40, base], fill=c)
    d.polygon([(n * 0.13, base - n * 0.58), (n * 0.28, base - n * 0.86), (n * 0.43, base - n * 0.58)], fill=c)
    d.rectangle([n * 0.27, n * 0.01, n * 0.29, n * 0.10], fill=c)
    d.rectangle([n * 0.245, n * 0.035, n * 0.315, n * 0.055], fill=c)
    hole = (0, 0, 0, 0)
    d.rounded_rectangle([n * 0.24, base - n * 0.22, n * 0.32, base], radius=n * 0.04, fill=hole)
    for x in (0.50, 0.66):
        d.rounded_rectangle([n * x, base - n * 0.30, n * (x + 0.07), base - n * 0.12], radius=n * 0.035, fill=hole)
    img = img.resize((128, 128), Image.LANCZOS)
    img.save(path, optimize=True)


def organ_avatar(path):
    n = 512 * S
    img = gradient((n, n), (250, 236, 210), (214, 178, 132))
    d = ImageDraw.Draw(img)
    # gothic arch window behind the organ
    d.rectangle([n * 0.18, n * 0.30, n * 0.82, n], fill=(120, 150, 190))
    d.ellipse([n * 0.18, n * 0.02, n * 0.82, n * 0.62], fill=(120, 150, 190))
    d.rectangle([n * 0.21, n * 0.33, n * 0.79, n], fill=(170, 200, 230))
    d.ellipse([n * 0.21, n * 0.05, n * 0.79, n * 0.61], fill=(170, 200, 230))
    # organ case and pipes: tallest in the middle
    d.rectangle([n * 0.10, n * 0.70, n * 0.90, n], fill=(110, 70, 40))
    count = 11
    for i in range(count):
        t = abs(i - (count - 1) / 2) / ((count - 1) / 2)
        top = n * (0.20 + 0.30 * t)
        x0 = n * 0.14 + i * n * 0.066
        x1 = x0 + n * 0.05
        d.rectangle([x0, top, x1, n * 0.72], fill=(196, 200, 206))
        d.rectangle([x0 + (x1 - x0) * 0.15, top, x0 + (x1 - x0) * 0.35, n * 0.72], fill=(236, 238, 242))
        d.polygon([(x0, n * 0.72), (x1, n * 0.72), ((x0 + x1) / 2, n * 0.78)], fill=(170, 174, 180))
        d.ellipse([x0 + (x1 - x0) * 0.2, top + n * 0.30 - n * 0.02 * t, x1 - (x1 - x0) * 0.2,
                   top + n * 0.33 - n * 0.02 * t], fill=(60, 60, 66))
    d.rectangle([n * 0.10, n * 0.84, n * 0.90, n * 0.87], fill=(150, 100, 60))
    img = img.resize((512, 512), Image.LANCZOS)
    img.save(path, quality=92)


def bush(path):
    random.seed(7)
    n = 256 * S
    img = gradient((n, n), (186, 220, 240), (226, 240, 214))
    d = ImageDraw.Draw(img)
    d.rectangle([0, n * 0.80, n, n], fill=(120, 170, 90))
    greens = [(46, 110, 50), (62, 132, 60), (84, 150, 70), (108, 168, 84)]
    for shade in greens:
        for _ in range(70):
            a = random.uniform(math.pi, 2 * math.pi)
            r = random.uniform(0, n * 0.34)
            x = n * 0.5 + math.cos(a) * r * 1.2
            y = n * 0.72 + math.sin(a) * r
            s = random.uniform(n * 0.05, n * 0.10)
            d.ellipse([x - s, y - s, x + s, y + s], fill=shade)
    for _ in range(18):  # small blossoms
        x, y = random.uniform(n * 0.2, n * 0.8), random.uniform(n * 0.40, n * 0.74)
        s = n * 0.012
        d.ellipse([x - s, y - s, x + s, y + s], fill=(250, 244, 236))
    img = img.filter(ImageFilter.SMOOTH).resize((256, 256), Image.LANCZOS)
    img.save(path, optimize=True)


if __name__ == "__main__":
    title_banner("assets/icon/kirchen_lindmoos.png")
    church_icon("assets/icon/kirche_icon.png")
    organ_avatar("bilder/avatar.jpg")
    bush("bilder/busch.png")
    # The program's icon is drawn as SVG by draw_app_icon.py.
