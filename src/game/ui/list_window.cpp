// SPDX-License-Identifier: MIT
#include "game/ui/list_window.h"

#include <algorithm>

// Shifts the earlier window only as far as the selection and the list's ends require.
ListWindow PageListWindow(int entries, int selected, int lines, int start) {
    int first = start;
    if (first >= selected) first = selected - 1;
    if (first < 0) first = 0;
    int last = first + lines - 1;
    if (last >= entries) {
        last = entries - 1;
        first = std::max(0, last - lines + 1);
    }
    // With 10 entries, 4 lines, start 0 and selection 5, the window becomes 3 to 6.
    if (selected >= last) {
        last = std::min(selected + 1, entries - 1);
        first = last - lines + 1;
    }
    return {first, last, first > 0, last < entries - 1};
}
