#!/usr/bin/env python3
"""Checks the operator preset tables against the public carrier dataset they were taken from.

Every preset row in src/network/OperatorPresets.cpp is preceded by a comment naming the country
and operator, then its source entry as mcc/mnc "carrier":
         // 3/0 "Vodafone": 234/15 "Vodafone MMS(Post)"
         // 20/2 "SFR": 208/10 "SFR MMS" apn "mmssfr"   (the apn tells entries of one name apart)
For each row this script prints that entry, derives the row from it by the same rules the
table was made with, and reports any difference. It is not part of the build; run it again
when the dataset changes:

    scripts/check_presets.py [path/to/apns-conf.xml]

Rules: an MMS row takes mmsc, apn, mmsproxy, mmsport, user, password of an entry whose type
includes "mms"; an SMTP row takes apn, user, password of an entry whose type includes
"default". A value that breaks the row's form (a gateway that is not a dotted IPv4 address
without leading zeros, a port that is not 2 to 4 digits, a text over its field's limit or
outside code page 936) is left empty; a zero-padded address ("192.168.010.200") is written
without its padding.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', 'src', 'network', 'OperatorPresets.cpp')
DEFAULT_DATASET = os.path.join(HERE, '..', '..', 'shared', 'data', 'apns-conf.xml')

MMS_FIELDS = [('url', 'mmsc', 50), ('apn', 'apn', 30), ('gateway', 'mmsproxy', 20),
              ('port', 'mmsport', 10), ('account', 'user', 30), ('password', 'password', 30)]
SMTP_FIELDS = [('apn', 'apn', 32), ('account', 'user', 32), ('password', 'password', 32)]


def dotted_ipv4(text):
    """The address in plain dotted form, or None. Zero-padded parts ("010") are decimal in
    the dataset; they are written without the padding, which a reader could take for octal."""
    parts = text.split('.')
    if len(parts) != 4 or not all(re.fullmatch(r'[0-9]{1,3}', p) and int(p) <= 255
                                  for p in parts):
        return None
    return '.'.join(str(int(p)) for p in parts)


def fits(text, limit):
    try:
        return len(text.encode('cp936')) <= limit
    except UnicodeEncodeError:
        return False


def derive(entry, kind):
    """The row (a list of texts) and the notes on fields left empty."""
    fields = MMS_FIELDS if kind == 'mms' else SMTP_FIELDS
    row, notes = [], []
    for name, attribute, limit in fields:
        value = entry.get(attribute, '') or ''
        problem = None
        if value and not fits(value, limit):
            problem = 'longer than %d bytes' % limit
        elif value and name == 'gateway':
            plain = dotted_ipv4(value)
            if plain is None:
                problem = 'not a dotted IPv4 address'
            elif plain != value:
                notes.append('%s %r written without leading zeros' % (name, value))
                value = plain
        elif value and name == 'port' and not re.fullmatch(r'[0-9]{2,4}', value):
            problem = 'not 2 to 4 digits'
        if problem:
            notes.append('%s %r %s: left empty' % (name, value, problem))
            value = ''
        row.append(value)
    return row, notes


def find_entry(root, mcc, mnc, carrier, apn, kind):
    wanted = 'mms' if kind == 'mms' else 'default'
    for a in root.iter('apn'):
        if (a.get('mcc'), a.get('mnc'), a.get('carrier')) != (mcc, mnc, carrier):
            continue
        if wanted not in a.get('type', '').split(','):
            continue
        if apn is not None and a.get('apn') != apn:
            continue
        return a.attrib
    return None


SOURCE = re.compile(r'//.*":\s*(\d{3})/(\d{2,3})\s+"([^"]*)"(?:\s+apn\s+"([^"]*)")?')
ROW = re.compile(r'\{\s*(\d+),\s*(\d+),\s*\{((?:\s*"(?:[^"\\]|\\.)*",?)+)\s*\}\s*\}')
TABLE_START = re.compile(r'k(Mms|Smtp)PresetRows\[\]')


def c_unescape(text):
    return bytes(text, 'utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')


def main():
    dataset = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_DATASET
    root = ET.parse(dataset).getroot()
    kind, source, failures, rows = None, None, 0, 0
    with open(TABLE, encoding='utf-8') as f:
        for line in f:
            start = TABLE_START.search(line)
            if start:
                kind = start.group(1).lower()
                continue
            m = SOURCE.search(line)
            if m:
                source = m.groups()
                continue
            m = ROW.search(line)
            if not m or kind is None:
                continue
            rows += 1
            country, operator = int(m.group(1)), int(m.group(2))
            table = [c_unescape(t) for t in re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(3))]
            label = '%s %d/%d' % (kind, country, operator)
            if source is None:
                print('%s: no source comment' % label)
                failures += 1
                continue
            mcc, mnc, carrier, apn = source
            source = None
            entry = find_entry(root, mcc, mnc, carrier, apn, kind)
            if entry is None:
                print('%s: %s/%s "%s" not found' % (label, mcc, mnc, carrier))
                failures += 1
                continue
            expected, notes = derive(entry, kind)
            shown = {k: v for k, v in entry.items()
                     if k in ('apn', 'type', 'mmsc', 'mmsproxy', 'mmsport', 'user', 'password')}
            status = 'ok' if table == expected else 'DIFFERS, dataset gives %r' % expected
            print('%s %s/%s "%s" %s: %s' % (label, mcc, mnc, carrier, shown, status))
            for note in notes:
                print('    %s' % note)
            if table != expected:
                failures += 1
    print('%d rows, %d problems' % (rows, failures))
    return 1 if failures or rows == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
