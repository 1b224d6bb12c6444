// The data files the game ships with: every translation in every language, and the hero and robber rows.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cctype>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "core/data_tables.h"
#include "core/file_reading.h"
#include "core_fixture.h"

namespace {

// These names must equal the element names below the root of the translation file, as they are
// used to look up each language. English also serves as the reference for the others.
const char* kLanguages[] = {"English", "Spanish", "Portuguese", "French", "German", "Japanese"};

// Keys that the game asks for besides the interface texts of the constants table.
const char* kOtherKeys[] = {"CatchRobInMts",
                            "CatchRobInSec",
                            "Hat",
                            "Cooler",
                            "Ring",
                            "Pendant",
                            "Carcanet",
                            "Torc",
                            "Necklace",
                            "Complete20Missions",
                            "Cross_10M_Chase",
                            "Catch_tenthRobber",
                            "25ThreeStar_Mission",
                            "Upgrade_HealthBoost_Level5"};

// Returns a set, so the order of the entries and repeated names play no part when two languages
// are compared.
std::set<std::string> keysOf(const pugi::xml_node& language) {
    std::set<std::string> keys;
    for (pugi::xml_node item : language.children()) keys.insert(item.attribute("name").value());
    return keys;
}

}  // namespace

TEST(ShippedTranslations, EveryLanguageHoldsEveryKeyWithItsPlaceholders) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(coretest::readSource("assets/Info/TranslationDATAS.xml").c_str()));
    pugi::xml_node root = doc.document_element();
    std::set<std::string> english = keysOf(root.child("English"));
    // The other languages are only compared with English, so a cut-down file could agree with
    // itself. The floor of 196 + 14 = 210 keys rules that out.
    ASSERT_GE(english.size(), 196u + std::size(kOtherKeys));
    for (const char* k : kOtherKeys) EXPECT_TRUE(english.count(k)) << k;

    // The run fills these numbers in, so each text holds its placeholder once and no other digit.
    const std::map<std::string, std::string> placeholders = {{"KickBall", "2"},        {"ThrowBottle", "2"},
                                                             {"JumpHurdles", "99"},    {"SlideObstacles", "99"},
                                                             {"CatchRobInMts", "999"}, {"CatchRobInSec", "999"}};
    for (const char* lang : kLanguages) {
        pugi::xml_node l = root.child(lang);
        ASSERT_TRUE(l) << lang;
        // Equality works both ways: a missing key fails, and so does one that English lacks.
        EXPECT_EQ(keysOf(l), english) << lang;
        for (pugi::xml_node item : l.children()) {
            std::string key = item.attribute("name").value(), text = item.text().get();
            EXPECT_FALSE(text.empty()) << lang << " " << key;
            EXPECT_EQ(text.find('~'), std::string::npos) << lang << " " << key;
            auto p = placeholders.find(key);
            if (p == placeholders.end()) continue;
            // Cuts out the first placeholder and searches the rest for digits. With "99" expected,
            // a text holding "999" leaves a 9 and fails, as does one holding the placeholder
            // twice.
            size_t at = text.find(p->second);
            ASSERT_NE(at, std::string::npos) << lang << " " << key;
            std::string rest = text.substr(0, at) + text.substr(at + p->second.size());
            EXPECT_FALSE(std::regex_search(rest, std::regex("[0-9]"))) << lang << " " << key;
        }
    }
}

// Spanish opens every exclamation and question with its inverted mark; the game appends the closing
// marks of some texts itself, so those are judged as the player reads them.
TEST(ShippedTranslations, SpanishOpensAsManyMarksAsItCloses) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(coretest::readSource("assets/Info/TranslationDATAS.xml").c_str()));
    const std::map<std::string, std::string> appended = {{"GrabOffer", "!!!"}, {"GetMore", "?"}, {"Like", " Rookrun?"}};
    // Counts whole strings instead of single characters, because the inverted marks take more than
    // one byte in UTF-8. Moving on by the length of the mark makes "!!!" count as three.
    auto count = [](const std::string& s, const std::string& mark) {
        size_t n = 0;
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + mark.size())) ++n;
        return n;
    };
    for (pugi::xml_node item : doc.document_element().child("Spanish").children()) {
        std::string key = item.attribute("name").value(), text = item.text().get();
        // Adds what the game will append before counting. GrabOffer gains three closing marks this
        // way, so its Spanish text must bring three more opening ones.
        if (auto a = appended.find(key); a != appended.end()) text += a->second;
        EXPECT_EQ(count(text, "¡"), count(text, "!")) << key << ": " << text;
        EXPECT_EQ(count(text, "¿"), count(text, "?")) << key << ": " << text;
    }
}

