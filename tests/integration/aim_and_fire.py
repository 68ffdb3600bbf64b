#!/usr/bin/env python3
"""Plays levels as a person would: walks on, jumps what blocks the way, stops when a bot shows, aims at it
and fires, ducks or jumps when a ball is about to hit, backs off a bot that comes too close, and in a
capture-the-flag level carries the flag back to the start.

aim_and_fire.py GAME GAME_DIR LEVEL MAX_FRAMES WORK_DIR [HANDS [PRELUDE]]

LEVEL is a level number (free play), campaign:K (profile K's campaign, clicked on from one briefing to
the next until the campaign-end screen) or menus: the game starts at its intro, PRELUDE (a script file)
walks the menus into a level, and the level played is the one won. HANDS is mouse (the default: keys
walk, the mouse aims and fires), keys (the keyboard alone: Left Ctrl fires, E and Q lift and lower the
aim, walking turns the soldier) or pad (a pad alone: the left stick walks, A jumps, B ducks, the right
stick aims, the right trigger fires). The game runs with a live script on its standard input and its
trace in a pipe; every few frames the driver reads the trace and answers with keys and mouse moves.
Everything it sent is kept in WORK_DIR/journal.txt (a plain script that replays the run); the trace's
SHA-256 in WORK_DIR/trace.sha256, its rows where the state, the level, the mission's end or the player's
death changes in WORK_DIR/moments.jsonl and, for one level, every row in WORK_DIR/live.jsonl (a campaign's
trace runs to half a gigabyte). The last line printed is a JSON summary; in a campaign it lists every level
played.
"""
import hashlib
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_layout import MenuLayout  # noqa: E402

RIGHT, LEFT, JUMP, DUCK = 205, 203, 200, 208
PLAYING, BRIEFING, GAME_OVER, GAME_END = 2, 11, 16, 17
CHUNK = 2  # frames between two looks at the trace: a ball is dodged within a frame or two
FRAME_MS = 16
SENSITIVITY = 0.01  # aim units per mouse count with mouse_sens=1

FEET, STAND_TOP, DUCK_TOP = 1.47, 1.35, -0.15  # the soldier's body around his reference height
MUZZLE = 2.4  # a ball starts this far out from the gun: a bot nearer than that cannot be hit
BOT_HALF_WIDTH = 0.5  # a ball hits a bot within this of its x
PLAYER_REACH = 0.9  # a bot's ball can still hit the player this far from his x (his half width 0.5)
FIGHT_AHEAD, FIGHT_BEHIND = 13.0, 9.0  # bots further away are walked towards (ahead) or ignored (behind)
TOO_CLOSE = 4.0  # nearer than this a bot touches the player, and a shot starts behind it
# A ball aimed here hits a bot standing or ducking: the lower body is inside both boxes.
LOW_AIM = 0.75
BALL_WARNING = 14  # frames before a ball arrives that the player starts to dodge it
JUMP_REACH = 2.3  # how far above his soles the player can land after a jump
STUCK_FRAMES = 24  # walking without moving this long means something blocks the way

COUNTDOWN_X = 300  # the tutorial raises its last two targets once the player has stood here two seconds

# The briefing's start button on the 800 x 600 screen these runs use (the bottom-right pair's confirm).
START_BUTTON = tuple(int(v + 0.5) for v in MenuLayout(800, 600).pair())
START_ITEM = 10


def ball_step(ball):
    """World units a ball flies per frame."""
    return ball["speed"] * 0.03 * FRAME_MS


def arrival(ball, p):
    """(frames until the ball is past the player's far side, its height at his x), or None once it is past
    or flies away. The trace shows where a ball was a frame ago, hence the margin beyond his half width."""
    cs, sn = math.cos(math.radians(ball["angle"])), math.sin(math.radians(ball["angle"]))
    if abs(cs) < 0.05:
        return None
    way = 1 if cs > 0 else -1
    to_far_side = (p["x"] + way * PLAYER_REACH - ball["x"]) * way
    if to_far_side <= 0 or to_far_side > 40:
        return None
    dx = p["x"] - ball["x"]
    frames = max(0.0, abs(dx) - PLAYER_REACH) / (ball_step(ball) * abs(cs))
    return frames, ball["y"] + sn / cs * dx


def rise_after(frames):
    """Height the soles have gained that many frames after a jump started (3.5 up, 0.01 per ms down)."""
    rise, v = 0.0, 3.5
    for _ in range(int(frames)):
        rise += v * 0.004 * FRAME_MS
        v -= 0.01 * FRAME_MS
    return min(rise, 2.6)


