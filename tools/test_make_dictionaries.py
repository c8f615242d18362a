#!/usr/bin/env python3
"""Tests of the declension and cleaning rules of tools/make_dictionaries.py. The names are
declined by lorvane-dict ($LORVANE_DICT, default build/bin/lorvane-dict), which must be built.

Recognition finds a body only by its genitive and instrumental, so a wrong form makes every
title of that body a false alarm; the cases are names of real bodies whose shape the rules
have to get right.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_dictionaries as md  # noqa: E402


class DeclensionTest(unittest.TestCase):
    """The rules themselves are the program's (tests/core/name_declension_test.cpp); here, that
    the generator takes the forms from it and refuses a guess."""

    def test_forms_come_from_the_program(self):
        decliner = md.Decliner()
        decliner.fetch(['ТЮМЕНСКАЯ ОБЛАСТНАЯ ДУМА', 'ФНС РОССИИ'])
        self.assertEqual(decliner.decline('ТЮМЕНСКАЯ ОБЛАСТНАЯ ДУМА'),
                         ('ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЫ', 'ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЕ',
                          'ТЮМЕНСКУЮ ОБЛАСТНУЮ ДУМУ', 'ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМОЙ',
                          'ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЕ'))
        self.assertEqual(decliner.decline('ФНС РОССИИ'), ('ФНС РОССИИ',) * 5)

    def test_unknown_head_word_stops_the_generator(self):
        # the program would guess ПОПЕЧИТЕЛЬСТВА by the ending; a default body takes no guess
        with self.assertRaisesRegex(md.TableError, 'ПОПЕЧИТЕЛЬСТВО.*guessed'):
            md.Decliner().decline('ПОПЕЧИТЕЛЬСТВО ГОРОДА')
        with self.assertRaisesRegex(md.TableError, 'undeclined'):
            md.Decliner().decline('ОСОБЫЙ СЛОВАРЬ')

    def test_a_missing_program_is_named(self):
        with self.assertRaisesRegex(md.TableError, 'no-such-lorvane-dict'):
            md.Decliner('/nonexistent/no-such-lorvane-dict').decline('ДУМА')


class PortalListTest(unittest.TestCase):
    def test_cleaning(self):
        cases = [
            ('Государственная фельдъегерская служба Российской Федерации ',
             'ГОСУДАРСТВЕННАЯ ФЕЛЬДЪЕГЕРСКАЯ СЛУЖБА РОССИЙСКОЙ ФЕДЕРАЦИИ'),
            ('Министерство здравоохранения  Республики Бурятия',
             'МИНИСТЕРСТВО ЗДРАВООХРАНЕНИЯ РЕСПУБЛИКИ БУРЯТИЯ'),
            ('министерство финансов Ярославской области',
             'МИНИСТЕРСТВО ФИНАНСОВ ЯРОСЛАВСКОЙ ОБЛАСТИ'),
            # a Latin c and o inside Cyrillic words
            ('Миниcтерство сельского хозяйства', 'МИНИСТЕРСТВО СЕЛЬСКОГО ХОЗЯЙСТВА'),
            ('Министерствo культуры', 'МИНИСТЕРСТВО КУЛЬТУРЫ'),
            ('Заместитель Губернатора Тульской области – руководитель аппарата',
             'ЗАМЕСТИТЕЛЬ ГУБЕРНАТОРА ТУЛЬСКОЙ ОБЛАСТИ - РУКОВОДИТЕЛЬ АППАРАТА'),
        ]
        for raw, clean in cases:
            with self.subTest(raw):
                self.assertEqual(md.clean_portal_name(raw), clean)

    def test_every_listed_body_is_a_body_and_no_pattern_invents_one(self):
        bodies = md.build_declined_bodies(md.Decliner())
        fixes = md.read_fixes(os.path.join(md.TABLES, 'portal_fixes.tsv'))
        listed = md.read_portal_bodies(os.path.join(md.TABLES, 'portal_authorities.tsv'), fixes)
        known = set(bodies.by_nominative) | set(bodies.by_alias)
        self.assertEqual([n for n in listed if n not in known], [])
        # bodies that the old patterns made and that never existed
        for invented in ('МИНИСТЕРСТВО ОБРАЗОВАНИЯ ТЮМЕНСКОЙ ОБЛАСТИ',
                         'ДЕПАРТАМЕНТ ЗДРАВООХРАНЕНИЯ РЕСПУБЛИКИ ИНГУШЕТИЯ'):
            self.assertNotIn(invented, known)
        # a body of a subject with several names is found under each
        body = bodies.by_nominative['ДЕПАРТАМЕНТ ЗДРАВООХРАНЕНИЯ ГОРОДА МОСКВЫ']
        names = [forms[0] for forms in body.names]
        self.assertIn('ДЕПАРТАМЕНТ ЗДРАВООХРАНЕНИЯ МОСКВЫ', names)
        self.assertIn('ДЕПАРТАМЕНТ ЗДРАВООХРАНЕНИЯ Г. МОСКВЫ', names)
        self.assertEqual(md.check_forms(bodies), [])


class ShortFormTest(unittest.TestCase):
    """The spellings that the reference systems' titles use, and that no rule names a body
    that does not exist or a body of another time."""

    @classmethod
    def setUpClass(cls):
        cls.bodies = md.build_declined_bodies(md.Decliner())
        cls.owner = {}
        for body in cls.bodies.bodies:
            for forms in body.names:
                cls.owner.setdefault(md.search_form(forms[1]), set()).add(body.names[0][0])

    def test_state_endings(self):
        decliner = md.Decliner()
        cases = [
            # a short name takes the short endings only
            ('МИНФИН РОССИИ', {'МИНФИН РФ'}),
            ('МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ',
             {'МИНИСТЕРСТВО ФИНАНСОВ РФ', 'МИНИСТЕРСТВО ФИНАНСОВ РОССИИ'}),
            ('ФСС РФ', {'ФСС РОССИИ'}),
            # the ending must end every form; the state and the bank's name stay as they are
            ('МИНИСТЕРСТВО РОССИЙСКОЙ ФЕДЕРАЦИИ ПО НАЛОГАМ И СБОРАМ', set()),
            ('БАНК РОССИИ', set()),
            ('ГОСУДАРСТВЕННАЯ ДУМА ФС РФ', set()),
            # СК РФ is the Family Code
            ('СЛЕДСТВЕННЫЙ КОМИТЕТ РОССИЙСКОЙ ФЕДЕРАЦИИ',
             {'СЛЕДСТВЕННЫЙ КОМИТЕТ РФ', 'СЛЕДСТВЕННЫЙ КОМИТЕТ РОССИИ'}),
            ('СК РОССИИ', set()),
        ]
        for name, expected in cases:
            with self.subTest(name):
                variants = md.ending_variants(md.parse_name(name, decliner))
                self.assertEqual({v[0] for v in variants}, expected)
                for v in variants:  # the ending is swapped in every case alike
                    self.assertEqual(len({f.split(' ')[-1] for f in v if f}), 1)
        state = ('РОССИЙСКАЯ ФЕДЕРАЦИЯ', 'РОССИЙСКОЙ ФЕДЕРАЦИИ', '', '',
                 'РОССИЙСКОЙ ФЕДЕРАЦИЕЙ', '')
        self.assertEqual(md.ending_variants(state), [])

    def test_forms_name_the_right_body(self):
        # (genitive as a title writes it, the body it names, or None: no body of its own)
        cases = [
            ('МИНФИНА РФ', 'МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ'),
            ('МИНИСТЕРСТВА ФИНАНСОВ РОССИИ', 'МИНИСТЕРСТВО ФИНАНСОВ РОССИЙСКОЙ ФЕДЕРАЦИИ'),
            ('ГОСКОМСТАТА РФ', 'ГОСУДАРСТВЕННЫЙ КОМИТЕТ РОССИЙСКОЙ ФЕДЕРАЦИИ ПО СТАТИСТИКЕ'),
            ('ГОСКОМТРУДА СССР', 'ГОСУДАРСТВЕННЫЙ КОМИТЕТ СССР ПО ТРУДУ И СОЦИАЛЬНЫМ ВОПРОСАМ'),
            ('ФФОМС', 'ФЕДЕРАЛЬНЫЙ ФОНД ОБЯЗАТЕЛЬНОГО МЕДИЦИНСКОГО СТРАХОВАНИЯ'),
            # the subjects' abbreviations and the short names of their bodies
            ('КАБИНЕТА МИНИСТРОВ РТ', 'КАБИНЕТ МИНИСТРОВ РЕСПУБЛИКИ ТАТАРСТАН'),
            ('РТ', 'РЕСПУБЛИКА ТАТАРСТАН'),
            ('ПРАВИТЕЛЬСТВА ХМАО - ЮГРЫ',
             'ПРАВИТЕЛЬСТВО ХАНТЫ-МАНСИЙСКОГО АВТОНОМНОГО ОКРУГА - ЮГРЫ'),
            ('ПРАВИТЕЛЬСТВА РС Я', 'ПРАВИТЕЛЬСТВО РЕСПУБЛИКИ САХА (ЯКУТИЯ)'),
            ('ГУБЕРНАТОРА МО', 'ГУБЕРНАТОР МОСКОВСКОЙ ОБЛАСТИ'),
            ('МОСОБЛДУМЫ', 'МОСКОВСКАЯ ОБЛАСТНАЯ ДУМА'),
            ('МИНЗДРАВА СВЕРДЛОВСКОЙ ОБЛАСТИ',
             'МИНИСТЕРСТВО ЗДРАВООХРАНЕНИЯ СВЕРДЛОВСКОЙ ОБЛАСТИ'),
            # ЧР is Chuvashia's and Chechnya's: only the names one of them alone has
            ('КАБИНЕТА МИНИСТРОВ ЧР', 'КАБИНЕТ МИНИСТРОВ ЧУВАШСКОЙ РЕСПУБЛИКИ'),
            ('ПРАВИТЕЛЬСТВА ЧР', 'ПРАВИТЕЛЬСТВО ЧЕЧЕНСКОЙ РЕСПУБЛИКИ'),
            ('ЧР', None),
            ('МО', None),  # also "муниципальное образование"
            ('АДМИНИСТРАЦИИ МО', None),
            # the Tyumen region has a department, not a ministry: no rule makes one
            ('МИНЗДРАВА ТЮМЕНСКОЙ ОБЛАСТИ', None),
            # courts
            ('ФАС МОСКОВСКОГО ОКРУГА', 'ФЕДЕРАЛЬНЫЙ АРБИТРАЖНЫЙ СУД МОСКОВСКОГО ОКРУГА'),
            ('ДВАДЦАТЬ ПЕРВОГО АРБИТРАЖНОГО АПЕЛЛЯЦИОННОГО СУДА',
             'ДВАДЦАТЬ ПЕРВЫЙ АРБИТРАЖНЫЙ АПЕЛЛЯЦИОННЫЙ СУД'),
            ('АРБИТРАЖНОГО СУДА Г. МОСКВЫ', 'АРБИТРАЖНЫЙ СУД ГОРОДА МОСКВЫ'),
            ('АРБИТРАЖНОГО СУДА Г. САНКТ-ПЕТЕРБУРГА И ЛЕНИНГРАДСКОЙ ОБЛАСТИ',
             'АРБИТРАЖНЫЙ СУД ГОРОДА САНКТ-ПЕТЕРБУРГА И ЛЕНИНГРАДСКОЙ ОБЛАСТИ'),
            ('АРБИТРАЖНОГО СУДА ЛЕНИНГРАДСКОЙ ОБЛАСТИ', None),
            ('ТВЕРСКОГО ОБЛАСТНОГО СУДА', 'ТВЕРСКОЙ ОБЛАСТНОЙ СУД'),
            ('КЕМЕРОВСКОГО ОБЛАСТНОГО СУДА', 'КЕМЕРОВСКИЙ ОБЛАСТНОЙ СУД'),
            ('ВЕРХОВНОГО СУДА РЕСПУБЛИКИ ТАТАРСТАН', 'ВЕРХОВНЫЙ СУД РЕСПУБЛИКИ ТАТАРСТАН'),
            ('ВТОРОГО КАССАЦИОННОГО СУДА ОБЩЕЙ ЮРИСДИКЦИИ',
             'ВТОРОЙ КАССАЦИОННЫЙ СУД ОБЩЕЙ ЮРИСДИКЦИИ'),
            # a short form that named different bodies names none of them: the default bodies
            # choose by the act's date
            ('МИНКУЛЬТУРЫ РОССИИ', md.DATED_BODY),
            ('МИНТРУДА РФ', md.DATED_BODY),
            ('РОСИМУЩЕСТВА', md.DATED_BODY),
        ]
        for genitive, body in cases:
            with self.subTest(genitive):
                self.assertEqual(self.owner.get(genitive), {body} if body else None)

    def test_dated_forms_cover_each_time_once(self):
        rules = md.dated_rules(self.bodies.dated, self.bodies)
        text = md.default_bodies_text(os.path.join(md.TABLES, 'default_bodies.tsv'), rules)
        # before the rule that reads a title naming only РФ as the state
        self.assertLess(text.index(' МИНКУЛЬТУРЫ РФ '), text.index('\n РФ \t'))
        periods = {}
        for form, first, last, body in self.bodies.dated:
            self.assertIn(body, self.bodies.by_nominative)
            periods.setdefault(form, []).append((first or md.datetime.date.min,
                                                 last or md.datetime.date.max))
        for form, spans in periods.items():
            spans.sort()
            for (_, end), (start, _) in zip(spans, spans[1:]):
                with self.subTest(form):
                    self.assertLess(end, start)


if __name__ == '__main__':
    unittest.main()
