#pragma once
// Readers of the shipped text assets. KRX_FileReading splits the game data file "Info/objDetails" into its
// six sections of raw rows (street objects, robbers, heroes, store, deals, free rewards); the row parsers
// of their owners split the rows into columns. KRX_File reads any text asset as lines.
//
// The data file: lines starting with "//" and empty lines are skipped anywhere; each section is a count
// line N followed by N rows of '~'-separated columns.

#include <array>
#include <string>
#include <vector>

class KRX_FileReading {
public:
    static constexpr const char* kDataFile = "Info/objDetails";

    // Reads the whole data file; a missing file, a bad count line or a section cut short stops the start-up.
    KRX_FileReading();
    // The same from a text (tests and tools).
    explicit KRX_FileReading(const std::string& text);

    void FileRead();
    // The next line that is neither empty nor a comment; false at the end of the text.
    bool GetLineCnt(std::string& line);
    std::vector<std::string> LoadDatafrmFile();

    std::string objData;

    static inline std::vector<std::string> data;
    static inline int nobjLen = 0;
    static inline std::vector<std::string> AIPlayerData;
    static inline int nAIPlayerCount = 0;
    static inline std::vector<std::string> HeroDatas;
    static inline int nHeroTotCount = 0;
    static inline std::vector<std::string> purchaseItemsDatas_store;
    static inline int nPurchaseItemsCount_store = 0;
    static inline std::vector<std::string> purchaseItemsDatas_Deals;
    static inline int nPurchaseItemsCount_Deals = 0;
    static inline std::vector<std::string> purchaseItemsDatas_Free;
    static inline int nPurchaseItemsCount_Free = 0;

    // The file's line number (from 1) of each row, by section, for messages about a bad row.
    enum Section { Sec_Objects, Sec_Robbers, Sec_Heroes, Sec_Store, Sec_Deals, Sec_Free, Sec_Count };
    static inline std::array<std::vector<int>, Sec_Count> rowLines;
    static int lineOf(Section section, size_t row);

private:
    void readSections();
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::vector<int> lastSectionLines_;
};

class KRX_File {
public:
    // The lines of a text asset, empty ones included, without line ends; a missing asset stops the start-up.
    std::vector<std::string> readFile(const std::string& _filePath);
    // Appends the text and a line end to a file in the profile folder.
    void writeFile(const std::string& _filePath, const std::string& _writeTxt);
    // Lines of a text: a final line end does not make an extra empty line.
    static std::vector<std::string> splitLines(const std::string& text);
};
