/*
 * Points the process's standard error at /dev/null, for every thread, and puts it back from a
 * duplicate; if no duplicate can be made, nothing is redirected.
 */
#include "engine/platform/QuietErrorStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietErrorStream::QuietErrorStream() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietErrorStream::~QuietErrorStream() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

} // namespace engine
