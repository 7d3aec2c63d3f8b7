#!/usr/bin/python3
"""Opening a large windows-1250 file, whole programs under X, against a bare QPlainTextEdit.

  bench_largefiles.py --app orvane=/path/orvane --app bare=/path/bench_bareeditor
                      [--app featherpad] [--app geany] [--runs 5] [--sizes 10,50,10L]

Sizes are in MB of 10^6 bytes; "L" after one: the file's lines are about 1 MB long (pages
run through a compressor).

Run under an X server without a window manager (bench_largefiles.sh starts Xvfb). Every
program is first started once without a file from an empty HOME and ended as a session ends
it; what it wrote (its settings; for our programs the program folder with its orvane.ini)
is the template of its runs. Each run starts the program with the file on its command line
in a fresh copy of that template and measures with this process's clock:
  screen  exec -> the window first shows the text it shows at the end of the load: the count
          of dark pixels in each pixel row of the window matches the final picture's (within
          2) in 95 % of the rows (the X server's copy of the window is read, so a busy program
          cannot delay the reading; a progress text or a scroll bar that moves on stays under
          the 5 %, a screen of text does not)
  loaded  exec -> start of the first 0.5 s in which the process used < 25 ms CPU, after the
          title names the file (orvlumo, whose title never does: after the window is mapped)
  stall   the longest time the window did not answer during the load, taken in a second run
          of its own (answering costs the program work, which would blur the first run's
          times): from mapping until the first run's `loaded`, a drag of text is moved over
          the middle of the window (the drag-and-drop protocol's enter and position messages,
          as a file manager sends them; every toolkit answers them with a status message,
          whether it would take the drop or not) 20 ms after the last one was answered; the
          longest wait for an answer. (The window manager's ping cannot serve: the Qt of this
          machine does not answer it.)
  peak    peak resident memory (VmHWM) of the process, MiB
Runs are interleaved (run i of every program, then run i + 1) after one warm-up run each. A
run that gives no result is reported (each row counts them), never left out silently; the
load average is printed beside the verdicts.
Goal for our programs at 50 MB: screen <= 0.5 s, stall <= 0.1 s, loaded <= 1.1 x bare,
peak <= 1.2 x bare, and the first screen sooner than Geany's (at 10 MB: no later than Geany's).
"""
import argparse, os, random, select, shutil, signal, statistics, subprocess, sys, time

from Xlib import X, display
from Xlib.protocol import event as xevent

from bench_startup import cpu_seconds, hwm_mib

BUILTIN = {"featherpad": "featherpad", "geany": "geany"}
# Programs whose window title never names the file (orvlumo's reads "Orvane Lumo"): their
# load is taken as begun when the window is mapped.
UNTITLED = {"orvlumo"}
DARK = bytes(1 if b < 96 else 0 for b in range(256))
LIGHT = bytes(1 if b >= 160 else 0 for b in range(256))


def gen_file(path, size, long_lines=False):
    """HTML-like lines with Czech words in windows-1250, CR LF breaks, deterministic; with
    long_lines the breaks come about every 1 MB (pages run through a compressor)."""
    if os.path.exists(path) and os.path.getsize(path) >= size:
        return
    rnd = random.Random(size)
    words = [w.encode("cp1250") for w in
             "Příliš žluťoučký kůň úpěl ďábelské ódy stránka odkaz obrázek tabulka page link".split()]
    out, n, i = [], 0, 0
    while n < size:
        i += 1
        line = b"  <p class=\"c%d\">" % (i % 40) + b" ".join(rnd.choice(words) for _ in range(rnd.randint(2, 16))) \
            + b" %d</p>" % i
        if not long_lines or (n + len(line)) // 1_000_000 != n // 1_000_000:
            line += b"\r\n"
        out.append(line)
        n += len(line)
    with open(path + ".tmp", "wb") as f:
        f.write(b"".join(out))
    os.replace(path + ".tmp", path)


def connect():
    """A connection to the X server; one that has just reset refuses a connection now and then."""
    for attempt in range(10):
        try:
            return display.Display()
        except Exception:
            if attempt == 9:
                raise
            time.sleep(0.3)


