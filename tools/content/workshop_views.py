"""Places the workshop in the main scene: Mirra's workbench with the timing track, the crate
of handmade shoes and the order boxes, and the blueprint printer, in the band below the
selling spots (1560 to 1920 on the screen); their three windows; the templates the workshop
and the printer build their lists from; and the two controllers' references to all of it.

The views themselves are content of their own (content/parts/, drawn by tools/art/).
"""


WIDTH, HEIGHT = 1080, 1920
CENTER = (WIDTH / 2, HEIGHT / 2)

# Centres on the screen.
WORKBENCH = (540, 1775)
STOCK = (870, 1775)
PRINTER = (125, 1772)
# The bubble floats over the open floor between the robots and the stall row, up and a little
# to her left, its tail pointing down at her: the one place of that size that hides no robot,
# stall, door or poster of any room (the legibility tests check it), and the stalls' unlock
# prices, the player's next goals, stay in sight while she speaks.
CHAT_CLOUD = (440, 1187)


def local(x, y):
    return round(x - CENTER[0], 1), round(y - CENTER[1], 1)


def placed(part, name, at):
    view = {"include": "parts/%s.json" % part, "name": name}
    view["x"], view["y"] = local(*at)
    return view


def workshop():
    """The workshop view; its second child is the chat cloud, as before."""
    return {"name": "Workshop", "x": CENTER[0], "y": CENTER[1], "w": WIDTH, "h": HEIGHT,
            "children": [
                placed("handmade", "handmade", WORKBENCH),
                placed("chatCloud", "chatCloud", CHAT_CLOUD),
                placed("handmadeWarehouseAndOrders", "handmadeWarehouseAndOrders", STOCK),
                placed("blueprinterObj", "blueprinterObj", PRINTER),
            ]}


def windows():
    """Windows of the workshop and the printer, in the scene's `Windows`. The unlock window
    comes after the printer's window, so it shows over it."""
    return [{"include": "parts/%s.json" % name, "name": name}
            for name in ("handmadeWindow", "orderWindow", "blueprintWindow",
                         "blueprintUnlockWindow")]


def templates():
    return {
        "handmadeShoePref": {"include": "parts/handmadeShoePref.json", "name": "entry"},
        "orderPref": {"include": "parts/orderPref.json", "name": "order"},
        "blueprintPref": {"include": "parts/blueprintPref.json", "name": "blueprint"},
    }


def handmade_fields():
    return {
        "staticUI": "Controllers/StaticUI", "blueprinter": "Controllers/Blueprinter",
        "handmade": "**/Workshop/handmade", "assistant": "**/Workshop/handmade/assistant",
        "handmadeWarehouseAndOrders": "**/Workshop/handmadeWarehouseAndOrders",
        "ordersBtn": "**/handmadeWarehouseAndOrders/ordersBtn",
        "orderPercentage": "**/handmadeWarehouseAndOrders/ordersBtn/orderPercentage",
        "handmadeWindow": "Windows/handmadeWindow",
        "handmadeWindowContent": "**/handmadeWindow/list/handmadeWindowContent",
        "trashBtn": "**/handmadeWindow/trashBtn", "handmadeShoePref": "handmadeShoePref",
        "orderWindow": "Windows/orderWindow",
        "orderWindowContent": "**/orderWindow/list/orderWindowContent",
        "orderPref": "orderPref",
        "chatCloud": "**/Workshop/chatCloud",
        "questions": "Controllers/QuestionWindow",
    }


def blueprinter_fields():
    return {
        "staticUI": "Controllers/StaticUI", "handmade": "Controllers/Handmade",
        "robots": "Controllers/Robots",
        "blueprintWindow": "Windows/blueprintWindow",
        "blueprintWindowContent": "**/blueprintWindow/list/blueprintWindowContent",
        "blueprintPref": "blueprintPref",
        "blueprintUnlockButton": "**/blueprintWindow/blueprintUnlockButton",
        "blueprintUnlockText": "**/blueprintWindow/blueprintUnlockText",
        "blueprintUnlickBg": "**/blueprintWindow/blueprintUnlickBg",
        "blueprintUnlickImg": "**/blueprintWindow/blueprintUnlickImg",
        "blueprintUnlockWindow": "Windows/blueprintUnlockWindow",
        "blueprinterObj": "**/Workshop/blueprinterObj",
        "tutorialHand": "**/Workshop/blueprinterObj/tutorialHand",
        "handmadeObj": "**/Workshop/handmade",
    }

