#pragma once

namespace qv {

// Interfaces of scene components derive from these virtually; BaseBehaviour implements them.

class IComponent {
public:
    virtual ~IComponent() = default;

    // From the creation hook until the destroy hook.
    virtual bool IsObjectExists() const = 0;

    // The node's own flag, whatever its parents are.
    virtual bool IsObjectActive() const = 0;
    virtual int GetInstanceId() const = 0;
};

class IBaseBehaviour : public virtual IComponent {
public:
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace qv
