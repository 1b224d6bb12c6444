// The language load: picks the language (stored choice, else the device's), builds its string table and
// fills the interface texts of the constants table and the game view's social texts.

#include <vector>

#include "core/constants.h"
#include "core/data_row.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "ui/game_view.h"

namespace {

// Ties a lookup key to the string that receives its text, so the whole interface can be filled by
// one loop instead of an assignment per text. It owns neither side: the keys are literals and the
// fields are static strings, so both pointers stay valid for as long as the program runs.
struct TextSlot {
    const char* key;
    // Must not be null, as the filling loop writes through it without a check.
    std::string* field;
};

// Every interface text and the key it is filled from, in the order they are read.
const std::vector<TextSlot>& textSlots() {
    // Built on the first call and kept for later ones. Building it takes addresses and reads no
    // text, so it does not matter what the fields hold at that moment. A new interface text needs
    // a row here, or the language load leaves its field untouched. The key is what the translator
    // looks up and need not equal the field name: "EditNickName" fills EditName. Spellings such as
    // "StoreLableName" are part of the key, so changing one here changes what is looked up.
    static const std::vector<TextSlot> slots = {
        {"GetXCoins", &KRX_Constants::GetXCoins},
        {"Mail", &KRX_Constants::Mail},
        {"LuckyWheel", &KRX_Constants::LuckyWheel},
        {"Spin", &KRX_Constants::Spin},
        {"StoreLableName", &KRX_Constants::StoreLableName},
        {"ComboLableName", &KRX_Constants::ComboLableName},
        {"BoostLableName", &KRX_Constants::BoostLableName},
        {"FreeLableName", &KRX_Constants::FreeLableName},
        {"HomeScreen_MissionLableName", &KRX_Constants::HomeScreen_MissionLableName},
        {"HomeScreen_ChaseLableName", &KRX_Constants::HomeScreen_ChaseLableName},
        {"Complete5Levels", &KRX_Constants::Complete5Levels},
        {"New", &KRX_Constants::New},
        {"Music", &KRX_Constants::Music},
        {"Sound", &KRX_Constants::Sound},
        {"Settings", &KRX_Constants::Settings},
        {"MailBox", &KRX_Constants::MailBox},
        {"SendLife", &KRX_Constants::SendLife},
        {"AskLife", &KRX_Constants::AskLife},
        {"AllShare", &KRX_Constants::AllShare},
        {"HS_Shop_Name", &KRX_Constants::HS_Shop_Name},
        {"HS_Fconnect_Name", &KRX_Constants::HS_Fconnect_Name},
        {"HS_Menu_Name", &KRX_Constants::HS_Menu_Name},
        {"Notification", &KRX_Constants::Notification},
        {"RestorePurchase", &KRX_Constants::RestorePurchase},
        {"FbLogOut", &KRX_Constants::FbLogOut},
        {"FbConnect", &KRX_Constants::FbConnect},
        {"EditNickName", &KRX_Constants::EditName},
        {"AskFriends", &KRX_Constants::AskFriends},
        {"GetFree", &KRX_Constants::GetFree},
        {"Ask", &KRX_Constants::Ask},
        {"Accept", &KRX_Constants::Accept},
        {"CheckAll", &KRX_Constants::CheckAll},
        {"LoginFBContinue", &KRX_Constants::LoginFBContinue},
        {"NoNewMsgs", &KRX_Constants::NoNewMsgs},
        {"InviteAndAsk", &KRX_Constants::InviteAndAsk},
        {"EmptyFriendList", &KRX_Constants::EmptyFriendList},
        {"Facebook", &KRX_Constants::Facebook},
        {"Leaderboard", &KRX_Constants::Leaderboard},
        {"Friends", &KRX_Constants::Friends},
        {"World", &KRX_Constants::World},
        {"Topchase", &KRX_Constants::Topchase},
        {"Caught", &KRX_Constants::Caught},
        {"Retry", &KRX_Constants::Retry},
        {"Attempt", &KRX_Constants::Attempt},
        {"Get1Life", &KRX_Constants::Get1Life},
        {"Get2Lives", &KRX_Constants::Get2Lives},
        {"Processing", &KRX_Constants::Processing},
        {"LifeAdded", &KRX_Constants::LifeAdded},
        {"CoinAdded", &KRX_Constants::CoinAdded},
        {"NoInternet", &KRX_Constants::NoInternet},
        {"CheckConnection", &KRX_Constants::CheckConnection},
        {"Later", &KRX_Constants::Later},
        {"Loading", &KRX_Constants::Loading},
        {"ConnectionFailed", &KRX_Constants::ConnectionFailed},
        {"HighScore", &KRX_Constants::HighScore},
        {"RemainingLives", &KRX_Constants::RemainingLives},
        {"Youwillget", &KRX_Constants::Youwillget},
        {"NoMoreLives", &KRX_Constants::NoMoreLives},
        {"LifeFull", &KRX_Constants::LifeFull},
        {"Ready", &KRX_Constants::Ready},
        {"SuperAgile", &KRX_Constants::SuperAgile},
        {"MoreStamina", &KRX_Constants::MoreStamina},
        {"Champion", &KRX_Constants::Champion},
        {"SpecialOne", &KRX_Constants::SpecialOne},
        {"Mercurial", &KRX_Constants::Mercurial},
        {"Gifted", &KRX_Constants::Gifted},
        {"ThiefBuster", &KRX_Constants::ThiefBuster},
        {"Classic", &KRX_Constants::Classic},
        {"Athletic", &KRX_Constants::Athletic},
        {"RoboDasher", &KRX_Constants::RoboDasher},
        {"Achievement", &KRX_Constants::Achievement},
        {"Share", &KRX_Constants::Share},
        {"MoreGames", &KRX_Constants::MoreGames},
        {"About", &KRX_Constants::About},
        {"RemoveAds", &KRX_Constants::RemoveAds},
        {"Yes", &KRX_Constants::Yes},
        {"No", &KRX_Constants::No},
        {"ShareOnFB", &KRX_Constants::ShareOnFB},
        {"AcceptNextScreen", &KRX_Constants::AcceptNextScreen},
        {"NotEnoughKeys", &KRX_Constants::NotEnoughKeys},
        {"Time", &KRX_Constants::Time},
        {"Distance", &KRX_Constants::Distance},
        {"Score", &KRX_Constants::Score},
        {"MissionFailed", &KRX_Constants::MissionFailed},
        {"Skip", &KRX_Constants::Skip},
        {"Meters", &KRX_Constants::Meters},
        {"OK", &KRX_Constants::OK},
        {"Cancel", &KRX_Constants::Cancel},
        {"TotalScore", &KRX_Constants::TotalScore},
        {"Tap", &KRX_Constants::Tap},
        {"NickName", &KRX_Constants::NickName},
        {"Click", &KRX_Constants::Click},
        {"ChaseUnlock", &KRX_Constants::ChaseUnlock},
        {"Play", &KRX_Constants::Play},
        {"GrabOffer", &KRX_Constants::GrabOffer},
        {"MoreOffer", &KRX_Constants::MoreOffer},
        {"ConnectAndEarn", &KRX_Constants::ConnectAndEarn},
        {"GetMore", &KRX_Constants::GetMore},
        {"InviteMore", &KRX_Constants::InviteMore},
        {"GetFreeLives", &KRX_Constants::GetFreeLives},
        {"Invite", &KRX_Constants::Invite},
        {"LearnChase", &KRX_Constants::LearnChase},
        {"ThrowBottle", &KRX_Constants::ThrowBottle},
        {"KickBall", &KRX_Constants::KickBall},
        {"CatchRobber", &KRX_Constants::CatchRobber},
        {"CollectBelowObjects", &KRX_Constants::CollectBelowObjects},
        {"FindWord", &KRX_Constants::FindWord},
        {"CollectObjects", &KRX_Constants::CollectObjects},
        {"GoForIt", &KRX_Constants::GoForIt},
        {"MapToItem", &KRX_Constants::MapToItem},
        {"MapToCompanion", &KRX_Constants::MapToCompanion},
        {"ComeBack", &KRX_Constants::ComeBack},
        {"JumpHurdles", &KRX_Constants::JumpHurdles},
        {"SlideObstacles", &KRX_Constants::SlideObstacles},
        {"SaveMe", &KRX_Constants::SaveMe},
        {"Paused", &KRX_Constants::Paused},
        {"Quit", &KRX_Constants::Quit},
        {"Resume", &KRX_Constants::Resume},
        {"AreYouSure", &KRX_Constants::AreYouSure},
        {"AreYouLeave", &KRX_Constants::AreYouLeave},
        {"WatchVideo", &KRX_Constants::WatchVideo},
        {"RateYourExp", &KRX_Constants::RateYourExp},
        {"ProvideReason", &KRX_Constants::ProvideReason},
        {"Send", &KRX_Constants::Send},
        {"Feedback", &KRX_Constants::Feedback},
        {"To", &KRX_Constants::To},
        {"Subject", &KRX_Constants::Subject},
        {"Message", &KRX_Constants::Message},
        {"Like", &KRX_Constants::Like},
        {"RateIt", &KRX_Constants::RateIt},
        {"ThanksForPlaying", &KRX_Constants::ThanksForPlaying},
        {"MomentToRateUs", &KRX_Constants::MomentToRateUs},
        {"AppreciateYourReviews", &KRX_Constants::AppreciateYourReviews},
        {"ImprovingThisGame", &KRX_Constants::ImprovingThisGame},
        {"BottleAvailability", &KRX_Constants::BottleAvailability},
        {"BallAvailability", &KRX_Constants::BallAvailability},
        {"HealthBooster", &KRX_Constants::HealthBooster},
        {"MegaHealthBooster", &KRX_Constants::MegaHealthBooster},
        {"ScoreMultiplier", &KRX_Constants::ScoreMultiplier},
        {"Coin2XDuration", &KRX_Constants::Coin2XDuration},
        {"Coin3XDuration", &KRX_Constants::Coin3XDuration},
        {"MagnetDuration", &KRX_Constants::MagnetDuration},
        {"ShieldDuration", &KRX_Constants::ShieldDuration},
        {"IncreasesByPercent", &KRX_Constants::IncreasesByPercent},
        {"HealthIncreases", &KRX_Constants::HealthIncreases},
        {"ScoreMultiply", &KRX_Constants::ScoreMultiply},
        {"Coins2X_Duration", &KRX_Constants::Coins2X_Duration},
        {"Coins3X_Duration", &KRX_Constants::Coins3X_Duration},
        {"MagnetDurationIncreases", &KRX_Constants::MagnetDurationIncreases},
        {"ShieldDurationIncreases", &KRX_Constants::ShieldDurationIncreases},
        {"Tst_FreeLives", &KRX_Constants::Tst_FreeLives},
        {"Tst_SendFailed", &KRX_Constants::Tst_SendFailed},
        {"Tst_SendSuccess", &KRX_Constants::Tst_SendSuccess},
        {"Tst_RequestSent", &KRX_Constants::Tst_RequestSent},
        {"Tst_RequestFailed", &KRX_Constants::Tst_RequestFailed},
        {"Tst_ConnectedFB", &KRX_Constants::Tst_ConnectedFB},
        {"Tst_LogoutSuccess", &KRX_Constants::Tst_LogoutSuccess},
        {"Tst_LoginFailed", &KRX_Constants::Tst_LoginFailed},
        {"NewVersion", &KRX_Constants::NewVersion},
        {"Update", &KRX_Constants::Update},
        {"SorryNotAdequate", &KRX_Constants::SorryNotAdequate},
        {"ChangeToLow", &KRX_Constants::ChangeToLow},
        {"SpinsAvailable", &KRX_Constants::SpinsAvailable},
        {"Coins", &KRX_Constants::Coins},
        {"Keys", &KRX_Constants::Keys},
        {"Lives", &KRX_Constants::Lives},
        {"AskedLife", &KRX_Constants::AskedLife},
        {"SentLife", &KRX_Constants::SentLife},
        {"Complete10Mission", &KRX_Constants::Complete10Mission},
        {"Day", &KRX_Constants::Day},
        {"DailyChallenges", &KRX_Constants::DailyChallenges},
        {"ComeLaterDailyChallenge", &KRX_Constants::ComeLaterDailyChallenge},
        {"Claim", &KRX_Constants::Claim},
        {"Me", &KRX_Constants::Me},
        {"WhatsAppNotInstall", &KRX_Constants::WhatsAppNotInstall},
        {"Languages", &KRX_Constants::Languages},
        {"Life", &KRX_Constants::Life},
        {"WrongDirection", &KRX_Constants::WrongDirection},
        {"Slow", &KRX_Constants::Slow},
        {"NotEnoughCoins", &KRX_Constants::NotEnoughCoins},
        {"NoVideoAvailable", &KRX_Constants::NoVideoAvailable},
        {"SwipeUp", &KRX_Constants::SwipeUp},
        {"SwipeDown", &KRX_Constants::SwipeDown},
        {"SwipeRight", &KRX_Constants::SwipeRight},
        {"SwipeLeft", &KRX_Constants::SwipeLeft},
        {"DemoTap", &KRX_Constants::DemoTap},
        {"OutOfEnergy", &KRX_Constants::OutOfEnergy},
        {"TimeUp", &KRX_Constants::TimeUp},
        {"DistanceExceed", &KRX_Constants::DistanceExceed},
        {"AwesomeGameLetsPlay", &KRX_Constants::AwesomeGameLetsPlay},
        {"PlayerNotSignedIn", &KRX_Constants::PlayerNotSignedIn},
        {"RobbersEscapedJail", &KRX_Constants::RobbersEscapedJail},
        {"NewMissionsAwaitingYou", &KRX_Constants::NewMissionsAwaitingYou},
        {"PlayUniqueMissionByExploringTown", &KRX_Constants::PlayUniqueMissionByExploringTown},
        {"RobbersEscapedCatchThem", &KRX_Constants::RobbersEscapedCatchThem},
        {"LivesRefilledPlayNow", &KRX_Constants::LivesRefilledPlayNow},
    };
    // Returned by reference to the one static list, so a language load does not copy the rows.
    return slots;
}

// An index into KRX_GameView::sLanguages. It serves both as the fallback and as the test for the
// English flag, so English has to stay the first entry of that list.
constexpr int kEnglish = 0;

}  // namespace

