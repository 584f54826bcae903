#pragma once

namespace qv {

class Node;

// The screens, the widgets that the features lend to them, and the coins counter above them all.
void BuildMainScene(Node& scene);

}  // namespace qv
