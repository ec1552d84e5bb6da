#!/usr/bin/env python3
"""Writes the cash-out screens: the withdraw page with its wallet-app screen, the notice panels and the
payment-service login object. The online controller (templates/online/online_controller.json, written by
pages_menu_panels.py from its hand-written part in tools/levelgen/online/)
mounts the first two as "WithdrawPage" and "Toasts" and points its withdraw fields into them; the boot scene
places the login object.

Run from anywhere: python3 tools/levelgen/pages_cashout.py (scenegen.py runs it too).
The pages live under the online controller (OnlineController, a canvas that survives scene loads), so
they are reachable from every scene that shows the balance header.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenegen  # noqa: E402
from scenegen import (BLUE, CORAL, GREEN, NAVY, WHITE, YELLOW, button, full, image, label, node,  # noqa: E402
                      rect, text, write)

CTRL = "OnlineController"
PAGE = "WithdrawPage"
MOUNTED = f"{CTRL}/{PAGE}"
DEEP = "#0f1530"
DIM_TEXT = "#ffffffb3"
SOLID = [0.114, 0.145, 0.251, 1]  # the page colour, opaque: nothing below a card shows through


def tcall(target, component, method, *args):
    """A bound call; targets are paths inside this template, None takes the type's registered instance."""
    c = {"component": component, "method": method, "args": list(args)}
    if target:
        c["target"] = target
    return c


def clicks(o):
    """The online controller's template loads with the online types only, so its buttons carry no sound."""
    return o


def card(name, size, pos=(0, 0), children=(), active=True, border=None):
    img = image(SOLID, 48, shadow=24, gradient=0.12)
    if border:
        img["borderWidth"] = 4
        img["borderColor"] = border
    return node(name, (0.5, 0.5), None, size, pos, [img], children, active=active)


def close_button(target, component, method):
    return clicks(button("CloseButton", "\u2715", [tcall(target, component, method)], amin=(1, 1), size=(110, 110),
                         pos=(-70, -70), color=[1, 1, 1, 0.14], text_color=WHITE, font=54))


def amount_field(name, root, pos):
    return node(name, (0.5, 1), None, (720, 130), pos,
                [image(DEEP, 36, border=4, border_color=YELLOW),
                 {"type": "InputField", "textComponent": f"{root}/{name}/Text",
                  "placeholder": f"{root}/{name}/Placeholder", "characterLimit": 12, "contentType": "DecimalNumber"}],
                [node("Text", (0, 0), (1, 1), (-60, 0), (0, 0),
                      [dict(text("", 56, WHITE, True, "MiddleCenter"), horizontalOverflow="Overflow")]),
                 node("Placeholder", (0, 0), (1, 1), (-60, 0), (0, 0), [text("Amount", 50, "#ffffff66", False)])])


