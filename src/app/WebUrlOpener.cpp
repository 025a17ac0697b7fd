#include "app/WebUrlOpener.h"

#include <emscripten.h>

namespace qf {

namespace {

// window.open returns null when a pop-up blocker stops it; noopener always returns null, so
// the answer is whether the call got through at all.
EM_JS(int, qf_open_tab, (const char* url), {
  try {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  } catch (e) {
    return 0;
  }
});

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

void WebUrlOpener::OpenUrl(const std::string& url) {
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "mailto:")) {
    log_.Error("link refused: the page opens only web and mail addresses");
    return;
  }
  if (!qf_open_tab(url.c_str())) log_.Error("could not open " + url);
}

}  // namespace qf
