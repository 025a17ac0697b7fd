#pragma once
#include <optional>
#include <string_view>

namespace qf {

// Stored as integers in the order below; written as text by its name.
enum class ShapeColor { Green = 0, Yellow = 1, Blue = 2, Pink = 3, Red = 4, Flash = 5 };

inline constexpr ShapeColor kNormalColors[] = {ShapeColor::Green, ShapeColor::Yellow, ShapeColor::Blue,
                                               ShapeColor::Pink, ShapeColor::Red};

const char* ShapeColorName(ShapeColor c);
std::optional<ShapeColor> ShapeColorFromName(std::string_view name);

}  // namespace qf
