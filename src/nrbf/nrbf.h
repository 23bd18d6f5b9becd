// SPDX-License-Identifier: MIT
#pragma once

// Everything of the library in one include.
//
// Reading a saved game:
//     auto schema = std::make_shared<nrbf::Schema>("Game, Version=1.0.0.0");
//     schema->Add("SaveItem", {{"name", nrbf::type::String()}, {"charges", nrbf::type::Int32()}});
//     auto graph = nrbf::ReadGraph(bytes, schema);  // checks every record against the schema
//     if (!graph) return graph.error();
//     nrbf::ErrorLog log;
//     nrbf::View item = nrbf::View::Root(*graph, log);
//     int charges = item.GetInt("charges");  // wrong names or kinds land in the log
//     if (!log.ok()) return *log.first();
//
// Writing one: build a Graph on the same schema (NewObject, SetInt, SetString, NewObjectArray, ...,
// SetRoot) and call nrbf::WriteGraph; the bytes are those .NET's BinaryFormatter writes for it.
//
// Layers: ReadStream/WriteStream keep records exactly as written (the nrbf tool's JSON dumps);
// ReadGraph/DecodeGraph and WriteGraph/EncodeGraph work on checked object graphs.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "nrbf/error.h"
#include "nrbf/graph.h"
#include "nrbf/graph_decoder.h"
#include "nrbf/graph_encoder.h"
#include "nrbf/schema.h"
#include "nrbf/stream_reader.h"
#include "nrbf/stream_writer.h"
#include "nrbf/view.h"
