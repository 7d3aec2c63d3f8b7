#!/usr/bin/python3
"""Start-up of orvane with a 100 MB orvane.ini: exec -> main window mapped, and peak memory.

  bench_bigini.py --app /path/to/orvane [--runs 5] [--size-mb 100]

Run it under an X server without a window manager (bench_bigini.sh starts Xvfb and a D-Bus
session). Two configuration files are compared, run i of each in turn (interleaved) after one
warm-up run each, every run in a fresh program folder:
  normal  a configuration file as a user's grows it (options, templates, browsers, user tags,
          the quick-find history, the tool bar), about 2 KB
  big     the same file with one large section of junk appended (a damaged or foreign file),
          --size-mb MB in all
The file is made once (deterministic) and cached in the work folder. Timing and memory are
taken as in bench_startup.py (whole processes, this process's monotonic clock). The verdict
line shows the load average beside it.
Goal: big mapped <= 3 s (a large file may be slow, but linear).
"""
import argparse, os, shutil, statistics, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_startup import noise, one_run, stats  # noqa: E402

NORMAL = "\r\n".join([
    "[Options]",
    "chkUPPER_Checked=False", "chkHTMLCOLOR_Checked=False", "rdP_DIV_ItemIndex=0", "chkCENTER_Checked=True",
    "rgBLOKY_ItemIndex=1", "Edit2_Text=2", "edtLOMITKO_Text=/", "chkPodleHTML_Checked=True",
    "[Options.memoHlava_Lines]", "Count=4", "Item0=<html>", "Item1=<head><title>Stránka</title></head>",
    "Item2=<body>", "Item3=",
    "[Options.memoPata_Lines]", "Count=2", "Item0=</body>", "Item1=</html>",
    "[Options.lstBrowsers_Items]", "Count=2", "Item0=Firefox", "Item1=Lynx",
    "[Options.lstCesty_Items]", "Count=2", "Item0=/usr/bin/firefox", "Item1=/usr/bin/lynx",
    "[ShortCuts.lstZNACKY_Items]", "Count=2", "Item0=Podpis", "Item1=Citát",
    "[ShortCuts.StrHOTKEYS_Strings]", "Count=2", "Item0=Alt+P", "Item1=",
    "[ShortCuts.StrSTART_Strings]", "Count=2", "Item0=<address>", "Item1=<blockquote>",
    "[ShortCuts.StrEND_Strings]", "Count=2", "Item0=</address>", "Item1=</blockquote>",
    "[Global.edtQuickFind_Items]", "Count=3", "Item0=nadpis", "Item1=tabulka", "Item2=odkaz",
    "[Global\\TMainFormToolBar]", "Position=alTop", "Count=3", "Button1=NewButton,3,3", "Button2=OpenButton,27,3",
    "Button3=SaveButton,51,3",
    "",
]).encode("cp1250")


def big_file(path, size_mb):
    """The normal file and one junk section of about size_mb MB (made once)."""
    want = size_mb << 20
    if os.path.exists(path) and os.path.getsize(path) >= want:
        return path
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(NORMAL)
        f.write(b"[Junk]\r\n")
        written, i = len(NORMAL), 0
        while written < want:
            block = b"".join(b"Key%09d=hodnota %09d s textem, kter\xfd nic neznamen\xe1\r\n" % (n, n * 7919 % 1000000007)
                             for n in range(i, i + 10000))
            f.write(block)
            written += len(block)
            i += 10000
    os.replace(tmp, path)
    return path


