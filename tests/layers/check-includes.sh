#!/bin/sh
# Fails on an include that reaches up a layer, naming the file and line:
#   engine/ (outside backends/) sees only itself, never a backend; engine/core/ (what is behind
#     the host's face, engine/Engine.h) is for the engine alone
#   engine/backends/ (headless, posix, services) sees the engine and the backends; backends/sdl
#     also SDL
#   game/state/savefile/ sees only itself
#   game/ sees game/, the save-file format and the engine (never a backend, SDL, app/ or tests/)
# The build refuses most of these already (each library has its own include root); this also
# catches relative paths ("../../game/x.h") and system headers such as SDL. The order of the
# layers within game/ is tests/layers/count-arrows.py's to check.
#   check-includes.sh SOURCE_DIR
set -eu
cd "${1:-$(dirname "$0")/../..}"
find engine game -name '*.h' -o -name '*.cpp' | sort |
  xargs grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null |
  awk '
    # The layer a path of the source tree belongs to.
    function layer(path) {
      if (path ~ /^engine\/backends\/sdl\//) return "engine_sdl"
      if (path ~ /^engine\/backends\//) return "backends"
      if (path ~ /^engine\/core\//) return "engine_core"
      if (path ~ /^engine\//) return "engine"
      if (path ~ /^game\/state\/savefile\//) return "savefile"
      if (path ~ /^game\//) return "game"
      if (path ~ /^(app|tests|bench|fuzz|tools)\//) return substr(path, 1, index(path, "/") - 1)
      return ""
    }
    # "a/b/../c" -> "a/c"
    function normal(path,    parts, n, i, out, kept, k) {
      n = split(path, parts, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && k > 0 && kept[k] != "..") { k--; continue }
        kept[++k] = parts[i]
      }
      out = ""
      for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") kept[i]
      return out
    }
    function allowed(from, to) {
      if (from == "engine") return to == "engine" || to == "engine_core"
      if (from == "engine_core") return to == "engine" || to == "engine_core"
      if (from == "backends") return to == "engine" || to == "backends"
      if (from == "engine_sdl") {
        return to == "engine" || to == "backends" || to == "engine_sdl" || to == "SDL"
      }
      if (from == "savefile") return to == "savefile"
      if (from == "game") return to == "game" || to == "savefile" || to == "engine"
      return 1
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      if (!match(text, /[<"][^>"]+[>"]/)) next
      name = substr(text, RSTART + 1, RLENGTH - 2)
      quoted = substr(text, RSTART, 1) == "\""
      target = ""
      if (name ~ /^SDL/ || name ~ /^SDL2\//) {
        target = "SDL"
      } else if (quoted) {
        target = layer(name)
        if (target == "") {
          # Quoted includes look beside the including file first.
          dir = file; sub(/\/[^\/]*$/, "", dir)
          here = normal(dir "/" name)
          if (system("test -e \"" here "\"") == 0) { target = layer(here); name = here }
        }
      }
      if (target == "") next
      from = layer(file)
      if (!allowed(from, target)) {
        printf "%s:%s: %s includes %s (%s)\n", file, line, from, name, target
        bad++
      }
    }
    END {
      if (bad) { printf "%d upward include%s\n", bad, bad == 1 ? "" : "s"; exit 1 }
    }'
