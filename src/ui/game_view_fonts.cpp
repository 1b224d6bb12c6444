// The repaint pass's label drawer, filled with every font the game ships, in the order of its font table.

#include <array>

#include "core/constants.h"
#include "ui/game_view.h"
#include "ui/label_drawer.h"

void KRX_GameView::loadFonts() {
    static constexpr std::array kFonts = {
        KRX_Constants::Font_TitanOne,   KRX_Constants::Font_Nunito,       KRX_Constants::Font_Jellee_Roman,
        KRX_Constants::Font_nulshock,   KRX_Constants::Font_Nunito_Bold,  KRX_Constants::Font_TakeYour,
        KRX_Constants::Font_alpha_echo, KRX_Constants::Font_alpha_echo_1, KRX_Constants::Font_TTMasters,
        KRX_Constants::Font_chelaOne,   KRX_Constants::Font_SevenSegment, KRX_Constants::Font_LemonR,
    };
    delete pKrx_Lable;
    pKrx_Lable = new KRX_Lable();
    for (const char* path : kFonts) pKrx_Lable->LoadFont(path);
}
