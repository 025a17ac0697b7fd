#pragma once
// The page's saved progress. The store's folder lives in memory while the page runs and is
// copied to the browser's IndexedDB (emscripten's IDBFS): loaded from it once before the game
// starts, written back after every frame in which anything in the folder was written, and at
// once when the page is hidden, since a hidden page may be closed without another word.
#include <string>

namespace qf {

class WebStore {
 public:
  // The folder the preference store and the local boards are kept in.
  static constexpr const char* kFolder = "/save";

  // Mounts the folder, fills it from IndexedDB, then calls `ready(arg)`; a browser without
  // IndexedDB (some private modes) still gets the call, and the game then keeps its progress
  // for this visit only.
  static void Load(void (*ready)(void*), void* arg);

  // Starts a copy to IndexedDB when the folder was written since the last one. Once a frame.
  static void FlushIfWritten();
  // Starts a copy now; one asked for while another runs follows it.
  static void Flush();
};

}  // namespace qf
