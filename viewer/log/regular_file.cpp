/*
 * Opens the path non-blocking so a FIFO cannot stall, checks the opened descriptor with fstat, and
 * only for a regular file clears O_NONBLOCK and wraps it in a stdio stream with its size.
 */
#include "viewer/log/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

OpenedFile OpenRegularFile(const std::string& path) {
    OpenedFile opened;
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return opened;
    struct stat info{};
    const bool known = fstat(descriptor, &info) == 0;
    if (known && !S_ISREG(info.st_mode)) {
        opened.opening = FileOpening::NotRegular;
    } else if (known && fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0) {
        opened.file.reset(fdopen(descriptor, "rb"));
    }
    // Without a stream nothing owns the descriptor, so it is closed here; a failed fstat or fcntl
    // leaves the outcome NotOpened.
    if (!opened.file) {
        close(descriptor);
        return opened;
    }
    opened.opening = FileOpening::Opened;
    opened.size = static_cast<std::uintmax_t>(info.st_size);
    return opened;
}

}  // namespace vistrel
