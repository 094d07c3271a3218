// The start state that every test begins from: the reset puts back each global that the unit's and
// the run loop's libraries define, so that no test sees what another left behind, whatever their
// order. The globals are found by the symbol lister in the libraries and located in this program,
// so a global added later without its reset fails here instead of making tests depend on order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/unit_state.h"
#include "tests/support/program_start.h"

namespace {

struct Symbol {
    std::string name;
    std::uintptr_t value = 0;
    std::size_t size = 0;
    char kind = 0;  // B: zero-initialised, D: initialised, lower case when local
    std::string section;
};

// The object symbols that the files define, from the lister's System V format:
// name|value|class|type|size|line|section.
std::vector<Symbol> ObjectSymbols(const std::string& files) {
    const std::string command = std::string(VEXLOR_NM) + " -f sysv --defined-only " + files + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> lister(popen(command.c_str(), "r"), pclose);
    std::vector<Symbol> symbols;
    if (!lister) return symbols;
    char line[4096];
    while (std::fgets(line, sizeof line, lister.get()) != nullptr) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '|');) {
            const auto first = field.find_first_not_of(" \t\n");
            const auto last = field.find_last_not_of(" \t\n");
            fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
        }
        if (fields.size() < 7 || fields[3] != "OBJECT" || fields[2].size() != 1) continue;
        if (fields[1].empty() || fields[4].empty()) continue;  // no address or size
        symbols.push_back({fields[0], std::stoull(fields[1], nullptr, 16), std::stoull(fields[4], nullptr, 16),
                           fields[2][0], fields[6]});
    }
    return symbols;
}

struct Global {
    std::string name;
    std::uint8_t* bytes;
    std::size_t size;
    bool zeroInitialised;
};

// The globals the libraries define that the program may write (.bss, .data and .data.rel, not the
// tables that are read-only after relocation), at their addresses in this program. Compiler-made
// symbols (the sanitizer's, whose names hold a dot or start with "__") are no state of the unit.
std::vector<Global> UnitGlobals() {
    std::map<std::string, bool> names;  // name, whether zero-initialised
    for (const Symbol& s : ObjectSymbols(UNIT_LIBRARIES)) {
        const bool writable = s.section == ".bss" || s.section == ".data" || s.section == ".data.rel";
        const bool global = s.kind == 'B' || s.kind == 'D';
        const bool madeByCompiler = s.name.rfind("__", 0) == 0 || s.name.find('.') != std::string::npos;
        if (writable && global && !madeByCompiler) names[s.name] = s.kind == 'B';
    }
    std::map<std::string, Symbol> here;
    for (const Symbol& s : ObjectSymbols(std::filesystem::read_symlink("/proc/self/exe").string()))
        if (names.count(s.name) != 0) here[s.name] = s;
    std::vector<Global> globals;
    if (here.count("KeyEvent") == 0) return globals;
    const std::uintptr_t loadOffset = reinterpret_cast<std::uintptr_t>(&KeyEvent) - here["KeyEvent"].value;
    for (const auto& [name, symbol] : here)
        globals.push_back({name, reinterpret_cast<std::uint8_t*>(loadOffset + symbol.value), symbol.size, names[name]});
    return globals;
}

}  // namespace

TEST(ProgramStartTest, TheResetPutsBackEveryGlobalOfTheUnitAndTheRunLoop) {
    const std::vector<Global> globals = UnitGlobals();
    std::set<std::string> found;
    for (const Global& g : globals) found.insert(g.name);
    for (const char* expected : {"KeyEvent", "SettingsRecord", "RmcSentence", "EditStep", "MagvarCounter"})
        ASSERT_EQ(found.count(expected), 1u) << expected << " not found in this program";

    testsupport::ResetToProgramStart();
    std::vector<std::vector<std::uint8_t>> start;
    for (const Global& g : globals) start.emplace_back(g.bytes, g.bytes + g.size);

    // What a test might leave: every byte of every global changed. A lock holds no state of the unit.
    const auto isLock = [](const std::string& name) { return name.ends_with("Lock"); };
    for (const Global& g : globals)
        if (!isLock(g.name)) std::memset(g.bytes, 0xA5, g.size);
    testsupport::ResetToProgramStart();

    std::string notReset, notZero;  // names, each after a space
    for (std::size_t i = 0; i < globals.size(); ++i) {
        const Global& g = globals[i];
        if (std::memcmp(g.bytes, start[i].data(), g.size) != 0) notReset += " " + g.name;
        const bool zero = std::all_of(start[i].begin(), start[i].end(), [](std::uint8_t b) { return b == 0; });
        if (g.zeroInitialised && !zero) notZero += " " + g.name;
        std::memcpy(g.bytes, start[i].data(), g.size);  // whatever this found, the next test starts sound
    }
    EXPECT_EQ(notReset, "") << "globals the reset leaves as a test left them";
    EXPECT_EQ(notZero, "") << "globals without an initializer that the reset does not zero";
}
