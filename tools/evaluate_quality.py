#!/usr/bin/env python3
"""Measures how well lorvane-check and the default dictionaries check real titles.

    tools/evaluate_quality.py [--corpus DIR] [--build DIR] [--seed N]

The corpus is a folder of tab-separated files with the columns id, kinds, bodies, dates,
numbers and title (several values of a column joined by " | "); every file with that header
is read. The documents are written as an export (plain layout, Windows code page) and checked
with BUILD/bin/lorvane-check and the dictionaries beside it. Besides the corpus, two sets are
checked the same way: one title for every issuing body of the publishing portal's list
(tools/portal_titles.py), the same bodies in other styles that editors meet (edition notes,
short names of federal bodies, joint orders; figures per style), a held-out set of
titles of other regions and federal bodies (tools/heldout_titles.py), and titles as the legal
reference systems write them, with the attribute fields they hold (tools/reference_titles.py;
figures per group: federal and former bodies, courts, regional bodies, joint acts, laws).

A municipal set (tools/municipal_titles.py: the administrations, heads and councils of the
centres of federal subjects, bodies no shipped dictionary holds) measures learning the
dictionaries from an export: `lorvane-dict learn` on one half of its documents (each body's
documents dealt to the halves in turn), `lorvane-dict add` of every row not marked "probably"
into a copy of the dictionaries, then the other half checked with the dictionaries before and
after. A second run plants misspellings of some bodies in a few attribute fields of the learnt
half and counts how many of the misspelt names come out marked "probably", and how many an
add of the unmarked rows would add.

For each set the tool prints
  - false alarms: the share of unaltered documents that get an error of kinds 0 to 7, 9 or 10
    (the corpus follows a publishing portal that does not list the kind of an approved
    document, so combination errors, kind 8, and suspicious numbers, kind 11, are counted
    apart), with the most frequent false-alarm messages;
  - detection: after one attribute of every document is altered at random (a kind, body, date
    or number dropped, replaced or added; seeded), the share of alterations that the check
    reports with a new error of the matching kind for that document.
"""

import argparse
import collections
import datetime
import os
import random
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

import heldout_titles  # noqa: E402
import municipal_titles  # noqa: E402
import portal_titles  # noqa: E402
import reference_titles  # noqa: E402

COLUMNS = ['id', 'kinds', 'bodies', 'dates', 'numbers', 'title']
FIELDS = ['kinds', 'bodies', 'dates', 'numbers']
SEPARATOR = ' | '
DEFAULT_CORPUS = os.environ.get(
    'LORVANE_CORPUS',
    os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'shared', 'corpus'))

# Error kinds by the beginning of their message; the combination message begins like the
# missing-kind message, so it is tested first.
MESSAGE_KINDS = [
    ('Недостающий вид документа из словаря комбинаций видов документов: ', 8),
    ('Недостающий вид документа: ', 0),
    ('Лишний вид документа: ', 1),
    ('Недостающий принявший орган: ', 2),
    ('Лишний принявший орган: ', 3),
    ('Недостающая дата: ', 4),
    ('Лишняя дата: ', 5),
    ('Недостающий номер: ', 6),
    ('Лишний номер: ', 7),
    ('Вид документа "', 9),
    ('Принявший орган "', 10),
    ('Подозрительный номер: ', 11),
]
FALSE_ALARM_KINDS = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}
# The error kinds that report an alteration: (missing side, extra side) of each field.
FIELD_KINDS = {'kinds': (0, 1), 'bodies': (2, 3), 'dates': (4, 5), 'numbers': (6, 7)}

# Acts that the portal files under no issuing body. The attribute fields of an export name
# the adopting state for them, as the portal does for regional laws (the region itself).
FEDERAL_LAW_KINDS = {
    'ФЕДЕРАЛЬНЫЙ ЗАКОН',
    'ФЕДЕРАЛЬНЫЙ КОНСТИТУЦИОННЫЙ ЗАКОН',
    'ЗАКОН РОССИЙСКОЙ ФЕДЕРАЦИИ О ПОПРАВКЕ К КОНСТИТУЦИИ РОССИЙСКОЙ ФЕДЕРАЦИИ',
}
FEDERAL_LAW_BODY = 'РОССИЙСКАЯ ФЕДЕРАЦИЯ'


