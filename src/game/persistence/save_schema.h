// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "nrbf/schema.h"

// Every file the game saves is one MS-NRBF stream whose record classes belong to this library.
inline constexpr const char* kSaveLibrary = "Quorvik, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The record classes of our save files; built once and shared by every reader and writer.
const std::shared_ptr<const nrbf::Schema>& SaveSchema();
