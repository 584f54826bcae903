/*
 * Makes a text tappable and turns a tap on one of its links into a URL from the links config for
 * the platform to open.
 */
#include "ui/text/open_link_component.h"

#include "core/online/links_config.h"
#include "engine/text/text.h"
#include "platform/platform.h"
#include "platform/url_opener.h"

namespace qv {

OpenLinkComponent::OpenLinkComponent(Text& renderer) : textField(&renderer) {
    renderer.SetRaycastTarget(true);
}

void OpenLinkComponent::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> id = textField->LinkAt(event.position);
    if (!id) return;
    const std::string url = Config<LinksConfig>().Settings().Find(*id);
    // An id for which Find gives an empty string opens nothing.
    if (!url.empty()) Platform::Current().GetUrlOpener().Open(url);
}

}  // namespace qv
