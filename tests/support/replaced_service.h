#pragma once

#include "core/dialogs/i_dialog_factory.h"
#include "core/registry/services.h"

namespace qv::test {

// Stands a fake in the place of the game's own service for as long as it lives.
template <class T>
class ReplacedService {
public:
    explicit ReplacedService(T& fake) : _real(Services::Get<T>()), _fake(&fake) { Swap(_real, _fake); }
    ~ReplacedService() { Swap(_fake, _real); }

    ReplacedService(const ReplacedService&) = delete;
    ReplacedService& operator=(const ReplacedService&) = delete;

private:
    static void Swap(T* out, T* in) {
        Services::Remove<T>(out);
        Services::Add<T>(in);
    }

    T* _real;
    T* _fake;
};

struct EmptyDialogFactory final : Object, IDialogFactory {
    Object* FindDialog(TypeId) override { return nullptr; }
    Object* MakeNativeDialog(TypeId) override { return nullptr; }
};

}  // namespace qv::test
