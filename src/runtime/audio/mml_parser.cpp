// SPDX-License-Identifier: MIT
#include "runtime/audio/mml_parser.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "runtime/audio/mml_cursor.h"
#include "runtime/audio/mml_track_parser.h"

namespace rt {

namespace {

// Turns the text of a tune or instrument file into its data in one forward pass, then checks the
// result as a whole. Header lines and instruments are collected first; each track section is then
// handed to an MmlTrackParser that shares the same cursor and asks back for instrument indexes.
// Tempo marks from the tracks are gathered and applied once the last track is read, because the
// length checks need the finished tempo map. A problem at any depth is thrown and becomes an
// AudioError in Guarded. A FileParser serves a single read, since its result is moved out.
constexpr size_t kMaxTracks = 16;
constexpr double kMaxSeconds = 600.0;
constexpr size_t kMaxTempoChanges = 1000;
// Rendering work grows with how long notes sound in all, releases included: sixteen tracks of ten minutes.
constexpr double kMaxSoundingSeconds = kMaxTracks * kMaxSeconds;

std::string Beats(int ticks) {
    std::ostringstream text;
    text << static_cast<double>(ticks) / kTicksPerQuarter << " beats";
    return text.str();
}

// Walks a whole file; every problem is thrown as an MmlFailure and caught by the public functions.
class FileParser {
public:
    FileParser(std::string_view text, const InstrumentTable* shared) : cursor_(text), shared_(shared) {}

    InstrumentTable ReadInstrumentsOnly() {
        // Blanks are skipped before each test, so the body sees the first character of a
        // definition and trailing blank lines end the loop cleanly.
        for (cursor_.SkipBlank(); !cursor_.AtEnd(); cursor_.SkipBlank()) {
            if (cursor_.Peek() != '@') cursor_.Fail("only '@name setting=value' lines belong here");
            ReadInstrument();
        }
        return std::move(local_);
    }

    Tune ReadTune(std::string name) {
        tune_.name = std::move(name);
        for (cursor_.SkipBlank(); !cursor_.AtEnd(); cursor_.SkipBlank()) {
            if (cursor_.AtSectionStart()) {
                ReadTrack();
            } else if (!tune_.tracks.empty()) {
                // Tracks take the bar length when they start and copy an instrument at its first
                // use, so a later header or definition could not reach the tracks already read.
                cursor_.Fail("header lines and instruments go before the first #track");
            } else if (cursor_.Peek() == '@') {
                ReadInstrument();
            } else {
                ReadHeaderLine();
            }
        }
        Finish();
        return std::move(tune_);
    }

private:
    void ReadHeaderLine() {
        const MmlCursor::Mark at = cursor_.Where();
        const std::string key(cursor_.ReadWord());
        cursor_.SkipSpaces();
        if (key.empty() || !cursor_.Accept(':'))
            cursor_.Fail(at, "expected 'key: value', '@instrument' or '#track'");
        cursor_.SkipSpaces();
        const MmlCursor::Mark valueAt = cursor_.Where();
        const std::string value(cursor_.ReadLine());
        // A title is accepted but not stored; the tune keeps the name passed to ReadTune.
        if (key == "title") return;
        if (key == "loop") {
            if (value != "yes" && value != "no") cursor_.Fail(valueAt, "loop is 'yes' or 'no'");
            tune_.loop = value == "yes";
        } else if (key == "tempo") {
            headerTempo_ = ReadNumber(value, 20, 400, valueAt, "tempo");
        } else if (key == "meter") {
            barTicks_ = ReadMeter(value, valueAt);
        } else if (key == "volume") {
            tune_.volume = static_cast<float>(ReadNumber(value, 0, 1, valueAt, "volume"));
        } else {
            cursor_.Fail(at, "unknown header '" + key + "' (title, tempo, meter, loop, volume)");
        }
    }

    // "3/4": beats of a given note value to a bar.
    static int ReadMeter(const std::string& text, MmlCursor::Mark at) {
        int beats = 0;
        int unit = 0;
        char slash = 0;
        std::istringstream in(text);
        // The unit is tested for being below 1 before it is used as a divisor. It must divide a
        // whole note so that a beat is a whole number of ticks: with 384 ticks to a whole, 3/4
        // gives 3 * 96 = 288.
        if (!(in >> beats >> slash >> unit) || slash != '/' || beats < 1 || beats > 32 || unit < 1 ||
            unit > 64 || kTicksPerWhole % unit != 0) {
            MmlCursor::Fail(at, "meter looks like 4/4 or 3/4");
        }
        return beats * (kTicksPerWhole / unit);
    }

