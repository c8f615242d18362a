#!/usr/bin/env python3
"""Titles of the acts of city administrations, dumas, councils and heads, for the evaluation of
learning the dictionaries from an export (tools/evaluate_quality.py).

The cities are the administrative centres of federal subjects of tools/dictionaries/subjects.tsv
(each row below names its subject as that table does, and a subject missing from the table
leaves its city out). Every city gets its administration and its head; its representative body
is a duma or a council of deputies, and Novosibirsk keeps its mayor's office. The titles are
written as the publishing portal writes them ("Постановление Администрации города Томска от
01.02.2010 № 123 "О ...""), and as the reference systems do ("... Администрации г. Томска от
01.02.2010 N 123 ..."); the attribute fields hold the body's full name in the nominative.

    generate(count, seed) -> rows with the columns of the corpus (id, kinds, bodies, dates,
                             numbers, title), the id "<city genitive>-<n>"
"""

import datetime
import os
import random

TOOLS = os.path.dirname(os.path.abspath(__file__))

# (subject as tools/dictionaries/subjects.tsv names it, centre's genitive as in "города ...")
CENTRES = [
    ('АЛТАЙСКИЙ КРАЙ', 'Барнаула'),
    ('АМУРСКАЯ ОБЛАСТЬ', 'Благовещенска'),
    ('АРХАНГЕЛЬСКАЯ ОБЛАСТЬ', 'Архангельска'),
    ('АСТРАХАНСКАЯ ОБЛАСТЬ', 'Астрахани'),
    ('БЕЛГОРОДСКАЯ ОБЛАСТЬ', 'Белгорода'),
    ('БРЯНСКАЯ ОБЛАСТЬ', 'Брянска'),
    ('ВЛАДИМИРСКАЯ ОБЛАСТЬ', 'Владимира'),
    ('ВОЛГОГРАДСКАЯ ОБЛАСТЬ', 'Волгограда'),
    ('ВОЛОГОДСКАЯ ОБЛАСТЬ', 'Вологды'),
    ('ВОРОНЕЖСКАЯ ОБЛАСТЬ', 'Воронежа'),
    ('ИРКУТСКАЯ ОБЛАСТЬ', 'Иркутска'),
    ('КАЛИНИНГРАДСКАЯ ОБЛАСТЬ', 'Калининграда'),
    ('КАЛУЖСКАЯ ОБЛАСТЬ', 'Калуги'),
    ('КИРОВСКАЯ ОБЛАСТЬ', 'Кирова'),
    ('КОСТРОМСКАЯ ОБЛАСТЬ', 'Костромы'),
    ('КУРГАНСКАЯ ОБЛАСТЬ', 'Кургана'),
    ('КУРСКАЯ ОБЛАСТЬ', 'Курска'),
    ('ЛИПЕЦКАЯ ОБЛАСТЬ', 'Липецка'),
    ('МАГАДАНСКАЯ ОБЛАСТЬ', 'Магадана'),
    ('МУРМАНСКАЯ ОБЛАСТЬ', 'Мурманска'),
    ('НИЖЕГОРОДСКАЯ ОБЛАСТЬ', 'Нижнего Новгорода'),
    ('НОВОСИБИРСКАЯ ОБЛАСТЬ', 'Новосибирска'),
    ('ОМСКАЯ ОБЛАСТЬ', 'Омска'),
    ('ОРЕНБУРГСКАЯ ОБЛАСТЬ', 'Оренбурга'),
    ('ОРЛОВСКАЯ ОБЛАСТЬ', 'Орла'),
    ('ПЕНЗЕНСКАЯ ОБЛАСТЬ', 'Пензы'),
    ('ПСКОВСКАЯ ОБЛАСТЬ', 'Пскова'),
    ('РОСТОВСКАЯ ОБЛАСТЬ', 'Ростова-на-Дону'),
    ('РЯЗАНСКАЯ ОБЛАСТЬ', 'Рязани'),
    ('САМАРСКАЯ ОБЛАСТЬ', 'Самары'),
    ('САРАТОВСКАЯ ОБЛАСТЬ', 'Саратова'),
    ('САХАЛИНСКАЯ ОБЛАСТЬ', 'Южно-Сахалинска'),
    ('СВЕРДЛОВСКАЯ ОБЛАСТЬ', 'Екатеринбурга'),
    ('СМОЛЕНСКАЯ ОБЛАСТЬ', 'Смоленска'),
    ('ТАМБОВСКАЯ ОБЛАСТЬ', 'Тамбова'),
    ('ТВЕРСКАЯ ОБЛАСТЬ', 'Твери'),
    ('ТОМСКАЯ ОБЛАСТЬ', 'Томска'),
    ('ТУЛЬСКАЯ ОБЛАСТЬ', 'Тулы'),
    ('ТЮМЕНСКАЯ ОБЛАСТЬ', 'Тюмени'),
    ('УЛЬЯНОВСКАЯ ОБЛАСТЬ', 'Ульяновска'),
    ('ЧЕЛЯБИНСКАЯ ОБЛАСТЬ', 'Челябинска'),
    ('ЯРОСЛАВСКАЯ ОБЛАСТЬ', 'Ярославля'),
    ('КРАСНОДАРСКИЙ КРАЙ', 'Краснодара'),
    ('КРАСНОЯРСКИЙ КРАЙ', 'Красноярска'),
    ('ПЕРМСКИЙ КРАЙ', 'Перми'),
    ('ПРИМОРСКИЙ КРАЙ', 'Владивостока'),
    ('СТАВРОПОЛЬСКИЙ КРАЙ', 'Ставрополя'),
    ('ХАБАРОВСКИЙ КРАЙ', 'Хабаровска'),
    ('ЗАБАЙКАЛЬСКИЙ КРАЙ', 'Читы'),
    ('КАМЧАТСКИЙ КРАЙ', 'Петропавловска-Камчатского'),
    ('РЕСПУБЛИКА ТАТАРСТАН', 'Казани'),
    ('РЕСПУБЛИКА БАШКОРТОСТАН', 'Уфы'),
    ('РЕСПУБЛИКА КАРЕЛИЯ', 'Петрозаводска'),
    ('РЕСПУБЛИКА КОМИ', 'Сыктывкара'),
    ('РЕСПУБЛИКА ТЫВА', 'Кызыла'),
    ('РЕСПУБЛИКА КАЛМЫКИЯ', 'Элисты'),
    ('УДМУРТСКАЯ РЕСПУБЛИКА', 'Ижевска'),
    ('ЧУВАШСКАЯ РЕСПУБЛИКА', 'Чебоксар'),
]

