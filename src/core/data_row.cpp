/*
 * Cuts one line of a data table into cells when constructed and converts a cell only when it is
 * asked for. The typed readers fetch their cell through text(), which checks the column, and
 * failures go to bad(), which names the file, line and column.
 */
#include "core/data_row.h"

#include <charconv>

#include "engine/engine.h"
#include "engine/text_numbers.h"

namespace {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A number that fills the whole cell, blanks around it aside; a leading '+' is allowed.
template <typename Number>
bool parseWhole(const std::string& text, Number& out) {
    std::string t = trimmed(text);
    const char* b = t.data();
    const char* e = b + t.size();
    // std::from_chars does not accept a plus sign, so it is skipped here.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    // Requiring p == e rejects "12x", though out already holds 12 by then; callers must test the
    // result first.
    return b != e && ec == std::errc() && p == e;
}

}  // namespace

std::vector<std::string> KRX_DataRow::split(const std::string& text, char sep) {
    // Starts with one cell, so empty text yields one empty cell and "a,,b" split at commas yields
    // three.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '\r') continue;
        if (c == sep)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool KRX_DataRow::parseInt(const std::string& text, int& out) {
    return parseWhole(text, out);
}

bool KRX_DataRow::parseFloat(const std::string& text, float& out) {
    return eng::readNumber(text, out);
}

KRX_DataRow::KRX_DataRow(const std::string& row, char sep, std::string file, int line, size_t minColumns)
    : columns_(split(row, sep)), file_(std::move(file)), line_(line) {
    if (columns_.size() < minColumns)
        eng::failf("{} line {}: {} columns where {} are needed", file_, line_, columns_.size(), minColumns);
}

const std::string& KRX_DataRow::text(size_t column) const {
    if (column >= columns_.size()) bad(column, "a column");
    return columns_[column];
}

int KRX_DataRow::integer(size_t column) const {
    int v = 0;
    if (!parseInt(text(column), v)) bad(column, "an integer");
    return v;
}

float KRX_DataRow::number(size_t column) const {
    float v = 0;
    if (!parseFloat(text(column), v)) bad(column, "a number");
    return v;
}

void KRX_DataRow::bad(size_t column, const char* what) const {
    // Also called for a column that does not exist, hence the second bounds check before quoting
    // the cell.
    eng::failf("{} line {}: column {} is not {}: \"{}\"", file_, line_, column, what,
               column < columns_.size() ? columns_[column] : std::string());
}
