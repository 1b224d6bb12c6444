#pragma once
// The screen shell on the "Player" object: binds the canvases at boot, runs the screen-mode state machine
// and the navigation handlers, and draws the run HUD. Its static fields are the most shared state of the
// game. This header is a table of contents: fields come from state structs in the folders that own them,
// methods are declared in one block per folder.

#include "economy/game_view_shop_state.h"
#include "engine/engine.h"
#include "missions/game_view_map_state.h"
#include "social/game_view_social_state.h"
#include "ui/game_view_state.h"
#include "screens/pending_shell.h"
#include "screens/pending_others.h"

class KRX_GameView : public eng::Behaviour,
                     public GameViewShellState,
                     public GameViewTouchScratch,
                     public GameViewMapState,
                     public GameViewShopState,
                     public GameViewSocialState,
                     public GameViewPendingShell,
                     public GameViewPendingOthers {
    ENG_BEHAVIOUR(KRX_GameView)
public:
    static void describe(eng::Describer<KRX_GameView>& d);

    // ---- ui/: boot, screen modes, navigation, HUD ----
    // Whole seconds since 2017-06-20 00:00 UTC: the clock of stored timers.
    static int64_t currentTimeSecs();
    // Opens the pause popup as the pause button does; the screen mode becomes 2.
    static void pauseButtonEvents();

    // ---- screens/: front-end screens' handlers ----

    // ---- missions/: the map and daily challenges ----

    // ---- economy/: shop, wheel, offers ----
    // True once the first-install grace (300 s) has passed; remembers it.
    static bool CanIgnoreAdOnFirstInstall();

    // ---- social/: score lists, mail box, sharing, rate-it ----
};
