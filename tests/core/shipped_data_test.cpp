// The data files the game ships with: every translation in every language, and the hero and robber rows.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>
#include <set>

#include "core/data_tables.h"
#include "core/file_reading.h"
#include "core_fixture.h"

namespace {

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
    ASSERT_GE(english.size(), 196u + std::size(kOtherKeys));
    for (const char* k : kOtherKeys) EXPECT_TRUE(english.count(k)) << k;

    // The run fills these numbers in, so each text holds its placeholder once and no other digit.
    const std::map<std::string, std::string> placeholders = {{"KickBall", "2"},        {"ThrowBottle", "2"},
                                                             {"JumpHurdles", "99"},    {"SlideObstacles", "99"},
                                                             {"CatchRobInMts", "999"}, {"CatchRobInSec", "999"}};
    for (const char* lang : kLanguages) {
        pugi::xml_node l = root.child(lang);
        ASSERT_TRUE(l) << lang;
        EXPECT_EQ(keysOf(l), english) << lang;
        for (pugi::xml_node item : l.children()) {
            std::string key = item.attribute("name").value(), text = item.text().get();
            EXPECT_FALSE(text.empty()) << lang << " " << key;
            EXPECT_EQ(text.find('~'), std::string::npos) << lang << " " << key;
            auto p = placeholders.find(key);
            if (p == placeholders.end()) continue;
            size_t at = text.find(p->second);
            ASSERT_NE(at, std::string::npos) << lang << " " << key;
            std::string rest = text.substr(0, at) + text.substr(at + p->second.size());
            EXPECT_FALSE(std::regex_search(rest, std::regex("[0-9]"))) << lang << " " << key;
        }
    }
}

TEST(ShippedGameData, HeroesAndRobbersParseAndKeepTheirTuningInRange) {
    KRX_FileReading reading(coretest::readSource("assets/Info/objDetails.txt"));
    ASSERT_EQ(KRX_FileReading::nHeroTotCount, 13);
    ASSERT_EQ(KRX_FileReading::nAIPlayerCount, 10);
    float slowestTiring = 1;
    float fastestDrain = 0;
    for (int i = 0; i < 13; ++i) {
        KRX_HeroData h = KRX_DataTables::parseHeroRow(KRX_FileReading::HeroDatas[i], 0);
        EXPECT_EQ(h.nIndex, i);
        EXPECT_GE(h.BaseSpeed, 3.3f);
        EXPECT_LE(h.BaseSpeed, 3.6f);
        // Above about 1.4 x base the animation table runs away and jumps shrink to nothing.
        EXPECT_GE(h.MaxSpeed / h.BaseSpeed, 1.3f);
        EXPECT_LE(h.MaxSpeed / h.BaseSpeed, 1.4f);
        EXPECT_GE(h.EnergyDeAccelerationFactorPerSecond, 0.005f);
        EXPECT_LE(h.EnergyDeAccelerationFactorPerSecond, 0.007f);
        fastestDrain = std::max(fastestDrain, h.EnergyDeAccelerationFactorPerSecond);
    }
    for (int i = 0; i < 10; ++i) {
        KRX_AIPlayerData r = KRX_DataTables::parseRobberRow(KRX_FileReading::AIPlayerData[i], 0);
        EXPECT_EQ(r.nIndex, i);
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
    EXPECT_EQ(KRX_Hero::swipeThresholdPixels(300, 480), 5);
}

TEST(StartUp, GeneratedLevelCodesCoverEveryKind) {
    std::vector<int> codes = generatedLevelCodes();
    ASSERT_EQ(codes.size(), 2000u);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 20),
              (std::vector<int>{9, 12, 20, 10, 13, 7, 4, 23, 18, 5, 16, 17, 25, 24, 8, 9, 0, 19, 6, 18}));
    std::map<int, int> seen;
    for (int c : codes) ++seen[c];
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 29);
}
