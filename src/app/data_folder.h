// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the game's data is, for a run without --data: the folder named by $QUORVIK_DATA, else the
// one fixed when the game was built (if any), else the installed data beside the program
// (`programDir` joined with the installed layout's relative path), else, for a program in the build
// tree, the source tree's data/.
// The first that holds a palette wins; $QUORVIK_DATA and the built-in folder are taken as they are.
// None: `looked` lists the folders tried.
std::optional<std::string> FindDataFolder(const std::string& programDir, std::vector<std::string>* looked);

// The folder of the running program; empty when the system does not say.
std::string ProgramFolder();

// The data/ of the source tree the game was built from, for tools that run from the build tree.
std::string SourceDataFolder();
