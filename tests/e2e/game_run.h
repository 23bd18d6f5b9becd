// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

// Runs the real game binary headless in a scratch folder of its own, as a player's scripted session.
class GameRun {
public:
    GameRun() {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("quorvik_e2e_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "user");
    }
    ~GameRun() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    // A copy of the game's data in this run's folder, to break on purpose.
    std::filesystem::path CopyData() const {
        const std::filesystem::path data = dir_ / "data";
        std::filesystem::copy(QUORVIK_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
        return data;
    }
    std::string UserDir() const { return (dir_ / "user").string(); }
    // A copy of the game's data whose fighting regions roll every step with this chance out of 1001 (the
    // town stays quiet): 0 for a walk that no random fight may stop, whatever the seed and the draws
    // the content makes before it.
    std::filesystem::path CopyDataWithFightChance(int chance) const {
        const std::filesystem::path data = CopyData();
        const std::filesystem::path world = data / "scenes/world.json";
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(world));
        SetFightChance(scene, chance);
        std::ofstream(world) << scene.dump(2);
        return data;
    }

    // Returns the exit code; stdout and stderr are kept for Output().
    int Run(const std::string& arguments, const std::string& dataDir = QUORVIK_SOURCE_DIR "/data") {
        const std::string command = std::string(QUORVIK_BINARY) + " --headless --data '" + dataDir +
                                    "' --user-dir '" + UserDir() + "' " + arguments + " >'" +
                                    Path("output.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return Read("output.txt"); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    nlohmann::json Dump(const std::string& name) const { return nlohmann::json::parse(Read(name)); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

private:
    static void SetFightChance(nlohmann::json& node, int chance) {
        if (node.is_object())
            for (const char* table : {"randomEncounters", "extraRandomEncounters"})
                if (node.contains(table))
                    for (auto& row : node[table])
                        if (row["chance"] != 0) row["chance"] = chance;
        if (node.is_object() || node.is_array())
            for (auto& child : node) SetFightChance(child, chance);
    }

    std::filesystem::path dir_;
};

// Replaces the first `from` in a text file; false when it is not there.
inline bool ReplaceInFile(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const auto at = content.find(from);
    if (at == std::string::npos) return false;
    content.replace(at, from.size(), to);
    std::ofstream(file) << content;
    return true;
}
