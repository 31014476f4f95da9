#!/usr/bin/env bash
# Audits the browser build as a phone sees it with Lighthouse (mobile):
# serves the built site on 127.0.0.1, runs Lighthouse 12.2.3 against it in
# Debian's Chromium (headless, software WebGL2 as in the browser test) and
# prints the four category scores. Lighthouse is installed from npm into the
# build tree, pinned, the first time; version 13 wants Node 22. Not part of
# `./run test`: the audit is a measurement, and it needs the npm registry once.
#
#   scripts/lighthouse.sh [SITE_DIR]   (default: build/web-release/site; build it with ./run web-build)
#
# The reports are left in build/lighthouse/ (deskwork.report.html, deskwork.report.json).
# DESKWORK_CHROMIUM: the browser binary (default /usr/lib/chromium/chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build/web-release/site}
chromium=${DESKWORK_CHROMIUM:-/usr/lib/chromium/chromium}
out=build/lighthouse
readonly lighthouse_version=12.2.3

[[ -f "$site/index.html" ]] || { echo "lighthouse: no built site at $site (./run web-build makes it)" >&2; exit 1; }
[[ -x "$chromium" ]] || { echo "lighthouse: no Chromium at $chromium (apt-get install chromium)" >&2; exit 1; }
mkdir -p "$out"
cli=$out/node_modules/lighthouse/cli/index.js
if ! [[ -f "$cli" ]] || [[ "$(node -p "require('./$out/node_modules/lighthouse/package.json').version")" != "$lighthouse_version" ]]; then
  [[ -f "$out/package.json" ]] || echo '{"private": true}' > "$out/package.json"
  npm install --prefix "$out" --save-exact --no-audit --no-fund "lighthouse@$lighthouse_version" >&2
fi

# The server names its free port in its first line.
served=$(mktemp)
python3 scripts/serve-web.py "$site" 127.0.0.1 0 > "$served" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$served"' EXIT
url=
for _ in $(seq 100); do
  url=$(grep -o 'http://[^ ]*' "$served" || true)
  [[ -n "$url" ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$served" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$url" ]] || { echo "lighthouse: the site server did not start" >&2; exit 1; }

# Root may run Chromium only without its sandbox.
flags="--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader --disable-background-networking --no-first-run"
((EUID == 0)) && flags+=" --no-sandbox"
CHROME_PATH=$chromium node "$cli" "$url" --quiet --form-factor=mobile \
  --chrome-flags="$flags" --output=json --output=html --output-path="$out/deskwork" >&2

node -e '
  const report = require(process.argv[1]);
  const scores = Object.values(report.categories).map((c) => `${c.title.toLowerCase()} ${c.score === null ? "n/a" : c.score.toFixed(2)}`);
  console.log(`lighthouse ${report.lighthouseVersion} (${report.configSettings.formFactor}): ${scores.join(", ")}`);
  for (const category of Object.values(report.categories))
    for (const ref of category.auditRefs)
      if (ref.weight > 0 && report.audits[ref.id].score !== null && report.audits[ref.id].score < 1)
        console.log(`  ${category.id}: ${ref.id}: ${report.audits[ref.id].title}`);
' "$PWD/$out/deskwork.report.json"