def dodge(row):
    """DUCK or JUMP for the first ball that will hit the standing player soon, or None."""
    p = row["player"]
    for ball in row["botBalls"]:
        hit = arrival(ball, p)
        if not hit or hit[0] > BALL_WARNING:
            continue
        frames, y = hit
        if not p["y"] - FEET - 0.2 < y < p["y"] + STAND_TOP + 0.2:
            continue
        if y > p["y"] + DUCK_TOP + 0.04:
            return DUCK
        if y < p["y"] - FEET + rise_after(frames) - 0.2:
            return JUMP
    return None


def crosses_box(x0, y0, x1, y1, box):
    """Whether the stretch from (x0, y0) to (x1, y1) passes through a box (balls get 0.1 of its sides)."""
    left, right, bottom, top = box["left"] + 0.1, box["right"] - 0.1, box["bottom"], box["top"]
    steps = max(2, int(abs(x1 - x0) / 0.1))
    for k in range(steps + 1):
        x = x0 + (x1 - x0) * k / steps
        y = y0 + (y1 - y0) * k / steps
        if left < x < right and bottom < y < top:
            return True
    return False


def aim_point(row, bot):
    """Where to aim at a bot so that the ball meets no box from the gun on, or None when none is clear."""
    p = row["player"]
    gun_x, gun_y = p["x"], p["y"] - 0.02
    heights = [bot["low"] + LOW_AIM] + [bot["low"] + f * (bot["high"] - bot["low"]) for f in (0.85, 0.65, 0.3)]
    for y in heights:
        if not any(crosses_box(gun_x, gun_y + 0.1, bot["x"], y, b) for b in solid_boxes(row)):
            return bot["x"], y
    return None


def solid_boxes(row):
    """The boxes that stop balls and soldiers (platforms are only stood on)."""
    return [b for b in row["boxesNear"] if not b["platform"]]


def blocking_box(row, way):
    """The nearest solid box just ahead that the soles cannot step onto, or None."""
    p = row["player"]
    soles = p["y"] - FEET
    for b in solid_boxes(row):
        gap = (b["left"] - p["x"]) if way > 0 else (p["x"] - b["right"])
        if -0.5 < gap < 2.2 and b["top"] > soles + 0.2 and b["bottom"] < p["y"] + STAND_TOP:
            return b
    return None


def ledge_above(row, way):
    """A walkway over or just ahead of the player that a jump reaches, or None. Walking on under it can
    lead between walls that no jump gets out of."""
    p = row["player"]
    soles = p["y"] - FEET
    for b in row["boxesNear"]:
        if not b["platform"] or not 0.2 < b["top"] - soles < JUMP_REACH:
            continue
        near_edge, far_edge = (b["left"], b["right"]) if way > 0 else (-b["right"], -b["left"])
        if near_edge - 1.5 < p["x"] * way < far_edge - 0.5:
            return b
    return None


def moment(row):
    """What a row says about the run as a whole; rows where it changes are kept."""
    return row["gameState"], row["currentLevel"], row["missionOver"], row["player"]["dead"]


class Game:
    """The game process: a live script in, a trace out, and copies of both."""

    def __init__(self, game, game_dir, start, max_frames, work, keep_trace):
        fifo = os.path.join(work, "trace.fifo")
        os.mkfifo(fifo)
        self.work = work
        self.log = open(os.path.join(work, "game.log"), "w")
        self.proc = subprocess.Popen(
            [game, "--game-dir", game_dir, "--video", "null", "--frames", str(max_frames), "--frame-ms",
             str(FRAME_MS), "--seed", "1", *start, "--script", "-", "--trace", fifo],
            stdin=subprocess.PIPE, stdout=self.log, stderr=subprocess.STDOUT, text=True)
        self.trace = open(fifo)
        self.journal = open(os.path.join(work, "journal.txt"), "w")
        self.live = open(os.path.join(work, "live.jsonl"), "w") if keep_trace else None
        self.moments = open(os.path.join(work, "moments.jsonl"), "w")
        self.digest = hashlib.sha256()
        self.row = None

    def send(self, line):
        self.journal.write(line + "\n")
        self.proc.stdin.write(line + "\n")

    def keep(self, line, row):
        self.digest.update(line.encode())
        if self.live:
            self.live.write(line)
        if self.row is None or moment(row) != moment(self.row):
            self.moments.write(line)

    def run_until(self, frame):
        """Lets the game run up to that frame; returns False once the trace has ended."""
        self.send(f"{frame} sync")
        self.proc.stdin.flush()
        while True:
            line = self.trace.readline()
            if not line:
                return False
            row = json.loads(line)
            self.keep(line, row)
            self.row = row
            if row["frame"] >= frame - 1:
                return True

    def close(self):
        self.proc.stdin.close()
        for line in self.trace:
            row = json.loads(line)
            self.keep(line, row)
            self.row = row
        self.proc.wait()
        with open(os.path.join(self.work, "trace.sha256"), "w") as out:
            out.write(self.digest.hexdigest() + "\n")
        return self.proc.returncode


