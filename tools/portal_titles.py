#!/usr/bin/env python3
"""One title for every issuing body of the publishing portal's list, in the portal's style.

    tools/portal_titles.py [SEED] > portal.tsv

Each body of tools/dictionaries/portal_authorities.tsv (cleaned as the dictionary generator
cleans it) gets one act of a kind that such a body issues:
    <Вид> <органа в родительном падеже> от DD.MM.YYYY № <номер> "<название>"
with the body's nominative in the attribute field. Orders for ministries, departments,
committees, services and the like; resolutions and orders for governments and
administrations; decrees, resolutions and orders for heads; resolutions for legislatures and
courts; a law for a federal subject itself; and a federal law, which names no body, for the
Russian Federation.

The genitive is the one the dictionary generator makes, so this set measures whether every
body is known and is told apart from the others in a title (a shorter body inside a longer
name, a kind inside a body's name), not whether the declension is right: that is checked by
reading the generated forms and by the titles of tools/heldout_titles.py, whose genitives are
written by hand. tools/evaluate_quality.py checks this set besides the corpus.
"""

import datetime
import os
import random
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)

import make_dictionaries  # noqa: E402

HEADS = ('ПРЕЗИДЕНТ ', 'ГУБЕРНАТОР ', 'ГЛАВА ', 'МЭР ', 'ВРЕМЕННО ИСПОЛНЯЮЩИЙ ', 'РАИС ',
         'ВЕРХОВНЫЙ ГЛАВНОКОМАНДУЮЩИЙ ', 'ПРЕДСЕДАТЕЛЬ ПРАВИТЕЛЬСТВА ')
GOVERNMENTS = ('ПРАВИТЕЛЬСТВО ', 'КАБИНЕТ МИНИСТРОВ ', 'СОВЕТ МИНИСТРОВ ', 'АДМИНИСТРАЦИЯ ')
LEGISLATURE_WORDS = ('ДУМА', 'ЗАКОНОДАТЕЛЬНОЕ СОБРАНИЕ', 'ГОСУДАРСТВЕННОЕ СОБРАНИЕ',
                     'ГОСУДАРСТВЕННЫЙ СОВЕТ', 'ХУРАЛ', 'КУРУЛТАЙ', 'ПАРЛАМЕНТ', 'НАРОДНОЕ СОБРАНИЕ',
                     'СОВЕТ ФЕДЕРАЦИИ', 'ЗАКОНОДАТЕЛЬНАЯ ДУМА', 'СОВЕТ НАРОДНЫХ ДЕПУТАТОВ',
                     'НАРОДНЫЙ СОВЕТ', 'ЗАКОНОДАТЕЛЬНОЕ СОБРАНИЕ')

NAMES = [
    'О внесении изменений в некоторые законодательные акты',
    'Об утверждении Порядка предоставления субсидий из бюджета на возмещение части затрат',
    'Об утверждении Положения о порядке проведения конкурса',
    'О признании утратившими силу некоторых {acts}',
    'О мерах по реализации государственной программы',
    'О создании межведомственной рабочей группы',
    'Об утверждении административного регламента предоставления государственной услуги',
    'О порядке формирования и ведения реестра',
    'О внесении изменения в пункт 2 приказа от 15.03.2019 № 41',
    'Об установлении размера платы',
]
ACTS = {'Приказ': 'приказов', 'Постановление': 'постановлений', 'Распоряжение': 'распоряжений',
        'Указ': 'указов', 'Закон': 'законодательных актов', 'Определение': 'определений',
        'Федеральный закон': 'законодательных актов Российской Федерации'}
NUMBER_SUFFIXES = {'Приказ': ['', '-п', '-од', '/01-05', 'н'], 'Постановление': ['', '-п', '-пп'],
                   'Распоряжение': ['-р', '-рп', ''], 'Указ': ['', '-УГ', '-рг'],
                   'Закон': ['-ОЗ', '-З', '-ЗРТ'], 'Определение': ['', '-О'],
                   'Федеральный закон': ['-ФЗ']}


def kinds_of(name, subjects):
    if name == 'РОССИЙСКАЯ ФЕДЕРАЦИЯ':
        return ['Федеральный закон']
    if name in subjects:
        return ['Закон']
    if name.startswith(HEADS):
        return ['Указ', 'Постановление', 'Распоряжение']
    if name.startswith(GOVERNMENTS):
        return ['Постановление', 'Распоряжение']
    first_words = ' '.join(name.split(' ')[:3])
    if any(word in first_words for word in LEGISLATURE_WORDS):
        return ['Постановление']
    if ' СУД ' in f' {first_words} ':
        return ['Постановление', 'Определение']
    return ['Приказ']


