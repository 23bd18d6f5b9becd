// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

// What a command prints, or nothing when it fails: the benchmarks read Mono's timings this way.
inline std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        if (pclose(pipe) != 0) text.clear();
    }
    return text;
}
