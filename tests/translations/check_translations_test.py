#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The translation checker over a small file with one fault of each kind in its "Broken" context
# and only sound translations in its "Whole" one: it names every broken text, and no whole one.
# Its glossary names a term two broken texts translate otherwise, and one no text uses.
import subprocess
import sys
import unittest

CHECKER, FIXTURE, GLOSSARY = sys.argv[1], sys.argv[2], sys.argv[3]


def faults(*options):
    run = subprocess.run([CHECKER, *options, FIXTURE], capture_output=True, text=True)
    lines = run.stdout.splitlines()
    return run.returncode, lines


class CheckTranslations(unittest.TestCase):
    def test_names_each_broken_translation_and_no_whole_one(self):
        code, lines = faults()
        self.assertEqual(code, 1)
        self.assertFalse([line for line in lines if ": Whole: " in line])
        expected = [
            '"The file "%1" could not be made: %2.": placeholders',  # %1 dropped
            '"Version %1": placeholders',                          # %1 became %L1
            '"&System Info...": 0 access keys',                    # its key lost
            '"&Print": 2 access keys',                             # two keys
            '"%n hours": placeholders',                            # %n dropped in one form
            '"%n days": 1 plural forms',                           # a form missing
        ]
        for fault in expected:
            self.assertEqual(len([line for line in lines if fault in line]), 1, fault)
        self.assertEqual(len(lines), len(expected))

    def test_complete_also_names_unfinished_translations(self):
        code, lines = faults("--complete")
        self.assertEqual(code, 1)
        self.assertEqual([line for line in lines if "not translated" in line],
                         [f'{FIXTURE}: Broken: "OK": not translated'])

    def test_glossary_names_each_text_that_translates_a_term_otherwise(self):
        code, lines = faults("--glossary", GLOSSARY)
        self.assertEqual(code, 1)
        glossary = [line for line in lines if "glossary" in line]
        self.assertFalse([line for line in glossary if ": Whole: " in line])
        expected = [
            'Broken: "&Life in Weeks": "Life in Weeks" is "Ihr Leben in Wochen"',
            'Broken: "None": "none (smoke)" is "keine"',
            'the glossary\'s "deathday" is in no finished text',
        ]
        for fault in expected:
            self.assertEqual(len([line for line in glossary if fault in line]), 1, fault)
        self.assertEqual(len(glossary), len(expected))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
