#pragma once
// In a browser the save's folder lives in memory, mirrored into the page's IndexedDB; this copies
// what changed across once a write is whole. On the desktop the file system keeps the file itself,
// and this does nothing.

namespace vt {

/// Starts copying the save's folder to the browser's storage; a call while a copy runs is folded
/// into one more copy after it, so the last write always reaches storage.
void persistSaveFiles();

}  // namespace vt
