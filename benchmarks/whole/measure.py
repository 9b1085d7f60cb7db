#!/usr/bin/env python3
"""Runs commands in turn, RUNS rounds, and prints for each its best elapsed
time and best processor time (user + system) in seconds and its peak
resident memory in KB, one line per command in the order given.

Usage: measure.py RUNS COMMAND [::: COMMAND]...
A command is its program and arguments. Leading NAME=VALUE words give it an
environment of exactly these variables (as env -i does); without them it
inherits this one. Every run reads /dev/null and writes to /dev/null.

Each program is started directly (posix_spawn) and reaped with wait4, so the
times are the program's own: no shell, time or env process is counted,
which would add several milliseconds of start-up to every run. The peak
memory comes from one more run under /usr/bin/time: a process started from
this one would count the interpreter's memory as its own.
"""
import os
import sys
import tempfile
import time


def parse(words):
    env = {}
    while words and "=" in words[0] and not words[0].startswith("="):
        name, value = words[0].split("=", 1)
        env[name] = value
        words = words[1:]
    if not words:
        sys.exit("measure.py: a command without a program")
    return words, (env if env else dict(os.environ))


def run_once(argv, env, null):
    file_actions = [(os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, null, 1),
                    (os.POSIX_SPAWN_DUP2, null, 2)]
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, env, file_actions=file_actions)
    _, _, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def peak_memory(argv, env, null):
    with tempfile.NamedTemporaryFile("r") as out:
        run_once(["/usr/bin/time", "-f", "%M", "-o", out.name] + argv, env, null)
        return int(out.read().split()[-1])


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    commands, current = [], []
    for word in sys.argv[2:]:
        if word == ":::":
            commands.append(parse(current))
            current = []
        else:
            current.append(word)
    commands.append(parse(current))
    best = [[float("inf"), float("inf"), 0] for _ in commands]
    null = os.open(os.devnull, os.O_RDWR)
    for _ in range(runs):
        for (argv, env), figures in zip(commands, best):
            elapsed, cpu, _ = run_once(argv, env, null)
            figures[0] = min(figures[0], elapsed)
            figures[1] = min(figures[1], cpu)
    for (argv, env), figures in zip(commands, best):
        figures[2] = peak_memory(argv, env, null)
    for elapsed, cpu, kb in best:
        print(f"{elapsed:.4f} {cpu:.4f} {kb}")


main()
