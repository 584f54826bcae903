#pragma once

#include <string>

#include "core/records/json_wrapper.h"
#include "engine/loop/app_local.h"
#include "engine/routine/routine.h"

namespace qv {

namespace detail {
void ReadConfigFile(std::string_view name, const std::function<void(Archive&)>& transfer);

// False, with a line in the log that names the file, if it cannot be read.
bool TryReadFeatureFile(std::string_view name, const std::function<void(Archive&)>& transfer);
}  // namespace detail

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
        : SettingsConfig(fileName, LoadConfigFile<Model>(fileName), std::move(parser)) {}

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
    SettingsConfig(std::string_view fileName, Model shipped, Parser parser)
        : RemoteConfigBase(fileName), _settings(std::move(shipped)), _parser(std::move(parser)) {}

    // For a remote value that is a decimal number and changes one thing in a copy of the shipped values.
    static Parser NumberInto(void (*apply)(Model&, int)) {
        return [apply](const std::string& text, Model model) -> std::optional<Model> {
            const std::optional<int> number = ParseNumber(text);
            if (!number) return std::nullopt;
            apply(model, *number);
            return model;
        };
    }

    static std::optional<Model> ParseJson(const std::string& text, const Model&) {
        return JsonWrapper::FromJson<Model>(text);
    }

    Model _settings;

private:
    std::optional<Model> _remoteSettings;
    Parser _parser;
};

// A feature's own settings, whose isEnable switches it. A shipped file that cannot be read is logged and
// leaves the feature off, with the class's initial values, rather than stopping the game; a remote value
// still replaces them.
template <class Model>
class FeatureSettingsConfig : public SettingsConfig<Model> {
public:
    explicit FeatureSettingsConfig(std::string_view fileName)
        : SettingsConfig<Model>(fileName, ReadOrSwitchOff(fileName), SettingsConfig<Model>::ParseJson) {}

private:
    static Model ReadOrSwitchOff(std::string_view fileName) {
        Model model{};
        if (!detail::TryReadFeatureFile(fileName, [&model](Archive& archive) { archive.Value(model); })) {
            model = Model{};  // nothing of a file read halfway
            model.isEnable = false;
        }
        return model;
    }
};

}  // namespace qv
