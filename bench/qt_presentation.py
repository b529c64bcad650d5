#!/usr/bin/env python3
"""Presentation pace of the Qt saver under Xvfb: for a slide, a crossfade and an ellipse effect at
1920x1080 and 3840x2160, the frames the X server was given during a transition (counted with
XDamage), the frame rate against the designed pace (the same show run headless, where time is
virtual and every step lands on its designed tick) and the processor time per frame of the
saver's threads and of the X server; then the time from exec to the first picture on the X side. The saver and Xvfb run pinned together on one core, as a
busy single-core machine would run them; the frame counter runs elsewhere.

Usage: bench/qt_presentation.py [--wine GLIMMER_EXE] BUILD_SRC_DIR [CORE] [SIZES]
  BUILD_SRC_DIR  the src folder of a release build (glimmer, glimmer-pack, glimmer-demo-media)
  CORE           the processor both run on (default 3)
  SIZES          comma-separated screen sizes (default 1920x1080,3840x2160); given, the time to
                 the first picture is left out
  --wine         the Win32 front end instead: the shows carry GLIMMER_EXE (build/windows) and run
                 under Wine in a scratch prefix; the wineserver's time is counted with the saver's

Figures of this machine: bench/qt_presentation_results.md.
"""
import json, os, subprocess, sys, tempfile, time

EFFECTS = [(5, "Slide From Left"), (115, "Crossfade"), (71, "Ellipse Out")]
SIZES = ["1920x1080", "3840x2160"]
HOLD_SECONDS = 2
TICKS = os.sysconf("SC_CLK_TCK")
# The Win32 runtime to run under Wine instead of the Qt one (--wine), and the prefix it runs in.
WINE_RUNTIME = None
WINE_PREFIX = None
HERE = os.path.dirname(os.path.abspath(__file__))


def run(*args, **kw):
    return subprocess.run(args, check=True, stdout=subprocess.DEVNULL, **kw)


def make_show(build, work, effect):
    """Two full-screen pictures that replace each other through `effect`."""
    media = os.path.join(work, "media")
    if not os.path.isdir(media):
        run(os.path.join(build, "tools/glimmer-demo-media"), media)
    manifest = json.load(open(os.path.join(media, "manifest.json")))
    manifest["Trailer"].update({"Seconds": HOLD_SECONDS, "Stretch": 1, "Loop": True})
    manifest["Trailer"].pop("LogoExt", None)
    manifest["Blocks"] = {"Preview": "preview.bmp"}
    manifest["Strings"]["EffectSet"] = [effect]
    item = lambda f: {"File": f, "Extension": ".bmp", "ItemStretch": 1, "ItemEffect": [effect],
                      "ItemEffectSpeed": 4}
    manifest["Items"] = [item("morning.bmp"), item("evening.bmp")]
    for key in ("Masks", "EnterSounds"):
        manifest.pop(key, None)
    path = os.path.join(media, f"show{effect}.json")
    json.dump(manifest, open(path, "w"))
    saver = os.path.join(work, f"show{effect}.scr")
    run(os.path.join(build, "tools/glimmer-pack"), "build", path, "-o", saver, "--runtime",
        WINE_RUNTIME or os.path.join(build, "app/glimmer"))
    return saver


def saver_command(core, saver):
    return ["taskset", "-c", core] + (["wine"] if WINE_RUNTIME else []) + [saver, "/s"]


def saver_env(display):
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    if WINE_PREFIX:
        env.update(WINEPREFIX=WINE_PREFIX, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    return env


def wineserver_ticks():
    """User + system ticks of the wineserver of our prefix (0 without Wine)."""
    if not WINE_PREFIX:
        return 0
    total = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() != "wineserver":
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if f"WINEPREFIX={WINE_PREFIX}".encode() not in f.read().split(b"\0"):
                    continue
            total += sum(t for _, t in thread_ticks(int(pid)).values())
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            pass
    return total


def designed_transition(build, saver, size, work):
    """(frames, seconds) of the first transition, headless."""
    events = os.path.join(work, "designed.jsonl")
    run(os.path.join(build, "app/glimmer"), "--headless", "--size", size, "--until",
        str(HOLD_SECONDS * 2 + 8), "--seed", "5", "--file", saver, "--events", events)
    start = end = None
    frames = 0
    for line in open(events):
        e = json.loads(line)
        if e["event"] == "transition_started" and start is None:
            start = e["t"]
        elif e["event"] == "screen_changed" and start is not None and end is None:
            frames += 1
        elif e["event"] == "transition_ended" and start is not None and end is None:
            end = e["t"]
    return frames, (end - start) / 1000


def thread_ticks(pid):
    """{thread id: (name, user + system ticks)} of a process."""
    out = {}
    try:
        for tid in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                raw = f.read()
            name = raw[raw.index("(") + 1:raw.rindex(")")]
            fields = raw[raw.rindex(")") + 2:].split()
            out[int(tid)] = (name, int(fields[11]) + int(fields[12]))
    except (FileNotFoundError, ProcessLookupError):
        pass
    return out


def start_xvfb(size, core):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["taskset", "-c", core, "Xvfb", "-displayfd", str(write), "-screen",
                             "0", f"{size}x24", "-nolisten", "tcp"], pass_fds=(write,),
                            stderr=subprocess.DEVNULL)
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    return xvfb, ":" + display


def first_transition(frames):
    """The first run of damage events no further than 100 ms apart and longer than 20 frames."""
    runs, current = [], []
    for t in frames:
        if current and t - current[-1] > 100_000:
            runs.append(current)
            current = []
        current.append(t)
    runs.append(current)
    return next((r for r in runs if len(r) > 20), None)


