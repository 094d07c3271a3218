/*
 * Gives a test its own working folder. The constructor makes a uniquely named folder under the
 * system's temporary folder with mkdtemp, makes it the process's working folder, and adds "SDCARD"
 * unless asked not to. The destructor changes back to the folder that was current before and
 * deletes the whole tree. Card builds every path under "SDCARD", and Write, Read and Names all go
 * through it.
 */
#include "tests/support/card_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace testsupport {

namespace fs = std::filesystem;

CardFolder::CardFolder(bool withCard) : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "vexlor-card-XXXXXX").string();
    // A failure is recorded without ending the test, and construction goes on with the pattern's
    // placeholder name unchanged.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    root_ = pattern;
    fs::current_path(root_);
    if (withCard) fs::create_directory(root_ / "SDCARD");
}

CardFolder::~CardFolder() {
    fs::current_path(previous_);
    std::error_code error;
    fs::remove_all(root_, error);
}

fs::path CardFolder::Card(const std::string& relative) const { return root_ / "SDCARD" / relative; }

void CardFolder::Write(const std::string& relative, const Bytes& bytes) const {
    const fs::path path = Card(relative);
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void CardFolder::Write(const std::string& relative, const std::string& text) const {
    Write(relative, Bytes(text.begin(), text.end()));
}

Bytes CardFolder::Read(const std::string& relative) const {
    std::ifstream in(Card(relative), std::ios::binary);
    // A missing file leaves the stream failed, so the result is empty rather than an error.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> CardFolder::Names(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload turns a missing folder into an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(Card(relative), error)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
