#!/usr/bin/env python3
"""Random use of the whole app through quillo-sim's pipe: taps on what is on screen and
anywhere, drags, keys, tilts, dialog answers, server replies and relaunches. It fails when the
runner crashes, reports a sanitizer error, or stops answering.

    monkey.py QUILLO_SIM [--seeds 1-6] [--steps 200]

Each seed gives the same run every time; a failing run is written out as a scenario file.
"""
import argparse
import json
import os
import random
import subprocess
import sys


def one_run(sim, seed, steps):
    rnd = random.Random(seed)
    proc = subprocess.Popen([sim], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    script = []

    def send(line):
        script.append(line)
        proc.stdin.write((line + "\n").encode())
        proc.stdin.flush()

    def snapshot():
        send("dump")
        line = proc.stdout.readline()
        return json.loads(line) if line else None

    send("os " + rnd.choice(["android", "ios", "windows", "winphone"]))
    for chance, line in [(0.3, "tablet yes"), (0.5, "ini User firstrunhelp shown"), (0.3, "ini User disableads 1"),
                         (0.3, "ini User calfactor %d" % rnd.randint(0, 900)), (0.2, "network down")]:
        if rnd.random() < chance:
            send(line)
    send("seed %d" % seed)
    send("start")
    answers = {"message": ["ok", "close"], "question": ["yes", "no"],
               "text": ["ok 250", "ok -5", "ok", "cancel", 'ok " "', "ok abc", "ok 12.5"],
               "number": ["ok 3", "cancel", "ok 0"]}
    for _ in range(steps):
        snap = snapshot()
        if snap is None:
            break
        if snap["ended"]:
            send("restart")
            continue
        r = rnd.random()
        if snap["dialogs"] and r < 0.5:
            send("dialog " + rnd.choice(answers[snap["dialogs"][0]["kind"]]))
        elif snap["http"] and r < 0.6:
            if snap["http"][0]["kind"] == "image":
                send(rnd.choice(["image ok 320 50", "image fail"]))
            else:
                send(rnd.choice(["http ok usevids|cookieson", "http ok", "http fail", "http ok Error: resting"]))
        elif r < 0.55:
            shown = [i for i in snap["instances"] if i["visible"]]
            if shown and rnd.random() < 0.7:
                send("tap @" + rnd.choice(shown)["name"])
            else:
                send("tap %d %d" % (rnd.randint(0, 639), rnd.randint(0, 1136)))
        elif r < 0.65:
            send("press %d %d" % (rnd.randint(0, 639), rnd.randint(0, 1136)))
            send("frames %d" % rnd.randint(0, 8))
            send("move %d %d" % (rnd.randint(0, 639), rnd.randint(0, 1136)))
            send("frames 1")
            send("release %d %d" % (rnd.randint(0, 639), rnd.randint(0, 1136)))
        elif r < 0.72:
            send("key " + rnd.choice(["back", "escape"]))
        elif r < 0.78:
            send("tilt %.3f" % rnd.uniform(-1, 1))
        elif r < 0.80:
            send("webview-title " + rnd.choice(["ad [VMN132]", "ad [VMN132BIG]", "plain page"]))
        elif r < 0.81:
            send("video-ad " + rnd.choice(["completed", "hidden"]))
        send("frames %d" % rnd.choice([1, 2, 5, 20, 60, 300, 700]))
    try:
        proc.stdin.close()
    except BrokenPipeError:
        pass
    err = proc.stderr.read().decode(errors="replace")
    code = proc.wait()
    broken = code not in (0, 1) or "Sanitizer" in err or "runtime error" in err or snap is None
    return broken, code, err, script


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sim")
    ap.add_argument("--seeds", default="1-6")
    ap.add_argument("--steps", type=int, default=200)
    args = ap.parse_args()
    first, _, last = args.seeds.partition("-")
    failures = 0
    for seed in range(int(first), int(last or first) + 1):
        broken, code, err, script = one_run(args.sim, seed, args.steps)
        if broken:
            failures += 1
            name = "monkey-seed-%d.scn" % seed
            with open(name, "w") as f:
                f.write("\n".join(script) + "\n")
            print("seed %d: exit %d, scenario kept in %s\n%s" % (seed, code, name, err[-2000:]))
        else:
            print("seed %d: %d lines, no crash" % (seed, len(script)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
