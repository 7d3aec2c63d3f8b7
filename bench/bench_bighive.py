#!/usr/bin/python3
"""Start-up of orvlumo with a large registry hive: exec -> main window mapped, and peak memory.

  bench_bighive.py --app /path/to/orvlumo [--runs 5] [--size-mb 100] [--within-mb 60]

Run it under an X server without a window manager (bench_bighive.sh starts Xvfb and a D-Bus
session). The hive of the user's settings (HKEY_CURRENT_USER.reg) is one that orvlumo wrote
itself in a warm-up run closed as a user closes it, and then:
  normal  as written
  within  the same hive with one key of another program appended, --within-mb MB in all:
          below the store's 64 MB bound, so it is read (once) and orvlumo starts with it
  big     the same with --size-mb MB in all: past the bound, so orvlumo starts without it,
          tells the user, and leaves it as it is
Every run starts in a fresh folder (the hive copied there), runs interleaved (run i of each,
then run i + 1) after one warm-up run each; timing and memory as in bench_startup.py (whole
processes, this process's monotonic clock). Each run must map orvlumo's window; afterwards
the big hive must be unchanged (size, and the digest of its first and last MiB) and the
within hive must still hold the appended key. The verdict line shows the load average.
Goal: big mapped <= 3 s (the issue's bound); within mapped <= 3 s too (read once, linear).
"""
import argparse, hashlib, os, shutil, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_bigini import prepare as prepare_folder  # noqa: E402
from bench_startup import noise, one_run, stats  # noqa: E402


def prepare(work, label, exe, hive=None):
    """A fresh run folder as bench_bigini.py makes it (no orvane.ini), the registry holding
    `hive` as the user's hive."""
    argv, env = prepare_folder(work, label, exe)
    if hive:
        os.makedirs(env["ORVANE_REGISTRY"])
        shutil.copyfile(hive, os.path.join(env["ORVANE_REGISTRY"], "HKEY_CURRENT_USER.reg"))
    return [os.path.join(os.path.dirname(argv[0]), "orvlumo")], env


KEY = b"[Software\\Jin\xc3\xbd program\\Historie]"


def grown(base, path, size_mb):
    """The hive `base` with one key of another program appended, about size_mb MB in all."""
    want = size_mb << 20
    with open(base, "rb") as f:
        head = f.read()
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(head)
        f.write(KEY + b"\n")
        written, i = len(head), 0
        while written < want:
            block = b"".join(b'"Polo\xc5\xbeka%09d"="hodnota %09d s textem, kter\xc3\xbd nic neznamen\xc3\xa1"\n'
                             % (n, n * 7919 % 1000000007) for n in range(i, i + 10000))
            f.write(block)
            written += len(block)
            i += 10000
        f.write(b"\n")
    os.replace(tmp, path)
    return path


def digest(path):
    h = hashlib.sha256()
    size = os.path.getsize(path)
    with open(path, "rb") as f:
        h.update(f.read(1 << 20))
        f.seek(max(0, size - (1 << 20)))
        h.update(f.read())
    return size, h.hexdigest()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--size-mb", type=int, default=100)
    ap.add_argument("--within-mb", type=int, default=60)
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--work", default="/tmp/orvane-bench/bighive")
    a = ap.parse_args()
    a.runs = max(5, a.runs)
    os.makedirs(a.work, exist_ok=True)

    # The hive orvlumo writes for a user: a first start, closed by its close box.
    argv, env = prepare(a.work, "first", a.app)
    first = one_run(argv, env, a.timeout, close=True)
    written = os.path.join(env["ORVANE_REGISTRY"], "HKEY_CURRENT_USER.reg")
    if not first["closed"] or not os.path.exists(written):
        print("verdict: FAILED: the first run of orvlumo wrote no hive")
        return
    normal = os.path.join(a.work, "normal.reg")
    shutil.copyfile(written, normal)
    files = [("normal", normal),
             ("within", grown(normal, os.path.join(a.work, f"within-{a.within_mb}mb.reg"), a.within_mb)),
             ("big", grown(normal, os.path.join(a.work, f"big-{a.size_mb}mb.reg"), a.size_mb))]
    for label, path in files:
        print(f"{label:7} HKEY_CURRENT_USER.reg {os.path.getsize(path) / (1 << 20):8.1f} MiB")
    print("machine noise before:", noise())

    for label, path in files:  # warm-up (page cache, font cache)
        one_run(*prepare(a.work, label, a.app, path), a.timeout)
    results = {label: [] for label, _ in files}
    changed = set()
    for _ in range(a.runs):
        for label, path in files:
            argv, env = prepare(a.work, label, a.app, path)
            results[label].append(one_run(argv, env, a.timeout))
            hive = os.path.join(env["ORVANE_REGISTRY"], "HKEY_CURRENT_USER.reg")
            if label == "big" and digest(hive) != digest(path):
                changed.add(label)
            if label == "within":
                # Ended by SIGTERM, orvlumo writes its settings as at a close: the other
                # program's key must still be there whole (its size within a few KB).
                with open(hive, "rb") as f:
                    data = f.read()
                if KEY not in data or abs(len(data) - os.path.getsize(path)) > 64 << 10:
                    changed.add(label)

    print(f"\n{'hive':8} {'runs':>4} {'mapped s':>9} {'min..max':>15} {'spread':>7} {'peak MiB':>9} {'min..max':>11}"
          "  main window title")
    med = {}
    for label, _ in files:
        ok = [r for r in results[label] if r["mapped"] is not None and not r["timeout"]]
        m, peak = stats([r["mapped"] for r in ok]), stats([r["peak"] for r in ok])
        titles = sorted({r["title"] or "(none)" for r in ok})
        if not m or len(ok) < a.runs:
            print(f"{label:8} {len(ok):>4}  no window mapped within {a.timeout:.0f} s in some run")
            continue
        med[label] = (m[0], peak[0] if peak else 0)
        print(f"{label:8} {len(ok):>4} {m[0]:9.3f} {m[1]:7.3f}..{m[2]:.3f} {m[3] * 100:6.0f}% "
              f"{med[label][1]:9.0f} {peak[1] if peak else 0:5.0f}..{peak[2] if peak else 0:.0f}  {' | '.join(titles)}")
    print("machine noise after:", noise())
    load = os.getloadavg()[0]
    if "normal" in med:
        for label in ("within", "big"):
            if label in med:
                print(f"ratio {label} / normal: mapped {med[label][0] / med['normal'][0]:.2f}x, "
                      f"peak memory {med[label][1] / med['normal'][1]:.2f}x")
    print(f"hives after the runs: {'CHANGED: ' + ', '.join(sorted(changed)) if changed else 'as they were'} "
          f"(big: byte for byte; within: the other program's key whole)")
    verdicts = []
    for label, mb in (("big", a.size_mb), ("within", a.within_mb)):
        if label in med:
            verdicts.append(f"{mb} MB hive mapped {med[label][0]:.3f} s "
                            f"({'MEETS' if med[label][0] <= 3 else 'MISSES'} <= 3 s), peak {med[label][1]:.0f} MiB")
        else:
            verdicts.append(f"{mb} MB hive: MISSES (no window in some run)")
    print(f"verdict: orvlumo {'; '.join(verdicts)}; load average {load:.2f}")


if __name__ == "__main__":
    main()
