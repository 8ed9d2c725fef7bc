#pragma once

namespace engine {

/// Discards standard error while it lives, for probing devices whose libraries print what the caller says better.
class QuietErrorStream {
public:
    QuietErrorStream();
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;
    ~QuietErrorStream();

private:
    int original;
};

} // namespace engine
