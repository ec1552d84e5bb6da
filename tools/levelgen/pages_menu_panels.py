#!/usr/bin/env python3
"""Writes the menu header's panels (templates/online/panels/), which the online controller mounts.

Run from anywhere: python3 tools/levelgen/pages_menu_panels.py (scenegen.py runs it too, and so does
scripts/gen-assets.sh). It also writes the two templates that mount the panels, from their hand-written parts
in tools/levelgen/online/: templates/online/online_controller.json (the pages as children, where the
hand-written file places them, and the components that drive them and the controller's references into them,
added here) and templates/online/balance_header.json (the header's RANKS button and its tournament part, added
here). Change the hand-written parts there, never the written templates.
The panels live under the online controller's object, which survives scene loads, so that its
components (referrals, the tournament screen, the connectivity watch) can reach them for the whole run:
  ReferPage      referral code, copy, redeem box and the redeemed panel   (header: REFER)
  SharePage      share the code or an invitation, a rewarded link          (header: SHARE)
  FollowPage     rewarded links                                            (header: WIN)
  TournamentPage standings, low-balance notice, entry-fee offer            (header: RANKS)
  RanksPage      all-time top 10                                           (tournament page: ALL-TIME)
  WheelPage      the fortune wheel                                         (header: SPIN)
  TournamentTutorial, OfflinePanel
Pages are 1080 x 1920 canvas units, laid out like the level scene's chest and shop pages.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, CORAL, GREEN, NAVY, WHITE, YELLOW, SOURCE, button, clicks, full, image,  # noqa: E402
                      label, node, sprite, tcall, text, write)

C = "OnlineController"
CLEAR = [0.06, 0.08, 0.15, 1]
CARD = [1, 1, 1, 0.07]
CARD_BORDER = [1, 1, 1, 0.16]
GOLD = "#ffb703"
SOLID = [0.114, 0.145, 0.251, 1]
SHARE_LINK = "https://wrigglo.games/community"
FOLLOW_LINK = "https://wrigglo.games/follow"

# The wheel's pieces, in order, and its chance rule: the table the title server draws and pays from too.
with open(os.path.join(SOURCE, "config", "wheel.json"), encoding="utf-8") as _wheel_file:
    WHEEL_TABLE = json.load(_wheel_file)
WHEEL = [(p["rewardCategory"], p["rewardAmount"], p["rewardChance"], p["backgroundColor"])
         for p in WHEEL_TABLE["pieces"]]
ICONS = {"Money": "sats", "Gold": "star", "Gem1": "gem", "Energy": "heart"}


def path(*parts):
    """A scene path (button arguments, the controller's references into its pages)."""
    return "/".join((C,) + parts)


def rel(*parts):
    """A reference inside a page's own template: it starts at the template's root."""
    return "/".join(parts)


def ctl(method, *args):
    """A call of the online controller (its registered instance)."""
    return {"component": "PlayfabGameController", "method": method, "args": list(args)}


def comp(component, method, *args):
    """A call of a component type's registered instance, else its first active one."""
    return {"component": component, "method": method, "args": list(args)}


def close_button(page):
    return clicks(button("CloseButton", "X", [ctl("HidePanel", path(page))],
                         amin=(1, 1), size=(120, 120), pos=(-90, -96), color=[1, 1, 1, 0.9], font=54))


def title(s, y=-215, size=88):
    return label("Title", s, size, YELLOW, True, amin=(0.5, 1), box=(960, 140), pos=(0, y), outline=4)


def card(name, pos, size, children, active=True, color=CARD):
    return node(name, (0.5, 0.5), None, size, pos, [image(color, 40, border=3, border_color=CARD_BORDER)], children,
                active=active)


def page(name, children, extra_components=()):
    return full(name, [image(CLEAR)] + list(extra_components), children, active=False)


def sats_badge(name, s, pos, amin=(0.5, 0.5)):
    return node(name, amin, None, (260, 84), pos, [image(GOLD, 42, shadow=6, gradient=0.2, raycast=False)],
                [label("Label", s, 44, NAVY, True, box=(240, 80))])


# --- Refer ---------------------------------------------------------------------------------------------

def make_refer():
    p = "ReferPage"
    kids = [
        close_button(p),
        title("REFER & EARN"),
        label("Intro", "Invite a friend: when they redeem\nyour code, you both get 50 sats!", 42, WHITE, False,
              amin=(0.5, 1), box=(940, 140), pos=(0, -345)),
        card("CodeCard", (0, 380), (900, 360), [
            label("Caption", "YOUR CODE", 42, [1, 1, 1, 0.7], True, amin=(0.5, 1), box=(800, 70), pos=(0, -55)),
            node("CodeBox", (0.5, 0.5), None, (760, 110), (0, 25), [image([0, 0, 0, 0.35], 30, raycast=False)],
                 [label("Code", "...", 54, YELLOW, True, box=(740, 100), outline=2)]),
            clicks(button("CopyButton", "COPY INVITE", [comp("ReferralCodeDemo", "CopyToClipBoard")],
                          amin=(0.5, 0), size=(480, 110), pos=(0, 75), color=BLUE, text_color=WHITE, font=46)),
        ]),
        node("RedeemGroup", (0.5, 0.5), None, (900, 520), (-0, -80), [image(CARD, 40, border=3, border_color=CARD_BORDER)], [
            label("Caption", "HAVE A FRIEND'S CODE?", 46, WHITE, True, amin=(0.5, 1), box=(840, 80), pos=(0, -60)),
            node("CodeField", (0.5, 0.5), None, (760, 120), (0, 60),
                 [image([1, 1, 1, 0.95], 30, border=4, border_color=YELLOW),
                  {"type": "InputField", "textComponent": rel(p, "RedeemGroup", "CodeField", "Text"),
                   "placeholder": rel(p, "RedeemGroup", "CodeField", "Placeholder"), "characterLimit": 40}], [
                     label("Text", "", 48, NAVY, True, box=(720, 100)),
                     label("Placeholder", "Type the code here", 44, [0.11, 0.15, 0.25, 0.45], False, box=(720, 100))]),
            clicks(button("RedeemButton", "REDEEM", [comp("ReferralCodeDemo", "OnRedeemClicked")],
                          size=(480, 130), pos=(0, -100), font=58)),
            label("Message", "", 40, CORAL, True, amin=(0.5, 0), box=(860, 70), pos=(0, 45)),
        ], active=False),
        card("RedeemedPanel", (-0, -80), (900, 520), [
            node("Check", (0.5, 1), None, (150, 150), (0, -120), [sprite("check", GREEN)]),
            label("Done", "CODE REDEEMED!", 64, GREEN, True, box=(840, 100), pos=(0, 20), outline=3),
            label("Body", "+50 sats are yours. Thanks for joining\nwith a friend's code!", 42, WHITE, False,
                  box=(840, 140), pos=(0, -120)),
        ], active=False),
        label("Cap", "A code's owner earns at most 500 sats from referrals per day.", 34, [1, 1, 1, 0.6], False,
              amin=(0.5, 0), box=(960, 70), pos=(0, 200)),
    ]
    return page(p, kids)


# --- Share and follow ---------------------------------------------------------------------------------

def link_row(name, caption, url, y, reward=True):
    comps = [image(CARD, 40, border=3, border_color=CARD_BORDER),
             {"type": "Button", "onClick": [{"component": "OpenUrl", "method": "VisitUrl", "args": []}]},
             {"type": "OpenUrl", "url": url, "isRewarding": reward}]
    row = node(name, (0.5, 0.5), None, (900, 170), (0, y), comps, [
        label("Caption", caption, 48, WHITE, True, amin=(0, 0.5), box=(560, 100), pos=(330, 0), align="MiddleLeft"),
        sats_badge("Reward", "+10 sats", (-170, 0), amin=(1, 0.5)) if reward else
        label("Go", ">", 60, YELLOW, True, amin=(1, 0.5), box=(100, 100), pos=(-70, 0)),
        node("Check", (1, 0.5), None, (90, 90), (-60, 0), [sprite("check", GREEN)], active=False),
    ])
    return clicks(row)


def with_check(row, page_name):
    for c in row["components"]:
        if c["type"] == "OpenUrl":
            c["checkImage"] = rel(page_name, row["name"], "Check")
    return row


def make_share():
    p = "SharePage"
    kids = [
        close_button(p),
        title("SHARE & EARN"),
        label("Intro", "Share your referral code with friends.\nEvery friend who joins earns you sats!", 44, WHITE,
              False, amin=(0.5, 1), box=(940, 140), pos=(0, -345)),
        node("Art", (0.5, 0.5), None, (300, 300), (0, 420), [sprite("heart", CORAL)]),
        clicks(button("ShareCodeButton", "SHARE MY CODE", [tcall(rel(p), "ShareManager", "ShareCode")],
                      size=(720, 160), pos=(0, 150), font=60)),
        clicks(button("InviteButton", "INVITE FRIENDS", [tcall(rel(p), "ShareManager", "ShareBtn")],
                      size=(720, 150), pos=(0, -40), color=BLUE, text_color=WHITE, font=56)),
        label("LinkCaption", "VISIT US AND EARN", 42, [1, 1, 1, 0.7], True, box=(900, 70), pos=(0, -210)),
        with_check(link_row("CommunityLink", "Our community", SHARE_LINK, -330), p),
    ]
    return page(p, kids, [{"type": "ShareManager"}])


def make_follow():
    p = "FollowPage"
    kids = [
        close_button(p),
        title("FOLLOW & WIN"),
        label("Intro", "Follow us and get sats for every page\nyou visit - once per account.", 44, WHITE, False,
              amin=(0.5, 1), box=(940, 140), pos=(0, -345)),
        node("Art", (0.5, 0.5), None, (230, 230), (0, 390), [sprite("star", YELLOW)]),
        with_check(link_row("FollowLink", "Follow us", FOLLOW_LINK, 150), p),
        with_check(link_row("CommunityLink", "Join the community", SHARE_LINK, -50), p),
        label("Hint", "Open a page, then come back to the game.", 38, [1, 1, 1, 0.6], False, box=(900, 70),
              pos=(0, -200)),
    ]
    return page(p, kids)


# --- Tournament and all-time ranks ------------------------------------------------------------------------

def countdown(prefix, y):
    cells = []
    for i, (name, unit) in enumerate((("Days", "D"), ("Hours", "H"), ("Minutes", "M"), ("Seconds", "S"))):
        cells.append(label(name, "--", 50, WHITE, True, amin=(0, 0.5), box=(150, 80), pos=(310 + i * 160, 0)))
    return node(prefix, (0.5, 0.5), None, (900, 110), (0, y), [image([0, 0, 0, 0.35], 55, raycast=False)],
                [label("Caption", "ENDS IN", 38, YELLOW, True, amin=(0, 0.5), box=(180, 80), pos=(120, 0))] + cells)


def row_template():
    t = lambda k: rel("TournamentPage", "Screen", "Standings", "RowTemplate", k)  # noqa: E731
    return node("RowTemplate", (0.5, 1), None, (880, 84), (0, 0), [
        image([1, 1, 1, 0.06], 26, raycast=False),
        {"type": "LeaderboardPlayerContainer", "rankText": t("Rank"), "nameText": t("Name"),
         "scoreText": t("Score"), "prize": t("Prize")}], [
        label("Rank", "1", 42, YELLOW, True, amin=(0, 0.5), box=(100, 70), pos=(70, 0)),
        label("Name", "", 40, WHITE, False, amin=(0, 0.5), box=(480, 70), pos=(380, 0), align="MiddleLeft"),
        label("Score", "0", 42, WHITE, True, amin=(1, 0.5), box=(200, 70), pos=(-180, 0), align="MiddleRight"),
        node("Prize", (1, 0.5), None, (56, 56), (-40, 0), [sprite("sats")], active=False),
    ], active=False)


def make_tournament():
    p = "TournamentPage"
    s = path(p, "Screen")
    standings = node("Standings", (0.5, 0.5), None, (960, 1300), (0, -60), [], [
        card("Me", (0, 560), (900, 120), [
            label("You", "YOU", 42, [1, 1, 1, 0.7], True, amin=(0, 0.5), box=(140, 80), pos=(90, 0)),
            label("Rank", "-", 56, YELLOW, True, amin=(0, 0.5), box=(160, 90), pos=(240, 0), outline=2),
            label("ScoreCaption", "SCORE", 36, [1, 1, 1, 0.7], True, amin=(1, 0.5), box=(160, 80), pos=(-330, 0)),
            label("Score", "0", 56, WHITE, True, amin=(1, 0.5), box=(200, 90), pos=(-140, 0), align="MiddleRight"),
        ], color=[1, 0.82, 0.25, 0.14]),
        countdown("Countdown", 420),
        node("List", (0.5, 0.5), None, (900, 820), (0, -70),
             [image([0, 0, 0, 0.25], 30, raycast=False), {"type": "RectMask2D"}], [
                 node("Rows", (0.5, 1), None, (880, 800), (0, -10), [
                     {"type": "LayoutGroup", "direction": "Vertical", "spacing": 10, "padding": [0, 0, 0, 0]}],
                      pivot=(0.5, 1))]),
        row_template(),
    ])
    low = card("LowBalance", (0, 80), (900, 700), [
        node("Icon", (0.5, 1), None, (170, 170), (0, -130), [sprite("diamond", CORAL)]),
        label("Head", "NOT ENOUGH ZORIT", 62, CORAL, True, box=(860, 100), pos=(0, 80), outline=3),
        label("Text", "10 Zorit \nneeds to participate", 46, WHITE, False, box=(860, 140), pos=(0, -60)),
        label("Hint", "Win levels to earn Zorit, then come back!", 38, [1, 1, 1, 0.65], False, box=(860, 70),
              pos=(0, -160)),
        clicks(button("OkButton", "OK", [ctl("HidePanel", path(p))], amin=(0.5, 0),
                      size=(400, 130), pos=(0, 85), color=BLUE, text_color=WHITE, font=58)),
    ], active=False)
    offer = card("EntryOffer", (0, 80), (900, 760), [
        node("Icon", (0.5, 1), None, (170, 170), (0, -130), [sprite("star", YELLOW)]),
        label("Head", "JOIN THE TOURNAMENT", 60, YELLOW, True, box=(860, 100), pos=(0, 110), outline=3),
        label("Reward", "", 44, WHITE, False, box=(820, 170), pos=(0, -40)),
        clicks(button("PayButton", "Pay 10 Zorit", [comp("MyLeaderboardManager", "EnrollTournament")],
                      amin=(0.5, 0), size=(620, 150), pos=(0, 95), font=58)),
    ], active=False)
    kids = [
        close_button(p),
        title("TOURNAMENT"),
        node("PrizePill", (0.5, 1), None, (520, 90), (0, -330), [image(GOLD, 45, shadow=8, gradient=0.2, raycast=False)],
             [label("Prize", "17000 SATS", 48, NAVY, True, box=(500, 86))]),
        full("Screen", [], [standings, low, offer]),
        clicks(button("AllTimeButton", "ALL-TIME TOP 10", [ctl("OpenPanel", path("RanksPage"))],
                      amin=(0.5, 0), size=(600, 120), pos=(0, 110), color=BLUE, text_color=WHITE, font=48)),
    ]
    return page(p, kids)


def make_ranks():
    p = "RanksPage"
    rows = []
    for i in range(10):
        y = 470 - i * 100
        rows.append(node(f"Row{i}", (0.5, 0.5), None, (880, 88), (0, y), [image([1, 1, 1, 0.06 if i % 2 else 0.1], 26, raycast=False)], [
            label("Rank", "", 42, YELLOW, True, amin=(0, 0.5), box=(110, 70), pos=(75, 0)),
            label("Name", "-", 40, WHITE, False, amin=(0, 0.5), box=(500, 70), pos=(390, 0), align="MiddleLeft"),
            label("Score", "", 42, WHITE, True, amin=(1, 0.5), box=(220, 70), pos=(-130, 0), align="MiddleRight")]))
    r = lambda i, k: rel(p, "Board", f"Row{i}", k)  # noqa: E731
    manager = {"type": "LeaderboardManager", "RankTxt": [r(i, "Rank") for i in range(10)],
               "NameTxt": [r(i, "Name") for i in range(10)], "ScoreTxt": [r(i, "Score") for i in range(10)],
               "WinnerTxt": rel(p, "Winner", "Name"), "URankTxt": rel(p, "Me", "Rank"),
               "UNameTxt": rel(p, "Me", "Name"), "UScoreTxt": rel(p, "Me", "Score")}
    relay = {"type": "OnEnableScriptLeaderboard", "DelayTime": 0.1,
             "InvokeFunc": [tcall(rel(p), "LeaderboardManager", "GetTopPlayers")]}
    kids = [
        close_button(p),
        title("ALL-TIME TOP 10"),
        node("Winner", (0.5, 1), None, (700, 100), (0, -340), [image(GOLD, 50, shadow=8, gradient=0.2, raycast=False)], [
            node("Crown", (0, 0.5), None, (70, 70), (60, 0), [sprite("star", NAVY)]),
            label("Name", "-", 48, NAVY, True, box=(560, 90), pos=(30, 0))]),
        node("Board", (0.5, 0.5), None, (900, 1020), (0, -10), [image([0, 0, 0, 0.25], 30, raycast=False)], rows),
        card("Me", (0, -620), (900, 120), [
            label("Rank", "-", 50, YELLOW, True, amin=(0, 0.5), box=(140, 90), pos=(90, 0)),
            label("Name", "YOU", 42, WHITE, True, amin=(0, 0.5), box=(460, 80), pos=(400, 0), align="MiddleLeft"),
            label("Score", "", 50, WHITE, True, amin=(1, 0.5), box=(220, 90), pos=(-130, 0), align="MiddleRight"),
        ], color=[1, 0.82, 0.25, 0.14]),
    ]
    return page(p, kids, [manager, relay])


# --- Wheel ------------------------------------------------------------------------------------------------

PIECE = ("WheelPage", "WheelArea", "PieceTemplate")


def wheel_piece_template():
    """One piece: a 45-degree slice pointing left from the centre; the pointer sits on top, and a piece
    is under it when its own rotation plus the wheel's is -90 degrees, so its contents turn by +90."""
    radius = 380
    base = 2 * radius * math.tan(math.radians(22.5))
    return {"name": "PieceTemplate", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "sizeDelta": [10, 10], "anchoredPosition": [0, 0]},
        {"type": "PieceObject", "backgroundImage": rel(*PIECE, "Slice"), "rewardIcon": rel(*PIECE, "Content", "Icon"),
         "rewardAmount": rel(*PIECE, "Content", "Amount")}], "children": [
        {"name": "Slice", "rotation": [0, 0, -90], "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "sizeDelta": [base, radius], "anchoredPosition": [-radius / 2, 0]},
            {"type": "Image", "sprite": "triangle", "color": WHITE, "raycastTarget": False}]},
        # The pin the pointer's trigger meets when this piece passes under it.
        {"name": "Pin", "tag": "PinPoint", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "sizeDelta": [20, 20], "anchoredPosition": [-radius + 20, 0]},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 40, "isTrigger": True}]},
        {"name": "Content", "rotation": [0, 0, 90], "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "sizeDelta": [180, 220], "anchoredPosition": [-270, 0]}], "children": [
            node("Icon", (0.5, 0.5), None, (84, 84), (0, 40), [sprite("sats")]),
            label("Amount", "0", 46, WHITE, True, box=(180, 70), pos=(0, -35), outline=3)]},
    ]}


