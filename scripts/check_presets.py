#!/usr/bin/env python3
"""Checks the operator preset rows against the public carrier dataset they were taken from.

The rows live in src/network/OperatorPresets.cpp, one per operator of the MMS and SMTP lists.
Each row names its source as data (mcc, mnc, carrier, apn of a dataset entry) and carries a
note. The program preset_rows_json (built with the unit tests) prints the rows as JSON; this
script reads that, finds each row's entry, derives the row from it by the rules the table was
made with and reports every row that no longer matches. It is not part of the build; run it
by hand, e.g. when the dataset or the table changes:

    cmake --build build --target preset_rows_json
    scripts/check_presets.py [--tool build/bin/preset_rows_json | --rows rows.json]
                             [--dataset path/to/apns-conf.xml] [--verbose]

Rules. An MMS row takes mmsc, apn, mmsproxy, mmsport, user, password of an entry whose type
includes "mms" (or is "*"); an SMTP row takes apn, user, password of an entry whose type
includes "default" (or is "*").
- A text over its field's limit or outside code page 936, and a user or password that is an
  instruction rather than a value ("MSISDN": the subscriber's own number), is left empty.
- The gateway is a dotted IPv4 address, written without zero padding ("192.168.010.200" ->
  "192.168.10.200"). Without a proxy, or with a host name as proxy, the row has neither
  gateway nor port.
- A preset is whole: an MMS preset has a URL and an APN, and with a gateway a port of 2 to 4
  digits (1 to 65535); an SMTP preset an APN of at least 2 characters. An entry that gives no
  whole preset makes a row without one.
A row without a source has no preset. A row whose values differ from its entry's, and a row
without a preset, must say why in its note.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
DEFAULT_TOOL = os.path.join(ROOT, 'build', 'bin', 'preset_rows_json')
DEFAULT_DATASET = os.path.join(ROOT, '..', 'shared', 'data', 'apns-conf.xml')

# (row field, dataset attribute, limit in code page 936 bytes)
MMS_FIELDS = [('url', 'mmsc', 50), ('apn', 'apn', 30), ('gateway', 'mmsproxy', 20),
              ('port', 'mmsport', 10), ('account', 'user', 30), ('password', 'password', 30)]
SMTP_FIELDS = [('apn', 'apn', 32), ('account', 'user', 32), ('password', 'password', 32)]
ENTRY_TYPE = {'mms': 'mms', 'smtp': 'default'}

# Values the dataset gives where the user is to put something of their own.
INSTRUCTIONS = {'msisdn', 'mobile phone number', 'user mobile number'}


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


def valid_port(text):
    return re.fullmatch(r'[0-9]{2,4}', text) is not None and 1 <= int(text) <= 65535


def derive(entry, kind):
    """The preset the entry gives (a dict of texts, or None when it gives no whole preset) and
    notes on every value that differs from the entry's."""
    fields = MMS_FIELDS if kind == 'mms' else SMTP_FIELDS
    preset, notes = {}, []
    for name, attribute, limit in fields:
        value = entry.get(attribute, '') or ''
        if value and not fits(value, limit):
            notes.append('%s %r longer than %d bytes or outside code page 936: left empty'
                         % (name, value, limit))
            value = ''
        if name in ('account', 'password') and value.lower() in INSTRUCTIONS:
            notes.append('%s %r is an instruction, not a value: left empty' % (name, value))
            value = ''
        preset[name] = value

    if kind == 'mms':
        proxy, port = preset['gateway'], preset['port']
        plain = dotted_ipv4(proxy) if proxy else None
        if plain is None:
            if proxy:
                notes.append('proxy %r is not an address: no gateway and no port' % proxy)
            elif port:
                notes.append('port %r without a proxy: left out' % port)
            preset['gateway'] = preset['port'] = ''
        else:
            if plain != proxy:
                notes.append('gateway %r written without leading zeros' % proxy)
                preset['gateway'] = plain
            if not valid_port(port):
                notes.append('proxy without a usable port (%r): no whole preset' % port)
                return None, notes
        for name in ('url', 'apn'):
            if not preset[name]:
                notes.append('no %s: no whole preset' % name)
                return None, notes
    elif len(preset['apn']) < 2:
        notes.append('apn %r shorter than 2 characters: no whole preset' % preset['apn'])
        return None, notes
    return preset, notes


