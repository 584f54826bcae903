#pragma once

#include <random>
#include <utility>

namespace qv::levelgen {

// The standard distributions differ between libraries; these draws do not, so a seed names one set.
class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    size_t Below(size_t limit) { return _engine() % limit; }
    double Fraction() { return static_cast<double>(Below(1000)) / 1000; }

    template <class Sequence>
    void Shuffle(Sequence& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace qv::levelgen
