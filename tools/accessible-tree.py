#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints what a screen reader sees of the running program: its accessible tree, read from the
AT-SPI bus, one object a line with its role, name, description and states.

Needs Debian's gir1.2-atspi-2.0 and python3-gi. Without a desktop session, start everything under
a bus of its own and a virtual display:

    dbus-run-session -- xvfb-run -a sh -c \\
        'QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/default/tableau-periodique & sleep 2; \\
         /usr/bin/python3 tools/accessible-tree.py; kill $!'
"""

import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

SHOWN_STATES = (Atspi.StateType.CHECKED, Atspi.StateType.FOCUSED, Atspi.StateType.FOCUSABLE,
                Atspi.StateType.SHOWING)


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for k in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(k)
            if application and application.get_name() == name:
                return application
        time.sleep(0.3)
    return None


def print_tree(node, depth=0):
    line = '{}[{}] "{}"'.format('  ' * depth, node.get_role_name(), node.get_name())
    if node.get_description():
        line += ' — "{}"'.format(node.get_description())
    states = node.get_state_set()
    shown = [state.value_nick for state in SHOWN_STATES if states.contains(state)]
    if shown:
        line += ' ({})'.format(', '.join(shown))
    print(line.replace('\n', ' | '))
    for k in range(node.get_child_count()):
        child = node.get_child_at_index(k)
        if child:
            print_tree(child, depth + 1)


def main():
    application = find_application(sys.argv[1] if len(sys.argv) > 1 else 'tableau-periodique')
    if application is None:
        print('the program is not on the accessibility bus', file=sys.stderr)
        return 1
    print_tree(application)
    return 0


if __name__ == '__main__':
    sys.exit(main())
