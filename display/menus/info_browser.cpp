#include "display/menus/info_browser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "display/card.h"
#include "display/draw.h"
#include "display/menus/menu_framework.h"
#include "display/picture.h"
#include "display/records.h"
#include "display/screens/runtime_screen.h"
#include "display/scroll_bar.h"
#include "display/settings.h"
#include "display/text.h"
#include "display/unit_state.h"

std::uint8_t InfoFolderMode = InfoFolderPictures;
std::uint16_t InfoFileCount = 0;
std::uint16_t InfoDirEntryCount = 0;
std::uint16_t InfoListPosition = 0;
char InfoFileNames[InfoListSlots][InfoNameLength + 1] = {};

namespace {

constexpr char PictureFolder[] = "SDCARD\\INFOPAGE\\";
constexpr char ChecklistFolder[] = "SDCARD\\CHECKLST\\";
constexpr char PictureEnding[] = "RLP";
constexpr char ChecklistEnding[] = "ECL";

constexpr std::uint16_t CountLimit = std::numeric_limits<std::uint16_t>::max();

const char* FolderOfList() { return InfoFolderMode == InfoFolderChecklists ? ChecklistFolder : PictureFolder; }
const char* EndingOfList() { return InfoFolderMode == InfoFolderChecklists ? ChecklistEnding : PictureEnding; }

// The last three characters, upper-cased, are `ending`.
bool HasEnding(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char c, char e) { return ToUpperAscii(c) == e; });
}

// A name the list shows: it ends as the folder's files do, fits a slot whole, and names a file of
// this folder only (the card's separator or the host's in it would make the path lead elsewhere).
bool ListableName(std::string_view name, std::string_view ending) {
    return name.size() <= InfoNameLength && name.find_first_of("\\/") == std::string_view::npos &&
           HasEnding(name, ending);
}

// Case-blind name order; names equal but for case keep their byte order, so the order never depends
// on the folder's.
bool ListOrder(const std::string& a, const std::string& b) {
    const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                       [](char x, char y) { return ToUpperAscii(x) == ToUpperAscii(y); });
    if (differs.first == a.end() || differs.second == b.end()) {
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }
    return static_cast<unsigned char>(ToUpperAscii(*differs.first)) <
           static_cast<unsigned char>(ToUpperAscii(*differs.second));
}

// A checklist file is read in pieces of this size, as far as its lines need.
constexpr std::size_t ChecklistPieceBytes = 4096;

// Fills the checklist store from the bytes of a checklist file, given in pieces in file order.
class ChecklistFiller {
public:
    ChecklistFiller() {
        std::memset(ChecklistLines, 0, sizeof ChecklistLines);
        ChecklistLineCount = 0;
    }

    bool Full() const { return ChecklistLineCount >= ChecklistMaxLines; }

    // A line ends at a line feed, a carriage return and line feed, or a carriage return alone (as
    // older editors write them). The bytes may come in pieces: a carriage return at the end of one
    // and the line feed at the start of the next are one line end.
    void Take(const std::uint8_t* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size && !Full(); ++i) {
            const std::uint8_t byte = bytes[i];
            const bool endedByReturn = afterReturn_;
            afterReturn_ = byte == '\r';
            if (byte == '\r' || (byte == '\n' && !endedByReturn)) {
                ++ChecklistLineCount;  // the line's terminator is already in place
                column_ = 0;
            } else if (byte != '\n' && column_ < ChecklistLineLength) {
                ChecklistLines[ChecklistLineCount][column_++] = static_cast<char>(byte);
            }
        }
    }

    // After the last piece: a last line without its line end is a line too (many editors save one
    // so).
    void Finish() {
        if (!Full() && column_ > 0) ++ChecklistLineCount;  // its terminator is already in place
    }

private:
    std::size_t column_ = 0;  // of the line being filled
    bool afterReturn_ = false;  // the last byte was a carriage return, which ended its line
};

// Back to the run-time screen after the message; the quick menu below keeps its time.
void ShowMessage(ScreenHandler message) {
    ReturnScreen = RunTimeScreen;
    CurrentScreen = message;
}

// The push on a name: its picture into the background or its checklist into the store, and the
// choice into the settings.
void ShowChosenFile(const char* name) {
    PopupMenuSeconds = 0;
    TMiscSettings& misc = SettingsRecord.MiscSettings;
    const bool picture = HasEnding(name, PictureEnding);
    // A listed name has at most 19 characters, so the card path always fits.
    std::snprintf(misc.InfoLastPath, sizeof misc.InfoLastPath, "%s%s", picture ? PictureFolder : ChecklistFolder,
                  name);
    const CardPath file = MakeCardPath(misc.InfoLastPath);
    ClearBackground();
    if (picture) {
        LoadBackgroundImage(0, 0, file.text, Links::Refuse);
        InfoViewerMode = InfoViewerPicture;
    } else {
        LoadChecklistText(file.text);
        InfoViewerMode = InfoViewerChecklist;
        ChecklistSelectedLine = 0;
    }
    misc.InfoViewerLastMode = InfoViewerMode;
    SaveSettingsHook();
}

}  // namespace

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void OpenInfoFileList() {
    if (SdCardMounted != 1 || SdCardPresent != 1) {
        ShowMessage(InsertSdCardScreen);
        return;
    }
    std::uint32_t entries = 0;
    std::uint32_t names = 0;
    const CardPath folder = MakeCardPath(FolderOfList());
    const bool opened = ListCardFolder(folder.text, [&](std::string_view name, bool regularFile) {
        ++entries;
        if (regularFile && ListableName(name, EndingOfList())) ++names;
    });
    InfoDirEntryCount = static_cast<std::uint16_t>(std::min<std::uint32_t>(entries, CountLimit));
    InfoFileCount = static_cast<std::uint16_t>(std::min<std::uint32_t>(names, CountLimit));
    if (!opened || InfoFileCount == 0) {
        ShowMessage(NoFilesScreen);
        return;
    }
    PopupMenuHandler = InfoFileListPopup;
    InfoListPosition = 0;
    MenuCursor = 0;
    LoadInfoFileWindow(0);
}

