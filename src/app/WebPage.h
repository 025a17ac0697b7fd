#pragma once
// `quillfall` as a web page: the desktop's front end (painter, pointer, sound, the same game
// app) with the browser's own pieces: the frame loop is the browser's animation frame, the
// store lives in IndexedDB (WebStore), a hidden page stores the round as a closed window does,
// links open in a new tab, haptics go to navigator.vibrate. window.quillfall.command(JSON)
// answers one quillfall-cli command about the running game, for the page's tests.
namespace qf {

// Starts the page's game and returns at once: the browser calls each frame from then on.
void StartPage();

}  // namespace qf
