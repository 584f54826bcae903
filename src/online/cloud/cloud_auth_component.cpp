/*
 * Follows the backend's user id and tells listeners when it changes.
 */
#include "online/cloud/cloud_auth_component.h"

#include "platform/cloud/cloud_backend.h"
#include "platform/platform.h"

namespace qv::online {

void CloudAuthComponent::Initialize() {
    auto& backend = Platform::Current().Get<CloudBackend>();
    // Subscribed before the sign-in or announcement, so that neither can raise the event unheard.
    backend.OnAuthStateChanged.Add(this, &CloudAuthComponent::AuthStateChanged);
    backend.UserId() ? backend.AnnounceUser() : backend.SignInAnonymously();
}

void CloudAuthComponent::AuthStateChanged() {
    const std::optional<std::string>& current = Platform::Current().Get<CloudBackend>().UserId();
    // An announcement of the user already held ends here, without a second event.
    if (current == _user) return;
    _user = current;
    OnAuthStateChanged.Invoke(SingedIn());
}

}  // namespace qv::online