def error_kind(message):
    for prefix, kind in MESSAGE_KINDS:
        if message.startswith(prefix):
            return kind
    raise ValueError('unknown error message: ' + message)


def split_values(text):
    return [v.strip() for v in text.split(SEPARATOR.strip())] if text.strip() else []


def read_corpus(folder):
    """Documents of every corpus file in the folder, with the file each came from."""
    documents = []
    names = sorted(n for n in os.listdir(folder) if n.endswith('.tsv'))
    for name in names:
        with open(os.path.join(folder, name), encoding='utf-8') as f:
            header = f.readline().rstrip('\n').split('\t')
            if header != COLUMNS:
                continue
            for line in f:
                values = line.rstrip('\n').split('\t')
                if len(values) != len(COLUMNS):
                    continue
                row = dict(zip(COLUMNS, values))
                row['source'] = name
                documents.append(row)
    return documents


def as_export_document(row):
    """A corpus row in the form an export writes it: upper case, "N" for the number sign."""
    document = {
        'kinds': [v.upper() for v in split_values(row['kinds'])],
        'bodies': [v.upper() for v in split_values(row['bodies'])],
        'dates': split_values(row['dates']),
        'numbers': [v.upper().replace('№', 'N') for v in split_values(row['numbers'])],
        'title': row['title'].upper().replace('№', 'N'),
        'id': row['id'],
        'source': row.get('source', ''),
    }
    if not document['bodies'] and set(document['kinds']) & FEDERAL_LAW_KINDS:
        document['bodies'] = [FEDERAL_LAW_BODY]
    return document


def write_export(documents, path):
    lines = []
    for number, document in enumerate(documents, 1):
        lines.append('-------')
        lines += ['Номер в базе', f' {number}']
        for header, field in (('Вид документа', 'kinds'), ('Принявший орган', 'bodies'),
                              ('Дата принятия', 'dates'), ('Номер', 'numbers')):
            lines.append(header)
            lines += [' ' + v for v in document[field]] or [' ...']
        lines += ['Название документа', ' ' + document['title']]
    lines.append('-------')
    with open(path, 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('cp1251', errors='replace'))


