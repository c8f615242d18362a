#!/usr/bin/env python3
"""Builds the issuing-bodies and the universal dictionary of data/ from the tables in
tools/dictionaries/.

    tools/make_dictionaries.py           rewrite data/default.dco.tsv, default.udc.tsv and
                                         default.ddo.tsv
    tools/make_dictionaries.py --check   exit 1 when those files differ from what the tables give

The names are declined by the program's own rules, through `lorvane-dict decline`
(--lorvane-dict PROGRAM, default build/bin/lorvane-dict): build it first.

Sources:
    dictionaries/subjects.tsv          the federal subjects, their case forms and own bodies
    dictionaries/portal_authorities.tsv  the publishing portal's list of issuing bodies
    dictionaries/portal_fixes.tsv      names of that list that are mended or declined by hand
    dictionaries/added_bodies.tsv      real bodies that the portal's list omits
    dictionaries/regional_bodies.tsv   bodies that every subject has under one name by law
    dictionaries/federal_bodies.tsv    federal bodies and their aliases
    ../src/dict/name_declension_words.tsv  the case forms of the head words of body names:
                                       the word table of the program's name declension
    dictionaries/subject_courts.tsv    the courts that every subject of a type has
    dictionaries/short_heads.tsv       short names of the head words of the subjects' bodies
    dictionaries/subject_abbreviations.tsv  the subjects' customary abbreviations
    dictionaries/dated_short_forms.tsv short forms that named different bodies at different
                                       times, with the periods of each
    dictionaries/default_bodies.tsv    the default issuing bodies written by hand
    ../data/default.dcd.tsv            the document kinds (their words go to the universal
                                       dictionary)

Recognition looks for an issuing body by its genitive ("ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА
РЕСПУБЛИКИ ТЫВА") and its instrumental ("УТВЕРЖДЕН ПРАВИТЕЛЬСТВОМ ...") in titles whose round
brackets and commas have been turned into spaces, so the case forms are written without them;
the nominative is the value that the attribute fields hold and keeps them. A name is kept as
its six case forms (nominative, genitive, dative, accusative, instrumental, prepositional);
one written by hand as "N|G|I" has no dative, accusative or prepositional. The issuing-bodies
dictionary is written with the nominative, genitive and instrumental only.
"""

import argparse
import datetime
import os
import re
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(TOOLS, 'dictionaries')
DATA = os.path.join(os.path.dirname(TOOLS), 'data')

ADJECTIVE_ENDINGS = ('ЫЙ', 'ИЙ', 'ОЙ', 'АЯ', 'ЯЯ', 'ОЕ', 'ЕЕ')
# The word table of the program's name declension: the head words of body names and their case
# forms. lorvane-dict declines with it built in; the universal dictionary gets its words.
WORDS = os.path.join(os.path.dirname(TOOLS), 'src', 'dict', 'name_declension_words.tsv')
DEFAULT_LORVANE_DICT = os.environ.get(
    'LORVANE_DICT', os.path.join(os.path.dirname(TOOLS), 'build', 'bin', 'lorvane-dict'))


class TableError(Exception):
    pass


def read_table(path):
    """Rows of a tab-separated table; lines starting with # are comments."""
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                yield number, line.split('\t')


def read_words(path):
    """{nominative: (genitive, dative, accusative, instrumental, prepositional)}; a seventh
    column may only say "place"."""
    words = {}
    for number, row in read_table(path):
        if len(row) not in (6, 7) or (len(row) == 7 and row[6] != 'place'):
            raise TableError(f'{path}:{number}: six columns expected, and "place" in a seventh')
        if row[0] in words:
            raise TableError(f'{path}:{number}: {row[0]} listed twice')
        words[row[0]] = tuple(row[1:6])
    return words


def is_adjective(word):
    return len(word) > 3 and word.endswith(ADJECTIVE_ENDINGS)


def escape_field(text):
    """A field of lorvane-dict's text form: a backslash, tab, line end or leading # escaped."""
    text = (text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')
            .replace('\r', '\\r'))
    return '\\' + text if text.startswith('#') else text


def unescape_field(text):
    return re.sub(r'\\(.)', lambda m: {'t': '\t', 'n': '\n', 'r': '\r'}.get(m[1], m[1]), text)


