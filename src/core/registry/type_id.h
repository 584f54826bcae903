#pragma once

#include <string_view>

namespace qv {

// The identity of a class or interface: its qualified name. The type need only be declared.
struct TypeId {
    template <class T>
    static constexpr TypeId Of() {
        constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
        constexpr std::size_t kStart = kSignature.find("T = ") + 4;
        return {kSignature.substr(kStart, kSignature.rfind(']') - kStart)};
    }

    // Without namespaces: "IDialogFactory".
    constexpr std::string_view Name() const { return fullName.substr(fullName.rfind(':') + 1); }

    constexpr bool operator==(const TypeId&) const = default;

    std::string_view fullName;
};

}  // namespace qv
