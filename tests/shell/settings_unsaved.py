#!/usr/bin/env python3
"""The app, through quillo-sim, on a storage that stops taking its settings while it runs: a file
system that fills up (a 16 KiB tmpfs in a private mount namespace, made with `unshare -rm`), or a
data folder removed under it. Through a calibration and a screen change, the run keeps the new
factor (the main screen does not read an older one back), the user is told once that settings
cannot be saved and why, and the file stays as it was, whole, with no temporary file beside it.
Once the storage takes writes again, the next store keeps everything the run did.

    settings_unsaved.py QUILLO_SIM full|removed

Exit status: 0 passed; 1 failed; 77 (skipped) where no private mount namespace can be made.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
SEED = "[User]\nfirstrunhelp=shown\ndisableads=1\ncalfactor=250\n"
MESSAGE = "Settings cannot be saved: %s! Your changes are kept until the app is closed."
REASONS = {"full": "the storage is full", "removed": "the app's data folder is gone"}


class Failed(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failed(what)


class Sim:
    """quillo-sim conversed with through a pipe: commands in, one JSON snapshot per dump out."""

    def __init__(self, sim, folder):
        self.proc = subprocess.Popen([sim, "--data-dir", folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True)
        self.messages = []  # every settings message shown, by dialog id

    def run(self, *commands):
        for c in commands:
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.run("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise Failed("quillo-sim ended: " + self.proc.stderr.read().strip())
        snap = json.loads(line)
        for d in snap["dialogs"]:
            if d["text"].startswith("Settings cannot be saved") and d["id"] not in [m["id"] for m in self.messages]:
                self.messages.append(d)
        return snap

    def close(self):
        self.proc.stdin.close()
        rc = self.proc.wait()
        check(rc == 0, "quillo-sim exited %d: %s" % (rc, self.proc.stderr.read().strip()))


def to_scale_and_back(sim):
    """A screen change: the digital scale, then back to the main screen, which reads the settings again."""
    sim.run("tap @btn_start", "until-room scalesroom 600", "frames 1", "key back", "until-room room0 600", "frames 2")


def no_temporaries(folder):
    names = os.listdir(folder) if os.path.isdir(folder) else []
    check(not [n for n in names if ".tmp-" in n], "a temporary file stays beside the settings: %s" % names)


def story(sim_path, folder, case, break_storage, mend_storage):
    profile = os.path.join(folder, "Profile.ini")

    def stored():
        try:
            with open(profile, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    with open(profile, "w") as f:
        f.write(SEED)
    sim = Sim(sim_path, folder)
    sim.run("start", "http ok", "until-room room0 400", "frames 1")
    snap = sim.dump()
    check(snap["state"]["calfactor"] == 250, "the stored factor is read at start")
    before = stored()
    break_storage()
    on_disk = stored()

    # A calibration with the 6000 mg weight tilting the phone by 0.12: factor 500.
    sim.run("tilt 0.30", "tap @btn_calibrate", "seconds 10", "tilt 0.42", "seconds 15")
    snap = sim.dump()
    check(snap["state"]["status"] == 0 and snap["state"]["calfactor"] == 500,
          "the calibration ends with factor 500: %s" % snap["state"]["calfactor"])
    check([m["text"] for m in sim.messages] == [MESSAGE % REASONS[case]],
          "one message says why settings cannot be saved: %s" % sim.messages)
    check(stored() == on_disk, "the file is as it was: %r" % stored())
    sim.run("dialog ok", "frames 1")

    to_scale_and_back(sim)
    snap = sim.dump()
    check(snap["room"] == "room0", "back on the main screen: %s" % snap["room"])
    check(snap["state"]["calfactor"] == 500 and snap["state"]["calibrated"] == 1,
          "the run keeps the calibration: factor %s" % snap["state"]["calfactor"])
    texts = [t["text"] for t in snap["texts"]]
    check("Please calibrate first!" not in texts, "the main screen does not read the older settings back")
    check(any("Cal Factor: 500" in t for t in texts), "the panel shows the run's factor: %s" % texts)
    check(len(sim.messages) == 1 and not snap["dialogs"], "the message is not repeated: %s" % snap["dialogs"])
    check(stored() == on_disk, "the file is still as it was: %r" % stored())
    no_temporaries(folder)

    # The storage takes writes again: the next store keeps all the run did.
    mend_storage()
    to_scale_and_back(sim)
    snap = sim.dump()
    check(snap["ini"].get("User", {}).get("calfactor") == "500", "the next store keeps the factor: %s" % snap["ini"])
    check(snap["ini"]["User"].get("firstrunhelp") == "shown", "and every key the file held")
    check(len(sim.messages) == 1, "nothing more is said: %s" % sim.messages)
    sim.run("quit", "restart", "http ok", "until-room room0 400", "frames 1")
    snap = sim.dump()
    check(snap["state"]["calfactor"] == 500, "the next start reads the stored factor")
    sim.close()
    no_temporaries(folder)
    check(before is not None, "the seeded file was there")


def fill(folder):
    """Takes every free byte of the file system that holds `folder`."""
    f = open(os.path.join(folder, "filler"), "wb", buffering=0)
    try:
        while f.write(b"\0" * 1024):
            pass
    except OSError:
        pass
    finally:
        f.close()


def full_disk(sim):
    folder = tempfile.mkdtemp(prefix="quillo-full-")
    try:
        if subprocess.call(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", folder]) != 0:
            return SKIPPED
        try:
            story(sim, folder, "full", lambda: fill(folder), lambda: os.remove(os.path.join(folder, "filler")))
        finally:
            subprocess.call(["umount", folder])
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


def removed_folder(sim):
    parent = tempfile.mkdtemp(prefix="quillo-removed-")
    folder = os.path.join(parent, "data")
    os.mkdir(folder)
    try:
        story(sim, folder, "removed", lambda: shutil.rmtree(folder), lambda: os.mkdir(folder))
    finally:
        shutil.rmtree(parent, ignore_errors=True)
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("case", choices=["full", "removed"])
    ap.add_argument("--in-namespace", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    sim = os.path.abspath(args.sim)
    try:
        if args.case == "removed":
            return removed_folder(sim)
        if args.in_namespace:
            return full_disk(sim)
        # The tmpfs is mounted in a mount namespace of this test's own, so nothing outside sees it.
        if shutil.which("unshare") is None or subprocess.call(["unshare", "-rm", "true"], stderr=subprocess.DEVNULL) != 0:
            print("skipped: no private mount namespace here")
            return SKIPPED
        return subprocess.call(["unshare", "-rm", sys.executable, os.path.abspath(__file__), sim, "full", "--in-namespace"])
    except Failed as e:
        print("FAILED (%s): %s" % (args.case, e))
        return 1


if __name__ == "__main__":
    sys.exit(main())