class Decliner:
    """The genitive, dative, accusative, instrumental and prepositional of body names, from
    `lorvane-dict decline`: the program's own rules and word table, so that the windows propose
    the forms that the default dictionaries hold. A name whose head word the table lacks stops
    the generator rather than take a guessed form.

    Names are declined in one call of the program: build_declined_bodies runs over the tables
    once to collect them (collecting), then again with their forms.
    """

    def __init__(self, program=DEFAULT_LORVANE_DICT):
        self.program = program
        self.known = {}
        self.collecting = None

    def decline(self, name):
        if name not in self.known:
            if self.collecting is not None:
                self.collecting.append(name)
                return (name,) * 5
            self.fetch([name])
        forms, mark = self.known[name]
        if mark:
            raise TableError(f'cannot decline "{name}" ({mark}): add its head word to '
                             + os.path.relpath(WORDS, os.path.dirname(TOOLS)))
        return forms

    def fetch(self, names):
        """Declines the names not declined yet, all in one run of the program."""
        names = list(dict.fromkeys(n for n in names if n not in self.known))
        if not names:
            return
        try:
            run = subprocess.run([self.program, 'decline'],
                                 input=''.join(escape_field(n) + '\n' for n in names),
                                 capture_output=True, encoding='utf-8', check=False)
        except OSError as error:
            raise TableError(f'cannot run {self.program} ({error.strerror}): build it first '
                             '(cmake --build build --target lorvane-dict) or name it with '
                             '--lorvane-dict')
        if run.returncode != 0:
            raise TableError(f'{self.program} decline failed: {run.stderr.strip()}')
        rows = [[unescape_field(f) for f in line.split('\t')]
                for line in run.stdout.split('\n')[:-1] if not line.startswith('#')]
        if len(rows) != len(names) or any(len(row) != 7 for row in rows):
            raise TableError(f'{self.program} decline: {len(names)} rows of 7 columns expected')
        for name, row in zip(names, rows):
            if row[0] != name:
                raise TableError(f'{self.program} decline read "{name}" as "{row[0]}"')
            self.known[name] = (tuple(row[1:6]), row[6])


def search_form(text):
    """A form as recognition meets it in a prepared title: no brackets or commas."""
    for c in '(),<>':
        text = text.replace(c, ' ')
    return ' '.join(text.split())


class Body:
    def __init__(self, forms):
        self.names = [forms]

    def row(self):
        """The dictionary row: recognition and the check read the nominative, the genitive and
        the instrumental of a body only, so the dative, accusative and prepositional are left
        empty; every byte of the dictionary is read at each start."""
        fields = []
        for forms in self.names:
            fields += [forms[0], search_form(forms[1]), '', '', search_form(forms[4]), '']
        return fields


class BodyList:
    def __init__(self):
        self.bodies = []
        self.by_nominative = {}
        self.by_alias = {}
        self.warnings = []
        self.short_names = 0
        self.dated = []

    def add(self, names):
        """names: the six case forms of the body, then of its aliases."""
        key = names[0][0]
        # a name that is already another body's alias (a subject's other name) joins that body
        body = self.by_nominative.get(key) or self.by_alias.get(key)
        if body is None:
            body = Body(names[0])
            self.bodies.append(body)
            self.by_nominative[key] = body
        known = {forms[0] for forms in body.names}
        for alias in names:
            if alias[0] in known:
                continue
            if alias[0] in self.by_nominative or alias[0] in self.by_alias:
                self.warnings.append(f'alias {alias[0]} of {key} is a body of its own; left out')
                continue
            body.names.append(alias)
            known.add(alias[0])
            self.by_alias[alias[0]] = body


def parse_name(text, decliner):
    """The six case forms of a name written "N" (declined here) or "N|G|I"."""
    parts = [p.strip() for p in text.split('|')]
    if len(parts) == 3:
        return parts[0], parts[1], '', '', parts[2], ''
    if len(parts) != 1:
        raise TableError(f'"{text}": a name is N or N|G|I')
    return (parts[0],) + decliner.decline(parts[0])


# The endings that name the Russian Federation in a body's name; titles use each of them
# (МИНИСТЕРСТВА ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ, ... РФ, ... РОССИИ; МИНФИНА РОССИИ, МИНФИНА РФ).
STATE_ENDINGS = ('РОССИЙСКОЙ ФЕДЕРАЦИИ', 'РОССИИ', 'РФ')


