#pragma once
// Files the viewer reads (its settings, logs) are read only when they are regular files: what was
// opened is checked, not what the path names (it may have been replaced in between), and a FIFO is
// opened without waiting for a writer that may never come.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vistrel {

enum class FileOpening { Opened, NotOpened, NotRegular };

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct OpenedFile {
    FileOpening opening = FileOpening::NotOpened;
    std::unique_ptr<std::FILE, FileCloser> file;  // for binary reading, when Opened
    std::uintmax_t size = 0;                      // bytes, when Opened
};

OpenedFile OpenRegularFile(const std::string& path);

}  // namespace vistrel
