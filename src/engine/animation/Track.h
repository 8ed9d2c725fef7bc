#pragma once

#include <vector>

namespace engine {

/// One number over the time of a clip. A smooth track flows through its keys and never overshoots them.
class Track {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// The keys must be in order of time, and at least one. With a `period` above 0 the track wraps around, from its
    /// last key to its first; otherwise it holds its end values.
    Track(std::vector<Key> keys, float period, bool smooth);

    float Evaluate(float time) const;

private:
    void FitSlopes();

    std::vector<Key> keys;
    float period;
    bool smooth;
};

} // namespace engine
