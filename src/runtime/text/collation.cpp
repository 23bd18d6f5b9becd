// SPDX-License-Identifier: MIT
#include "runtime/text/collation.h"

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/text/utf8.h"

namespace rt {
namespace {

// Accents in the order they separate otherwise equal letters ("e" < "é" < "è" < "ê" ...).
enum Accent : uint8_t {
    // Must stay the lowest value, so that a plain letter comes before its accented forms. The
    // numeric values are compared directly, so the order of this list is the sort order.
    kNone,
    kAcute,
    kGrave,
    kBreve,
    kCircumflex,
    kCaron,
    kRing,
    kDiaeresis,
    kDoubleAcute,
    kTilde,
    kDotAbove,
    kCedilla,
    kOgonek,
    kMacron,
    kStroke,
    kLigature,  // letters written as one: "æ" follows "ae"
    kOther,
};

// A letter of Latin-1 or Latin Extended-A, in both cases (0 when a case does not exist).
struct Fold {
    char32_t upper;
    char32_t lower;
    // One or two lowercase ASCII letters; AppendLetters makes one element of each.
    const char* base;
    Accent accent;
};

// The order of the rows has no effect, because FoldOf files each letter under its code point.
// Every letter listed must lie from kFoldFirst up to, but not including, kFoldEnd: its distance
// from kFoldFirst is used as an array index without a check.
constexpr Fold kFolds[] = {
    {U'À', U'à', "a", kGrave},       {U'Á', U'á', "a", kAcute},      {U'Â', U'â', "a", kCircumflex},
    {U'Ã', U'ã', "a", kTilde},       {U'Ä', U'ä', "a", kDiaeresis},  {U'Å', U'å', "a", kRing},
    {U'Æ', U'æ', "ae", kLigature},   {U'Ç', U'ç', "c", kCedilla},    {U'È', U'è', "e", kGrave},
    {U'É', U'é', "e", kAcute},       {U'Ê', U'ê', "e", kCircumflex}, {U'Ë', U'ë', "e", kDiaeresis},
    {U'Ì', U'ì', "i", kGrave},       {U'Í', U'í', "i", kAcute},      {U'Î', U'î', "i", kCircumflex},
    {U'Ï', U'ï', "i", kDiaeresis},   {U'Ð', U'ð', "d", kStroke},     {U'Ñ', U'ñ', "n", kTilde},
    {U'Ò', U'ò', "o", kGrave},       {U'Ó', U'ó', "o", kAcute},      {U'Ô', U'ô', "o", kCircumflex},
    {U'Õ', U'õ', "o", kTilde},       {U'Ö', U'ö', "o", kDiaeresis},  {U'Ø', U'ø', "o", kStroke},
    {U'Ù', U'ù', "u", kGrave},       {U'Ú', U'ú', "u", kAcute},      {U'Û', U'û', "u", kCircumflex},
    {U'Ü', U'ü', "u", kDiaeresis},   {U'Ý', U'ý', "y", kAcute},      {U'Þ', U'þ', "th", kLigature},
    {0, U'ß', "ss", kLigature},      {U'Ÿ', U'ÿ', "y", kDiaeresis},  {U'Ā', U'ā', "a", kMacron},
    {U'Ă', U'ă', "a", kBreve},       {U'Ą', U'ą', "a", kOgonek},     {U'Ć', U'ć', "c", kAcute},
    {U'Ĉ', U'ĉ', "c", kCircumflex},  {U'Ċ', U'ċ', "c", kDotAbove},   {U'Č', U'č', "c", kCaron},
    {U'Ď', U'ď', "d", kCaron},       {U'Đ', U'đ', "d", kStroke},     {U'Ē', U'ē', "e", kMacron},
    {U'Ĕ', U'ĕ', "e", kBreve},       {U'Ė', U'ė', "e", kDotAbove},   {U'Ę', U'ę', "e", kOgonek},
    {U'Ě', U'ě', "e", kCaron},       {U'Ĝ', U'ĝ', "g", kCircumflex}, {U'Ğ', U'ğ', "g", kBreve},
    {U'Ġ', U'ġ', "g", kDotAbove},    {U'Ģ', U'ģ', "g", kCedilla},    {U'Ĥ', U'ĥ', "h", kCircumflex},
    {U'Ħ', U'ħ', "h", kStroke},      {U'Ĩ', U'ĩ', "i", kTilde},      {U'Ī', U'ī', "i", kMacron},
    {U'Ĭ', U'ĭ', "i", kBreve},       {U'Į', U'į', "i", kOgonek},     {U'İ', 0, "i", kDotAbove},
    {0, U'ı', "i", kOther},          {U'Ĳ', U'ĳ', "ij", kLigature},  {U'Ĵ', U'ĵ', "j", kCircumflex},
    {U'Ķ', U'ķ', "k", kCedilla},     {0, U'ĸ', "k", kOther},         {U'Ĺ', U'ĺ', "l", kAcute},
    {U'Ļ', U'ļ', "l", kCedilla},     {U'Ľ', U'ľ', "l", kCaron},      {U'Ŀ', U'ŀ', "l", kOther},
    {U'Ł', U'ł', "l", kStroke},      {U'Ń', U'ń', "n", kAcute},      {U'Ņ', U'ņ', "n", kCedilla},
    {U'Ň', U'ň', "n", kCaron},       {0, U'ŉ', "n", kOther},         {U'Ŋ', U'ŋ', "n", kOther},
    {U'Ō', U'ō', "o", kMacron},      {U'Ŏ', U'ŏ', "o", kBreve},      {U'Ő', U'ő', "o", kDoubleAcute},
    {U'Œ', U'œ', "oe", kLigature},   {U'Ŕ', U'ŕ', "r", kAcute},      {U'Ŗ', U'ŗ', "r", kCedilla},
    {U'Ř', U'ř', "r", kCaron},       {U'Ś', U'ś', "s", kAcute},      {U'Ŝ', U'ŝ', "s", kCircumflex},
    {U'Ş', U'ş', "s", kCedilla},     {U'Š', U'š', "s", kCaron},      {U'Ţ', U'ţ', "t", kCedilla},
    {U'Ť', U'ť', "t", kCaron},       {U'Ŧ', U'ŧ', "t", kStroke},     {U'Ũ', U'ũ', "u", kTilde},
    {U'Ū', U'ū', "u", kMacron},      {U'Ŭ', U'ŭ', "u", kBreve},      {U'Ů', U'ů', "u", kRing},
    {U'Ű', U'ű', "u", kDoubleAcute}, {U'Ų', U'ų', "u", kOgonek},     {U'Ŵ', U'ŵ', "w", kCircumflex},
    {U'Ŷ', U'ŷ', "y", kCircumflex},  {U'Ź', U'ź', "z", kAcute},      {U'Ż', U'ż', "z", kDotAbove},
    {U'Ž', U'ž', "z", kCaron},       {0, U'ſ', "s", kOther},
};

// The code point of "À", where the folding table starts; what lies below it is handled by
// AppendElements itself.
constexpr char32_t kFoldFirst = 0xC0;
// One past "ſ" (0x17F), the last letter of Latin Extended-A.
constexpr char32_t kFoldEnd = 0x180;

struct Folded {
    const char* base = nullptr;  // none: not a letter (× and ÷)
    Accent accent = kNone;
    bool upper = false;
};

// Looks a character up by position in a table built from kFolds on the first call. The caller must
// make sure that c is at least kFoldFirst and below kFoldEnd.
const Folded& FoldOf(char32_t c) {
    static const auto table = [] {
        std::array<Folded, kFoldEnd - kFoldFirst> folded{};
        for (const Fold& f : kFolds) {
            // Both cases get their own entry: "É" (0xC9) goes to index 9 and "é" (0xE9) to index
            // 41, with the same base and accent. A zero means the case does not exist and would
            // give an index far outside the array.
            if (f.upper) folded[f.upper - kFoldFirst] = {f.base, f.accent, true};
            if (f.lower) folded[f.lower - kFoldFirst] = {f.base, f.accent, false};
        }
        return folded;
    }();
    return table[c - kFoldFirst];
}

// Primary weights come in bands: everything that is not a digit or letter, then digits, then Latin
// letters, then the rest of Unicode.
enum Band : uint32_t { kPunctuation = 1, kDigit = 2, kLatin = 3, kUnfolded = 4 };

// One unit of comparison. A character gives one element, or two when it folds to two letters, and
// each field is compared in a pass of its own.
struct Element {
    uint32_t primary;
    uint8_t secondary;
    uint8_t tertiary;  // 0 lowercase or caseless, 1 uppercase
};

// Puts the band in the top byte, so it outweighs the value below it. Unicode ends at 0x10FFFF,
// which fits the lower 24 bits. A digit "9" becomes 0x02000039 and the letter "e" 0x03000065, so
// digits come first.
constexpr uint32_t Weight(Band band, uint32_t value) { return band << 24 | value; }

void AppendLetters(const char* base, Accent accent, bool upper, std::vector<Element>& out) {
    for (const char* p = base; *p; ++p) {
        // Only the first letter carries the mark: "æ" becomes "a" with kLigature and a plain "e".
        // It therefore equals "ae" by letters and follows it at the accent level.
        const uint8_t mark = p == base ? accent : kNone;
        out.push_back({Weight(kLatin, static_cast<uint8_t>(*p)), mark, upper});
    }
}

void AppendElements(char32_t c, std::vector<Element>& out) {
    if (c >= 'A' && c <= 'Z') {
        // AppendLetters reads up to a zero, so the single letter needs a terminator. Case is
        // passed separately, which gives "E" and "e" the same primary weight.
        const char lower[2] = {static_cast<char>(c - 'A' + 'a'), 0};
        AppendLetters(lower, kNone, true, out);
    } else if (c >= 'a' && c <= 'z') {
        out.push_back({Weight(kLatin, c), kNone, 0});
    } else if (c >= '0' && c <= '9') {
        out.push_back({Weight(kDigit, c), kNone, 0});
    } else if (c < kFoldFirst) {
        // Takes in control characters, the space, ASCII punctuation and the Latin-1 signs below
        // "À", ordered by code point.
        out.push_back({Weight(kPunctuation, c), kNone, 0});
    } else if (c < kFoldEnd) {
        const Folded& f = FoldOf(c);
        if (f.base) {
            AppendLetters(f.base, f.accent, f.upper, out);
        } else {
            // × and ÷ lie among the Latin-1 letters but have no base, so they sort with the
            // punctuation.
            out.push_back({Weight(kPunctuation, c), kNone, 0});
        }
    } else {
        // No case or accent folding here: a Cyrillic capital and its small letter already differ
        // in primary weight.
        out.push_back({Weight(kUnfolded, c), kNone, 0});
    }
}

std::vector<Element> ElementsOf(std::string_view text) {
    std::vector<Element> out;
    // Bytes are enough room: a character that folds to two letters also takes two bytes in UTF-8.
    out.reserve(text.size());
    // NextCodePoint moves pos forward; the loop has no step of its own.
    for (size_t pos = 0; pos < text.size();) AppendElements(NextCodePoint(text, pos), out);
    return out;
}

// Compares instead of subtracting, because a difference of unsigned weights or sizes would wrap
// around.
int Sign(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

// One level of the comparison: the sequences of that weight, element by element, shorter first.
template <class Level>
int CompareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Level level) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int s = Sign(level(a[i]), level(b[i]))) return s;
    // Reached when one sequence begins with the whole of the other, so "el" comes before "elan".
    // After the primary level has tied, both sizes are equal and this gives 0.
    return Sign(a.size(), b.size());
}

}  // namespace

// Each level runs over the whole text before the next one is asked, so a late difference in
// letters outweighs an early accent. "résumé" and "Resume" tie on letters; the accent level then
// puts "Resume" first, and its capital is never looked at.
int CompareText(std::string_view a, std::string_view b) {
    const std::vector<Element> ka = ElementsOf(a);
    const std::vector<Element> kb = ElementsOf(b);
    if (const int s = CompareLevel(ka, kb, [](const Element& e) { return e.primary; })) return s;
    if (const int s = CompareLevel(ka, kb, [](const Element& e) { return e.secondary; })) return s;
    if (const int s = CompareLevel(ka, kb, [](const Element& e) { return e.tertiary; })) return s;
    // Separates texts that tie on all three levels, such as "ŉ" and "ŋ", which both fold to "n"
    // with kOther. Without it an ordered container would treat them as one key.
    return Sign(a.compare(b), 0);
}

}  // namespace rt
