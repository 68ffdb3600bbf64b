#!/usr/bin/env python3
"""Rules about the repository's C++ sources that the compiler does not check.

    source_rules.py includes  [--root DIR]   which folder may include which
    source_rules.py basenames [--root DIR]   no two units share a file name

Each offence is printed as file:line (file alone for base names); the exit status is 1 when there is any.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

SOURCE_EXTS = (".c", ".cc", ".cpp", ".h", ".hpp", ".inl")
HEADER_EXTS = (".h", ".hpp", ".inl")

# Top-level folder -> the top-level folders its sources must not include. Production code never reaches
# into tests or benchmarks; gamedata (plain tables shared by the game and the content tool) stands alone.
# The launcher draws with GTK, not the engine; the content tool writes the files the game reads through
# gamedata, platform and the engine's format headers only (ALLOWED).
FORBIDDEN = {
    "engine": ("game", "tools", "launcher", "tests", "bench"),
    "platform": ("game", "tools", "launcher", "tests", "bench"),
    "gamedata": ("engine", "platform", "game", "tools", "launcher", "tests", "bench"),
    "game": ("tools", "launcher", "tests", "bench"),
    "launcher": ("engine", "game", "tools", "tests", "bench"),
    "tools": ("engine", "game", "launcher", "tests", "bench"),
}

# Top-level folder -> folders inside a forbidden one that its sources may include all the same.
ALLOWED = {
    "tools": ("engine/formats/",),
}

# Folder inside a top-level folder -> the folders its sources must not include. Inside game/ the subsystems
# and core/ (what they all use) lie below the shell that starts and runs them.
FORBIDDEN_INSIDE = {f"game/{sub}": ("game/shell",)
                    for sub in ("core", "world", "player", "combat", "sound", "ui", "profiles", "messages")}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def source_files(root):
    """Tracked and untracked-but-not-ignored sources, as '/'-separated paths relative to root."""
    try:
        out = subprocess.run(
            ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
            check=True, capture_output=True).stdout.decode()
        paths = [p for p in out.split("\0") if p]
        paths = [p for p in paths if os.path.isfile(os.path.join(root, p))]  # deleted, not yet staged
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith((".", "build", "out"))]
            rel = os.path.relpath(folder, root)
            paths += [f if rel == "." else f"{rel}/{f}".replace(os.sep, "/") for f in files]
    return sorted(p for p in paths if p.endswith(SOURCE_EXTS))


def resolve(including, written, quoted, known):
    """The repository path an include names: next to the including file first (quotes only), then from
    the root, where every project include starts."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including), written)).replace(os.sep, "/")
        if beside in known:
            return beside
    return os.path.normpath(written).replace(os.sep, "/")


def check_includes(root):
    files = source_files(root)
    known = set(files)
    offences = []
    for path in files:
        top = path.split("/", 1)[0]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted, written = m.group(1) == '"', m.group(2)
                target = resolve(path, written, quoted, known)
                if quoted and target not in known and f"engine/{written}" in known:
                    target = f"engine/{written}"  # named as if engine/ were an include root
                if not quoted and target not in known:
                    continue  # a system header
                target_top = target.split("/", 1)[0]
                folder = "/".join(path.split("/")[:2])
                inside = [f for f in FORBIDDEN_INSIDE.get(folder, ()) if target.startswith(f + "/")]
                if target_top in FORBIDDEN.get(top, ()) and not target.startswith(ALLOWED.get(top, ())):
                    offences.append(f"{path}:{number}: includes {target}: {top}/ must not include {target_top}/")
                elif inside:
                    offences.append(f"{path}:{number}: includes {target}: {folder}/ must not include {inside[0]}/")
                elif target_top == "engine" and target in known and written != target:
                    # The engine folder is no include root: its headers are named from the repository root.
                    offences.append(f'{path}:{number}: includes {target} as "{written}": write "{target}"')
    return offences


def check_basenames(root):
    by_name = collections.defaultdict(list)
    for path in source_files(root):
        stem = os.path.splitext(os.path.basename(path))[0].lower()
        by_name[stem].append(path)
    offences = []
    for stem, paths in sorted(by_name.items()):
        if len(paths) == 1:
            continue
        folders = {os.path.dirname(p) for p in paths}
        headers = [p for p in paths if p.endswith(HEADER_EXTS)]
        if len(paths) == 2 and len(folders) == 1 and len(headers) == 1:
            continue  # a header and its source: one unit
        offences.append(f"base name '{stem}' is used by: " + ", ".join(paths))
    return offences


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rule", choices=("includes", "basenames"))
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    offences = check_includes(root) if args.rule == "includes" else check_basenames(root)
    for line in offences:
        print(line)
    if offences:
        print(f"{len(offences)} offence(s) against the {args.rule} rule", file=sys.stderr)
        return 1
    print(f"{args.rule}: {len(source_files(root))} files, no offence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
