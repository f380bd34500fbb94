#pragma once

#include <QByteArray>
#include <QHash>
#include <cstdint>

#include "files/RandomSource.h"

namespace korvel::fuzz {

// Draws seeded from the input's own bytes, so every run of a harness is repeatable. The draws
// spread over [0, 1) as the program's generator does: a draw without repetition then ends in a
// few draws per item, as it does in play, instead of spending a harness's time on values that a
// text's few byte values never reach.
class BytesRandom : public RandomSource {
public:
    explicit BytesRandom(const QByteArray& bytes) : m_state(qHash(bytes, 0x9E3779B9u)) {}
    double next() override
    {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * 0x1.0p-53;
    }
    void reseed() override {}

private:
    std::uint64_t m_state;
};

} // namespace korvel::fuzz