def prepare(work, label, exe, ini=None):
    """A fresh run folder: program folder (data copied, programs and modules linked) holding
    the configuration file (none when ini is None), private HOME and registry."""
    run = os.path.join(work, f"run-{label}")
    shutil.rmtree(run, ignore_errors=True)
    home = os.path.join(run, "home")
    os.makedirs(home)
    env = {k: v for k, v in os.environ.items() if k in ("PATH", "DISPLAY", "LANG", "DBUS_SESSION_BUS_ADDRESS")}
    env.setdefault("LANG", "C.UTF-8")
    env.update(HOME=home, XDG_CONFIG_HOME=f"{home}/.config", XDG_DATA_HOME=f"{home}/.local/share",
               XDG_CACHE_HOME=f"{home}/.cache", XDG_RUNTIME_DIR=f"{run}/runtime", NO_AT_BRIDGE="1")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    app = os.path.join(run, "app")

    def place(s, t):
        # The programs and modules are linked, the data files copied (a run may change them).
        if os.path.basename(s) in ("orvane", "orvlumo") or s.endswith(".so"):
            os.symlink(s, t)
        else:
            shutil.copy2(s, t)

    shutil.copytree(os.path.dirname(exe), app, copy_function=place,
                    ignore=lambda d, names: [n for n in names if n.lower() == "orvane.ini" or n.upper() == "PROJEKT"])
    if ini:
        shutil.copyfile(ini, os.path.join(app, "orvane.ini"))
    env.update(ORVANE_APPDIR=app + "/", ORVANE_REGISTRY=f"{home}/registry", QTWEBENGINE_DISABLE_SANDBOX="1")
    return [os.path.join(app, "orvane")], env


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--size-mb", type=int, default=100)
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--work", default="/tmp/orvane-bench/bigini")
    a = ap.parse_args()
    a.runs = max(5, a.runs)
    os.makedirs(a.work, exist_ok=True)
    normal = os.path.join(a.work, "normal.ini")
    with open(normal, "wb") as f:
        f.write(NORMAL)
    files = [("normal", normal), ("big", big_file(os.path.join(a.work, f"big-{a.size_mb}mb.ini"), a.size_mb))]
    for label, path in files:
        print(f"{label:7} orvane.ini {os.path.getsize(path) / (1 << 20):8.1f} MiB")
    print("machine noise before:", noise())

    for label, path in files:  # warm-up (page cache, font cache)
        one_run(*prepare(a.work, label, a.app, path), a.timeout)
    results = {label: [] for label, _ in files}
    for _ in range(a.runs):
        for label, path in files:
            results[label].append(one_run(*prepare(a.work, label, a.app, path), a.timeout))

    print(f"\n{'file':8} {'runs':>4} {'mapped s':>9} {'min..max':>15} {'spread':>7} {'peak MiB':>9} {'min..max':>11}")
    med = {}
    for label, _ in files:
        ok = [r for r in results[label] if r["mapped"] is not None and not r["timeout"]]
        m, peak = stats([r["mapped"] for r in ok]), stats([r["peak"] for r in ok])
        if not m:
            print(f"{label:8} {0:>4}  no window mapped within {a.timeout:.0f} s")
            continue
        med[label] = (m[0], peak[0] if peak else 0)
        print(f"{label:8} {len(ok):>4} {m[0]:9.3f} {m[1]:7.3f}..{m[2]:.3f} {m[3] * 100:6.0f}% "
              f"{med[label][1]:9.0f} {peak[1] if peak else 0:5.0f}..{peak[2] if peak else 0:.0f}")
    print("machine noise after:", noise())
    load = os.getloadavg()[0]
    if "big" in med and len([r for r in results["big"] if r["mapped"] is not None]) == a.runs:
        bm, bp = med["big"]
        extra = f", {bm - med['normal'][0]:+.3f} s against the normal file" if "normal" in med else ""
        print(f"verdict: orvane {'MEETS' if bm <= 3 else 'MISSES'} the goal with a {a.size_mb} MB orvane.ini: "
              f"mapped {bm:.3f} s (goal <= 3 s){extra}, peak {bp:.0f} MiB; load average {load:.2f}")
    else:
        print(f"verdict: orvane MISSES the goal: no window within {a.timeout:.0f} s in some run "
              f"with a {a.size_mb} MB orvane.ini; load average {load:.2f}")


if __name__ == "__main__":
    main()
