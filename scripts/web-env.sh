# Sourced by the web scripts: Debian's emscripten 3.1.6 finds its JS optimiser's modules only
# through NODE_PATH. (Running what it builds under node 20 also needs --no-experimental-fetch,
# which the build passes to node itself.)
export NODE_PATH=/usr/share/nodejs
