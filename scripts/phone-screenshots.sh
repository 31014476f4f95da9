#!/usr/bin/env bash
# Draws the screenshots of the browser build's manifest (the narrow ones an
# install dialog shows) with deskwork-snap: an office of three at work, and
# the settings panel. They are kept in src/platform/web/site/screenshots/;
# run this again when the game's look changes.
#
#   scripts/phone-screenshots.sh [DESKWORK_SNAP]   (default: the desktop-release build's)
set -euo pipefail
cd "$(dirname "$0")/.."
snap=${1:-build/desktop-release/src/platform/sdl/deskwork-snap}
out=src/platform/web/site/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A profile a while after the tutorial: three employees, the ground floor's
# first furniture, coins to spend.
python3 - "$work/store.json" <<'PY'
import json, sys
with open("tests/data/saves/fresh_after_tutorial.json") as file:
    profile = json.load(file)
def employee(desk, level, hired):
    return {"_level": level, "_moralLevel": 0, "_taskDoneForDance": 0, "_totalTaskDone": 12 * level,
            "_isHired": hired, "Level": level, "MoraleState": 0, "Type": desk, "taskDoing": None,
            "SpentTimeInCurrentMorale": 0, "Reward": 0, "MoralLevel": 0, "IsHired": hired,
            "TaskDoneForDance": 0, "TotalTaskDone": 12 * level}
staff = [employee(desk, level, desk < 3) for desk, level in enumerate([3, 1, 2, 0, 0, 0, 0, 0, 0])]
bought = [i < 2 for i in range(len(profile["_officeUpgradeBought"]))]
profile.update({"_coin": 2480, "Coin": 2480, "_officeLevel": 2, "OfficeLevel": 2, "_totalTaskDone": 72,
                "TotalTaskDone": 72, "_officeUpgradeBought": bought, "OfficeUpgradeBought": bought,
                "_employees": staff, "Employees": staff})
with open(sys.argv[1], "w") as file:
    json.dump({"Profile": json.dumps(profile, separators=(",", ":"))}, file)
PY

cat > "$work/tour.txt" <<TXT
0.8 drag TaskCard0 Desk0
1.2 drag TaskCard0 Desk1
1.6 drag TaskCard0 Desk2
3.0 screenshot $PWD/$out/office.png
3.2 tap SettingsButton
4.0 screenshot $PWD/$out/settings.png
TXT
mkdir -p "$out"
"$snap" --size 540x960 --clock 2024-05-01T09:30:00 --store "$work/store.json" --script "$work/tour.txt" >/dev/null
echo "phone-screenshots: $out/office.png, $out/settings.png"