class Hands:
    """The keys and the left button as they are held, changed only by events sent to the game."""

    def __init__(self, game):
        self.game = game
        self.keys = set()
        self.button = False

    def hold(self, frame, wanted):
        for k in sorted(self.keys - wanted):
            self.game.send(f"{frame} key up {k}")
        for k in sorted(wanted - self.keys):
            self.game.send(f"{frame} key down {k}")
        self.keys = set(wanted)

    def fire(self, frame, on):
        if on != self.button:
            self.game.send(f"{frame} mouse {'down' if on else 'up'} 1")
            self.button = on

    def aim(self, frame, row, x, y):
        """Moves the cursor to the world point (x, y)."""
        want_x = max(-18.0, min(18.0, x - row["player"]["x"]))
        want_y = max(-8.0, min(8.0, y - row["camera"]["y"]))
        dx = round((want_x - row["aimx"]) / SENSITIVITY)
        dy = round(-(want_y - row["aimy"]) / SENSITIVITY)
        if dx or dy:
            self.game.send(f"{frame} mouse move {dx} {dy}")
        return abs(dx) < 40 and abs(dy) < 40

    def let_go(self, frame):
        self.hold(frame, set())
        self.fire(frame, False)

    def point(self, frame, at):
        self.game.send(f"{frame} mouse at {at[0]} {at[1]}")

    def click(self, frame):
        self.game.send(f"{frame} mouse down 1")
        self.game.send(f"{frame + 2} mouse up 1")


class KeyHands(Hands):
    """The keyboard alone: Left Ctrl fires, E and Q turn the aim up and down, the walking keys turn him.
    What a look at the trace asks is gathered and sent at its end (flush), so the keys that turn him and
    the walking keys never contradict each other within a frame."""

    FIRE, AIM_UP, AIM_DOWN, ENTER = 29, 18, 16, 28
    TOLERANCE = 2.5  # degrees of elevation the aim may miss by

    def __init__(self, game):
        super().__init__(game)
        self.walking, self.firing = set(), False
        self.turn, self.turned_at = set(), -1

    def hold(self, frame, wanted):
        self.walking = set(wanted)

    def fire(self, frame, on):
        self.firing = on

    def aim(self, frame, row, x, y):
        p = row["player"]
        ax, ay = row["aimx"], row["aimy"] + row["camera"]["y"] - p["y"]
        tx, ty = x - p["x"], y - p["y"]
        facing = -1 if ax < 0 else 1
        want = math.degrees(math.atan2(ty, abs(tx)))
        now = math.degrees(math.atan2(ay, abs(ax))) if ax or ay else 0.0
        self.turn, self.turned_at = set(), frame
        if abs(want - now) > self.TOLERANCE or (ax == 0 and ay == 0):
            self.turn = {self.AIM_UP if want > now or ax == 0 else self.AIM_DOWN}
        if tx * facing < 0:
            self.turn.add(RIGHT if tx > 0 else LEFT)
        return not self.turn

    def flush(self, frame):
        wanted = set(self.walking)
        if self.turned_at == frame:
            if self.turn & {RIGHT, LEFT}:
                wanted -= {RIGHT, LEFT}
            wanted |= self.turn
        if self.firing:
            wanted.add(self.FIRE)
        Hands.hold(self, frame, wanted)

    def click(self, frame):
        self.game.send(f"{frame} key down {self.ENTER}")
        self.game.send(f"{frame + 2} key up {self.ENTER}")


