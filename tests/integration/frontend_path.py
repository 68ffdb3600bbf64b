#!/usr/bin/env python3
"""The front end's walkthrough as a --script for a W x H screen, with pointer positions computed from the
menus' layout: intro skipped -> profiles -> add -> character (head, torso, colour twice, difficulty) ->
confirm -> main menu -> campaign -> briefing -> start -> play -> pause -> leave -> credits -> back ->
level selection -> next -> start -> play -> pause -> leave -> quit.

frontend_path.py W H script   prints the script
frontend_path.py W H shots    prints "FRAME:LABEL" for a picture of each screen (a few frames before it is
                              left, so hover and fades have settled)
frontend_path.py W H actions  prints "escape - - LABEL STATE" or "click X Y LABEL STATE" per step, for real X
                              events, STATE the game state the step is taken in"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_layout import MenuLayout

W, H, what = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
L = MenuLayout(W, H)
sy = L.s


def rnd(v):
    return int(v + 0.5)


pair = L.pair()  # confirm ("add", "select", "start")
y0 = L.y(rnd(L.ih / 2))
right = L.x(rnd(L.iw - L.iw // 10))
main_row = L.main_row
pause_row = L.pause_row

# (frame, action, argument, label of the screen shown before the action)
steps = [
    (60, "escape", None, "intro"),
    (80, "click", pair, "profiles_empty"),
    (95, "click", (right, y0 + rnd(-60 / sy)), None),  # head +
    (110, "click", (right, y0), None),  # torso +
    (125, "click", (right, y0 + rnd(240 / sy)), None),  # colour +
    (140, "click", (right, y0 + rnd(240 / sy)), None),  # colour +
    (155, "click", (right, y0 + rnd(-180 / sy)), "character"),  # difficulty +
    (170, "click", pair, None),  # confirm
    (185, "click", main_row(0), "main_menu"),  # campaign
    (200, "click", pair, "briefing"),  # start
    (260, "escape", None, "playing"),
    (275, "click", pause_row(3), "pause"),  # leave
    (290, "click", main_row(4), None),  # credits
    (320, "click", (W / 2, H / 2), "credits"),
    (335, "click", main_row(1), None),  # level selection
    (350, "click", (L.x(L.iw - L.iw // 4), L.y(L.ih // 2)), None),  # next
    (365, "click", pair, "level_select"),  # start
    (425, "escape", None, None),
    (440, "click", pause_row(3), None),  # leave
    (455, "click", main_row(5), None),  # quit
]

states = [-1, 3, 10, 10, 10, 10, 10, 10, 0, 11, 2, 5, 0, 7, 0, 12, 12, 2, 5, 0]
if what == "actions":
    for (_, action, at, label), state in zip(steps, states):
        x, y = (rnd(at[0]), rnd(at[1])) if at else ("-", "-")
        print(action, x, y, label or "-", state)
    sys.exit()
if what == "shots":
    print(" ".join(f"{f - 3}:{label}" for f, _, _, label in steps if label))
    sys.exit()
for frame, action, at, _ in steps:
    if action == "escape":
        print(f"{frame} key down 1\n{frame + 3} key up 1")
    else:
        print(f"{frame - 1} mouse at {rnd(at[0])} {rnd(at[1])}\n{frame} mouse down 1\n{frame + 1} mouse up 1")
