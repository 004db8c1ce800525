#pragma once

// The rules of the plan of 30 or 40 years with rider packages.
namespace kavozel::qd {

inline constexpr int youngest = 18;
inline constexpr int oldest = 60;

// A rider's sum is a share of the life cover, up to a limit.
struct RiderSize {
    double share;
    double most;
};
inline constexpr RiderSize accident{0.5, 10000000};
inline constexpr RiderSize illness{0.1, 2500000};
inline constexpr RiderSize hospital{0.05, 1000000};

}  // namespace kavozel::qd