def ending_variants(name):
    """The name with the short endings РОССИИ and РФ in place of the one that ends all its
    forms."""
    forms = [f for f in name if f]
    if any('БАНК' in f or ' ФС ' in f for f in forms):
        return []  # БАНК РОССИИ is a name, not a short form; ФС РФ is written with РФ only
    for ending in STATE_ENDINGS:
        if all(f.endswith(' ' + ending) for f in forms):
            # a short name is not written with the full ending (МИНФИН РОССИЙСКОЙ ФЕДЕРАЦИИ)
            variants = [tuple(f[:-len(ending)] + other if f else f for f in name)
                        for other in STATE_ENDINGS[1:] if other != ending]
            return [v for v in variants if v[0] not in CODES]
    return []


# The codes that titles name in the genitive like a body: СК РФ is the Family Code, not the
# Investigative Committee (СК РОССИИ).
CODES = {'ГК РФ', 'НК РФ', 'ТК РФ', 'УК РФ', 'СК РФ', 'ЖК РФ', 'ЗК РФ', 'БК РФ', 'ЛК РФ',
         'ВК РФ', 'АПК РФ', 'ГПК РФ', 'УПК РФ', 'КАС РФ', 'УИК РФ', 'ГРК РФ', 'КОАП РФ'}


def with_rf_alias(names):
    """Adds the variants of every name with the other endings of STATE_ENDINGS, "РФ" variants
    of names that spell out "РОССИЙСКОЙ ФЕДЕРАЦИИ" inside (МИНИСТЕРСТВО РФ ПО ...), and "N"
    variants of names with a number sign, which exports write as a Latin N."""
    result = list(names)
    for name in list(result):
        for variant in ending_variants(name):
            if variant not in result:
                result.append(variant)
    for old, new in (('РОССИЙСКОЙ ФЕДЕРАЦИИ', 'РФ'), ('№', 'N')):
        for name in list(result):
            short = tuple(form.replace(old, new) for form in name)
            if short != name and short not in result:
                result.append(short)
    return result


# The heads of most republics were titled Президент until Federal Law 406-FZ of 28.12.2010
# forbade it; subjects.tsv names those former heads where they existed.
DEFAULT_HEADS = {
    'республика': 'ГЛАВА {}',
}
DEFAULT_HEAD = 'ГУБЕРНАТОР {};ГЛАВА АДМИНИСТРАЦИИ {}'
DEFAULT_GOVERNMENTS = {
    'республика': 'ПРАВИТЕЛЬСТВО {}',
}
DEFAULT_GOVERNMENT = 'ПРАВИТЕЛЬСТВО {};АДМИНИСТРАЦИЯ {}'


def case_forms(variant):
    """The six case forms of a subject's name as subjects.tsv gives it (N, G, I, P)."""
    nominative, genitive, instrumental, prepositional = variant
    return nominative, genitive, '', '', instrumental, prepositional


class Subject:
    def __init__(self, path, number, row):
        if len(row) != 10:
            raise TableError(f'{path}:{number}: ten columns expected, found {len(row)}')
        (self.type, nominative, genitive, instrumental, prepositional, alternatives,
         head, government, legislature, extra) = row
        self.variants = [(nominative, genitive, instrumental, prepositional)]
        for alternative in filter(None, alternatives.split(';')):
            forms = tuple(p.strip() for p in alternative.split('|'))
            if len(forms) != 4:
                raise TableError(f'{path}:{number}: an alternative name is N|G|I|P')
            self.variants.append(forms)
        self.head = head or DEFAULT_HEADS.get(self.type, DEFAULT_HEAD)
        self.government = government or DEFAULT_GOVERNMENTS.get(self.type, DEFAULT_GOVERNMENT)
        self.legislature = legislature
        self.extra = extra

    def own_bodies(self):
        return ';'.join(filter(None, [self.head, self.government, self.legislature, self.extra]))

    def expand(self, template, decliner):
        """The names of one body of this subject: one per name of the subject, then the
        aliases written after "="."""
        names = []
        for alternative in template.split('='):
            alternative = alternative.strip()
            if not alternative:
                continue
            if '{}' not in alternative and '{P}' not in alternative:
                name = parse_name(alternative, decliner)
                if name not in names:
                    names.append(name)
                continue
            for _, genitive, _, prepositional in self.variants:
                text = alternative.replace('{P}', prepositional).replace('{}', genitive)
                name = parse_name(text, decliner)
                if name not in names:
                    names.append(name)
        return names


