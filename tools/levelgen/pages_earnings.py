#!/usr/bin/env python3
"""Writes the earnings page (templates/online/earnings_page.json): the player's ledger a page at a time, the
day's redemption meter, the withdrawals waiting to be booked and the runs being checked. The hand-written
online controller (tools/levelgen/online/online_controller.json) mounts it as "EarningsPage"; the HISTORY
buttons of the balance header and the withdraw page open it.

Run from anywhere: python3 tools/levelgen/pages_earnings.py [OUT_DIR] (scenegen.py runs it too).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenegen  # noqa: E402
from scenegen import BLUE, GREEN, WHITE, YELLOW, button, full, image, label, node, sprite, write  # noqa: E402

CTRL = "OnlineController"
PAGE = "EarningsPage"
ROOT = PAGE  # paths inside a template start at its own root
PANEL = f"{ROOT}/Panel"
CARD = f"{PANEL}/Card"
DEEP = "#0f1530"
DIM_TEXT = "#ffffffb3"
SOLID = [0.114, 0.145, 0.251, 1]
ROWS = 8
ROW_H = 112
FIRST_ROW = -450


def call(method):
    return {"component": "EarningsPage", "method": method, "args": [], "target": ROOT}


def row(i):
    y = FIRST_ROW - i * ROW_H
    base = f"{CARD}/Rows/Row{i}"
    stripe = [1, 1, 1, 0.05] if i % 2 == 0 else [1, 1, 1, 0.0]
    return node(f"Row{i}", (0.5, 1), None, (900, ROW_H - 8), (0, y), [image(stripe, 18, raycast=False)], [
        label("When", "", 32, DIM_TEXT, False, amin=(0, 0.5), box=(230, 80), pos=(135, 0), align="MiddleLeft"),
        label("What", "", 36, WHITE, False, amin=(0, 0.5), box=(430, 90), pos=(480, 0), align="MiddleLeft"),
        label("Amount", "", 42, YELLOW, True, amin=(1, 0.5), box=(150, 80), pos=(-145, 0), align="MiddleRight"),
        node("Icon", (1, 0.5), None, (56, 56), (-40, 0), [sprite("sats")], active=False),
    ]), base


def card():
    rows, bases = zip(*(row(i) for i in range(ROWS)))
    meter = node("Meter", (0.5, 1), None, (760, 40), (0, -300), [image(DEEP, 20, raycast=False)], [
        node("Fill", (0, 0), (1, 1), (0, 0), (0, 0),
             [dict(image(GREEN, 20, raycast=False), imageType="Filled", fillMethod="Horizontal", fillAmount=0)])])
    children = [
        label("Title", "EARNINGS", 80, YELLOW, True, amin=(0.5, 1), box=(640, 130), pos=(0, -90), outline=3),
        button("CloseButton", "\u2715", [call("Close")], amin=(1, 1), size=(110, 110), pos=(-70, -70),
               color=[1, 1, 1, 0.14], text_color=WHITE, font=54),
        label("MeterText", "REDEEMED TODAY 0/200", 40, WHITE, True, amin=(0.5, 1), box=(760, 60), pos=(0, -230)),
        meter,
        label("NextDay", "", 32, DIM_TEXT, False, amin=(0.5, 1), box=(860, 56), pos=(0, -360)),
        node("Rows", (0, 0), (1, 1), (0, 0), (0, 0), [], list(rows)),
        label("Waiting", "", 30, YELLOW, False, amin=(0.5, 0), box=(880, 120), pos=(0, 290)),
        label("Status", "", 32, DIM_TEXT, False, amin=(0.5, 0), box=(520, 56), pos=(0, 195)),
        button("PrevButton", "NEWER", [call("PreviousPage")], amin=(0.5, 0), size=(380, 120), pos=(-210, 70),
               color=BLUE, text_color=WHITE, font=46, active=False),
        button("NextButton", "OLDER", [call("NextPage")], amin=(0.5, 0), size=(380, 120), pos=(210, 70),
               color=BLUE, text_color=WHITE, font=46, active=False),
    ]
    return node("Card", (0.5, 0.5), None, (980, 1640), (0, -40), [image(SOLID, 48, shadow=24, gradient=0.12)],
                children), bases


def earnings_page():
    body, bases = card()
    panel = full("Panel", [image([0.02, 0.03, 0.08, 0.85])], [body], active=False)
    component = {
        "type": "EarningsPage",
        "Panel": PANEL,
        "RowObj": list(bases),
        "WhenTxt": [f"{b}/When" for b in bases],
        "WhatTxt": [f"{b}/What" for b in bases],
        "AmountTxt": [f"{b}/Amount" for b in bases],
        "IconImg": [f"{b}/Icon" for b in bases],
        "MeterTxt": f"{CARD}/MeterText",
        "MeterFill": f"{CARD}/Meter/Fill",
        "NextDayTxt": f"{CARD}/NextDay",
        "WaitingTxt": f"{CARD}/Waiting",
        "StatusTxt": f"{CARD}/Status",
        "PrevButton": f"{CARD}/PrevButton",
        "NextButton": f"{CARD}/NextButton",
    }
    return {"object": full(PAGE, [component], [panel])}


def make_earnings_page():
    write("templates/online/earnings_page.json", earnings_page())


if __name__ == "__main__":
    if len(sys.argv) > 1:
        scenegen.ROOT = os.path.abspath(sys.argv[1])
    make_earnings_page()
    print("wrote templates/online/earnings_page.json")
