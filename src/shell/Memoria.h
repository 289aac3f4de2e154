#pragma once

class QImage;

namespace zarvo {

// The table's pictures at a large zoom take tens of megabytes each, made on
// one thread and freed on another; such blocks are given back to the system
// when freed instead of staying in the allocator's pools. Call once, first.
void RestituisciBlocchiGrandi();

// Asks for huge pages under a large picture before it is drawn on: its
// first writes then fault once per 2 MB instead of once per 4 KB page,
// which for a new window buffer at 300 % is most of a repaint. Where the
// kernel declines, nothing changes.
void ChiediPagineGrandi(const QImage& immagine);

} // namespace zarvo
