// SPDX-License-Identifier: MIT
#include "game/persistence/bestiary_file.h"

#include "game/persistence/save_schema.h"
#include "nrbf/graph_decoder.h"
#include "nrbf/graph_encoder.h"
#include "nrbf/view.h"

// Converts between a list of monster names and the bytes of the bestiary file. Encoding builds a
// graph whose root object holds one string array; decoding reads it back against the same schema,
// class and member names, so these must change together.
nrbf::Result<std::vector<uint8_t>> EncodeBestiary(const std::vector<std::string>& names) {
    nrbf::Graph graph(SaveSchema());
    std::vector<nrbf::NodeId> strings;
    strings.reserve(names.size());
    for (const std::string& name : names) strings.push_back(graph.NewString(name));
    const nrbf::NodeId root = graph.NewObject(kBestiaryClass);
    graph.SetNode(root, kBestiaryMonsters, graph.NewStringArray(std::move(strings)));
    graph.SetRoot(root);
    return nrbf::WriteGraph(graph);
}

nrbf::Result<std::vector<std::string>> DecodeBestiary(std::span<const uint8_t> bytes) {
    auto graph = nrbf::ReadGraph(bytes, SaveSchema(), SaveDecodeOptions(kBestiaryClass));
    if (!graph) return graph.error();
    nrbf::ErrorLog log;
    const nrbf::ArrayView monsters = nrbf::View::Root(*graph, log).GetArray(kBestiaryMonsters);
    std::vector<std::string> names;
    for (std::string_view name : monsters.NonNullStrings()) names.emplace_back(name);
    // Reading through the view records problems in the log instead of returning them, so it is
    // checked only after the names were read.
    if (!log.ok()) return *log.first();
    return names;
}
