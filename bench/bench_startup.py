#!/usr/bin/python3
"""Start-up of whole programs under X: exec -> main window mapped, and peak memory.

  bench_startup.py --app orvane=/path/to/orvane --app orvlumo=/path/to/orvlumo
                   [--app featherpad] [--app geany] [--runs 5] [--preview]

Run it under an X server without a window manager (bench_startup.sh starts Xvfb and a
D-Bus session). Every program gets settings of the same kind: one warm-up run each, a first
run from an empty private HOME (our programs also from a program folder without orvane.ini),
ended by closing its main window as a user does, so that each program writes its own settings
the way it does for a user; what it left (HOME, and our programs' orvane.ini) is the template
of its timed runs. The settings each program wrote are listed. Each timed run starts the
program with no file in a fresh copy of that template and measures, with this process's
monotonic clock:
  mapped  exec -> the program's first top-level window (not a splash, not override-redirect,
          at least 100 x 100) is mapped (MapNotify seen on the root window)
  ready   exec -> start of the first 0.5 s in which the process tree used < 25 ms CPU
  peak    peak resident memory of the program's process (VmHWM) when it is ready, MiB
  answer  in a second run of its own (answering costs the program work, which would blur the
          first run's times): from the moment the main window is mapped until 1.5 s later, a
          drag of text is moved over the middle of the window (the drag-and-drop protocol's
          enter and position messages, which every toolkit answers with a status message) 20 ms
          after the last one was answered. "first" is the wait for the answer to the probe
          sent at mapping (the first click after the window appears waits as long), "longest"
          the longest wait of any probe in that span. Goal: both <= 0.1 s.
Runs are interleaved (run i of every program, then run i + 1) after one warm-up run each.
Every run must map a main window with a title; the titles are shown, so that one sees each
program did the same thing (an empty editor window). With --preview, orvane is also started
with a page and F11 is pressed once it is ready: the page must appear in the window (its red
background is looked for in the window's pixels) and the engine's helper process must run.
Goal: orvane mapped <= 0.15 s and peak <= 80 MiB, the preview working on first use, the window
answering within 0.1 s from its mapping on.
"""
import argparse, hashlib, os, shutil, signal, statistics, subprocess, sys, tempfile, time

from Xlib import X, XK, display
from Xlib.ext import xtest

CLK = os.sysconf("SC_CLK_TCK")
BUILTIN = {"featherpad": "featherpad", "geany": "geany"}


def proc_tree(root):
    kids = {}
    for d in os.listdir("/proc"):
        if d.isdigit():
            try:
                with open(f"/proc/{d}/stat") as f:
                    s = f.read()
                kids.setdefault(int(s[s.rindex(")") + 2:].split()[1]), []).append(int(d))
            except (OSError, ValueError):
                pass
    out, todo = [], [root]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(kids.get(p, []))
    return out


def cpu_seconds(pids):
    t = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                s = f.read()
            fields = s[s.rindex(")") + 2:].split()
            t += int(fields[11]) + int(fields[12])
        except (OSError, ValueError, IndexError):
            pass
    return t / CLK


def hwm_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return None


