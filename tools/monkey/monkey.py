#!/usr/bin/env python3
"""Random use of the whole app through quillo-sim's pipe, with the app's invariants checked
after every event.

    monkey.py QUILLO_SIM [--seeds 1-6] [--events 300] [--jobs 1] [--timeout 20] [--avoid-start Fake,Visual]

An event is one thing a user or the outside world does (a tap on what is on screen, a drag, a
key, a tilt, a dialog answer, a server reply, a network change, a photo, a relaunch) followed
by a few frames. The run steers towards every screen: it answers the interstitial as soon as it
can be left, picks each scale kind, opens the help and settings pages and starts the scales.

After every event it checks: the runner answers within --timeout seconds and never crashes or
reports a sanitizer error; no screen stays "leaving" for more than two seconds; `status` is
back to idle outside a calibration, a tare or a pop-up; at most one top banner and at most two
dialogs; no NaN or infinity in the state or the instances; Profile.ini reads line by line and
keeps every key it ever held; the numbers of instances and pictures stay bounded.

Each seed gives the same run every time. A failing run prints its seed and is written out as
a scenario (monkey-seed-N.scn in --out) that replays it and ends in the failed check.
"""
import argparse
import json
import math
import multiprocessing
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

FPS = 60
MAX_INSTANCES = 400
MAX_PICTURES = 32
LEAVING_LIMIT_MS = 2000

AWKWARD_TEXTS = [
    "", " ", "0", "-0", "250", "12.5", "12,5", "-5", "1e308", "-1e308", "1e-320", "nan", "NaN", "inf",
    "-inf", "Infinity", "0x1F", "123456789012345678901234567890", "9" * 400, "abc", "a=b", "[User]",
    "x]", "[x=\"y]\"", "#", "##", "a#b", ";comment", "\\n", "%s%n%d", "\t", "\u00e9\u00e8", "\u0661\u0662\u0663",
    "\U0001F600", "\u202eabc", "\u200b", "\ufeff5", "5 ", " 5", "+7", "00012", "1.2.3", "--1", "x" * 5000,
]
BOOT_REPLIES = ["ads=web", "usevids|cookieson", "usevids", "cookieson", "", "Error: the ads service is resting",
                "ERROR", "{\"mode\":\"usevids\"}", "ok", "x" * 200000, "\\n\\n\\n", "usevids" * 1000]
OTHER_REPLIES = ["OK", "", "Error", "<html><title>t</title></html>", "y" * 50000]
TITLES = ["Quillo house ad 1 [VMN132]", "Quillo house ad 2 [VMN132BIG]", "plain page", "", "[VMN13",
          "ad [VMN132] and [VMN132BIG]", "t" * 100000 + " [VMN132]", "\U0001F600 [VMN132]"]
PUSH_PAYLOADS = ['{"title":"Hi","body":"There"}', "{}", "not json", '{"title":' + '"x' * 3000 + '"}', ""]
IMAGES = ["image ok 320 50", "image ok 640 100", "image ok 1 1", "image ok 4096 4096", "image fail"]


class Failure(Exception):
    def __init__(self, message, expect=None):
        super().__init__(message)
        self.expect = expect  # a scenario check that fails at this point, when there is one


