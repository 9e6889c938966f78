#!/usr/bin/python3
"""Runs tarno-check --diff (and each report format) over a folder of COPIES copies of the corpus
(links to its files) with a worker per core, and fails when the peak memory of a run (its
largest resident set) reaches LIMIT_MIB. The files a run holds at once are bounded, not the
files of the folder: a run over more copies takes no more memory.

usage: peak_memory.py TARNO_CHECK CORPUS WORK COPIES LIMIT_MIB
"""
import os
import resource
import shutil
import subprocess
import sys


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    tool, corpus, work, copies, limit = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), float(sys.argv[5])
    shutil.rmtree(work, ignore_errors=True)
    names = sorted(name for name in os.listdir(corpus) if name.lower().endswith(".eds"))
    for copy in range(copies):
        folder = os.path.join(work, f"copy{copy:04}")
        os.makedirs(folder)
        for name in names:
            os.symlink(os.path.join(corpus, name), os.path.join(folder, name))
    failed = False
    for options in (["--diff"], ["--diff", "--format", "sarif"], ["--format", "json"], ["--format", "gitlab"]):
        # Each run in a child of its own, so that the peak is that run's alone.
        pid = os.fork()
        if pid == 0:
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, 1)
            os.dup2(null, 2)
            os.execv(tool, [tool, *options, work])
        _, status, usage = os.wait4(pid, 0)
        peak = usage.ru_maxrss / 1024
        code = os.waitstatus_to_exitcode(status)
        print(f"peak_memory: {' '.join(options)} over {copies * len(names)} files: {peak:.1f} MiB (exit {code})")
        if code not in (0, 1) or peak >= limit:
            failed = True
    shutil.rmtree(work, ignore_errors=True)
    if failed:
        sys.exit(f"peak_memory: a run failed or took {limit} MiB or more")


if __name__ == "__main__":
    main()