// Gives an index into sLanguages and changes nothing itself. A stored choice is tried first, then
// the device language, then English. The result is either an index checked against the list or 0,
// so the caller can use it directly as long as the list is not empty.
int KRX_Hero::chosenLanguageIndex() {
    const auto& languages = KRX_GameView::sLanguages;
    // The presence of the key decides the branch, not its value: once a choice is stored, even an
    // unusable one, the device language is no longer looked at.
    if (KRX_Preference::getInstance()->_isKey_AlreadyPresent(KRX_Constants::playerPref_Language_Idx)) {
        std::string stored = KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Language_Idx, "0");
        int index = kEnglish;
        // The parse comes first, so the range tests see a number that was really read. The size is
        // cast to int to keep the comparison signed. With a list of 10 languages, 0 to 9 are
        // accepted, while -1 and 10 fall through to the warning, which also covers an index left
        // over from a longer list.
        if (KRX_DataRow::parseInt(stored, index) && index >= 0 && index < int(languages.size())) return index;
        // The stored value is left as it is, so the next load takes this path again unless another
        // choice has been stored meanwhile.
        eng::warn("stored language \"{}\" is not one of the {} languages; English is used", stored, languages.size());
        return kEnglish;
    }
    // The device language is followed but not stored, so a later change of it is followed too.
    std::string device = eng::Platform::systemLanguage();
    // The names are compared exactly, so the device name has to be spelled as in the list:
    // "japanese" would not match "Japanese" and would end in English. If a name occurs twice, the
    // first index is taken.
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == device) return int(i);
    // A device language that is not in the list ends here, without the warning that a bad stored
    // choice gets.
    return kEnglish;
}

