#!/usr/bin/env python3
"""The hooks of .pre-commit-hooks.yaml run as pre-commit runs them, without pre-commit: in a
git repository holding EDS files and others, each hook's entry gets the staged files its
`files` pattern selects, with the tarno-check of the build first on PATH as the installed one.

    pre_commit_hooks.py TARNO_CHECK HOOKS_YAML FIXTURES WORK_DIR
"""

import os
import re
import shlex
import shutil
import subprocess
import sys


def read_hooks(path):
    """The hooks of the file: a list of mappings of plain `key: value` lines, as the file is
    written (pre-commit's own YAML reader need not be installed)."""
    hooks = []
    for line in open(path, encoding="utf-8"):
        stripped = line.split(" #", 1)[0].rstrip() if not line.lstrip().startswith("#") else ""
        if not stripped:
            continue
        if stripped.startswith("- "):
            hooks.append({})
            stripped = stripped[2:]
        key, _, value = stripped.strip().partition(":")
        value = value.strip()
        if len(value) >= 2 and value[0] == value[-1] and value[0] in "'\"":
            value = value[1:-1]
        hooks[-1][key] = value
    return {hook["id"]: hook for hook in hooks}


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, *args], check=True, capture_output=True, text=True).stdout


def make_repository(repo, fixtures, names):
    shutil.rmtree(repo, ignore_errors=True)
    os.makedirs(repo)
    git(repo, "init", "-q")
    for name in names:
        target = os.path.join(repo, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(fixtures, name), target)
    git(repo, "add", "-A")


def run_hook(hook, repo, env):
    """Runs the hook as pre-commit does: its entry, then the staged files its pattern selects,
    in the repository's root. Gives the files, the exit status and the output."""
    staged = git(repo, "diff", "--cached", "--name-only", "-z").split("\0")
    files = [name for name in staged if name and re.search(hook["files"], name)]
    result = subprocess.run(shlex.split(hook["entry"]) + files, cwd=repo, env=env, capture_output=True, text=True)
    return files, result.returncode, result.stdout + result.stderr


def main():
    tool, hooks_file, fixtures, work = sys.argv[1:5]
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    hooks = read_hooks(hooks_file)
    expect(set(hooks) == {"tarno-check", "tarno-check-fix"}, f"the hooks are {sorted(hooks)}")
    for hook in hooks.values():
        expect(hook.get("language") == "system", f"{hook['id']} runs the installed program")
        expect(shlex.split(hook["entry"])[0] == "tarno-check", f"{hook['id']} runs tarno-check")

    # The build's tarno-check under the name the package installs, first on PATH.
    bin_dir = os.path.join(work, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    link = os.path.join(bin_dir, "tarno-check")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(os.path.abspath(tool), link)
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    repo = os.path.join(work, "repository")

    # A clean file, a file of notes in upper case and a text that is no EDS: the check passes,
    # and only the EDS files were given to it.
    make_repository(repo, fixtures, ["clean.eds", "sub/UPPER.EDS", "README.txt"])
    files, status, output = run_hook(hooks["tarno-check"], repo, env)
    expect(files == ["clean.eds", "sub/UPPER.EDS"], f"tarno-check was given {files}")
    expect(status == 0, f"tarno-check on clean files exits {status}:\n{output}")

    # A file with an error fails the commit and is named with its finding.
    make_repository(repo, fixtures, ["clean.eds", "errors.eds"])
    files, status, output = run_hook(hooks["tarno-check"], repo, env)
    expect(status == 1, f"tarno-check on a file with errors exits {status}:\n{output}")
    expect("errors.eds:25: error:" in output, f"tarno-check names the error:\n{output}")

    # The writing hook writes a clean file in the editor's layout (pre-commit then fails the
    # commit on the changed file); run again, it changes nothing. A file with an error is left
    # as it is and fails the commit.
    make_repository(repo, fixtures, ["clean.eds", "errors.eds"])
    before = open(os.path.join(repo, "errors.eds"), "rb").read()
    files, status, output = run_hook(hooks["tarno-check-fix"], repo, env)
    expect(status == 1, f"tarno-check-fix with a file with errors exits {status}:\n{output}")
    expect(git(repo, "diff", "--name-only").split() == ["clean.eds"],
           f"tarno-check-fix changed {git(repo, 'diff', '--name-only').split()}")
    expect(open(os.path.join(repo, "errors.eds"), "rb").read() == before, "a file with errors was written")
    git(repo, "add", "-A")
    files, status, output = run_hook(hooks["tarno-check-fix"], repo, env)
    expect(git(repo, "diff", "--name-only").split() == [], "a second run of tarno-check-fix changed files")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
