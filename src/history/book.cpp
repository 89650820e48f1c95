// The book in memory and on the disk.
#include "history/book.h"

#include <cstdint>

#include "history/book_json.h"

HistoryBook book;

namespace {

constexpr const char* kBookExtension = ".his";
constexpr const char* kSetAsideExtension = ".bad";
constexpr int kMostSetAside = 99;               // NAME.his.bad, then .bad2 .. .bad99
constexpr std::size_t kMostBookBytes = 1u << 30; // a book is read whole; a larger file is refused as damaged

// The first name of NAME.his.bad, NAME.his.bad2, ... that no file has: a damaged book is never
// written over.
std::string freeSetAsideName(const std::string& bookName) {
    std::string name = bookName + kSetAsideExtension;
    for (int k = 2; pathExists(name) && k <= kMostSetAside; ++k) name = bookName + kSetAsideExtension + std::to_string(k);
    return pathExists(name) ? std::string() : name;
}

}  // namespace

void resetBook() {
    const bool kept = book.kept;
    book = HistoryBook{};
    book.kept = kept;
}

void setBookKept(bool kept) { book.kept = kept; }

int bookSeasonCount() { return static_cast<int>(book.seasons.size()); }

bool bookSeason(int k, BookSeason& season) {
    if (k < 0 || k >= bookSeasonCount()) return false;
    BookSeasonSoFar unused;
    return readBookLine(book.seasons[static_cast<std::size_t>(k)], season, unused) == BookLineKind::Season;
}

void appendSeason(const BookSeason& season) {
    book.seasons.push_back(seasonLine(season));
    book.soFar = BookSeasonSoFar{};
    book.soFar.season = season.season + 1;
}

std::string bookText(bool withSoFar) {
    std::string text;
    for (const std::string& line : book.seasons) text += line + "\n";
    if (withSoFar) text += seasonSoFarLine(book.soFar) + "\n";
    return text;
}

bool readBookText(const std::string& text, HistoryBook& into) {
    HistoryBook read;
    bool soFarSeen = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;  // half a line
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (soFarSeen) return false;
        BookSeason season;
        BookSeasonSoFar soFar;
        switch (readBookLine(line, season, soFar)) {
            case BookLineKind::Season:
                if (season.season != static_cast<int>(read.seasons.size()) + 1) return false;
                read.seasons.push_back(line);
                break;
            case BookLineKind::SoFar:
                if (soFar.season != static_cast<int>(read.seasons.size()) + 1) return false;
                read.soFar = soFar;
                soFarSeen = true;
                break;
            case BookLineKind::Damaged:
                return false;
        }
    }
    if (!soFarSeen) read.soFar.season = static_cast<int>(read.seasons.size()) + 1;
    into = std::move(read);
    return true;
}

BookFile readBookFile(const std::string& path, HistoryBook& into) {
    std::vector<std::uint8_t> bytes;
    const FileStatus status = fileReadAll(path, bytes, kMostBookBytes);
    if (status == FileStatus::NotFound) return BookFile::Missing;
    if (status != FileStatus::Ok || !readBookText(std::string(bytes.begin(), bytes.end()), into)) return BookFile::Damaged;
    return BookFile::Read;
}

std::string bookFileName(const std::string& hostSaveStem) { return hostSaveStem + kBookExtension; }

FileStatus writeBookBeside(const std::string& hostSaveStem) {
    return fileWriteText(bookFileName(hostSaveStem), bookText(true));
}

void loadBookBeside(const std::string& hostSaveStem, int saveRound) {
    resetBook();
    book.soFar.round = saveRound;
    const std::string name = bookFileName(hostSaveStem);
    HistoryBook read;
    const BookFile found = readBookFile(name, read);
    if (found == BookFile::Missing) return;  // an old save, or a book never written: an empty one
    if (found == BookFile::Damaged) {
        const std::string aside = freeSetAsideName(name);
        // Moved aside when it can be; the next write of the book replaces it either way.
        if (!aside.empty() && fileRename(name, aside) == FileStatus::Ok) book.setAside = aside;
        else book.setAside = name;
        return;
    }
    // Written at a season's end after this save: that season is played again from the save.
    if (read.soFar.round == 0 && saveRound > 1 && !read.seasons.empty()) {
        read.seasons.pop_back();
        read.soFar = BookSeasonSoFar{};
        read.soFar.season = static_cast<int>(read.seasons.size()) + 1;
    }
    read.soFar.round = saveRound;
    read.setAside.clear();
    read.kept = book.kept;
    book = std::move(read);
}
