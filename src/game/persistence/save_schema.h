// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "nrbf/graph_decoder.h"
#include "nrbf/schema.h"

// Every file the game saves is one MS-NRBF stream whose record classes belong to this library.
// Players' files name it, so it never changes.
inline constexpr const char* kSaveLibrary = "Quorvik, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The longest array a saved game holds is a map's visited flags, one per cell; every other array
// counts things of the content (encounters, characters, items, spells, monster kinds), far fewer.
// A map of 4096 x 4096 cells is far beyond any world of ours, so a longer array is no file of ours,
// and refusing it keeps a walk over a hostile file's elements short.
inline constexpr int32_t kMaxSavedArrayLength = 4096 * 4096;

// The record classes of our save files; built once and shared by every reader and writer.
const std::shared_ptr<const nrbf::Schema>& SaveSchema();

// How every file of the game is read: the root must be a rootClass, and arrays are held to what a
// saved game can hold.
nrbf::DecodeOptions SaveDecodeOptions(std::string rootClass);