def make_wheel():
    p = "WheelPage"
    w = lambda *k: rel(p, *k)  # noqa: E731
    pieces = [{"rewardCategory": cat, "backgroundColor": colour, "rewardIcon": ICONS[cat], "rewardAmount": amount,
               "rewardChance": chance, "confetiIcon": "star"} for cat, amount, chance, colour in WHEEL]
    controller = {"type": "FortuneWheel.GameController", "PiecesOfWheel": pieces,
                  "wheelParent": w("WheelArea", "Wheel"), "piecePrefab": w("WheelArea", "PieceTemplate"),
                  "categoryIcons": [{"category": c, "rewardIcon": i} for c, i in ICONS.items()],
                  "controlResultReward": WHEEL_TABLE["controlResultReward"], "turnCost": 0, "maxLerpRotationTime": 5,
                  "turnButton": w("SpinButton"), "popupPanel": w("Popup"),
                  "rewardImageHeader": w("Header", "Icon"), "rewardTextHeader": w("Header", "Amount"),
                  "rewardImagePopup": w("Popup", "Card", "Icon"), "rewardTextPopup": w("Popup", "Card", "Amount"),
                  "turnCostText": w("Cost", "Value"), "confetiEffect": w("Confetti"), "WheelPanel": w(),
                  "statusText": w("Status")}
    wheel_area = node("WheelArea", (0.5, 0.5), None, (860, 860), (0, 90), [], [
        node("Rim", (0.5, 0.5), None, (840, 840), (0, 0), [image(GOLD, 420, shadow=24, raycast=False)]),
        node("Back", (0.5, 0.5), None, (790, 790), (0, 0), [image(NAVY, 395, raycast=False)]),
        node("Wheel", (0.5, 0.5), None, (10, 10), (0, 0), []),
        node("Hub", (0.5, 0.5), None, (150, 150), (0, 0), [image(GOLD, 75, shadow=10, gradient=0.3, raycast=False)],
             [node("Star", (0.5, 0.5), None, (90, 90), (0, 0), [sprite("star", NAVY)])]),
        {"name": "Pointer", "rotation": [0, 0, 180], "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
             "sizeDelta": [110, 120], "anchoredPosition": [0, -20]},
            {"type": "Image", "sprite": "triangle", "color": CORAL, "raycastTarget": False},
            # Held in place, but dynamic: the pins (kinematic, turned by the wheel) only meet dynamic bodies.
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "constraints": 7},
            {"type": "CircleCollider2D", "radius": 30, "isTrigger": True, "offset": [0, 20]},
            {"type": "Animator"}, {"type": "Stopper"}]},
        wheel_piece_template(),
    ])
    # Nearly opaque: the page's own close button must not show (or seem to work) under the prize's card.
    popup = full("Popup", [image([0.02, 0.03, 0.08, 0.95])], [
        node("Card", (0.5, 0.5), None, (860, 900), (0, 0), [image(SOLID, 48, shadow=24, gradient=0.12)], [
            label("Head", "YOU WON!", 84, YELLOW, True, amin=(0.5, 1), box=(800, 130), pos=(0, -110), outline=4),
            node("Icon", (0.5, 0.5), None, (200, 200), (0, 110), [sprite("sats")]),
            label("Amount", "0", 96, WHITE, True, box=(600, 130), pos=(0, -50), outline=4),
            clicks(button("ClaimButton", "CLAIM", [tcall(w(), "FortuneWheel.GameController", "ClaimReward")],
                          amin=(0.5, 0), size=(560, 140), pos=(0, 220), font=60)),
            clicks(button("VideoButton", "CLAIM WITH VIDEO", [tcall(w(), "FortuneWheel.GameController", "CallRewardedAd")],
                          amin=(0.5, 0), size=(560, 120), pos=(0, 70), color=BLUE, text_color=WHITE, font=46)),
            # Closes the wheel without claiming: the prize is given up.
            clicks(button("CloseButton", "X", [tcall(w(), "FortuneWheel.GameController", "ClosePanel")], amin=(1, 1),
                          size=(100, 100), pos=(-70, -70), color=[1, 1, 1, 0.9], font=48)),
        ])], active=False)
    kids = [
        clicks(button("CloseButton", "X", [tcall(w(), "FortuneWheel.GameController", "ClosePanel")], amin=(1, 1),
                      size=(120, 120), pos=(-90, -96), color=[1, 1, 1, 0.9], font=54)),
        title("LUCKY WHEEL"),
        node("Header", (0.5, 1), None, (420, 110), (0, -340), [], [
            node("Icon", (0, 0.5), None, (80, 80), (70, 0), [sprite("sats")], active=False),
            label("Amount", "", 56, YELLOW, True, box=(260, 100), pos=(40, 0), active=False)]),
        wheel_area,
        # The currency bar: what the wheel pays into (its elements show when a piece pays that kind).
        node("CurrencyBar", (0.5, 0), None, (420, 96), (0, 530),
             [{"type": "UIProfileController", "UIProfileElements": [
                 {"rewardType": "Money", "UIElement": w("CurrencyBar", "Sats")}]}], [
            node("Sats", (0.5, 0.5), None, (420, 96), (0, 0), [image([0, 0, 0, 0.35], 48, raycast=False)], [
                node("Icon", (0.5, 0.5), None, (70, 70), (-150, 0), [sprite("sats")]),
                node("Value", (0.5, 0.5), None, (300, 86), (40, 0),
                     [{"type": "Text", "text": "0 sats", "fontSize": 48, "color": WHITE, "bold": True,
                       "alignment": "MiddleCenter", "raycastTarget": False}, {"type": "SatsBalanceText"}])],
                 active=False)]),
        clicks(button("SpinButton", "SPIN", [tcall(w(), "FortuneWheel.GameController", "TurnWheel")], amin=(0.5, 0),
                      size=(560, 170), pos=(0, 360), font=74)),
        node("Cost", (0.5, 0), None, (400, 60), (0, 230), [], [
            label("Caption", "Spin cost:", 36, [1, 1, 1, 0.7], False, box=(240, 60), pos=(-50, 0), align="MiddleRight"),
            label("Value", "0", 36, [1, 1, 1, 0.7], True, box=(120, 60), pos=(130, 0), align="MiddleLeft")]),
        label("Status", "Win sats with a free spin!", 40, WHITE, True, amin=(0.5, 0), box=(960, 70), pos=(0, 150)),
        node("Confetti", (0.5, 0.5), None, (10, 10), (0, 100), [{
            "type": "ParticleSystem", "playOnAwake": False, "burstCount": 60, "startSpeed": 900, "startSize": 30,
            "startLifetime": 1.2, "variation": 0.5, "gravityModifier": 80, "drag": 0.5, "spin": 300, "shrink": True,
            "texture": "star", "colors": [YELLOW, GREEN, CORAL, BLUE, WHITE]}]),
        popup,
    ]
    return page(p, kids, [controller])


