#pragma once
// One row of a shipped data file split into its columns, with numbers read the same way on every machine
// ("." as the point, whatever the locale). A short row or a column that is not a number stops the start-up
// with one line naming the file, the line and the column.

#include <string>
#include <vector>

class KRX_DataRow {
public:
    // Splits at sep, keeping empty columns (the trailing one too); a carriage return is dropped.
    KRX_DataRow(const std::string& row, char sep, std::string file, int line, size_t minColumns);

    size_t size() const { return columns_.size(); }
    const std::string& text(size_t column) const;
    int integer(size_t column) const;
    float number(size_t column) const;

    static std::vector<std::string> split(const std::string& text, char sep);
    // Locale-free number reading; false when the whole text is not a number.
    static bool parseInt(const std::string& text, int& out);
    static bool parseFloat(const std::string& text, float& out);

private:
    [[noreturn]] void bad(size_t column, const char* what) const;
    std::vector<std::string> columns_;
    std::string file_;
    int line_;
};
