// SPDX-License-Identifier: MIT
#include "runtime/core/json_file.h"

#include <algorithm>
#include <limits>

#include "runtime/core/text_file.h"

namespace rt {

namespace {

// Builds the document as the library's own parser does, but keeps where and why it stopped: the
// library throws out_of_range for an overflowing number, which carries no place at all.
class PlacedDomBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit PlacedDomBuilder(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // The position is just past the character that failed. A number too large is known only
        // once all of it is read, and its token is exactly the number: point at its start.
        const bool number = dynamic_cast<const nlohmann::detail::out_of_range*>(&e) != nullptr;
        const size_t back = number ? token.size() : 1;
        offset = position >= back ? position - back : 0;
        message = e.what();
        failed = true;
        return false;
    }

    bool failed = false;
    std::size_t offset = 0;
    std::string message;
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." keeps only
// what a content author needs; the place is given separately.
std::string Reason(std::string message) {
    if (const size_t tag = message.find("] "); tag != std::string::npos) message.erase(0, tag + 2);
    if (message.rfind("parse error", 0) == 0)
        if (const size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    return message;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, JsonSyntaxError* error) {
    nlohmann::json root;
    PlacedDomBuilder builder(root);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!builder.failed) return root;
    const size_t offset = std::min(builder.offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n');
    error->line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    error->column = 1 + static_cast<int>(offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1));
    error->message = "not valid JSON: " + Reason(builder.message);
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, const std::string& name,
                                           std::string* error) {
    const auto text = ReadTextFile(path, name, error);
    if (!text) return std::nullopt;
    JsonSyntaxError syntax;
    auto document = ParseJson(*text, &syntax);
    if (!document)
        *error = name + ":" + std::to_string(syntax.line) + ":" + std::to_string(syntax.column) + ": " +
                 syntax.message;
    return document;
}

std::optional<long long> JsonInteger(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto wide = value.get<unsigned long long>();
        if (wide > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(wide);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

}  // namespace rt