class PadHands(Hands):
    """A pad alone: the left stick walks, A jumps, B ducks, the right stick aims, the right trigger fires."""

    STICK_PIXELS = 600 * 3 * FRAME_MS / 1000  # pointer pixels a frame at a full push (pad_sens 3)

    def __init__(self, game):
        super().__init__(game)
        self.stick = (0.0, 0.0)
        game.send("1 pad attach")

    def hold(self, frame, wanted):
        walk = (RIGHT in wanted) - (LEFT in wanted)
        was = (RIGHT in self.keys) - (LEFT in self.keys)
        if walk != was:
            self.game.send(f"{frame} pad axis leftx {walk}")
        for key, button in ((JUMP, "a"), (DUCK, "b")):
            if (key in wanted) != (key in self.keys):
                self.game.send(f"{frame} pad button {'down' if key in wanted else 'up'} {button}")
        self.keys = set(wanted)

    def fire(self, frame, on):
        if on != self.button:
            self.game.send(f"{frame} pad axis righttrigger {1 if on else 0}")
            self.button = on

    def push(self, frame, sx, sy):
        if (sx, sy) != self.stick:
            self.game.send(f"{frame} pad axis rightx {sx:.3f}")
            self.game.send(f"{frame} pad axis righty {sy:.3f}")
            self.stick = (sx, sy)

    def aim(self, frame, row, x, y):
        want_x = max(-18.0, min(18.0, x - row["player"]["x"]))
        want_y = max(-8.0, min(8.0, y - row["camera"]["y"]))
        dx = (want_x - row["aimx"]) / SENSITIVITY
        dy = -(want_y - row["aimy"]) / SENSITIVITY
        gap = math.hypot(dx, dy)
        if gap < 30:
            self.push(frame, 0.0, 0.0)
            return True
        # Past the dead zone (0.2) the speed grows with the square of the push: enough to close the gap
        # over the next two frames.
        push = 0.2 + 0.8 * math.sqrt(min(1.0, gap / CHUNK / self.STICK_PIXELS))
        self.push(frame, round(dx / gap * push, 3), round(dy / gap * push, 3))
        return False

    def let_go(self, frame):
        super().let_go(frame)
        self.push(frame, 0.0, 0.0)

    def click(self, frame):
        self.game.send(f"{frame} pad button down a")
        self.game.send(f"{frame + 2} pad button up a")


class Soldier:
    """What the player does in a level, decided afresh every look at the trace."""

    def __init__(self, hands):
        self.hands = hands
        self.progress = (None, 0)  # (x, frame) where the player last moved on

    def act(self, frame, row):
        p = row["player"]
        way = -1 if row["ctfFlagTaken"] else 1
        threat = dodge(row)
        if threat is not None and p["vspeed"] == 0:
            self.hands.fire(frame, False)
            self.hands.hold(frame, {threat})
            return
        target = self.target(row, way)
        if target is None and row["currentLevel"] == 0 and p["x"] > COUNTDOWN_X - 6:
            self.wait_for_countdown(frame, row)
            return
        if target is None:
            self.walk_on(frame, row, way)
            return
        self.fight(frame, row, target, way)

    def target(self, row, way):
        p = row["player"]
        near = [b for b in row["botsOnScreen"] + row["dummies"]
                if -FIGHT_BEHIND <= (b["x"] - p["x"]) * way <= FIGHT_AHEAD]
        return min(near, key=lambda b: abs(b["x"] - p["x"]), default=None)

    def wait_for_countdown(self, frame, row):
        """The tutorial's last hint: stand in the band until its last two targets come up."""
        gap = COUNTDOWN_X - row["player"]["x"]
        self.hands.fire(frame, False)
        self.hands.hold(frame, set() if abs(gap) < 0.4 else {RIGHT if gap > 0 else LEFT})

    def walk_on(self, frame, row, way):
        p = row["player"]
        self.hands.fire(frame, False)
        self.hands.aim(frame, row, p["x"] + 6 * way, row["camera"]["y"])
        self.hands.hold(frame, self.walk_keys(frame, row, way))

    def walk_keys(self, frame, row, way):
        """Walking on, with a jump over what blocks the way or up onto a walkway."""
        keys = {RIGHT if way > 0 else LEFT}
        if blocking_box(row, way) or ledge_above(row, way) or self.stuck(frame, row["player"]):
            keys.add(JUMP)
        return keys

    def stuck(self, frame, p):
        x, since = self.progress
        if x is None or abs(p["x"] - x) > 0.5:
            self.progress = (p["x"], frame)
            return False
        return frame - since > STUCK_FRAMES

    def fight(self, frame, row, bot, way):
        p = row["player"]
        gap = bot["x"] - p["x"]
        point = aim_point(row, bot)
        keys = set()
        if abs(gap) < TOO_CLOSE:
            # Back away from the bot (towards the start if it stands in the way).
            keys.add(LEFT if gap > 0 else RIGHT)
        elif point is None and gap * way > 0:
            # Something stands between: go on over it.
            keys = self.walk_keys(frame, row, way)
        self.hands.hold(frame, keys)
        x, y = point or (bot["x"], bot["low"] + LOW_AIM)
        on_target = self.hands.aim(frame, row, x, y)
        self.hands.fire(frame, on_target and point is not None and abs(gap) > MUZZLE + BOT_HALF_WIDTH)