# --- Tutorial and offline panel -----------------------------------------------------------------------------

def make_tutorial():
    p = "TournamentTutorial"
    return full(p, [image([0.02, 0.03, 0.08, 0.9])], [
        node("Card", (0.5, 0.5), None, (920, 860), (0, 0), [image(SOLID, 48, shadow=24, gradient=0.12)], [
            node("Icon", (0.5, 1), None, (170, 170), (0, -120), [sprite("star", YELLOW)]),
            label("Head", "TOURNAMENTS", 74, YELLOW, True, box=(860, 110), pos=(0, 150), outline=3),
            label("Body", "Pay a small Zorit fee to enter the\nweekly tournament. Beat your best score\n"
                  "to climb the board: the top player\nwins 17000 sats!", 38, WHITE, False, box=(860, 260),
                  pos=(0, -40)),
            clicks(button("GotIt", "GOT IT", [comp("MyLeaderboardManager", "CloseTutorial")], amin=(0.5, 0),
                          size=(440, 140), pos=(0, 70), font=60)),
        ])], active=False)


def make_offline():
    return full("OfflinePanel", [image([0.02, 0.03, 0.08, 0.88])], [
        node("Card", (0.5, 0.5), None, (900, 640), (0, 0), [image(SOLID, 48, shadow=24, border=4, border_color=CORAL)], [
            node("Icon", (0.5, 1), None, (160, 160), (0, -110), [sprite("cross", CORAL)]),
            label("Head", "NO INTERNET CONNECTION", 52, CORAL, True, box=(860, 100), pos=(0, 40), outline=3),
            label("Body", "Check your connection.\nWe keep trying and close this on our own.", 42, WHITE, False,
                  box=(840, 160), pos=(0, -110)),
        ])], active=False)