# Latin letters that the portal's list has in place of the Cyrillic ones they look like
LOOKALIKES = str.maketrans('AaBCcEeHKMOoPpTXxy', 'АаВСсЕеНКМОоРрТХху')


def clean_portal_name(name):
    """A name of the portal's list as the attribute fields write it: spaces trimmed and
    single, Latin lookalikes in Cyrillic words made Cyrillic, a dash between words written
    "-" as in every other name, upper case (which also mends the names that start with a
    lower-case word)."""
    words = []
    for word in name.split():
        if any('А' <= c <= 'я' or c in 'Ёё' for c in word):
            word = word.translate(LOOKALIKES)
        words.append('-' if word in ('–', '—') else word)
    return ' '.join(words).upper()


def read_portal_bodies(path, fixes):
    """The cleaned names of the portal's list, each once, in the list's order."""
    names = []
    seen = set()
    for number, row in read_table(path):
        if number == 1 and row[0] == 'name':
            continue
        name = clean_portal_name(row[0])
        name = fixes.get(name, name)
        if name and name not in seen:
            seen.add(name)
            names.append(name)
    return names


def read_fixes(path):
    """portal_fixes.tsv: a cleaned portal name and what to use instead ("N" or "N|G|I")."""
    fixes = {}
    for number, row in read_table(path):
        if len(row) != 2:
            raise TableError(f'{path}:{number}: two columns expected')
        fixes[row[0]] = row[1]
    return fixes


def subject_aliases(name, subjects):
    """A body of a subject that has several names (ГОРОДА МОСКВЫ and МОСКВЫ) gets an alias for
    each other name: the same name with the other one in its genitive."""
    names = [name]
    padded = ' ' + name[1] + ' '
    for subject in subjects:
        genitives = sorted({v[1] for v in subject.variants}, key=len, reverse=True)
        found = next((g for g in genitives if ' ' + g + ' ' in padded), None)
        if found is None or len(genitives) < 2:
            continue
        for other in genitives:
            alias = tuple((' ' + form + ' ').replace(' ' + found + ' ', ' ' + other + ' ').strip()
                          for form in name)
            if alias[0] not in (n[0] for n in names):
                names.append(alias)
        break
    return names


def build_bodies(decliner):
    bodies = BodyList()
    path = os.path.join(TABLES, 'federal_bodies.tsv')
    for number, row in read_table(path):
        try:
            names = [parse_name(field, decliner) for field in row if field.strip()]
        except TableError as error:
            raise TableError(f'{path}:{number}: {error}')
        bodies.add(with_rf_alias(names))

    path = os.path.join(TABLES, 'subjects.tsv')
    subjects = [Subject(path, number, row) for number, row in read_table(path)]
    patterns = [row[0] for _, row in read_table(os.path.join(TABLES, 'regional_bodies.tsv'))]

    path = os.path.join(TABLES, 'portal_authorities.tsv')
    fixes = read_fixes(os.path.join(TABLES, 'portal_fixes.tsv'))
    # a subject is the body of its own laws; its forms are those of subjects.tsv
    subject_names = {v[0]: [case_forms(v)] + [case_forms(w) for w in s.variants if w != v]
                     for s in subjects for v in s.variants}
    for name in read_portal_bodies(path, fixes):
        if name in bodies.by_nominative or name in bodies.by_alias:
            continue  # written out in federal_bodies.tsv
        if name in subject_names:
            bodies.add(subject_names[name])
            continue
        try:
            forms = parse_name(name, decliner)
        except TableError as error:
            raise TableError(f'{path}: {error}')
        bodies.add(with_rf_alias(subject_aliases(forms, subjects)))

    path = os.path.join(TABLES, 'added_bodies.tsv')
    for number, row in read_table(path):
        try:
            names = [parse_name(field, decliner) for field in row if field.strip()]
        except TableError as error:
            raise TableError(f'{path}:{number}: {error}')
        bodies.add(with_rf_alias(subject_aliases(names[0], subjects) + names[1:]))

    own = set()  # the nominatives of the subjects' own bodies
    for subject in subjects:
        bodies.add([case_forms(forms) for forms in subject.variants])
        templates = [t for t in subject.own_bodies().split(';') if t.strip()] + patterns
        for template in templates:
            try:
                names = subject.expand(template, decliner)
            except TableError as error:
                raise TableError(f'{subject.variants[0][0]}: {error}')
            bodies.add(names)
            own.add(names[0][0])

    path = os.path.join(TABLES, 'subject_courts.tsv')
    try:
        for names in subject_courts(path, subjects, decliner):
            bodies.add(names)
    except TableError as error:
        raise TableError(f'{path}: {error}')

    # before anything that reads the forms: the first run of build_declined_bodies collects the
    # names to decline and must meet them all
    heads = read_short_heads(os.path.join(TABLES, 'short_heads.tsv'), decliner)
    dated = read_dated_forms(os.path.join(TABLES, 'dated_short_forms.tsv'))
    dated_forms = {form for form, _, _, _ in dated}
    dated_names = drop_dated_aliases(bodies, dated_forms)
    abbreviations = read_subject_abbreviations(
        os.path.join(TABLES, 'subject_abbreviations.tsv'), subjects)
    own = {(bodies.by_nominative.get(n) or bodies.by_alias[n]).names[0][0] for n in own}
    candidates = short_name_candidates(bodies, subjects, heads, abbreviations, own)
    bodies.short_names = add_unambiguous(bodies, candidates, dated_forms)
    bodies.dated = dated
    # last, so that no rule above takes "..." for a body
    bodies.add([(DATED_BODY, '', '', '', '', '')] + dated_names)
    return bodies


