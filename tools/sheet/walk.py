"""The walk through every screen a player can reach, played by the scripted player.

One list of screens serves the layout check (screens_fit.py) and the contact sheet (sheet.py). The walk is
cut into parts; each part is one or more starts of the game, on one profile, each start a script. A
Screen in a script marks where a screen is up: the walk lets it draw a while, then reports its layout and
the game's state there (and, for the sheet, saves the frame).

Every frame is drawn while a screen is on its way and up (`draw on`); only the game's boot and the stretches
of running that lead to a run's next screen are played undrawn, so that the walk stays quick at large sizes.

What the walk cannot reach, on its own:
- MailBoxCanvas and SendLifeCanvas: the home buttons that open them (FB_Icon_Logged, mailbox) are never
  shown; they belong to the host's friends service.
- Any score row: no score service answers, so every list stays empty; online, the boards only load, fail
  or are ready with nothing to show.
- A won mission's board loading: the won run's score is taken at once, so its board is ready when it shows.
  The chase result online shows nothing of its board but the tabs, as offline.
- MoreGamesCanvas: the game only ever hides it.
- NoInternetConnectionAlert: the game never opens it; an offline press that needs the network only writes a
  log line.
- AchievementAlertCanvas: nothing in the game shows it; the achievement hook that would is left to the host.
- The run banner's "distance exceeded" wording: the autopilot catches the robber of every catch within a
  distance that it was tried on (levels 17, 30 and 39), however late it reacts. The banner itself is walked
  with its other two wordings (time up, out of energy).
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
from dataclasses import dataclass, field

SIZES = ["320x480", "640x960", "720x1280", "1080x1920", "720x1600", "1080x2400", "768x1024"]
LANGUAGES = ["English", "Spanish", "Portuguese", "French", "German", "Japanese"]
FPS = 10  # frames a game second: every frame is drawn, and at this rate a run still plays as it should
SETTLE = 0.6  # game seconds a screen is drawn before it is measured: six frames


@dataclass
class Screen:
    name: str
    settle: float = SETTLE


@dataclass
class Start:
    """One start of the game: its script lines and Screens, and the options of that start."""

    lines: list
    seed: int = 1
    date: str = ""  # empty: the driver's own
    fps: int = FPS


@dataclass
class Part:
    name: str
    starts: list = field(default_factory=list)


# Getting to a screen's next one quickly and undrawn: the part of a run that only leads on.
def undrawn(*lines):
    return ["draw off", *lines, "draw on"]


BOOT = undrawn("home")
# A new player's profile that has won the tutorials: the chase, the daily challenges and the map are open.
PLAYED = [*undrawn("home", "grant level 6", "grant keys 5", "grant coins 5000"), "home"]

FIRST_START = Part("first-start", [Start([
    *undrawn("until canvases StartupAlertCanvas 60"),
    Screen("data notice"),
    "press StartupAlertCanvas/MasterObj/GDPR/OK",
    Screen("start panel", 1.5),
    "press HomeScreenCanvas/HomePanel/StartButton",
    Screen("home, new player"),
    "press HomeScreenCanvas/ChaseBtn",
    Screen("toast: chase locked", 0.4),
    "wait 3",
    "press HomeScreenCanvas/menu_Icon",
    "until mode 12",
    Screen("menu, first hero"),
    "press MenuScreenCanvas/MoveRight",
    Screen("menu, next hero"),
    "press MenuScreenCanvas/About",
    Screen("menu: about"),
    "key back",
    "wait 2",
    "press MenuScreenCanvas/MenuHomeBtn",
    "until mode 0",
    "wait 1",
    "press HomeScreenCanvas/Settings",
    "until canvases SettingsCanvas",
    Screen("settings"),
    "press SettingsCanvas/MasterObj/BG/LayoutGroup/Languages/Go",
    Screen("settings: languages"),
    "key back",
    "wait 1",
    "press SettingsCanvas/MasterObj/BG/LayoutGroup/Edit Name/Go",
    "until canvases EditNickNameCanvas",
    Screen("nickname"),
    "key back",
    "wait 1",
    "press SettingsCanvas/MasterObj/BG/Close",
    "wait 1.5",
    "press HomeScreenCanvas/Missions",
    "until mode 9",
    Screen("map, first level", 2.5),
    "briefing 1",
    Screen("briefing: first tutorial"),
    "press MissionInfoCanvas/TapArea",
    "until mode 21 10",
    Screen("tutorial run", 2),
    "until canvases TutorialHandTapCanvas 30",
    Screen("tutorial hand", 0.5),
    *undrawn("autopilot 120"),
    "until canvases MissionEndCanvas 30",
    Screen("mission won", 1.5),
    "press MissionEndCanvas/Board/Tab1",
    Screen("mission won: second tab"),
    "press MissionEndCanvas/Board/Tab0",
    Screen("mission won: first tab"),
])])

FRONT = Part("front", [Start([
    *PLAYED,
    Screen("home"),
    "press HomeScreenCanvas/Shop_Icon",
    "until mode 6",
    Screen("shop: store"),
    "press ShopScreenCanvas/ComboHeading",
    Screen("shop: combo"),
    "press ShopScreenCanvas/BoostHeading",
    Screen("shop: boost"),
    *undrawn("grant coins 0"),
    "press ShopScreenCanvas/BoostTab_Content/Scroll View/Viewport/Content/0/PriceButton",
    Screen("shop: not enough coins"),
    "press ShopScreenCanvas/NotEnoughAlert/Close",
    "wait 1",
    "press ShopScreenCanvas/FreeHeading",
    Screen("shop: free"),
    "press ShopScreenCanvas/ShopBackButton",
    "until mode 0",
    "wait 1",
    "press HomeScreenCanvas/LuckyWheel_Icon",
    "until wheel true 3",
    Screen("lucky wheel", 1.5),
    "drag 75 175 245 175 0.15",
    "wait 0.5",
    Screen("lucky wheel, spinning"),
    *undrawn("wait 18"),
    Screen("lucky wheel, paid"),
    "grant spins 0",
    "drag 75 175 245 175 0.15",
    Screen("lucky wheel: no spins left"),
    "key back",
    "wait 2",
    "key back",
    "until mode 0 5",
    "wait 1",
    "press HomeScreenCanvas/DailyChallengeBtn",
    "until mode 22",
    Screen("daily challenges"),
    "press DailyChallengeScreenCanvas/DailyChallengesScroll/Contents/0",
    "until canvases MissionInfoCanvas 5",
    Screen("briefing: daily challenge", 1.5),
    "press MissionInfoCanvas/TapArea",
    "until mode 1 10",
    Screen("daily challenge run", 2),
    "press PauseButtonCanvas/PauseBtn",
    "wait 0.5",
    "press PauseAlertCanvas/ParentObj/PauseBg/Quit",
    *undrawn("wait 2", "home"),
    "press HomeScreenCanvas/LeaderBoard",
    Screen("leaderboard popup"),
    "press HomeScreenCanvas/LeaderBoardAnimObj/FBLeaderboard",
    Screen("leaderboard: scores"),
    "press LeaderBoardCanvasAlert/Close",
    "wait 1.2",
    "press HomeScreenCanvas/LeaderBoardAnimObj/Close",
    "wait 1.2",
    "press HomeScreenCanvas/AllShare",
    Screen("share popup"),
    "press AllShareCanvas/MasterOBJ/Close",
    "wait 1.2",
    *undrawn("grant coins 30000"),
    "press HomeScreenCanvas/menu_Icon",
    "until mode 12",
    Screen("menu"),
    "press MenuScreenCanvas/LeaderBoard",
    Screen("menu: leaderboards"),
    "press MenuScreenCanvas/LeaderBoardBG/LeaderboardAnimObj/Close",
    "wait 1.2",
    "press MenuScreenCanvas/MoveRight",
    "wait 1",
    "press MenuScreenCanvas/BuyBut",
    Screen("menu: another hero bought", 1.5),
    "press MenuScreenCanvas/BuyBut",
    "until mode 0",
    Screen("home with another hero", 1.5),
])])

CHASE = Part("chase", [Start([
    *PLAYED,
    "press HomeScreenCanvas/ChaseBtn",
    *undrawn("until mode 1 30"),
    Screen("chase run", 2),
    "press PauseButtonCanvas/PauseBtn",
    Screen("pause"),
    "press PauseAlertCanvas/ParentObj/PauseBg/Resume",
    Screen("count-down", 0.5),
    *undrawn("until mode 3 60"),
    Screen("save-me"),
    "press SaveMeAlertCanvas/ParentObj/SaveMeBG/UseKeyBtn",
    Screen("count-down after save-me", 0.5),
    *undrawn("until mode 1 5", "until mode 3 60"),
    "press SaveMeAlertCanvas/ParentObj/SaveMeBG/Close",
    "until mode 5 10",
    Screen("chase end", 1.5),
    "press ChaseEndCanvas/Board/Tab1",
    Screen("chase end: second tab"),
    "press ChaseEndCanvas/Board/Tab2",
    Screen("chase end: third tab"),
    "press ChaseEndCanvas/Board/Tab0",
    Screen("chase end: first tab"),
])])

# Each kind of mission: its briefing and its run's screen, left by the pause popup's quit for the map. The
# map opens on the highest open level, so each is opened once the map is open up to it.
MISSION_KINDS = [(6, "bottles"), (7, "catching"), (8, "balls"), (9, "collection"), (10, "hurdles"),
                 (11, "word"), (13, "two kinds"), (15, "bring back"), (20, "three kinds")]


def mission_kinds():
    lines = [*undrawn("home", "grant coins 5000")]
    for level, kind in MISSION_KINDS:
        lines += [
            *undrawn(f"grant level {level}", "home"),
            f"briefing {level}",
            Screen(f"briefing: {kind}"),
            "press MissionInfoCanvas/TapArea",
            "until mode 1 10",
            Screen(f"mission run: {kind}", 2),
            "press PauseButtonCanvas/PauseBtn",
            "wait 0.5",
            "press PauseAlertCanvas/ParentObj/PauseBg/Quit",
            "until mode 9 10",
        ]
    return Part("missions", [Start(lines)])


MISSION_FAILED = Part("mission-failed", [Start([
    *undrawn("home", "grant level 9"), "home",
    "briefing 9",
    "press MissionInfoCanvas/TapArea",
    *undrawn("until mode 1 10", "until mode 3 60"),
    "press SaveMeAlertCanvas/ParentObj/SaveMeBG/Close",
    "until canvases MissionEndCanvas 30",
    Screen("mission failed", 1.5),
    # Four failed retries of the newest level: the result of the fourth offers the skip (the screen counts
    # the tries before the one it shows).
    *undrawn(*[line for _ in range(4) for line in (
        "press MissionEndCanvas/Retry", "until canvases MissionInfoCanvas 10", "wait 2",
        "press MissionInfoCanvas/TapArea", "until mode 1 10", "until mode 3 60",
        "press SaveMeAlertCanvas/ParentObj/SaveMeBG/Close", "until canvases MissionEndCanvas 30")]),
    Screen("mission failed: skip offered", 1.5),
    # The skip costs coins: with none, a toast says so.
    *undrawn("grant coins 0"),
    "press MissionEndCanvas/SkipBtn",
    Screen("toast: not enough coins", 0.4),
    *undrawn("home", "grant level 12", "grant lives 0"), "home",
    "sign 12",
    "until canvases NoMoreLivesCanvas 3",
    Screen("out of lives"),
    "online on",
    "press NoMoreLivesCanvas/MasterObj/AskFriendsBtn",
    "until canvases AskFriendsCanvas 3",
    Screen("ask friends for lives"),
])])

# A robber caught in a chase: tap to run on after the next.
CATCH = Part("catch", [Start([
    *undrawn("home", "grant level 6", "grant keys 100", "chase", "autopilot 400 revive until mode 4"),
    Screen("robber caught"),
    "press ChaseTapToContinue/TapArea",
    "until mode 1 10",
    Screen("chase run after a catch", 1.5),
])])

# A chase with three timed powers on, each laid ahead of the hero and run into; the shield first, so that
# running into the others costs no crash.
POWERS = Part("powers", [Start([
    *undrawn("home", "grant level 6", "grant keys 100", "home", "chase", "autopilot 4 revive",
             *[line for power in (907, 900, 903)
               for line in ("autopilot 10 revive until streetLeft >8", f"grant power {power}",
                            f"autopilot 10 revive seek {power} until powers {power}")]),
    Screen("chase run with three powers", 1),
])])

# The banner that ends a run without a crash: a timed catch whose robber gets away (map level 37, 65 seconds;
# the autopilot reacting late, revived with keys at each crash), and a chase whose hero runs out of energy
# behind his robber. How late the autopilot reacts is chosen for each: both are seeded runs that end so on
# every screen shape.
def run_banner(name, kind, level, run, react):
    return Part(name, [Start([*undrawn("home", f"grant level {level}", "grant keys 1000", "home", run,
                                       f"autopilot 900 revive until canvases DistanceExceedCanvas --react {react}"),
                              Screen(f"banner: {kind}")])])


TIME_UP = run_banner("time-up", "time up", 37, "level 37", 8)
OUT_OF_ENERGY = run_banner("out-of-energy", "out of energy", 7, "chase", 2)

# Later starts on a profile that has seen the data notice: each opens with an offer, which one by the draw.
OFFERS = Part("offers", [Start([*undrawn("home")])] + [
    Start([*undrawn("until canvases StartupAlertCanvas 60"), Screen(f"start-up offer: {kind}", 1.5)],
          seed=seed, date=f"2026-03-{day:02}T12:00:00Z")
    for day, (seed, kind) in enumerate([(13, "coins"), (21, "keys"), (1, "lives"), (3, "combo"),
                                        (2, "friends")], start=2)
])

# Online. The score service is a hook that answers nothing: asking for the lists shows the loading note until
# the wait runs out (30 s) and the connection counts as failed; a run's score is taken at once, which makes
# the boards ready with empty lists.
# - The leaderboard popup, loading, then failed; a chase ended online (the screen shows none of its board but
#   the tabs); the popup again, now ready with nothing to show.
# - Map level 6 won for the first time asks the player to rate the game (the autopilot wins it at the game's
#   own frame rate, undrawn); under the prompt the result screen's board is ready.
# - A mission failed online, on a board that was offline: loading, then failed.
LEADERBOARD = [
    "press HomeScreenCanvas/LeaderBoard",
    "wait 1.2",
    "press HomeScreenCanvas/LeaderBoardAnimObj/FBLeaderboard",
]
WAIT_OUT_THE_SCORES = undrawn("wait 31")
ONLINE = Part("online", [
    Start([
        *undrawn("home", "grant level 6", "online on"), "home",
        *LEADERBOARD,
        Screen("leaderboard online: loading"),
        "press LeaderBoardCanvasAlert/ChaseSetUp/Chs_MissionBtn",
        *WAIT_OUT_THE_SCORES,
        Screen("leaderboard online: missions, failed"),
        "press LeaderBoardCanvasAlert/Close",
        "wait 1.2",
        "press HomeScreenCanvas/LeaderBoardAnimObj/Close",
        "wait 1.2",
        "press HomeScreenCanvas/ChaseBtn",
        *undrawn("until mode 1 30", "until mode 3 60"),
        "press SaveMeAlertCanvas/ParentObj/SaveMeBG/Close",
        "until mode 5 10",
        Screen("chase end online", 1.5),
        "press ChaseEndCanvas/LevelUpHomeBtn",
        "until mode 0 10",
        "wait 1",
        *LEADERBOARD,
        "press LeaderBoardCanvasAlert/ChaseSetUp/ChaseFbSetUp/Chs_FWorld",
        Screen("leaderboard online: chase world, ready"),
    ]),
    Start([
        *undrawn("home", "online on", "levels 6 6"),
        Screen("rate it"),
        "key back",
        Screen("mission won online"),
        "press MissionEndCanvas/Board/Tab1",
        Screen("mission won online: world"),
    ], fps=60),
    Start([
        *undrawn("home", "grant level 9"), "home",
        "briefing 9",
        "press MissionInfoCanvas/TapArea",
        *undrawn("until mode 1 10", "until mode 3 60"),
        "online on",
        "press SaveMeAlertCanvas/ParentObj/SaveMeBG/Close",
        "until canvases MissionEndCanvas 30",
        Screen("mission failed online: loading", 1.5),
        "press MissionEndCanvas/Board/Tab1",
        *WAIT_OUT_THE_SCORES,
        Screen("mission failed online: world, failed"),
    ]),
])

PARTS = [FIRST_START, OFFERS, FRONT, CHASE, CATCH, POWERS, TIME_UP, OUT_OF_ENERGY, mission_kinds(), MISSION_FAILED, ONLINE]


def add_arguments(ap):
    """The command-line options of a tool that plays the walk: --size, --language, --driver, --part."""
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--size", required=True, choices=SIZES)
    ap.add_argument("--language", required=True, choices=LANGUAGES)
    ap.add_argument("--driver", default=os.path.join(here, "..", "..", "build", "rookrun-drive"))
    ap.add_argument("--part", action="append", choices=[p.name for p in PARTS],
                    help="only this part of the walk (again for more)")


def chosen_parts(args):
    return [p for p in PARTS if not args.part or p.name in args.part]


def screens():
    """Every screen's name, in the walk's order."""
    names = []
    for part in PARTS:
        for start in part.starts:
            names += [s.name for s in start.lines if isinstance(s, Screen)]
    return names


def file_name(screen):
    return re.sub(r"[^a-z0-9]+", "-", screen.lower()).strip("-")


def script(start, shots=None):
    """The driver script of one start; shots: a folder to save each screen's frame in."""
    out = ["draw on"]
    for line in start.lines:
        if isinstance(line, Screen):
            out += [f"wait {line.settle}", f"layout {file_name(line.name)}", "state"]
            if shots:
                out.append(f"shot {os.path.join(shots, file_name(line.name) + '.png')}")
        else:
            out.append(line)
    return "\n".join(out) + "\n"