    static double ReadNumber(const std::string& text, double min, double max, MmlCursor::Mark at,
                             const std::string& what) {
        std::istringstream in(text);
        double value = 0.0;
        // Reading a number that ends the text sets eof, so "120" passes while "120 bpm" fails on
        // what is left over. ReadLine has already cut trailing blanks, which would otherwise fail
        // here too.
        if (!(in >> value) || !in.eof() || value < min || value > max) {
            std::ostringstream message;
            message << what << " must be a number from " << min << " to " << max;
            MmlCursor::Fail(at, message.str());
        }
        return value;
    }

    // "@name setting=value ..." on one line; "like=other" first copies another instrument.
    void ReadInstrument() {
        const MmlCursor::Mark at = cursor_.Where();
        cursor_.Get();
        const std::string name(cursor_.ReadWord());
        if (name.empty()) cursor_.Fail(at, "'@' needs an instrument name");
        Instrument instrument;
        // SkipSpaces does not cross a line end, which is what keeps a definition to one line.
        for (cursor_.SkipSpaces(); cursor_.Peek() != '\n' && cursor_.Peek() != ';' && !cursor_.AtEnd();
             cursor_.SkipSpaces()) {
            ReadSetting(instrument);
        }
        // Stored after its settings are read, so "@lead like=lead" copies the earlier or shared
        // 'lead' and then replaces it for this file. A repeated name keeps the last definition.
        local_[name] = instrument;
    }

    void ReadSetting(Instrument& instrument) {
        const MmlCursor::Mark at = cursor_.Where();
        const std::string key(cursor_.ReadWord());
        if (key.empty() || !cursor_.Accept('=')) cursor_.Fail(at, "expected 'setting=value'");
        const std::string value(cursor_.ReadToken());
        if (key == "like") {
            const Instrument* base = FindDefinition(value);
            if (!base) cursor_.Fail(at, "unknown instrument '" + value + "'");
            // The copy replaces the whole instrument, including settings given earlier on the
            // line, so "like" has to come first.
            instrument = *base;
            return;
        }
        // SetInstrumentParam answers with a message; an empty one means the setting was taken.
        if (const std::string problem = SetInstrumentParam(instrument, key, value); !problem.empty()) {
            cursor_.Fail(at, problem);
        }
    }

    // The file's own instruments hide shared ones of the same name. The pointer leads into one of
    // the two tables, so callers copy from it at once.
    const Instrument* FindDefinition(std::string_view name) const {
        if (auto it = local_.find(name); it != local_.end()) return &it->second;
        if (shared_) {
            if (auto it = shared_->find(name); it != shared_->end()) return &it->second;
        }
        return nullptr;
    }

    // Gives an instrument its index at first use, so the tune holds just the instruments its
    // tracks name. Later uses, from any track, get the same index: the first name asked for is 0,
    // the next new one 1.
    std::optional<int> InstrumentIndex(std::string_view name) {
        if (auto it = used_.find(name); it != used_.end()) return it->second;
        const Instrument* definition = FindDefinition(name);
        if (!definition) return std::nullopt;
        const int index = static_cast<int>(tune_.instruments.size());
        tune_.instruments.push_back(*definition);
        used_.emplace(std::string(name), index);
        return index;
    }

    void ReadTrack() {
        const MmlCursor::Mark at = cursor_.Where();
        cursor_.Get();
        if (cursor_.ReadWord() != "track") cursor_.Fail(at, "a section starts with '#track name'");
        cursor_.SkipSpaces();
        const std::string name(cursor_.ReadWord());
        if (name.empty()) cursor_.Fail(at, "'#track' needs a name");
        // ReadLine drops a comment, so "#track bass ; low part" is accepted while a second word is
        // not.
        if (!cursor_.ReadLine().empty()) cursor_.Fail(at, "a track name is one word");
        for (const Track& t : tune_.tracks) {
            if (t.name == name) cursor_.Fail(at, "track '" + name + "' appears twice");
        }
        if (tune_.tracks.size() >= kMaxTracks) cursor_.Fail(at, "a tune has at most 16 tracks");
        // The track parser moves this cursor itself and leaves it at the next section or the end
        // of the text, where the loop in ReadTune picks up.
        MmlTrackParser parser(
            cursor_, [this](std::string_view n) { return InstrumentIndex(n); }, barTicks_);
        tune_.tracks.push_back(parser.Parse(name));
        trackMarks_.push_back(at);
        tempos_.insert(tempos_.end(), parser.Tempos().begin(), parser.Tempos().end());
    }

