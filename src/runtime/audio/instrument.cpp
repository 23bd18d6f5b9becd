// SPDX-License-Identifier: MIT
#include "runtime/audio/instrument.h"

#include <array>
#include <cmath>
#include <sstream>

#include "runtime/audio/tune.h"
#include "runtime/core/parse_number.h"

namespace rt {

namespace {

// Sets one instrument setting, named by text, from a text value. SetInstrumentParam handles the
// wave and the pitch itself, since their values are names, and looks up the rest in two tables
// that pair a key with a member pointer and its limits. ParseNumber writes the field only after
// the text and the range have passed, so a refused value leaves the instrument as it was.
struct NumericParam {
    std::string_view key;
    float Instrument::*field;
    float min;
    float max;
};

constexpr std::array kNumeric = {
    NumericParam{"width", &Instrument::width, 0.02f, 0.98f},
    NumericParam{"pwm", &Instrument::pwm, 0.0f, 0.48f},
    NumericParam{"pwm_rate", &Instrument::pwmRate, 0.0f, 50.0f},
    NumericParam{"vibrato", &Instrument::vibrato, 0.0f, 12.0f},
    NumericParam{"vibrato_rate", &Instrument::vibratoRate, 0.0f, 50.0f},
    NumericParam{"vibrato_delay", &Instrument::vibratoDelay, 0.0f, 10.0f},
    NumericParam{"slide", &Instrument::slide, -96.0f, 96.0f},
    NumericParam{"slide_time", &Instrument::slideTime, 0.001f, 10.0f},
    NumericParam{"noise", &Instrument::noise, 0.0f, 1.0f},
    NumericParam{"volume", &Instrument::volume, 0.0f, 1.0f},
    NumericParam{"cutoff", &Instrument::cutoff, 20.0f, 22050.0f},
};

// Kept apart from NumericParam because a member pointer into Envelope is a different type. There
// is no minimum here; the lookup passes 0 for all of them.
struct EnvelopeParam {
    std::string_view key;
    float Envelope::*field;
    float max;
};

constexpr std::array kEnvelope = {
    EnvelopeParam{"attack", &Envelope::attack, 10.0f},
    EnvelopeParam{"decay", &Envelope::decay, 10.0f},
    EnvelopeParam{"sustain", &Envelope::sustain, 1.0f},
    EnvelopeParam{"release", &Envelope::release, 10.0f},
};

std::string ParseNumber(std::string_view key, std::string_view text, float min, float max, float& out) {
    float value = 0.0f;
    // The rt:: prefix is needed, as the plain name would find this function instead of the shared
    // parser. NaN has to be refused here because both range comparisons below are false for it and
    // would let it through.
    if (!rt::ParseNumber(text, value) || !std::isfinite(value)) {
        return "'" + std::string(key) + "' needs a number, not '" + std::string(text) + "'";
    }
    // Both limits are allowed values: a volume of exactly 1 passes, 1.01 does not.
    if (value < min || value > max) {
        std::ostringstream text;
        text << "'" << key << "' must be between " << min << " and " << max;
        return text.str();
    }
    out = value;
    return {};
}

}  // namespace

std::string SetInstrumentParam(Instrument& instrument, std::string_view key, std::string_view value) {
    if (key == "wave") {
        auto wave = WaveformFromName(value);
        if (!wave) return "unknown wave '" + std::string(value) + "' (pulse, square, triangle, saw, noise)";
        instrument.wave = *wave;
        // This overwrites a width set earlier, while a width set afterwards stands, so the order
        // of the settings matters.
        if (value == "square") instrument.width = 0.5f;
        return {};
    }
    if (key == "pitch") {
        const auto note = NoteFromName(value);
        if (!note) return "'pitch' needs a note name like c2 or f#5, not '" + std::string(value) + "'";
        instrument.pitch = *note;
        return {};
    }
    for (const auto& p : kNumeric) {
        if (p.key == key) return ParseNumber(key, value, p.min, p.max, instrument.*p.field);
    }
    for (const auto& p : kEnvelope) {
        if (p.key == key) return ParseNumber(key, value, 0.0f, p.max, instrument.envelope.*p.field);
    }
    return "unknown setting '" + std::string(key) + "'";
}

}  // namespace rt
