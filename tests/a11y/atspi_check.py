#!/usr/bin/env python3
"""Reads the running Turnwise window through the AT-SPI accessibility bus, as a
screen reader does, and checks that every push button, check box, radio
button, edit box and tab is there with its name (and the reflect-axes dialog,
opened through the bus the same way).

Run by run_atspi_check.sh, which starts the display, the buses and the
program. Exit status 0 when every control is found by name, 1 otherwise.
"""
import sys
import time

import pyatspi

APP_NAME = "Turnwise"

# The roles whose every control must have a name.
CHECKED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_TOGGLE_BUTTON: "toggle button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_TEXT: "edit box",
    pyatspi.ROLE_ENTRY: "edit box",
    pyatspi.ROLE_PAGE_TAB: "tab",
}

MAIN_WINDOW = {
    "edit box": ["Input A", "Input B", "Result", "Precision"],
    "push button": ["Paste into A", "Paste into B", "Copy result", "Move to A", "Move to B",
                    "Swap", "Help", "About", "Exit",
                    # the Vectors page
                    "Add", "Subtract", "Multiply", "Divide", "Dot", "Cross", "Angle",
                    "Normalise", "Reflect", "Length",
                    # the Scalars page
                    "Pi", "Convert", "Sin", "Cos", "Tan",
                    # the Rotations page
                    "Invert", "Rotate Vector"],
    "radio button": ["Radians", "Degrees"],
    "check box": ["Always on top", "Invert"],
    "tab": ["Vectors", "Scalars", "Rotations"],
}
REFLECT_DIALOG = {
    "check box": ["X", "Y", "Z"],
    "push button": ["OK"],
}


def find_app(timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def controls(root):
    """(kind, name, node) of every checked control below root."""
    found = []
    for node, _ in walk(root):
        kind = CHECKED_ROLES.get(node.getRole())
        if kind is not None:
            found.append((kind, node.name, node))
    return found


def window_named(app, name, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.1)
    return None


def check(title, root, expected):
    """Prints the controls of root; returns the list of faults."""
    faults = []
    found = controls(root)
    print(f"{title}: {root.name!r} ({root.getRoleName()})")
    for kind, name, node in found:
        print(f"  {kind:14} {name!r:24} {node.description!r}")
        if not name:
            faults.append(f"{title}: a {kind} without a name")
    for kind, names in expected.items():
        have = [name for k, name, _ in found if k == kind]
        for name in names:
            if name not in have:
                faults.append(f"{title}: no {kind} named {name!r}")
    return faults


def do_action(node):
    action = node.queryAction()
    action.doAction(0)


def show_every_page(root):
    """Selects each page tab in turn and the first one last, as a screen
    reader user moving through the tabs does: a page is built when its tab is
    first shown."""
    tabs = [node for node, _ in walk(root) if node.getRole() == pyatspi.ROLE_PAGE_TAB]
    for tab in reversed(tabs):
        do_action(tab)
        time.sleep(0.3)


def main():
    app = find_app(timeout=20)
    if app is None:
        print(f"no application named {APP_NAME!r} on the accessibility bus", file=sys.stderr)
        return 1
    main_window = window_named(app, APP_NAME)
    if main_window is None:
        print("the main window is not on the bus", file=sys.stderr)
        return 1
    show_every_page(main_window)
    faults = check("main window", main_window, MAIN_WINDOW)

    # Reflect with a vector in A opens the reflect-axes dialog.
    found = {(kind, name): node for kind, name, node in controls(main_window)}
    found[("edit box", "Input A")].queryEditableText().setTextContents("1 2 3")
    do_action(found[("push button", "Reflect")])
    dialog = window_named(app, "Select axes to reflect")
    if dialog is None:
        faults.append("the reflect-axes dialog did not appear on the bus")
    else:
        faults += check("reflect dialog", dialog, REFLECT_DIALOG)
        ok = [node for kind, name, node in controls(dialog) if name == "OK"]
        if ok:
            do_action(ok[0])

    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    print("accessibility check:", "failed" if faults else "passed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
