#pragma once
// The memory card of a test. The unit names its card files relative to the working folder
// ("SDCARD\VEXLOR2.EMS"), so a test that uses the card works in a fresh folder of its own with an
// "SDCARD" folder in it; the previous working folder comes back when the test ends.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

class CardFolder {
public:
    // A fresh working folder with an empty "SDCARD" in it (`withCard` false: without it).
    explicit CardFolder(bool withCard = true);
    ~CardFolder();
    CardFolder(const CardFolder&) = delete;
    CardFolder& operator=(const CardFolder&) = delete;

    // The card folder; `relative` names a file or folder on it ("CHECKLST/A.ECL").
    std::filesystem::path Card(const std::string& relative = "") const;
    // Writes a file on the card, creating its folders.
    void Write(const std::string& relative, const Bytes& bytes) const;
    void Write(const std::string& relative, const std::string& text) const;
    Bytes Read(const std::string& relative) const;
    // The names in a folder of the card, sorted; "" for the card itself.
    std::vector<std::string> Names(const std::string& relative = "") const;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace testsupport
