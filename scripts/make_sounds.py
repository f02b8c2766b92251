#!/usr/bin/python3
"""Writes the demo's cockpit sounds: one small WAV for every file of the cockpit sound table
(src/sound/sound_table.cpp, read as the single list of sounds), the engine sounds that sound8.cfg names,
and the simulator's Morse tones.

    make_sounds.py [--data DIR]    (default: the repository's data/)

Clicks are short decaying noise bursts, aurals and horns are tone patterns, loops hold a whole number of
periods so that they repeat without a seam. Everything is generated from fixed seeds: the same files on
every run."""
import argparse
import math
import os
import random
import re
import struct
import sys

RATE = 22050
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ADDON_SOUND = os.path.join('Documents', 'Prepar3D v5 Add-ons', 'Jexa737VIZ', 'Jexa', '737VIZ', 'Sound')
FOLDERS = {'kFolderMisc': 'Misc', 'kFolderSwitches': 'Switches', 'kFolderTcas': 'TCAS', 'kFolderEgpws': 'EGPWS'}


def table_sounds(source):
    """(folder constant, event word, looping) for every distinct file of the table."""
    text = open(source, encoding='utf-8').read()
    arrays = {name: re.findall(r'"(\w+)"', body)
              for name, body in re.findall(r'constexpr const char\* (k\w+Words)\[\d+\] = \{(.*?)\};', text, re.S)}
    seen = {}
    for folder, count, mask, word, words in re.findall(
            r'\{(kFolder\w+), kGroup\w+, (\d+), (0x[0-9a-f]+), (?:"(\w+)"|nullptr), (nullptr|k\w+Words)\}', text):
        names = [word] * int(count) if word else arrays[words]
        for i, name in enumerate(names):
            looping = (int(mask, 16) >> i) & 1
            seen[(folder, name)] = seen.get((folder, name), 0) | looping
    return [(f, w, l) for (f, w), l in seen.items()]


