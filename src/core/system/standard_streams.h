#pragma once

namespace glimmer {

// Hosts that start a saver as a daemon's child (xautolock among them) close its standard output
// and error. The next descriptors the process opens would then take those numbers, and any
// library's diagnostic line would be written into them: into the termination signal pipe, a
// run would end as if stopped. Points each closed standard stream at the null device; called
// first thing in main, before anything is opened. Defined for POSIX systems.
void openClosedStandardStreams();

}  // namespace glimmer
