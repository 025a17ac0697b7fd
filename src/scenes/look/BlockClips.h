#pragma once
// Clip lengths of a block's skeleton, in seconds. The templates declare the clips with these
// lengths and the block renderer times its shake, drop and light pictures by them, so both
// read them from here.
namespace qf {

inline constexpr double kShakeSeconds = 0.4;
inline constexpr double kDropSeconds = 0.25;
inline constexpr double kIdleSeconds = 2.4;
inline constexpr double kLightSeconds = 0.6;

}  // namespace qf