def build_declined_bodies(decliner):
    """build_bodies with every name declined in one run of lorvane-dict: a first run over the
    tables collects the names, with stand-in forms; what fails in it fails again in the second
    run, which has the forms."""
    decliner.collecting = []
    try:
        build_bodies(decliner)
    except TableError:
        pass
    names, decliner.collecting = decliner.collecting, None
    decliner.fetch(names)
    return build_bodies(decliner)


# The body that the short forms which named different bodies at different times are aliases of:
# an export's empty field, which names no body. Recognition finds such a form wherever it finds
# a body, also beside other bodies, and the default-body rules of its genitive give it the body
# of the act's date.
DATED_BODY = '...'


def read_subject_abbreviations(path, subjects):
    """subject_abbreviations.tsv: {subject nominative: [(nominative, genitive, alone)]}."""
    known = {v[0] for s in subjects for v in s.variants}
    table = {}
    for number, row in read_table(path):
        if len(row) != 3 or row[2] not in ('0', '1'):
            raise TableError(f'{path}:{number}: subject, abbreviation N|G or N, 0 or 1 expected')
        if row[0] not in known:
            raise TableError(f'{path}:{number}: {row[0]} is no subject of subjects.tsv')
        parts = [p.strip() for p in row[1].split('|')]
        if len(parts) not in (1, 2):
            raise TableError(f'{path}:{number}: an abbreviation is N or N|G')
        table.setdefault(row[0], []).append((parts[0], parts[-1], row[2] == '1'))
    return table


def read_short_heads(path, decliner):
    """short_heads.tsv: [(head words, six forms of their short name)]."""
    heads = []
    for number, row in read_table(path):
        if len(row) != 2:
            raise TableError(f'{path}:{number}: head words and their short name expected')
        try:
            heads.append((row[0], parse_name(row[1], decliner)))
        except TableError as error:
            raise TableError(f'{path}:{number}: {error}')
    return heads


def subject_genitives(subjects):
    """Every genitive of every subject, longest first, with the subject's main nominative."""
    pairs = {v[1]: s.variants[0][0] for s in subjects for v in s.variants}
    return sorted(pairs.items(), key=lambda p: len(p[0]), reverse=True)


