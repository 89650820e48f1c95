#!/usr/bin/env python3
"""make bench: how fast and how frugal the game is, as one small table.

  simulated seasons a second   bolaro --simulate 1000 --seed 7, the best of three runs
  instructions a season        callgrind (valgrind): --simulate 11 less --simulate 1, over 10
  terminal bytes a changed cell  the game in a pseudo-terminal (xterm-256color, 80 x 25): the
                               bytes it writes from the half-time bell of round 1 to the
                               full-time bell, against the cells its presenter changed meanwhile
  CPU share, office waiting    a human coach's office waiting for a key, 3 seconds
  CPU share, live screen       the live screen of round 1 at --speed 4, 3 seconds

Usage: bench.py BOLARO DATA_DIR
"""
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

try:
    import fcntl
    import termios
except ImportError:  # not a POSIX system
    fcntl = termios = None

BIN, DATA = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def simulate_rate():
    best = 0.0
    for _ in range(3):
        run = subprocess.run([BIN, "--data", DATA, "--simulate", "1000", "--seed", "7"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
        m = re.search(r"(\d+) seasons in ([0-9.]+) s", run.stderr)
        best = max(best, int(m.group(1)) / float(m.group(2)))
    return best


def instructions(seasons):
    """callgrind's count, or None when valgrind cannot run the binary (it is built for this
    processor, whose newest instructions an older valgrind may not know)."""
    with tempfile.TemporaryDirectory() as tmp:
        run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + tmp + "/cg",
                              BIN, "--data", DATA, "--simulate", str(seasons), "--seed", "7"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", run.stderr)
    return int(found.group(1)) if run.returncode == 0 and found else None


def instructions_per_season():
    """Instructions a season, or the reason there is no count."""
    if shutil.which("valgrind") is None:
        return "valgrind not installed"
    eleven, one = instructions(11), instructions(1)
    if eleven is None or one is None:
        return "valgrind could not run the game"
    return "%.1f million" % ((eleven - one) / 10 / 1e6)


class Game:
    """The game in a pseudo-terminal of 80 x 25; everything it writes is kept."""

    def __init__(self, args, env_extra=None):
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("NO_COLOR", None)
        env.update(env_extra or {})
        # The game saves as it goes (AUTOSAVE.210): it runs in a scratch directory of its own.
        self.scratch = tempfile.TemporaryDirectory()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(self.scratch.name)
            os.execve(BIN, [BIN, "--data", DATA] + args, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.output = bytearray()

    def read(self, seconds):
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                return
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.output += chunk

    def wait_for(self, pattern, seconds, start=0):
        """Reads until pattern (bytes) appears after offset start; its offset, or -1."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            at = self.output.find(pattern, start)
            if at >= 0:
                return at
            self.read(0.05)
        return self.output.find(pattern, start)

    def quiet(self, seconds, limit=30):
        """Reads until nothing has come for the given seconds."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            before = len(self.output)
            self.read(seconds)
            if len(self.output) == before:
                return

    def answer_sales_until(self, pattern, seconds, start):
        """The computer clubs' sales ask the human coach for an offer ("Ana:"): Esc offers
        nothing. Reads until pattern shows; its offset, or -1."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            done = self.output.find(pattern, start)
            sale = self.output.find(b"Ana:", start)
            if done >= 0 and (sale < 0 or done < sale):
                return done
            if sale >= 0:
                self.quiet(0.3)
                self.send(b"\x1b")
                start = sale + 4
            self.read(0.05)
        return -1

    def send(self, text):
        os.write(self.fd, text)

    def cpu_seconds(self):
        # schedstat counts nanoseconds on the CPU; stat only clock ticks (10 ms), too coarse
        # for a process that sleeps nearly all the time.
        try:
            with open("/proc/%d/schedstat" % self.pid) as schedstat:
                return int(schedstat.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            pass
        with open("/proc/%d/stat" % self.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def cpu_share(self, seconds):
        before, start = self.cpu_seconds(), time.monotonic()
        self.read(seconds)
        return (self.cpu_seconds() - before) / (time.monotonic() - start)

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.read(0.5)
        os.waitpid(self.pid, 0)
        os.close(self.fd)
        self.scratch.cleanup()


def terminal_bytes_per_cell():
    with tempfile.TemporaryDirectory() as tmp:
        stats = tmp + "/stats"
        game = Game(["--seed", "1", "--speed", "20"], {"BOLARO_TERMINAL_STATS": stats})
        try:
            if game.wait_for(b"continuar", 20) < 0:
                return None
            game.send(b"N")
            game.quiet(0.5)
            game.send(b"\r")  # no coach names: the computer runs every club
            first = game.wait_for(b"\x07", 60)
            second = game.wait_for(b"\x07", 60, first + 1)
        finally:
            game.stop()
        if first < 0 or second < 0:
            return None
        with open(stats) as f:
            cells = [int(m.group(1)) for m in re.finditer(r"beep cells (\d+)", f.read())]
    changed = cells[1] - cells[0]
    written = second - first
    return written, changed


def cpu_shares():
    game = Game(["--seed", "1", "--speed", "4"])
    try:
        if game.wait_for(b"continuar", 20) < 0:
            return None
        game.send(b"N")
        game.quiet(0.5)
        for key in (b"A", b"n", b"a", b"\r"):
            game.send(key)
            game.read(0.1)
        game.quiet(0.5)
        mark = len(game.output)
        game.send(b"\r")  # no second coach
        office_at = game.answer_sales_until(b"TACTICAS", 90, mark)
        if office_at < 0:
            return None
        game.quiet(1.0)
        office = game.cpu_share(3.0)
        mark = len(game.output)
        game.send(b"\x061")  # Ctrl+F 1: F1, the 3-4-3; the live screen follows the other clubs' turns
        if game.answer_sales_until(b"\xe2\x96\x88" * 10, 90, mark) < 0:  # the live screen's time bar
            return None
        game.read(0.5)
        before = len(game.output)
        live = game.cpu_share(3.0)
        if len(game.output) - before < 1000:  # the clock did not run: not the live screen
            return None
    finally:
        game.stop()
    return office, live


def machine():
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            m = re.search(r"model name\s*:\s*(.*)", f.read())
            if m:
                cpu = m.group(1).strip()
    except OSError:
        pass
    return "%s, %d cores, %s" % (cpu, os.cpu_count() or 0, os.uname().sysname + " " + os.uname().release)


def main():
    rows = [("simulated seasons a second (--simulate 1000)", "%.0f" % simulate_rate())]
    rows.append(("instructions a season (callgrind)", instructions_per_season()))
    if fcntl is None or not os.path.isdir("/proc"):
        rows.append(("terminal and CPU figures", "need a POSIX system with /proc"))
    else:
        terminal = terminal_bytes_per_cell()
        if terminal:
            written, changed = terminal
            rows.append(("terminal bytes, second half of a live round", "%d for %d changed cells, %.2f a cell"
                         % (written, changed, written / changed if changed else 0)))
        else:
            rows.append(("terminal bytes, second half of a live round", "not measured (no bell seen)"))
        shares = cpu_shares()
        if shares:
            rows.append(("CPU share, the office waiting for a key", "%.2f %%" % (100 * shares[0])))
            rows.append(("CPU share, the live screen at --speed 4", "%.2f %%" % (100 * shares[1])))
        else:
            rows.append(("CPU shares", "not measured (the office did not show)"))
    print("bolaro bench, %s" % time.strftime("%Y-%m-%d"))
    print(machine())
    width = max(len(name) for name, _ in rows)
    for name, value in rows:
        print("  %-*s  %s" % (width, name, value))


if __name__ == "__main__":
    main()
