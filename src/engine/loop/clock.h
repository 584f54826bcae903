#pragma once

#include <atomic>
#include <cstdint>

namespace qv {

// The only source of time. Safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; goes on while the app is in the background.
    virtual double Monotonic() const = 0;
    virtual std::int64_t UnixMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    double Monotonic() const override;
    std::int64_t UnixMillis() const override;
};

// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixMillis) : _startMillis(unixMillis) {}

    double Monotonic() const override { return static_cast<double>(_nanos) / 1e9; }
    std::int64_t UnixMillis() const override { return _startMillis + _nanos / 1'000'000; }

    void Advance(double seconds);

    // As when the player sets the device's date: the calendar jumps, the monotonic time does not.
    void SetUnixMillis(std::int64_t unixMillis) { _startMillis += unixMillis - UnixMillis(); }

private:
    std::atomic<std::int64_t> _startMillis;
    std::atomic<std::int64_t> _nanos = 0;
};

}  // namespace qv
