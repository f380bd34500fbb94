#pragma once

namespace korvel {

// Where the program's random numbers come from. The platform layer gives the system's generator
// (QtRandom); tests give scripted sequences, so a draw can be replayed exactly.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0; // 0 <= r < 1, never 1.0
    virtual void reseed() = 0; // from the clock
};

} // namespace korvel
