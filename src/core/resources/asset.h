#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Sprite;

// The bytes of one asset. They are read from the disk when they are first looked at, on any thread, and
// stay valid for as long as a copy of this exists.
struct AssetBytes {
    std::string name;
    std::string_view view;
    std::shared_ptr<const void> keeper;
};

// How a class is loaded. Unless this is specialised, it is a text in content/ and the class has
//     static T Read(std::string_view fileName, std::string_view text);
template <class T>
struct AssetFormat {
    static std::string FileOf(std::string_view name) { return "content/" + std::string(name) + ".txt"; }
    static T Read(const AssetBytes& bytes) { return T::Read(bytes.name, bytes.view); }
};

// Only the header is read here. The picture is decoded, off the main thread, when it is first drawn.
template <>
struct AssetFormat<Sprite> {
    static std::string FileOf(std::string_view name) { return "pictures/" + std::string(name) + ".jpg"; }
    static Sprite Read(const AssetBytes& bytes);
};

namespace detail {
void LogUnreadableAsset(std::string_view name, const std::exception& error);
}

// Bytes that do not hold a T are logged and give nothing.
template <class T>
std::optional<T> ReadAsset(const std::optional<AssetBytes>& bytes) {
    if (!bytes) return std::nullopt;
    try {
        return AssetFormat<T>::Read(*bytes);
    } catch (const std::exception& error) {
        detail::LogUnreadableAsset(bytes->name, error);
        return std::nullopt;
    }
}

}  // namespace qv