def short_name_candidates(bodies, subjects, heads, abbreviations, own):
    """Aliases that the customary short names of the subjects' bodies give: the short name of
    the head words (МИНЗДРАВ for МИНИСТЕРСТВО ЗДРАВООХРАНЕНИЯ) where the rest of the name is
    the subject's genitive, then the subject's abbreviations (РТ, ХМАО - ЮГРЫ) in place of the
    genitive that ends the names of the subject's own bodies (own: its head, government,
    legislature and election commission) and those short names (МИНЗДРАВ РТ). The full names
    of ministries, departments, committees, services and courts are written out in titles, and
    every name costs start-up time. Only names of bodies already listed are rewritten, so no
    rule makes a body."""
    genitives = subject_genitives(subjects)
    by_genitive = dict(genitives)
    candidates = []
    for body in bodies.bodies:
        names = list(body.names) if body.names[0][0] in own else []
        for forms in body.names:
            for head, short in heads:
                rest = forms[0][len(head) + 1:]
                if forms[0].startswith(head + ' ') and rest in by_genitive:
                    alias = tuple(short[k] + ' ' + rest if short[k] and k in (0, 1, 4) else ''
                                  for k in range(6))
                    names.append(alias)
                    candidates.append((body, alias))
        for forms in names:
            found = next((g for g, _ in genitives if forms[1].endswith(' ' + g)), None)
            if found is None:
                continue
            for _, short, alone in abbreviations.get(by_genitive[found], []):
                if not alone and forms[0].startswith('АДМИНИСТРАЦИЯ '):
                    continue  # АДМИНИСТРАЦИИ МО is a municipal administration's
                # the subject's genitive ends each form; recognition reads the nominative, the
                # genitive and the instrumental only
                if all(f.endswith(' ' + found) for f in (forms[0], forms[1], forms[4])):
                    alias = tuple(forms[k][:-len(found)] + short if k in (0, 1, 4) else ''
                                  for k in range(6))
                    candidates.append((body, alias))
    for subject in subjects:
        main = subject.variants[0]
        for nominative, genitive, alone in abbreviations.get(main[0], []):
            if alone:
                # the instrumental is the full one: a short name that does not decline would
                # be found inside the genitive of each of the subject's bodies (КАБИНЕТА
                # МИНИСТРОВ РТ) and hide it
                body = bodies.by_nominative.get(main[0])
                candidates.append((body, (nominative, genitive, '', '', main[2], '')))
    return candidates


def add_unambiguous(bodies, candidates, dated):
    """Adds the candidate aliases whose search forms name one body only. An abbreviation that
    two subjects share (ЧР) is kept only in the names that one of them alone has; a short form
    that named different bodies at different times (dated) is left to the default issuing
    bodies. Returns the number of aliases added."""
    owners = {}
    for body in bodies.bodies:
        for forms in body.names:
            for form in (forms[1], forms[4]):
                owners.setdefault(search_form(form), set()).add(body.names[0][0])
    for body, alias in candidates:
        for form in (alias[1], alias[4]):
            owners.setdefault(search_form(form), set()).add(body.names[0][0])
    added = 0
    for body, alias in candidates:
        if any(len(owners[search_form(f)]) > 1 for f in (alias[1], alias[4]) if f):
            continue
        if search_form(alias[1]) in dated or alias[0] in bodies.by_nominative:
            continue
        if alias[0] in bodies.by_alias:
            continue
        body.names.append(alias)
        bodies.by_alias[alias[0]] = body
        added += 1
    return added


def read_dated_forms(path):
    """dated_short_forms.tsv: [(search form, first day, last day, body)] with every ending."""
    rows = []
    for number, row in read_table(path):
        if len(row) != 5:
            raise TableError(f'{path}:{number}: five columns expected')
        short, endings, first, last, body = row
        for ending in endings.split(';') if endings else ['']:
            form = (short + ' ' + ending).strip()
            rows.append((form, parse_day(first, path, number), parse_day(last, path, number),
                         body))
    return rows


def parse_day(text, path, number):
    if not text:
        return None
    try:
        return datetime.datetime.strptime(text, '%d.%m.%Y').date()
    except ValueError:
        raise TableError(f'{path}:{number}: "{text}" is no date DD.MM.YYYY')


def drop_dated_aliases(bodies, dated):
    """A short form that named different bodies at different times is no alias of any of
    them: the default issuing bodies choose the body of the act's date. Returns the forms of
    each such short form, taken from the bodies that had them, in the order of dated."""
    found = {}
    for body in bodies.bodies:
        kept = [body.names[0]]
        for forms in body.names[1:]:
            if search_form(forms[1]) in dated:
                bodies.by_alias.pop(forms[0], None)
                found.setdefault(search_form(forms[1]), forms)
            else:
                kept.append(forms)
        body.names = kept
    missing = [form for form in dated if form not in found]
    if missing:
        raise TableError('dated_short_forms.tsv: no body has the short form '
                         + ', '.join(sorted(missing)) + ' to take its other cases from')
    return [found[form] for form in sorted(dated)]