// A pack's line names the goods it holds: the same of coins, keys and lives as its title, in every language.
TEST(ShippedTranslations, ComboPackLinesNameWhatTheirPackHolds) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(coretest::readSource("assets/Info/TranslationDATAS.xml").c_str()));
    for (const char* lang : kLanguages) {
        pugi::xml_node l = doc.document_element().child(lang);
        // A missing key reads as an empty string, which the check on the title below turns into a
        // failure.
        auto tr = [&](const std::string& key) {
            return std::string(l.find_child_by_attribute("name", key.c_str()).text().get());
        };
        // Returns the keys of the goods, not the translated words, so that the sets of a title and
        // a line can be compared in any language.
        auto goods = [&](const std::string& text) {
            std::set<std::string> named;
            for (const char* key : {"Coins", "Keys", "Lives"}) {
                std::string word = tr(key), capital = word;
                // The word may open a sentence, so it is also tried with a capital. The cast is
                // needed because toupper is undefined for negative char values, which bytes beyond
                // ASCII can be.
                capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
                if (text.find(word) != std::string::npos || text.find(capital) != std::string::npos) named.insert(key);
            }
            return named;
        };
        for (int pack = 0; pack < 6; ++pack) {
            const std::string title = tr(fmt::format("Shop_Deal{}_Title", pack)),
                              line = tr(fmt::format("Shop_Deal{}_Desc", pack));
            ASSERT_FALSE(title.empty()) << lang << " " << pack;
            // A line that names no goods passes. One that names some must name them all: if the
            // title has coins and keys, a line with coins alone fails.
            if (std::set<std::string> said = goods(line); !said.empty())
                EXPECT_EQ(said, goods(title)) << lang << " " << line;
        }
    }
}

TEST(ShippedGameData, HeroesAndRobbersParseAndKeepTheirTuningInRange) {
    // Constructing the reader fills the static tables used below; the object itself is not read
    // again. Both counts are asserted before the loops, which index the rows up to 13 and 10.
    KRX_FileReading reading(coretest::readSource("assets/Info/objDetails.txt"));
    ASSERT_EQ(KRX_FileReading::nHeroTotCount, 13);
    ASSERT_EQ(KRX_FileReading::nAIPlayerCount, 10);
    // Both start at the far end of their search, 1 for a minimum and 0 for a maximum, so that the
    // rows read below replace them.
    float slowestTiring = 1;
    float fastestDrain = 0;
    for (int i = 0; i < 13; ++i) {
        KRX_HeroData h = KRX_DataTables::parseHeroRow(KRX_FileReading::HeroDatas[i], 0);
        // The stored index must equal the row's position, so rows cannot be reordered without
        // renumbering them.
        EXPECT_EQ(h.nIndex, i);
        EXPECT_GE(h.BaseSpeed, 3.3f);
        EXPECT_LE(h.BaseSpeed, 3.6f);
        // Above about 1.4 x base the animation table runs away and jumps shrink to nothing.
        EXPECT_GE(h.MaxSpeed / h.BaseSpeed, 1.3f);
        // A base speed of 3.3 thus allows a top speed from 4.29 to 4.62. The curve in the
        // interpolation test gives 1.22 at a ratio of 1.3 but already 2.16 at 1.6.
        EXPECT_LE(h.MaxSpeed / h.BaseSpeed, 1.4f);
        EXPECT_GE(h.EnergyDeAccelerationFactorPerSecond, 0.005f);
        EXPECT_LE(h.EnergyDeAccelerationFactorPerSecond, 0.007f);
        fastestDrain = std::max(fastestDrain, h.EnergyDeAccelerationFactorPerSecond);
    }
    for (int i = 0; i < 10; ++i) {
        KRX_AIPlayerData r = KRX_DataTables::parseRobberRow(KRX_FileReading::AIPlayerData[i], 0);
        EXPECT_EQ(r.nIndex, i);
        // regex_match has to cover the whole name, so an empty one fails, as does one with
        // punctuation or an accented letter.
        EXPECT_TRUE(std::regex_match(r.Name, std::regex("[A-Za-z0-9 ]+"))) << r.Name;
        EXPECT_GE(r.fChasingRadius, 3.0f);
        EXPECT_LE(r.fChasingRadius, 5.0f);
        slowestTiring = std::min(slowestTiring, r.SpdDeAccelerationFactorPerSecond);
    }
    // Robbers tire faster than any hero drains, so that exhaustion alone allows a catch.
    EXPECT_GT(slowestTiring, fastestDrain);
}

TEST(StartUp, TheSwipeThresholdGrowsWithTheScreenInWholeSteps) {
    EXPECT_EQ(KRX_Hero::swipeThresholdPixels(320, 480), 10);
    EXPECT_EQ(KRX_Hero::swipeThresholdPixels(720, 1280), 22);
    EXPECT_EQ(KRX_Hero::swipeThresholdPixels(1080, 1920), 38);
    // At the same height, 20 pixels less width than in the first case halves the threshold from 10
    // to 5: the value falls by a step and is not scaled smoothly.
    EXPECT_EQ(KRX_Hero::swipeThresholdPixels(300, 480), 5);
}

TEST(StartUp, GeneratedLevelCodesCoverEveryKind) {
    std::vector<int> codes = generatedLevelCodes();
    // Asserted first, because the next check copies the first twenty codes and needs them to
    // exist.
    ASSERT_EQ(codes.size(), 2000u);
    // Pins the start of the sequence, so a change in how the codes are drawn or ordered shows here
    // even if all kinds still occur.
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 20),
              (std::vector<int>{9, 12, 20, 10, 13, 7, 4, 23, 18, 5, 16, 17, 25, 24, 8, 9, 0, 19, 6, 18}));
    std::map<int, int> seen;
    for (int c : codes) ++seen[c];
    // Thirty different whole numbers with 0 as the lowest and 29 as the highest leave no gap, so
    // each code from 0 to 29 occurs. The map keeps its keys sorted, which makes its two ends the
    // extremes.
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 29);
}
