#!/usr/bin/env python3
"""Prints the end of each failed test's output again, after the summary: a log cut to its last lines
then still shows why the tests failed. show-failed-tests.py BUILD_DIR"""
import re
import sys
from pathlib import Path

LINES = 40
temporary = Path(sys.argv[1]) / "Testing" / "Temporary"
failed_list = temporary / "LastTestsFailed.log"
if not failed_list.exists():
    sys.exit(0)
failed = [line.split(":", 1)[1].strip() for line in failed_list.read_text().splitlines() if ":" in line]
outputs = {}
name = None
for line in (temporary / "LastTest.log").read_text(errors="replace").splitlines():
    started = re.match(r"\d+/\d+ Testing: (.+)$", line)
    if started:
        name = started.group(1)
        outputs[name] = []
    elif name is not None:
        outputs[name].append(line)
for name in failed:
    lines = outputs.get(name, [])
    # Output that ends without a newline has the end mark on its last line.
    end = next((i for i, line in enumerate(lines) if "<end of output>" in line), len(lines))
    lines = lines[:end] + [lines[end].split("<end of output>")[0]] if end < len(lines) else lines
    print(f"\n===== {name}: the last {LINES} lines of its output")
    print("\n".join(lines[-LINES:]))
