#pragma once

#include "core/bootstrap/app_session_data.h"
#include "core/components/base_behaviour.h"
#include "core/records/storage_data_provider.h"

namespace qv {

class IVersionUpdateComponent : public IInitializable, public IAppVersionController {
public:
    // No version was stored before this launch.
    virtual bool IsFirstLaunch() const = 0;

    // The store has a newer version.
    virtual bool CanUpdate() const = 0;

    // Before Initialize: takes over a version that was stored elsewhere, unless one is stored here.
    virtual void TryInitLastVersion(const std::string& lastVersion) = 0;
};

class AppVersionComponent final : public BaseBehaviour, public IVersionUpdateComponent {
public:
    struct Data {
        static constexpr std::string_view kKey = "modules.bootstrap.view.AppVersionComponent+Data";

        std::string lastVersion;

        QV_FIELDS(lastVersion)
    };

    void Initialize() override;
    void TryInitLastVersion(const std::string& lastVersion) override;

    std::string CurrentVersion() const override;
    std::string StoreVersion() const override;
    bool IsVersionChanged() const override { return _isVersionChanged; }
    bool IsFirstLaunch() const override { return _isFirstLaunch; }
    bool CanUpdate() const override;

private:
    StorageDataProvider<Data> _data;
    bool _isFirstLaunch = false;
    bool _isVersionChanged = false;
};

}  // namespace qv
