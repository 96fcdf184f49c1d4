#!/usr/bin/env python3
"""Start-up time, memory, idle CPU and wake-ups of veskar-helper against a bare Qt window.

Runs on the display it is given (measure-window.sh starts it under xvfb-run, with the
pointer in the middle of a wide screen: over the tool's window, which opens centred, and
not over the bare window, which opens at the left edge). The tool and the bare window run
side by side, several rounds; two references run alone: the bare window with two naive
50 ms pointer polls that repaint on every tick, and with two 50 ms timers that do nothing
(the floor of any 50 ms poll). Each run is measured from the moment it is started:

  shown   the window is first exposed            ("timing: shown MS" on its stdout)
  loaded  the help and version pages have loaded ("timing: loaded MS")
  PSS     proportional set size of the whole process tree (the program and its
          QtWebEngineProcess children), from /proc/<pid>/smaps_rollup, after loading
  USS     the part of it private to the tree (Private_Clean + Private_Dirty)
  CPU     user + system time of the whole tree over the idle window, from
          /proc/<pid>/stat (and, finer, the threads' /proc/<pid>/task/*/schedstat)
  wakeups voluntary + involuntary context switches of every thread of the tree over the
          idle window, per second, from /proc/<pid>/task/*/status

Usage: measure_window.py BIN_DIR [--rounds N] [--idle SECONDS] [--settle SECONDS]

Figures, not a test: the machine's other work shows in them, so each is the median of
several runs.
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
LOAD_TIMEOUT_S = 60


def children_map():
    """ppid -> [pid] for every process visible now."""
    kids = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # The command name may hold spaces and parentheses: fields start after the last ')'.
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        kids.setdefault(ppid, []).append(int(entry))
    return kids


def tree(pid):
    kids = children_map()
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(kids.get(p, []))
    return found


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def memory_kib(pids):
    """(PSS, USS) of the tree: proportional, and private to it (clean + dirty)."""
    pss = uss = 0
    for p in pids:
        for line in read(f"/proc/{p}/smaps_rollup").splitlines():
            if line.startswith("Pss:"):
                pss += int(line.split()[1])
            elif line.startswith(("Private_Clean:", "Private_Dirty:")):
                uss += int(line.split()[1])
    return pss, uss


def cpu_sample(pids):
    """(ticks of utime+stime, schedstat ns, context switches) summed over the tree."""
    ticks = ns = switches = 0
    for p in pids:
        stat = read(f"/proc/{p}/stat")
        if stat:
            fields = stat[stat.rindex(")") + 2:].split()
            ticks += int(fields[11]) + int(fields[12])
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            sched = read(f"/proc/{p}/task/{t}/schedstat").split()
            if sched:
                ns += int(sched[0])
            for line in read(f"/proc/{p}/task/{t}/status").splitlines():
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return ticks, ns, switches


def read_marks(proc, name, start_ms):
    """The program's timing lines, in ms after start_ms, up to and including "loaded"."""
    marks, pending = {}, b""
    deadline = time.monotonic() + LOAD_TIMEOUT_S
    while "loaded" not in marks:
        ready, _, _ = select.select([proc.stdout], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            raise RuntimeError(f"{name}: pages not loaded within {LOAD_TIMEOUT_S} s")
        chunk = os.read(proc.stdout.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"{name} ended before its pages loaded")
        pending += chunk
        *lines, pending = pending.split(b"\n")
        for line in lines:
            if line.startswith(b"timing: "):
                what, at = line.decode().split()[1:3]
                marks[what] = float(at) - start_ms
    return marks


def start(command):
    """Starts a program and waits for its pages; its timing marks are counted from the start."""
    start_ms = time.monotonic() * 1000
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        return proc, read_marks(proc, command[0], start_ms)
    except Exception:
        stop(proc)
        raise


def stop(proc):
    # The program and the helpers it started share its session: end them all.
    try:
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


def run_side_by_side(commands, idle_s, settle_s):
    """Starts the programs one after the other (each once the one before has loaded its pages),
    then measures them all at the same moments: a library page they share is then shared
    between them alike, whatever else the machine runs."""
    running = []
    try:
        for command in commands:
            running.append(start(command))
        time.sleep(settle_s)
        trees = [tree(proc.pid) for proc, _ in running]
        memory = [memory_kib(pids) for pids in trees]
        before = [cpu_sample(pids) for pids in trees]
        t0 = time.monotonic()
        time.sleep(idle_s)
        trees = [tree(proc.pid) for proc, _ in running]  # the same processes, unless one came or went
        after = [cpu_sample(pids) for pids in trees]
        elapsed = time.monotonic() - t0
    finally:
        for proc, _ in running:
            stop(proc)
    return [{
        "shown": marks.get("shown", float("nan")),
        "loaded": marks["loaded"],
        "pss_mib": pss / 1024,
        "uss_mib": uss / 1024,
        "processes": len(pids),
        "cpu_pct": 100 * (a[0] - b[0]) / CLOCK_TICKS / elapsed,
        "cpu_fine_pct": 100 * (a[1] - b[1]) / 1e9 / elapsed,
        "wakeups": (a[2] - b[2]) / elapsed,
    } for (_, marks), (pss, uss), pids, b, a in zip(running, memory, trees, before, after)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=2.0)
    args = parser.parse_args()

    tool = ("veskar-helper --demo", [f"{args.bin_dir}/veskar-helper", "--demo", "--report-timing"])
    # Beside the tool, not over it: the pointer rests on the tool's window (see measure-window.sh).
    bare = ("bare-window", [f"{args.bin_dir}/bare-window", "--report-timing", "--at=0,0"])
    naive = ("bare-window + 2 naive 50 ms polls", [f"{args.bin_dir}/bare-window", "--report-timing", "--poll-timers"])
    empty = ("bare-window + 2 empty 50 ms timers", [f"{args.bin_dir}/bare-window", "--report-timing", "--empty-timers"])
    results = {name: [] for name, _ in (tool, bare, naive, empty)}
    for r in range(args.rounds):
        # The tool and the bare window side by side, each round the other one first; the
        # naive polls alone, as their repaints would weigh on whatever runs beside them; the
        # empty timers alone too, as the floor that any 50 ms poll stands on.
        for group in ([tool, bare] if r % 2 == 0 else [bare, tool]), [naive], [empty]:
            for (name, _), figures in zip(group, run_side_by_side([c for _, c in group], args.idle, args.settle)):
                results[name].append(figures)
        print(f"round {r + 1}/{args.rounds} done", file=sys.stderr, flush=True)
    programs = (tool, bare, naive, empty)

    columns = [("shown", "shown ms", "{:.0f}"), ("loaded", "loaded ms", "{:.0f}"),
               ("pss_mib", "PSS MiB", "{:.1f}"), ("uss_mib", "USS MiB", "{:.1f}"), ("processes", "procs", "{:.0f}"),
               ("cpu_pct", "CPU% stat", "{:.2f}"), ("cpu_fine_pct", "CPU% sched", "{:.3f}"),
               ("wakeups", "wakeups/s", "{:.0f}")]
    print(f"medians of {args.rounds} runs each; times from the program's start; memory after loading; idle"
          f" window {args.idle:.0f} s after {args.settle:.0f} s settling; CPU in % of one core; whole process trees")
    print(f"{'program':36}" + "".join(f"{title:>11}" for _, title, _ in columns))
    medians = {}
    for name, _ in programs:
        medians[name] = {key: statistics.median(run[key] for run in results[name]) for key, _, _ in columns}
        print(f"{name:36}" + "".join(f"{fmt.format(medians[name][key]):>11}" for key, _, fmt in columns))

    ours, reference = medians[tool[0]], medians[bare[0]]
    checks = [
        ("loaded at most 50 ms after the bare window", ours["loaded"] - reference["loaded"], "ms", 50),
        ("PSS at most 10 MiB above the bare window", ours["pss_mib"] - reference["pss_mib"], "MiB", 10),
        ("idle CPU of the tree at most 0.5 % of a core", ours["cpu_fine_pct"], "%", 0.5),
    ]
    for text, value, unit, limit in checks:
        verdict = "met" if value <= limit else "MISSED"
        print(f"{verdict:6} {text}: {value:+.2f} {unit}" if unit != "%" else f"{verdict:6} {text}: {value:.3f} %")


if __name__ == "__main__":
    main()
