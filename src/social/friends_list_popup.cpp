/*
 * Drives three friend-list popups with one class, where kind_ chooses the shared list, the widget
 * names and the captions. Showing the popup sets its texts, then either takes the offline path or
 * builds one row per list entry from a hidden template; hiding it destroys those rows. A row's
 * object name is its index in the list, which is how a press finds its entry. Ticks are kept in
 * the game view's lists, with the tick pictures and the two buttons updated to match.
 */
#include "social/friends_list_popup.h"

#include <charconv>

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "economy/widgets.h"
#include "screens/home_screen.h"
#include "screens/screen_caption.h"
#include "social/popup_back_key.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"

ENG_REGISTER(FriendsListPopup)
ENG_REGISTER_DERIVED(MailBoxCanvasScript, FriendsListPopup)
ENG_REGISTER_DERIVED(SendLifeCanvasScript, FriendsListPopup)
ENG_REGISTER_DERIVED(AskFriendsCanvasScript, FriendsListPopup)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::setText;
using widgets::show;

const eng::Vec2 kConnectPlace{0, -16.1f};  // design units in its parent
const eng::Vec2 kOrigin{0, 0};
const eng::Color kGreyed = eng::Color::fromHex("#8A94A6");  // as locked things are
constexpr const char* kRowTemplate = "ObjToBeCloned";

using popup::click;

bool online() {
    return V::pHero && V::pHero->isConnectedInternet();
}

// The whole name must be a number: "12" gives 12, while "12a" and an empty name give -1. A
// negative number does come through, so the caller has to check the range.
int parseIndex(const std::string& name) {
    int n = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : -1;
}

void place(const eng::Ref<eng::RectTransform>& r, eng::Vec2 at) {
    if (r) r->anchoredPosition = at;
}

}  // namespace

void FriendsListPopup::describe(eng::Describer<FriendsListPopup>& d) {
    d.method("ListBtnClick", &FriendsListPopup::ListBtnClick)
        .method("HS_CheckAll", &FriendsListPopup::HS_CheckAll)
        .method("HS_SendBtnEvent", &FriendsListPopup::HS_SendBtnEvent)
        .method("HS_FacebookBtn", &FriendsListPopup::HS_FacebookBtn)
        .method("HS_CloseAlert", &FriendsListPopup::HS_CloseAlert)
        .method("CreateFriendList", &FriendsListPopup::CreateFriendList);
    d.field("TickImg", &FriendsListPopup::TickImg).field("WithoutTickImg", &FriendsListPopup::WithoutTickImg);
    d.field("loadingFont", &FriendsListPopup::loadingFont).field("DescFont", &FriendsListPopup::DescFont);
}

// Returns the shared list itself, not a copy, so a tick set through it is visible to the rest of
// the game. The ask list serves as the default.
std::vector<MailBoxAskSendInfo>& FriendsListPopup::rows() const {
    switch (kind_) {
        case Kind::MailBox:
            return V::listAskSend;
        case Kind::SendLife:
            return V::listSendLife;
        default:
            return V::listAskLife;
    }
}

void FriendsListPopup::created() {
    const eng::Object& root = object();
    const std::string m = "MasterObj/";
    const char* action = kind_ == Kind::MailBox ? "AcceptBtn" : kind_ == Kind::SendLife ? "SendBtn" : "AskBtn";
    const char* heading = kind_ == Kind::MailBox    ? "MailBoxBG"
                          : kind_ == Kind::SendLife ? "SendFriendsBG"
                                                    : "AskFriendsBG";
    statusText = widgets::find<eng::Text>(root, m + "StatusText");
    statusRect = widgets::find<eng::RectTransform>(root, m + "StatusText");
    // Kept before any other text overwrites it, so shown() can restore it after an offline showing
    // when there is no translation key or translator.
    if (statusText) templateStatus = statusText->text;
    if (auto* caption = statusText ? statusText->object().get<ScreenCaption>() : nullptr) statusKey = caption->key;
    contents = eng::Ref<eng::Object>(widgets::child(root, m + "FriendsListScroll/Contents"));
    contentsRect = widgets::find<eng::RectTransform>(root, m + "FriendsListScroll/Contents");
    rowTemplate = eng::Ref<eng::Object>(widgets::child(root, m + "FriendsListScroll/Contents/" + kRowTemplate));
    // The template stays in the scroll list as the source of the copies and is never shown as a
    // row itself.
    show(rowTemplate.get(), false);
    actionObj = eng::Ref<eng::Object>(widgets::child(root, m + action));
    actionBtn = widgets::find<eng::Button>(root, m + action);
    actionTxt = widgets::textBelow(root, m + action);
    checkAllObj = eng::Ref<eng::Object>(widgets::child(root, m + "CheckAll"));
    checkAllBtn = widgets::find<eng::Button>(root, m + "CheckAll");
    checkAllTxt = widgets::textBelow(root, m + "CheckAll");
    auto colourOf = [](const eng::Ref<eng::Button>& b) {
        eng::Image* img = b ? b->object().get<eng::Image>() : nullptr;
        return img ? img->color : eng::Color(1, 1, 1, 1);
    };
    // The buttons' own colours are read here, before setPressable can grey them; read later, grey
    // might be taken for the original.
    checkAllColour = colourOf(checkAllBtn), actionColour = colourOf(actionBtn);
    connectRect = widgets::find<eng::RectTransform>(root, m + "FConnectBtn");
    connectTxt = widgets::textBelow(root, m + "FConnectBtn/FConnectTxt");
    lifeCnt = widgets::textBelow(root, m + "FConnectBtn/HeartCorner/LifeCnt");
    headingTxt = widgets::textBelow(root, m + heading);
    noNewMsg = eng::Ref<eng::Object>(widgets::child(root, m + "NoNewMsg"));
}

