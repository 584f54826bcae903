#pragma once

#include <string>

#include "core/components/base_behaviour.h"

namespace qv {

class ISplashScreenComponent {
public:
    virtual ~ISplashScreenComponent() = default;

    virtual void Init(const std::string& version) = 0;
    virtual void Show() = 0;

    // Progress, from 0 to 1.
    virtual void SetValue(float value) = 0;

    // The stage that is running and the seconds so far. Both are given in test mode only.
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetDebugInfo(const std::string& text) = 0;

    // Start-up has failed and the splash stays up: this must be readable in every build. The services,
    // localisation among them, may be missing.
    virtual void ShowError(const std::string& text) = 0;

    virtual void Hide() = 0;
};

class SplashScreenBehaviour : public BaseBehaviour, public ISplashScreenComponent {};

}  // namespace qv