    void Finish() {
        if (tune_.tracks.empty()) MmlCursor::Fail(cursor_.Where(), "a tune needs at least one #track");
        // The header's tempo wins; without one, a 't' at tick 0 in any track sets the start, and
        // failing that it is 120.
        double startBpm = headerTempo_.value_or(120.0);
        if (!headerTempo_) {
            const auto first =
                std::find_if(tempos_.begin(), tempos_.end(), [](auto& t) { return t.tick == 0; });
            if (first != tempos_.end()) startBpm = first->bpm;
        }
        if (tempos_.size() > kMaxTempoChanges)
            MmlCursor::Fail(tempos_[kMaxTempoChanges].at, "too many tempo changes");
        tune_.tempo = TempoMap(startBpm);
        for (const TempoMark& t : tempos_) {
            // Marks come track by track rather than in tick order, and the one the map refuses is
            // the one reported.
            if (!tune_.tempo.Set(t.tick, t.bpm)) MmlCursor::Fail(t.at, "clashes with another tempo set here");
        }
        CheckLengths();
    }

    // Runs after the tempo map is filled, since ticks become seconds through it. The check for
    // notes comes first, so an empty tune gets its own message.
    void CheckLengths() const {
        const int ticks = tune_.LengthTicks();
        if (ticks <= 0) MmlCursor::Fail(trackMarks_.front(), "the tune has no notes");
        if (tune_.LengthSeconds() > kMaxSeconds)
            MmlCursor::Fail(trackMarks_.front(), "longer than ten minutes");
        if (SoundingSeconds() > kMaxSoundingSeconds) {
            MmlCursor::Fail(trackMarks_.front(), "too much sound: shorten the releases or use fewer notes");
        }
        // A looping tune whose tracks differ in length drifts apart on every pass.
        if (!tune_.loop) return;
        const Track& first = tune_.tracks.front();
        for (size_t i = 1; i < tune_.tracks.size(); ++i) {
            const Track& t = tune_.tracks[i];
            // Lengths are compared in ticks, which are exact, rather than in seconds.
            if (t.lengthTicks == first.lengthTicks) continue;
            MmlCursor::Fail(trackMarks_[i], "track '" + t.name + "' lasts " + Beats(t.lengthTicks) +
                                                " but '" + first.name + "' lasts " +
                                                Beats(first.lengthTicks));
        }
    }

    // Adds up how long each note is held plus its instrument's release, counting overlapping notes
    // separately. At a steady 120 bpm, a note held for one beat with a release of 0.3 lasts 0.5 +
    // 0.3 = 0.8 seconds.
    double SoundingSeconds() const {
        double total = 0.0;
        for (const Track& track : tune_.tracks) {
            for (const NoteEvent& n : track.notes) {
                total += tune_.tempo.SecondsAt(n.tick + n.gate) - tune_.tempo.SecondsAt(n.tick) +
                         tune_.instruments[n.instrument].envelope.release;
            }
        }
        return total;
    }

    MmlCursor cursor_;
    // Not owned, and null while reading an instrument file.
    const InstrumentTable* shared_;
    InstrumentTable local_;
    // Instrument name to its index in tune_.instruments.
    std::map<std::string, int, std::less<>> used_;
    Tune tune_;
    // Stays empty without a tempo header, which lets Finish tell a missing one from a given 120.
    std::optional<double> headerTempo_;
    int barTicks_ = kTicksPerWhole;
    std::vector<TempoMark> tempos_;
    // Runs parallel to tune_.tracks: entry i is where track i was opened.
    std::vector<MmlCursor::Mark> trackMarks_;
};

// Runs `read` and turns a thrown MmlFailure into an empty result, filling `error` unless it is
// null. Other exceptions pass through.
template <class Read>
auto Guarded(const std::string& file, AudioError* error, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const MmlFailure& failure) {
        if (error) *error = AudioError{file, failure.line, failure.column, failure.message};
        return std::nullopt;
    }
}

}  // namespace

std::optional<Tune> ParseTune(std::string_view text, const std::string& file, const InstrumentTable& shared,
                              AudioError* error) {
    // "music/boss.mml" gives the name "boss".
    const std::string name = std::filesystem::path(file).stem().string();
    return Guarded(file, error, [&] { return FileParser(text, &shared).ReadTune(name); });
}

std::optional<InstrumentTable> ParseInstruments(std::string_view text, const std::string& file,
                                                AudioError* error) {
    // With no shared table, "like" can reach just the instruments defined earlier in the same
    // text.
    return Guarded(file, error, [&] { return FileParser(text, nullptr).ReadInstrumentsOnly(); });
}

}  // namespace rt
