/*
 * Answers whether requests have a chance, from a switch, the server's address and the system's
 * network interfaces. It sends nothing, so a yes does not prove that the server replies.
 */
#include "platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/http/url.h"

namespace qv {

namespace {

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    // When the system will not say, let the requests find out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool isFound = false;
    for (const ifaddrs* each = interfaces; each && !isFound; each = each->ifa_next) {
        // An interface can come without an address; it then counts as unspecified and is passed
        // over.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        isFound = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                  !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return isFound;
}

}  // namespace

// An empty address counts as local.
Reachability::Reachability(std::string_view serverUrl)
    : _isServerLocal(serverUrl.empty() || SplitUrl(serverUrl).IsLoopback()) {}

bool Reachability::IsReachable() const {
    return _isEnabled && (_isServerLocal || HasNetworkInterface());
}

}  // namespace qv
