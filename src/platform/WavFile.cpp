#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "files/FolderFiles.h"

namespace korvel {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

bool isId(const std::uint8_t* p, const char (&id)[5])
{
    return std::equal(p, p + 4, id);
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putId(std::vector<std::uint8_t>& out, const char (&id)[5])
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(id[i]));
}
} // namespace

double WavSound::seconds() const
{
    if (sampleRate <= 0 || bytesPerFrame() <= 0)
        return 0;
    return double(samples.size() / std::size_t(bytesPerFrame())) / sampleRate;
}

WavParseResult parseWav(std::span<const std::uint8_t> bytes)
{
    WavParseResult result;
    const std::size_t size = bytes.size();
    const std::uint8_t* base = bytes.data();
    if (size < 12 || !isId(base, "RIFF") || !isId(base + 8, "WAVE")) {
        result.error = WavError::NotRiff;
        return result;
    }

    // The RIFF size is often wrong in the wild; the chunks are walked up to the real end instead.
    bool haveFormat = false;
    bool supported = false;
    std::size_t pos = 12;
    while (size - pos >= 8) {
        const std::uint8_t* chunk = base + pos;
        const std::uint32_t declared = le32(chunk + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = size - bodyStart;
        const std::size_t bodySize = std::min<std::size_t>(declared, available);

        if (isId(chunk, "fmt ") && !haveFormat) {
            if (bodySize < 16)
                break;
            haveFormat = true;
            const std::uint8_t* f = base + bodyStart;
            std::uint16_t tag = le16(f);
            const int channels = le16(f + 2);
            const std::uint32_t rate = le32(f + 4);
            const int bits = le16(f + 14);
            // An extensible header names its real format in the first two bytes of its GUID.
            if (tag == kFormatExtensible && bodySize >= 26)
                tag = le16(f + 24);
            supported = tag == kFormatPcm && (channels == 1 || channels == 2) &&
                        (bits == 8 || bits == 16) && rate >= 1 && rate <= kMaxWavSampleRate;
            result.sound.channels = channels;
            result.sound.sampleRate = int(std::min<std::uint32_t>(rate, kMaxWavSampleRate));
            result.sound.bitsPerSample = bits;
        } else if (isId(chunk, "data")) {
            if (!haveFormat) {
                result.error = WavError::NoFormat;
                return result;
            }
            if (!supported) {
                result.error = WavError::UnsupportedFormat;
                return result;
            }
            const std::size_t frame = std::size_t(result.sound.bytesPerFrame());
            result.sound.samples = bytes.subspan(bodyStart, bodySize - bodySize % frame);
            return result;
        }

        // Chunk bodies are padded to an even length; a declared size past the end stops the walk.
        const std::uint64_t next = std::uint64_t(bodyStart) + declared + (declared & 1u);
        if (next > size)
            break;
        pos = std::size_t(next);
    }

    result.error = !haveFormat  ? WavError::NoFormat
                   : !supported ? WavError::UnsupportedFormat
                                : WavError::NoData;
    result.sound = {};
    return result;
}

std::vector<std::uint8_t> makeTone(int sampleRate, double frequency, double seconds, double volume)
{
    const int frames = std::max(0, int(sampleRate * seconds));
    const int ramp = std::max(1, std::min(frames / 2, sampleRate / 200)); // 5 ms edges, no clicks
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        double gain = volume;
        if (i < ramp)
            gain *= double(i) / ramp;
        else if (frames - 1 - i < ramp)
            gain *= double(frames - 1 - i) / ramp;
        const double v = std::sin(2 * std::numbers::pi * frequency * i / sampleRate) * gain;
        const auto sample = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        put16(out, std::uint16_t(sample));
    }
    return out;
}

std::vector<std::uint8_t> makeWavFile(int sampleRate, int channels, int bitsPerSample,
                                      std::span<const std::uint8_t> samples)
{
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() + 1);
    const auto dataSize = std::uint32_t(samples.size());
    const int blockAlign = channels * bitsPerSample / 8;
    putId(out, "RIFF");
    put32(out, 36 + dataSize + (dataSize & 1u));
    putId(out, "WAVE");
    putId(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, std::uint32_t(channels));
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate * blockAlign));
    put16(out, std::uint32_t(blockAlign));
    put16(out, std::uint32_t(bitsPerSample));
    putId(out, "data");
    put32(out, dataSize);
    out.insert(out.end(), samples.begin(), samples.end());
    if (dataSize & 1u)
        out.push_back(0);
    return out;
}

WavFileRead readWavFile(const QString& path)
{
    WavFileRead wav;
    FileRead file = readRegularFile(path, readBound(FileKind::SoundFile));
    if (!file.ok()) {
        wav.parsed.error = WavError::NoFile;
        return wav;
    }
    wav.bytes = std::move(file.bytes);
    wav.parsed = parseWav(std::span(reinterpret_cast<const std::uint8_t*>(wav.bytes.constData()),
                                    std::size_t(wav.bytes.size())));
    return wav;
}

double playingSeconds(const QString& path)
{
    const WavFileRead wav = readWavFile(path);
    return wav.parsed.ok() ? wav.parsed.sound.seconds() : kDefaultSoundSeconds;
}

} // namespace korvel
