#!/usr/bin/python3
"""Reads the running tool's window as a screen reader does (AT-SPI) and checks it.

    accessible_tree.py OPENED_FILE

The window is a frame named by its caption; the three text boxes have names; the banner is
a link named by what it opens, and its press action opens the home page (the stand-in
opener writes the address it was given to OPENED_FILE)."""
import os
import sys
import time

import pyatspi

CAPTION_START = "Veskar下载助手"


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "veskar-helper":
                for child in app:
                    if child is not None and child.name.startswith(CAPTION_START):
                        return app, child
        time.sleep(0.2)
    sys.exit("the tool's window never appeared on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def main():
    opened_file = sys.argv[1]
    failures = []
    _, window = find_app(time.time() + 60)
    if window.getRole() != pyatspi.ROLE_FRAME:
        failures.append(f"the window's role is {window.getRoleName()}, not frame")

    nodes = list(descendants(window))
    boxes = [n for n in nodes if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]
    names = sorted(n.name for n in boxes)
    expected = sorted(["请输入地址（只需填写最后的提取码）", "整理结果", "临时粘贴区"])
    if names != expected:
        failures.append(f"text boxes named {names}, expected {expected}")

    links = [n for n in nodes if n.getRole() == pyatspi.ROLE_LINK]
    if len(links) != 1 or not links[0].name.startswith("打开作者主页 http://"):
        failures.append(f"the banner: {[(l.name, l.getRoleName()) for l in links]}")
    else:
        action = links[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        press = [i for i, name in enumerate(names) if name.lower() == "press"]
        if not press:
            failures.append(f"the banner has no press action: {names}")
        else:
            action.doAction(press[0])
            deadline = time.time() + 20
            while time.time() < deadline and not os.path.exists(opened_file):
                time.sleep(0.1)
            if not os.path.exists(opened_file):
                failures.append("the banner's press action opened nothing")
            else:
                with open(opened_file, encoding="utf-8") as f:
                    address = f.read().strip()
                if not address.startswith("http://127.0.0.1:"):
                    failures.append(f"the banner opened {address!r}")

    for failure in failures:
        print("FAIL:", failure)
    print("accessible tree:", "bad" if failures else "good", f"({len(nodes)} nodes)")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