// Works in a fixed order: index, name, string table, flags, then texts, each step using results of
// the ones before. Calling it again after the stored choice has changed switches the language,
// because the translator is replaced and each text listed here is overwritten.
void KRX_Hero::MultiLanguageDataSel() {
    KRX_GameView::selectedLanguage = chosenLanguageIndex();
    // The index is not checked again here; this relies on chosenLanguageIndex and on the list
    // having at least one entry.
    currentLang = KRX_GameView::sLanguages[KRX_GameView::selectedLanguage];
    xmlTextAsset = eng::Resources::requireText(KRX_Translator::kAsset);
    // Needs currentLang and xmlTextAsset from the lines above. The assignment drops this object's
    // hold on the previous translator; another holder of the shared pointer would keep the old
    // table with the old language.
    pKrxTranslator = std::make_shared<KRX_Translator>(xmlTextAsset, currentLang, false);
    KRX_GameView::bIsJapanese = currentLang == "Japanese";
    // The Japanese flag compares the name, this one compares the index. Reordering the list would
    // therefore leave the Japanese flag right, but would set this one for whatever language came
    // first.
    KRX_GameView::bIsEnglishLanguage = KRX_GameView::selectedLanguage == kEnglish;

    // Until this loop has run, the fields hold their earlier contents, so code that shows these
    // texts has to come after it. The row is const, but the string it points to is not, which is
    // what allows the write.
    for (const TextSlot& slot : textSlots()) *slot.field = pKrxTranslator->getString(slot.key);

    // The same key also fills KRX_Constants::LoginFBContinue in the loop above. The game view
    // holds a separate copy, so both have to be refreshed at a language change.
    KRX_GameView::fbLogInTxt = pKrxTranslator->getString("LoginFBContinue");
    // Also a second copy: the table fills KRX_Constants::AwesomeGameLetsPlay from this key.
    KRX_GameView::shareMsg = pKrxTranslator->getString("AwesomeGameLetsPlay");
    // The title does not come from the string table; it depends on the English flag, which must
    // already be set for the new language. At index 0 the long title with the English tagline is
    // used, at any other index the bare name.
    KRX_GameView::shareTitle = KRX_GameView::bIsEnglishLanguage ? "Rookrun - Addictive Chasing Game" : "Rookrun";
}
