/*
 * Turns one text into the pattern table and stops with an error naming the line when that text is
 * malformed. Both constructors copy the text into text_ and pass control to parse, which draws
 * lines through GetLinesDatas and splits them into integers. The cursor pos_ and the counter
 * lineNo_ only move forward, so the count, each header and its rows have to be read in the order
 * they stand in the text. The three per-pattern tables are sized from the leading count and then
 * filled by index.
 */
#include "content/pattern_data_loading.h"

#include <charconv>

#include "content/content_kinds.h"
#include "engine/engine.h"

namespace {

constexpr int kVehicleIdFirst = 400, kVehicleIdLast = 499;

// Whole decimal integers only; anything else in a cell or header is a fault of the file.
bool parseInt(std::string_view s, int& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    if (s.empty()) return false;
    // from_chars stops at the first character it can't use, so comparing `end` with the end of the
    // text rejects "12x"; a number too large for int sets `ec`. A minus sign is accepted, a plus
    // sign is not.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// An empty field is an error, not a zero: "3~10~" yields 3 and 10, then fails on the empty piece
// after the last separator. On failure `out` keeps the values read so far.
bool splitInts(std::string_view line, char sep, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t end = line.find(sep, start);
        int v = 0;
        if (!parseInt(line.substr(start, end == std::string_view::npos ? end : end - start), v)) return false;
        out.push_back(v);
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

KRX_PatternDataLoading::KRX_PatternDataLoading() : text_(eng::Resources::requireText(kResource)) {
    parse(kResource);
}

KRX_PatternDataLoading::KRX_PatternDataLoading(std::string_view text, std::string_view source) : text_(text) {
    parse(source);
}

bool KRX_PatternDataLoading::GetLinesDatas(std::string& line) {
    while (pos_ < text_.size()) {
        size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) end = text_.size();
        std::string_view l(text_.data() + pos_, end - pos_);
        // For a last line without a newline this lands one past the size, which the loop test
        // still treats as the end.
        pos_ = end + 1;
        // Counted before blank and comment lines are skipped, so an error names the line as an
        // editor shows it.
        ++lineNo_;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.empty() || l.starts_with("//")) continue;
        line.assign(l);
        return true;
    }
    return false;
}

// Returns fewer lines than asked when the text runs out, so the size of the result tells whether
// all were found.
std::vector<std::string> KRX_PatternDataLoading::readLinesBasedGivenCount(int count) {
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < count && GetLinesDatas(line)) lines.push_back(line);
    return lines;
}

void KRX_PatternDataLoading::parse(std::string_view source) {
    // The code after each check indexes without testing again, so it relies on failf not
    // returning.
    auto fault = [&](std::string_view what) { eng::failf("{} line {}: {}", source, lineNo_, what); };
    std::string line;
    if (!GetLinesDatas(line) || !parseInt(line, nTotalPatternCount) || nTotalPatternCount < 1)
        fault("the first line must be the number of patterns");
    nPatternParams.assign(nTotalPatternCount, {});
    nPatternDatas.assign(nTotalPatternCount, {});
    hasVehicle.assign(nTotalPatternCount, false);
    for (int i = 0; i < nTotalPatternCount; ++i) {
        auto& header = nPatternParams[i];
        if (!GetLinesDatas(line)) fault(fmt::format("pattern {} is missing", i));
        // Extra header fields are accepted and kept; only too few is an error.
        if (!splitInts(line, '~', header) || static_cast<int>(header.size()) < PD_Count)
            fault(fmt::format("pattern {} header needs {} '~'-separated integers", i, int(PD_Count)));
        if (header[PD_NumOfRows] < 1) fault(fmt::format("pattern {} must have at least one row", i));
        if (header[PD_MaxDist] < 0 || header[PD_MinDistBtwPatterns] < 0)
            fault(fmt::format("pattern {} has a negative length or gap", i));
        for (int r = 0; r < header[PD_NumOfRows]; ++r) {
            std::vector<int> cells;
            if (!GetLinesDatas(line)) fault(fmt::format("pattern {} ends before row {}", i, r));
            if (!splitInts(line, '\t', cells) || cells.empty())
                fault(fmt::format("pattern {} row {} must be TAB-separated integers", i, r));
            for (int c : cells)
                if (c >= kVehicleIdFirst && c <= kVehicleIdLast) hasVehicle[i] = true;
            nPatternDatas[i].push_back(std::move(cells));
        }
    }
}
