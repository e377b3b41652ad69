#pragma once

// Screen readers reach the items a window draws itself as they reach its widgets: each item has
// an accessible interface of its own, a child of its window's, with its name, role and place.
namespace platform {

// Idempotent; every window calls it.
void installItemAccessibility();

} // namespace platform
