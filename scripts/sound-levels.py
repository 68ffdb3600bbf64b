#!/usr/bin/env python3
"""Loudness of WAV files: RMS and peak in dBFS, one line per file, then the spread of the RMS values.

    scripts/sound-levels.py GAME_FOLDER          # every music and ambient loop under GAME_FOLDER/sfx
    scripts/sound-levels.py FILE.wav ...         # given files (for example a wave-backend recording)
    scripts/sound-levels.py --window 2 3 F.wav   # only seconds 2 to 3 of each file
    scripts/sound-levels.py --firefight GAME_FOLDER

The firefight is mixed as OpenAL sums its sources, at the gains the game gives them and without any distance
attenuation (the loudest case): level 1's music (gain 0.7) and ambience, and over them ten shots and ten
splats within one second. It prints the peak of that second, and of the music and ambience alone.
"""
import array
import configparser
import glob
import math
import os
import struct
import sys


def read_samples(path):
    """Samples scaled to -1..1 (all channels interleaved) and the frame rate and channel count; reads
    16-bit PCM and 32-bit float, plain or in the extensible layout OpenAL's wave backend writes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit(f"{path}: not a WAV file")
    fmt = body = None
    pos = 12
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        chunk = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = chunk
        elif cid == b"data":
            body = chunk
        pos += 8 + size + (size & 1)
    if fmt is None or body is None:
        raise SystemExit(f"{path}: no fmt or data chunk")
    tag, channels, rate = struct.unpack("<HHI", fmt[:8])
    bits = struct.unpack("<H", fmt[14:16])[0]
    if tag == 0xFFFE:
        tag = struct.unpack("<H", fmt[24:26])[0]
    if tag == 1 and bits == 16:
        samples = array.array("h", body[: len(body) // 2 * 2])
        scale = 1 / 32768
    elif tag == 3 and bits == 32:
        samples = array.array("f", body[: len(body) // 4 * 4])
        scale = 1.0
    else:
        raise SystemExit(f"{path}: format {tag} with {bits} bits is not measured")
    if sys.byteorder == "big":
        samples.byteswap()
    return samples, scale, rate, channels


def levels(path, window=None):
    samples, scale, rate, channels = read_samples(path)
    if window:
        samples = samples[int(window[0] * rate) * channels : int(window[1] * rate) * channels]
    if not samples:
        return -math.inf, -math.inf
    square = math.fsum(float(s) * s for s in samples) / len(samples)
    peak = max(abs(min(samples)), max(samples))
    db = lambda v: 20 * math.log10(v * scale) if v > 0 else -math.inf
    return db(math.sqrt(square)), db(peak)


def sound_gain(folder, name):
    entries = configparser.ConfigParser()
    entries.read(os.path.join(folder, "sfx", "sound.zqi"))
    for section in entries.sections():
        if entries[section].get("name") == name:
            return float(entries[section].get("vol", "1"))
    return 1.0


def mono(path):
    samples, scale, rate, channels = read_samples(path)
    return [samples[i] * scale for i in range(0, len(samples), channels)], rate


def firefight(folder):
    info = configparser.ConfigParser()
    info.read(os.path.join(folder, "lvl", "level1", "info.zqi"))
    ambient = info["main"].get("ambient", "ambient1")
    sfx = lambda name: os.path.join(folder, "sfx", name + ".wav")
    music, rate = mono(sfx("music_level1"))
    air, _ = mono(sfx(ambient))
    start, length = 2 * rate, rate
    bed = [0.7 * music[start + i] + sound_gain(folder, ambient) * air[(start + i) % len(air)] for i in range(length)]
    mix = list(bed)
    for name, offset in (("shoot", 0.0), ("splat", 0.06)):
        shot, _ = mono(sfx(name))
        gain = sound_gain(folder, name)
        for k in range(10):
            at = int((k * 0.1 + offset) * rate)
            for i, v in enumerate(shot[: length - at]):
                mix[at + i] += gain * v
    db = lambda v: 20 * math.log10(max(abs(x) for x in v))
    print(f"music and {ambient} alone: peak {db(bed):6.2f} dBFS")
    print(f"with ten shots and ten splats in that second: peak {db(mix):6.2f} dBFS")


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--firefight":
        return firefight(args[1])
    window = None
    if len(args) > 3 and args[0] == "--window":
        window = (float(args[1]), float(args[2]))
        args = args[3:]
    if not args:
        raise SystemExit(__doc__)
    if len(args) == 1 and os.path.isdir(args[0]):
        sfx = os.path.join(args[0], "sfx")
        files = sorted(glob.glob(os.path.join(sfx, "music_*.wav")) + glob.glob(os.path.join(sfx, "ambient*.wav")))
    else:
        files = args
    rms_values = []
    for f in files:
        rms, peak = levels(f, window)
        rms_values.append(rms)
        print(f"{os.path.basename(f):24s} rms {rms:7.2f} dBFS  peak {peak:7.2f} dBFS")
    if len(rms_values) > 1:
        print(f"rms spread {max(rms_values) - min(rms_values):.2f} dB")


if __name__ == "__main__":
    main()
