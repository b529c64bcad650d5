#!/usr/bin/env python3
"""Exec to the first picture on screen of the Qt saver under Xvfb, seen on the X side (the first
damage that covers at least half the screen), at 1920x1080 and 3840x2160: for a show of two
pictures without music, the same show with a melody, and the demo (a picture first, then a GIF,
a movie and an enter sound). The saver and Xvfb run pinned together on one core; the frame
counter runs elsewhere. Prints the median and the range of RUNS runs.

Usage: bench/qt_first_frame.py BUILD_SRC_DIR [RUNS] [CORE]
  BUILD_SRC_DIR  the src folder of a release build (glimmer, glimmer-pack, glimmer-demo-media)
  RUNS           runs per show and size (default 7)
  CORE           the processor the saver and Xvfb run on (default 3)
"""
import json, os, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qt_presentation import HERE, SIZES, make_show, run, start_xvfb  # noqa: E402


def first_frame(counter, saver, size, core, env):
    """Seconds from exec to the first damage that covers at least half the screen."""
    xvfb, display = start_xvfb(size, core)
    env = dict(env, DISPLAY=display)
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


def without_melody(build, work, effect):
    """The two-picture show of the presentation bench (which plays the demo's melody), silent."""
    make_show(build, work, effect)
    media = os.path.join(work, "media")
    manifest = json.load(open(os.path.join(media, f"show{effect}.json")))
    manifest.pop("Melodies", None)
    path = os.path.join(media, "silent.json")
    json.dump(manifest, open(path, "w"))
    saver = os.path.join(work, "silent.scr")
    run(os.path.join(build, "tools/glimmer-pack"), "build", path, "-o", saver, "--runtime",
        os.path.join(build, "app/glimmer"))
    return saver


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    core = sys.argv[3] if len(sys.argv) > 3 else "3"
    with tempfile.TemporaryDirectory() as work:
        counter = os.path.join(work, "x-frame-counter")
        run("cc", "-O2", os.path.join(HERE, "x_frame_counter.c"), "-o", counter, "-lxcb-damage",
            "-lxcb")
        silent, melody = without_melody(build, work, 5), make_show(build, work, 5)
        demo = os.path.join(work, "demo.scr")
        run(os.path.join(build, "tools/glimmer-pack"), "build",
            os.path.join(work, "media/manifest.json"), "-o", demo, "--runtime",
            os.path.join(build, "app/glimmer"))
        shows = [("two pictures", silent), ("pictures + melody", melody), ("demo", demo)]
        # The saver lies outside the build tree, so the Flash player plugin is named, as an
        # installed glimmer-flash package would be found.
        env = dict(os.environ, GLIMMER_FLASH_PLUGIN=os.path.join(build, "app/glimmer-flash.so"))
        print(f"exec to the first picture on the X side, seconds ({runs} runs)")
        print(f"{'size':10} {'show':18} {'median':>7} {'min':>7} {'max':>7}")
        for size in SIZES:
            for name, saver in shows:
                times = sorted(t for t in (first_frame(counter, saver, size, core, env)
                                           for _ in range(runs)) if t is not None)
                if not times:
                    print(f"{size:10} {name:18} no picture seen")
                    continue
                print(f"{size:10} {name:18} {times[len(times) // 2]:7.3f} {times[0]:7.3f} "
                      f"{times[-1]:7.3f}")


if __name__ == "__main__":
    main()
