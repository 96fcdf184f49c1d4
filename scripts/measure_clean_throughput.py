#!/usr/bin/env python3
"""Throughput of `veskar-resolve clean` against the same ten cleaning steps done in Python.

Used by measure-clean-throughput.sh: generates the two 64 MiB inputs, times the tool as a
whole process (stdin from the file, stdout to a file; best of 3, wall time) and a chain of
bytes.replace calls in this process (best of 3, file read excluded), and checks that both
give the same bytes.
"""

import subprocess
import sys
import time
from pathlib import Path

SIZE = 64 << 20
RUNS = 3
LABEL = "真实下载地址：".encode()


def answer_shaped(size):
    """Many JSON records with quoted names, escaped slashes, DownloadUrl and Url fields,
    and one "UrlKey" at the very end."""
    parts = [b'{"state":true,"error":"","data":[']
    length = len(parts[0])
    n = 0
    while length < size:
        ident = str(100000 + n).encode()
        record = (
            b'{"file_name":"' + "资料_".encode() + ident + b'.zip","file_size":"'
            + str(n * 7919 % 900000000).encode() + b'","pick_code":"pc' + ident
            + b'","is_dir":false,"DownloadUrl":[{"Url":"http:\\/\\/cdn' + str(n % 16).encode()
            + b'.web.veskar.com\\/dl\\/' + ident + b'\\/file.zip?t=1285200000&u=' + ident
            + b'"},{"Url":"http:\\/\\/bak.web.veskar.com\\/dl\\/' + ident + b'\\/file.zip"}]},'
        )
        parts.append(record)
        length += len(record)
        n += 1
    parts.append(b'],"UrlKey":"k"}')
    return b"".join(parts)


def python_clean(text):
    text = text.strip(b" ")
    text = text.replace(b"\\", b"")
    cut = text.find(b"UrlKey")
    if cut >= 0:
        text = text[:cut]
    for removed in (b"DownloadUrl", b",", b"[", b"{", b"}", b"Url"):
        text = text.replace(removed, b"")
    return text.replace(b"http://", LABEL + b"http://")


def best_python(path):
    text = path.read_bytes()
    best, result = float("inf"), b""
    for _ in range(RUNS):
        start = time.perf_counter()
        result = python_clean(text)
        best = min(best, time.perf_counter() - start)
    return best, result


def best_tool(tool, path, out):
    best = float("inf")
    for _ in range(RUNS):
        with path.open("rb") as stdin, out.open("wb") as stdout:
            start = time.perf_counter()
            subprocess.run([tool, "clean"], stdin=stdin, stdout=stdout, check=True)
            best = min(best, time.perf_counter() - start)
    return best


def main():
    tool, work = sys.argv[1], Path(sys.argv[2])
    inputs = {"answer-shaped": answer_shaped(SIZE), "commas": b"," * SIZE}
    print(f"{'input':<14} {'MiB':>5} {'veskar-resolve clean':>21} {'Python bytes.replace':>21} {'ratio':>7}")
    worst = float("inf")
    for name, text in inputs.items():
        path = work / f"{name}.txt"
        path.write_bytes(text)
        ours = best_tool(tool, path, work / "out.txt")
        theirs, expected = best_python(path)
        if (work / "out.txt").read_bytes() != expected:
            sys.exit(f"measure-clean-throughput: results differ on {name}")
        mb = len(text) / 1e6
        ratio = theirs / ours
        worst = min(worst, ratio)
        print(f"{name:<14} {len(text) / (1 << 20):>5.0f} {mb / ours:>15.0f} MB/s {mb / theirs:>15.0f} MB/s {ratio:>6.1f}x")
    print(f"goal: at least 3x Python on both inputs -> {'met' if worst >= 3 else 'NOT met'} (worst {worst:.1f}x)")
    return 0 if worst >= 3 else 1


if __name__ == "__main__":
    sys.exit(main())
