/* Preloaded into the programs of the end-to-end tests under the leak checker. Libraries that
 * the system loads for its own probes (the GL driver behind the web engine's shared context, the
 * sound server's modules) allocate memory they keep pointers to, and are unloaded again before
 * the process ends; the leak checker then no longer sees those pointers and reports the memory,
 * with frames it cannot name, as lost. Keeping every library loaded until the end lets it see
 * them, while memory that Glimmer itself loses is reported as before. */
#include <stddef.h>

int dlclose(void* handle) {
  (void)handle;
  return 0;
}
