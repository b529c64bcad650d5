#!/usr/bin/env python3
"""Exec to the first picture on screen of the Qt saver under Xvfb, seen on the X side (the first
damage that covers at least half the screen), at 1920x1080 and 3840x2160: for a show of two
pictures without music, the same show with a melody, a picture followed by a Flash movie, and
the demo (a picture first, then a GIF, a movie and an enter sound, with a melody). The saver and Xvfb run pinned together on one core; the frame
counter runs elsewhere. Prints the median and the range of RUNS runs.

Usage: bench/qt_first_frame.py BUILD_SRC_DIR [RUNS] [CORE]
  BUILD_SRC_DIR  the src folder of a release build (glimmer, glimmer-pack, glimmer-demo-media)
  RUNS           runs per show and size (default 7)
  CORE           the processor the saver and Xvfb run on (default 3)
"""
import json, os, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qt_presentation import HERE, SIZES, first_frame, make_show, run  # noqa: E402


def variant(build, work, effect, name, change):
    """The two-picture show of the presentation bench (which plays the demo's melody), changed."""
    make_show(build, work, effect)
    media = os.path.join(work, "media")
    manifest = json.load(open(os.path.join(media, f"show{effect}.json")))
    change(manifest)
    path = os.path.join(media, f"{name}.json")
    json.dump(manifest, open(path, "w"))
    saver = os.path.join(work, f"{name}.scr")
    run(os.path.join(build, "tools/glimmer-pack"), "build", path, "-o", saver, "--runtime",
        os.path.join(build, "app/glimmer"))
    return saver


def silent(manifest):
    manifest.pop("Melodies", None)


def movie_second(manifest):
    """A picture, then the demo's movie: the movie's player warms up while the picture shows."""
    silent(manifest)
    manifest["Items"][1] = {"File": "night.swf", "Extension": ".swf", "ItemSeconds": 3}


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
        melody = make_show(build, work, 5)
        pictures = variant(build, work, 5, "silent", silent)
        then_movie = variant(build, work, 5, "movie_second", movie_second)
        demo = os.path.join(work, "demo.scr")
        run(os.path.join(build, "tools/glimmer-pack"), "build",
            os.path.join(work, "media/manifest.json"), "-o", demo, "--runtime",
            os.path.join(build, "app/glimmer"))
        shows = [("two pictures", pictures), ("pictures + melody", melody),
                 ("picture, movie", then_movie), ("demo", demo)]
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
