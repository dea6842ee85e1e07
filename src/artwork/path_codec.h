#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths hold most of an artwork file's numbers. They are stored packed: each value as a
// little-endian 16-bit integer in eighths of a unit (opcodes as themselves), the bytes in
// base64. That keeps the file small and its loading fast; coordinates keep 1/8 unit.
namespace art {

inline constexpr double kPathUnit = 8;

// The packed text, or nothing when a coordinate lies outside what 16 bits in eighths hold
// (the writer then keeps the plain list).
std::optional<std::string> pack_path(const std::vector<float>& path);
// The path, or nothing when the text is not valid base64 of whole 16-bit values.
std::optional<std::vector<float>> unpack_path(std::string_view packed);

}  // namespace art
