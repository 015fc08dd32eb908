#!/usr/bin/env python3
"""Prints the desktop window's figures under Xvfb: the time from starting the process to its
first presented frame, and the processor time a still main screen costs once booted, for one or
more builds side by side in the same run (today's build against another, say).

    bench/figures/desktop_figures.py build/quillo [other/quillo ...] [--runs 5] [--still 10]

Not a test: numbers for the notes. Needs Xvfb; runs on cores 0-1 when it may (taskset), where
nothing else on the machine runs.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROFILE = "[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=500\nshowuninstallreason=0\n"
TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = os.read(r, 64).decode().strip()
    os.close(r)
    return xvfb, ":" + number


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def launch(binary, display, data_dir, cores):
    env = dict(os.environ, DISPLAY=display, QUILLO_TIMING="1", SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    cmd = ([shutil.which("taskset"), "-c", cores] if cores and shutil.which("taskset") else []) + [
        binary, "--data-dir", data_dir, "--server", "http://127.0.0.1:9", "--site", "http://127.0.0.1:9"]
    return subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def first_frame_ms(binary, display, cores):
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "Profile.ini"), "w") as f:
            f.write(PROFILE)
        t0 = time.perf_counter()
        p = launch(binary, display, data, cores)
        ms = None
        for line in p.stderr:
            if "first frame presented" in line:
                ms = (time.perf_counter() - t0) * 1000
                break
        p.terminate()
        p.communicate(timeout=10)
        return ms


def still_cpu(binary, display, cores, boot_s, still_s):
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "Profile.ini"), "w") as f:
            f.write(PROFILE)
        p = launch(binary, display, data, cores)
        time.sleep(boot_s)
        c0, t0 = cpu_seconds(p.pid), time.perf_counter()
        time.sleep(still_s)
        c1, t1 = cpu_seconds(p.pid), time.perf_counter()
        p.terminate()
        _, err = p.communicate(timeout=10)
        rss = re.search(r"peak resident memory ([\d.]+) MB", err or "")
        painted = re.search(r"\(([^)]*painted[^)]*)\)", err or "")
        return (c1 - c0) / (t1 - t0), rss.group(1) if rss else "?", painted.group(1) if painted else ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binaries", nargs="+")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--boot", type=float, default=4.0, help="seconds until the main screen stands still")
    ap.add_argument("--still", type=float, default=10.0)
    ap.add_argument("--cores", default="0-1")
    a = ap.parse_args()
    xvfb, display = start_xvfb()
    try:
        for b in a.binaries:
            runs = sorted(ms for ms in (first_frame_ms(b, display, a.cores) for _ in range(a.runs)) if ms)
            med = runs[len(runs) // 2] if runs else float("nan")
            print(f"{b}: start to first presented frame, whole process: median {med:.0f} ms "
                  f"(of {', '.join(f'{r:.0f}' for r in runs)})")
        for b in a.binaries:
            share, rss, painted = still_cpu(b, display, a.cores, a.boot, a.still)
            print(f"{b}: still main screen for {a.still:.0f} s after boot: {share * 100:.2f} % of a core; "
                  f"peak memory {rss} MB; {painted}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
