#pragma once

// The RIFF/WAVE reader behind the sound service. It takes any byte sequence and either finds a PCM
// sound in it or says why not; it only ever reads inside the buffer it was given. Kept free of Qt
// so the fuzzer can build it alone.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korvel {

enum class WavError {
    None,
    NotRiff,           // no "RIFF" ... "WAVE" header
    NoFormat,          // no complete "fmt " chunk before the end
    UnsupportedFormat, // not PCM, or not 8/16-bit mono/stereo at a usable rate
    NoData,            // no "data" chunk
    NoFile,            // the file is missing, too large or not a regular file
};

struct WavSound {
    int channels = 0;      // 1 or 2
    int sampleRate = 0;    // frames per second
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed little-endian)
    // The sample bytes: whole frames only. A data chunk that claims more than the file holds keeps
    // what is there.
    std::span<const std::uint8_t> samples;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    double seconds() const;
};

struct WavParseResult {
    WavError error = WavError::None;
    WavSound sound;
    bool ok() const { return error == WavError::None; }
};

// The highest rate we hand to the sound server; anything above is refused as unsupported.
constexpr int kMaxWavSampleRate = 192000;

WavParseResult parseWav(std::span<const std::uint8_t> bytes);
// A sound file as read: its bytes and what they hold; the samples lie in the bytes.
struct WavFileRead {
    QByteArray bytes;
    WavParseResult parsed;
};
// The sound file at `path`, read within its byte bound and parsed; a file missing, too large or
// not a regular file is an error of the file as a whole.
WavFileRead readWavFile(const QString& path);

// How long the platform's default sound lasts: two short notes.
constexpr double kDefaultSoundSeconds = 0.3;
// How long the sound service plays the file at `path`: its own sound, or the default sound for a
// file that is missing or cannot be decoded.
double playingSeconds(const QString& path);

// A short sine tone as 16-bit mono PCM samples with soft edges, for the beep and the default sound.
std::vector<std::uint8_t> makeTone(int sampleRate, double frequency, double seconds,
                                   double volume = 0.4);
// A complete WAV file around 16-bit mono samples (tests and tools write sounds with it).
std::vector<std::uint8_t> makeWavFile(int sampleRate, int channels, int bitsPerSample,
                                      std::span<const std::uint8_t> samples);

} // namespace korvel
