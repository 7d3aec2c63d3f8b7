#!/usr/bin/python3
"""Idle CPU of orvane's editor before and after the first preview, whole program under X.

  bench_previewidle.py --app /path/to/orvane [--runs 3] [--idle 15]

Run it under an X server without a window manager (bench_previewidle.sh starts Xvfb). Each
run starts orvane with a small page in a fresh program folder (holding an orvane.ini) and a
fresh private HOME, gives its window the keyboard focus and clicks into the document (the
caret blinks), and measures the
CPU time the program's process uses over `idle` seconds with nothing to do: once before the
first preview, then after F11 has shown the page and F11 has led back to the editor. The
main window's X id is read before and after: the preview must not re-create the window.
Goal: idle CPU after the preview <= 1.2 x before (median of the runs), the same window.

The CPU is read from the scheduler's nanosecond count of every thread; beside it each run
prints where it went (the threads of the program by name, the engine's processes by kind)
and the pixels the program drew into its window per second while idle (X DAMAGE): the
caret's blinks alone draw a few hundred, a whole-window repaint per blink half a million.
The main thread's wakeups per second and CPU per wakeup tell the two kinds of idle cost
apart: more work (timers, notifiers, repaints the program added) raises the wakeups, the
same work run dearer raises only the CPU per wakeup. The program's resident memory is
printed beside them: on some virtual machines the same wakeup of a process costs more CPU
the more memory that process holds, whatever holds it.
"""
import argparse, os, select, shutil, signal, statistics, subprocess, sys, time

from Xlib import X, display
from Xlib.ext import damage
from Xlib.ext import xtest

from bench_startup import Watch, cpu_seconds, current_main, press, proc_tree, quiet_since


def wait_quiet(pid, t0, since, timeout):
    """Waits until the process tree has used < 25 ms CPU over 0.5 s, from `since` on."""
    hist = []
    while time.monotonic() - t0 < timeout:
        time.sleep(0.05)
        now = time.monotonic() - t0
        hist.append((now, cpu_seconds(proc_tree(pid))))
        q = quiet_since(hist, now)
        if q is not None and q >= since:
            return True
    return False