void LoadInfoFileWindow(std::uint16_t position) {
    if (position >= InfoFileCount) return;
    // The whole folder: the window is a part of the list in name order.
    std::vector<std::string> names;
    const CardPath folder = MakeCardPath(FolderOfList());
    const bool opened = ListCardFolder(folder.text, [&](std::string_view name, bool regularFile) {
        if (regularFile && ListableName(name, EndingOfList())) names.emplace_back(name);
    });
    if (!opened) return;
    std::sort(names.begin(), names.end(), ListOrder);
    std::memset(InfoFileNames, 0, sizeof InfoFileNames);
    const std::size_t first = position < InfoListSlots ? 0 : position - (InfoListSlots - 1);
    for (std::size_t slot = 0; slot < InfoListSlots && first + slot < names.size(); ++slot)
        std::snprintf(InfoFileNames[slot], sizeof InfoFileNames[slot], "%s", names[first + slot].c_str());
}

void InfoFileListPopup() {
    DrawTitleBar("", InfoFolderMode == InfoFolderChecklists ? "CHECKLISTS" : "INFO PAGES");
    DrawScrollBar(InfoListPosition, InfoFileCount);
    for (std::uint8_t slot = 0; slot < InfoListSlots; ++slot) {
        if (InfoFileNames[slot][0] == '\0') continue;
        DrawString(150, ListRowY(slot), InfoFileNames[slot], ListFont, AlignLeft,
                   slot == MenuCursor ? ColourRed : ColourWhite);
    }
    PopupMenuSeconds = 10;  // the list does not time out
    DrawSoftKeyBar(0);

    switch (TakePopupKey()) {
        case KeyKnobPlus:
            if (InfoListPosition + 1 < InfoFileCount) {
                LoadInfoFileWindow(++InfoListPosition);
                if (MenuCursor < InfoListSlots - 1) ++MenuCursor;  // it stops on the last slot
            }
            break;
        case KeyKnobMinus:
            if (InfoListPosition > 0) {
                LoadInfoFileWindow(--InfoListPosition);
                if (InfoListPosition < InfoListSlots - 1 && MenuCursor > 0) --MenuCursor;
            }
            break;
        case KeyKnobPress:
            // A slot emptied since the list was read names nothing: the push does nothing.
            if (MenuCursor < InfoListSlots && InfoFileNames[MenuCursor][0] != '\0') {
                char name[InfoNameLength + 1];
                std::memcpy(name, InfoFileNames[MenuCursor], sizeof name);
                ShowChosenFile(name);
            }
            break;
        default:
            break;
    }
}

void NoFilesScreen() {
    DrawRedMessageBox(140, 340, "NO FILES", "ON SD CARD");
    ReturnOnAnyKey();
}

bool LoadChecklistText(const char* path) {
    std::FILE* file = OpenRegularFile(path, Links::Refuse);
    if (file == nullptr) return false;
    ChecklistFiller filler;
    std::uint8_t piece[ChecklistPieceBytes];
    for (std::size_t taken = 0; !filler.Full() && taken < ChecklistMaxFileBytes;) {
        const std::size_t got = std::fread(piece, 1, std::min(sizeof piece, ChecklistMaxFileBytes - taken), file);
        if (got == 0) break;
        filler.Take(piece, got);
        taken += got;
    }
    std::fclose(file);
    filler.Finish();
    return true;
}

void StoreChecklistText(const std::uint8_t* bytes, std::size_t size) {
    ChecklistFiller filler;
    filler.Take(bytes, size);
    filler.Finish();
}

void ShowRememberedInfoFile() {
    InfoViewerMode = InfoViewerNothing;
    const TMiscSettings& misc = SettingsRecord.MiscSettings;
    const std::uint8_t mode = misc.InfoViewerLastMode;
    if (mode != InfoViewerPicture && mode != InfoViewerChecklist) return;

    // Only a name the list could have chosen: a loaded settings file may hold any path.
    const auto remembered = FieldText(misc.InfoLastPath);
    const std::string_view path(remembered.data());
    const std::string_view folder = mode == InfoViewerPicture ? PictureFolder : ChecklistFolder;
    if (!path.starts_with(folder) ||
        !ListableName(path.substr(folder.size()), mode == InfoViewerPicture ? PictureEnding : ChecklistEnding))
        return;
    const CardPath file = MakeCardPath(remembered.data());
    // Only a file that a push would take now.
    std::FILE* held = OpenRegularFile(file.text, Links::Refuse);
    if (held == nullptr) return;
    std::fclose(held);

    ClearBackground();
    if (mode == InfoViewerPicture) {
        LoadBackgroundImage(0, 0, file.text, Links::Refuse);
    } else {
        if (!LoadChecklistText(file.text)) return;
        ChecklistSelectedLine = 0;
    }
    InfoViewerMode = mode;
}
