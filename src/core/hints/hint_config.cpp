/*
 * Parses the remote hint list by way of a struct whose list is optional. That tells a missing
 * list, which gives nullopt, from an empty one, which is passed on as the new settings.
 */
#include "core/hints/hint_config.h"

namespace qv {
namespace {

struct RemoteHints {
    std::optional<std::vector<HintDataModel>> hints;
    QV_FIELDS(hints)
};

std::optional<HintsSettingsModel> ParseHints(const std::string& text, const HintsSettingsModel&) {
    std::optional<RemoteHints> remote = JsonWrapper::FromJson<RemoteHints>(text);
    if (!remote || !remote->hints) return std::nullopt;
    return HintsSettingsModel{std::move(*remote->hints)};
}

}  // namespace

HintConfig::HintConfig() : SettingsConfig("hints_setup", ParseHints) {}

}  // namespace qv
