#pragma once

namespace zarvo {

// The table's pictures at a large zoom take tens of megabytes each, made on
// one thread and freed on another; such blocks are given back to the system
// when freed instead of staying in the allocator's pools. Call once, first.
void RestituisciBlocchiGrandi();

} // namespace zarvo