def generate(seed=1):
    rng = random.Random(seed)
    decliner = make_dictionaries.Decliner()
    fixes = make_dictionaries.read_fixes(
        os.path.join(make_dictionaries.TABLES, 'portal_fixes.tsv'))
    path = os.path.join(make_dictionaries.TABLES, 'subjects.tsv')
    subjects = {v[0] for number, fields in make_dictionaries.read_table(path)
                for v in make_dictionaries.Subject(path, number, fields).variants}
    genitives = {forms[0]: forms[1]
                 for body in make_dictionaries.build_declined_bodies(decliner).bodies
                 for forms in body.names}
    names = make_dictionaries.read_portal_bodies(
        os.path.join(make_dictionaries.TABLES, 'portal_authorities.tsv'), fixes)
    rows = []
    for index, body in enumerate(names):
        kind = rng.choice(kinds_of(body, subjects))
        genitive = genitives[body]
        day = datetime.date(2012, 1, 1) + datetime.timedelta(days=rng.randrange(4500))
        date = day.strftime('%d.%m.%Y')
        number = f'{rng.randint(1, 999)}{rng.choice(NUMBER_SUFFIXES[kind])}'
        name = rng.choice(NAMES).format(acts=ACTS[kind])
        if kind == 'Федеральный закон':
            head, bodies = f'{kind} от {date} № {number}', ''
        else:
            head, bodies = f'{kind} {genitive} от {date} № {number}', body
        rows.append({'id': f'portal-{index + 1}', 'kinds': kind, 'bodies': bodies,
                     'dates': date, 'numbers': number, 'title': f'{head} "{name}"'})
    return rows


def genitive_of(row):
    return row['title'].split(' от ')[0].split(' ', 1)[1]


def generate_styles(seed=1, count=300):
    """Titles of the portal's bodies written as editors also meet them, count of each style, ids
    prefixed by the style: an edition note after the number ("edition"), a federal body's short
    name ("short", Приказ Минфина России), and a joint order of two bodies, one number each
    ("joint", Приказ X, Y от ... № 12/34)."""
    rng = random.Random(seed)
    portal = [r for r in generate(seed) if r['bodies']]
    rows = []
    for index, row in enumerate(rng.sample(portal, count)):
        edition = datetime.datetime.strptime(row['dates'], '%d.%m.%Y') + datetime.timedelta(
            days=rng.randint(30, 2000))
        head, name = row['title'].split(' "', 1)
        rows.append(dict(row, id=f'edition-{index + 1}',
                         title=f'{head} (ред. от {edition:%d.%m.%Y}) "{name}'))

    path = os.path.join(make_dictionaries.TABLES, 'federal_bodies.tsv')
    decliner = make_dictionaries.Decliner()
    # every name in one run of lorvane-dict; "N|G|I" is written out
    decliner.fetch([f.strip() for _, fields in make_dictionaries.read_table(path)
                    for f in fields if f.strip() and '|' not in f])
    short = []
    for _, fields in make_dictionaries.read_table(path):
        names = [make_dictionaries.parse_name(f, decliner) for f in fields if f.strip()]
        short += [(names[0][0], alias[1]) for alias in names[1:]
                  if 'РОССИЙСКОЙ ФЕДЕРАЦИИ' not in alias[0] and alias[1] != alias[0]]
    for index in range(count):
        body, genitive = rng.choice(short)
        kind = rng.choice(kinds_of(body, set()))
        day = datetime.date(2005, 1, 1) + datetime.timedelta(days=rng.randrange(7000))
        number = f'{rng.randint(1, 999)}{rng.choice(NUMBER_SUFFIXES[kind])}'
        rows.append({'id': f'short-{index + 1}', 'kinds': kind, 'bodies': body,
                     'dates': f'{day:%d.%m.%Y}', 'numbers': number,
                     'title': f'{kind} {genitive.title()} от {day:%d.%m.%Y} № {number} '
                              f'"{rng.choice(NAMES).format(acts=ACTS[kind])}"'})

    orders = [r for r in portal if r['kinds'] == 'Приказ']
    for index in range(count):
        first, second = rng.sample(orders, 2)
        numbers = [first['numbers'], second['numbers']]
        name = first['title'].split(' "', 1)[1]
        rows.append({'id': f'joint-{index + 1}', 'kinds': 'Приказ',
                     'bodies': f'{first["bodies"]} | {second["bodies"]}', 'dates': first['dates'],
                     'numbers': ' | '.join(numbers),
                     'title': f'Приказ {genitive_of(first)}, {genitive_of(second)} '
                              f'от {first["dates"]} '
                              f'№ {numbers[0]}/{numbers[1]} "{name}'})
    return rows


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    columns = ['id', 'kinds', 'bodies', 'dates', 'numbers', 'title']
    print('\t'.join(columns))
    for row in generate(seed):
        print('\t'.join(row[c] for c in columns))


if __name__ == '__main__':
    main()