def measure(build, counter, saver, size, core, seconds):
    xvfb, display = start_xvfb(size, core)
    env = saver_env(display)
    frames_out = tempfile.TemporaryFile("w+")
    count = subprocess.Popen([counter], env=env, stdout=frames_out)
    time.sleep(0.3)
    show = subprocess.Popen(saver_command(core, saver), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        threads = thread_ticks(show.pid)
        if WINE_PREFIX:
            threads[-1] = ("wineserver", wineserver_ticks())
        samples.append((time.monotonic_ns() // 1000, threads,
                        sum(t for _, t in thread_ticks(xvfb.pid).values())))
        time.sleep(0.05)
    show.kill(); show.wait()
    count.kill(); count.wait()
    xvfb.terminate(); xvfb.wait()
    frames_out.seek(0)
    damage = [int(line.split()[0]) for line in frames_out if line.strip()]
    transition = first_transition(damage)
    if transition is None:
        return None
    begin, end = transition[0], transition[-1]
    inside = [s for s in samples if begin <= s[0] <= end]
    if len(inside) < 2:
        return None
    (_, first, x_first), (_, last, x_last) = inside[0], inside[-1]
    sampled_frames = sum(1 for t in transition if inside[0][0] <= t <= inside[-1][0]) or 1
    per_thread = {}
    for tid, (name, ticks) in last.items():
        spent = ticks - first.get(tid, (name, 0))[1]
        label = "UI" if tid == show.pid else name
        per_thread[label] = per_thread.get(label, 0) + spent
    ms = lambda ticks: ticks * 1000 / TICKS / sampled_frames
    return {"frames": len(transition), "seconds": (end - begin) / 1e6,
            "threads": {k: ms(v) for k, v in per_thread.items() if v > 0},
            "xserver": ms(x_last - x_first)}


def first_frame(counter, saver, size, core, env=None):
    """Seconds from exec to the first damage that covers at least half the screen."""
    xvfb, display = start_xvfb(size, core)
    env = dict(env or os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    width, height = (int(n) for n in size.split("x"))
    count = subprocess.Popen([counter], env=env, stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)
    started = time.monotonic_ns() // 1000
    show = subprocess.Popen(["taskset", "-c", core, saver, "/s"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = None
    for line in count.stdout:
        at, area = (int(n) for n in line.split())
        if at >= started and area * 2 >= width * height:
            seconds = (at - started) / 1e6
            break
    show.kill(); show.wait()
    count.kill(); count.wait()
    xvfb.terminate(); xvfb.wait()
    return seconds


def main():
    global WINE_RUNTIME, WINE_PREFIX
    if len(sys.argv) > 2 and sys.argv[1] == "--wine":
        WINE_RUNTIME = os.path.abspath(sys.argv[2])
        del sys.argv[1:3]
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    core = sys.argv[2] if len(sys.argv) > 2 else "3"
    sizes = sys.argv[3].split(",") if len(sys.argv) > 3 else SIZES
    with tempfile.TemporaryDirectory() as work:
        if WINE_RUNTIME:
            WINE_PREFIX = os.path.join(work, "wine")
            subprocess.run(["wineboot", "-i"], env=saver_env(os.environ.get("DISPLAY", "")),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        counter = os.path.join(work, "x-frame-counter")
        run("cc", "-O2", os.path.join(HERE, "x_frame_counter.c"), "-o", counter, "-lxcb-damage",
            "-lxcb")
        print(f"{'size':10} {'effect':18} {'frames':>6} {'designed':>8} {'shown_s':>8} "
              f"{'fps':>6} {'pace_fps':>8} {'stretch':>7}  ms per frame: X server, saver threads")
        for size in sizes:
            for effect, name in EFFECTS:
                saver = make_show(build, work, effect)
                frames, designed = designed_transition(build, saver, size, work)
                # A busy machine now and then gives the new X server's display number to a
                # server starting at the same time: one more try on a fresh server.
                for _ in range(2):
                    got = measure(build, counter, saver, size, core, HOLD_SECONDS + designed * 2 + 2)
                    if got is not None:
                        break
                if got is None:
                    print(f"{size:10} {name:18} no transition seen on the X side")
                    continue
                threads = ", ".join(f"{k} {v:.2f}" for k, v in
                                    sorted(got["threads"].items(), key=lambda kv: -kv[1]))
                print(f"{size:10} {name:18} {got['frames']:6d} {designed:8.2f} "
                      f"{got['seconds']:8.2f} {got['frames'] / got['seconds']:6.1f} "
                      f"{frames / designed:8.1f} {got['seconds'] / designed:7.2f}  "
                      f"X {got['xserver']:.2f}; {threads}")
        if len(sys.argv) > 3 or WINE_RUNTIME:
            if WINE_PREFIX:
                subprocess.run(["wineserver", "-k"], env=saver_env(""))
            return
        # The two-picture show starts nothing but pictures; the demo has a movie, a melody and
        # a sound among its items.
        demo = os.path.join(work, "demo.scr")
        run(os.path.join(build, "tools/glimmer-pack"), "build",
            os.path.join(work, "media/manifest.json"), "-o", demo, "--runtime",
            os.path.join(build, "app/glimmer"))
        shows = [("two pictures", make_show(build, work, EFFECTS[0][0])), ("demo", demo)]
        print(f"\nexec to the first picture on the X side, seconds (median of 5)")
        for size in SIZES:
            for name, saver in shows:
                times = sorted(t for t in (first_frame(counter, saver, size, core)
                                           for _ in range(5)) if t is not None)
                shown = f"{times[len(times) // 2]:.3f}" if times else "no picture seen"
                print(f"{size:10} {name:18} {shown}")


if __name__ == "__main__":
    main()
