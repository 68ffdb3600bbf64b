#!/usr/bin/env python3
"""Input-to-screen latency of the keyboard in a real window (run under Xvfb): the soldier on the densest
level is turned round TURNS times by real X key events (XTest, as a keyboard would send them) and each
turn is timed from the key's press to the moment the trace shows the first frame whose walk answers it.
A frame's trace line is written after the frame was presented, so that moment is when the picture is
on the screen (plus a line's write and read).

  input_latency.py GAME GAME_DIR SIZE TURNS

Prints one line: turns N ms_p50 A ms_p99 B frames_p50 C frames_max D, then the game's own bench line.
Frames are counted from the last frame finished before the press: a press lands during a frame, is read
when that frame ends and is drawn by the next, so 2 is the loop's own delay."""
import ctypes
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

game, game_dir, size, turns = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
SETTLED = 320  # frames: the level loaded and the render scale chosen
GAP = 24  # frames between two turns: the walk is steady again

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
KEYS = {"Right": x11.XKeysymToKeycode(display, 0xFF53), "Left": x11.XKeysymToKeycode(display, 0xFF51)}


def key(name, down):
    xtst.XTestFakeKeyEvent(display, KEYS[name], 1 if down else 0, 0)
    x11.XFlush(display)


work = tempfile.mkdtemp()
fifo = os.path.join(work, "trace.fifo")
os.mkfifo(fifo)
frames = SETTLED + turns * (GAP + 6) + 60
proc = subprocess.Popen([game, "--game-dir", game_dir, "--size", size, "--render-scale", "auto", "--level", "18",
                         "--god-mode", "--seed", "1", "--frames", str(frames), "--bench", "--bench-from",
                         str(SETTLED), "--trace", fifo], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
trace = open(fifo)
rows = []


def next_row():
    line = trace.readline()
    if not line:
        return None
    r = json.loads(line)
    rows.append((r["frame"], r["player"]["speed"]))
    return rows[-1]


window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Blotvale$"],
                        capture_output=True, text=True, timeout=60).stdout.split()
if window:
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
while (row := next_row()) and row[0] < SETTLED:
    pass

ms, counts = [], []
held = None
for turn in range(turns):
    way = "Right" if turn % 2 == 0 else "Left"
    # Whatever the trace has finished so far is read first: the press is timed against the latest frame.
    for _ in range(GAP):
        if not next_row():
            break
    before = rows[-1][0]
    start = time.monotonic()
    if held:
        key(held, False)
    key(way, True)
    held = way
    while (row := next_row()):
        frame, speed = row
        previous = rows[-2][1]
        if (speed - previous > 1e-4) if way == "Right" else (previous - speed > 1e-4):
            ms.append((time.monotonic() - start) * 1000)
            counts.append(frame - before)
            break
if held:
    key(held, False)
for _ in trace:
    pass
out = proc.communicate()[0].strip().splitlines()
if not ms:
    sys.exit("no turn was seen")
ms.sort()
p99 = ms[min(len(ms) - 1, int(len(ms) * 0.99))]
print(f"turns {len(ms)} ms_p50 {statistics.median(ms):.2f} ms_p99 {p99:.2f} "
      f"frames_p50 {statistics.median(counts):g} frames_max {max(counts)}")
print(out[-1] if out else "no bench line")
