#!/usr/bin/env python3
"""Kills quillo-sim with SIGKILL at random moments while the app keeps storing its settings, and
checks after each kill that Profile.ini is whole: every line a section or a key, every key it
held before still there. Then it starts the app once more on the same folder and checks that no
temporary file of an interrupted write is left (--stray-files report only counts them).

    settings_kill.py QUILLO_SIM [--trials 200] [--seed 1] [--max-seconds 120] [--stray-files fail|report]
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Every key of the settings file, with a value unlike its default, so a rewrite that loses or
# resets one shows.
SEEDED = {
    "User": {
        "disableads": "1", "firstrunhelp": "shown", "newtheme": "1", "program_language": "EN", "fcm_id": "tok-1",
        "showuninstallreason": "0", "calweight": "500", "scaletype": "Digital", "units": "Ounces",
        "sensitivity": "10", "decimals": "3", "calfactor": "1.5", "stabilize_on": "1", "fake1": "1", "fake2": "2",
        "fake3": "3", "fake4": "4", "randomfake": "1", "calibrated_visual": "1", "visual_angle": "12",
        "shown_vid_help_note": "1",
    },
    "program": {"ratedme": "yes"},
}


def write_seeded(path):
    with open(path, "w") as f:
        for section, keys in SEEDED.items():
            f.write("[%s]\n" % section)
            for k, v in keys.items():
                f.write("%s=%s\n" % (k, v))


def problems_in(path):
    """What is wrong with the settings file: [] when it is whole."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8")
    except FileNotFoundError:
        return ["Profile.ini is missing"]
    except UnicodeDecodeError:
        return ["Profile.ini is not UTF-8"]
    found, section, bad = set(), None, []
    for n, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if not line:
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line and section is not None:
            found.add((section, line.split("=", 1)[0]))
        else:
            bad.append("line %d is neither a section nor a key: %r" % (n, line[:60]))
    if text and not text.endswith("\n"):
        bad.append("the last line is cut short")
    lost = sorted("%s.%s" % k for k in {(s, k) for s, ks in SEEDED.items() for k in ks} - found)
    if lost:
        bad.append("keys lost: " + ", ".join(lost))
    return bad


def storing_scenario(selections):
    """Boot to the main screen, then pick scale kinds over and over: each pick stores the file."""
    lines = ["seed 7", "start", "http ok ok", "until-room room0 600", "frames 30"]
    for i in range(selections):
        lines += ["press @selector_knob", "frames 6", "move %d 690" % (100 if i % 2 else 540), "frames 2",
                  "release %d 690" % (100 if i % 2 else 540), "frames 3"]
    return "\n".join(lines) + "\n"


def one_trial(sim, rnd, script, longest, env):
    folder = tempfile.mkdtemp(prefix="quillo-kill-")
    try:
        profile = os.path.join(folder, "Profile.ini")
        write_seeded(profile)
        proc = subprocess.Popen([sim, "--data-dir", folder], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=env)
        try:
            proc.stdin.write(script.encode())
            proc.stdin.flush()
        except BrokenPipeError:
            pass
        time.sleep(rnd.uniform(0, longest))
        finished = proc.poll() is not None
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        try:
            proc.stdin.close()
        except BrokenPipeError:
            pass
        bad = problems_in(profile)
        left = glob.glob(profile + ".tmp-*")
        # The next start on the same folder.
        subprocess.run([sim, "--data-dir", folder], input=b"start\nframes 10\n", stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=env, timeout=60)
        bad += ["after the next start: " + p for p in problems_in(profile)]
        stray = glob.glob(profile + ".tmp-*")
        return bad, finished, len(left), len(stray)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sim")
    ap.add_argument("--trials", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-seconds", type=float, default=120, help="stop starting trials after this long")
    ap.add_argument("--stray-files", choices=["fail", "report"], default="fail")
    args = ap.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    rnd = random.Random(args.seed)
    script = storing_scenario(400)

    # How long the whole script runs when nothing stops it: kills land anywhere in that span.
    folder = tempfile.mkdtemp(prefix="quillo-kill-")
    write_seeded(os.path.join(folder, "Profile.ini"))
    t = time.monotonic()
    whole = subprocess.run([args.sim, "--data-dir", folder], input=script.encode(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, env=env, timeout=300)
    longest = time.monotonic() - t
    shutil.rmtree(folder, ignore_errors=True)
    if whole.returncode != 0:
        print("the storing scenario itself fails:", whole.stderr.decode(errors="replace"))
        return 1

    started, failed, trials, mid_write, stray_total, finished_early = time.monotonic(), 0, 0, 0, 0, 0
    while trials < args.trials and time.monotonic() - started < args.max_seconds:
        trials += 1
        bad, finished, left, stray = one_trial(args.sim, rnd, script, longest, env)
        mid_write += left > 0
        stray_total += stray
        finished_early += finished
        if stray and args.stray_files == "fail":
            bad.append("%d temporary file(s) left after the next start" % stray)
        if bad:
            failed += 1
            print("trial %d (seed %d): %s" % (trials, args.seed, "; ".join(bad)), flush=True)
    print("%d kill trials in %.0f s over a %.2f s run, %d failed; %d killed in the middle of a write, "
          "%d ran to the end first; %d stray temporary file(s) after the next start" %
          (trials, time.monotonic() - started, longest, failed, mid_write, finished_early, stray_total))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
