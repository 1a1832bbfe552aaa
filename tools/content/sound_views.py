"""Places the sound corner and the game-services views in the main scene: the flower beside
the door with the sound wall that slides up over the workbench, the trophy that opens the
leaderboard, and the leaderboard window; and the controllers that drive them.

The views themselves are content of their own (content/parts/flower.json, soundWall.json,
leaderboardBtn.json, leaderboardView.json, leaderboardRow.json), drawn by tools/art/sound.py.
The workshop fills the band at the bottom, so the flower and the trophy take their slots in
the heads-up bar's row of buttons, clear of the wall, so both stay tappable while the wall
covers the workshop. (Beside the door they would not fit in every room: the strip by the door
of rooms laid out like room 2 has no room left above its poster, and the robots and belts hem
it in at the sides.)
"""

from hud import ROW2_Y, SLOTS

WIDTH, HEIGHT = 1080, 1920
FLOWER = (SLOTS["flower"], ROW2_Y)
LEADERBOARD_BTN = (SLOTS["leaderboardBtn"], ROW2_Y)


def _local(x, y):
    return round(x - WIDTH / 2, 1), round(y - HEIGHT / 2, 1)


def corner():
    """The flower, the trophy and the wall, above the workshop and the heads-up display (the
    wall covers the tutorial hand that points at the workbench) and below the windows."""
    flower = {"include": "parts/flower.json", "name": "flower", "anchor": "top"}
    flower["x"], flower["y"] = _local(*FLOWER)
    trophy = {"include": "parts/leaderboardBtn.json", "name": "leaderboardBtn", "anchor": "top"}
    trophy["x"], trophy["y"] = _local(*LEADERBOARD_BTN)
    wall = {"include": "parts/soundWall.json", "name": "soundWall"}
    # The wall slides up over the workbench, which keeps to the bottom of a tall screen; the
    # flower and the trophy stay on the bar.
    return {"name": "SoundCorner", "x": WIDTH / 2, "y": HEIGHT / 2, "w": WIDTH, "h": HEIGHT,
            "anchor": "bottom", "children": [flower, trophy, wall]}


def window():
    """The leaderboard window, one of the windows (the welcome-back window can come over it)."""
    return {"include": "parts/leaderboardView.json", "name": "leaderboardView"}


def templates():
    return {"leaderboardRow": {"include": "parts/leaderboardRow.json", "name": "row"}}


def controllers(ctrl):
    """SoundWall, GPGManager and the leaderboard window, made with make_main's `ctrl`."""
    return [
        # The workshop's view: the workbench is hidden while the wall is out. The wall applies a
        # mute before the audio controller (order -100) starts the music, so not a sample of
        # it is heard.
        ctrl("SoundWall", {"soundWall": "**/SoundCorner/soundWall",
                           "flower": "**/SoundCorner/flower",
                           "handmade": "**/Workshop/handmade",
                           "workshop": "Controllers/Handmade"},
             order=-150),
        ctrl("GPGManager", {"loader": "Overlay/loader",
                            "logInBtn": "**/soundWall/logInBtn",
                            "logOutBtn": "**/soundWall/logOutBtn",
                            "leaderboardBtn": "**/SoundCorner/leaderboardBtn",
                            "leaderboard_highest_room": "solemill_highest_room"}),
        ctrl("LeaderboardWindow", {"leaderboardView": "Windows/leaderboardView",
                                   "leaderboardRow": "leaderboardRow"}),
    ]