def dated_rules(rows, bodies):
    """Default issuing-body rules of the dated short forms: the body of the act's date."""
    lines = []
    for form, first, last, body in rows:
        if body not in bodies.by_nominative:
            raise TableError(f'dated_short_forms.tsv: {body} is no issuing body')
        day = datetime.timedelta(days=1)
        if first is None:
            lines.append([f' {form} ', body, '', (last + day).strftime('%d.%m.%Y'), 'null',
                          '1', '0', '0'])
        elif last is None:
            lines.append([f' {form} ', body, '', 'null', (first - day).strftime('%d.%m.%Y'),
                          '0', '1', '0'])
        else:
            lines.append([f' {form} ', body, '', 'null', 'null', '0', '0', '1',
                          first.strftime('%d.%m.%Y'), last.strftime('%d.%m.%Y')])
    return lines


def subject_courts(path, subjects, decliner):
    """The courts of the subjects after the patterns of subject_courts.tsv."""
    patterns, excluded = [], set()
    for number, row in read_table(path):
        if len(row) == 3 and row[0] == '-':
            excluded.add((row[1], row[2]))
        elif len(row) == 2:
            patterns.append((row[0], row[1]))
        else:
            raise TableError(f'{path}:{number}: "type, pattern" or "-, subject, pattern" expected')
    result = []
    for subject in subjects:
        main = subject.variants[0][0]
        for kind, pattern in patterns:
            if kind not in ('*', subject.type) or (main, pattern) in excluded:
                continue
            if '{A}' in pattern:
                adjective = main.split(' ')[0]
                adjective = COURT_ADJECTIVES.get(adjective, adjective[:-2] + 'ИЙ'
                                                 if adjective.endswith('АЯ') else adjective)
                result.append([parse_name(pattern.replace('{A}', adjective), decliner)])
            else:
                result.append(subject.expand(pattern, decliner))
    return result


# Adjectives of a region whose masculine ends in a stressed -ОЙ (ТВЕРСКОЙ ОБЛАСТНОЙ СУД)
COURT_ADJECTIVES = {'ТВЕРСКАЯ': 'ТВЕРСКОЙ', 'КОСТРОМСКАЯ': 'КОСТРОМСКОЙ'}


def check_forms(bodies):
    """Forms that recognition would take for the wrong body.

    Two bodies that share a search form cannot be told apart. And where a part of a title is
    searched in the instrumental before the genitive ("(УТВ. ПОСТАНОВЛЕНИЕМ ПРАВИТЕЛЬСТВА РФ)"),
    a name that does not decline (РФ) is found in the instrumental inside the genitive of a
    longer name and hides it, so such a name must not end the genitive of another body.
    """
    owners = {}
    problems = []
    endings = {}  # the last words of every genitive: the body that has them
    for body in bodies.bodies:
        key = body.names[0][0]
        for forms in body.names:
            genitive, instrumental = forms[1], forms[4]
            words = search_form(genitive).split(' ')
            for start in range(1, len(words)):
                endings.setdefault(' '.join(words[start:]), (key, ' '.join(words)))
            for form in (search_form(genitive), search_form(instrumental)):
                other = owners.setdefault(form, key)
                if other != key:
                    problems.append(f'"{form}" names both {other} and {key}')
    for body in bodies.bodies:
        key = body.names[0][0]
        for forms in body.names:
            instrumental = forms[4]
            other, genitive = endings.get(search_form(instrumental), (key, ''))
            if other != key:
                problems.append(f'the instrumental "{search_form(instrumental)}" of {key} hides '
                                f'the genitive "{genitive}" of {other}')
    return problems


