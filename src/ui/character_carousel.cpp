// The menu's character carousel: a ring of the thirteen heroes far below the streets, turned by dragging,
// flinging or the arrow buttons; the model in front of its camera grows, plays its menu pose and becomes
// the playing character when owned. Also the result screens' hero display.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/data_tables.h"
#include "ui/character_tables.h"
#include "ui/game_view.h"
#include "ui/ui_common_func.h"
#include "ui/view_framing.h"

namespace {

using GV = KRX_GameView;

constexpr float kFirstAngle = 270;  // degrees: the camera's angle facing display position 0
constexpr float kStepAngle = 20;    // degrees between neighbours on the ring
constexpr float kDragDegreesPerPixel = 0.065f;
constexpr float kFlingSpeed = 700;   // pixels per second of release that carry the ring one step on
constexpr float kFlingStep = 0.05f;  // lerp parameter gained per call during a fling
constexpr float kSettleStep = 0.065f;
constexpr float kButtonTurnRate = 1.5f;  // an arrow turn lasts 2/3 s
constexpr float kGrowWithin = 18;        // degrees off centre within which the centred model grows
constexpr float kGrowBy = 0.18f;
constexpr int kIdlePose = 50;  // "animate" of every model not in front
// The drag area, in design units from the top left.
constexpr float kDragLeft = 30, kDragRight = 270, kDragTop = 50, kDragBottom = 175;
// The ring and its camera, world units.
constexpr float kCameraRadius = 3;
constexpr float kCameraY = -1000.4f;
constexpr eng::Vec3 kRingCentreSeen{0, -1000.49f, 0};

constexpr size_t kOlderFormatFields = 5;
const char* const kOlderFormatPadding = "~0~0~0~0~0~0~0~0";

std::vector<std::string> splitFlags(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = list.find('~', from);
        out.push_back(list.substr(from, at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

float lastAngle() {
    return kStepAngle * static_cast<float>(GV::array_size) + kFirstAngle - kStepAngle;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

bool anyHomePanelOpen() {
    return GV::bLeaderBoardbtnClick || GV::bFBbtnClick || GV::bGoogleLbbtnClick || GV::bHS_allshare ||
           GV::bHS_settings || GV::bHS_moregames || GV::bHS_about;
}

void placeCamera(float phi) {
    eng::Object* cam = GV::heroSelection_onGUICam.get();
    if (!cam) return;
    const float a = characters::ringRadians(phi);
    // The view that the 2:3 screen shows whole is fitted into the carousel's frame: the orthographic size
    // makes the frame's height two of the design's half heights, and the camera and the point it looks at
    // rise together by the frame's middle's distance below the screen's, so it looks along the same line.
    const eng::Rect frame = GV::carouselFrame();
    const float screenHeight = static_cast<float>(eng::Screen::height());
    const float perPixel = 2 * characters::kCarouselViewSize / frame.height;
    const float size = characters::kCarouselViewSize * screenHeight / frame.height;
    const eng::Vec3 rise{0, (frame.y + frame.height / 2 - screenHeight / 2) * perPixel, 0};
    if (auto* lens = cam->get<eng::Camera>()) lens->orthographicSize = size;
    cam->transform().setPosition(eng::Vec3(kCameraRadius * std::cos(a), kCameraY, kCameraRadius * std::sin(a)) + rise);
    cam->transform().lookAt(kRingCentreSeen + rise);
    // The backdrop's floor stays at the heroes' feet.
    if (eng::Transform* backdrop = cam->transform().find(characters::kCarouselBackdrop))
        backdrop->setLocalPosition({0, -rise.y, characters::kCarouselBackdropDepth});
}

}  // namespace

eng::Rect KRX_GameView::carouselFrame() {
    const float width = static_cast<float>(eng::Screen::width());
    const float height = static_cast<float>(eng::Screen::height());
    float top = 0, frameHeight = height / view_framing::tallness();
    const eng::Object* canvas = MenuScreenCanvas.get();
    const eng::Transform* at = canvas ? canvas->transform().find(characters::kCarouselFrame) : nullptr;
    if (const auto* rect = at ? at->object().get<eng::RectTransform>() : nullptr) {
        const auto corners = rect->screenCorners();  // from the bottom left: bottom-left, top-left, ...
        top = height - corners[1].y;
        frameHeight = corners[1].y - corners[0].y;
    }
    const float frameWidth = frameHeight / KRX_UIcommonFunc::kDesignHeight * KRX_UIcommonFunc::kDesignWidth;
    // Within half a pixel of the whole screen it is the screen, exactly, so that 2:3 keeps its own numbers.
    if (std::abs(frameWidth - width) < 0.5f && std::abs(frameHeight - height) < 0.5f && std::abs(top) < 0.5f)
        return {0, 0, width, height};
    return {(width - frameWidth) / 2, top, frameWidth, frameHeight};
}

int KRX_GameView::character_Selection_movement(float selectX, float selectY, eng::TouchPhase phase) {
    float& phi = HScam_cur_angle;
    const float now = static_cast<float>(eng::Time::time());
    placeCamera(phi);
    centre_character = static_cast<int>(std::nearbyint((phi - kFirstAngle) / kStepAngle));  // halves to even

    if (!anyHomePanelOpen()) {
        if (mov_btn) {
            phi = lerp(btn_SourceAngle, btn_DestinationAngle, HScam_move_tym);
            HScam_move_tym = (now - HSbtn_start_tym) * kButtonTurnRate;
            if (HScam_move_tym > 1) mov_btn = false;
        } else {
            turnByTouch(selectX, selectY, phase, now);
        }
    }

    phi = std::clamp(phi, kFirstAngle, lastAngle());
    const int centre = centre_character;
    for (int i = 0; i < array_size; ++i)
        if (eng::Animator* a = CS_hero_anim[i]) a->setInteger("animate", i == centre ? i : kIdlePose);
    const float offCentre = std::abs(phi - (kStepAngle * static_cast<float>(centre) + kFirstAngle));
    if (offCentre <= kGrowWithin && centre >= 0 && centre < array_size && characters_List[centre])
        characters_List[centre]->transform().setLocalScale(eng::Vec3(1 + kGrowBy * (1 - offCentre / kGrowWithin)));
    if (centre >= 0 && centre < array_size && ready_character_idx[centre] == 1) selected_character = centre;
    return selected_character;
}

// A drag turns the ring with the finger; after the release it settles on the nearest model, or, released
// fast, goes one model further first. The last touch stays in its ended phase, so the settling runs on.
void KRX_GameView::turnByTouch(float x, float y, eng::TouchPhase phase, float now) {
    float& phi = HScam_cur_angle;
    // The drag area is the design screen's, laid over the carousel's frame: on every shape it covers the same
    // part of the heroes, from the centred hero's eyes to his soles (the top of his head lies above it), and
    // where the frame is the screen this is ScaleX and ScaleY.
    const eng::Rect f = carouselFrame();
    const auto across = [&f](float u) { return f.x + u / KRX_UIcommonFunc::kDesignWidth * f.width; };
    const auto down = [&f](float u) { return f.y + u / KRX_UIcommonFunc::kDesignHeight * f.height; };
    const bool inside = x > across(kDragLeft) && x < across(kDragRight) && y > down(kDragTop) && y < down(kDragBottom);
    if (phase == eng::TouchPhase::Began && inside) bwrongmovement = false;
    if (inside && !bwrongmovement) {
        if (phase == eng::TouchPhase::Began) {
            IsMove = true;
            IsTouchEnd = false;
            tmp_XBegan = x;
            HScam_move_tym = move_tym1 = v_city = 0;
            start_tym = now;
            source_angle = phi;
        } else if (phase == eng::TouchPhase::Moved) {
            diff_X = tmp_XBegan - x;  // a drag to the left turns toward higher positions
            phi = source_angle + diff_X * kDragDegreesPerPixel;
            IsTouchEnd = false;
        }
    }
    if (!inside || bwrongmovement) bwrongmovement = true;
    if (phase == eng::TouchPhase::Ended) {
        v_city = std::abs(tmp_XBegan - x) / (now - start_tym);  // a release in the same instant is infinitely fast
        dest_angle = source_angle = phi;
        IsTouchEnd = true;
    }
    if (v_city > kFlingSpeed && IsMove) {
        if (diff_X > 0)
            fling_dest_angle = source_angle + kStepAngle;
        else if (diff_X < 0)
            fling_dest_angle = source_angle - kStepAngle;
        IsMove = false;
        bfling = true;
    }
    if (!IsTouchEnd) return;
    if (bfling) {
        phi = lerp(source_angle, fling_dest_angle, move_tym1);
        move_tym1 += kFlingStep;
        if (move_tym1 > 1) bfling = false;
    } else {
        phi = lerp(dest_angle, kStepAngle * static_cast<float>(centre_character) + kFirstAngle, HScam_move_tym);
        HScam_move_tym += kSettleStep;
    }
}

KRX_GameView::OwnedCharacters KRX_GameView::restoreOwnedCharacters(std::string stored, bool hasStoredList,
                                                                   int storedSelection, bool hasSelection) {
    OwnedCharacters out;
    out.owned.fill(0);
    out.owned[0] = 1;
    bool olderFormat = false;
    if (hasStoredList) {
        std::vector<std::string> fields = splitFlags(stored);
        if (fields.size() <= kOlderFormatFields) {
            stored += kOlderFormatPadding;  // the older lists knew five heroes
            fields = splitFlags(stored);
            olderFormat = true;
        }
        out.list = stored;
        out.listChanged = olderFormat;
        for (int j = 0; j < static_cast<int>(out.owned.size()); ++j) {
            const size_t field = static_cast<size_t>(KRX_DataTables::kCharacterDisplayOrder[j]);
            if (field < fields.size()) out.owned[j] = std::atoi(fields[field].c_str());
        }
    } else {
        out.list = characters::kFirstOwnedList;
        out.listChanged = true;
    }
    if (!hasSelection) {
        out.playing = 0;
        out.selectionChanged = true;
    } else if (olderFormat) {
        // The older lists stored a hero id; it becomes the display position that shows that hero.
        const auto* at = std::find(KRX_DataTables::kCharacterDisplayOrder.begin(),
                                   KRX_DataTables::kCharacterDisplayOrder.end(), storedSelection);
        out.playing = at == KRX_DataTables::kCharacterDisplayOrder.end()
                          ? 0
                          : static_cast<int>(at - KRX_DataTables::kCharacterDisplayOrder.begin());
        out.selectionChanged = true;
    } else {
        out.playing = storedSelection;
    }
    return out;
}

int KRX_GameView::charDisplayMapping(int i) {
    return KRX_DataTables::kCharacterDisplayOrder[static_cast<size_t>(i)];
}

void KRX_GameView::fillCharacterTitles() {
    using namespace KRX_Constants;
    Character_DisplayString = {"",          "",      "",       SuperAgile, Mercurial, MoreStamina, Gifted,
                               ThiefBuster, Classic, Athletic, RoboDasher, Champion,  SpecialOne};
}