# Body templates: nominative, genitive, instrumental of the head words, the kinds of its acts,
# the number pattern and its share of the documents.
ADMINISTRATION = ('Администрация', 'Администрации', 'Администрацией',
                  ['Постановление', 'Распоряжение'], 0.55)
HEAD = ('Глава', 'Главы', 'Главой', ['Постановление', 'Распоряжение'], 0.2)
DUMA = ('Дума', 'Думы', 'Думой', ['Решение'], 0.25)
COUNCIL = ('Совет депутатов', 'Совета депутатов', 'Советом депутатов', ['Решение'], 0.25)
MAYORS_OFFICE = ('Мэрия', 'Мэрии', 'Мэрией', ['Постановление', 'Распоряжение'], 0.55)

SUBJECTS = [
    'Об утверждении порядка предоставления субсидий',
    'О внесении изменений в муниципальную программу',
    'Об утверждении административного регламента предоставления муниципальной услуги',
    'О бюджете на очередной финансовый год',
    'Об установлении размера платы за содержание жилого помещения',
    'О проведении публичных слушаний',
    'О награждении Почетной грамотой',
    'Об утверждении положения о комиссии',
    'О мерах по обеспечению безопасности людей на водных объектах',
    'Об организации ярмарок',
]


def known_subjects():
    subjects = set()
    with open(os.path.join(TOOLS, 'dictionaries', 'subjects.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            if len(fields) > 1:
                subjects.add(fields[1])
    return subjects


def cities():
    subjects = known_subjects()
    return [genitive for subject, genitive in CENTRES if subject in subjects]


def bodies_of(index, city):
    representative = DUMA if index % 2 == 0 else COUNCIL
    executive = MAYORS_OFFICE if city == 'Новосибирска' else ADMINISTRATION
    return [executive, HEAD, representative]


def some_date(rng):
    day = datetime.date(2005, 1, 1) + datetime.timedelta(days=rng.randrange(5000))
    return day.strftime('%d.%m.%Y')


def generate(count, seed):
    rng = random.Random(seed * 104729 + 3)
    towns = cities()
    rows = []
    for index in range(count):
        city_index = index % len(towns)
        city = towns[city_index]
        bodies = bodies_of(city_index, city)
        roll = rng.random()
        body = bodies[-1]
        for candidate in bodies:
            if roll < candidate[4]:
                body = candidate
                break
            roll -= candidate[4]
        nominative, genitive, _instrumental, kinds, _share = body
        kind = rng.choice(kinds)
        date = some_date(rng)
        number = str(rng.randrange(1, 3000))
        if kind == 'Распоряжение':
            number += '-р'
        subject = rng.choice(SUBJECTS)
        if rng.random() < 0.5:
            title = f'{kind} {genitive} города {city} от {date} № {number} "{subject}"'
        else:
            title = f'{kind} {genitive} г. {city} от {date} N {number} "{subject}"'
        rows.append({
            'id': f'{city}-{index}',
            'kinds': kind,
            'bodies': f'{nominative} города {city}',
            'dates': date,
            'numbers': number,
            'title': title,
        })
    return rows


def misspell(name, rng):
    """The name with one slip in its last word of four letters or more: two letters exchanged,
    one dropped, doubled or replaced by a neighbour on the keyboard."""
    words = name.split(' ')
    positions = [i for i, w in enumerate(words) if len(w) >= 4]
    i = positions[-1]
    word = words[i]
    at = rng.randrange(1, len(word) - 1)
    slip = rng.choice(['swap', 'drop', 'double', 'replace'])
    if slip == 'swap':
        word = word[:at] + word[at + 1] + word[at] + word[at + 2:]
    elif slip == 'drop':
        word = word[:at] + word[at + 1:]
    elif slip == 'double':
        word = word[:at] + word[at] + word[at:]
    else:
        neighbours = 'ЙЦУКЕНГШЩЗХФЫВАПРОЛДЖЭЯЧСМИТЬБЮ'
        letter = word[at].upper()
        place = neighbours.find(letter)
        other = neighbours[(place + 1) % len(neighbours)] if place >= 0 else 'А'
        word = word[:at] + (other if word[at].isupper() else other.lower()) + word[at + 1:]
    words[i] = word
    return ' '.join(words)
