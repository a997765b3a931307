"""The command pictures: one simple picture per command, drawn on a 16-unit canvas.

The strip order is the command-to-image table in app/menus/CommandImageTable.cpp;
draw_bitmaps.py reads it and draws every picture at 16, 32 and 64 pixels. Each picture
shows one idea with a few bold shapes so that it still reads at 16 pixels.
"""
import math
import os
import re

from draw_bitmaps import (BLUE, FOLDER, FOLDER_EDGE, GREEN, GREY, INK, LIGHT, ORANGE, PURPLE,
                          RED, WHITE, YELLOW, arrow, document, folder)

TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                     "app", "menus", "CommandImageTable.cpp")
TEAL = (30, 150, 150, 255)
PANE = (232, 238, 246, 255)
DARK = (40, 40, 40, 255)


def strip_order():
    """(id, name) of every picture, in strip order."""
    rows = re.findall(r"^\s*(\d+),\s*// \d+ (\S+)", open(TABLE).read(), re.M)
    return [(int(number), name) for number, name in rows]


# --- motifs ------------------------------------------------------------------------------

def digit(c, n, x, y, color=INK, size=5.0, width=1.3):
    """1, 2 or 3 as strokes in a box of size x size units at (x, y)."""
    h, w = size, size * 0.62
    if n == 1:
        c.line(x + w * 0.3, y + h * 0.25, x + w * 0.6, y, width, color)
        c.line(x + w * 0.6, y, x + w * 0.6, y + h, width, color)
    elif n == 2:
        c.arc(x + w / 2, y + h * 0.28, w * 0.45, 190, 380, width, color)
        c.line(x + w * 0.92, y + h * 0.4, x, y + h, width, color)
        c.line(x, y + h, x + w, y + h, width, color)
    else:
        c.arc(x + w / 2, y + h * 0.27, w * 0.42, 200, 450, width, color)
        c.arc(x + w / 2, y + h * 0.73, w * 0.45, 270, 520, width, color)


def number_badge(c, n, color=BLUE):
    c.circle(12.2, 11.8, 3.9, WHITE)
    c.circle(12.2, 11.8, 3.3, color)
    digit(c, n, 11.05, 9.8, WHITE, 4.0, 1.1)


def plus_badge(c, color=GREEN):
    c.circle(12.2, 11.8, 3.9, WHITE)
    c.circle(12.2, 11.8, 3.3, color)
    c.line(10.3, 11.8, 14.1, 11.8, 1.2, WHITE)
    c.line(12.2, 9.9, 12.2, 13.7, 1.2, WHITE)


def cross_badge(c, color=RED):
    c.circle(12.2, 11.8, 3.9, WHITE)
    c.circle(12.2, 11.8, 3.3, color)
    c.line(10.8, 10.4, 13.6, 13.2, 1.2, WHITE)
    c.line(13.6, 10.4, 10.8, 13.2, 1.2, WHITE)


def cloud_badge(c):
    c.circle(11.0, 12.6, 2.4, WHITE)
    c.circle(13.6, 12.2, 2.6, WHITE)
    c.circle(10.9, 12.6, 1.9, BLUE)
    c.circle(13.5, 12.2, 2.1, BLUE)
    c.rect(10.9, 12.6, 13.5, 14.7, BLUE)


def text_lines(c, x0, x1, y0, rows, color=GREY, gap=2.2):
    for i in range(rows):
        c.line(x0, y0 + i * gap, x1 - (i % 2) * 1.5, y0 + i * gap, 0.9, color)


