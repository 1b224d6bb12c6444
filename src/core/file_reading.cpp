/*
 * Cuts the game data file into lines and reads its six counted sections, in a fixed order, into
 * static lists that the row parsers use later. The cursor next_ carries the position from one
 * section to the next, so sections cannot be read out of order. Because the results are static,
 * constructing another reader replaces them for everyone.
 */
#include "core/file_reading.h"

#include <fstream>

#include "core/constants.h"
#include "core/data_row.h"
#include "engine/engine.h"

std::vector<std::string> KRX_File::splitLines(const std::string& text) {
    std::vector<std::string> lines = KRX_DataRow::split(text, '\n');
    // Only one empty line is removed: a text ending in two line ends keeps an empty last line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<std::string> KRX_File::readFile(const std::string& _filePath) {
    auto text = eng::Resources::text(_filePath);
    if (!text) eng::failf("{}: text asset missing", _filePath);
    return splitLines(*text);
}

void KRX_File::writeFile(const std::string& _filePath, const std::string& _writeTxt) {
    std::ofstream out(_filePath, std::ios::app);
    out << _writeTxt << '\n';
}

KRX_FileReading::KRX_FileReading() {
    FileRead();
    readSections();
}

KRX_FileReading::KRX_FileReading(const std::string& text) : objData(text) {
    lines_ = KRX_File::splitLines(objData);
    readSections();
}

void KRX_FileReading::FileRead() {
    auto text = eng::Resources::text(kDataFile);
    if (!text) eng::failf("{}: the game data file is missing", kDataFile);
    objData = *text;
    lines_ = KRX_File::splitLines(objData);
    // Rewinds the cursor, so reading again starts at the first line.
    next_ = 0;
}

bool KRX_FileReading::GetLineCnt(std::string& line) {
    while (next_ < lines_.size()) {
        // The cursor moves on before the line is tested, so on return next_ is the line's number
        // counted from 1. Callers rely on this for messages.
        const std::string& l = lines_[next_++];
        // Only a "//" at the very start counts; after a leading space the line is taken as data.
        if (l.empty() || l.rfind("//", 0) == 0) continue;
        line = l;
        return true;
    }
    return false;
}

std::vector<std::string> KRX_FileReading::LoadDatafrmFile() {
    std::string countLine;
    if (!GetLineCnt(countLine)) eng::failf("{}: a section is missing at the end of the file", kDataFile);
    int countLineNo = int(next_);
    int n = 0;
    // Zero is accepted and gives an empty section.
    if (!KRX_DataRow::parseInt(countLine, n) || n < 0 || n > KRX_Constants::OBJMAXSIZE)
        eng::failf("{} line {}: \"{}\" is not a row count", kDataFile, countLineNo, countLine);
    std::vector<std::string> rows;
    lastSectionLines_.clear();
    for (int i = 0; i < n; ++i) {
        std::string row;
        if (!GetLineCnt(row))
            eng::failf("{} line {}: the section counted {} rows but the file ends after {}", kDataFile, countLineNo, n,
                       i);
        rows.push_back(row);
        lastSectionLines_.push_back(int(next_));
    }
    return rows;
}

void KRX_FileReading::readSections() {
    struct Slot {
        std::vector<std::string>* rows;
        int* count;
    };
    // The order must match both the sections in the file and the Section enum, since s also
    // indexes rowLines.
    const std::array<Slot, Sec_Count> slots = {{{&data, &nobjLen},
                                                {&AIPlayerData, &nAIPlayerCount},
                                                {&HeroDatas, &nHeroTotCount},
                                                {&purchaseItemsDatas_store, &nPurchaseItemsCount_store},
                                                {&purchaseItemsDatas_Deals, &nPurchaseItemsCount_Deals},
                                                {&purchaseItemsDatas_Free, &nPurchaseItemsCount_Free}}};
    for (size_t s = 0; s < slots.size(); ++s) {
        *slots[s].rows = LoadDatafrmFile();
        *slots[s].count = int(slots[s].rows->size());
        // Copied now because the next LoadDatafrmFile call clears the list.
        rowLines[s] = lastSectionLines_;
    }
}

// Gives 0, which is no real line number, for a row that was not read.
int KRX_FileReading::lineOf(Section section, size_t row) {
    const auto& lines = rowLines[section];
    return row < lines.size() ? lines[row] : 0;
}