def withdraw_card():
    base = f"{PAGE}/Card"
    bar = node("Bar", (0.5, 1), None, (760, 56), (0, -640),
               [image(DEEP, 28, raycast=False),
                {"type": "Slider", "minValue": 0, "maxValue": 1, "interactable": False,
                 "fillRect": f"{base}/Bar/Fill"}],
               [node("Fill", (0, 0), (1, 1), (0, 0), (0, 0), [image(GREEN, 28, gradient=0.3, raycast=False)]),
                label("FillText", "0/200", 40, WHITE, True, amin=(0.5, 0.5), box=(400, 56), outline=2)])
    timer_bar = node("TimerBar", (0.5, 1), None, (760, 18), (0, -895), [image([1, 1, 1, 0.12], 9, raycast=False)],
                     [node("Fill", (0, 0), (1, 1), (0, 0), (0, 0),
                           [dict(image(YELLOW, 9, raycast=False), type="Image", imageType="Filled",
                                 fillMethod="Horizontal", fillAmount=0)])])
    children = [
        label("Title", "REDEEM SATS", 74, YELLOW, True, amin=(0.5, 1), box=(700, 140), pos=(0, -100), outline=3),
        close_button(None, "PlayfabGameController", "CloseWithdrawPanel"),
        node("BalancePill", (0.5, 1), None, (560, 130), (0, -270), [image(DEEP, 65, raycast=False)], [
            node("Icon", (0, 0.5), None, (88, 88), (70, 0), [{"type": "Image", "sprite": "sats", "color": WHITE,
                                                              "raycastTarget": False, "preserveAspect": True}]),
            label("Value", "0 sats", 60, WHITE, True, amin=(0.5, 0.5), box=(380, 110), pos=(40, 0))]),
        label("Linked", "Not linked to ZEBEDEE yet", 38, DIM_TEXT, False, amin=(0.5, 1), box=(820, 60),
              pos=(0, -390)),
        label("TodayCaption", "REDEEMED TODAY", 40, WHITE, True, amin=(0.5, 1), box=(760, 60), pos=(0, -560)),
        bar,
        label("DayNotice", "Your cash-out day starts with your first withdrawal", 34, DIM_TEXT, False, amin=(0.5, 1),
              box=(860, 84), pos=(0, -714)),
        label("TimerLabel", "*You can withdraw 200 sats in a day.", 36, YELLOW, True, amin=(0.5, 1), box=(860, 70),
              pos=(0, -815)),
        timer_bar,
        clicks(button("WithdrawButton", "WITHDRAW", [tcall(None, "PlayfabGameController", "WithdrawAll")],
                      amin=(0.5, 0), size=(640, 160), pos=(0, 250), font=64)),
        clicks(button("WalletButton", "WALLET APP", [tcall(None, "PlayfabGameController", "OpenWalletScreen")],
                      amin=(0.5, 0), size=(420, 120), pos=(-200, 90), color=BLUE, text_color=WHITE, font=46)),
        clicks(button("HistoryButton", "HISTORY", [tcall(None, "EarningsPage", "Open")],
                      amin=(0.5, 0), size=(340, 120), pos=(220, 90), color=BLUE, text_color=WHITE, font=46)),
    ]
    return node("Card", (0.5, 0.5), None, (940, 1320), (0, -60),
                [image(SOLID, 48, shadow=24, gradient=0.12),
                 {"type": "TimeCashOutMnager", "timeLabel": f"{base}/TimerLabel",
                  "timerButton": f"{base}/WithdrawButton", "_progress": f"{base}/TimerBar/Fill",
                  "hours": 4, "minutes": 0, "seconds": 0, "DataName": "CashOutStart", "DataName_2": "CashOutDay"},
                 {"type": "DayChecker", "remainingTimeText": f"{base}/DayNotice"}],
                children)


def notice():
    return full("Notice", [image([0.02, 0.03, 0.08, 0.7])], [
        card("Card", (860, 560), (0, 0), [
            label("Headline", "WITHDRAW", 64, YELLOW, True, amin=(0.5, 1), box=(780, 100), pos=(0, -80), outline=2),
            label("Message", "", 46, WHITE, True, amin=(0.5, 0.5), box=(780, 200), pos=(0, 20)),
            clicks(button("OkButton", "OK", [tcall(None, "PlayfabGameController", "CloseNotice")], amin=(0.5, 0),
                          size=(420, 130), pos=(0, 85), font=56))], border=YELLOW)], active=False)


