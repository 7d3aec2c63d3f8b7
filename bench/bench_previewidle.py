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
"""
import argparse, os, shutil, signal, statistics, subprocess, sys, time

from Xlib import X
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


def idle_cpu(pid, seconds):
    """CPU seconds per second of the program's own process over `seconds`, and of its tree."""
    c0, t0 = cpu_seconds([pid]), cpu_seconds(proc_tree(pid))
    time.sleep(seconds)
    return (cpu_seconds([pid]) - c0) / seconds, (cpu_seconds(proc_tree(pid)) - t0) / seconds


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
        before, before_tree = idle_cpu(proc.pid, idle)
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
        after, after_tree = idle_cpu(proc.pid, idle)
        res = {"before": before, "after": after, "before_tree": before_tree, "after_tree": after_tree,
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
    ok = ratio <= 1.2 and same and not failed
    print(f"load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}; idle CPU after the first preview "
          f"{ratio:.2f}x before (median {after * 1000:.2f} against {before * 1000:.2f} ms/s over {len(results)} runs, "
          f"{failed} failed), window {'kept' if same else 'RE-CREATED'}; verdict (after <= 1.2x before, same window): "
          f"{'met' if ok else 'NOT met'}")


if __name__ == "__main__":
    main()