def run_check(build, export, config=None):
    """Errors of each document: {number in base: [(kind, message)]}."""
    binary = os.path.join(build, 'bin', 'lorvane-check')
    result = subprocess.run(
        [binary, '--config-dir', config or os.path.join(build, 'bin'), '--encoding', 'win',
         '--report-encoding', 'utf8', export],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode not in (0, 1):
        sys.exit('evaluate_quality: lorvane-check failed: ' +
                 result.stderr.decode('utf-8', errors='replace'))
    errors = collections.defaultdict(list)
    for line in result.stdout.decode('utf-8').splitlines():
        if not line.strip():
            continue
        _, number, _, message = line.split(' - ', 3)
        errors[int(number)].append((error_kind(message), message))
    return errors


class Alteration:
    def __init__(self, field, operation, old, new):
        self.field, self.operation, self.old, self.new = field, operation, old, new

    def expected_kinds(self):
        missing, extra = FIELD_KINDS[self.field]
        return {'drop': {missing}, 'add': {extra}, 'replace': {missing, extra}}[self.operation]

    def label(self):
        return f'{self.operation} {self.field[:-1] if self.field != "bodies" else "body"}'

    def describe(self):
        if self.operation == 'drop':
            return f'dropped {self.old}'
        if self.operation == 'add':
            return f'added {self.new}'
        return f'replaced {self.old} by {self.new}'


def other_date(rng, dates):
    while True:
        day = datetime.date(1995, 1, 1) + datetime.timedelta(days=rng.randrange(10000))
        text = day.strftime('%d.%m.%Y')
        if text not in dates:
            return text


def alter(document, pools, rng):
    """Alters one attribute of a copy of the document; returns the copy and the alteration."""
    copy = dict(document)
    field = rng.choice(FIELDS)
    values = list(document[field])
    operations = ['add'] + (['drop', 'replace'] if values else [])
    operation = rng.choice(operations)

    def new_value():
        if field == 'dates':
            return other_date(rng, values)
        choices = [v for v in pools[field] if v not in values]
        return rng.choice(choices)

    old = new = None
    if operation == 'drop':
        old = values.pop(rng.randrange(len(values)))
    elif operation == 'add':
        new = new_value()
        values.append(new)
    else:
        index = rng.randrange(len(values))
        old = values[index]
        new = new_value()
        values[index] = new
    copy[field] = values
    return copy, Alteration(field, operation, old, new)


def evaluate(name, documents, build, seed, top, misses, keep, config=None):
    workdir = keep or tempfile.mkdtemp(prefix='lorvane-quality-')
    os.makedirs(workdir, exist_ok=True)
    base = os.path.join(workdir, f'{name}.txt')
    write_export(documents, base)
    baseline = run_check(build, base, config)

    count = len(documents)
    false_alarms = [n for n in range(1, count + 1)
                    if any(k in FALSE_ALARM_KINDS for k, _ in baseline.get(n, []))]
    combination = [n for n in range(1, count + 1) if any(k == 8 for k, _ in baseline.get(n, []))]
    suspicious = [n for n in range(1, count + 1) if any(k == 11 for k, _ in baseline.get(n, []))]
    messages = collections.Counter(
        m for n in range(1, count + 1) for k, m in baseline.get(n, []) if k in FALSE_ALARM_KINDS)

    print(f'{name}: {count} documents')
    print(f'  false alarms (errors of kinds 0-7, 9, 10): {len(false_alarms)} documents, '
          f'{percent(len(false_alarms), count)}')
    print(f'  combination errors (kind 8): {len(combination)} documents, '
          f'{percent(len(combination), count)}')
    print(f'  suspicious numbers (kind 11): {len(suspicious)} documents, '
          f'{percent(len(suspicious), count)}')
    if messages:
        print('  most frequent false-alarm messages:')
        for message, n in messages.most_common(top):
            print(f'    {n:6d}  {message}')

    pools = {field: sorted({v for d in documents for v in d[field]}) for field in FIELDS}
    rng = random.Random(seed)
    altered, alterations = [], []
    for document in documents:
        copy, alteration = alter(document, pools, rng)
        altered.append(copy)
        alterations.append(alteration)
    changed = os.path.join(workdir, f'{name}-altered.txt')
    write_export(altered, changed)
    errors = run_check(build, changed, config)

    reported = 0
    by_label = collections.defaultdict(lambda: [0, 0])
    missed = []
    for number, alteration in enumerate(alterations, 1):
        before = set(baseline.get(number, []))
        new = [(k, m) for k, m in errors.get(number, []) if (k, m) not in before]
        hit = any(k in alteration.expected_kinds() for k, _ in new)
        reported += hit
        by_label[alteration.label()][0] += hit
        by_label[alteration.label()][1] += 1
        if not hit:
            missed.append((number, alteration))
    print(f'  detection (seed {seed}, one alteration per document): {reported} of {count} '
          f'reported, {percent(reported, count)}')
    print('    ' + ', '.join(f'{label} {hit}/{total}'
                             for label, (hit, total) in sorted(by_label.items())))
    for number, alteration in missed[:misses]:
        document = documents[number - 1]
        print(f'    missed: {alteration.describe()} in {document["id"]}: {document["title"][:90]}')
    if name in ('styles', 'reference'):
        print_styles(documents, baseline, {n for n, _ in missed}, set(false_alarms))
    if keep:
        print(f'  exports kept in {workdir}')
    return len(false_alarms) / count, reported / count


PROPOSAL_COLUMNS = ['what', 'name', 'of', 'documents', 'genitive', 'instrumental', 'probably',
                    'numbers', 'example']


def split_halves(documents):
    """Two disjoint halves, each body's documents dealt to them in turn, every other body
    starting with the second half."""
    seen = collections.Counter()
    first = {}
    halves = ([], [])
    for document in documents:
        key = tuple(document['bodies'])
        first.setdefault(key, len(first) % 2)
        halves[(first[key] + seen[key]) % 2].append(document)
        seen[key] += 1
    return halves


def fresh_config(build, folder):
    """A copy of the default dictionaries beside lorvane-check, to add to."""
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(build, 'bin')
    for name in os.listdir(source):
        if name.startswith('default.'):
            shutil.copyfile(os.path.join(source, name), os.path.join(folder, name))
    return folder


def run_dict(build, arguments):
    result = subprocess.run([os.path.join(build, 'bin', 'lorvane-dict')] + arguments,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit('evaluate_quality: lorvane-dict ' + arguments[0] + ' failed: ' +
                 result.stderr.decode('utf-8', errors='replace'))
    return result.stdout.decode('utf-8')


def learn(build, config, documents, folder, name):
    """lorvane-dict learn on the documents: the table's text and its rows."""
    export = os.path.join(folder, f'{name}.txt')
    write_export(documents, export)
    table = run_dict(build, ['learn', '--config-dir', config, '--encoding', 'win', export])
    lines = table.splitlines()
    if not lines or lines[0].split('\t') != PROPOSAL_COLUMNS:
        sys.exit('evaluate_quality: lorvane-dict learn printed no table of proposals')
    rows = [dict(zip(PROPOSAL_COLUMNS, line.split('\t'))) for line in lines[1:]]
    path = os.path.join(folder, f'{name}-proposals.tsv')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(table)
    return path, rows


def evaluate_learning(build, count, seed, top, misses, keep):
    workdir = keep or tempfile.mkdtemp(prefix='lorvane-learning-')
    os.makedirs(workdir, exist_ok=True)
    rows = municipal_titles.generate(count, seed)
    documents = [as_export_document(r) for r in rows]
    learnt_half, checked_half = split_halves(documents)
    bodies = {b for d in documents for b in d['bodies']}
    print(f'municipal: {len(documents)} documents, {len(bodies)} bodies of '
          f'{len(municipal_titles.cities())} cities; learnt from {len(learnt_half)}, '
          f'checked on {len(checked_half)}')

    config = fresh_config(build, os.path.join(workdir, 'config'))
    table, proposals = learn(build, config, learnt_half, workdir, 'municipal-learnt')
    marked = [p for p in proposals if p['probably']]
    print(f'  proposals: {len(proposals)} ('
          + ', '.join(f'{what} {n}' for what, n in sorted(
              collections.Counter(p['what'] for p in proposals).items()))
          + f'), marked "probably": {len(marked)}')
    for p in marked[:misses]:
        print(f'    marked: {p["name"]} -> probably {p["probably"]}')
    run_dict(build, ['add', '--config-dir', config, table])
    before = evaluate('municipal-before', checked_half, build, seed, top, misses, keep)
    after = evaluate('municipal-after', checked_half, build, seed, top, misses, keep, config)
    print(f'  municipal: false alarms {100 * before[0]:.2f}% before learning, '
          f'{100 * after[0]:.2f}% after; altered attributes reported {100 * before[1]:.2f}% '
          f'before, {100 * after[1]:.2f}% after')

    # Misspellings planted in a few attribute fields of the learnt half.
    rng = random.Random(seed * 31 + 7)
    by_body = collections.defaultdict(list)
    for index, document in enumerate(learnt_half):
        by_body[document['bodies'][0]].append(index)
    planted_half = [dict(d) for d in learnt_half]
    planted = {}
    candidates = sorted(b for b, indexes in by_body.items() if len(indexes) >= 3)
    for body in rng.sample(candidates, max(1, len(candidates) // 4)):
        misspelt = municipal_titles.misspell(body, rng).upper()
        if misspelt == body or misspelt in bodies:
            continue
        indexes = by_body[body]
        for index in rng.sample(indexes, min(len(indexes) - 1, rng.choice([1, 2]))):
            planted_half[index]['bodies'] = [misspelt]
            planted[misspelt] = planted.get(misspelt, 0) + 1
    planted_config = fresh_config(build, os.path.join(workdir, 'planted-config'))
    table, proposals = learn(build, planted_config, planted_half, workdir, 'municipal-planted')
    rows_of = {p['name']: p for p in proposals if p['what'] == 'body'}
    found = [name for name in planted if name in rows_of]
    marked = [name for name in found if rows_of[name]['probably']]
    run_dict(build, ['add', '--config-dir', planted_config, table])
    exported = run_dict(build, ['export', os.path.join(planted_config, 'default.dco')])
    known = {line.split('\t')[0] for line in exported.splitlines() if not line.startswith('#')}
    added = [name for name in planted if name in known]
    print(f'  planted misspellings: {len(planted)} names in {sum(planted.values())} documents; '
          f'proposed {len(found)}, marked "probably" {len(marked)} '
          f'({percent(len(marked), len(found))}); added by an add of the unmarked rows: '
          f'{len(added)}')
    for name in sorted(set(found) - set(marked))[:misses]:
        print(f'    not marked: {name}')
    if keep:
        print(f'  learning files kept in {workdir}')


def print_styles(documents, baseline, missed, alarmed):
    """False alarms and detection of each style of a set whose ids are "<style>-<n>"."""
    by_style = collections.defaultdict(list)
    for number, document in enumerate(documents, 1):
        by_style[document['id'].split('-')[0]].append(number)
    for style, numbers in sorted(by_style.items()):
        alarms = collections.Counter(m for n in numbers for k, m in baseline.get(n, [])
                                     if k in FALSE_ALARM_KINDS)
        line = (f'  {style}: false alarms {percent(len(alarmed.intersection(numbers)), len(numbers))}'
                f', detection {percent(len(set(numbers) - missed), len(numbers))}')
        if alarms:
            message, count = alarms.most_common(1)[0]
            line += f'; most frequent: {count} x {message}'
        print(line)


def percent(part, whole):
    return f'{100.0 * part / whole:.2f}%' if whole else 'n/a'


def main():
    parser = argparse.ArgumentParser(
        description='Measures false alarms and detection of lorvane-check on real titles.')
    parser.add_argument('--corpus', default=DEFAULT_CORPUS,
                        help='folder of the corpus files (default: $LORVANE_CORPUS or '
                             '%(default)s)')
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'),
                        help='build folder holding bin/lorvane-check and the default '
                             'dictionaries (default: %(default)s)')
    parser.add_argument('--seed', type=int, default=1, help='seed of the alterations')
    parser.add_argument('--heldout-size', type=int, default=1000,
                        help='documents in the held-out set; 0 leaves it out')
    parser.add_argument('--reference-size', type=int, default=300,
                        help='documents of each group of the reference set; 0 leaves it out')
    parser.add_argument('--municipal-size', type=int, default=736,
                        help='documents of the municipal set that learning is measured on; '
                             '0 leaves it out')
    parser.add_argument('--no-portal', action='store_true',
                        help='leave out the titles of the bodies of the portal\'s list')
    parser.add_argument('--top', type=int, default=10, help='false-alarm messages to print')
    parser.add_argument('--misses', type=int, default=5,
                        help='unreported alterations to print per set')
    parser.add_argument('--keep', metavar='DIR', help='write the exports into DIR and keep them')
    args = parser.parse_args()

    if not os.path.exists(os.path.join(args.build, 'bin', 'lorvane-check')):
        sys.exit(f'evaluate_quality: no lorvane-check in {args.build}/bin; build first')
    sets = []
    if os.path.isdir(args.corpus):
        rows = read_corpus(args.corpus)
        if rows:
            sets.append(('corpus', [as_export_document(r) for r in rows]))
    else:
        print(f'evaluate_quality: no corpus at {args.corpus}; skipped', file=sys.stderr)
    if not args.no_portal:
        rows = portal_titles.generate(args.seed)
        sets.append(('portal', [as_export_document(r) for r in rows]))
        rows = portal_titles.generate_styles(args.seed)
        sets.append(('styles', [as_export_document(r) for r in rows]))
    if args.heldout_size > 0:
        rows = heldout_titles.generate(args.heldout_size, args.seed)
        sets.append(('heldout', [as_export_document(r) for r in rows]))
    if args.reference_size > 0:
        rows = reference_titles.generate(args.reference_size, args.seed)
        sets.append(('reference', [as_export_document(r) for r in rows]))
    if not sets and args.municipal_size <= 0:
        sys.exit('evaluate_quality: nothing to evaluate')
    for name, documents in sets:
        evaluate(name, documents, args.build, args.seed, args.top, args.misses, args.keep)
    if args.municipal_size > 0:
        evaluate_learning(args.build, args.municipal_size, args.seed, args.top, args.misses,
                          args.keep)
    return 0


if __name__ == '__main__':
    sys.exit(main())
