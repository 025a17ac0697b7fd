#include "app/WebStore.h"

#include <emscripten.h>

#include <cstdint>

namespace qf {

namespace {

// Every write, rename, removal and truncation under the folder marks it written: SQLite
// changes a file in place, so neither sizes nor times (in whole milliseconds) would tell
// every store from the one before it.
EM_JS(void, qf_store_mount, (const char* folder, std::uintptr_t ready, void* arg), {
  const dir = UTF8ToString(folder);
  const under = (path) => typeof path === 'string' && (path === dir || path.startsWith(dir + '/'));
  const mark = (name, pathOf) => {
    const original = FS[name];
    FS[name] = function() {
      if (under(pathOf.apply(null, arguments))) Module.qfStoreWritten = true;
      return original.apply(null, arguments);
    };
  };
  mark('write', (stream) => stream && stream.path);
  mark('rename', (from) => from);
  mark('unlink', (path) => path);
  mark('truncate', (path) => path);
  mark('ftruncate', (fd) => { const s = FS.getStream(fd); return s && s.path; });
  Module.qfStoreWritten = false;
  Module.qfStoreCopies = 0;
  const go = () => getWasmTableEntry(ready)(arg);
  try {
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    console.error('quillfall: no saved progress in this browser, it lasts for this visit only', e);
    go();
    return;
  }
  FS.syncfs(true, (err) => {
    if (err) console.error('quillfall: the saved progress could not be read', err);
    // What was just read in is what IndexedDB holds already.
    Module.qfStoreWritten = false;
    go();
  });
});

EM_JS(void, qf_store_copy, (int onlyWhenWritten), {
  if (onlyWhenWritten && !Module.qfStoreWritten) return;
  Module.qfStoreWritten = false;
  if (Module.qfStoreCopying) {
    Module.qfStoreAgain = true;
    return;
  }
  const copy = () => {
    Module.qfStoreCopying = true;
    FS.syncfs(false, (err) => {
      if (err) console.error('quillfall: the progress could not be saved to IndexedDB', err);
      Module.qfStoreCopying = false;
      ++Module.qfStoreCopies;
      if (Module.qfStoreAgain) {
        Module.qfStoreAgain = false;
        copy();
      }
    });
  };
  copy();
});

}  // namespace

void WebStore::Load(void (*ready)(void*), void* arg) {
  // A function's address in wasm is its index in the function table, which is what JS calls.
  qf_store_mount(kFolder, reinterpret_cast<std::uintptr_t>(ready), arg);
}
void WebStore::FlushIfWritten() { qf_store_copy(1); }
void WebStore::Flush() { qf_store_copy(0); }

}  // namespace qf
