// SPDX-License-Identifier: MIT
#include "runtime/audio/sound_parser.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/audio/tune.h"
#include "runtime/core/json_file.h"
#include "runtime/core/parse_number.h"

namespace rt {

namespace {

using Json = nlohmann::json;

// Turns the JSON text of a sound effects file into SoundEffect values. ParseSounds hands each
// entry of the root object to ReadSound, which checks the volume and lets ReadSegments build the
// notes. ApplyObject and ApplyKey copy settings into a SegmentState, first from the entry and then
// from each listed segment. Problems inside an entry travel as SoundFailure: ReadSegments adds the
// segment number to those of a listed segment, and ParseSounds turns them into an AudioError, so a
// failed entry adds nothing to the sounds.
constexpr size_t kMaxSegments = 16;
constexpr double kMaxSeconds = 4.0;

// Thrown for a problem inside one sound; the sound is skipped and the others still load.
struct SoundFailure {
    std::string message;
};

// Both limits are allowed: with min 0.005, the values 0.005 and 4 pass while 0.004 throws.
double Seconds(const Json& value, const std::string& key, double min) {
    if (!value.is_number()) throw SoundFailure{"'" + key + "' needs a number of seconds"};
    const double s = value.get<double>();
    if (s < min || s > kMaxSeconds) {
        std::ostringstream message;
        message << "'" << key << "' must be " << min << " to " << kMaxSeconds << " seconds";
        throw SoundFailure{message.str()};
    }
    return s;
}

// A pitch as hertz or as a note name like "c5".
double Pitch(const Json& value, const std::string& key) {
    if (value.is_string()) {
        // "c5" becomes note 72 and so about 523.25 Hz; the 20 to 20000 check below is for plain
        // numbers.
        if (const auto note = NoteFromName(value.get<std::string>())) return NoteFrequency(*note);
        throw SoundFailure{"'" + key + "' is not a note name like \"c5\" or \"f#3\""};
    }
    if (!value.is_number() || value.get<double>() < 20.0 || value.get<double>() > 20000.0) {
        throw SoundFailure{"'" + key + "' needs 20 to 20000 Hz or a note name"};
    }
    return value.get<double>();
}

// SetInstrumentParam takes text, so numbers are formatted and strings lose their quotes; other
// kinds go in as their JSON text.
std::string SettingText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return value.dump();
    return FormatNumber(value.get<double>());
}

struct SegmentState {
    SoundSegment segment;
    // Tells a pitch that was given from the 440 Hz default. It is copied along with the defaults,
    // so a "from" on the entry serves every segment.
    bool hasFrom = false;
};

void ApplyKey(SegmentState& s, const std::string& key, const Json& value) {
    if (key == "from") {
        s.segment.fromHz = Pitch(value, key);
        s.hasFrom = true;
    } else if (key == "to") {
        s.segment.toHz = Pitch(value, key);
    } else if (key == "duration") {
        s.segment.duration = Seconds(value, key, 0.005);
    } else if (key == "at") {
        s.segment.at = Seconds(value, key, 0.0);
    } else if (const std::string problem = SetInstrumentParam(s.segment.instrument, key, SettingText(value));
               !problem.empty()) {
        throw SoundFailure{problem};
    }
}

// Applies an object's keys except the sound-level ones; "to" defaults to "from" unless given.
void ApplyObject(SegmentState& s, const Json& object) {
    bool hasTo = false;
    for (const auto& [key, value] : object.items()) {
        // ReadSegments and ReadSound handle these two; without the skip they would reach
        // SetInstrumentParam as instrument settings.
        if (key == "segments" || key == "volume") continue;
        ApplyKey(s, key, value);
        hasTo = hasTo || key == "to";
    }
    // Done after the loop so the order of the keys does not matter. Over defaults of 440 to 880, a
    // segment giving only "from" 220 stays at 220 instead of inheriting the glide to 880.
    if (object.contains("from") && !hasTo) s.segment.toHz = s.segment.fromHz;
}

std::vector<SoundSegment> ReadSegments(const Json& entry) {
    SegmentState defaults;
    ApplyObject(defaults, entry);
    if (!entry.contains("segments")) {
        if (!defaults.hasFrom) throw SoundFailure{"needs 'from' (a pitch) or 'segments'"};
        return {defaults.segment};
    }
    const Json& list = entry["segments"];
    if (!list.is_array() || list.empty() || list.size() > kMaxSegments) {
        throw SoundFailure{"'segments' must be a list of 1 to 16 objects"};
    }
    std::vector<SoundSegment> segments;
    double next = 0.0;  // a segment without "at" follows the one before it
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            if (!list[i].is_object()) throw SoundFailure{"is not an object"};
            // A fresh copy each time, so settings of one segment do not leak into the next.
            SegmentState s = defaults;
            // Replaces an "at" inherited from the entry; the segment's own "at" still wins, as it
            // is applied afterwards.
            s.segment.at = next;
            ApplyObject(s, list[i]);
            if (!s.hasFrom) throw SoundFailure{"needs 'from' (a pitch)"};
            segments.push_back(s.segment);
            // Release time is not counted, so a tail may overlap the next segment. The cap keeps
            // the start within the limit set for "at": 3.5 plus 1.0 gives 4.0, not 4.5.
            next = std::min(s.segment.at + s.segment.duration, kMaxSeconds);
        } catch (const SoundFailure& f) {
            throw SoundFailure{"segment " + std::to_string(i + 1) + ": " + f.message};
        }
    }
    return segments;
}

SoundEffect ReadSound(const std::string& name, const Json& entry) {
    if (!entry.is_object()) throw SoundFailure{"must be an object"};
    SoundEffect sound;
    sound.name = name;
    if (entry.contains("volume")) {
        const Json& v = entry["volume"];
        if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0) {
            throw SoundFailure{"'volume' must be 0 to 1"};
        }
        sound.volume = v.get<float>();
    }
    sound.segments = ReadSegments(entry);
    return sound;
}

}  // namespace

SoundParseResult ParseSounds(std::string_view json, const std::string& file) {
    SoundParseResult result;
    JsonSyntaxError syntax;
    const std::optional<Json> parsed = ParseJson(json, &syntax);
    if (!parsed) {
        result.errors.push_back({file, syntax.line, syntax.column, syntax.message});
        return result;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        result.errors.push_back({file, 0, 0, "must hold an object with one entry per sound"});
        return result;
    }
    for (const auto& [name, entry] : root.items()) {
        try {
            // ReadSound finishes before push_back runs, so a throw leaves the list as it was.
            result.sounds.push_back(ReadSound(name, entry));
        } catch (const SoundFailure& f) {
            result.errors.push_back({file, 0, 0, "sound '" + name + "': " + f.message});
        }
    }
    return result;
}

}  // namespace rt
