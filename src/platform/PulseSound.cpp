#include "PulseSound.h"

#include <QApplication>
#include <QLibrary>
#include <pulse/error.h>
#include <pulse/simple.h>

#include "files/FolderFiles.h"
#include "platform/PendingPaints.h"

namespace korvel {

namespace {
constexpr int kToneRate = 22050;
constexpr pa_usec_t kTargetLatencyUs = 100 * 1000;

// The sound server's client libraries, loaded at the first sound rather than with the program:
// they and what they bring in would otherwise take their share of every start-up, and many runs
// play no sound at all. Without them a sound fails as it does without a server.
struct PulseCalls {
    decltype(&pa_simple_new) simpleNew = nullptr;
    decltype(&pa_simple_write) simpleWrite = nullptr;
    decltype(&pa_simple_drain) simpleDrain = nullptr;
    decltype(&pa_simple_free) simpleFree = nullptr;
    decltype(&pa_sample_spec_valid) sampleSpecValid = nullptr;
    decltype(&pa_usec_to_bytes) usecToBytes = nullptr;

    bool ok() const
    {
        return simpleNew && simpleWrite && simpleDrain && simpleFree && sampleSpecValid &&
               usecToBytes;
    }
};

const PulseCalls& pulseCalls()
{
    static const PulseCalls calls = [] {
        PulseCalls c;
        QLibrary simple(QStringLiteral("pulse-simple"), 0);
        QLibrary pulse(QStringLiteral("pulse"), 0);
        if (!simple.load() || !pulse.load())
            return c;
        c.simpleNew = reinterpret_cast<decltype(c.simpleNew)>(simple.resolve("pa_simple_new"));
        c.simpleWrite =
            reinterpret_cast<decltype(c.simpleWrite)>(simple.resolve("pa_simple_write"));
        c.simpleDrain =
            reinterpret_cast<decltype(c.simpleDrain)>(simple.resolve("pa_simple_drain"));
        c.simpleFree = reinterpret_cast<decltype(c.simpleFree)>(simple.resolve("pa_simple_free"));
        c.sampleSpecValid =
            reinterpret_cast<decltype(c.sampleSpecValid)>(pulse.resolve("pa_sample_spec_valid"));
        c.usecToBytes =
            reinterpret_cast<decltype(c.usecToBytes)>(pulse.resolve("pa_usec_to_bytes"));
        return c;
    }();
    return calls;
}

WavSound toneSound(const std::vector<std::uint8_t>& samples)
{
    WavSound sound;
    sound.channels = 1;
    sound.sampleRate = kToneRate;
    sound.bitsPerSample = 16;
    sound.samples = samples;
    return sound;
}
} // namespace

bool PulseSound::playSamples(const WavSound& sound)
{
    paintPendingWindows();
    const PulseCalls& pa = pulseCalls();
    if (!pa.ok())
        return false;
    pa_sample_spec spec{};
    spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.channels = std::uint8_t(sound.channels);
    spec.rate = std::uint32_t(sound.sampleRate);
    if (!pa.sampleSpecValid(&spec))
        return false;

    // A short target buffer keeps the server's latency small, so the call ends when the sound
    // has been heard, not a buffer's length later.
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = std::uint32_t(pa.usecToBytes(kTargetLatencyUs, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);

    int error = 0;
    pa_simple* stream = pa.simpleNew(nullptr, "Korvel Activities", PA_STREAM_PLAYBACK, nullptr,
                                     "sound", &spec, nullptr, &attr, &error);
    if (!stream)
        return false;
    bool ok = true;
    if (!sound.samples.empty())
        ok = pa.simpleWrite(stream, sound.samples.data(), sound.samples.size(), &error) == 0;
    // Draining is what makes the call last as long as the sound.
    if (ok)
        ok = pa.simpleDrain(stream, &error) == 0;
    pa.simpleFree(stream);
    return ok;
}

bool PulseSound::playFile(const QString& path)
{
    const WavFileRead wav = readWavFile(path);
    if (!wav.parsed.ok())
        return playDefault();
    return playSamples(wav.parsed.sound);
}

bool PulseSound::playDefault()
{
    // Two rising notes, so the default sound is told apart from the beep.
    std::vector<std::uint8_t> samples = makeTone(kToneRate, 660, 0.4 * kDefaultSoundSeconds);
    const std::vector<std::uint8_t> second = makeTone(kToneRate, 880, 0.6 * kDefaultSoundSeconds);
    samples.insert(samples.end(), second.begin(), second.end());
    return playSamples(toneSound(samples));
}

void PulseSound::beep()
{
    const std::vector<std::uint8_t> samples = makeTone(kToneRate, 880, 0.15);
    if (!playSamples(toneSound(samples)))
        QApplication::beep();
}

} // namespace korvel
