#!/usr/bin/env python3
"""Draws the program's built-in pictures and writes them as PNG files.

Every picture is drawn from simple shapes at normal and at double resolution into
resources/bitmaps/<name>.png and <name>@2x.png, and the bytes of all of them go into
app/appgui/BuiltInBitmapsData.inc, which the program compiles in. The command pictures
(scripts/command_pictures.py) go as strips of 16, 32 and 64 pixels, normal, disabled and
toggled, with the file-view strips of the art provider, into resources/bitmaps/commands/ and app/menus/wx/CommandStripsData.inc
("draw_bitmaps.py commands" draws only those). Standard library only: run it again after
changing a picture and check in what it writes.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources", "bitmaps")
INC_FILE = os.path.join(ROOT, "app", "appgui", "BuiltInBitmapsData.inc")
SUPER = 4  # subsamples per pixel side, for smooth edges

WHITE = (255, 255, 255, 255)
INK = (70, 70, 70, 255)
GREY = (150, 150, 150, 255)
LIGHT = (205, 205, 205, 255)
GREEN = (46, 160, 67, 255)
RED = (214, 56, 48, 255)
ORANGE = (232, 138, 24, 255)
BLUE = (45, 110, 200, 255)
PURPLE = (140, 70, 180, 255)
YELLOW = (240, 196, 60, 255)
FOLDER = (236, 190, 90, 255)
FOLDER_EDGE = (170, 120, 40, 255)


class Canvas:
    """An RGBA picture drawn in logical units, scale pixels per unit."""

    def __init__(self, width, height, scale, samples=SUPER):
        self.w, self.h, self.s = width * scale, height * scale, scale
        self.samples = samples
        self.px = [[(0, 0, 0, 0)] * self.w for _ in range(self.h)]
        self.ox = 0  # where the shapes' x = 0 lies, in logical units


    def _blend(self, x, y, color, coverage):
        if coverage <= 0:
            return
        r, g, b, a = color
        a = a / 255.0 * coverage
        dr, dg, db, da = self.px[y][x]
        da /= 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        mix = lambda s, d: int(round((s * a + d * da * (1 - a)) / oa))
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), int(round(oa * 255)))

    def fill(self, inside, bbox, color):
        """Fills where inside(x, y) holds (logical units), within bbox."""
        if self.ox:
            ox, shape = self.ox, inside
            inside = lambda x, y: shape(x - ox, y)
            bbox = (bbox[0] + ox, bbox[1], bbox[2] + ox, bbox[3])
        s = self.s
        x0 = max(0, int(math.floor(bbox[0] * s)))
        y0 = max(0, int(math.floor(bbox[1] * s)))
        x1 = min(self.w, int(math.ceil(bbox[2] * s)))
        y1 = min(self.h, int(math.ceil(bbox[3] * s)))
        n = self.samples
        step = 1.0 / (n * s)
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(px / s + (sx + 0.5) * step, py / s + (sy + 0.5) * step):
                            hits += 1
                self._blend(px, py, color, hits / (n * n))

    def rect(self, x0, y0, x1, y1, color):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1), color)

    def frame(self, x0, y0, x1, y1, color, width=1.0):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1 and not (
            x0 + width <= x < x1 - width and y0 + width <= y < y1 - width),
            (x0, y0, x1, y1), color)

    def circle(self, cx, cy, r, color):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), color)

    def ring(self, cx, cy, r, width, color):
        inner = r - width
        self.fill(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), color)

    def poly(self, points, color):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            odd = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def line(self, xa, ya, xb, yb, width, color):
        """A stroke with round ends."""
        r = width / 2.0
        dx, dy = xb - xa, yb - ya
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / length2))
            return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= r * r

        self.fill(inside, (min(xa, xb) - r, min(ya, yb) - r, max(xa, xb) + r,
                           max(ya, yb) + r), color)

    def arc(self, cx, cy, r, start, end, width, color):
        steps = 12
        pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                cy + r * math.sin(math.radians(start + (end - start) * i / steps)))
               for i in range(steps + 1)]
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], width, color)

    def png(self):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# --- shapes shared by several pictures (16x16 unless said) ---------------------------

def document(c, fill=WHITE, edge=INK, x=3, y=1, w=10, h=14):
    fold = 3
    outline = [(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)]
    c.poly(outline, edge)
    c.poly([(x + 1, y + 1), (x + w - fold - 0.4, y + 1), (x + w - 1, y + fold + 0.4),
            (x + w - 1, y + h - 1), (x + 1, y + h - 1)], fill)
    c.poly([(x + w - fold, y), (x + w, y + fold), (x + w - fold, y + fold)], edge)


def folder(c, fill=FOLDER, edge=FOLDER_EDGE, x=1, y=3, w=14, h=11):
    c.poly([(x, y), (x + 5, y), (x + 6.5, y + 2), (x + w, y + 2), (x + w, y + h),
            (x, y + h)], edge)
    c.poly([(x + 1, y + 3), (x + w - 1, y + 3), (x + w - 1, y + h - 1), (x + 1, y + h - 1)],
           fill)


def badge(c, color, cx=12.5, cy=12.5, r=3.2):
    c.circle(cx, cy, r + 0.8, WHITE)
    c.circle(cx, cy, r, color)


def equal_sign(c, color, cx, cy, half=2.2):
    c.line(cx - half, cy - 1.2, cx + half, cy - 1.2, 1.2, color)
    c.line(cx - half, cy + 1.2, cx + half, cy + 1.2, 1.2, color)


def arrow(c, xa, ya, xb, yb, color, width=1.8, head=3.2):
    ang = math.atan2(yb - ya, xb - xa)
    bx, by = xb - math.cos(ang) * head * 0.8, yb - math.sin(ang) * head * 0.8
    c.line(xa, ya, bx, by, width, color)
    left = (xb - head * math.cos(ang - 0.55), yb - head * math.sin(ang - 0.55))
    right = (xb - head * math.cos(ang + 0.55), yb - head * math.sin(ang + 0.55))
    c.poly([(xb, yb), left, right], color)


def mark_corner(c):
    """The small red flag that the *_mark variants add."""
    c.poly([(10, 0), (16, 0), (16, 6)], RED)


def loading_dots(c, x0, y0=8, color=BLUE):
    for i in range(3):
        c.circle(x0 + i * 3.2, y0, 1.1, color)


# --- status marks of folder rows -------------------------------------------------------

def file_with(fill, sign=None):
    def draw(c):
        document(c, fill=WHITE)
        if fill:
            c.rect(4, 9, 12, 14, fill)
        if sign:
            sign(c)
    return draw


def folder_with(fill, mark=False, empty=False):
    def draw(c):
        folder(c, fill=WHITE if empty else fill)
        if mark:
            mark_corner(c)
    return draw


def absent_file(c):
    c.frame(3, 1, 13, 15, LIGHT)


def absent_folder(c, mark=False):
    c.frame(1, 5, 15, 14, LIGHT)
    c.rect(1, 3, 6, 5, LIGHT)
    if mark:
        mark_corner(c)


def unreadable(base):
    def draw(c):
        base(c)
        badge(c, RED)
        c.line(12.5, 10.6, 12.5, 13.0, 1.2, WHITE)
        c.circle(12.5, 14.4, 0.6, WHITE)
    return draw


def newer(c):
    file_with(ORANGE)(c)
    arrow(c, 8, 13.5, 8, 3.5, ORANGE)


def older(c):
    file_with(BLUE)(c)
    arrow(c, 8, 3.5, 8, 13.5, BLUE)


def same_time_different(c):
    file_with(PURPLE)(c)
    c.ring(8, 6, 2.6, 1.0, PURPLE)


def contents_different(c):
    file_with(RED)(c)
    equal_sign(c, RED, 8, 5.5)
    c.line(9.5, 2.5, 6.5, 8.5, 1.0, RED)


def file_equal(c):
    file_with(GREEN)(c)
    equal_sign(c, GREEN, 8, 5.5)


def folder_equal(mark):
    def draw(c):
        folder_with(GREEN, mark)(c)
        equal_sign(c, WHITE, 8, 9.5)
    return draw


def folder_different(mark):
    def draw(c):
        folder_with(RED, mark)(c)
        c.line(8, 7.5, 8, 10, 1.4, WHITE)
        c.circle(8, 12, 0.8, WHITE)
    return draw


def root_folder(mark):
    def draw(c):
        folder_with(BLUE)(c)
        c.poly([(8, 6.5), (11.5, 9.5), (10, 9.5), (10, 12), (6, 12), (6, 9.5), (4.5, 9.5)],
               WHITE)
        if mark:
            mark_corner(c)
    return draw


def side_by_side(left, right):
    """A 32x16 picture: the state of the left file beside that of the right one."""
    def draw(c):
        left(c)
        c.ox = 16
        right(c)
        c.ox = 0
    return draw


def file_absent_sync(c):
    absent_file(c)
    arrow(c, 3, 8, 13, 8, BLUE)


def drop_down_sync(c):
    c.poly([(3, 6), (13, 6), (8, 11)], INK)


# --- rows being loaded -------------------------------------------------------------------

def loading(shape, three_way=False, mark=False):
    def draw(c):
        shape(c)
        if three_way:
            loading_dots(c, 17.5)
        else:
            c.circle(12.5, 12.5, 3.6, WHITE)
            loading_dots(c, 10.3, 12.5)
        if mark:
            mark_corner(c)
    return draw


# --- merge buttons -----------------------------------------------------------------------

def merge_button(kind, enabled):
    color = BLUE if enabled else LIGHT
    bar = INK if enabled else LIGHT

    def draw(c):
        if kind == "RightToLeftBefore":
            c.rect(2, 2, 14, 3.5, bar)
            arrow(c, 14, 9, 2, 9, color)
        elif kind == "RightToLeftAfter":
            c.rect(2, 12.5, 14, 14, bar)
            arrow(c, 14, 7, 2, 7, color)
        elif kind == "LeftToRightBefore":
            c.rect(2, 2, 14, 3.5, bar)
            arrow(c, 2, 9, 14, 9, color)
        elif kind == "LeftToRightAfter":
            c.rect(2, 12.5, 14, 14, bar)
            arrow(c, 2, 7, 14, 7, color)
        elif kind == "FromRightFrame":
            c.frame(9, 2, 15, 14, bar)
            arrow(c, 11, 8, 1.5, 8, color)
        elif kind == "FromLeftFrame":
            c.frame(1, 2, 7, 14, bar)
            arrow(c, 5, 8, 14.5, 8, color)
        elif kind == "Down_arrow":
            arrow(c, 8, 2, 8, 14, color)
        elif kind == "Up_merge":
            arrow(c, 8, 14, 8, 2, color)
    return draw


# --- comparison-result marks (24x11) ----------------------------------------------------

RESULT_COLORS = {"Diff": RED, "Match": GREEN, "Nothing": LIGHT}


def result_mark(parts):
    def draw(c):
        width = 24.0 / len(parts)
        for i, part in enumerate(parts):
            c.rect(i * width + 1, 2, (i + 1) * width - 1, 9, RESULT_COLORS[part])
    return draw


def progress_mark(segments):
    def draw(c):
        for i in range(segments * 2 + 1):
            c.circle(3 + i * 18.0 / (segments * 2), 5.5, 1.3, BLUE)
    return draw


def cannot_open(segments):
    def draw(c):
        width = 24.0 / segments
        for i in range(segments):
            cx = (i + 0.5) * width
            c.line(cx - 2.5, 3, cx + 2.5, 8, 1.5, RED)
            c.line(cx - 2.5, 8, cx + 2.5, 3, 1.5, RED)
    return draw


# --- upload dialog check boxes and remote tree ------------------------------------------

def check_box(is_folder, changed, state):
    def draw(c):
        if is_folder:
            folder(c, fill=ORANGE if changed else FOLDER, x=6, y=4, w=10, h=9)
        else:
            document(c, fill=(255, 226, 190, 255) if changed else WHITE, x=8, y=2, w=7, h=12)
        c.rect(0.5, 4, 8, 11.5, INK)
        c.rect(1.5, 5, 7, 10.5, WHITE)
        if state == "PC":
            c.rect(2.5, 6, 6, 9.5, GREY)
        elif state == "CH":
            c.line(2.3, 7.8, 3.8, 9.3, 1.3, GREEN)
            c.line(3.8, 9.3, 6.5, 5.7, 1.3, GREEN)
    return draw


def ftp_account(c):
    c.circle(8, 8, 6.5, BLUE)
    c.ring(8, 8, 6.5, 0.8, INK)
    c.line(1.8, 8, 14.2, 8, 0.8, WHITE)
    c.arc(8, 8, 6, 0, 360, 0.1, BLUE)
    c.fill(lambda x, y: abs(((x - 8) / 2.6) ** 2 + ((y - 8) / 6.2) ** 2 - 1) < 0.18,
           (1, 1, 15, 15), WHITE)


# --- message-box icons (32x32) ----------------------------------------------------------

def info_letter(c, color=WHITE):
    c.circle(16, 9.5, 2.2, color)
    c.line(16, 14.5, 16, 24, 3.6, color)


def icon_inform(c):
    c.circle(16, 16, 14, BLUE)
    info_letter(c)


def icon_information(c):
    c.poly([(4, 2), (28, 2), (30, 4), (30, 28), (28, 30), (4, 30), (2, 28), (2, 4)], BLUE)
    c.rect(4, 4, 28, 28, WHITE)
    info_letter(c, BLUE)


def icon_error(c):
    c.circle(16, 16, 14, RED)
    c.line(10.5, 10.5, 21.5, 21.5, 3.4, WHITE)
    c.line(10.5, 21.5, 21.5, 10.5, 3.4, WHITE)


def icon_hand(c):
    pts = [(16 + 14.5 * math.cos(math.radians(22.5 + 45 * i)),
            16 + 14.5 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    c.poly(pts, RED)
    c.rect(8, 13.5, 24, 18.5, WHITE)


def icon_exclamation(c):
    c.poly([(16, 2), (30.5, 28.5), (1.5, 28.5)], YELLOW)
    c.line(16, 11, 16, 20, 3.2, INK)
    c.circle(16, 24.5, 1.9, INK)


def icon_question(c):
    c.circle(16, 16, 14, BLUE)
    c.arc(16, 12, 4.5, 180, 405, 3.2, WHITE)
    c.line(19.2, 15.2, 16, 18, 3.2, WHITE)
    c.line(16, 18, 16, 19.5, 3.2, WHITE)
    c.circle(16, 24.5, 2.0, WHITE)


# --- new-session banner (460x70) ---------------------------------------------------------

# The banner's picture only, on a transparent ground: the window showing it paints the
# ground and the words in the theme's colours, in the user's language.
def banner(c):
    for i, x in enumerate((20, 46)):
        c.rect(x, 12, x + 22, 58, (120, 120, 120, 255))
        c.rect(x + 1, 13, x + 21, 57, WHITE)
        for row in range(5):
            color = RED if (row + i) % 3 == 0 else LIGHT
            c.rect(x + 4, 18 + row * 7, x + 18, 21 + row * 7, color)
    c.circle(86, 48, 10, GREEN)
    c.line(80, 48, 92, 48, 3, WHITE)
    c.line(86, 42, 86, 54, 3, WHITE)


# --- the picture table -------------------------------------------------------------------

# --- the customisation dialogs' buttons and list pictures ----------------------------------

def move_arrow(pointing_left):
    def draw(c):
        if pointing_left:
            arrow(c, 13, 8, 3, 8, BLUE, width=2.4, head=5)
        else:
            arrow(c, 3, 8, 13, 8, BLUE, width=2.4, head=5)
    return draw


def separator_bar(c):
    c.line(2, 8, 14, 8, 1.6, GREY)
    c.line(8, 3, 8, 13, 1.0, LIGHT)


def green_plus(c):
    c.circle(8, 8, 6.5, GREEN)
    c.line(4.5, 8, 11.5, 8, 2.0, WHITE)
    c.line(8, 4.5, 8, 11.5, 2.0, WHITE)


def page_with_pencil(c):
    document(c, x=2, y=1, w=9, h=13)
    c.line(5.5, 12.5, 13.5, 4.5, 2.4, ORANGE)
    c.poly([(4.2, 14), (5, 11.6), (6.6, 13.2)], INK)


def nothing(c):
    pass



# --- the preferences pages (32x32) and the page tree button -------------------------------

def text_lines(c, x0, x1, y0, rows, colors, step=3):
    for row in range(rows):
        c.line(x0, y0 + row * step, x1, y0 + row * step, 1.4, colors[row % len(colors)])


def page_compare(c):
    for x, mark in ((2, RED), (17, GREEN)):
        document(c, x=x, y=3, w=13, h=26)
        text_lines(c, x + 3, x + 9, 10, 5, (GREY, mark, GREY, GREY, GREY))


def page_ignore_options(c):
    document(c, x=4, y=2, w=20, h=27)
    text_lines(c, 8, 20, 10, 5, (GREY, LIGHT, GREY, LIGHT))
    badge(c, RED, cx=23, cy=23, r=6)
    c.line(19.5, 23, 26.5, 23, 2.4, WHITE)


def page_sessions(c):
    for i, edge in enumerate((GREY, GREY, INK)):
        x, y = 2 + i * 5, 2 + i * 5
        c.rect(x, y, x + 20, y + 17, edge)
        c.rect(x + 1, y + 4, x + 19, y + 16, WHITE)
        c.rect(x + 1, y + 1, x + 19, y + 3, BLUE if i == 2 else LIGHT)


def page_display(c):
    c.rect(2, 4, 30, 23, INK)
    c.rect(4, 6, 28, 21, (120, 170, 230, 255))
    c.rect(13, 23, 19, 27, GREY)
    c.rect(9, 27, 23, 29, INK)


def page_layout(c):
    c.rect(2, 3, 30, 29, INK)
    c.rect(3, 4, 29, 8, BLUE)
    c.rect(3, 9, 12, 28, WHITE)
    c.rect(13, 9, 29, 18, WHITE)
    c.rect(13, 19, 29, 28, (225, 236, 250, 255))


def page_date_time(c):
    c.circle(16, 16, 13.5, INK)
    c.circle(16, 16, 12, WHITE)
    for i in range(12):
        a = math.radians(30 * i)
        c.circle(16 + 10 * math.cos(a), 16 + 10 * math.sin(a), 0.8, GREY)
    c.line(16, 16, 16, 8, 2.2, INK)
    c.line(16, 16, 22, 19, 1.6, RED)
    c.circle(16, 16, 1.6, INK)


def page_file_handling(c):
    folder(c, x=1, y=6, w=24, h=20)
    document(c, x=14, y=10, w=14, h=19)
    text_lines(c, 17, 24, 17, 3, (GREY,))


def page_backup_save(c):
    c.poly([(3, 3), (25, 3), (29, 7), (29, 29), (3, 29)], BLUE)
    c.rect(8, 3, 23, 12, LIGHT)
    c.rect(18, 4.5, 21, 10.5, INK)
    c.rect(7, 17, 25, 29, WHITE)
    text_lines(c, 10, 22, 21, 3, (GREY,))


def page_toolbars_menus(c):
    c.rect(2, 3, 30, 11, INK)
    c.rect(3, 4, 29, 10, LIGHT)
    for i, color in enumerate((BLUE, GREEN, ORANGE, RED)):
        c.rect(4.5 + i * 6, 5, 8.5 + i * 6, 9, color)
    c.rect(6, 12, 24, 30, INK)
    c.rect(7, 13, 23, 29, WHITE)
    c.rect(7, 18, 23, 22, (196, 218, 244, 255))
    text_lines(c, 9, 20, 15.5, 4, (GREY,), step=4.3)


def page_key_mapping(c):
    c.rect(1, 8, 31, 25, INK)
    c.rect(2, 9, 30, 24, LIGHT)
    for row, (x0, keys) in enumerate(((3.5, 7), (5, 6), (3.5, 7))):
        for k in range(keys):
            x = x0 + k * 3.8
            c.rect(x, 10.5 + row * 3.6, x + 2.8, 13.1 + row * 3.6, WHITE)
    c.rect(8, 21, 24, 23, WHITE)


def page_ftp(c):
    c.circle(16, 16, 13.5, INK)
    c.circle(16, 16, 12.5, BLUE)
    c.line(3.5, 16, 28.5, 16, 1.2, WHITE)
    c.line(16, 3.5, 16, 28.5, 1.2, WHITE)
    c.fill(lambda x, y: abs(((x - 16) / 5.5) ** 2 + ((y - 16) / 12.5) ** 2 - 1) < 0.16,
           (2, 2, 30, 30), WHITE)
    c.line(5.5, 10, 26.5, 10, 1.0, WHITE)
    c.line(5.5, 22, 26.5, 22, 1.0, WHITE)


def page_find_duplicates(c):
    document(c, x=2, y=2, w=15, h=21)
    text_lines(c, 5, 12, 9, 4, (GREY,))
    document(c, x=11, y=9, w=15, h=21)
    text_lines(c, 14, 21, 16, 4, (GREY,))
    badge(c, GREEN, cx=24, cy=24, r=6)
    c.line(20.8, 22.3, 27.2, 22.3, 1.6, WHITE)
    c.line(20.8, 25.7, 27.2, 25.7, 1.6, WHITE)


def tree_button(shown):
    def draw(c):
        c.line(3, 2.5, 3, 12.5, 1.0, GREY)
        for y in (4, 8.5, 12.5):
            c.line(3, y, 5.5, y, 1.0, GREY)
            c.rect(5.5, y - 1.2, 8, y + 1.2, BLUE)
        if shown:
            arrow(c, 15, 8, 9.5, 8, INK, width=1.6, head=3.4)
        else:
            arrow(c, 9.5, 8, 15, 8, INK, width=1.6, head=3.4)
    return draw


def pictures():
    """(name, width, height, draw) for every built-in picture."""
    table = []
    add = lambda name, draw, w=16, h=16: table.append((name, w, h, draw))

    add("folder_load_xpm", loading(folder))
    add("folder_load_mark_xpm", loading(folder, mark=True))
    add("folder_load3way_xpm", loading(folder, three_way=True), 24)
    add("folder_load3way_mark_xpm", loading(folder, three_way=True, mark=True), 24)
    add("file_folder_absent_load_xpm", loading(absent_file))
    add("file_folder_absent_load3way_xpm", loading(absent_file, three_way=True), 24)
    add("file_load_xpm", loading(document))
    add("file_load3way_xpm", loading(document, three_way=True), 24)

    add("drop_down_sync", drop_down_sync)
    add("file_absent", absent_file)
    add("file_absent_sync", file_absent_sync)
    add("folder_absent", absent_folder)
    add("file_contents_different", contents_different)
    add("file_equal", file_equal)
    add("file_newer", newer)
    add("file_older", older)
    add("file_present", file_with(None))
    add("folder_different", folder_different(False))
    add("folder_empty", folder_with(None, empty=True))
    add("folder_equal", folder_equal(False))
    add("folder_present", folder_with(FOLDER))
    add("root_folder", root_folder(False))
    add("folder_absent_mark", lambda c: absent_folder(c, mark=True))
    add("folder_different_mark", folder_different(True))
    add("folder_empty_mark", folder_with(None, mark=True, empty=True))
    add("folder_equal_mark", folder_equal(True))
    add("folder_present_mark", folder_with(FOLDER, mark=True))
    add("root_folder_mark", root_folder(True))
    add("same_time_different_contains", same_time_different)
    # The states of the synchronisation rules, left file beside right file.
    for name, left, right in (("file_newer_older", newer, older),
                              ("file_older_newer", older, newer),
                              ("file_present_absent", file_with(None), absent_file),
                              ("file_absent_present", absent_file, file_with(None)),
                              ("same_time_different_contains_same_time_different_contains",
                               same_time_different, same_time_different),
                              ("file_equal_equal", file_equal, file_equal)):
        add(name, side_by_side(left, right), 32)

    kinds = ["RightToLeftBefore", "RightToLeftAfter", "LeftToRightBefore", "LeftToRightAfter",
             "FromRightFrame", "FromLeftFrame", "Down_arrow", "Up_merge"]
    for kind in kinds:
        add(kind + "_png", merge_button(kind, True))
    for kind in kinds:
        add("dis" + kind + "_png", merge_button(kind, False))

    for name in ("Diff", "Match", "Nothing"):
        add(name, result_mark([name]), 24, 11)
    for first in ("Diff", "Match", "Nothing"):
        for second in ("Diff", "Match", "Nothing"):
            add(first + second, result_mark([first, second]), 24, 11)
    add("Progress2Way", progress_mark(1), 24, 11)
    add("Progress3Way", progress_mark(2), 24, 11)
    add("CanNotOpen2Way", cannot_open(2), 24, 11)
    add("CanNotOpen3Way", cannot_open(3), 24, 11)

    for kind, is_folder, states in (("D", True, ("UC", "PC", "CH")),
                                    ("F", False, ("UC", "CH"))):
        for variant in ("M", "N"):
            for state in states:
                add(kind + variant + "_" + state, check_box(is_folder, variant == "M", state))

    add("FTP_ACC", ftp_account)
    add("FTP_DIR", lambda c: folder(c, fill=(120, 170, 230, 255), edge=BLUE))
    add("FTP_FILE", lambda c: document(c, fill=(225, 236, 250, 255), edge=BLUE))

    add("ICON_INFORM", icon_inform, 32, 32)
    add("ICON_ERROR", icon_error, 32, 32)
    add("ICON_HAND", icon_hand, 32, 32)
    add("ICON_EXCLAMATION", icon_exclamation, 32, 32)
    add("ICON_QUESTION", icon_question, 32, 32)
    add("ICON_INFORMATION", icon_information, 32, 32)

    for suffix in ("", "_de", "_es", "_fr", "_it", "_ja", "_ko", "_zh"):
        add("Open_New_Session" + suffix, banner, 460, 70)

    # A side of a folder row that could not be read.
    add("file_error", unreadable(file_with(None)))
    add("folder_error", unreadable(folder_with(FOLDER)))
    add("move_left", move_arrow(True))
    add("move_right", move_arrow(False))
    add("separator_item", separator_bar)
    add("menu_add", green_plus)
    add("menu_rename", page_with_pencil)
    add("menu_empty", nothing)
    # The preferences dialog's page pictures, in page order, and its tree button.
    for name, draw in (("page_compare", page_compare),
                       ("page_ignore_options", page_ignore_options),
                       ("page_sessions", page_sessions), ("page_display", page_display),
                       ("page_layout", page_layout), ("page_date_time", page_date_time),
                       ("page_file_handling", page_file_handling),
                       ("page_backup_save", page_backup_save),
                       ("page_toolbars_menus", page_toolbars_menus),
                       ("page_key_mapping", page_key_mapping), ("page_ftp", page_ftp),
                       ("page_find_duplicates", page_find_duplicates)):
        add(name, draw, 32, 32)
    add("tree_shown", tree_button(True))
    add("tree_hidden", tree_button(False))
    return table


# --- the command strips ------------------------------------------------------------------

CMD_DIR = os.path.join(OUT_DIR, "commands")
CMD_INC = os.path.join(ROOT, "app", "menus", "wx", "CommandStripsData.inc")
CMD_SIZES = (16, 32, 64)
PRESSED = (196, 218, 244, 255)
PRESSED_EDGE = (70, 120, 200, 255)


def command_picture(job):
    """The RGBA rows of one command picture at one size."""
    import command_pictures
    index, size = job
    _, name = command_pictures.strip_order()[index]
    scale = size // 16
    canvas = Canvas(16, 16, scale, samples=4 if scale == 1 else 2)
    command_pictures.picture(name)(canvas)
    return canvas.px


def disabled_pixel(p):
    r, g, b, a = p
    grey = int(0.3 * r + 0.59 * g + 0.11 * b)
    grey = 150 + (grey - 150) // 3
    return (grey, grey, grey, a * 45 // 100)


def toggled_rows(rows, size):
    """The picture over the pressed-button face."""
    face = Canvas(16, 16, size // 16, samples=2)
    face.rect(0, 0, 16, 16, PRESSED_EDGE)
    face.rect(0.8, 0.8, 15.2, 15.2, PRESSED)
    out = []
    for face_row, row in zip(face.px, rows):
        line = []
        for (fr, fg, fb, fa), (r, g, b, a) in zip(face_row, row):
            k = a / 255.0
            line.append((int(r * k + fr * (1 - k)), int(g * k + fg * (1 - k)),
                         int(b * k + fb * (1 - k)), max(a, fa)))
        out.append(line)
    return out


def file_view_picture(job):
    import command_pictures
    index, size = job
    scale = size // 16
    canvas = Canvas(16, 16, scale, samples=4 if scale == 1 else 2)
    command_pictures.FILE_VIEW[index](canvas)
    return canvas.px


def strip_png(pictures, size):
    strip = Canvas(16 * len(pictures), 16, size // 16)
    strip.px = [sum((picture[y] for picture in pictures), []) for y in range(size)]
    return strip.png()


def command_strips():
    """Draws the command strips and writes them with their compiled-in copy."""
    import multiprocessing
    import command_pictures
    count = len(command_pictures.strip_order())
    os.makedirs(CMD_DIR, exist_ok=True)
    lines = ["// Generated by scripts/draw_bitmaps.py; do not edit.", "",
             "struct CommandStrip", "{", "    const unsigned char* bytes;",
             "    std::size_t length;", "};", ""]
    names = {}
    with multiprocessing.Pool(3) as pool:
        for size in CMD_SIZES:
            normal = pool.map(command_picture, [(i, size) for i in range(count)])
            states = {"N": normal,
                      "D": [[[disabled_pixel(p) for p in row] for row in picture]
                            for picture in normal],
                      "T": [toggled_rows(picture, size) for picture in normal]}
            for state, pictures in states.items():
                data = strip_png(pictures, size)
                name = "CMDBAR%d%s" % (size, state)
                with open(os.path.join(CMD_DIR, name + ".png"), "wb") as f:
                    f.write(data)
                lines.append("const unsigned char k_%s[] = {%s};"
                             % (name, ",".join(str(b) for b in data)))
                names[(state, size)] = name
        for size in (16, 32):
            pictures = pool.map(file_view_picture,
                                [(i, size) for i in range(len(command_pictures.FILE_VIEW))])
            data = strip_png(pictures, size)
            name = "FILEVIEW%d" % size
            with open(os.path.join(CMD_DIR, name + ".png"), "wb") as f:
                f.write(data)
            lines.append("const unsigned char k_%s[] = {%s};"
                         % (name, ",".join(str(b) for b in data)))
    lines.append("")
    lines.append("// The file-view pictures of the art provider, 16 and 32 pixels.")
    lines.append("const CommandStrip k_fileViewStrips[2] = {{k_FILEVIEW16, sizeof k_FILEVIEW16},"
                 " {k_FILEVIEW32, sizeof k_FILEVIEW32}};")
    lines.append("")
    lines.append("// [state: normal, disabled, toggled][size: 16, 32, 64]")
    lines.append("const CommandStrip k_commandStrips[3][3] = {")
    for state in "NDT":
        row = ", ".join("{k_%s, sizeof k_%s}" % (names[(state, size)], names[(state, size)])
                        for size in CMD_SIZES)
        lines.append("    {%s}," % row)
    lines.append("};")
    with open(CMD_INC, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    import sys
    if sys.argv[1:] == ["commands"]:
        command_strips()
        return
    os.makedirs(OUT_DIR, exist_ok=True)
    cache = {}
    lines = ["// Generated by scripts/draw_bitmaps.py; do not edit.", ""]
    entries = []
    for index, (name, w, h, draw) in enumerate(pictures()):
        images = []
        for scale, suffix in ((1, ""), (2, "@2x")):
            key = (draw, w, h, scale)
            if key not in cache:
                canvas = Canvas(w, h, scale)
                draw(canvas)
                cache[key] = canvas.png()
            data = cache[key]
            with open(os.path.join(OUT_DIR, name + suffix + ".png"), "wb") as f:
                f.write(data)
            images.append(data)
        for part, data in zip(("n", "d"), images):
            body = ",".join(str(b) for b in data)
            lines.append("static const unsigned char k_png%d%s[] = {%s};" % (index, part, body))
        entries.append('    {"%s", k_png%dn, sizeof k_png%dn, k_png%dd, sizeof k_png%dd},'
                       % (name, index, index, index, index))
    lines.append("")
    lines.append("static const BuiltInPicture k_pictures[] = {")
    lines.extend(entries)
    lines.append("};")
    with open(INC_FILE, "w") as f:
        f.write("\n".join(lines) + "\n")
    command_strips()


if __name__ == "__main__":
    main()
