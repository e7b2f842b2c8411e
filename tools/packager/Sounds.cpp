/*
 * Turns lists of notes into 16-bit mono WAV content. The voices of a sound are rendered in turn
 * into one float buffer, each starting at time zero and adding to what is there; the mix is then
 * clipped and encoded. Words in a voice act in order, so a setting or waveform holds for the notes
 * after it, until that voice ends. Listing a sound only splits off its name, and its notes are
 * parsed when the output folder runs the callback.
 */
#include "tools/packager/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace packager {
namespace {

constexpr int sampleRate = 22050;
constexpr float longestSeconds = 120;

// One period, for a phase from 0 to 1.
using Waveform = float (*)(float phase);

float sine(float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * phase);
}

// The shapes stay within -1 to 1, for which the weights of "bell" add up to 1. The null entry
// makes render() use random values.
const std::map<std::string, Waveform> waveforms = {
    {"sine", sine},
    {"bell",
     [](float phase) { return 0.7f * sine(phase) + 0.2f * sine(2 * phase) + 0.1f * sine(4 * phase); }},
    {"triangle", [](float phase) { return 4 * std::abs(phase - 0.5f) - 1; }},
    {"square", [](float phase) { return phase < 0.5f ? 0.5f : -0.5f; }},
    {"saw", [](float phase) { return phase - 0.5f; }},
    {"noise", nullptr}};

// "C4", "F#5" or "Bb3" in hertz.
float frequencyOf(const std::string& note, const Place& place) {
    // A letter's position is its semitone above C: E is 4, F is 5. Counted from C0, A4 is 57 and
    // gives 440 hertz; Bb3 is 3 * 12 + 11 - 1 = 46.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    constexpr int concertA = 4 * 12 + 9;
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
        throw SourceError(place, "\"" + note + "\" is not a note");
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const float semitone =
        parseNumber(note.substr(accidental ? 2 : 1), place) * 12 + scale.find(note[0]) + accidental;
    return 440 * std::exp2((semitone - concertA) / 12);
}

// Mixes one line of notes into the samples.
class Voice {
public:
    Voice(std::vector<float>& samples, const Place& place) : samples_(samples), place_(place) {}

    void play(const std::string& text) {
        for (const std::string& word : split(text, ' ')) {
            if (const size_t equals = word.find('='); equals != std::string::npos) {
                const auto setting = settings_.find(word.substr(0, equals));
                if (setting == settings_.end()) throw SourceError(place_, "unknown setting \"" + word + "\"");
                setting->second = parseNumber(word.substr(equals + 1), place_);
            } else if (waveforms.contains(word)) {
                waveform_ = waveforms.at(word);
            } else {
                playNote(word);
            }
        }
    }

private:
    // "C4", the slide "C4>G4" or the rest "-", each with an optional "*beats".
    void playNote(const std::string& word) {
        const size_t star = word.find('*');
        const float seconds =
            settings_["beat"] * (star == std::string::npos ? 1 : parseNumber(word.substr(star + 1), place_));
        // Written as a negation so that NaN, which parseNumber() can return, is refused too.
        if (!(seconds > 0) || time_ + seconds > longestSeconds)
            throw SourceError(place_, "too short or too long");
        // Both ends come from the running time rather than a rounded length, so rounding errors do
        // not add up and the next note starts where this one ends.
        const auto first = static_cast<size_t>(time_ * sampleRate);
        time_ += seconds;
        const auto end = static_cast<size_t>(time_ * sampleRate);
        samples_.resize(std::max(samples_.size(), end));

        const std::string pitch = word.substr(0, star);
        if (pitch == "-") return;
        const size_t slide = pitch.find('>');
        const float from = frequencyOf(pitch.substr(0, slide), place_);
        render(first, end, from,
               slide == std::string::npos ? from : frequencyOf(pitch.substr(slide + 1), place_));
    }

    // Adds up the phase sample by sample, since the pitch may change on the way. A slide moves by
    // equal ratios: halfway from 200 to 800 hertz it is at 400.
    void render(size_t first, size_t end, float fromHertz, float toHertz) {
        constexpr float releaseSamples = 0.01f * sampleRate;  // ends a note without a click
        // At least one sample, as the envelope divides by it.
        const float attackSamples = std::max(settings_["attack"] * sampleRate, 1.0f);
        const float decay = settings_["decay"];
        const float volume = settings_["volume"] / 100;
        float phase = 0;
        float noise = 0;
        for (size_t i = first; i < end; ++i) {
            const float progress = static_cast<float>(i - first) / (end - first);
            phase += fromHertz * std::pow(toHertz / fromHertz, progress) / sampleRate;
            // Draws a new value once a period, so the pitch sets how coarse the noise is. This
            // must come before the phase is wrapped.
            if (phase >= 1) noise = random_() % 2001 / 1000.0f - 1;
            phase -= std::floor(phase);
            // The decay follows progress, not seconds: at decay 3 a note falls to about 5% by its
            // end, whatever its length.
            const float envelope = std::min({(i - first) / attackSamples, (end - i) / releaseSamples, 1.0f}) *
                                   std::exp(-decay * progress);
            samples_[i] += (waveform_ ? waveform_(phase) : noise) * envelope * volume;
        }
    }

    std::vector<float>& samples_;
    const Place& place_;
    std::map<std::string, float> settings_ = {
        {"beat", 0.12f}, {"volume", 40}, {"attack", 0.005f}, {"decay", 3}};
    Waveform waveform_ = sine;
    std::minstd_rand random_;
    double time_ = 0;
};

// Lowest byte first: 22050 is 0x5622 and becomes 22 56. A negative sample arrives in two's
// complement, so its low bytes are already right.
std::string littleEndian(uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// The length covers the content alone. RIFF wants a pad byte after odd content, which does not
// arise here: a sample takes 2 bytes and the format 16.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

std::string encodeWav(const std::vector<float>& samples) {
    constexpr int pcm = 1;
    constexpr int channels = 1;
    constexpr int sampleBytes = 2;
    const std::string format = littleEndian(pcm, 2) + littleEndian(channels, 2) +
                               littleEndian(sampleRate, 4) + littleEndian(sampleRate * sampleBytes, 4) +
                               littleEndian(sampleBytes, 2) + littleEndian(8 * sampleBytes, 2);
    std::string data;
    for (const float sample : samples) {
        // Voices can add up to more than 1; without the clamp, the 16 bits kept would wrap to the
        // other sign.
        data += littleEndian(static_cast<int>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), sampleBytes);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

std::string synthesise(const std::string& voices, const Place& place) {
    std::vector<float> samples;
    for (const std::string& voice : split(voices, '|')) Voice(samples, place).play(voice);
    if (samples.empty()) throw SourceError(place, "the sound has no notes");
    return encodeWav(samples);
}

void addSounds(OutputFolder& package, const fs::path& lists) {
    for (const fs::path& file : filesBelow(lists, ".sounds")) {
        for (const Line& line : readStatements(file)) {
            for (const std::string& text : expandRepetition(line)) {
                const size_t equals = text.find(definedAs);
                if (equals == std::string::npos) throw SourceError(line.place, "expected \"name = notes\"");
                const std::string voices = text.substr(equals + definedAs.size());
                package.add(trim(text.substr(0, equals)), line.place, voices,
                            [voices, place = line.place] { return synthesise(voices, place); });
            }
        }
    }
}

}  // namespace packager
