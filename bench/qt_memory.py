#!/usr/bin/env python3
"""Memory of the Qt saver under Xvfb, with a breakdown of what holds it: a show of one photo at
3840x2160 (silent, and with a melody), and the demo at 1920x1080 and 3840x2160. For each run the
peak (VmHWM) and the resident size (VmRSS) after SECONDS, and the resident size by kind of
mapping, read from /proc/PID/smaps:

  pictures     anonymous blocks larger than a screen frame (decoded items)
  frames       anonymous blocks of one screen frame (the background, the window's picture)
  X shm        the window's backing store, shared with the X server
  heap         the rest of the anonymous memory: malloc's arenas, Qt's and the media stack's objects
  code         mapped libraries (Qt, GStreamer, the web engine when loaded), mostly shared
  other        fonts, locale files, the saver file

Usage: bench/qt_memory.py BUILD_SRC_DIR [PHOTO] [SECONDS]
  BUILD_SRC_DIR  the src folder of a release build (glimmer, glimmer-pack, glimmer-demo-media)
  PHOTO          a large JPEG (default: Elephants_5640x3172.jpg of the Debian package
                 mate-backgrounds, GPL-2+, by Wyng Stancikaite; `apt-get download mate-backgrounds`
                 and `dpkg -x` it when it is not installed). It is scaled to 6000x4000 (24 MP).
  SECONDS        how long each run goes before it is measured (default 8)
The Flash player plugin of the build is named to the saver, as an installed glimmer-flash
package would be found.
"""
import json, os, re, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qt_presentation import run, start_xvfb  # noqa: E402

DEFAULT_PHOTO = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg"
KINDS = ["pictures", "frames", "X shm", "heap", "code", "other"]


def kind_of(name, size, frame_bytes):
    if name == "" or name == "[heap]":
        if size > frame_bytes * 1.1:
            return "pictures"
        if size >= frame_bytes * 0.95:
            return "frames"
        return "heap"
    if name.startswith(("/memfd:xorg", "/SYSV")):
        return "X shm"
    if ".so" in name:
        return "code"
    return "other"


def breakdown(pid, frame_bytes):
    totals = dict.fromkeys(KINDS, 0)
    name = size = None
    for line in open(f"/proc/{pid}/smaps"):
        m = re.match(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$", line)
        if m:
            size = int(m.group(2), 16) - int(m.group(1), 16)
            name = m.group(3).strip()
        elif line.startswith("Rss:"):
            totals[kind_of(name, size, frame_bytes)] += int(line.split()[1])
    return totals


def status(pid, field):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def measure(saver, size, seconds, env):
    # A busy machine now and then gives a new X server's display number to another server
    # starting at the same time: a few tries on fresh servers.
    for _ in range(3):
        got = measure_once(saver, size, seconds, env)
        if got is not None:
            return got
    sys.exit(f"{saver}: no X server took the saver at {size}")


def measure_once(saver, size, seconds, env):
    xvfb, display = start_xvfb(size, "0-63")
    env = dict(env, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    log = tempfile.TemporaryFile("w+")
    show = subprocess.Popen([saver, "/s"], env=env, stdout=log, stderr=subprocess.STDOUT)
    time.sleep(seconds)
    if show.poll() is not None:
        xvfb.terminate(); xvfb.wait()
        log.seek(0)
        said = log.read()
        if "cannot open display" in said:
            return None
        sys.exit(f"{saver} ended early with status {show.returncode}:\n{said[-2000:]}")
    width, height = (int(n) for n in size.split("x"))
    got = breakdown(show.pid, width * height * 4)
    got["peak"], got["rss"] = status(show.pid, "VmHWM"), status(show.pid, "VmRSS")
    show.kill(); show.wait()
    xvfb.terminate(); xvfb.wait()
    return got


def pack(build, manifest, saver):
    run(os.path.join(build, "tools/glimmer-pack"), "build", manifest, "-o", saver, "--runtime",
        os.path.join(build, "app/glimmer"), stderr=subprocess.DEVNULL)
    return saver


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    photo = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_PHOTO
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 8
    if not os.path.isfile(photo):
        sys.exit(f"no photo {photo}: install mate-backgrounds or name a JPEG")
    env = dict(os.environ, GLIMMER_FLASH_PLUGIN=os.path.join(build, "app/glimmer-flash.so"))
    with tempfile.TemporaryDirectory() as work:
        media = os.path.join(work, "media")
        run(os.path.join(build, "tools/glimmer-demo-media"), media)
        run("convert", photo, "-resize", "6000x4000!", "-quality", "92",
            os.path.join(media, "photo.jpg"))
        shows = []
        for melody in (False, True):
            manifest = {"Trailer": {"Seconds": 5, "Stretch": 0, "ExitKeyboard": True},
                        "Strings": {"SaverName": "Photo"},
                        "Items": [{"File": "photo.jpg", "Extension": ".jpg"}]}
            if melody:
                manifest["Melodies"] = [{"Extension": ".WAV", "File": "melody.wav"}]
            path = os.path.join(media, f"photo{int(melody)}.json")
            json.dump(manifest, open(path, "w"))
            name = "photo + melody" if melody else "photo"
            shows.append((name, "3840x2160", pack(build, path, os.path.join(work, f"p{melody}.scr"))))
        demo = pack(build, os.path.join(media, "manifest.json"), os.path.join(work, "demo.scr"))
        shows += [("demo", "1920x1080", demo), ("demo", "3840x2160", demo)]
        print(f"MiB after {seconds:g} s; resident memory by kind")
        print(f"{'show':16} {'size':10} {'peak':>6} {'rss':>6} " +
              " ".join(f"{k:>8}" for k in KINDS))
        for name, size, saver in shows:
            got = measure(saver, size, seconds, env)
            mib = lambda kb: kb / 1024
            print(f"{name:16} {size:10} {mib(got['peak']):6.1f} {mib(got['rss']):6.1f} " +
                  " ".join(f"{mib(got[k]):8.1f}" for k in KINDS))


if __name__ == "__main__":
    main()
