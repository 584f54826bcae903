/*
 * Keeps the stored list of versions and the optional console behind IDebugController. OnInit has
 * to come first: it subscribes to version changes and may set the console pointer that both
 * command methods go through.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/debug/i_debug_controller.h"
#include "core/records/storage_data_provider.h"

namespace qv {

class DebugConsole;

class DebugController final : public BootstrapItem<DebugController, IDebugController> {
public:
    struct Data {
        // A literal, so renaming or moving the type does not alter the key.
        static constexpr std::string_view kKey = "modules.debug.controller.DebugController+Data";

        std::vector<std::string> lastVersions;

        QV_FIELDS(lastVersions)
    };

    const std::vector<std::string>& LastVersions() const override { return _data->lastVersions; }
    void AddCommand(const Object* owner, std::string command, std::string description,
                    Action action) override;
    void RemoveCommand(const std::string& command) override;

    // Null outside test mode.
    DebugConsole* Console() const { return _console; }

    // Whether a desktop gets the console too; a phone in test mode always does.
    bool consoleEnable = true;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnGameVersionChanged(const std::string& version);

    StorageDataProvider<Data> _data;
    // Set at most once, in OnInit, from the object instantiated through this controller's node;
    // nothing here deletes it.
    DebugConsole* _console = nullptr;
};

}  // namespace qv
