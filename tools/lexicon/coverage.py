#!/usr/bin/env python3
"""Measures how many words of an English text the lexicon finds.

Runs qacore itself (build/bin/qacore, with the lexicon the build compiled
beside it) on the text, in a scratch directory so that its logs stay out of
the tree, and reads its run statistics: the words, the words found and the
found rate, as the program counts them.  With -v it also prints the text as
qacore tags it (-F): a word the lexicon does not find stands without a tag
letter.

  tools/lexicon/coverage.py TEXT [-v] [--qacore PATH]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_QACORE = os.path.join(HERE, "..", "..", "build", "bin", "qacore")
STATISTICS = re.compile(rb"Words: (\d+) Found: (\d+)")


def run_qacore(qacore, text_path, tagged):
    args = [qacore] + (["-F"] if tagged else [])
    with open(text_path, "rb") as text, tempfile.TemporaryDirectory() as run_dir:
        result = subprocess.run(args, stdin=text, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                cwd=run_dir, check=False)
    if result.returncode != 0:
        sys.exit("qacore failed (status %d): %s" % (result.returncode, result.stderr.decode("latin-1")))
    return result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("text")
    parser.add_argument("-v", action="store_true", help="print the text as qacore tags it")
    parser.add_argument("--qacore", default=DEFAULT_QACORE, help="the program (default: build/bin/qacore)")
    options = parser.parse_args()
    if not os.access(options.qacore, os.X_OK):
        sys.exit("%s: not built (cmake --build build --target qacore qx_data)" % options.qacore)
    output = run_qacore(options.qacore, options.text, options.v)
    found = STATISTICS.findall(output)
    if not found:
        sys.exit("qacore printed no statistics")
    words, known = (int(n) for n in found[-1])
    if options.v:
        sys.stdout.write(output.decode("latin-1"))
    rate = 100.0 * known / words if words else 0.0
    print("words %d found %d rate %.1f %%" % (words, known, rate))


if __name__ == "__main__":
    main()
