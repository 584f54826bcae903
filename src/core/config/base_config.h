#pragma once

#include <string>

#include "core/records/json_wrapper.h"
#include "engine/loop/app_local.h"
#include "engine/routine/routine.h"

namespace qv {

namespace detail {
void ReadConfigFile(std::string_view name, const std::function<void(Archive&)>& transfer);
}

// Reads config/<name>.json from the assets. A missing or malformed file raises an error that names it.
template <class Model>
Model LoadConfigFile(std::string_view name) {
    Model model{};
    detail::ReadConfigFile(name, [&model](Archive& archive) { archive.Value(model); });
    return model;
}

// Base of the configuration objects. There is one of each class, reached through Config<T>().
class BaseConfig : public Object {};

template <class T>
T& Config() {
    return AppLocal<T>();
}

// Settings or content that only ship with the game.
//
//     struct QuestsConfig : SetupConfig<MonthlyQuestsModel> {
//         QuestsConfig() : SetupConfig("quests") {}
//     };
template <class Model>
class SetupConfig : public BaseConfig {
public:
    explicit SetupConfig(std::string_view fileName) : _settings(LoadConfigFile<Model>(fileName)) {}

    const Model& Settings() const { return _settings; }

private:
    Model _settings;
};

class RemoteConfigBase : public BaseConfig {
public:
    // Parses on a worker and publishes on the main thread; when the routine ends the remote copy is in
    // force. A text that is empty changes nothing, and one that does not parse is logged and changes nothing.
    virtual Routine SetRemoteConfig(std::string text) = 0;

protected:
    // In test mode, the files listed in config/ignore_remote.json keep their own values.
    explicit RemoteConfigBase(std::string_view fileName);

    bool IgnoresRemote() const { return _ignoreRemote; }
    static std::optional<int> ParseNumber(std::string_view text);

    // Says which settings keep their shipped values because the remote text was of no use.
    void LogUnusable() const;

private:
    std::string _fileName;
    bool _ignoreRemote;
};

// Settings that a remote value can replace. The file has the shape of that value and, by custom, the
// name of its key. References to Settings() stay valid, but one taken before the game data is ready
// may be to the shipped values.
template <class Model>
class SettingsConfig : public RemoteConfigBase {
public:
    // Runs on a worker.
    using Parser = std::function<std::optional<Model>(const std::string& text, const Model& shipped)>;

    // The remote value is a JSON object; members that it lacks take the class's initial values.
    explicit SettingsConfig(std::string_view fileName, Parser parser = ParseJson)
        : RemoteConfigBase(fileName),
          _settings(LoadConfigFile<Model>(fileName)),
          _parser(std::move(parser)) {}

    const Model& Settings() const {
        return _remoteSettings && !IgnoresRemote() ? *_remoteSettings : _settings;
    }

    Routine SetRemoteConfig(std::string text) override {
        if (text.empty()) co_return;
        std::optional<Model> parsed = co_await RunOnWorker(
            [parser = _parser, text, shipped = _settings] { return parser(text, shipped); });
        if (parsed) {
            _remoteSettings = std::move(parsed);
        } else {
            LogUnusable();
        }
    }

protected:
    // For a remote value that is a decimal number and changes one thing in a copy of the shipped values.
    static Parser NumberInto(void (*apply)(Model&, int)) {
        return [apply](const std::string& text, Model model) -> std::optional<Model> {
            const std::optional<int> number = ParseNumber(text);
            if (!number) return std::nullopt;
            apply(model, *number);
            return model;
        };
    }

    Model _settings;

private:
    static std::optional<Model> ParseJson(const std::string& text, const Model&) {
        return JsonWrapper::FromJson<Model>(text);
    }

    std::optional<Model> _remoteSettings;
    Parser _parser;
};

}  // namespace qv