@dataclass
class Seen:
    """A screen as the walk saw it: its layout report and the game's state there."""

    part: str
    screen: str
    layout: dict
    state: dict


@dataclass
class Stop:
    """A start of the walk that could not go on: the screens after it were not reached."""

    part: str
    after: str  # the last screen reached, or ""
    why: str


def play(driver, size, language, parts=None, shots=None, fps=None):
    """Plays the walk's parts at one size and language; returns the screens seen and the stops."""
    seen, stops = [], []
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.setdefault("LP_NUM_THREADS", "2")
    for part in parts or PARTS:
        profile = tempfile.mkdtemp(prefix="rookrun-walk-")
        try:
            for start in part.starts:
                names = {file_name(s.name): s.name for s in start.lines if isinstance(s, Screen)}
                args = [driver, "--profile", profile, "--seed", str(start.seed), "--size", size,
                        "--language", language, "--fps", str(fps or start.fps)]
                if start.date:
                    args += ["--date", start.date]
                run = subprocess.run(args, input=script(start, shots), capture_output=True, text=True, env=env)
                last = ""
                pending = None
                for line in run.stdout.splitlines():
                    report = json.loads(line)
                    if "layout" in report:
                        pending = report
                    elif pending is not None:
                        last = names.get(pending["layout"], pending["layout"])
                        seen.append(Seen(part.name, last, pending, report))
                        pending = None
                if run.returncode != 0:
                    said = run.stderr.splitlines()
                    failed = [i for i, t in enumerate(said) if t.startswith("rookrun-drive: failed")]
                    why = said[failed[0]:failed[0] + 2] if failed else said[-2:]
                    stops.append(Stop(part.name, last, " / ".join(t.strip() for t in why)))
                    break
        finally:
            shutil.rmtree(profile, ignore_errors=True)
    return seen, stops