class Runner:
    """quillo-sim on the other end of a pipe; every read has a time limit."""

    def __init__(self, sim, data_dir, timeout):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([sim, "--data-dir", data_dir], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=env)
        self.timeout = timeout
        self.script = []
        self.buffer = b""
        self.err = b""

    def send(self, line):
        self.script.append(line)
        try:
            self.proc.stdin.write(line.encode("utf-8", "surrogateescape") + b"\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Failure("the runner stopped reading (exit %s)" % self.proc.poll())

    def dump(self):
        self.send("dump")
        deadline = time.monotonic() + self.timeout
        out, err = self.proc.stdout.fileno(), self.proc.stderr.fileno()
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("the app did not answer within %g s" % self.timeout)
            ready, _, _ = select.select([out, err], [], [], left)
            if err in ready:
                chunk = os.read(err, 65536)
                self.err += chunk
            if out in ready:
                chunk = os.read(out, 1 << 20)
                if not chunk:
                    code = self.proc.wait(timeout=self.timeout)
                    raise Failure("the runner ended (exit %d)" % code)
                self.buffer += chunk
        line, _, self.buffer = self.buffer.partition(b"\n")
        return json.loads(line)

    def close(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        # Drain both pipes to their end (the runner writes nothing more once its input ends).
        deadline = time.monotonic() + self.timeout
        open_fds = [self.proc.stdout.fileno(), self.proc.stderr.fileno()]
        while open_fds and time.monotonic() < deadline:
            ready, _, _ = select.select(open_fds, [], [], max(0, deadline - time.monotonic()))
            for fd in ready:
                chunk = os.read(fd, 1 << 20)
                if not chunk:
                    open_fds.remove(fd)
                elif fd == self.proc.stderr.fileno():
                    self.err += chunk
        try:
            return self.proc.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.err += b"\n(killed: it did not end when its input ended)"
            return self.proc.wait()

    def stderr_text(self):
        return self.err.decode(errors="replace")


def read_profile(path):
    """Profile.ini as {(section, key)}; raises Failure for a line that is neither."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except FileNotFoundError:
        return None
    keys, section = set(), ""
    for n, line in enumerate(raw.decode("utf-8", "replace").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line:
            keys.add((section, line.split("=", 1)[0].strip()))
        else:
            raise Failure("Profile.ini line %d reads as neither a section nor a key: %r" % (n, line[:80]))
    return keys


def non_finite(value, path, numbers_seen):
    """Paths of numbers that are NaN or infinite (JSON writes those as null)."""
    bad = []
    if isinstance(value, float) and not math.isfinite(value):
        bad.append(path)
    elif value is None and path in numbers_seen:
        bad.append(path)
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        numbers_seen.add(path)
    return bad


class Checker:
    """The invariants, with what they need to remember between snapshots."""

    def __init__(self, profile_path):
        self.profile_path = profile_path
        self.keys_held = set()
        self.numbers_seen = set()
        self.leaving_since = None
        self.status_since = None

    def restarted(self):
        self.leaving_since = None
        self.status_since = None

    def check(self, snap):
        ms = snap["ms"]
        state = snap["state"]
        if snap["ended"]:
            return
        # A screen being left goes within two seconds.
        leaving = [i for i in snap["instances"] if i["fields"].get("leaving") is True]
        if leaving:
            key = (snap["room"], leaving[0]["name"])
            if not self.leaving_since or self.leaving_since[0] != key:
                self.leaving_since = (key, ms)
            elif ms - self.leaving_since[1] > LEAVING_LIMIT_MS:
                raise Failure("%s has been leaving %s for %.1f s" % (key[1], key[0], (ms - self.leaving_since[1]) / 1000),
                              "expect @%s.fields.leaving == false" % key[1])
        else:
            self.leaving_since = None
        # status: idle again once a calibration or tare has had its time and no dialog or list is open.
        status = state.get("status", 0)
        names = {i["name"] for i in snap["instances"]}
        popup = (bool(snap["dialogs"]) or any(n.startswith("menu_") for n in names)
                 or bool(names & {"ratemedialog", "exitpopupob"}))
        # A tare runs on the readout's timer, which each press of TARE starts again.
        taring = any(i["name"] in ("scalesob", "fakescalesob") and any(t >= 0 for t in i["timers"])
                     for i in snap["instances"])
        # The visual scale's measurement steps (1 to 3) last as long as the user takes.
        measuring = snap["room"] == "visualroom" and status in (1, 2, 3)
        if status == 0 or popup or measuring or (status == 1 and taring):
            self.status_since = None
        else:
            if not self.status_since or self.status_since[0] != status:
                self.status_since = (status, ms)
            allowed = (max(float(state.get("caltimeleft") or 0), 5) + 3) * 1000
            if status not in (1, 2) or ms - self.status_since[1] > allowed:
                raise Failure("status is %s for %.1f s with no calibration or pop-up" % (status, (ms - self.status_since[1]) / 1000),
                              "expect state.status == 0")
        banners = sum(1 for i in snap["instances"] if i["name"] == "adob")
        if banners > 1:
            raise Failure("%d top banners" % banners, "expect @adob.name == none")
        if len(snap["dialogs"]) > 2:
            raise Failure("%d dialogs open" % len(snap["dialogs"]), "expect dialogs.length <= 2")
        if len(snap["instances"]) > MAX_INSTANCES:
            raise Failure("%d instances" % len(snap["instances"]), "expect instances.length <= %d" % MAX_INSTANCES)
        if snap.get("pictures", 0) > MAX_PICTURES:
            raise Failure("%d pictures held" % snap["pictures"], "expect pictures <= %d" % MAX_PICTURES)
        bad = []
        for k, v in state.items():
            bad += non_finite(v, "state." + k, self.numbers_seen)
        for i in snap["instances"]:
            # (their own fields hold handles, which are null when none, so only the geometry)
            for k in ("x", "y", "alpha", "image_index", "image_speed", "depth"):
                bad += non_finite(i[k], "%s.%s" % (i["name"], k), self.numbers_seen)
        for k, v in snap["view"].items():
            bad += non_finite(v, "view." + k, self.numbers_seen)
        if bad:
            path = bad[0]
            raise Failure("not a finite number: " + ", ".join(bad[:5]),
                          "expect %s != null" % path if path.startswith(("state.", "view.")) else None)
        keys = read_profile(self.profile_path)
        if keys is not None:
            lost = self.keys_held - keys
            if lost:
                section, key = sorted(lost)[0]
                raise Failure("Profile.ini lost " + ", ".join("%s.%s" % k for k in sorted(lost)),
                              "expect ini.%s.%s != null" % (section, key))
            self.keys_held |= keys
        elif self.keys_held:
            raise Failure("Profile.ini is gone", "expect ini.User != null")


def in_view(inst, view):
    l, t, r, b = inst["bbox"]
    return inst["visible"] and inst["active"] and r > view["x"] and l < view["x"] + view["w"] and \
        b > view["y"] and t < view["y"] + view["h"] and r > l and b > t


def quote(text):
    return json.dumps(text, ensure_ascii=False)


class Monkey:
    def __init__(self, rnd, runner, avoid_start, invalid_utf8):
        self.rnd = rnd
        self.run = runner
        self.avoid_start = avoid_start
        self.invalid_utf8 = invalid_utf8
        self.photos = 0

    def send(self, line):
        self.run.send(line)

    def frames(self, n):
        self.send("frames %d" % n)

    def text(self):
        rnd = self.rnd
        if self.invalid_utf8 and rnd.random() < 0.05:
            return "\udcff\udcfe" + rnd.choice(AWKWARD_TEXTS)  # bytes FF FE, sent raw
        return rnd.choice(AWKWARD_TEXTS) if rnd.random() < 0.6 else str(rnd.choice([1, 5, 20, 100, 500, 6000]))

    def answer_dialog(self, d):
        rnd, kind = self.rnd, d["kind"]
        if kind == "message":
            self.send("dialog#%d %s" % (d["id"], rnd.choice(["ok", "ok", "close"])))
        elif kind == "question":
            self.send("dialog#%d %s" % (d["id"], rnd.choice(["yes", "no"])))
        elif rnd.random() < 0.2:
            self.send("dialog#%d cancel" % d["id"])
        else:
            text = self.text()
            line = "dialog#%d ok " % d["id"]
            self.send(line + (text if text.startswith("\udcff") else quote(text)))

    def answer_http(self, req):
        rnd = self.rnd
        if req["kind"] == "image":
            self.send(rnd.choice(IMAGES))
        elif rnd.random() < 0.15:
            self.send("http fail")
        else:
            replies = BOOT_REPLIES if "usevids=check" in req["url"] else OTHER_REPLIES
            self.send("http ok " + rnd.choice(replies))

    def avoided(self, snap):
        """The boxes (view coordinates) of the buttons that would start an avoided scale kind."""
        if snap["state"].get("scaletype") not in self.avoid_start:
            return []
        v = snap["view"]
        return [(l - v["x"], t - v["y"], r - v["x"], b - v["y"]) for i in snap["instances"]
                if i["name"] in ("btn_start", "btn_calibrate") for l, t, r, b in [i["bbox"]]]

    def point(self, snap):
        avoided = self.avoided(snap)
        while True:
            x, y = self.rnd.randint(0, 639), self.rnd.randint(0, int(snap["view"]["h"]))
            if not any(l <= x <= r and t <= y <= b for l, t, r, b in avoided):
                return "%d %d" % (x, y)

    def tap_something(self, snap, shown):
        rnd = self.rnd
        if self.avoided(snap):
            shown = [i for i in shown if i["name"] not in ("btn_start", "btn_calibrate")]
        if shown and rnd.random() < 0.85:
            self.send("tap @" + rnd.choice(shown)["name"])
        else:
            self.send("tap " + self.point(snap))

    def drag(self, snap, shown):
        rnd = self.rnd
        h = int(snap["view"]["h"])
        knob = [i for i in shown if i["name"] == "selector_knob"]
        if knob and rnd.random() < 0.6:
            # Picks a scale kind: the knob snaps at 220 and 420.
            self.send("press @selector_knob")
            self.frames(1)
            self.send("move %d %d" % (rnd.choice([100, 320, 540, rnd.randint(0, 639)]), knob[0]["y"]))
            self.frames(rnd.randint(1, 4))
            self.send("release %d %d" % (rnd.randint(0, 639), knob[0]["y"]))
            return
        self.send("press " + self.point(snap))
        for _ in range(rnd.randint(1, 4)):
            self.frames(rnd.randint(1, 6))
            self.send("move %d %d" % (rnd.randint(0, 639), rnd.randint(0, h)))
        self.frames(1)
        self.send("release " + self.point(snap))

    def event(self, snap):
        rnd = self.rnd
        if snap["ended"]:
            self.send("restart")
            return "restart"
        shown = [i for i in snap["instances"] if in_view(i, snap["view"])]
        room = snap["room"]
        interstitial = [i for i in snap["instances"] if i["name"] == "WebViewAds"]
        r = rnd.random()
        if snap["dialogs"]:
            # A dialog is modal: the finger and the keys reach it, not the app; the world goes on.
            if r < 0.6:
                self.answer_dialog(rnd.choice(snap["dialogs"]) if rnd.random() < 0.2 else snap["dialogs"][0])
            elif snap["http"] and r < 0.8:
                self.answer_http(snap["http"][0])
            elif r < 0.85:
                self.send("network " + rnd.choice(["up", "down"]))
            elif r < 0.9:
                self.send("webview-title " + rnd.choice(TITLES))
            self.frames(rnd.choice([1, 2, 5, 10, 20, 60]))
            return None
        if snap["http"] and r < 0.55:
            self.answer_http(snap["http"][0])
        elif interstitial and r < 0.8:
            # Leave the interstitial as soon as it lets the user.
            f = interstitial[0]["fields"]
            if f.get("ready"):
                self.send(rnd.choice(["tap @WebViewAds", "tap @WebViewAds", "key back", "rpress @WebViewAds"]))
            elif rnd.random() < 0.7 and isinstance(f.get("wait_time"), (int, float)):
                # Straight to the moment it can be left.
                left_ms = f["wait_time"] - (snap["ms"] - f.get("start_time", 0))
                self.frames(max(1, min(900, math.ceil(left_ms * FPS / 1000) + 1)))
            elif rnd.random() < 0.3:
                self.send("webview-title " + rnd.choice(TITLES))
            else:
                self.frames(rnd.choice([30, 60, 120]))
        elif r < 0.62:
            self.tap_something(snap, shown)
        elif r < 0.72:
            self.drag(snap, shown)
        elif r < 0.78:
            self.send("key " + rnd.choice(["back", "back", "escape"]))
        elif r < 0.85:
            self.send("tilt %.4f" % rnd.choice([rnd.uniform(-1, 1), rnd.uniform(-12, 12), 0.0, 1e-9]))
            if room == "scalesroom" and rnd.random() < 0.5:
                self.frames(rnd.choice([30, 120]))
        elif r < 0.88:
            self.send("network " + rnd.choice(["up", "down"]))
        elif r < 0.90:
            self.send("webview-title " + rnd.choice(TITLES))
        elif r < 0.92:
            self.send("push " + rnd.choice(["register tok-%d" % rnd.randint(0, 99), "fail SERVICE_NOT_AVAILABLE",
                                             "payload " + rnd.choice(PUSH_PAYLOADS)]))
        elif r < 0.935:
            # One photo answers the camera, however often it was started meanwhile.
            if snap["camera"]["started"] > self.photos:
                self.photos = snap["camera"]["started"]
                self.send("photo %d %d" % rnd.choice([(640, 480), (4000, 3000), (1, 1)]))
            else:
                self.frames(1)
        elif r < 0.945:
            if snap.get("video_ads") or rnd.random() < 0.2:
                self.send("video-ad " + rnd.choice(["completed", "hidden"]))
        elif r < 0.95:
            self.send("rpress " + self.point(snap))
        elif r < 0.953:
            self.send(rnd.choice(["restart", "quit"]))
            return "restart"
        else:
            self.frames(rnd.choice([60, 200, 400]))
        self.frames(rnd.choice([1, 2, 5, 10, 20, 60]))
        return None


def set_up(rnd, run, seed):
    run.send("os " + rnd.choice(["android", "android", "ios", "windows", "winphone"]))
    for chance, line in [(0.3, "tablet yes"), (0.7, "ini User firstrunhelp shown"), (0.3, "ini User disableads 1"),
                         (0.3, "ini User calfactor %d" % rnd.randint(0, 900)), (0.2, "network down"),
                         (0.2, "display 720 1280"), (0.1, "camera-permission no")]:
        if rnd.random() < chance:
            run.send(line)
    run.send("seed %d" % seed)
    run.send("start")


def one_run(job):
    sim, seed, events, timeout, avoid_start, invalid_utf8, out_dir = job
    rnd = random.Random(seed)
    data_dir = tempfile.mkdtemp(prefix="quillo-monkey-")
    run = Runner(sim, data_dir, timeout)
    checker = Checker(os.path.join(data_dir, "Profile.ini"))
    monkey = Monkey(rnd, run, avoid_start, invalid_utf8)
    screens = {}
    failure, done = None, 0
    try:
        set_up(rnd, run, seed)
        snap = run.dump()
        for done in range(1, events + 1):
            if monkey.event(snap) == "restart":
                checker.restarted()
            snap = run.dump()
            checker.check(snap)
            if not snap["ended"]:
                x = snap["view"]["x"]
                page = snap["room"] + ("" if x == 0 else "@%d" % x if x % 640 == 0 else " (sliding)")
                screens[page] = screens.get(page, 0) + 1
    except Failure as f:
        failure = f
    except (ValueError, KeyError) as e:
        failure = Failure("unreadable snapshot: %r" % e)
    code = run.close()
    err = run.stderr_text()
    if failure is None and (code not in (0, 1) or "Sanitizer" in err or "runtime error" in err):
        failure = Failure("the runner ended with %d" % code)
    report = None
    if failure is not None:
        name = os.path.join(out_dir, "monkey-seed-%d.scn" % seed)
        with open(name, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write("# monkey seed %d, event %d: %s\n" % (seed, done, failure))
            f.write("\n".join(l for l in run.script if l != "dump") + "\n")
            if failure.expect:
                f.write(failure.expect + "\n")
        report = "seed %d: FAILED at event %d: %s; scenario in %s\n%s" % (seed, done, failure, name, err[-2000:])
    shutil.rmtree(data_dir, ignore_errors=True)
    return seed, done, screens, report


def parse_seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sim")
    ap.add_argument("--seeds", default="1-6", help="a seed or a range A-B")
    ap.add_argument("--events", type=int, default=300, help="events per seed")
    ap.add_argument("--jobs", type=int, default=1, help="seeds run at the same time")
    ap.add_argument("--timeout", type=float, default=20, help="seconds the runner has for each answer")
    ap.add_argument("--avoid-start", default="", help="scale kinds never started, comma-separated (Fake,Visual)")
    ap.add_argument("--invalid-utf8", action="store_true", help="also type texts that are not UTF-8")
    ap.add_argument("--out", default=".", help="folder for the scenarios of failing runs")
    ap.add_argument("--quiet", action="store_true", help="print only failures and the totals")
    args = ap.parse_args()
    avoid = set(filter(None, args.avoid_start.split(",")))
    jobs = [(args.sim, s, args.events, args.timeout, avoid, args.invalid_utf8, args.out) for s in parse_seeds(args.seeds)]
    failures, total, screens = 0, 0, {}
    started = time.monotonic()
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for seed, done, seen, report in pool.imap_unordered(one_run, jobs):
            total += done
            for k, v in seen.items():
                screens[k] = screens.get(k, 0) + v
            if report:
                failures += 1
                print(report, flush=True)
            elif not args.quiet:
                print("seed %d: %d events, every check held" % (seed, done), flush=True)
    print("%d seeds, %d events in %.0f s, %d failed" % (len(jobs), total, time.monotonic() - started, failures))
    seen = sum(screens.values()) or 1
    print("screens: " + ", ".join("%s %.1f%%" % (k, 100.0 * v / seen) for k, v in sorted(screens.items())))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
