#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "platform/Services.h"
#include "platform/WavFile.h"

namespace korvel {

// Plays sounds synchronously through the sound server's simple API: each call connects, writes
// the samples, waits until they have been heard and disconnects. Without a server the connection
// fails at once and the call reports it. Nothing is kept between calls.
class PulseSound : public SoundService {
public:
    bool playFile(const QString& path) override;
    bool playDefault() override;
    void beep() override;

    // Plays decoded PCM; false when the server could not be reached or refused the stream.
    static bool playSamples(const WavSound& sound);
};

} // namespace korvel