void FriendsListPopup::shown() {
    const bool mail = kind_ == Kind::MailBox, send = kind_ == Kind::SendLife;
    if (mail) setText(widgets::textBelow(object(), "MasterObj/NoNewMsg"), C::NoNewMsgs);
    setText(actionTxt, mail ? C::Accept : send ? C::Send : C::Ask);
    setText(checkAllTxt, C::CheckAll);
    setText(headingTxt, mail ? C::MailBox : send ? C::SendLife : C::AskLife);
    if (!mail && !send) place(contentsRect, kOrigin);
    place(connectRect, kConnectPlace);
    if (statusText) statusText->enabled = true;
    if (send) {
        show(contents.get(), false);
        place(contentsRect, kOrigin);
    }
    // The texts and positions above are set in both cases; going offline leaves before the rows
    // are built or the ticks cleared.
    if (!online()) return showOffline();

    // Online again after an offline showing: the buttons, the list and the status line come back.
    show(checkAllObj.get(), true);
    show(actionObj.get(), true);
    // The send popup keeps its list hidden and builds no rows, even when online.
    show(contents.get(), !send);
    const KRX_Translator* tr = KRX_Hero::pKrxTranslator.get();
    setText(statusText, tr && !statusKey.empty() ? tr->getString(statusKey) : templateStatus);
    if (!send) buildRows();
    // buildRows clears the ticks of the lists it draws; this also covers the send list, and a list
    // whose rows could not be built.
    for (MailBoxAskSendInfo& r : rows()) r.bCheckbox = false;
    setPressable(checkAllBtn, true);
    // Nothing is ticked yet, so there is nothing to act on.
    setPressable(actionBtn, false);
}

// Leaves only the status line, moved to the origin, and takes away the list and the buttons that
// need it.
void FriendsListPopup::showOffline() {
    show(checkAllObj.get(), false);
    show(actionObj.get(), false);
    show(contents.get(), false);
    place(statusRect, kOrigin);
    setText(statusText, C::NoInternet);
}

void FriendsListPopup::buildRows() {
    if (!contents || !rowTemplate) return;
    std::vector<MailBoxAskSendInfo>& list = rows();
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].bCheckbox = false;
        eng::Object* row = eng::Object::instantiate(*rowTemplate, &contents->transform(), false);
        // The name is the list index in digits, and setTick and ListBtnClick depend on it.
        // Reordering or shortening the list while rows are shown would make them point at other
        // entries.
        row->name = std::to_string(i);
        // The template was switched off in created(), so the copy has to be switched on.
        row->setActive(true);
        row->transform().setLocalScale(eng::Vec3(1));
        if (auto tick = widgets::find<eng::Image>(*row, "TickCheckBox")) tick->sprite = WithoutTickImg;
        if (kind_ == Kind::MailBox) setText(widgets::find<eng::Text>(*row, "frienddesc"), list[i].Draw_msg);
        // Uses find and not the index operator, which would add an empty entry for each friend
        // without a picture.
        auto pic = V::userProfilePicDict.find(list[i].userID);
        if (pic != V::userProfilePicDict.end() && pic->second)
            if (auto img = widgets::find<eng::RawImage>(*row, "DP_Pic")) img->texture = pic->second;
    }
}