def text_page(c, x=3, y=1, w=10, h=14, fill=WHITE):
    document(c, fill=fill, x=x, y=y, w=w, h=h)
    text_lines(c, x + 2, x + w - 2, y + 4.5, int((h - 5) // 2.2))


def panes(c, count=2, vertical=True, fills=None):
    """A window split into panes side by side (vertical) or stacked."""
    c.rect(1, 2, 15, 14, INK)
    c.rect(2, 3.5, 14, 13, WHITE)
    c.rect(1, 2, 15, 3.5, INK)
    fills = fills or [PANE] * count
    for i in range(count):
        if vertical:
            span = 12.0 / count
            c.rect(2 + i * span + (0.5 if i else 0), 3.5, 2 + (i + 1) * span - 0.5, 13, fills[i])
        else:
            span = 9.5 / count
            c.rect(2, 3.5 + i * span + (0.5 if i else 0), 14, 3.5 + (i + 1) * span - 0.5, fills[i])


def merge_arrow(c, rightwards, color=BLUE):
    """Two panes with an arrow from one to the other."""
    panes(c, 2)
    if rightwards:
        arrow(c, 3, 8.2, 13.2, 8.2, color, 2.0, 3.6)
    else:
        arrow(c, 13, 8.2, 2.8, 8.2, color, 2.0, 3.6)


def merge_placed(rightwards, before):
    def draw(c):
        merge_arrow(c, rightwards)
        y = 4.8 if before else 11.6
        x0, x1 = (9, 13.5) if rightwards else (2.5, 7)
        c.rect(x0, y - 0.7, x1, y + 0.7, ORANGE)
    return draw


def disk(c, color=BLUE, x=1.5, y=1.5, s=13):
    c.poly([(x, y), (x + s - 2.5, y), (x + s, y + 2.5), (x + s, y + s), (x, y + s)], color)
    c.rect(x + 2.5, y, x + s - 3.5, y + 4.5, WHITE)
    c.rect(x + s - 6, y + 0.8, x + s - 4.5, y + 3.7, color)
    c.rect(x + 2, y + 7, x + s - 2, y + s - 1, WHITE)


def printer(c):
    c.rect(4, 1.5, 12, 6, WHITE)
    c.frame(4, 1.5, 12, 6, INK, 0.9)
    c.rect(1.5, 6, 14.5, 12, GREY)
    c.rect(4, 10, 12, 15, WHITE)
    c.frame(4, 10, 12, 15, INK, 0.9)
    c.circle(12.8, 7.8, 0.8, GREEN)


def magnifier(c, cx=6.5, cy=6.5, r=4.2, color=INK):
    c.ring(cx, cy, r, 1.6, color)
    c.circle(cx, cy, r - 1.6, (220, 235, 250, 200))
    d = r * 0.72
    c.line(cx + d, cy + d, cx + d + 4.3, cy + d + 4.3, 2.4, color)


def gear(c, color=GREY, cx=8, cy=8):
    for i in range(8):
        a = math.radians(i * 45)
        c.line(cx + 4.2 * math.cos(a), cy + 4.2 * math.sin(a),
               cx + 6.6 * math.cos(a), cy + 6.6 * math.sin(a), 2.4, color)
    c.circle(cx, cy, 4.8, color)
    c.circle(cx, cy, 2.0, WHITE)


def bars(c, colors):
    """Rows of a comparison: one bar per row in the given colours."""
    for i, color in enumerate(colors):
        y = 2.5 + i * 3.7
        c.rect(1.5, y, 7.2, y + 2.4, color)
        c.rect(8.8, y, 14.5, y + 2.4, color)


def circular_arrow(c, color=GREEN, cx=8, cy=8, r=5, start=-60, end=230, width=2.0):
    c.arc(cx, cy, r, start, end, width, color)
    a = math.radians(end)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    t = math.radians(end + 90)
    c.poly([(tip[0] + 3 * math.cos(t), tip[1] + 3 * math.sin(t)),
            (tip[0] + 2.2 * math.cos(a), tip[1] + 2.2 * math.sin(a)),
            (tip[0] - 2.2 * math.cos(a), tip[1] - 2.2 * math.sin(a))], color)


def undo_arrow(c, color=BLUE, y=0):
    c.arc(8.5, 9 + y, 4.5, -90, 90, 2.0, color)
    c.line(8.5, 4.5 + y, 5.5, 4.5 + y, 2.0, color)
    c.poly([(2, 4.5 + y), (6, 1.5 + y), (6, 7.5 + y)], color)
    c.line(8.5, 13.5 + y, 5, 13.5 + y, 2.0, color)


def flag(c, color=BLUE, x=4):
    c.line(x, 2, x, 14.5, 1.4, INK)
    c.poly([(x + 0.5, 2), (x + 9, 4.5), (x + 0.5, 7.5)], color)


def star(c, color=YELLOW, cx=8, cy=8.3, r=6.8):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 36)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    c.poly(points, color)


def eye(c, color=INK, crossed=False):
    c.poly([(1, 8), (4, 4.5), (8, 3.5), (12, 4.5), (15, 8), (12, 11.5), (8, 12.5), (4, 11.5)],
           color)
    c.poly([(2.6, 8), (5, 5.6), (8, 5), (11, 5.6), (13.4, 8), (11, 10.4), (8, 11), (5, 10.4)],
           WHITE)
    c.circle(8, 8, 2.6, BLUE)
    c.circle(8, 8, 1.1, DARK)
    if crossed:
        c.line(2, 14, 14, 2, 1.8, RED)


def globe(c, color=BLUE):
    c.circle(8, 8, 6.5, color)
    c.ring(8, 8, 6.5, 0.9, WHITE)
    c.line(1.5, 8, 14.5, 8, 0.8, WHITE)
    c.line(8, 1.5, 8, 14.5, 0.8, WHITE)
    c.ring(8, 8, 3.4, 0.8, WHITE)


def trash(c, color=GREY):
    c.rect(3, 3, 13, 4.5, color)
    c.rect(6.5, 1.5, 9.5, 3, color)
    c.poly([(4, 5), (12, 5), (11.2, 15), (4.8, 15)], color)
    for x in (6.3, 8, 9.7):
        c.line(x, 7, x, 13.2, 0.8, WHITE)


def tab(c, color=BLUE):
    c.poly([(1, 14), (1, 5), (2.5, 3), (8, 3), (9.5, 5), (15, 5), (15, 14)], color)
    c.rect(2.5, 6.5, 13.5, 12.5, WHITE)


def funnel(c, color=TEAL):
    c.poly([(1.5, 2), (14.5, 2), (9.5, 8.5), (9.5, 14), (6.5, 12.5), (6.5, 8.5)], color)


def terminal(c):
    c.rect(1, 2, 15, 14, DARK)
    c.line(3.5, 5.5, 6.5, 8, 1.3, GREEN)
    c.line(6.5, 8, 3.5, 10.5, 1.3, GREEN)
    c.line(8, 11, 12.5, 11, 1.3, GREEN)


def bits(c, color=INK, x=1, y=2):
    """A block of binary digits: ones as bars, zeros as rings."""
    for row in range(3):
        for col in range(4):
            cx, cy = x + 1.7 + col * 3.5, y + 2 + row * 4.2
            if (row * 4 + col) % 3 == 0:
                c.line(cx, cy - 1.4, cx, cy + 1.4, 1.3, color)
            else:
                c.ring(cx, cy, 1.45, 0.9, color)


def lightning(c, color=ORANGE):
    c.poly([(10, 0.5), (5.5, 8.5), (8.5, 8.5), (6, 15.5), (12, 6.5), (9, 6.5), (11.5, 0.5)], color)


def grid(c, rows=3, cols=3, color=INK, fill=WHITE):
    c.rect(1.5, 2, 14.5, 14, color)
    c.rect(2.3, 2.8, 13.7, 13.2, fill)
    for i in range(1, cols):
        x = 1.5 + 13.0 * i / cols
        c.line(x, 2.4, x, 13.6, 0.8, color)
    for i in range(1, rows):
        y = 2 + 12.0 * i / rows
        c.line(1.9, y, 14.1, y, 0.8, color)


def clock(c, color=INK):
    c.circle(8, 8, 6.6, color)
    c.circle(8, 8, 5.4, WHITE)
    c.line(8, 8, 8, 4.2, 1.3, color)
    c.line(8, 8, 11, 9.6, 1.3, color)


def pencil(c, color=ORANGE):
    c.poly([(3, 13), (4, 10), (12, 2), (14, 4), (6, 12)], color)
    c.poly([(3, 13), (4, 10), (6, 12)], INK)


def lock(c, color=INK):
    c.ring(8, 6, 3.4, 1.4, color)
    c.rect(3.5, 7, 12.5, 14.5, color)
    c.circle(8, 10.3, 1.2, WHITE)


def house(c, color=BLUE):
    c.poly([(1.5, 8), (8, 1.8), (14.5, 8)], color)
    c.rect(3.5, 7.5, 12.5, 14.5, color)
    c.rect(6.8, 10, 9.2, 14.5, WHITE)


def person(c, color=BLUE):
    c.circle(8, 5, 3.1, color)
    c.poly([(2.5, 15), (3.5, 10.5), (8, 9), (12.5, 10.5), (13.5, 15)], color)


def calendar(c, color=RED):
    c.rect(1.5, 3, 14.5, 14.5, INK)
    c.rect(2.3, 6, 13.7, 13.7, WHITE)
    c.rect(1.5, 3, 14.5, 6, color)
    for row in range(2):
        for col in range(4):
            c.rect(3.3 + col * 2.7, 7.5 + row * 3, 4.8 + col * 2.7, 9 + row * 3, GREY)


def tag(c, color, stripes):
    """A label tag whose colour and stripes tell the encodings apart."""
    c.poly([(1, 4), (11, 4), (15, 8), (11, 12), (1, 12)], color)
    c.circle(11.2, 8, 1.1, WHITE)
    for i in range(stripes):
        c.line(3 + i * 2, 6, 3 + i * 2, 10, 1.1, WHITE)


def pilcrow(c, color=INK):
    c.circle(6.5, 5.5, 3.5, color)
    c.rect(6.5, 2, 11, 3.4, color)
    c.rect(8.2, 2, 9.6, 14.5, color)
    c.rect(11, 2, 12.4, 14.5, color)


def columns(c, color=BLUE, highlight=None):
    c.rect(1.5, 2, 14.5, 14, INK)
    c.rect(2.3, 2.8, 13.7, 13.2, WHITE)
    for i in range(1, 4):
        c.line(1.5 + 3.25 * i, 2.4, 1.5 + 3.25 * i, 13.6, 0.8, INK)
    if highlight is not None:
        x = 1.5 + 3.25 * highlight
        c.rect(x + 0.6, 2.8, x + 2.7, 13.2, color)


def column_merge(rightwards, where):
    def draw(c):
        columns(c, (200, 220, 245, 255), 0 if rightwards else 3)
        if rightwards:
            arrow(c, 3, 8, 13, 8, BLUE, 1.8, 3.2)
        else:
            arrow(c, 13, 8, 3, 8, BLUE, 1.8, 3.2)
        if where:
            y = 4.5 if where == "before" else 11.5
            c.rect(5, y - 0.6, 11, y + 0.6, ORANGE)
    return draw


def cell_merge(rightwards):
    def draw(c):
        grid(c, 3, 2)
        c.rect(2.3 if rightwards else 8.4, 6.8, 7.6 if rightwards else 13.7, 9.2, YELLOW)
        if rightwards:
            arrow(c, 4, 8, 12.5, 8, BLUE, 1.6, 3)
        else:
            arrow(c, 12, 8, 3.5, 8, BLUE, 1.6, 3)
    return draw


def layered(*draws):
    def draw(c):
        for part in draws:
            part(c)
    return draw


def with_badge(base, badge, *args):
    return layered(base, lambda c: badge(c, *args))


def open_folder(c, fill=FOLDER):
    folder(c, fill=fill)
    c.poly([(3, 7), (15.5, 7), (13.5, 14), (1, 14)], (246, 214, 130, 255))


def three(shape):
    def draw(c):
        for i, (x, y) in enumerate(((0, 0), (2.5, 2.5), (5, 5))):
            shape(c, x, y, 10 if shape is doc_at else 11)
    return draw


def doc_at(c, x, y, size):
    document(c, x=x + 1, y=y + 0.5, w=size * 0.75, h=size * 0.95)


def folder_at(c, x, y, size):
    folder(c, x=x, y=y + 1, w=size, h=size * 0.75)


def two_docs(c, fill=WHITE):
    document(c, x=1, y=1, w=8.5, h=11, fill=fill)
    document(c, x=6.5, y=4, w=8.5, h=11, fill=fill)


def two_folders(c):
    folder(c, x=0.5, y=1.5, w=10, h=8)
    folder(c, x=5.5, y=6.5, w=10, h=8)


def generic(color):
    """The unnamed commands: a rounded command key."""
    def draw(c):
        c.circle(4, 4, 2.5, color)
        c.circle(12, 4, 2.5, color)
        c.circle(4, 12, 2.5, color)
        c.circle(12, 12, 2.5, color)
        c.rect(4, 1.5, 12, 14.5, color)
        c.rect(1.5, 4, 14.5, 12, color)
        c.circle(8, 8, 2.4, WHITE)
    return draw


def go(c):
    c.poly([(4, 2), (14, 8), (4, 14)], GREEN)


def stop(c):
    points = [(8 + 6.8 * math.cos(math.radians(22.5 + 45 * i)),
               8 + 6.8 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    c.poly(points, RED)
    c.rect(4.5, 6.8, 11.5, 9.2, WHITE)


def scroll_arrows(direction):
    def draw(c):
        panes(c, 2)
        if direction == "vertical":
            for x in (5, 11):
                arrow(c, x, 11.5, x, 4.5, BLUE, 1.4, 2.6)
                arrow(c, x, 5.5, x, 12.5, BLUE, 1.4, 2.6)
        elif direction == "horizontal":
            arrow(c, 5.5, 8, 13, 8, BLUE, 1.4, 2.6)
            arrow(c, 10.5, 8, 3, 8, BLUE, 1.4, 2.6)
        else:
            c.rect(2, 11, 14, 13, (200, 220, 245, 255))
            arrow(c, 8, 4, 8, 12.5, BLUE, 1.6, 3)
    return draw


def maximize(n):
    def draw(c):
        fills = [PANE] * 3
        fills[n - 1] = (150, 190, 235, 255)
        panes(c, 3, True, fills)
        digit(c, n, 2.8 + (n - 1) * 4, 5.5, INK, 4.5, 1.1)
    return draw


def difference_step(down, characters=False):
    def draw(c):
        if characters:
            for i, color in enumerate((GREY, RED, RED, GREY)):
                c.rect(1.5 + i * 3.4, 11, 4.2 + i * 3.4, 14, color)
            if down:
                arrow(c, 3, 6, 13, 6, BLUE, 1.8, 3.4)
            else:
                arrow(c, 13, 6, 3, 6, BLUE, 1.8, 3.4)
            return
        c.rect(1.5, 6.8, 8, 9.2, RED)
        if down:
            arrow(c, 12, 2, 12, 14.5, BLUE, 2.0, 3.8)
        else:
            arrow(c, 12, 14, 12, 1.5, BLUE, 2.0, 3.8)
    return draw


def tree(expand):
    def draw(c):
        c.line(3, 3, 3, 13, 1, GREY)
        for y in (4, 8.5, 13):
            c.line(3, y, 6, y, 1, GREY)
            c.rect(6.5, y - 1, 14.5, y + 1, INK if y == 4 else GREY)
        c.rect(0.8, 6.3, 5.2, 10.7, WHITE)
        c.frame(0.8, 6.3, 5.2, 10.7, INK, 0.8)
        c.line(1.8, 8.5, 4.2, 8.5, 1.0, INK)
        if expand:
            c.line(3, 7.3, 3, 9.7, 1.0, INK)
    return draw


def mode_with_cloud(base):
    return layered(base, cloud_badge)


# --- the picture of every command -------------------------------------------------------

def text_mode(c):
    document(c, x=0.5, y=1, w=8, h=12)
    document(c, x=7.5, y=3, w=8, h=12)
    text_lines(c, 2, 7, 5, 3)
    text_lines(c, 9, 14, 7, 3, RED)


def binary_fast(c):
    bits(c)
    lightning(c)


def binary_smart(c):
    bits(c)
    star(c, YELLOW, 12, 11.5, 4)


def PICTURES():
    p = {
        "ID_FILE_SAVE_RESULT": lambda c: disk(c),
        "ID_FILE_PRINT_RESULT": printer,
        "ID_FILE_PRINT_PREVIEW": layered(text_page, lambda c: magnifier(c, 8.5, 8.5, 3.6, BLUE)),
        "ID_VIEW_ALL": lambda c: bars(c, [GREEN, RED, GREEN, RED]),
        "ID_VIEW_DIFFERENCES": lambda c: bars(c, [RED, LIGHT, RED, LIGHT]),
        "ID_VIEW_MATCHING": lambda c: bars(c, [GREEN, LIGHT, GREEN, LIGHT]),
        "ID_MODE_TEXT_MODE": text_mode,
        "ID_MODE_BINARY_FAST": binary_fast,
        "ID_MODE_FOLDER": two_folders,
        "ID_WINDOW_VERTICAL_LAYOUT": lambda c: panes(c, 2, True),
        "ID_WINDOW_HORIZONTAL_LAYOUT": lambda c: panes(c, 2, False),
        "ID_EDIT_PREFERENCES": gear,
        "ID_VIEW_LINE_NUMBERS": layered(lambda c: [digit(c, n, 1.5, 1 + (n - 1) * 5, BLUE, 4, 1.0)
                                                   for n in (1, 2, 3)],
                                        lambda c: text_lines(c, 6.5, 15, 3, 3, GREY, 5)),
        "ID_VIEW_SYNCHRONIZE": layered(lambda c: circular_arrow(c, GREEN, 8, 8, 5, 200, 340),
                                       lambda c: circular_arrow(c, BLUE, 8, 8, 5, 20, 160)),
        "ID_EDIT_NEXT_DIFFERENCE": difference_step(True),
        "ID_EDIT_PREVIOUS_DIFFERENCE": difference_step(False),
        "ID_NOGRP_PARENT_DIRECTORY": layered(folder, lambda c: arrow(c, 8, 13, 8, 4.5, GREEN, 2, 3.6)),
        "ID_NOGRP_RECURSIVE_FOLDER_COMPARE": layered(
            lambda c: folder(c, x=0.5, y=1, w=11, h=8),
            lambda c: folder(c, x=4.5, y=7, w=11, h=8, fill=(250, 220, 150, 255))),
        "ID_MERGE_FIRST_TO_SECOND": lambda c: merge_arrow(c, True),
        "ID_MERGE_SECOND_TO_FIRST": lambda c: merge_arrow(c, False),
        "ID_MERGE_UNDO": lambda c: undo_arrow(c),
        "ID_MERGE_UNDO_ALL_CHANGES": layered(lambda c: undo_arrow(c, GREY, -1.2),
                                             lambda c: undo_arrow(c, BLUE, 1.2)),
        "ID_FILE_SAVE_CHANGES": layered(lambda c: disk(c), lambda c: pencil(c, ORANGE)),
        "ID_MERGE_FIRST_TO_SECOND_BEFORE": merge_placed(True, True),
        "ID_MERGE_FIRST_TO_SECOND_AFTER": merge_placed(True, False),
        "ID_MERGE_SECOND_FIRST_TO_AFTER": merge_placed(False, False),
        "ID_MERGE_SECOND_FIRST_TO_BEFORE": merge_placed(False, True),
        "ID_MERGE_LINE_MODE_MERGE": layered(lambda c: text_lines(c, 1.5, 7, 3, 5, INK, 2.5),
                                            lambda c: arrow(c, 7.5, 8, 14.5, 8, BLUE, 1.8, 3.2)),
        "ID_EDIT_EDIT_IN_PELLMARK": layered(text_page, pencil),
        "ID_NOGRP_STOP_COMPARE": stop,
        "ID_HELP_ABOUT": lambda c: (c.circle(8, 8, 7, BLUE), c.circle(8, 4.3, 1.3, WHITE),
                                    c.rect(7, 6.6, 9, 12.5, WHITE)),
        "ID_VIEW_REFRESH": lambda c: circular_arrow(c),
        "ID_NOGRP_CHECK": lambda c: (c.line(2.5, 8.5, 6.5, 12.5, 2.4, GREEN),
                                     c.line(6.5, 12.5, 13.5, 3.5, 2.4, GREEN)),
        "ID_VIEW_3_WAY_VERTICAL": lambda c: panes(c, 3, True),
        "ID_VIEW_3_WAY_HORIZONTAL": lambda c: panes(c, 3, False),
        "ID_EDIT_ADD_BOOKMARK": with_badge(flag, plus_badge),
        "ID_EDIT_BOOKMARKS": flag,
        "ID_EDIT_DELETE_BOOKMARK": with_badge(flag, cross_badge),
        "ID_FILE_FAVORITES": star,
        "ID_EDIT_FIND": lambda c: magnifier(c),
        "ID_FONT": lambda c: (c.poly([(2, 14.5), (6.6, 1.5), (9.4, 1.5), (14, 14.5), (11.3, 14.5),
                                      (8, 4.5), (4.7, 14.5)], INK),
                              c.rect(5.2, 9.2, 10.8, 11, INK)),
        "ID_EDIT_GO_TO_LINE_COLUMN": layered(lambda c: text_lines(c, 6, 15, 3, 5, GREY, 2.5),
                                             lambda c: c.rect(6, 7.3, 15, 8.7, ORANGE),
                                             lambda c: arrow(c, 1, 8, 5.5, 8, BLUE, 1.6, 3)),
        "ID_HELP_ONLINE": lambda c: (c.circle(8, 8, 7, GREEN), c.arc(8, 6, 2.6, 180, 400, 1.7, WHITE),
                                     c.line(8.8, 8.2, 8, 9.8, 1.7, WHITE),
                                     c.circle(8, 12.3, 1.1, WHITE)),
        "ID_EDIT_DELETE_LINE_SELECTED": layered(lambda c: text_lines(c, 1.5, 12, 3, 5, GREY, 2.5),
                                                lambda c: c.rect(1.5, 7.3, 11, 8.7, INK), cross_badge),
        "ID_FILE_EXIT": lambda c: (c.rect(2, 1.5, 9.5, 14.5, INK), c.rect(3, 2.5, 8.5, 13.5, (200, 160, 110, 255)),
                                   arrow(c, 7, 8, 15, 8, RED, 1.8, 3.2)),
        "ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL": scroll_arrows("vertical"),
        "ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL": scroll_arrows("horizontal"),
        "ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL": scroll_arrows("bottom"),
        "ID_FILE_OPEN_FIRST": with_badge(open_folder, number_badge, 1),
        "ID_FILE_OPEN_SECOND": with_badge(open_folder, number_badge, 2),
        "ID_FILE_OPEN_THIRD": with_badge(open_folder, number_badge, 3),
        "ID_EDIT_DELETE_FILE_FOLDER_SELECTED": trash,
        "ID_NOGRP_CREATE_AND_BACKUP_FILES": layered(two_docs, lambda c: arrow(c, 3, 13, 9, 13, GREEN, 1.4, 2.6)),
        "ID_NOGRP_SAVE_RESULT_IN_UNICODE": layered(lambda c: disk(c, PURPLE), lambda c: tag(c, PURPLE, 0)),
        "ID_VIEW_SPACES_TABS": lambda c: (c.circle(3.5, 8, 1.4, INK), arrow(c, 6.5, 8, 14.5, 8, INK, 1.4, 3),
                                          c.line(14.8, 4.5, 14.8, 11.5, 1.2, INK)),
        "ID_NOGRP_SHOW_PROGRESS": lambda c: (c.rect(1, 5.5, 15, 10.5, INK), c.rect(2, 6.5, 14, 9.5, WHITE),
                                             c.rect(2, 6.5, 9.5, 9.5, GREEN)),
        "ID_RUN_SHELL_EXT": layered(text_page, lambda c: lightning(c, ORANGE)),
        "ID_MODE_TEXT_MODE_THREE_WAY": three(doc_at),
        "ID_MODE_BINARY_SMART": binary_smart,
        "ID_MODE_FOLDER_THREE_WAY": three(folder_at),
        "ID_NEW_FILE": with_badge(document, plus_badge),
        "ID_FILE_CLOSE_ALL_FILES": with_badge(two_docs, cross_badge),
        "ID_VIEW_TOGGLE_BROWSER_VIEW": globe,
        "ID_SESSION_PROPERTIES": layered(lambda c: tab(c, GREY), lambda c: gear(c, BLUE, 10.5, 10.5)),
        "ID_VIEW_PREVIEW_FILE": eye,
        "ID_QVL": layered(text_page, lambda c: magnifier(c, 9, 9, 3.2, GREEN)),
        "ID_BUTTON_OPEN_FOLDER": open_folder,
        "ID_FILE_CLOSE_ACTIVE_FILE": with_badge(document, cross_badge),
        "ID_NOGRP_WARNING": lambda c: (c.poly([(8, 1), (15.5, 14.5), (0.5, 14.5)], YELLOW),
                                       c.rect(7.1, 5, 8.9, 10.5, INK), c.circle(8, 12.5, 1.1, INK)),
        "ID_EDIT_CUT": lambda c: (c.ring(4.5, 12, 2.6, 1.3, INK), c.ring(11.5, 12, 2.6, 1.3, INK),
                                  c.line(5.5, 10, 11, 1.5, 1.4, GREY), c.line(10.5, 10, 5, 1.5, 1.4, GREY)),
        "ID_EDIT_COPY": two_docs,
        "ID_EDIT_PASTE": lambda c: (c.rect(2, 2.5, 12, 15, (200, 160, 110, 255)), c.rect(5, 1, 9, 4, INK),
                                    document(c, x=6.5, y=6, w=8.5, h=9.5)),
        "ID_VIEW_SHOW_FILE_IN_BROWSER": layered(document, lambda c: (c.circle(11.5, 11.5, 4, WHITE),
                                                                     c.circle(11.5, 11.5, 3.3, BLUE),
                                                                     c.line(8.2, 11.5, 14.8, 11.5, 0.7, WHITE),
                                                                     c.line(11.5, 8.2, 11.5, 14.8, 0.7, WHITE))),
        "ORV_FTP_OPEN": layered(cloud_big, lambda c: arrow(c, 8, 6, 8, 15, GREEN, 2, 3.6)),
        "ORV_FTP_SAVE": layered(cloud_big, lambda c: arrow(c, 8, 15, 8, 6, ORANGE, 2, 3.6)),
        "ID_ZD": lambda c: (c.rect(1.5, 1.5, 10, 10, BLUE), c.rect(6, 6, 14.5, 14.5, ORANGE),
                            c.rect(6, 6, 10, 10, PURPLE)),
        "ID_VIEW_TOGGLE_WORD_WRAP": lambda c: (c.line(1.5, 3, 14.5, 3, 1.3, INK), c.line(1.5, 7, 12, 7, 1.3, INK),
                                               c.arc(12, 9.5, 2.5, -90, 90, 1.3, BLUE),
                                               arrow(c, 12, 12, 6, 12, BLUE, 1.3, 2.8)),
        "ID_SESSION_CLOSE_ACTIVE_SESSION": with_badge(tab, cross_badge),
        "ID_VIEW_EXPAND_ALL": tree(True),
        "ID_VIEW_COLLAPSE_ALL": tree(False),
        "ID_ALIGN_MANUAL": lambda c: (c.rect(1.5, 3, 6, 5, INK), c.rect(10, 11, 14.5, 13, INK),
                                      c.line(6, 4, 10, 12, 1.3, ORANGE), c.rect(1.5, 11, 6, 13, GREY),
                                      c.rect(10, 3, 14.5, 5, GREY)),
        "ID_VIEW_LEGEND_AND_FILTERS": lambda c: (funnel(c), c.circle(13, 13, 2.2, RED),
                                                 c.circle(3, 13, 2.2, GREEN)),
        "ID_VIEW_GO": go,
        "ID_SESSION_CLOSE_ALL_SESSIONS": layered(lambda c: tab(c, GREY), lambda c: cross_badge(c, RED),
                                                 lambda c: c.line(1.5, 1.5, 7, 1.5, 1.2, RED)),
        "ID_SECURE_DELETE_FOF": layered(trash, lambda c: (c.circle(12.2, 11.8, 3.9, WHITE),
                                                          lock_small(c))),
        "ID_OPTIONS_COMPARE_COLUMN_RANGES": lambda c: columns(c, (150, 200, 150, 255), 1),
        "ID_OPTIONS_IGNORE_COLUMN_RANGES": lambda c: (columns(c, LIGHT, 1), c.line(2, 14, 14, 2, 1.6, RED)),
        "ID_WINDOW_NEXT_SESSION_TAB": layered(lambda c: tab(c, GREY), lambda c: arrow(c, 4, 9.5, 12.5, 9.5, BLUE, 1.6, 3)),
        "ID_WINDOW_PREVIOUS_SESSION_TAB": layered(lambda c: tab(c, GREY), lambda c: arrow(c, 12, 9.5, 3.5, 9.5, BLUE, 1.6, 3)),
        "ID_VIEW_ACTIVE_LINE_WINDOW": lambda c: (text_lines(c, 1.5, 14.5, 3, 5, GREY, 2.5),
                                                 c.rect(1, 7, 15, 9, YELLOW), c.line(1.5, 8, 13, 8, 0.9, INK)),
        "ID_NOGRP_BASIC_SIZE_AND_DATE": clock,
        "ID_NOGRP_FULL_FOLDER_COMPARE": bits,
        "ID_NOGRP_SMART_FOLDER_COMPARE": layered(lambda c: folder(c), lambda c: star(c, YELLOW, 8, 9, 4)),
        "ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS": difference_step(False, True),
        "ID_EDIT_NEXT_DIFFERENCE_CHARACTERS": difference_step(True, True),
        "ID_WINDOW_MAXIMIZE_FIRST_PANE": maximize(1),
        "ID_WINDOW_MAXIMIZE_SECOND_PANE": maximize(2),
        "ID_WINDOW_MAXIMIZE_THIRD_PANE": maximize(3),
        "ID_VIEW_OUTPUT_WINDOW": lambda c: (c.rect(1, 2, 15, 14, INK), c.rect(2, 3, 14, 8, WHITE),
                                            c.rect(2, 9, 14, 13, PANE), text_lines(c, 3, 13, 10.3, 2, BLUE, 1.6)),
        "ID_NOGRP_RESET_COLUMN_WIDTH": lambda c: (c.line(5, 2, 5, 14, 1.2, INK), c.line(11, 2, 11, 14, 1.2, INK),
                                                  arrow(c, 8, 8, 14.5, 8, BLUE, 1.3, 2.6),
                                                  arrow(c, 8, 8, 1.5, 8, BLUE, 1.3, 2.6)),
        "ID_VIEW_RELATIONAL_LINES_MODE": lambda c: (c.rect(1, 2, 4, 14, PANE), c.rect(12, 2, 15, 14, PANE),
                                                    c.line(4, 4, 12, 6, 1, BLUE), c.line(4, 9, 12, 8, 1, BLUE),
                                                    c.line(4, 12, 12, 13, 1, RED)),
        "ID_COMMAND_PROMPT": terminal,
        "ID_VIEW_WORKSPACE_MANAGER": lambda c: (c.rect(1, 2, 15, 14, INK), c.rect(2, 3, 6, 13, PANE),
                                                c.rect(7, 3, 14, 13, WHITE), text_lines(c, 2.5, 5.5, 4.5, 4, BLUE, 2.2)),
        "ID_ADD_NEW_SESSION": with_badge(tab, plus_badge),
        "ID_SESSION_RENAME_SESSION": layered(lambda c: tab(c, GREY), pencil),
        "ID_LOAD_SESSION": layered(lambda c: tab(c, GREY), lambda c: arrow(c, 8, 1, 8, 11, GREEN, 2, 3.6)),
        "ID_SESSION_SAVE_ACTIVE_SESSION": layered(lambda c: tab(c, GREY), lambda c: disk(c, BLUE, 7, 7, 8)),
        "ID_SESSION_GROUP_AND_SAVE_ALL": layered(lambda c: disk(c, GREY, 0.5, 0.5, 10),
                                                 lambda c: disk(c, BLUE, 5, 5, 10.5)),
        "ID_ADD_NEW_GROUP": with_badge(two_folders, plus_badge),
        "ID_HOME": house,
        "ID_ADD_NEW_FOLDER": with_badge(folder, plus_badge),
        "ID_TEXT_MODE_FTP": mode_with_cloud(text_mode),
        "ID_TEXT_THREE_MODE_FTP": mode_with_cloud(three(doc_at)),
        "ID_BIN_FAST_MODE_FTP": mode_with_cloud(binary_fast),
        "ID_BIN_SMART_MODE_FTP": mode_with_cloud(binary_smart),
        "ID_FOLDER_MODE_FTP": mode_with_cloud(two_folders),
        "ID_FOLDER_THREE_MODE_FTP": mode_with_cloud(three(folder_at)),
        "ID_OPTIONS_MARK": lambda c: flag(c, RED),
        "ID_OPTIONS_HIDE_MARKED": layered(lambda c: flag(c, RED, 2), lambda c: eye_small(c, True)),
        "ID_OPTIONS_SHOW_HIDDEN": lambda c: eye(c),
        "ID_OPTIONS_RESET_MARKED": layered(lambda c: flag(c, RED, 2),
                                           lambda c: circular_arrow(c, GREEN, 11.5, 11.5, 3, -60, 230, 1.4)),
        "ORV_FTP_ACCOUNT": layered(lambda c: person(c), cloud_badge),
        "ORV_SYNC_FOLDERS_MODE": layered(two_folders, lambda c: arrow(c, 2, 14.5, 8, 14.5, GREEN, 1.4, 2.6),
                                         lambda c: arrow(c, 14, 1.2, 8, 1.2, GREEN, 1.4, 2.6)),
        "ID_FILE_FIND_DUPLICATES": layered(two_docs, lambda c: magnifier(c, 9.5, 9.5, 3.2, BLUE)),
        "ID_SESSION_CLOSE_ALL_EXCEPT_THIS": layered(lambda c: tab(c, GREY),
                                                    lambda c: c.rect(4, 8, 12, 11, GREEN), cross_badge),
        "ID_FOLDER_SYNC_SCHEDULER": calendar,
        "ID_NEW_SESSION": layered(tab, lambda c: star(c, YELLOW, 11.5, 11, 4.2)),
        "ORV_TLX": lambda c: text_page(c, fill=(236, 226, 248, 255)),
        "ORV_TLX_FIND_DUPLICATES": layered(lambda c: two_docs(c, (236, 226, 248, 255)),
                                           lambda c: magnifier(c, 9.5, 9.5, 3.2, PURPLE)),
        "ORV_MRX": lambda c: grid(c, 3, 3, PURPLE, (236, 226, 248, 255)),
        "ID_SHOW_LINE_TERMINATORS": pilcrow,
        "ID_NEXT_BOOKMARK": layered(lambda c: flag(c, BLUE, 2), lambda c: arrow(c, 11.5, 8, 11.5, 15, GREEN, 1.6, 3)),
        "ID_PREV_BOOKMARK": layered(lambda c: flag(c, BLUE, 2), lambda c: arrow(c, 11.5, 15, 11.5, 8, GREEN, 1.6, 3)),
        "ID_ASCII": lambda c: tag(c, GREY, 1),
        "ID_UNICODE": lambda c: tag(c, PURPLE, 2),
        "ID_UTF8": lambda c: tag(c, BLUE, 3),
        "ID_MAC_ASCII": lambda c: tag(c, ORANGE, 1),
        "ID_MAC_UNICODE": lambda c: tag(c, ORANGE, 2),
        "ID_MAC_UTF8": lambda c: tag(c, ORANGE, 3),
        "ID_OEM": lambda c: tag(c, GREEN, 1),
        "ID_EBCDIC": lambda c: tag(c, RED, 1),
        "ID_FILTER": funnel,
        "ID_MODE_TABLE": lambda c: grid(c, 4, 3, INK, WHITE),
        "ID_COLUMN_MERGE_LEFT_TO_RIGHT": column_merge(True, None),
        "ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER": column_merge(True, "after"),
        "ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE": column_merge(True, "before"),
        "ID_COLUMN_MERGE_RIGHT_TO_LEFT": column_merge(False, None),
        "ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER": column_merge(False, "after"),
        "ID_COLUMN_MERGE_RIGHT_TO_LEFT_BEFORE": column_merge(False, "before"),
        "ID_CELL_MERGE_LEFT_TO_RIGHT": cell_merge(True),
        "ID_CELL_MERGE_RIGHT_TO_LEFT": cell_merge(False),
    }
    palette = [BLUE, TEAL, PURPLE, ORANGE, GREEN, GREY, RED, INK]
    unnamed = ["ID_NONAME_%d" % n for n in range(2, 19)]
    for i, name in enumerate(unnamed):
        p[name] = generic(palette[i % len(palette)])
    return p


def cloud_big(c):
    c.circle(5, 9, 3.3, LIGHT)
    c.circle(10, 7, 4.2, LIGHT)
    c.circle(12.5, 10, 2.8, LIGHT)
    c.rect(5, 9, 12.5, 12.8, LIGHT)


def lock_small(c):
    c.ring(12.2, 10.3, 1.7, 0.8, INK)
    c.rect(9.8, 11, 14.6, 14.5, INK)


def eye_small(c, crossed):
    c.poly([(7, 11.5), (11.5, 8.5), (16, 11.5), (11.5, 14.5)], INK)
    c.circle(11.5, 11.5, 1.6, WHITE)
    if crossed:
        c.line(7.5, 15, 15.5, 8, 1.4, RED)


def picture(name):
    return PICTURES()[name]


# --- the file-view pictures of the art provider ------------------------------------------

def window_picture(c):
    c.rect(1, 2, 15, 14, INK)
    c.rect(2, 4.5, 14, 13, WHITE)
    c.rect(1, 2, 15, 4.5, BLUE)


def drive(c, color=GREY, light=GREEN):
    c.rect(1, 5, 15, 12, color)
    c.rect(2, 6, 14, 8.5, LIGHT)
    c.circle(12.5, 10.3, 0.9, light)


def disc(c):
    c.circle(8, 8, 7, LIGHT)
    c.ring(8, 8, 7, 0.8, GREY)
    c.circle(8, 8, 2.2, WHITE)
    c.ring(8, 8, 2.2, 0.7, GREY)


def floppy(c):
    disk(c, DARK)


def removable(c):
    c.rect(4, 1, 12, 5, GREY)
    c.rect(5.5, 2, 7, 3.5, WHITE)
    c.rect(9, 2, 10.5, 3.5, WHITE)
    c.rect(3, 5, 13, 15, BLUE)


def executable(c):
    document(c)
    c.circle(8, 10, 3.2, GREY)
    c.circle(8, 10, 1.3, WHITE)


def link_file(c):
    document(c)
    arrow(c, 5, 12, 11, 6, BLUE, 1.5, 3)


# The ten pictures of the file-view strips, in strip order.
FILE_VIEW = [folder, open_folder, window_picture, drive, disc, floppy, removable, document,
             executable, link_file]
