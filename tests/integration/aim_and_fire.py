#!/usr/bin/env python3
"""Plays a level as a person would: walks on, stops when a bot shows, aims at it and fires.

aim_and_fire.py GAME GAME_DIR LEVEL MAX_FRAMES WORK_DIR

The game runs with a live script on its standard input and its trace in a pipe; every few frames the
driver reads where the bots are and answers with keys and mouse moves. Everything it sent is kept in
WORK_DIR/journal.txt (a plain script that replays the run) and the trace in WORK_DIR/live.jsonl. The last
line printed is a JSON summary.
"""
import json
import os
import subprocess
import sys

RIGHT, LEFT, JUMP = 205, 203, 200
CHUNK = 4  # frames between two looks at the trace (about a person's reaction time at 16 ms)
SENSITIVITY = 0.01  # aim units per mouse count with mouse_sens=1
FIGHT_AHEAD, FIGHT_BEHIND = 11.0, 4.0


class Driver:
    def __init__(self, game, game_dir, level, max_frames, work):
        self.work = work
        fifo = os.path.join(work, "trace.fifo")
        os.mkfifo(fifo)
        self.log = open(os.path.join(work, "game.log"), "w")
        self.proc = subprocess.Popen(
            [game, "--game-dir", game_dir, "--video", "null", "--frames", str(max_frames), "--frame-ms", "16",
             "--seed", "1", "--level", str(level), "--script", "-", "--trace", fifo],
            stdin=subprocess.PIPE, stdout=self.log, stderr=subprocess.STDOUT, text=True)
        self.trace = open(fifo)
        self.journal = open(os.path.join(work, "journal.txt"), "w")
        self.live = open(os.path.join(work, "live.jsonl"), "w")
        self.keys = set()
        self.button = False
        self.row = None

    def send(self, line):
        self.journal.write(line + "\n")
        self.proc.stdin.write(line + "\n")

    def hold(self, frame, wanted):
        for k in sorted(self.keys - wanted):
            self.send(f"{frame} key up {k}")
        for k in sorted(wanted - self.keys):
            self.send(f"{frame} key down {k}")
        self.keys = set(wanted)

    def fire(self, frame, on):
        if on != self.button:
            self.send(f"{frame} mouse {'down' if on else 'up'} 1")
            self.button = on

    def step(self, frame):
        """Sends the input of frames frame..frame+CHUNK-1; returns False once the trace has ended."""
        self.send(f"{frame + CHUNK} sync")
        self.proc.stdin.flush()
        while True:
            line = self.trace.readline()
            if not line:
                return False
            self.live.write(line)
            self.row = json.loads(line)
            if self.row["frame"] >= frame + CHUNK - 1:
                return True

    def decide(self, frame, going_home):
        r = self.row
        # Keys held through a restart are forgotten with the old soldier: let go while he is down.
        if r["gameState"] != 2 or r["player"]["dead"]:
            self.hold(frame, set())
            self.fire(frame, False)
            return
        p = r["player"]
        ahead = -1 if going_home else 1
        targets = [b for b in r["botsOnScreen"]
                   if -FIGHT_BEHIND <= (b["x"] - p["x"]) * ahead <= FIGHT_AHEAD]
        if not targets:
            self.fire(frame, False)
            self.hold(frame, {LEFT if going_home else RIGHT, JUMP})
            return
        t = min(targets, key=lambda b: abs(b["x"] - p["x"]))
        self.hold(frame, set())
        want_x = max(-18.0, min(18.0, t["x"] - p["x"]))
        want_y = max(-8.0, min(8.0, (t["low"] + t["high"]) / 2 - r["camera"]["y"]))
        dx = round((want_x - r["aimx"]) / SENSITIVITY)
        dy = round(-(want_y - r["aimy"]) / SENSITIVITY)
        if dx or dy:
            self.send(f"{frame} mouse move {dx} {dy}")
        self.fire(frame, abs(dx) < 60 and abs(dy) < 60)

    def play(self):
        frame, won, deaths, was_dead = 0, False, 0, False
        first = None
        while self.step(frame):
            r = self.row
            if first is None and r["gameState"] == 2:
                first = r
            dead = r["player"]["dead"]
            deaths += dead and not was_dead
            was_dead = dead
            if r["missionOver"]:
                won = True
                break
            frame += CHUNK
            self.decide(frame, r["ctfFlagTaken"])
        self.hold(frame + CHUNK, set())
        self.fire(frame + CHUNK, False)
        self.proc.stdin.close()
        for line in self.trace:
            self.live.write(line)
        self.proc.wait()
        last = self.row
        return {
            "won": won, "frame": last["frame"], "deaths": deaths, "exit": self.proc.returncode,
            "score": last["score"] - (first["score"] if first else 0),
            "life": last["player"]["life"],
        }


def main():
    game, game_dir, level, max_frames, work = sys.argv[1:6]
    summary = Driver(game, game_dir, int(level), int(max_frames), work).play()
    summary["level"] = int(level)
    print(json.dumps(summary))


if __name__ == "__main__":
    main()
