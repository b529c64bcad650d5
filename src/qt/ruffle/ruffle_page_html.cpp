#include "qt/ruffle/ruffle_page_html.h"

namespace glimmer {
namespace {

// No background colour is set: it would hide the movie's own. No context menu, no splash
// screen, no overlay asking to unmute, and the page's own plug-in objects are left alone. The
// movie gets no network, no links, no calls into the page and no full screen, whatever the
// emulator's defaults; the page itself may reach nothing but its own origin.
constexpr const char* PageTemplate = R"html(<!doctype html>
<html><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self' blob: data:; script-src 'self' 'unsafe-inline' 'unsafe-eval' 'wasm-unsafe-eval' blob:; style-src 'self' 'unsafe-inline'; object-src 'none'; frame-src 'none'; form-action 'none'; base-uri 'none'">
<style>html,body{margin:0;width:100%;height:100%;overflow:hidden;background:#000}
ruffle-player{display:block;width:100%;height:100%}</style>
<script>
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
  autoplay: "on", contextMenu: "off", letterbox: "on", splashScreen: false,
  unmuteOverlay: "hidden", polyfills: false, publicPath: "%1",
  allowNetworking: "none", allowScriptAccess: false, openUrlMode: "deny", allowFullscreen: false,
  upgradeToHttps: false, socketProxy: [], credentialAllowList: [], fontSources: [],
  urlRewriteRules: [], showSwfDownload: false
};
</script>
<script>
"use strict";
// The engine's fetch() refuses custom schemes before Qt 6.6, the page's own among them, while
// XMLHttpRequest serves it: fetches from the page's own origin go through a request. Every
// other address goes on to fetch() as it is, and is refused there.
(function () {
  const engineFetch = window.fetch.bind(window);
  const ownOrigin = (url) => {
    try { return new URL(url, location.href).origin === location.origin; } catch (e) { return false; }
  };
  window.fetch = function (input, init) {
    const url = input instanceof Request ? input.url : String(input);
    if (!ownOrigin(url)) return engineFetch(input, init);
    const method = (init && init.method) || (input instanceof Request ? input.method : "GET");
    return new Promise((resolve, reject) => {
      const request = new XMLHttpRequest();
      request.open(method, new URL(url, location.href).href);
      request.responseType = "arraybuffer";
      request.onload = () => {
        const status = request.status >= 200 && request.status <= 599 ? request.status : 200;
        const type = request.getResponseHeader("Content-Type") || "application/octet-stream";
        const response = new Response(request.response,
                                      {status: status, headers: {"Content-Type": type}});
        Object.defineProperty(response, "url", {value: new URL(url, location.href).href});
        resolve(response);
      };
      request.onerror = () => reject(new TypeError("Failed to fetch " + url));
      request.send();
    });
  };
})();
</script>
<script src="%1ruffle.js"></script>
</head><body>
<script>
"use strict";
// A movie whose load went through but that shows nothing for this long has failed; so has one
// whose load neither ends nor shows anything (a movie that claims more bytes than it has).
const silentFailureMs = 3000;
const stuckFailureMs = 15000;
// One blank 1 x 1 pixel frame: loading it compiles the emulator before the first real movie.
const blankMovie = [70, 87, 83, 8, 25, 0, 0, 0, 48, 10, 0, 160, 0, 12, 1, 0, 67, 2, 0, 0, 0,
                    64, 0, 0, 0];
let element = null;
let current = {serial: 0, loaded: false, failed: false, since: 0};

function glimmerPlayer() {
  if (!element) {
    element = window.RufflePlayer.newest().createPlayer();
    document.body.appendChild(element);
  }
  return element.ruffle();
}

function panicked() {
  return !!(element && element.shadowRoot && element.shadowRoot.querySelector("#panic"));
}

// One load at a time: a movie asked for while the warm-up still compiles the emulator raced it
// for the player and could be lost. A load overtaken while it waits is dropped.
let loading = Promise.resolve();

function glimmerStart(source, serial) {
  const previous = current;
  current = {serial: serial, loaded: false, failed: false, since: performance.now()};
  const mine = current;
  loading = loading.then(() => {
    if (current !== mine) return;
    // A player that failed keeps its panic screen: the next movie gets a fresh one.
    if (element && (previous.failed || panicked())) {
      element.remove();
      element = null;
    }
    return glimmerPlayer().load(source).then(
        () => { mine.loaded = true; mine.since = performance.now(); },
        () => { mine.failed = true; });
  });
}

function glimmerWarmUp() { glimmerStart({data: blankMovie}, 0); }
function glimmerLoad(url, serial) { glimmerStart({url: url}, serial); }
function glimmerPlay() { if (element) element.ruffle().resume(); }
function glimmerStop() { if (element) element.ruffle().suspend(); }

function silentOrPanicked() {
  const player = element.ruffle();
  const waited = performance.now() - current.since;
  const nothing = player.readyState === 0 && !player.isPlaying;
  return panicked() || (nothing && waited > (current.loaded ? silentFailureMs : stuckFailureMs));
}

function glimmerState() {
  if (!element) return {serial: current.serial, failed: current.failed};
  if (silentOrPanicked()) current.failed = true;
  const player = element.ruffle();
  const metadata = player.metadata;
  return {
    serial: current.serial,
    failed: current.failed,
    loaded: current.loaded && player.readyState === 2,
    playing: player.isPlaying,
    width: metadata ? metadata.width : 0,
    height: metadata ? metadata.height : 0,
    frameRate: metadata ? metadata.frameRate : 0,
    frameCount: metadata ? metadata.numFrames : 0
  };
}
</script>
</body></html>
)html";

}  // namespace

QByteArray RufflePageHtml(const QString& runtimePath) {
  QString folder = runtimePath;
  if (!folder.endsWith('/')) folder += '/';
  return QString::fromUtf8(PageTemplate).arg(folder).toUtf8();
}

}  // namespace glimmer