def click_editor(d, window):
    """A click into the document, as a user puts the caret there before pausing: the caret
    blinks in both measurements."""
    g = window.get_geometry()
    at = d.screen().root.translate_coords(window, g.width * 6 // 10, g.height // 2)
    xtest.fake_input(d, X.MotionNotify, x=at.x, y=at.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def thread_cpu(pid):
    """CPU seconds each thread of the process has run, by thread id: (name, seconds). Read
    from the scheduler's own count in nanoseconds: the clock ticks of /proc/PID/stat (10 ms)
    are as coarse as a whole idle second's CPU, so a ratio of two idle figures read from
    them is mostly rounding."""
    out = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                out[tid] = (name, int(f.read().split()[0]) / 1e9)
        except (OSError, ValueError, IndexError):
            pass
    return out


def main_thread_runs(pid):
    """CPU seconds and number of times scheduled of the main thread (the scheduler's count)."""
    try:
        with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
            fields = f.read().split()
        return int(fields[0]) / 1e9, int(fields[2])
    except (OSError, ValueError, IndexError):
        return 0.0, 0


def resident_mb(pid):
    """Resident memory of the process, anonymous and file-backed, in MB."""
    out = {}
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                if key in ("RssAnon", "RssFile"):
                    out[key] = int(value.split()[0]) / 1024
    except (OSError, ValueError, IndexError):
        pass
    return out.get("RssAnon", 0.0), out.get("RssFile", 0.0)


def process_kind(pid):
    """The engine's processes by their kind ("renderer", ...)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            args = f.read().replace(b"\0", b" ").split()
    except OSError:
        return "?"
    for a in args:
        if a.startswith(b"--type="):
            return a[7:].decode(errors="replace")
    return os.path.basename(args[0].decode(errors="replace")) if args else "?"


def tree_cpu(pid):
    """CPU seconds of each process of the tree (the program and the engine's processes),
    every thread, by pid."""
    return {p: sum(s for _, s in thread_cpu(p).values()) for p in proc_tree(pid)}


class DamageCount:
    """The pixels the program draws into its main window while it idles, summed over the
    rectangles the X server reports changed (DAMAGE extension): a caret blink changes a few
    hundred, a repaint of the whole window hundreds of thousands."""

    def __init__(self, window_id):
        self.d = display.Display()
        self.d.set_error_handler(lambda *a, **k: None)
        self.window = self.d.create_resource_object("window", window_id)
        self.ok = self.d.has_extension("DAMAGE")
        if self.ok:
            self.d.damage_query_version()
            self.damage = self.window.damage_create(damage.DamageReportRawRectangles)
            self.d.sync()
            # A new damage object first reports the whole window once: not drawn, dropped.
            time.sleep(0.1)
            while self.d.pending_events():
                self.d.next_event()

    def collect(self, seconds):
        """Pixels and reports over `seconds` from now."""
        pixels = reports = 0
        end = time.monotonic() + seconds
        if not self.ok:
            time.sleep(seconds)
            return None, None
        while True:
            left = end - time.monotonic()
            if left <= 0:
                break
            if self.d.pending_events() == 0:
                select.select([self.d], [], [], left)
                continue
            e = self.d.next_event()
            if e.type == self.d.extension_event.DamageNotify:
                pixels += e.area.width * e.area.height
                reports += 1
        return pixels, reports

    def close(self):
        self.d.close()


def idle_cpu(pid, seconds, window_id=None):
    """CPU seconds per second of the program's own process over `seconds`, and of its tree,
    and the threads of the process and the other processes of the tree that used any, by
    name: where an idle cost lies."""
    counter = DamageCount(window_id) if window_id is not None else None
    th0, t0, m0 = thread_cpu(pid), tree_cpu(pid), main_thread_runs(pid)
    if counter:
        pixels, _ = counter.collect(seconds)
        counter.close()
    else:
        pixels = None
        time.sleep(seconds)
    th1, t1, m1 = thread_cpu(pid), tree_cpu(pid), main_thread_runs(pid)
    wakeups = m1[1] - m0[1]
    main_thread = (wakeups / seconds, (m1[0] - m0[0]) / wakeups if wakeups else 0.0)
    threads, own = {}, 0
    for tid, (name, used) in th1.items():
        used -= th0.get(tid, (name, 0))[1]
        own += used
        if used > 0:
            # Threads that never named themselves carry the program's name: the main
            # thread is told apart from them.
            if name == th1.get(str(pid), ("",))[0]:
                name += " (main thread)" if tid == str(pid) else " (another thread)"
            threads[name] = threads.get(name, 0) + used / seconds
    for p, used in t1.items():
        used -= t0.get(p, 0)
        if p != pid and used > 0:
            kind = "process " + process_kind(p)
            threads[kind] = threads.get(kind, 0) + used / seconds
    return (own / seconds, (sum(t1.values()) - sum(t0.get(p, 0) for p in t1)) / seconds, threads,
            None if pixels is None else pixels / seconds, main_thread, resident_mb(pid))


def threads_text(threads):
    return ", ".join(f"{n} {v * 1000:.3f}" for n, v in sorted(threads.items(), key=lambda kv: -kv[1])) or "none"


def one_run(exe, work, idle, timeout):
    run = os.path.join(work, "run")
    shutil.rmtree(run, ignore_errors=True)
    home, app = os.path.join(run, "home"), os.path.join(run, "app")
    os.makedirs(home)
    os.makedirs(app)
    src = os.path.dirname(exe)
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
    with open(os.path.join(app, "orvane.ini"), "wb") as f:
        f.write(b"[Options]\r\n")
    page = os.path.join(run, "page.htm")
    with open(page, "wb") as f:
        f.write(b"<html><body><h1>N\xe1hled</h1><p>Odstavec textu.</p></body></html>\r\n")
    env = {k: v for k, v in os.environ.items() if k in ("PATH", "DISPLAY", "LANG", "DBUS_SESSION_BUS_ADDRESS")}
    env.setdefault("LANG", "C.UTF-8")
    env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
               XDG_CACHE_HOME=f"{home}/.cache", XDG_RUNTIME_DIR=f"{run}/runtime", NO_AT_BRIDGE="1",
               ORVANE_APPDIR=app + "/", ORVANE_REGISTRY=f"{home}/registry", QTWEBENGINE_DISABLE_SANDBOX="1")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    w = Watch()
    t0 = time.monotonic()
    proc = subprocess.Popen([os.path.join(app, "orvane"), page], env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    res = None
    try:
        if not wait_quiet(proc.pid, t0, 0.3, timeout):
            return None
        main = current_main(w, proc.pid)
        if main is None:
            return None
        main.set_input_focus(X.RevertToParent, X.CurrentTime)
        w.d.sync()
        click_editor(w.d, main)
        wait_quiet(proc.pid, t0, time.monotonic() - t0, timeout)
        before, before_tree, before_threads, before_px, before_main, before_rss = idle_cpu(proc.pid, idle, main.id)
        press(w.d, main, "F11")
        shown = time.monotonic() - t0
        if not wait_quiet(proc.pid, t0, shown + 0.2, timeout):
            return None
        after_main = current_main(w, proc.pid)
        press(w.d, after_main or main, "F11")
        back = time.monotonic() - t0
        wait_quiet(proc.pid, t0, back + 0.2, timeout)
        now_main = current_main(w, proc.pid)
        if now_main is not None:
            now_main.set_input_focus(X.RevertToParent, X.CurrentTime)
            w.d.sync()
            click_editor(w.d, now_main)
        wait_quiet(proc.pid, t0, time.monotonic() - t0, timeout)
        after, after_tree, after_threads, after_px, after_main, after_rss = idle_cpu(proc.pid, idle, (now_main or main).id)
        res = {"before": before, "after": after, "before_tree": before_tree, "after_tree": after_tree,
               "before_threads": before_threads, "after_threads": after_threads,
               "before_px": before_px, "after_px": after_px, "before_main": before_main, "after_main": after_main,
               "before_rss": before_rss, "after_rss": after_rss,
               "same_window": now_main is not None and now_main.id == main.id}
    finally:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait()
        w.d.close()
    return res


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--idle", type=float, default=15.0)
    ap.add_argument("--timeout", type=float, default=90)
    ap.add_argument("--work", default="/tmp/orvane-bench/previewidle")
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    results, failed = [], 0
    for i in range(a.runs):
        r = one_run(a.app, a.work, a.idle, a.timeout)
        if r is None:
            failed += 1
            print(f"run {i + 1}: no result", file=sys.stderr)
            continue
        results.append(r)
        print(f"run {i + 1}: idle CPU before {r['before'] * 1000:6.2f} ms/s, after {r['after'] * 1000:6.2f} ms/s "
              f"(with the engine's processes {r['before_tree'] * 1000:.2f} / {r['after_tree'] * 1000:.2f} ms/s), "
              f"{'same window' if r['same_window'] else 'WINDOW RE-CREATED'}")
        if r["before_px"] is not None:
            print(f"  pixels drawn into the window per second: before {r['before_px']:.0f}, after {r['after_px']:.0f}")
        print(f"  main thread: wakeups per second before {r['before_main'][0]:.1f}, after {r['after_main'][0]:.1f}; "
              f"CPU per wakeup before {r['before_main'][1] * 1e6:.0f} us, after {r['after_main'][1] * 1e6:.0f} us")
        print(f"  resident memory of the program (anonymous + file-backed): before {sum(r['before_rss']):.0f} MB "
              f"({r['before_rss'][0]:.0f} + {r['before_rss'][1]:.0f}), after {sum(r['after_rss']):.0f} MB "
              f"({r['after_rss'][0]:.0f} + {r['after_rss'][1]:.0f})")
        print(f"  threads (and the engine's processes) that used CPU, ms/s, before: {threads_text(r['before_threads'])}")
        print(f"  after: {threads_text(r['after_threads'])}")
    load = os.getloadavg()
    if not results:
        print(f"load average {load[0]:.2f}; verdict: NOT met (no run gave a result, {failed} failed)")
        return
    before = statistics.median(r["before"] for r in results)
    after = statistics.median(r["after"] for r in results)
    same = all(r["same_window"] for r in results)
    # Below a tenth of a millisecond per second the caret alone is not measurable: both count
    # as that much.
    ratio = max(after, 1e-4) / max(before, 1e-4)
    tree_ratio = (max(statistics.median(r["after_tree"] for r in results), 1e-4)
                  / max(statistics.median(r["before_tree"] for r in results), 1e-4))
    ok = ratio <= 1.2 and same and not failed
    run_ratios = [max(r["after"], 1e-4) / max(r["before"], 1e-4) for r in results]
    wake = [r["after_main"][0] / r["before_main"][0] for r in results if r["before_main"][0]]
    per_wake = [r["after_main"][1] / r["before_main"][1] for r in results if r["before_main"][1]]
    print(f"spread of the runs: after/before {min(run_ratios):.2f}x to {max(run_ratios):.2f}x; main thread "
          f"wakeups after/before median {statistics.median(wake) if wake else 0:.2f}x, "
          f"CPU per wakeup after/before median {statistics.median(per_wake) if per_wake else 0:.2f}x")
    print(f"load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}; idle CPU after the first preview "
          f"{ratio:.2f}x before (median {after * 1000:.2f} against {before * 1000:.2f} ms/s over {len(results)} runs, "
          f"{failed} failed; with the engine's processes {tree_ratio:.2f}x), window {'kept' if same else 'RE-CREATED'}; verdict (after <= 1.2x before, same window): "
          f"{'met' if ok else 'NOT met'}")


if __name__ == "__main__":
    main()