def write_wav(path, samples, rate=RATE):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = b''.join(struct.pack('<h', max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVE'
    header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, rate, rate * 2, 2, 16)
    header += b'data' + struct.pack('<I', len(data))
    with open(path + '.tmp', 'wb') as f:
        f.write(header + data)
    os.replace(path + '.tmp', path)


def click(rng, ms=25, level=0.8):
    n = RATE * ms // 1000
    return [level * rng.uniform(-1, 1) * math.exp(-8.0 * i / n) for i in range(n)]


def tone(freq, ms, level=0.5):
    n = RATE * ms // 1000
    fade = RATE // 200
    return [level * math.sin(2 * math.pi * freq * i / RATE) * min(1.0, i / fade, (n - i) / fade) for i in range(n)]


def silence(ms):
    return [0.0] * (RATE * ms // 1000)


def loop(rng, freqs, level=0.3, noise=0.0, periods=20):
    """A seamless loop: every frequency fits a whole number of times into the loop's length."""
    n = RATE * periods // int(freqs[0])
    n -= n % 2
    out = []
    for i in range(n):
        s = sum(math.sin(2 * math.pi * round(f * n / RATE) * i / n) for f in freqs) / len(freqs)
        out.append(level * s + noise * rng.uniform(-1, 1))
    return out


def aural(word):
    """A tone pattern per aural, its pitch from the word so that aurals differ."""
    base = 500 + (sum(map(ord, word)) % 40) * 20
    return tone(base, 120) + silence(40) + tone(base * 1.25, 160)


# The GPWS self-test's long aural: the displays change their test pictures at byte positions of its play cursor
# (to 2,340,000), so it plays 30 s at 88,200 bytes a second (44,100 Hz, 16-bit mono): a short phrase every 2 s.
TEST_AURAL_RATE = 44100


def gpws_test_aural():
    n = TEST_AURAL_RATE * 30
    out = [0.0] * n
    phrase = TEST_AURAL_RATE * 3 // 10
    fade = TEST_AURAL_RATE // 200
    for start in range(0, n, TEST_AURAL_RATE * 2):
        freq = 600 + (start // (TEST_AURAL_RATE * 2)) % 5 * 60
        for i in range(min(phrase, n - start)):
            out[start + i] = 0.4 * math.sin(2 * math.pi * freq * i / TEST_AURAL_RATE) * min(1.0, i / fade, (phrase - i) / fade)
    return out


# Runway awareness speaks its words one after another, polling a word's end only after a wait counted in updates
# (18 a second): each word lasts its wait, so that the next follows without a gap.
RAAS_WAITS = dict(zip(
    ['Blank'] + [str(d) for d in range(10)] + ['30', '100', '1000', 'Approaching', 'CautionOnTaxiway',
     'CautionShortRunway', 'Center', 'Feet', 'Left', 'Meter', 'OnRunway', 'Remaining', 'Right', 'Runways', 'Available'],
    [5, 14, 10, 9, 9, 10, 11, 12, 12, 9, 14, 11, 8, 13, 15, 56, 50, 14, 10, 8, 13, 17, 15, 13, 20, 16]))


def raas_word(word):
    ms = RAAS_WAITS[word] * 1000 // 18
    if word == 'Blank':
        return silence(ms)
    base = 400 + (sum(map(ord, word)) % 30) * 15
    return tone(base, ms * 2 // 3) + silence(ms - ms * 2 // 3)


def sound_for(folder, word, looping, rng):
    if looping:
        if word in ('Bell', 'OverSpeed', 'Stall', 'LandingGear', 'TakeOffConfig'):
            return loop(rng, [700 + 20 * len(word)], level=0.4, periods=60)
        return loop(rng, [60 + 7 * len(word), 120 + 11 * len(word)], level=0.15, noise=0.05)
    if folder == 'kFolderSwitches':
        return click(rng)
    if folder == 'kFolderEgpws' and word.startswith('RAAS_'):
        return raas_word(word[5:])
    if folder in ('kFolderTcas', 'kFolderEgpws'):
        return aural(word)
    if word.startswith('Start'):
        return tone(180 + 60 * int(word[-1]), 600, level=0.3)
    return click(rng, ms=60, level=0.6) + tone(300 + 5 * len(word), 150, level=0.3)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--data', default=os.path.join(REPO, 'data'))
    args = ap.parse_args()
    sound_dir = os.path.join(args.data, ADDON_SOUND)
    count = 0
    for folder, word, looping in table_sounds(os.path.join(REPO, 'src', 'sound', 'sound_table.cpp')):
        rng = random.Random(word)
        if folder == 'kFolderSimulator':
            path = os.path.join(args.data, 'Simulator', 'Sound', word + '.wav')
            samples = {'MRSDITL': tone(1020, 80), 'MRSDAHL': tone(1020, 240)}.get(word, silence(80))
        elif folder == 'kFolderEngineStart':
            path = os.path.join(sound_dir, 'Engine', 'Start', word + '.wav')
            samples = sound_for(folder, word, looping, rng)
        else:
            path = os.path.join(sound_dir, FOLDERS[folder], 'Jexa737VIZ_' + word + '.wav')
            samples = gpws_test_aural() if word == 'GPWS_test' else sound_for(folder, word, looping, rng)
        write_wav(path, samples, TEST_AURAL_RATE if word == 'GPWS_test' else RATE)
        count += 1
    rng = random.Random('engine')
    write_wav(os.path.join(sound_dir, 'Engine', 'Jexa737VIZ_Whine.wav'), loop(rng, [1800, 2700], level=0.2, periods=360))
    write_wav(os.path.join(sound_dir, 'Engine', 'Jexa737VIZ_Fan.wav'), loop(rng, [90, 180], level=0.2, noise=0.1))
    print('%d cockpit sounds and 2 engine sounds under %s' % (count, args.data))
    return 0 if count == 361 else 1


if __name__ == '__main__':
    sys.exit(main())
