/*
 * Checks which language the game picks and where its texts come from. A stored choice is used
 * before the device's language, and the hero controller's MultiLanguageDataSel then fills the
 * static texts in KRX_Constants and the flags in KRX_GameView. The engine must be running before a
 * preference is stored or the load is called. The last test uses the translator alone.
 */
#include <regex>

#include "core/constants.h"
#include "core/preference.h"
#include "core/translator.h"
#include "core_fixture.h"
#include "ui/game_view.h"

namespace {

// Every text the language load reads, so that no field is left empty, in English and German only.
std::string fixtureAsset() {
    const std::string shipped = coretest::readSource("assets/Info/TranslationDATAS.xml");
    std::smatch english, german;
    // [\s\S] also matches line ends, which a dot would not, and the lazy *? stops at the first
    // closing tag.
    std::regex_search(shipped, english, std::regex("<English>[\\s\\S]*?</English>"));
    std::regex_search(shipped, german, std::regex("<German>[\\s\\S]*?</German>"));
    return "<Texts>" + english.str() + german.str() + "<Japanese><s name=\"Play\">プレイ</s></Japanese></Texts>";
}

class LanguageLoad : public coretest::CoreTest {
protected:
    void startWithDevice(const char* language) {
        // Set before start, which hands the configuration to the engine.
        config.language = language;
        start({{"Info/TranslationDATAS.xml", fixtureAsset()}});
    }
};

}  // namespace

TEST_F(LanguageLoad, ADeviceInGermanGetsGermanTextsWithoutStoringTheChoice) {
    startWithDevice("German");
    hero().MultiLanguageDataSel();
    EXPECT_EQ(KRX_GameView::selectedLanguage, 4);
    EXPECT_EQ(KRX_Hero::currentLang, "German");
    EXPECT_EQ(KRX_Constants::Play, "Spielen");
    EXPECT_EQ(KRX_Constants::EditName, "Namen ändern");  // read from the key "EditNickName"
    EXPECT_FALSE(KRX_GameView::bIsEnglishLanguage);
    EXPECT_EQ(KRX_GameView::shareTitle, "Rookrun");
    // Nothing is stored, so a later start can still follow the device's language.
    EXPECT_FALSE(KRX_Preference::getInstance()->_isKey_AlreadyPresent(KRX_Constants::playerPref_Language_Idx));
}

TEST_F(LanguageLoad, ADeviceLanguageOutsideTheSixGetsEnglish) {
    startWithDevice("Klingon");
    hero().MultiLanguageDataSel();
    EXPECT_EQ(KRX_GameView::selectedLanguage, 0);
    EXPECT_TRUE(KRX_GameView::bIsEnglishLanguage);
    EXPECT_EQ(KRX_GameView::shareTitle, "Rookrun - Addictive Chasing Game");
    EXPECT_EQ(KRX_GameView::shareMsg, KRX_Hero::pKrxTranslator->getString("AwesomeGameLetsPlay"));
    EXPECT_EQ(KRX_Constants::Play, "Play");
}

TEST_F(LanguageLoad, TheStoredChoiceWinsAndAMissingKeyStaysEmptyWithoutFallback) {
    startWithDevice("English");
    // The index is stored as text, and it outweighs the English device set above.
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_Language_Idx, std::string("5"));
    hero().MultiLanguageDataSel();
    EXPECT_EQ(KRX_GameView::selectedLanguage, 5);
    EXPECT_TRUE(KRX_GameView::bIsJapanese);
    EXPECT_EQ(KRX_Constants::Play, "プレイ");
    EXPECT_EQ(KRX_Constants::Retry, "");  // the fixture's Japanese holds one key only
    EXPECT_EQ(KRX_Hero::pKrxTranslator->getString("NoSuchKey"), "");
}

TEST_F(LanguageLoad, ALanguageTheAssetLacksGetsTheEnglishTable) {
    startWithDevice("English");
    // Index 3 is French, which the fixture asset doesn't hold. The selection stays French while
    // the texts come from the English table.
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_Language_Idx, std::string("3"));
    hero().MultiLanguageDataSel();
    EXPECT_EQ(KRX_Hero::currentLang, "French");
    EXPECT_EQ(KRX_GameView::selectedLanguage, 3);
    EXPECT_EQ(KRX_Constants::Play, "Play");
    // A stored index that is not a language falls back to English too.
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_Language_Idx, std::string("9"));
    hero().MultiLanguageDataSel();
    EXPECT_EQ(KRX_GameView::selectedLanguage, 0);
}

TEST(Translator, ItemTextsJoinTheirPartsAndMalformedAssetsStopTheStartUp) {
    // "A" collects the text inside its nested tag as well, and the empty "B" still counts as an
    // entry, which makes two.
    KRX_Translator t("<r><English><s name=\"A\">one <b>two</b></s><!-- c --><s name=\"B\"/></English></r>", "English",
                     false);
    EXPECT_EQ(t.getString("A"), "one two");
    EXPECT_EQ(t.getString("B"), "");
    EXPECT_EQ(t.Strings.size(), 2u);
    eng::throwOnFail();
    EXPECT_THROW(KRX_Translator("<r><English>", "English", false), eng::EngineError);
    // With neither French nor English in the asset, there is no table to fall back on.
    EXPECT_THROW(KRX_Translator("<r><German/></r>", "French", false), eng::EngineError);
}
