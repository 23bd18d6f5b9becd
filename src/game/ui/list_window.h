// SPDX-License-Identifier: MIT
#pragma once

// Which entries of a list longer than its lines are on screen, and which edge lines carry the
// "more above" and "more below" markers instead of an entry.
struct ListWindow {
    int first = 0;  // the entry on line 0
    int last = 0;   // the entry on the last line
    bool topMarker = false;
    bool bottomMarker = false;
};

// The window over `entries` entries on `lines` lines (entries > lines) that keeps `selected` in view
// with one entry of context above and below, starting from the window `start` that an earlier list
// left behind. A window running past the end (an item just removed, a longer list before) is pulled
// back inside, so no entry beyond the list is ever shown.
ListWindow PageListWindow(int entries, int selected, int lines, int start);