def wallet_screen():
    root = f"{PAGE}/WalletScreen"
    mounted = root
    amount = card("AmountPanel", (900, 1000), (0, 0), [
        label("Title", "WALLET APP", 80, YELLOW, True, amin=(0.5, 1), box=(820, 130), pos=(0, -90), outline=3),
        close_button(mounted, "MainScriptZoritWallet", "DisableAllPanel"),
        label("Hint", "Send points or Zorit to your wallet app", 38, DIM_TEXT, False, amin=(0.5, 1), box=(820, 60),
              pos=(0, -200)),
        amount_field("AmountField", f"{root}/AmountPanel", (0, -290)),
        node("Currency", (0.5, 1), None, (720, 120), (0, -470), [], [
            clicks(button("SatsButton", "SATS", [tcall(mounted, "MainScriptZoritWallet", "SelectCurrency", "SATS")],
                          amin=(0.5, 0.5), size=(300, 110), pos=(-170, 0), color=YELLOW, font=48)),
            clicks(button("ZoritButton", "ZRT", [tcall(mounted, "MainScriptZoritWallet", "SelectCurrency", "ZRT")],
                          amin=(0.5, 0.5), size=(300, 110), pos=(170, 0), color=GREEN, font=48))]),
        node("Chosen", (0.5, 1), None, (720, 70), (0, -590), [], [
            label("Caption", "Currency:", 40, DIM_TEXT, False, amin=(0.5, 0.5), box=(300, 70), pos=(-160, 0),
                  align="MiddleRight"),
            label("Value", "SATS", 44, WHITE, True, amin=(0.5, 0.5), box=(200, 70), pos=(110, 0),
                  align="MiddleLeft")]),
        label("Error", "", 40, CORAL, True, amin=(0.5, 1), box=(800, 64), pos=(0, -670), active=False),
        label("Whole", "Whole units are sent: 7.9 sends 7", 34, DIM_TEXT, False, amin=(0.5, 1), box=(800, 56),
              pos=(0, -750)),
        clicks(button("SendButton", "SEND", [tcall(mounted, "MainScriptZoritWallet", "AmountValidate")],
                      amin=(0.5, 0), size=(560, 150), pos=(0, 95), font=60)),
    ])
    install = card("InstallPanel", (900, 760), (0, 0), [
        label("Title", "GET THE APP", 76, YELLOW, True, amin=(0.5, 1), box=(820, 130), pos=(0, -90), outline=3),
        close_button(mounted, "MainScriptZoritWallet", "DisableAllPanel"),
        label("Body", "The wallet app is not installed on this phone.\nInstall it, then send again.", 42, WHITE,
              False, amin=(0.5, 0.5), box=(800, 200), pos=(0, 40)),
        clicks(button("StoreButton", "OPEN STORE", [tcall(None, "PlayfabGameController", "OpenWalletApponStore")], amin=(0.5, 0),
                      size=(560, 150), pos=(0, 95), color=BLUE, text_color=WHITE, font=56)),
    ], active=False)
    message = card("MessagePanel", (900, 700), (0, 0), [
        label("Header", "", 70, YELLOW, True, amin=(0.5, 1), box=(820, 120), pos=(0, -100), outline=3),
        label("Body", "", 44, WHITE, False, amin=(0.5, 0.5), box=(800, 220), pos=(0, 30)),
        clicks(button("OkButton", "OK", [tcall(mounted, "MainScriptZoritWallet", "DisableAllPanel")],
                      amin=(0.5, 0), size=(420, 130), pos=(0, 90), font=56)),
    ], active=False)
    # Dark enough that the withdraw card under it (and its X) does not read as part of this page.
    return full("WalletScreen", [image([0.02, 0.03, 0.08, 0.96]), {
        "type": "MainScriptZoritWallet", "withdrawPanel": f"{root}/AmountPanel",
        "messagePanel": f"{root}/MessagePanel", "installPanel": f"{root}/InstallPanel",
        "errorMessage": f"{root}/AmountPanel/Error", "withdrawlAmountInput": f"{root}/AmountPanel/AmountField",
        "dropDownCurrencyText": f"{root}/AmountPanel/Chosen/Value"}],
        [amount, install, message], active=False)


def withdraw_page():
    return {"object": full(PAGE, [image([0.02, 0.03, 0.08, 0.82])], [withdraw_card(), notice(), wallet_screen()])}


def toast_panel(name, pos, size, color, font):
    return node(name, (0.5, 0), None, size, pos, [image(color, 40, shadow=16, raycast=False),
                                                  {"type": "ToastUI", "text": f"Toasts/{name}/Text"}],
                [label("Text", "", font, WHITE, True, amin=(0.5, 0.5), box=(size[0] - 60, size[1] - 30))],
                active=False)


def toasts():
    return {"object": full("Toasts", [
        {"type": "Toast", "ToastUIController": "Toasts"},
        {"type": "ToastUIController", "toastUI": "Toasts/Notice", "PopUpUI": "Toasts/PopUp"}], [
        toast_panel("Notice", (0, 260), (820, 120), [0.06, 0.08, 0.15, 0.92], 40),
        toast_panel("PopUp", (0, 900), (880, 200), NAVY, 50)])}


def zbd_login():
    return {"object": {"name": "ZbdLogin", "components": [
        {"type": "ZBDLoginController", "WannaUseFirebase": True,
         "GamerTagText": f"{MOUNTED}/Card/Linked"},
        {"type": "FireBaseDatabaseController"}]}}


def make_cashout_pages():
    write("templates/online/withdraw_page.json", withdraw_page())
    write("templates/online/toasts.json", toasts())
    write("templates/online/zbd_login.json", zbd_login())


if __name__ == "__main__":
    if len(sys.argv) > 1:
        scenegen.ROOT = os.path.abspath(sys.argv[1])
    make_cashout_pages()
    print("wrote templates/online/withdraw_page.json, toasts.json and zbd_login.json")
