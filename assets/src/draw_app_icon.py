#!/usr/bin/env python3
"""Draws the program's icon as SVG, the same organ before an arched window as
bilder/avatar.jpg (see organ_avatar in draw_pictures.py), and renders the PNG
sizes the desktop asks for from it. Run from the repository root:
    /usr/bin/python3 assets/src/draw_app_icon.py
Needs Debian's librsvg2-bin (rsvg-convert). The PNGs are committed, so neither
a build nor the package needs an SVG renderer."""
import subprocess

N = 512
SVG = "assets/linux/icons/tavikdienste.svg"
SIZES = (48, 128, 256)


def rect(x0, y0, x1, y1, fill):
    return (f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" '
            f'fill="{fill}"/>')


def ellipse(x0, y0, x1, y1, fill):
    return (f'<ellipse cx="{(x0 + x1) / 2:.1f}" cy="{(y0 + y1) / 2:.1f}" rx="{(x1 - x0) / 2:.1f}" '
            f'ry="{(y1 - y0) / 2:.1f}" fill="{fill}"/>')


def draw():
    n = N
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" viewBox="0 0 {n} {n}">',
        '<title>Tavik-Dienste</title>',
        '<defs><linearGradient id="wand" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#faecd2"/><stop offset="1" stop-color="#d6b284"/>'
        '</linearGradient></defs>',
        f'<rect width="{n}" height="{n}" fill="url(#wand)"/>',
        # the gothic arch window behind the organ: frame, then glass
        rect(n * 0.18, n * 0.30, n * 0.82, n, "#7896be"),
        ellipse(n * 0.18, n * 0.02, n * 0.82, n * 0.62, "#7896be"),
        rect(n * 0.21, n * 0.33, n * 0.79, n, "#aac8e6"),
        ellipse(n * 0.21, n * 0.05, n * 0.79, n * 0.61, "#aac8e6"),
        # the organ case, pipes tallest in the middle
        rect(n * 0.10, n * 0.70, n * 0.90, n, "#6e4628"),
    ]
    count = 11
    for i in range(count):
        t = abs(i - (count - 1) / 2) / ((count - 1) / 2)
        top = n * (0.20 + 0.30 * t)
        x0 = n * 0.14 + i * n * 0.066
        x1 = x0 + n * 0.05
        w = x1 - x0
        parts += [
            rect(x0, top, x1, n * 0.72, "#c4c8ce"),
            rect(x0 + w * 0.15, top, x0 + w * 0.35, n * 0.72, "#eceef2"),
            f'<polygon points="{x0:.1f},{n * 0.72:.1f} {x1:.1f},{n * 0.72:.1f} '
            f'{(x0 + x1) / 2:.1f},{n * 0.78:.1f}" fill="#aaaeb4"/>',
            ellipse(x0 + w * 0.2, top + n * 0.30 - n * 0.02 * t, x1 - w * 0.2,
                    top + n * 0.33 - n * 0.02 * t, "#3c3c42"),
        ]
    parts.append(rect(n * 0.10, n * 0.84, n * 0.90, n * 0.87, "#96643c"))
    parts.append("</svg>")
    with open(SVG, "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    draw()
    for size in SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                        f"assets/linux/icons/tavikdienste-{size}.png", SVG], check=True)