# --- Mounting on the online controller --------------------------------------------------------------------

PAGES = ["ReferPage", "SharePage", "FollowPage", "TournamentPage", "RanksPage", "WheelPage",
         "TournamentTutorial", "OfflinePanel"]


def component(o, type_name, fields):
    comps = [c for c in o["components"] if c["type"] != type_name]
    comps.append(dict({"type": type_name}, **fields))
    o["components"] = comps


# The hand-written parts of the two mounting templates.
HANDWRITTEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "online")


def load_handwritten(name):
    with open(os.path.join(HANDWRITTEN, name)) as f:
        return json.load(f)


def make_mounts():
    doc = load_handwritten("online_controller.json")
    o = doc["object"]
    for c in o["components"]:
        if c["type"] == "PlayfabGameController":
            c.update({
                "SharePanel": path("SharePage"), "LuckyWheelPanel": path("WheelPage"),
                "LeaderboardPanel": path("TournamentPage"), "ReferPanel": path("ReferPage"),
                "FollowAndWinPanel": path("FollowPage"), "go_leaderboard": path("TournamentPage", "Screen"),
                "lowBalanceText": path("TournamentPage", "Screen", "LowBalance", "Text"),
                "entryFeeText": path("TournamentPage", "Screen", "EntryOffer", "PayButton", "Label"),
                "entryRewardText": path("TournamentPage", "Screen", "EntryOffer", "Reward"),
                "winningPrizeText": path("TournamentPage", "PrizePill", "Prize"),
                # The standing and the countdown of the current tournament load with the login.
                "WannaUseLeaderboard": True})
    r = lambda *k: path("ReferPage", *k)  # noqa: E731
    component(o, "ReferralCodeDemo", {
        "redeem": r("RedeemGroup", "RedeemButton"), "redeemedReferralPanel": r("RedeemedPanel"),
        "inputReferralCode": r("RedeemGroup", "CodeField"), "myReferralCode": r("CodeCard", "CodeBox", "Code"),
        "redeemGroup": r("RedeemGroup"), "badgeName": "referralBadge", "errorMsg": r("RedeemGroup", "Message")})
    s = lambda *k: path("TournamentPage", "Screen", "Standings", *k)  # noqa: E731
    component(o, "MyLeaderboardManager", {
        "leaderboardTutorial": path("TournamentTutorial"), "leaderboardContainer": s("List", "Rows"),
        "leaderboardScoreUI": s("RowTemplate"), "URankTxt": s("Me", "Rank"), "UScoreTxt": s("Me", "Score"),
        "daysText": s("Countdown", "Days"), "HoursText": s("Countdown", "Hours"),
        "MinutesText": s("Countdown", "Minutes"), "SecondsText": s("Countdown", "Seconds"),
        "LeaderboardPanel": s(), "EntryFee": path("TournamentPage", "Screen", "EntryOffer")})
    component(o, "InternetChecking", {"InternetConnectionPanel": path("OfflinePanel"), "checkInterval": 5})
    # The pages keep the places the hand-written file gives them among its children (the later ones draw
    # over the earlier ones); a page it does not place goes last.
    kids = o.setdefault("children", [])
    placed = {k.get("name") for k in kids}
    kids += [{"name": name, "template": f"templates/online/panels/{name}.json"} for name in PAGES
             if name not in placed]
    write("templates/online/online_controller.json", doc)

    doc = load_handwritten("balance_header.json")
    for row in doc["object"]["children"]:
        for b in row.get("children", []):
            if b["name"] == "RanksButton":
                for c in b["components"]:
                    if c["type"] == "Button":
                        c["onClick"] = [{"component": "fetchBalance", "method": "OpenTournament", "args": [],
                                         "target": "BalanceHeader"}]
    # The header's tournament part: once the player's name is known it shows the countdown holder.
    component(doc["object"], "MainMenuLeaderboard", {})
    write("templates/online/balance_header.json", doc)


def make_menu_panels():
    for name, o in (("ReferPage", make_refer()), ("SharePage", make_share()), ("FollowPage", make_follow()),
                    ("TournamentPage", make_tournament()), ("RanksPage", make_ranks()), ("WheelPage", make_wheel()),
                    ("TournamentTutorial", make_tutorial()), ("OfflinePanel", make_offline())):
        o["active"] = False
        write(f"templates/online/panels/{name}.json", {"object": o})
    make_mounts()


if __name__ == "__main__":
    make_menu_panels()
    print("wrote templates/online/panels/, online_controller.json and balance_header.json")
