#!/usr/bin/env python3
"""Quorvex Offers' translations, checked against the template the sources make: every text
translated, nothing left unfinished or obsolete, every %N placeholder kept as often as the
English has it, a mnemonic where the English has one; and the desktop entry and the metainfo
translated into the same languages.

Usage: TranslationsCheck.py TEMPLATE OFFERS-DIR LRELEASE LANGUAGE...
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            found[(name, message.findtext('source'))] = message.find('translation')
    return found


def placeholders(text):
    return sorted(re.findall(r'%\d+', text))


def mnemonic(text):
    return re.search(r'&[^&\s]', text.replace('&&', '')) is not None


def main():
    template, offers, lrelease, languages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    faults = []
    wanted = messages(template)
    desktop = open(f'{offers}/org.quorvex.QuorvexOffers.desktop', encoding='utf-8').read()
    metainfo = ET.parse(f'{offers}/org.quorvex.QuorvexOffers.metainfo.xml').getroot()
    for language in languages:
        ts = f'{offers}/translations/quorvex-offers_{language}.ts'
        have = messages(ts)
        for key in wanted:
            context, source = key
            translation = have.get(key)
            if translation is None:
                faults.append(f'{language}: not in {ts}: {context}: {source!r}')
                continue
            text = translation.text or ''
            if translation.get('type') in ('unfinished', 'obsolete', 'vanished') or not text:
                faults.append(f'{language}: untranslated: {context}: {source!r}')
            elif placeholders(text) != placeholders(source):
                faults.append(f'{language}: placeholders differ: {source!r} -> {text!r}')
            elif mnemonic(text) != mnemonic(source):
                faults.append(f'{language}: mnemonic differs: {source!r} -> {text!r}')
        for key in have.keys() - wanted.keys():
            faults.append(f'{language}: no longer in the sources: {key[0]}: {key[1]!r}')
        run = subprocess.run([lrelease, ts, '-qm', '/dev/null'], capture_output=True, text=True)
        report = run.stdout + run.stderr
        if run.returncode != 0 or not re.search(r'\(\d+ finished and 0 unfinished\)', report) \
                or 'ignored' in report:
            faults.append(f'{language}: lrelease says: {report.strip()}')
        for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
            if key != 'Name' and f'\n{key}[{language}]=' not in desktop:
                faults.append(f'{language}: the desktop entry has no {key}[{language}]')
        english = [e for e in metainfo.iter() if e.tag in ('summary', 'p', 'keyword')
                   and XML_LANG not in e.attrib]
        translated = [e for e in metainfo.iter() if e.get(XML_LANG) == language]
        for tag in ('summary', 'p', 'keyword'):
            count = sum(1 for e in english if e.tag == tag)
            got = sum(1 for e in translated if e.tag == tag)
            if count != got:
                faults.append(f'{language}: the metainfo has {got} <{tag}> of {count}')
    for fault in faults:
        print('FAIL:', fault)
    if not faults:
        print(f'{len(wanted)} texts translated into {", ".join(languages)}')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