class Run:
    def __init__(self, argv, env, base, timeout, titles=True):
        self.d = connect()
        self.d.set_error_handler(lambda *a, **k: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.a_pid = self.d.intern_atom("_NET_WM_PID")
        self.a_name = self.d.intern_atom("_NET_WM_NAME")
        self.a_utf8 = self.d.intern_atom("UTF8_STRING")
        self.a_aware = self.d.intern_atom("XdndAware")
        self.a_enter = self.d.intern_atom("XdndEnter")
        self.a_position = self.d.intern_atom("XdndPosition")
        self.a_status = self.d.intern_atom("XdndStatus")
        self.a_leave = self.d.intern_atom("XdndLeave")
        self.a_copy = self.d.intern_atom("XdndActionCopy")
        self.a_text = [self.d.intern_atom(t) for t in ("text/plain;charset=utf-8", "text/plain", "UTF8_STRING")]
        # The drag's source: a window of this process, never mapped.
        self.source = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.source.change_property(self.a_aware, self.d.intern_atom("ATOM"), 32, [5])
        self.d.sync()
        self.argv, self.env, self.base, self.timeout, self.titles = argv, env, base, timeout, titles

    def title(self, w):
        try:
            p = w.get_full_property(self.a_name, self.a_utf8)
            if p and p.value:
                return p.value.decode("utf-8", "replace") if isinstance(p.value, bytes) else str(p.value)
            n = w.get_wm_name()
            return n if isinstance(n, str) else (n or b"").decode("latin-1")
        except Exception:
            return ""

    def dark(self, w):
        try:
            g = w.get_geometry()
            img = w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
            green = img.data[1::4]
            # A window not yet painted reads black: it shows no text until a quarter of it
            # is light (the page under the text).
            if green.translate(LIGHT).count(1) * 4 < len(green):
                return None
            dark = green.translate(DARK)
            return [dark.count(1, y * g.width, (y + 1) * g.width) for y in range(g.height)]
        except Exception:
            return None

    def message(self, w, kind, data):
        w.send_event(xevent.ClientMessage(window=w, client_type=kind, data=(32, data + [0] * (5 - len(data)))),
                     event_mask=0)

    def drag(self, w):
        """Enter and move over the middle of w; its answer is an XdndStatus to the source."""
        try:
            g = w.get_geometry()
            at = w.translate_coords(self.root, g.width // 2, g.height // 2)
        except Exception:
            return
        self.message(w, self.a_enter, [self.source.id, 5 << 24] + self.a_text)
        self.message(w, self.a_position, [self.source.id, 0, (at.x << 16) | at.y, X.CurrentTime, self.a_copy])
        self.d.flush()

    def leave(self, w):
        self.message(w, self.a_leave, [self.source.id])
        self.d.flush()

    def go(self, probe_until=None):
        """A run without probes gives screen, loaded and peak; a run with probes (from mapping
        until probe_until seconds after exec) gives the stall alone: answering the probes
        costs the program work, which would lengthen and blur the load it measures."""
        t0 = time.monotonic()
        proc = subprocess.Popen(self.argv, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        pid, win, mapped, titled, loaded = proc.pid, None, None, None, None
        shots, probes, hist, peak = [], [], [], 0.0   # probes: [sent, answered or None]
        next_probe, next_shot = 0.0, 0.0
        try:
            while time.monotonic() - t0 < self.timeout and proc.poll() is None:
                select.select([self.d.fileno()], [], [], 0.005)
                now = time.monotonic() - t0
                while self.d.pending_events():
                    ev = self.d.next_event()
                    if ev.type == X.MapNotify and not ev.override and win is None:
                        try:
                            p = ev.window.get_full_property(self.a_pid, X.AnyPropertyType)
                            g = ev.window.get_geometry()
                        except Exception:
                            continue
                        if p and int(p.value[0]) == pid and g.width >= 300 and g.height >= 200:
                            win, mapped = ev.window, now
                    elif ev.type == X.ClientMessage and ev.client_type == self.a_status:
                        if probes and probes[-1][1] is None:
                            probes[-1][1] = now
                            next_probe = now + 0.02
                            self.leave(win)
                if win is None:
                    continue
                if titled is None and (not self.titles or self.base in self.title(win)):
                    titled = now
                if probe_until is not None:
                    waiting = probes and probes[-1][1] is None
                    if now >= probe_until and not waiting:
                        break
                    if now < probe_until and now >= next_probe and not waiting:
                        probes.append([now, None])
                        self.drag(win)
                    continue
                if now >= next_shot:
                    shots.append((now, self.dark(win)))
                    next_shot = now + 0.03
                if not hist or now - hist[-1][0] >= 0.05:
                    hist.append((now, cpu_seconds([pid])))
                    peak = max(peak, hwm_mib(pid) or 0.0)
                    while len(hist) > 2 and hist[1][0] <= now - 0.5:
                        hist.pop(0)
                    if titled is not None and loaded is None and hist[0][0] >= titled \
                            and now - hist[0][0] >= 0.5 and hist[-1][1] - hist[0][1] < 0.025:
                        loaded = hist[0][0]
                        break
        finally:
            peak = max(peak, hwm_mib(pid) or 0.0)
            try:
                os.killpg(pid, signal.SIGTERM)
                proc.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
            self.d.close()
        self.probes, self.shots = probes, shots
        if probe_until is not None:
            if not probes or probes[-1][1] is None:
                return None
            return max(answered - sent for sent, answered in probes)
        if loaded is None:
            return None
        final = next((c for _, c in reversed(shots) if c is not None), None)
        screen = next((t for t, c in shots if c is not None and final and len(c) == len(final)
                       and sum(abs(a - b) <= 2 for a, b in zip(c, final)) >= 0.95 * len(final)), None)
        return {"screen": screen, "loaded": loaded, "peak": peak}


def fresh_home(home, cmd, template):
    """The environment of one run: a fresh private HOME copied from the program's warmed
    template (its settings as one earlier run left them); our programs also get their program
    folder from the template, with the orvane.ini that run wrote."""
    shutil.rmtree(home, ignore_errors=True)
    shutil.copytree(template, home, symlinks=True, ignore=shutil.ignore_patterns("*.sock", "*.lock", "run"))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local/share",
               XDG_CACHE_HOME=home + "/.cache", XDG_RUNTIME_DIR=home + "/run", ORVANE_REGISTRY=home + "/registry")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    if os.path.basename(cmd) in ("orvane", "orvlumo"):
        env["ORVANE_APPDIR"] = os.path.join(home, "app")
    return env


def warm_template(template, cmd, timeout):
    """Every program's settings of the same kind: each is started once without a file from an
    empty HOME (ours from a copy of the program folder without an orvane.ini) and ended as a
    session ends it (SIGTERM), and what it wrote becomes the template of its timed runs."""
    shutil.rmtree(template, ignore_errors=True)
    os.makedirs(template)
    if os.path.basename(cmd) in ("orvane", "orvlumo"):
        app = os.path.join(template, "app")
        shutil.copytree(os.path.dirname(cmd), app, symlinks=True,
                        ignore=shutil.ignore_patterns("orvane.ini", "PROJEKT"))
    env = fresh_home(template + ".run", cmd, template)
    argv = [os.path.join(env["ORVANE_APPDIR"], os.path.basename(cmd))] if "ORVANE_APPDIR" in env else [cmd]
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    hist, t0 = [], time.monotonic()
    while proc.poll() is None and time.monotonic() - t0 < timeout:
        time.sleep(0.05)
        now = time.monotonic() - t0
        hist.append((now, cpu_seconds([proc.pid])))
        while len(hist) > 2 and hist[1][0] <= now - 0.7:
            hist.pop(0)
        if now > 1.0 and now - hist[0][0] >= 0.7 and hist[-1][1] - hist[0][1] < 0.025:
            break
    try:
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait()
    shutil.rmtree(template, ignore_errors=True)
    shutil.copytree(template + ".run", template, symlinks=True,
                    ignore=shutil.ignore_patterns("*.sock", "*.lock", "run"))
    shutil.rmtree(template + ".run", ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", action="append", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--sizes", default="10,50,10L")  # "L": lines of about 1 MB
    ap.add_argument("--work", default="/tmp/orvane-bench/largefiles")
    ap.add_argument("--timeout", type=float, default=90)
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    apps = []
    for spec in a.app:
        label, _, cmd = spec.partition("=")
        apps.append((label, cmd or BUILTIN[label]))
    home = os.path.join(a.work, "home")
    templates = {}
    for label, cmd in apps:
        templates[label] = os.path.join(a.work, f"template-{label}")
        warm_template(templates[label], cmd, a.timeout)
    results, failed = {}, {}
    sizes = a.sizes.split(",")
    for mb in sizes:
        path = os.path.join(a.work, f"big{mb}.txt")
        gen_file(path, int(mb.rstrip("L")) * 1_000_000, mb.endswith("L"))
        for i in range(a.runs + 1):          # run 0 warms up
            for label, cmd in apps:
                def run():
                    env = fresh_home(home, cmd, templates[label])
                    exe = os.path.join(env["ORVANE_APPDIR"], os.path.basename(cmd)) if "ORVANE_APPDIR" in env else cmd
                    return Run([exe, path], env, os.path.basename(path), a.timeout, label not in UNTITLED)
                r = run().go()
                if r:
                    # The stall in a run of its own, probed for as long as this load took.
                    r["stall"] = run().go(probe_until=r["loaded"])
                    if r["stall"] is None:
                        r = None
                if i and r:
                    results.setdefault((mb, label), []).append(r)
                elif i:
                    failed[(mb, label)] = failed.get((mb, label), 0) + 1
                    print(f"{label} {mb} MB run {i}: no result", file=sys.stderr)
    print(f"{'':22} {'screen s':>16} {'loaded s':>16} {'stall s':>16} {'peak MiB':>16}  failed runs")
    verdict = []
    med = lambda mb, label, k: statistics.median(v) if (v := [r[k] for r in results.get((mb, label), [])
                                                               if r[k] is not None]) else None
    for mb in sizes:
        for label, _ in apps:
            rs = results.get((mb, label))
            row = f"{label} {mb.rstrip('L')} MB{' long' if mb.endswith('L') else ''}".ljust(22)
            if not rs:
                print(row + f" no run gave a result ({failed.get((mb, label), 0)} of {a.runs} failed)")
                continue
            for k in ("screen", "loaded", "stall", "peak"):
                v = [r[k] for r in rs if r[k] is not None]
                row += (f" {med(mb, label, k):7.2f} ±{(max(v) - min(v)) / 2:5.2f}" if v else " " * 14 + "-").rjust(17)
            row += f"  {failed.get((mb, label), 0)} of {a.runs}"
            if med(mb, "bare", "loaded") and label != "bare":
                row += f"   loaded {med(mb, label, 'loaded') / med(mb, 'bare', 'loaded'):4.2f}x bare," \
                       f" peak {med(mb, label, 'peak') / med(mb, 'bare', 'peak'):4.2f}x bare"
            print(row)
    for label in ("orvane", "orvlumo"):
        if not results.get(("50", label)) or not results.get(("50", "bare")):
            continue
        goals = [("screen <= 0.5 s", (med("50", label, "screen") or 99) <= 0.5),
                 ("stall <= 0.1 s", med("50", label, "stall") <= 0.1),
                 ("loaded <= 1.1x bare", med("50", label, "loaded") <= 1.1 * med("50", "bare", "loaded")),
                 ("peak <= 1.2x bare", med("50", label, "peak") <= 1.2 * med("50", "bare", "peak"))]
        for mb, word in (("50", "<"), ("10", "<=")):
            if med(mb, "geany", "screen") and med(mb, label, "screen"):
                ok = med(mb, label, "screen") < med(mb, "geany", "screen") if word == "<" \
                    else med(mb, label, "screen") <= med(mb, "geany", "screen")
                goals.append((f"screen {word} Geany's at {mb} MB", ok))
        if med("10L", label, "loaded") and med("10L", "bare", "loaded"):
            goals.append(("long lines loaded <= 1.1x bare",
                          med("10L", label, "loaded") <= 1.1 * med("10L", "bare", "loaded")))
        missed = [g for g, ok in goals if not ok]
        verdict.append(f"{label}: " + ("goals met" if not missed else "NOT met: " + ", ".join(missed)))
    # The window answers during the load: its longest stall, for each program and size, from
    # the runs that gave a result; a failed run counts against the goal.
    stall_verdict = []
    for label in ("orvane", "orvlumo"):
        parts, ok = [], True
        for mb in ("10", "50"):
            if (mb, label) not in results and (mb, label) not in failed:
                continue
            m = med(mb, label, "stall")
            bad = failed.get((mb, label), 0)
            ok = ok and m is not None and m <= 0.1 and not bad
            parts.append(f"{mb} MB {m:.3f} s" if m is not None else f"{mb} MB no result")
            if bad:
                parts[-1] += f" ({bad} failed runs)"
        if parts:
            stall_verdict.append(f"{label} {'met' if ok else 'NOT met'} ({', '.join(parts)})")
    load = os.getloadavg()
    print(f"load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
    print("stall verdict (stall <= 0.1 s at 10 and 50 MB, no failed run): " + ("; ".join(stall_verdict) or "no data"))
    print("verdict (50 MB: screen <= 0.5 s, stall <= 0.1 s, loaded <= 1.1x bare, peak <= 1.2x bare;"
          " first screen sooner than Geany's; 10 MB in 1 MB lines: loaded <= 1.1x bare): " + ("; ".join(verdict) or "no data"))

if __name__ == "__main__":
    main()
