// SPDX-License-Identifier: MIT
#include <iostream>

#include "soak_options.h"
#include "soak_supervisor.h"

// Parses the command line and hands the options to RunSoak; a bad option exits with 2, and help
// exits with 0 before any session starts.
int main(int argc, char** argv) {
    SoakOptions options;
    if (auto error = ParseSoakOptions(argc, argv, options)) {
        std::cerr << "quorvik_soak: " << *error << "\n" << SoakUsage();
        return 2;
    }
    if (options.help) {
        std::cout << SoakUsage();
        return 0;
    }
    return RunSoak(options);
}