class Pilot:
    """Plays one level or a campaign and keeps a record of every level played."""

    def __init__(self, game, hands):
        self.game = game
        self.hands = hands
        self.soldier = Soldier(self.hands)
        self.levels = []  # {"level", "start", "won", "frames", "deaths"} per level entered
        self.was_dead = False
        self.clicked_at = -100
        self.entering = True  # the next frame in a level is the first of a (re)start

    def level_record(self, row):
        """The record of the level being played; a restart after a death carries on the same record."""
        current = self.levels[-1] if self.levels else None
        if current is None or current["level"] != row["currentLevel"] or (current["won"] and self.entering):
            current = {"level": row["currentLevel"], "start": row["frame"], "won": False, "deaths": 0,
                       "score0": row["score"]}
            self.levels.append(current)
        return current

    def look(self, frame):
        r = self.game.row
        state = r["gameState"]
        if state == BRIEFING:
            self.start_mission(frame, r)
            return
        if state != PLAYING:
            self.hands.let_go(frame)
            self.entering = True
            return
        record = self.level_record(r)
        self.entering = False
        dead = r["player"]["dead"]
        record["deaths"] += dead and not self.was_dead
        self.was_dead = dead
        if r["missionOver"] and not record["won"]:
            record.update(won=True, frames=r["frame"] - record["start"],
                          score=r["score"] - record["score0"])
        # Keys held through a restart are forgotten with the old soldier: let go while he is down.
        if dead or r["missionOver"]:
            self.hands.let_go(frame)
            return
        self.soldier.act(frame, r)

    def start_mission(self, frame, row):
        """Points at the briefing's start button and clicks once the button shows it is under the pointer."""
        self.hands.let_go(frame)
        if not isinstance(self.hands, (KeyHands, PadHands)) and row["hovered"] != START_ITEM:
            self.hands.point(frame, START_BUTTON)
        elif frame - self.clicked_at > 30:
            self.hands.click(frame)
            self.clicked_at = frame

    def play(self, finished):
        frame = 0
        while self.game.run_until(frame + CHUNK):
            frame += CHUNK
            self.look(frame)
            if hasattr(self.hands, "flush"):
                self.hands.flush(frame)
            if finished(self.game.row):
                break
        self.hands.let_go(frame + 1)
        if hasattr(self.hands, "flush"):
            self.hands.flush(frame + 1)
        last = self.game.row
        code = self.game.close()
        return last, code


def free_level_won(row):
    return row["missionOver"]


def campaign_over(row):
    return row["gameState"] in (GAME_END, GAME_OVER)


def main():
    game, game_dir, level, max_frames, work = sys.argv[1:6]
    kind = sys.argv[6] if len(sys.argv) > 6 else "mouse"
    campaign = level.startswith("campaign:")
    menus = level == "menus"
    start = [] if menus else ["--campaign", level.split(":")[1]] if campaign else ["--level", level]
    runner = Game(game, game_dir, start, int(max_frames), work, keep_trace=not campaign)
    hands = {"mouse": Hands, "keys": KeyHands, "pad": PadHands}[kind](runner)
    if menus:
        with open(sys.argv[7]) as prelude:
            for line in prelude:
                if line.strip():
                    runner.send(line.strip())
    pilot = Pilot(runner, hands)
    last, code = pilot.play(campaign_over if campaign else free_level_won)
    levels = [{k: v for k, v in rec.items() if k != "score0"} for rec in pilot.levels]
    if menus:
        level = str(last["currentLevel"])
    summary = {"frame": last["frame"], "exit": code, "state": last["gameState"],
               "deaths": sum(rec["deaths"] for rec in levels), "life": last["player"]["life"]}
    if campaign:
        summary.update(won=last["gameState"] == GAME_END, levels=levels)
    else:
        summary.update(won=last["missionOver"], level=int(level),
                       score=levels[-1].get("score", 0) if levels else 0)
    print(json.dumps(summary))


if __name__ == "__main__":
    main()