def comm(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return ""


class Watch:
    def __init__(self):
        for attempt in range(10):  # a server that has just reset refuses a connection now and then
            try:
                self.d = display.Display()
                break
            except Exception:
                if attempt == 9:
                    raise
                time.sleep(0.3)
        self.d.set_error_handler(lambda *a, **k: None)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.a_pid = self.d.intern_atom("_NET_WM_PID")
        self.a_type = self.d.intern_atom("_NET_WM_WINDOW_TYPE")
        self.a_splash = self.d.intern_atom("_NET_WM_WINDOW_TYPE_SPLASH")
        self.a_name = self.d.intern_atom("_NET_WM_NAME")
        self.a_utf8 = self.d.intern_atom("UTF8_STRING")
        self.a_dnd = {n: self.d.intern_atom("Xdnd" + n) for n in ("Aware", "Enter", "Position", "Status", "Leave", "ActionCopy")}
        self.a_types = [self.d.intern_atom(t) for t in ("text/plain;charset=utf-8", "text/plain", "UTF8_STRING")]
        # The source of the probing drags: a window of this process that is never mapped.
        self.source = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.source.change_property(self.a_dnd["Aware"], self.d.intern_atom("ATOM"), 32, [5])
        self.d.sync()
        while self.d.pending_events():
            self.d.next_event()

    def dnd(self, target, kind, data):
        from Xlib.protocol import event
        ev = event.ClientMessage(window=target, client_type=self.a_dnd[kind],
                                 data=(32, [self.source.id] + data + [0] * (4 - len(data))))
        target.send_event(ev, event_mask=X.NoEventMask)

    def probe(self, target):
        """A drag entering the middle of `target`; the program answers with XdndStatus."""
        try:
            g = target.get_geometry()
            at = target.translate_coords(self.root, g.width // 2, g.height // 2)
        except Exception:
            return False
        self.dnd(target, "Enter", [5 << 24] + self.a_types)
        self.dnd(target, "Position", [0, (at.x << 16) | at.y, X.CurrentTime, self.a_dnd["ActionCopy"]])
        self.d.flush()
        return True

    def prop(self, w, atom, kind=X.AnyPropertyType):
        try:
            return w.get_full_property(atom, kind)
        except Exception:
            return None

    def pid(self, w):
        p = self.prop(w, self.a_pid)
        return int(p.value[0]) if p else None

    def splash(self, w):
        p = self.prop(w, self.a_type)
        return bool(p) and self.a_splash in list(p.value)

    def title(self, w):
        p = self.prop(w, self.a_name, self.a_utf8)
        if p and p.value:
            v = p.value
            return v.decode("utf-8", "replace") if isinstance(v, bytes) else str(v)
        try:
            n = w.get_wm_name()
            return n if isinstance(n, str) else (n.decode("latin-1") if n else "")
        except Exception:
            return ""


def current_main(w, pid):
    """The program's largest viewable top-level window now. Qt makes the main window anew
    when it first shows a view drawn with OpenGL (the preview), so the id can change."""
    tree = set(proc_tree(pid))
    best, area = None, 0
    for c in w.root.query_tree().children:
        try:
            if c.get_attributes().map_state != X.IsViewable or w.pid(c) not in tree or w.splash(c):
                continue
            g = c.get_geometry()
        except Exception:
            continue
        if g.width * g.height > area:
            best, area = c, g.width * g.height
    return best


def quiet_since(hist, now, need=0.5, cpu=0.025):
    while len(hist) > 2 and hist[1][0] <= now - need:
        hist.pop(0)
    t_old, c_old = hist[0]
    if now - t_old >= need and hist[-1][1] - c_old < cpu:
        return t_old
    return None


def press(d, window, keyname):
    code = d.keysym_to_keycode(XK.string_to_keysym(keyname))
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    d.sync()


def red_share(window):
    """Share of clearly red pixels in the window."""
    g = window.get_geometry()
    img = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
    data = img.data
    red = total = 0
    for i in range(0, len(data) - 3, 4 * 7):
        b, gr, r = data[i], data[i + 1], data[i + 2]
        total += 1
        red += r > 180 and gr < 60 and b < 60
    return red / max(total, 1)


def close_window(w, window):
    """Asks the window to close as a window manager's close box does (WM_DELETE_WINDOW)."""
    from Xlib.protocol import event
    protocols, delete = w.d.intern_atom("WM_PROTOCOLS"), w.d.intern_atom("WM_DELETE_WINDOW")
    ev = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(ev, event_mask=X.NoEventMask)
    w.d.sync()


def one_run(argv, env, timeout, preview=False, close=False, probe_for=None):
    """With `close`, the main window is closed once the program is ready, and the program is
    given up to 10 s to end by itself (it writes its settings then); "closed" tells whether it did.
    With `probe_for`, the run only probes the window for that many seconds after its mapping
    and gives "first" and "longest" (the waits for answers, see above)."""
    w = Watch()
    res = {"mapped": None, "ready": None, "peak": None, "title": None, "timeout": False, "closed": False,
           "first": None, "longest": None}
    probes = []  # [sent, answered or None]
    t0 = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    pid = proc.pid
    main = None
    hist = []
    phase = "start"
    f11_at = None
    try:
        while True:
            now = time.monotonic() - t0
            if now > timeout:
                res["timeout"] = True
                break
            import select
            select.select([w.d.fileno()], [], [], 0.01)
            now = time.monotonic() - t0
            while w.d.pending_events():
                ev = w.d.next_event()
                if ev.type == X.MapNotify and not ev.override and res["mapped"] is None:
                    wp = w.pid(ev.window)
                    if wp is not None and wp not in proc_tree(pid):
                        continue
                    if w.splash(ev.window):
                        continue
                    try:
                        geo = ev.window.get_geometry()
                    except Exception:
                        continue
                    if geo.width >= 100 and geo.height >= 100:
                        res["mapped"] = now
                        main = ev.window
                elif ev.type == X.ClientMessage and ev.client_type == w.a_dnd["Status"] and probes \
                        and probes[-1][1] is None:
                    probes[-1][1] = now
                    w.dnd(main, "Leave", [])
                    w.d.flush()
            if proc.poll() is not None:
                break
            if probe_for is not None:
                if res["mapped"] is None:
                    continue
                waiting = probes and probes[-1][1] is None
                if waiting:
                    continue
                if now >= res["mapped"] + probe_for:
                    break
                if not probes or now >= probes[-1][1] + 0.02:
                    if w.probe(main):
                        probes.append([now, None])
                continue
            if hist and now - hist[-1][0] < 0.05:
                continue
            hist.append((now, cpu_seconds(proc_tree(pid))))
            if res["mapped"] is None:
                continue
            q = quiet_since(hist, now)
            if phase == "start" and q is not None and q >= res["mapped"]:
                res["ready"] = q
                res["peak"] = hwm_mib(pid)
                main = current_main(w, pid) or main
                res["title"] = w.title(main)
                if close and main is not None:
                    close_window(w, main)
                    try:
                        proc.wait(10)
                        res["closed"] = True
                    except subprocess.TimeoutExpired:
                        pass
                    break
                if not preview:
                    break
                phase = "preview"
                hist = [(now, cpu_seconds(proc_tree(pid)))]
                f11_at = time.monotonic() - t0
                press(w.d, main, "F11")
            elif phase == "preview" and q is not None and q > f11_at + 0.2:
                res["preview_quiet"] = q - f11_at
                shown = current_main(w, pid)
                res["preview_red"] = red_share(shown) if shown else 0
                res["engine"] = any(comm(p).startswith("QtWebEngine") for p in proc_tree(pid))
                res["preview_peak"] = hwm_mib(pid)
                break
    finally:
        if proc.poll() is None:
            try:
                os.killpg(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(pid, signal.SIGKILL)
                proc.wait()
        try:
            os.killpg(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        w.d.close()
    if probe_for is not None and probes and probes[-1][1] is not None:
        res["first"] = probes[0][1] - res["mapped"]
        res["longest"] = max(answered - sent for sent, answered in probes)
    return res


def ours(exe):
    """One of our programs (also a second build of it, e.g. --app orvane-before=/old/app/orvane,
    which gets a program folder of its own just the same)."""
    return os.path.basename(exe) in ("orvane", "orvlumo")


def noise(runs=5):
    block = b"x" * (64 << 20)
    ts = []
    for _ in range(runs):
        t = time.monotonic()
        hashlib.sha256(block).digest()
        ts.append(time.monotonic() - t)
    m = statistics.median(ts)
    return f"load average {os.getloadavg()[0]:.2f}, fixed workload (sha256 of 64 MiB) median {m:.3f} s, " \
           f"spread {(max(ts) - min(ts)) / m * 100:.0f} % over {runs} runs"


def stats(vals):
    vals = [v for v in vals if v is not None]
    if not vals:
        return None
    m = statistics.median(vals)
    return m, min(vals), max(vals), (max(vals) - min(vals)) / m if m else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", action="append", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--timeout", type=float, default=60)
    ap.add_argument("--work", default="/tmp/orvane-bench/startup")
    ap.add_argument("--preview", action="store_true")
    a = ap.parse_args()
    a.runs = max(5, a.runs)
    os.makedirs(a.work, exist_ok=True)
    print("machine noise before:", noise())

    apps = []
    for spec in a.app:
        label, _, path = spec.partition("=")
        path = path or BUILTIN.get(label, label)
        exe = shutil.which(path)
        if not exe:
            print(f"{label}: not installed, left out")
            continue
        apps.append((label, exe))

    def prepare(label, exe, page=None):
        """A fresh run folder: HOME copied from the warmed template; our programs also get a
        program folder (data copied, programs and modules linked) with the orvane.ini of the
        template, none before the warm-up."""
        tmpl = os.path.join(a.work, f"home-{label}")
        run = os.path.join(a.work, f"run-{label}")
        shutil.rmtree(run, ignore_errors=True)
        home = os.path.join(run, "home")
        shutil.copytree(tmpl, home, symlinks=True) if os.path.isdir(tmpl) else os.makedirs(home)
        env = {k: v for k, v in os.environ.items() if k in ("PATH", "DISPLAY", "LANG", "DBUS_SESSION_BUS_ADDRESS")}
        env.setdefault("LANG", "C.UTF-8")
        env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_CACHE_HOME=f"{home}/.cache", XDG_RUNTIME_DIR=f"{run}/runtime", NO_AT_BRIDGE="1")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        argv = [exe]
        if ours(exe):
            src = os.path.dirname(exe)
            app = os.path.join(run, "app")
            os.makedirs(app)
            for name in os.listdir(src):
                s, t = os.path.join(src, name), os.path.join(app, name)
                if name in ("orvane", "orvlumo") or name.endswith(".so"):
                    os.symlink(s, t)
                elif name.lower() == "orvane.ini" or name.upper() == "PROJEKT":
                    continue
                elif os.path.isdir(s):
                    shutil.copytree(s, t)
                else:
                    shutil.copy2(s, t)
            ini = os.path.join(tmpl + "-app", "orvane.ini")
            if os.path.exists(ini):
                shutil.copy2(ini, os.path.join(app, "orvane.ini"))
            env.update(ORVANE_APPDIR=app + "/", ORVANE_REGISTRY=f"{home}/registry",
                       QTWEBENGINE_DISABLE_SANDBOX="1")
            argv = [os.path.join(app, os.path.basename(exe))]
        if page:
            p = os.path.join(run, "page.htm")
            with open(p, "wb") as f:
                f.write(page)
            argv.append(p)
        return argv, env, home, tmpl

    # Warm-up: one first start each, closed as a user closes it; the settings it wrote (its
    # HOME, and our programs' orvane.ini) become the template of the timed runs.
    print("\nsettings after the warm-up run (each program's own, written when its window closed):")
    for label, exe in apps:
        shutil.rmtree(os.path.join(a.work, f"home-{label}"), ignore_errors=True)
        shutil.rmtree(os.path.join(a.work, f"home-{label}-app"), ignore_errors=True)
        argv, env, home, tmpl = prepare(label, exe)
        warm = one_run(argv, env, a.timeout, close=True)
        shutil.copytree(home, tmpl, symlinks=True, ignore=shutil.ignore_patterns("*.sock", "*.lock"))
        written = [os.path.relpath(os.path.join(d, f), tmpl) for d, _, fs in os.walk(tmpl) for f in fs]
        if ours(exe):
            os.makedirs(tmpl + "-app")
            ini = os.path.join(os.path.dirname(argv[0]), "orvane.ini")
            if os.path.exists(ini):
                shutil.copy2(ini, tmpl + "-app")
                written.append("<program folder>/orvane.ini")
        size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(tmpl) for f in fs
                   if not os.path.islink(os.path.join(d, f)))
        size += sum(os.path.getsize(os.path.join(tmpl + "-app", f)) for f in os.listdir(tmpl + "-app")) \
            if os.path.isdir(tmpl + "-app") else 0
        print(f"  {label:12} {'closed by itself' if warm['closed'] else 'DID NOT CLOSE (killed)':22} "
              f"{len(written):3} files, {size / 1024:.0f} KiB: "
              f"{', '.join(sorted(written)[:6])}{', ...' if len(written) > 6 else ''}")

    results = {label: [] for label, _ in apps}
    answers = {label: [] for label, _ in apps}
    previews = []
    page = b"<html><body style='background:#d00000'><h1>N\xe1hled</h1></body></html>\r\n"
    for i in range(a.runs):
        for label, exe in apps:
            argv, env, _, _ = prepare(label, exe)
            results[label].append(one_run(argv, env, a.timeout))
        for label, exe in apps:
            argv, env, _, _ = prepare(label, exe)
            answers[label].append(one_run(argv, env, a.timeout, probe_for=1.5))
        if a.preview and any(label == "orvane" for label, _ in apps):
            exe = dict(apps)["orvane"]
            argv, env, _, _ = prepare("orvane", exe, page)
            previews.append(one_run(argv, env, a.timeout, preview=True))

    print(f"\n{'program':12} {'runs':>4} {'mapped s':>9} {'min..max':>13} {'spread':>7} {'ready s':>8} "
          f"{'peak MiB':>9} {'min..max':>9} {'first answer s':>17} {'longest wait s':>17}  main window title")
    med = {}
    for label, _ in apps:
        rows = results[label]
        ok = [r for r in rows if r["mapped"] is not None and not r["timeout"]]
        m, ready, peak = stats([r["mapped"] for r in ok]), stats([r["ready"] for r in ok]), stats([r["peak"] for r in ok])
        titles = sorted({r["title"] or "(none)" for r in ok})
        first, longest = stats([r["first"] for r in answers[label]]), stats([r["longest"] for r in answers[label]])
        unanswered = sum(r["longest"] is None for r in answers[label])
        answer_cols = " ".join(f"{v[0]:6.3f} {v[1]:.3f}..{v[2]:.3f}" if v else f"{'-':>17}" for v in (first, longest))
        if unanswered:
            titles.append(f"{unanswered} probe run(s) without an answer")
        if not m:
            print(f"{label:12} {0:>4}  no window mapped")
            continue
        med[label] = (m[0], peak[0] if peak else None)
        print(f"{label:12} {len(ok):>4} {m[0]:9.3f} {m[1]:6.3f}..{m[2]:.3f} {m[3] * 100:6.0f}% "
              f"{ready[0] if ready else 0:8.3f} {peak[0] if peak else 0:9.0f} "
              f"{peak[1] if peak else 0:4.0f}..{peak[2] if peak else 0:.0f} {answer_cols}  {' | '.join(titles)}")
    if "orvane" in med:
        om, op = med["orvane"]
        for label, (m, p) in med.items():
            if label != "orvane":
                # A program that ends by itself before it is ready (the minimal Qt window of the
                # anchors quits after its first paint) has no peak memory to compare.
                memory = f", peak memory {op / p:.2f}x" if op and p else ""
                print(f"ratio orvane / {label}: mapped {om / m:.2f}x{memory}")
    preview_ok = True
    if a.preview:
        pq = stats([r.get("preview_quiet") for r in previews])
        works = [r for r in previews if r.get("engine") and (r.get("preview_red") or 0) > 0.2]
        preview_ok = len(works) == len(previews) and len(previews) > 0
        pp = stats([r.get("preview_peak") for r in previews])
        print(f"orvane first preview (F11 -> page shown, process quiet): {len(works)} of {len(previews)} runs showed "
              f"the page with the engine running; median {pq[0] if pq else 0:.3f} s, "
              f"peak {pp[0] if pp else 0:.0f} MiB after the preview")
    print("machine noise after:", noise())
    if "orvane" in med:
        om, op = med["orvane"]
        first = stats([r["first"] for r in answers["orvane"]])
        longest = stats([r["longest"] for r in answers["orvane"]])
        answered = first is not None and longest is not None and all(r["longest"] is not None for r in answers["orvane"])
        met = om <= 0.15 and op is not None and op <= 80 and preview_ok and answered and longest[0] <= 0.1
        load = os.getloadavg()
        print(f"verdict: orvane {'MEETS' if met else 'MISSES'} the goal: mapped {om:.3f} s (goal <= 0.15 s), "
              f"peak {op:.0f} MiB (goal <= 80 MiB), "
              + (f"first answer after mapping {first[0]:.3f} s, longest wait {longest[0]:.3f} s (goal <= 0.1 s)"
                 if answered else "A PROBE RUN GOT NO ANSWER") + (", preview working on first use" if a.preview and preview_ok
                                                        else ", PREVIEW NOT SHOWN" if a.preview else "")
              + f"; load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f} (1, 5, 15 min)")


if __name__ == "__main__":
    main()
