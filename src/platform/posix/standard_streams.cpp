#include "core/system/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace glimmer {

void openClosedStandardStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is taken, which is this stream's, the lower ones being open.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened != -1 && opened != stream) ::close(opened);
  }
}

}  // namespace glimmer
