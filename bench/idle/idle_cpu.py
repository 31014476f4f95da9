#!/usr/bin/env python3
"""What an office left alone costs the desktop program: CPU seconds per second.

Starts `deskwork` on a profile whose tutorial is done (a scratch store), waits
for its first frame, lets it settle, then reads the processor time of all its
threads (/proc/PID/stat) over SECONDS of nobody touching anything, and asks it
to quit (SIGTERM). Beside it, run for run, `blank_window --animate`: the same
window and GL context cleared and swapped at 60 frames a second, which is what
any animated window costs on the machine. Both run on SDL's offscreen driver.
--vs PATH runs a second build of the program (one from before a change) in
turn with the first, so that both see the same machine, and gives each pair's
ratio. It measures and judges nothing.

  bench/idle/idle_cpu.py --program build/bench-release/src/platform/sdl/deskwork \\
      --blank build/bench-release/bench/blank_window [--vs OTHER] [--runs 5] [--seconds 60]
"""
import argparse
import json
import os
import select
import signal
import statistics
import subprocess
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROFILE = os.path.join(REPO, 'tests/data/saves/fresh_after_tutorial.json')
FIRST_FRAME = b'deskwork: first frame drawn'
# Past the game's full-rate seconds after the start.
SETTLE_SECONDS = 5.0
TICKS = os.sysconf('SC_CLK_TCK')


def cpu_seconds(pid):
    with open(f'/proc/{pid}/stat') as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def environment():
    env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'XDG_STATE_HOME')}
    env['SDL_VIDEODRIVER'] = 'offscreen'
    return env


def idle_cost(argv, seconds):
    """CPU seconds per wall second of the idle program, or None when it never drew."""
    proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=environment())
    try:
        seen = b''
        deadline = time.monotonic() + 60.0
        while FIRST_FRAME not in seen:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
                return None
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                return None
            seen = seen[-64:] + chunk
        time.sleep(SETTLE_SECONDS)
        start_cpu, start_wall = cpu_seconds(proc.pid), time.monotonic()
        # Its log goes on being read, so that a full pipe never stalls it.
        end = start_wall + seconds
        while (left := end - time.monotonic()) > 0:
            if select.select([proc.stdout], [], [], left)[0] and not os.read(proc.stdout.fileno(), 65536):
                break
        return (cpu_seconds(proc.pid) - start_cpu) / (time.monotonic() - start_wall)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def game_argv(program, folder):
    store = os.path.join(folder, 'preferences.json')
    with open(PROFILE) as profile, open(store, 'w') as out:
        json.dump({'Profile': profile.read()}, out)
    return [program, '--verbose', '--store', store]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--program', required=True)
    parser.add_argument('--blank', required=True)
    parser.add_argument('--vs')
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--seconds', type=float, default=60.0)
    options = parser.parse_args()
    programs = [('game', options.program)] + ([('vs', options.vs)] if options.vs else [])
    costs = {name: [] for name, _ in programs}
    costs['blank'] = []
    for run in range(options.runs):
        for name, program in programs:
            with tempfile.TemporaryDirectory() as folder:
                costs[name].append(idle_cost(game_argv(program, folder), options.seconds))
        costs['blank'].append(idle_cost([options.blank, '--animate'], options.seconds))
        print(f'run {run + 1}: ' + ', '.join(f'{name} {cost[run]:.3f}' if cost[run] is not None else f'{name} -'
                                             for name, cost in costs.items()), flush=True)

    def line(label, values):
        values = [v for v in values if v is not None]
        if values:
            print(f'{label}: median {statistics.median(values):.3f} (min {min(values):.3f}, max {max(values):.3f})')

    print(f'idle CPU seconds per second over {options.seconds:g} s, {options.runs} runs:')
    for name in costs:
        line(f'  {name}', costs[name])
    for name, _ in programs:
        line(f'  {name} / blank', [a / b for a, b in zip(costs[name], costs['blank']) if a is not None and b])
    if options.vs:
        line('  game / vs', [a / b for a, b in zip(costs['game'], costs['vs']) if a is not None and b])


if __name__ == '__main__':
    main()