void FriendsListPopup::hidden() {
    if (!contents) return;
    // Goes through a copy of the child list, since destroying children may change the original
    // during the loop. The template is spared by name; removing the other rows keeps the next
    // showing from adding a second set.
    for (eng::Object* child : std::vector<eng::Object*>(contents->children()))
        if (child->name != kRowTemplate) eng::Object::destroy(child);
}

void FriendsListPopup::step() {
    // Returns at once, so a popup that has just closed does not go on to the offline check.
    if (social::popupBackKey(object())) return HS_CloseAlert(false);
    // Checked every frame, so a connection lost while the popup is open is reported too. Rows and
    // buttons are left as they are; the full offline layout is set by shown().
    if (!online()) {
        place(statusRect, kOrigin);
        setText(statusText, C::NoInternet);
        if (statusText) statusText->enabled = true;
    }
}

// The index must be valid for the list, as it is not checked here. The entry changes even when no
// row object exists; only the picture is then skipped.
void FriendsListPopup::setTick(int index, bool ticked) {
    rows()[size_t(index)].bCheckbox = ticked;
    eng::Object* row = contents ? widgets::child(*contents, std::to_string(index)) : nullptr;
    if (auto tick = row ? widgets::find<eng::Image>(*row, "TickCheckBox") : eng::Ref<eng::Image>())
        tick->sprite = ticked ? TickImg : WithoutTickImg;
}

void FriendsListPopup::ListBtnClick() {
    click();
    eng::Object* pressed = eng::EventSystem::selected();
    const int index = pressed ? parseIndex(pressed->name) : -1;
    // Rejects a press with nothing selected, an object whose name is not a number, and an index
    // beyond the list.
    if (index < 0 || size_t(index) >= rows().size()) return;
    setTick(index, !rows()[size_t(index)].bCheckbox);
    refreshButtons();
}

void FriendsListPopup::refreshButtons() {
    // With three rows and one ticked, any is true and all is false, so both buttons can be
    // pressed. An empty list leaves all true and any false, so both are greyed.
    bool any = false, all = true;
    for (const MailBoxAskSendInfo& r : rows()) {
        any = any || r.bCheckbox;
        all = all && r.bCheckbox;
    }
    setPressable(actionBtn, any);
    setPressable(checkAllBtn, !all);
}

void FriendsListPopup::HS_CheckAll() {
    click();
    for (size_t i = 0; i < rows().size(); ++i) setTick(int(i), true);
    if (kind_ != Kind::MailBox) eng::logInfo("btn called " + std::to_string(rows().size()));
    // An empty list has nothing to tick, so the action button stays greyed.
    setPressable(actionBtn, !rows().empty());
    setPressable(checkAllBtn, false);
}

void FriendsListPopup::HS_SendBtnEvent() {
    if (kind_ == Kind::MailBox) {
        click();
        // The accept event goes to the game view on the object tagged Player and is skipped if
        // there is none; the popup closes in either case.
        if (eng::Object* player = eng::Object::findWithTag("Player"))
            if (auto* view = player->get<KRX_GameView>()) view->MailBoxAcceptEvent();
        return HS_CloseAlert(false);
    }
    std::vector<std::string> ticked;
    for (const MailBoxAskSendInfo& r : rows())
        if (r.bCheckbox) ticked.push_back(r.userID);
    // Sending or asking would leave the game for the social network's page.
    if (!ticked.empty() && V::pHero) V::pHero->bCanShowAdOnForeGround = false;
    HS_CloseAlert(false);
}

void FriendsListPopup::HS_FacebookBtn() {
    // The ask popup ignores this button entirely, without even the click.
    if (kind_ == Kind::AskFriends) return;
    click();
    if (!online()) V::HS_ShowNoInternetAlert();
}

void FriendsListPopup::HS_CloseAlert(bool sound) {
    if (sound) click();
    // Must accompany every way of closing, which is why the other handlers close through this
    // method.
    HomeScreenManager::Hide8Buttons(false);
    object().setActive(false);
}

// A button that would do nothing now is greyed; it takes back its own colour once it can be pressed.
void FriendsListPopup::setPressable(const eng::Ref<eng::Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    if (eng::Image* img = b->object().get<eng::Image>()) {
        // Any button other than the action button is given the check-all colour, so a third button
        // would need its own saved colour.
        const eng::Color& own = b.get() == actionBtn.get() ? actionColour : checkAllColour;
        // Only the hue turns grey; the button's own alpha is kept, so a translucent button stays
        // translucent.
        img->color = on ? own : eng::Color(kGreyed.r, kGreyed.g, kGreyed.b, own.a);
    }
}
