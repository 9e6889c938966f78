#!/usr/bin/python3
"""Runs tarno-check --format sarif over the paths given and validates its output against the
SARIF 2.1.0 schema with Debian's python3-jsonschema, offline.

usage: validate_sarif.py TARNO_CHECK SCHEMA PATH...
"""
import json
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("validate_sarif: python3-jsonschema is not installed (scripts/deps.sh installs it)")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    tool, schema_path, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    run = subprocess.run([tool, "--format", "sarif", *paths], capture_output=True, timeout=300)
    if run.returncode not in (0, 1):
        sys.exit(f"validate_sarif: tarno-check ended with {run.returncode}: {run.stderr.decode(errors='replace')}")
    log = json.loads(run.stdout.decode("utf-8"))
    validator = jsonschema.Draft4Validator(schema, format_checker=jsonschema.FormatChecker())
    errors = sorted(validator.iter_errors(log), key=lambda e: list(e.path))
    for error in errors[:20]:
        print(f"{'/'.join(str(p) for p in error.path)}: {error.message}")
    results = log["runs"][0]["results"]
    if not results:
        sys.exit("validate_sarif: the run has no result, so nothing was shown to be valid")
    if errors:
        sys.exit(f"validate_sarif: {len(errors)} schema errors")
    print(f"validate_sarif: {len(results)} results of {len(log['runs'][0]['tool']['driver']['rules'])} rules are valid")


if __name__ == "__main__":
    main()