def entries_of(root, source, kind):
    """Every entry the source names that serves the row's kind."""
    key = (source['mcc'], source['mnc'], source['carrier'], source['apn'])
    found = []
    for a in root.iter('apn'):
        if (a.get('mcc'), a.get('mnc'), a.get('carrier'), a.get('apn', '')) != key:
            continue
        types = a.get('type', '').split(',')
        if ENTRY_TYPE[kind] in types or '*' in types:
            found.append(a.attrib)
    return found


def check_row(root, kind, row):
    """Problems of one row (empty: it matches), and lines to show with --verbose."""
    source, preset, note = row['source'], row['preset'], row['note']
    if source is None:
        problems = []
        if preset is not None:
            problems.append('a preset without a source')
        if not note:
            problems.append('no source and no note saying why')
        return problems, ['no source: %s' % note]

    entries = entries_of(root, source, kind)
    where = '%s/%s "%s" apn "%s"' % (source['mcc'], source['mnc'], source['carrier'],
                                     source['apn'])
    if not entries:
        return ['%s: no such %s entry in the dataset' % (where, ENTRY_TYPE[kind])], []
    derived = [derive(e, kind) for e in entries]
    # Entries sharing a name and apn (a corrected duplicate, say): the row follows one of them.
    for expected, notes in derived:
        if expected == preset:
            reasons = list(notes)
            if preset is None and not reasons:
                reasons.append('no preset')
            if len({json.dumps(e, sort_keys=True) for e, _ in derived}) > 1:
                reasons.append('%d entries of this name and apn disagree' % len(entries))
            problems = []
            if reasons and not note:
                problems.append('%s: the note is empty, but must say why (%s)'
                                % (where, '; '.join(reasons)))
            shown = [where + ': ok' + (' (one of %d entries)' % len(entries)
                                       if len(entries) > 1 else '')]
            return problems, shown + ['    ' + n for n in notes]
    problems = []
    for expected, notes in derived:
        problems.append('differs from %s, which gives %s%s'
                        % (where, json.dumps(expected, ensure_ascii=False),
                           ''.join('\n      ' + n for n in notes)))
    return problems, []


def load_rows(args):
    if args.rows:
        with open(args.rows, encoding='utf-8') as f:
            return json.load(f)
    if not os.path.exists(args.tool):
        sys.exit('%s not found: build it (cmake --build <build> --target preset_rows_json), '
                 'or pass --tool or --rows' % args.tool)
    out = subprocess.run([args.tool], check=True, stdout=subprocess.PIPE).stdout
    return json.loads(out.decode('utf-8'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--tool', default=DEFAULT_TOOL, help='program printing the rows as JSON')
    parser.add_argument('--rows', help='the rows as JSON, read instead of running the program')
    parser.add_argument('--dataset', default=DEFAULT_DATASET, help='apns-conf.xml')
    parser.add_argument('--verbose', '-v', action='store_true', help='show every row')
    args = parser.parse_args()

    tables = load_rows(args)
    root = ET.parse(args.dataset).getroot()
    failures, counts = 0, []
    for kind in ('mms', 'smtp'):
        rows = tables[kind]
        counts.append('%d %s rows (%d with a preset)'
                      % (len(rows), kind.upper(), sum(r['preset'] is not None for r in rows)))
        for row in rows:
            label = '%s %d/%d "%s"' % (kind, row['country'], row['op'], row['operator'])
            problems, shown = check_row(root, kind, row)
            if args.verbose:
                for line in shown:
                    print('%s: %s' % (label, line) if not line.startswith(' ') else line)
            for p in problems:
                print('%s: %s' % (label, p))
            failures += len(problems)
    print('%s; %d problems' % (', '.join(counts), failures))
    return 1 if failures or not all(tables[k] for k in ('mms', 'smtp')) else 0


if __name__ == '__main__':
    sys.exit(main())
