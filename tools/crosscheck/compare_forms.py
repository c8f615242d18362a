#!/usr/bin/env python3
"""Compares the genitive and instrumental forms that tools/make_dictionaries.py gives the bodies
of the portal's list with those of the az morphology package (az_decline.js), and prints each
kind of difference once with its count. Needs node and `npm install --prefix tools/crosscheck az`.
"""

import collections
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import make_dictionaries as md  # noqa: E402


def main():
    bodies = md.build_declined_bodies(md.Decliner()).bodies
    forms = {f[0]: (f[1], f[4]) for body in bodies for f in body.names}
    fixes = md.read_fixes(os.path.join(md.TABLES, 'portal_fixes.tsv'))
    names = md.read_portal_bodies(os.path.join(md.TABLES, 'portal_authorities.tsv'), fixes)
    result = subprocess.run(['node', os.path.join(HERE, 'az_decline.js')], check=True,
                            input='\n'.join(names) + '\n', capture_output=True, text=True)
    differences = collections.Counter()
    examples = {}
    compared = 0
    for line in result.stdout.splitlines():
        name, *theirs = line.split('\t')
        if '?' in theirs:
            continue
        for ours, other in zip(forms[name], theirs):
            compared += 1
            a, b = md.search_form(ours).split(' '), md.search_form(other).split(' ')
            if a == b:
                continue
            key = tuple((x, y) for x, y in zip(a, b) if x != y) if len(a) == len(b) else name
            differences[key] += 1
            examples.setdefault(key, md.search_form(ours))
    print(f'{compared} forms compared, {sum(differences.values())} differ')
    for key, count in differences.most_common():
        print(f'{count:5d}  rules/az {key}  e.g. {examples[key]}')


if __name__ == '__main__':
    main()
