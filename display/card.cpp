#include "display/card.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CardPath MakeCardPath(const char* cardName) {
    CardPath path{};
    std::size_t i = 0;
    for (; cardName[i] != '\0'; ++i) {
        if (i + 1 >= CardPathSize) return CardPath{};
        path.text[i] = cardName[i] == '\\' ? '/' : cardName[i];
    }
    path.text[i] = '\0';
    return path;
}

std::FILE* OpenRegularFile(const char* path, Links links) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int descriptor =
        open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (descriptor < 0) return nullptr;
    struct stat info{};
    std::FILE* file = nullptr;
    // What was opened, not what the path names now: it may have been replaced in between.
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(descriptor, "rb");
    if (file == nullptr) close(descriptor);
    return file;
}
