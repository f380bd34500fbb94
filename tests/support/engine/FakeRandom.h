#pragma once

#include <QQueue>
#include <QRandomGenerator>
#include <initializer_list>

#include "files/RandomSource.h"

namespace korvel::test {

// A random source that hands out a script of values, then 0.0.
class FakeRandom : public RandomSource {
public:
    double next() override
    {
        ++draws;
        return script.isEmpty() ? 0.0 : script.dequeue();
    }
    void reseed() override { ++reseeds; }
    QQueue<double> script; // scripted values; 0.0 once it runs out
    void setScript(std::initializer_list<double> values)
    {
        script.clear();
        for (double v : values)
            script.enqueue(v);
    }
    int draws = 0;
    int reseeds = 0;
};

// Real random numbers from a fixed seed, so that every run draws the same and a failing deal can
// be repeated.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}
    double next() override { return m_generator.generateDouble(); }
    void reseed() override { ++reseeds; }
    int reseeds = 0;

private:
    QRandomGenerator m_generator;
};

} // namespace korvel::test