def universal_rows(words, kinds_path, bodies):
    """Words of the kinds with all six forms, then the words that decline in body names
    (nominative, genitive and instrumental): the head words and their adjectives."""
    entries = {}
    for _, row in read_table(kinds_path):
        for start in range(0, len(row) - len(row) % 6, 6):
            forms = [search_form(f).split(' ') for f in row[start:start + 6]]
            if len({len(f) for f in forms}) != 1:
                continue
            for position in range(len(forms[0])):
                cases = [f[position] for f in forms]
                if len(set(cases)) > 1 and cases[0] not in entries:
                    entries[cases[0]] = cases
    for word, cases in words.items():
        if word not in entries and set(cases) != {word}:
            entries[word] = [word, *cases]
    for body in bodies.bodies:
        forms = [search_form(f).split(' ') if f else None for f in body.names[0]]
        if len({len(f) for f in forms if f}) != 1:
            continue  # forms of other lengths: the words cannot be paired
        for position, word in enumerate(forms[0]):
            cases = [f[position] if f else '' for f in forms]
            if word in entries or len(set(cases) - {''}) < 2 or not word.isalpha():
                continue
            if is_adjective(word) and cases[3] == cases[1]:
                # the accusative that a person's title gave it; the word's own is the nominative
                cases[3] = word
            entries[word] = cases
    return [entries[word] for word in sorted(entries)]


def default_bodies_text(path, rules):
    """default_bodies.tsv with the rules of the dated short forms before its own: the first
    rule that applies wins, and a dated short form ending in РФ must not be taken for the
    state by the rule for a title that names only РФ."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().splitlines(keepends=True)
    start = next(i for i, line in enumerate(lines) if not line.startswith('#'))
    note = ('# Short forms that named different bodies at different times (generated from '
            'tools/dictionaries/\n# dated_short_forms.tsv): the body of the act\'s date.\n')
    return (DDO_FIRST_LINE + ''.join(lines[:start]) + note
            + write_tsv(rules, '') + ''.join(lines[start:]))


DDO_FIRST_LINE = ('# Default issuing bodies, generated by tools/make_dictionaries.py from '
                  'tools/dictionaries/default_bodies.tsv\n# and dated_short_forms.tsv: do not '
                  'edit.\n')


def write_tsv(rows, header):
    return header + ''.join('\t'.join(row) + '\n' for row in rows)


DCO_HEADER = ('# Issuing bodies, generated by tools/make_dictionaries.py from tools/dictionaries/:'
              ' do not edit.\n# Columns: nominative, genitive, dative, accusative, instrumental,'
              ' prepositional; then the same for each alias.\n# The dative, accusative and'
              ' prepositional are left empty: only the other three are read.\n# The last body,'
              ' "...", holds the short forms that named different bodies at different times\n#'
              ' (data/README.md).\n')
UDC_HEADER = ('# Universal dictionary of case forms, generated by tools/make_dictionaries.py from'
              ' data/default.dcd.tsv\n# and the issuing bodies: do not edit.\n'
              '# Columns: nominative, genitive, dative, accusative, instrumental, prepositional.\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='only compare the generated files with those in data/')
    parser.add_argument('--data', default=DATA, help='the folder of the .tsv files')
    parser.add_argument('--lorvane-dict', default=DEFAULT_LORVANE_DICT, metavar='PROGRAM',
                        help='the lorvane-dict that declines the names (default: '
                        'build/bin/lorvane-dict, or $LORVANE_DICT)')
    args = parser.parse_args()
    try:
        words = read_words(WORDS)
        bodies = build_declined_bodies(Decliner(args.lorvane_dict))
        problems = check_forms(bodies)
        outputs = {
            'default.dco.tsv': write_tsv([b.row() for b in bodies.bodies], DCO_HEADER),
            'default.udc.tsv': write_tsv(
                universal_rows(words, os.path.join(args.data, 'default.dcd.tsv'), bodies),
                UDC_HEADER),
            'default.ddo.tsv': default_bodies_text(
                os.path.join(TABLES, 'default_bodies.tsv'), dated_rules(bodies.dated, bodies)),
        }
    except TableError as error:
        print(f'make_dictionaries: {error}', file=sys.stderr)
        return 2
    for message in bodies.warnings + problems:
        print(f'make_dictionaries: warning: {message}', file=sys.stderr)
    stale = []
    for name, text in outputs.items():
        path = os.path.join(args.data, name)
        try:
            with open(path, encoding='utf-8') as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        stale.append(name)
        if not args.check:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    if args.check and stale:
        print('make_dictionaries: out of date: ' + ', '.join(stale), file=sys.stderr)
        return 1
    print(f'{len(bodies.bodies)} issuing bodies, {bodies.short_names} short names of the '
          f'subjects\' bodies, {len(bodies.dated)} dated short forms', file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
