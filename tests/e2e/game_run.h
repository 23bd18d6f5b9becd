// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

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
    std::string UserDir() const { return (dir_ / "user").string(); }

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
    std::filesystem::path dir_;
};
