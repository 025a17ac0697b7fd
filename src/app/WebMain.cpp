// The web page's entry point: the game starts once the saved progress is read, and the browser
// runs its frames from then on (see app/WebPage.h).
#include "app/WebPage.h"

int main() {
  qf::StartPage();
  return 0;
}
