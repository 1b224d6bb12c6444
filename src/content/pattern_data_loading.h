#pragma once
// The hand-made obstacle blocks of "Info/Patterns": a count, then per pattern a '~'-separated header of
// integers (rows, recommended distance, minimum distance, length, gap) and that many TAB-separated rows,
// one cell per lane. Read once when a mover is made; a malformed line stops the start-up naming it.

#include <string>
#include <string_view>
#include <vector>

class KRX_PatternDataLoading {
public:
    static constexpr const char* kResource = "Info/Patterns";

    int nTotalPatternCount = 0;
    std::vector<std::vector<int>> nPatternParams;              // [pattern][PatternDetails]
    std::vector<std::vector<std::vector<int>>> nPatternDatas;  // [pattern][row][lane]
    // Per pattern: holds a vehicle cell (400-499), so it stands only on straight streets.
    std::vector<bool> hasVehicle;

    // Reads the game's pattern file.
    KRX_PatternDataLoading();
    // Reads the given text; `source` names it in errors.
    explicit KRX_PatternDataLoading(std::string_view text, std::string_view source = kResource);

    // The next line that is neither empty nor a "//" comment; false at the end of the text.
    bool GetLinesDatas(std::string& line);
    std::vector<std::string> readLinesBasedGivenCount(int count);

private:
    void parse(std::string_view source);
    std::string text_;
    size_t pos_ = 0;
    int lineNo_ = 0;
};
