// The game view's side of the life exchange: the mail box's rows built from the requests that arrived,
// accepting gifts up to the lives limit, and the answers of the social network to what was sent.

#include "core/constants.h"
#include "core/hero.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;

// Without a hero or a life counter this reads 0, so MailBoxAcceptEvent() then sees the whole limit
// as free room.
int currentLives() {
    return V::pHero && V::pHero->pKRx_LifeCalc ? V::pHero->pKRx_LifeCalc->nCurLifeCount : 0;
}

void untick(std::vector<MailBoxAskSendInfo>& rows) {
    for (MailBoxAskSendInfo& r : rows) r.bCheckbox = false;
}

// Where a social-network service would remove accepted requests and send lives back; this build has
// none, so nothing answers.
void acceptGifts(const std::vector<std::string>&) {}
void sendLivesBack(const std::vector<std::string>&) {}

}  // namespace

void KRX_GameView::processAppReqDataHandling(bool bForce) {
    // A forced rebuild lowers the flag only to get past the test below, and the last line restores
    // it, so an accept that was still out stays out. An unforced call during an accept changes
    // nothing, not even the loading flag.
    const bool outstanding = bProcessDeleteAppReqCall;
    if (bForce) bProcessDeleteAppReqCall = false;
    if (bProcessDeleteAppReqCall) return;  // an accept is still out
    // The rows are rebuilt from scratch, so ticks are lost. Asks come first, then gifts, each in
    // user ID order, and a user found in both maps gets two rows.
    listAskSend.clear();
    auto add = [](const std::map<std::string, std::string>& requests, const char* msg, const std::string& line) {
        for (const auto& [userID, _] : requests) listAskSend.push_back({userID, msg, line, false});
    };
    add(dictAskReqID, MailBoxAskSendInfo::kAsked, KRX_Constants::AskedLife);
    add(dictSendReqID, MailBoxAskSendInfo::kSent, KRX_Constants::SentLife);
    dMailBoxisLoading = false;
    bProcessDeleteAppReqCall = outstanding;
}

void KRX_GameView::ProcessAppRequestComplete() {
    processAppReqDataHandling(false);
}

void KRX_GameView::MailBoxAcceptEvent() {
    std::vector<std::string> gifts, asks;
    for (const MailBoxAskSendInfo& r : listAskSend) {
        if (!r.bCheckbox) continue;
        if (r.msg == MailBoxAskSendInfo::kSent) gifts.push_back(r.userID);
        if (r.msg == MailBoxAskSendInfo::kAsked) asks.push_back(r.userID);
    }
    if (gifts.empty()) return;
    bProcessDeleteAppReqCall = true;
    // With a limit of 25 and 23 lives there is room for 2, so four ticked gifts are cut to the
    // first two and the toast is shown. At 25 lives or more, no gift is passed on.
    const int room = nReqLimitLifeCount - currentLives();
    if (room <= 0) {
        Start_Toast(KRX_Constants::Tst_FreeLives);
        gifts.clear();
    } else if (int(gifts.size()) > room) {
        // room is above zero in this branch, so the cast to an unsigned size cannot wrap.
        gifts.resize(size_t(room));  // the first ones in list order
        Start_Toast(KRX_Constants::Tst_FreeLives);
    }
    acceptGifts(gifts);
    if (asks.empty())
        mailBoxCloseBtnEvent();
    else
        sendLivesBack(asks);
}

void KRX_GameView::mailBoxCloseBtnEvent() {
    struct Open {
        bool& flag;
        std::vector<MailBoxAskSendInfo>& rows;
    };
    for (Open o : {Open{bHS_mailbox, listAskSend}, Open{bHS_sendlife, listSendLife}, Open{bHS_asklife, listAskLife}}) {
        // Only an open popup loses its ticks, and a second call finds the flags already down and
        // does nothing.
        if (!o.flag) continue;
        o.flag = false;
        untick(o.rows);
    }
}

void KRX_GameView::processDeleteAppReqSucess(int val) {
    // Each call adds at most one life, and the limit is tested again here because the count may
    // have changed since the accept.
    if (val == 0 && currentLives() < nReqLimitLifeCount && pHero && pHero->pKRx_LifeCalc)
        pHero->pKRx_LifeCalc->forceAddLifeCount(1);
    bProcessDeleteAppReqCall = false;
}

void KRX_GameView::processDeleteAppReqFailed(int) {
    bProcessDeleteAppReqCall = false;
}

void KRX_GameView::sendLifeMailSucess(const std::vector<std::string>&) {
    // Holds off unforced rebuilds until one of the processDeleteAppReq answers lowers the flag.
    bProcessDeleteAppReqCall = true;
    mailBoxCloseBtnEvent();
}

void KRX_GameView::sendLifeMailFailed(int) {
    Start_Toast(KRX_Constants::Tst_SendFailed);
    untick(listAskSend);
    // The mail box stays open with its ticks cleared, unless there are no rows left to choose
    // from.
    if (listAskSend.empty()) mailBoxCloseBtnEvent();
}

void KRX_GameView::sendSucess(const std::vector<std::string>&) {
    Start_Toast(KRX_Constants::Tst_SendSuccess);
    mailBoxCloseBtnEvent();
}

void KRX_GameView::sendFailed(int) {
    // Popup and ticks are left alone, so the same choice can be sent again.
    Start_Toast(KRX_Constants::Tst_SendFailed);
}

void KRX_GameView::askSucess(const std::vector<std::string>&) {
    Start_Toast(KRX_Constants::Tst_RequestSent);
    mailBoxCloseBtnEvent();
}

void KRX_GameView::askFailed(int) {
    Start_Toast(KRX_Constants::Tst_RequestFailed);
}

void KRX_GameView::AppRequestSucess(int) {}
void KRX_GameView::AppRequestFailed(int) {}
