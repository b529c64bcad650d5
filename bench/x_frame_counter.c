// Counts the frames the X server is given: every damage of the root window (the screen, with all
// its windows) is one frame. Prints one line per frame: the monotonic time in microseconds and
// the damaged area in pixels, until killed or until the X connection ends.
//
// Usage: x-frame-counter   (uses $DISPLAY)
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static int64_t nowMicroseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (int64_t)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

// A server just started may not take connections yet: a few tries, a tenth of a second apart.
static xcb_connection_t* connectSoon(void) {
  for (int attempt = 0;; ++attempt) {
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (!xcb_connection_has_error(connection) || attempt == 30) return connection;
    xcb_disconnect(connection);
    nanosleep(&(struct timespec){.tv_nsec = 100000000}, NULL);
  }
}

int main(void) {
  xcb_connection_t* connection = connectSoon();
  if (xcb_connection_has_error(connection)) {
    fputs("x-frame-counter: cannot connect to the X display\n", stderr);
    return 1;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == NULL || !damage->present) {
    fputs("x-frame-counter: the X server has no DAMAGE extension\n", stderr);
    return 1;
  }
  free(
      xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), NULL));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_damage_damage_t watch = xcb_generate_id(connection);
  // Raw rectangles: one event per drawing request, none merged while this program is late.
  xcb_damage_create(connection, watch, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  xcb_flush(connection);
  setvbuf(stdout, NULL, _IOLBF, 0);
  const uint8_t notify = damage->first_event + XCB_DAMAGE_NOTIFY;
  xcb_generic_event_t* event;
  while ((event = xcb_wait_for_event(connection)) != NULL) {
    if ((event->response_type & 0x7F) == notify) {
      const xcb_damage_notify_event_t* change = (const xcb_damage_notify_event_t*)event;
      printf("%" PRId64 " %u\n", nowMicroseconds(),
             (unsigned)change->area.width * (unsigned)change->area.height);
    }
    free(event);
  }
  return 0;
}
