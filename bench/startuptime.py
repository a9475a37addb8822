#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""startuptime.py PROGRAM LIBRARY_DIR EMPTY_DIR RUNS

Times the program from its start to its window being mapped, watched as X
events on an X server that nothing else uses (DISPLAY). The program reads the
relative verb folder "verbs" of its working directory: LIBRARY_DIR and
EMPTY_DIR each hold one. The runs alternate between the two; the medians
and every time in ms are printed."""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def time_to_map(program, workdir, screen, root):
    """Milliseconds from starting the program to the server mapping its first top-level window."""
    log_path = os.path.join(workdir, "log.txt")
    with open(log_path, "w") as log:
        start = time.perf_counter()
        app = subprocess.Popen([program], cwd=workdir, stdout=log, stderr=log,
                               env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        try:
            while True:
                if time.perf_counter() - start > 30:
                    sys.exit(f"startuptime: no window within 30 s in {workdir}")
                if not screen.pending_events():
                    if app.poll() is not None:
                        sys.exit(f"startuptime: the program ended with {app.returncode} in {workdir}")
                    time.sleep(0.0005)
                    continue
                event = screen.next_event()
                if event.type == X.MapNotify and event.event == root:
                    elapsed = (time.perf_counter() - start) * 1000
                    break
        finally:
            app.terminate()
            app.wait()
    with open(log_path, encoding="utf-8", errors="replace") as log:
        loaded = sum(1 for line in log if line.startswith("Loaded verb: "))
    files = len([name for name in os.listdir(os.path.join(workdir, "verbs")) if name.endswith(".json")])
    if loaded != files:
        sys.exit(f"startuptime: {loaded} verbs loaded of the {files} files in {workdir}")
    return elapsed


def main():
    program, library, empty, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    screen = display.Display()
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    times = {"library": [], "empty": []}
    for _ in range(runs):
        for name, workdir in (("library", library), ("empty", empty)):
            times[name].append(time_to_map(program, workdir, screen, root))
            # Events of the closing window are of no interest.
            time.sleep(0.2)
            while screen.pending_events():
                screen.next_event()
    for name in ("library", "empty"):
        print(f"{name}: median {statistics.median(times[name]):.1f} ms of "
              + " ".join(f"{t:.1f}" for t in times[name]))
    ratio = statistics.median(times["library"]) / statistics.median(times["empty"])
    print(f"library/empty: {ratio:.2f}")


if __name__ == "__main__":
    main()
