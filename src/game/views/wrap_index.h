// SPDX-License-Identifier: MIT
#pragma once

// A selection stepped past either end of a list of `count` comes round at the other end; an empty
// list keeps 0.
inline int WrapIndex(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }
