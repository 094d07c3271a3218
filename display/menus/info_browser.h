#pragma once
// The info page's file lists and what they load. The info page's quick menu opens the list of the
// card's picture folder (INFO PAGES, "SDCARD\INFOPAGE\", names ending RLP) or checklist folder
// (CHECKLISTS, "SDCARD\CHECKLST\", names ending ECL) as a popup over the page; a push on a name
// loads that picture into BackgroundBuffer or that checklist into the checklist store, remembers the
// choice in the settings and closes the list. The start-up shows the remembered file again.
//
// A list holds the folder's regular files (not symbolic links) whose names end as the folder's files
// do (in any case), fit a slot whole and name a file of that folder only, in name order; a folder
// that is a link leading off the card lists nothing. Longer names are left out rather than cut,
// which would name another file. A push and the start-up load only such a file, never through a
// link that leads off the card.
#include <cstddef>
#include <cstdint>

// The folder of the list: set by the quick menu before OpenInfoFileList.
extern std::uint8_t InfoFolderMode;
enum : std::uint8_t { InfoFolderPictures = 0, InfoFolderChecklists = 1 };

extern std::uint16_t InfoFileCount;      // names of the list, counted at opening
extern std::uint16_t InfoDirEntryCount;  // every entry of the folder, counted at opening
extern std::uint16_t InfoListPosition;   // the selected name, 0-based in the list

// The visible window of the list: 11 slots, each a name or empty.
constexpr std::uint8_t InfoListSlots = 11;
constexpr std::uint8_t InfoNameLength = 19;
extern char InfoFileNames[InfoListSlots][InfoNameLength + 1];

// "a".."z" as "A".."Z"; every other code as it is.
char ToUpperAscii(char c);

// Opens the list of the folder of InfoFolderMode as a popup over the run-time page; without a
// mounted card the card prompt, without a matching name "NO FILES" (both return to the run-time
// screen and leave the quick menu below as it was).
void OpenInfoFileList();
// Fills the slots for list position `position`: the selected name is on slot `position` while that
// is 10 or less, on slot 10 beyond. A position at or past the end of the list loads nothing.
void LoadInfoFileWindow(std::uint16_t position);
// The list, drawn through PopupMenuHandler.
void InfoFileListPopup();
// "NO FILES" / "ON SD CARD"; any key goes back to ReturnScreen.
void NoFilesScreen();

// A checklist file is read up to this many bytes, as far as its 30 lines need: room for 30 lines far
// longer than the 60 characters kept of each.
constexpr std::size_t ChecklistMaxFileBytes = 1024 * 1024;
// Reads the checklist file at `path` (a path of the host) into the checklist store. A file that
// cannot be opened, is no regular file, is a symbolic link or lies off the card leaves the store as
// it was and gives false.
bool LoadChecklistText(const char* path);
// The checklist store from the bytes of a checklist file: one line per line, ended by a line feed,
// a carriage return and line feed, or a carriage return alone; characters after the 60th of a line
// dropped, at most 30 lines; a last line without a line end counts.
void StoreChecklistText(const std::uint8_t* bytes, std::size_t size);

// Start-up: the info page shows the picture or checklist that the settings remember when the card
// still holds it, else its default; never what an earlier run left in the buffers.
void ShowRememberedInfoFile();
