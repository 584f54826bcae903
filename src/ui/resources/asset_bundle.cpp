/*
 * Splits a bundle into named assets without copying their contents. Open reads the whole table
 * first, then walks it again to cut the contents in the same order; the reader notes an overrun
 * and Open judges it once, at the end. The assets share the file's keeper, so their bytes last as
 * long as one of them does.
 */
#include "ui/resources/asset_bundle.h"

#include <cstdint>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kMagic = "QVBUNDL1";
constexpr std::uint32_t kMaxAssets = 65'536;

// A read past the end gives nothing and is remembered.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _unread(bytes) {}

    std::string_view Take(std::size_t size) {
        // Once set it stays set, so reads after an overrun give nothing either and Open need not
        // check each one.
        _isOverrun = _isOverrun || size > _unread.size();
        if (_isOverrun) return {};
        const std::string_view taken = _unread.substr(0, size);
        _unread.remove_prefix(size);
        return taken;
    }

    std::uint32_t TakeNumber() {
        const std::string_view bytes = Take(sizeof(std::uint32_t));
        std::uint32_t number = 0;
        // Goes from the last byte to the first, as the low byte is stored first: 02 01 00 00 gives
        // 258. An overrun gives 0.
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            number = number << 8 | static_cast<unsigned char>(*byte);
        }
        return number;
    }

    bool IsExactlyAtEnd() const { return !_isOverrun && _unread.empty(); }

private:
    std::string_view _unread;
    bool _isOverrun = false;
};

}  // namespace

std::optional<AssetBundle> AssetBundle::Open(const AssetBytes& file) {
    ByteReader reader(file.view);
    if (reader.Take(kMagic.size()) != kMagic) return std::nullopt;
    const std::uint32_t count = reader.TakeNumber();
    // Checked before the table is allocated, so that a damaged count cannot claim gigabytes.
    if (count > kMaxAssets) return std::nullopt;

    std::vector<std::pair<std::string, std::uint32_t>> table(count);
    for (auto& [name, size] : table) {
        name = reader.Take(reader.TakeNumber());
        size = reader.TakeNumber();
    }

    AssetBundle bundle;
    for (const auto& [name, size] : table) {
        // For a repeated name emplace keeps the first entry, but the bytes are taken all the same,
        // so the later assets still start at the right place.
        bundle._assets.emplace(name, AssetBytes{name, reader.Take(size), file.keeper});
    }
    if (!reader.IsExactlyAtEnd()) return std::nullopt;
    return bundle;
}

std::optional<AssetBytes> AssetBundle::Find(const std::string& assetName) const {
    const auto found = _assets.find(assetName);
    if (found == _assets.end()) return std::nullopt;
    return found->second;
}

}  // namespace qv
