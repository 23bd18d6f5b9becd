// SPDX-License-Identifier: MIT
// nrbf dump FILE         prints any MS-NRBF stream as JSON
// nrbf build FILE OUT    writes the stream a JSON dump describes
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "json_records.h"
#include "nrbf/error.h"
#include "nrbf/stream_reader.h"
#include "nrbf/stream_writer.h"

namespace {

// Converts between a binary NRBF stream and its JSON form, one direction per command. Dump loads
// the whole file, decodes it and prints JSON on standard output; Build parses JSON, encodes it and
// decodes the bytes again before it opens the output. Decoding and encoding errors come back as
// results and are printed with the path, while exceptions end up in main. The exit code is 0 for
// success, 1 for a failure and 2 for wrong usage.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) nrbf::tool::Invalid("cannot open " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int Dump(const std::string& path) {
    const auto bytes = ReadBytes(path);
    auto stream = nrbf::ReadStream(bytes);
    if (!stream) {
        std::cerr << path << ": " << stream.error().ToString() << "\n";
        return 1;
    }
    std::cout << nrbf::tool::StreamToJson(*stream).dump(1) << "\n";
    return 0;
}

int Build(const std::string& json_path, const std::string& out_path) {
    std::ifstream in(json_path);
    if (!in) nrbf::tool::Invalid("cannot open " + json_path);
    const nrbf::Stream stream = nrbf::tool::StreamFromJson(nrbf::tool::Json::parse(in));
    auto bytes = nrbf::WriteStream(stream);
    if (!bytes) {
        std::cerr << json_path << ": " << bytes.error().ToString() << "\n";
        return 1;
    }
    // Refuse to write what our own reader would reject.
    if (auto check = nrbf::ReadStream(*bytes); !check) {
        std::cerr << json_path << ": the stream would not read back: " << check.error().ToString() << "\n";
        return 1;
    }
    // Opening truncates the file, so it waits until the check has passed: a rejected stream leaves
    // an existing OUT as it was.
    std::ofstream out(out_path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
        if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
    } catch (const std::exception& e) {
        std::cerr << "nrbf: " << e.what() << "\n";
        return 1;
    } catch (const nrbf::detail::Failure& f) {
        std::cerr << "nrbf: " << f.error.ToString() << "\n";
        return 1;
    }
    // Reached when the command is unknown or the number of paths is wrong, as in "build a.json"
    // with no OUT.
    std::cerr << "usage: nrbf dump FILE\n       nrbf build FILE.json OUT\n";
    return 2;
}
