#!/usr/bin/env python3
"""Writes content/sounds.json: the parameters every sound of the game is synthesised from.

The effects are written out by hand below; the music's notes are spelled here as chords and
phrases and expanded into the note lists the game reads. Edit this file and run it again
(python3 scripts/make-sounds.py) rather than editing the long note lists in the JSON.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "sounds.json")

C5 = 523.25

def env(*points):
    return [list(p) for p in points]

effects = {
    # A soft wooden drop: a low triangle falling in pitch, with a brush of dark noise.
    "下落1": {"wave": "triangle", "duration": 0.16, "gain": 0.5,
             "pitch": env((0, 190), (0.14, 95)),
             "volume": env((0, 0), (0.006, 1), (0.05, 0.45), (0.16, 0)),
             "noise": 0.18, "noiseTone": 900, "noiseVolume": env((0, 1), (0.04, 0))},
    # A bright upward sweep with a sparkle of high noise.
    "消除": {"wave": "triangle", "duration": 0.42, "gain": 0.45,
           "pitch": env((0, 520), (0.3, 2080)),
           "partials": env((2, 0.35), (3, 0.15)),
           "volume": env((0, 0), (0.01, 1), (0.25, 0.55), (0.42, 0)),
           "noise": 0.12, "noiseTone": 7000, "noiseVolume": env((0, 0), (0.15, 1), (0.42, 0))},
    # A chime: a bell-like stack of partials ringing up a major arpeggio.
    "升级": {"wave": "sine", "duration": 1.2, "gain": 0.5,
           "pitch": env((0, 659.25)),
           "partials": env((2.0, 0.45), (3.0, 0.2), (4.2, 0.12)),
           "arpeggio": [0, 7, 12, 16], "arpeggioStep": 0.12,
           "volume": env((0, 0), (0.005, 1), (0.6, 0.7), (1.2, 0))},
    # A whoosh that swells and fades, with a crackle of brighter noise and a low rushing tone.
    "风火轮": {"wave": "saw", "duration": 0.9, "gain": 0.55,
            "pitch": env((0, 110), (0.4, 330), (0.9, 140)),
            "volume": env((0, 0), (0.3, 0.35), (0.9, 0)),
            "noise": 0.75, "noiseTone": 1600,
            "noiseVolume": env((0, 0), (0.28, 1), (0.5, 0.55), (0.6, 0.8), (0.9, 0))},
    # A thump: a deep sine knocked down in pitch, with a short dull click on top.
    "火尖枪": {"wave": "sine", "duration": 0.35, "gain": 0.6,
            "pitch": env((0, 130), (0.25, 42)),
            "volume": env((0, 0), (0.003, 1), (0.08, 0.6), (0.35, 0)),
            "noise": 0.35, "noiseTone": 600, "noiseVolume": env((0, 1), (0.05, 0))},
    # A shimmer: a soft major-seventh chord rising a little, under a thin veil of air.
    "混天绫": {"wave": "sine", "duration": 1.3, "gain": 0.45,
            "pitch": env((0, 880), (1.3, 990)),
            "chord": [0, 4, 7, 11], "partials": env((2, 0.25)),
            "volume": env((0, 0), (0.3, 1), (0.8, 0.6), (1.3, 0)),
            "noise": 0.08, "noiseTone": 9000},
    # Thunder: a crack, then rolling dark noise over a sub-bass rumble.
    "惊雷": {"wave": "sine", "duration": 2.0, "gain": 0.6,
           "pitch": env((0, 62), (2.0, 34)),
           "volume": env((0, 0), (0.02, 0.8), (0.5, 0.6), (2.0, 0)),
           "noise": 0.9, "noiseTone": 350,
           "noiseVolume": env((0, 0), (0.01, 1), (0.25, 0.5), (0.55, 0.85), (1.1, 0.4), (2.0, 0))},
    # A click: a tiny high tick.
    "点击": {"wave": "square", "duration": 0.05, "gain": 0.3,
           "pitch": env((0, 1800), (0.05, 1200)),
           "volume": env((0, 1), (0.05, 0))},
    # A sparkle: quick high steps with a glint of noise.
    "解锁": {"wave": "sine", "duration": 0.65, "gain": 0.45,
           "pitch": env((0, 1046.5)),
           "partials": env((3, 0.2)),
           "arpeggio": [0, 5, 9, 12, 17, 21, 24], "arpeggioStep": 0.05,
           "volume": env((0, 0), (0.005, 1), (0.35, 0.8), (0.65, 0)),
           "noise": 0.07, "noiseTone": 9000},
    # The start jingle: a cheerful rising phrase.
    "开始": {"wave": "triangle", "duration": 0.95, "gain": 0.5,
           "pitch": env((0, C5)),
           "partials": env((2, 0.3)),
           "arpeggio": [0, 4, 7, 12, 7, 12, 16], "arpeggioStep": 0.1,
           "volume": env((0, 0), (0.01, 1), (0.7, 0.85), (0.95, 0))},
}

# Rising combo tones: the same bright triad, a whole tone higher with every step of the combo,
# and an added octave once the combo is long.
for k, name in enumerate(["combo1", "combo2", "combo3", "4", "5", "6", "7", "8", "9", "10"]):
    steps = [0, 4, 7] if k < 4 else [0, 4, 7, 12]
    effects[name] = {"wave": "triangle", "duration": 0.5, "gain": 0.42,
                     "pitch": env((0, round(C5 * 2 ** (2 * k / 12), 2))),
                     "partials": env((2, 0.25)),
                     "arpeggio": steps, "arpeggioStep": 0.07,
                     "volume": env((0, 0), (0.005, 1), (0.3, 0.7), (0.5, 0))}

# The music: a calm loop in C major, 76 beats a minute, twelve bars of Fmaj7 - G - Em7 - Am.
BARS = 12
BEATS = 4
chords = [  # (root for the bass, pad notes)
    (41, [57, 60, 64]),  # Fmaj7 without the root: A C E
    (43, [55, 59, 62]),  # G: G B D
    (40, [55, 59, 62]),  # Em7: G B D
    (45, [57, 60, 64]),  # Am: A C E
]
phrases = [  # per four bars: (beat within the phrase, midi, beats)
    [(0, 72, 1.5), (1.5, 69, 0.5), (2, 67, 2), (4, 71, 1.5), (5.5, 72, 0.5), (6, 74, 2),
     (8, 71, 1), (9, 67, 1), (10, 64, 2), (12, 69, 3), (15, 67, 1)],
    [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 2), (4, 74, 1), (5, 71, 1), (6, 67, 2),
     (8, 71, 1.5), (9.5, 72, 0.5), (10, 74, 2), (12, 72, 4)],
    [(0, 69, 1), (1, 72, 1), (2, 76, 2), (4, 74, 1.5), (5.5, 72, 0.5), (6, 71, 2),
     (8, 67, 1), (9, 71, 1), (10, 74, 2), (12, 69, 2.5), (14.5, 71, 0.5), (15, 72, 1)],
]

pad, bass, pluck, melody = [], [], [], []
for bar in range(BARS):
    root, notes = chords[bar % 4]
    at = bar * BEATS
    for n in notes:
        pad.append([at, n, 4])
    bass.append([at, root, 2.5])
    bass.append([at + 3, root + 7, 1])
    for i, n in enumerate([notes[0] + 12, notes[1] + 12, notes[2] + 12, notes[1] + 12]):
        pluck.append([at + i + 0.5, n, 0.5])
for p, phrase in enumerate(phrases):
    for beat, midi, beats in phrase:
        melody.append([p * 16 + beat, midi, beats])

music = {"music": {
    "tempo": 76, "beatsPerBar": BEATS, "bars": BARS, "gain": 0.55,
    "tracks": [
        {"instrument": {"wave": "triangle", "attack": 0.8, "decay": 2.0, "sustain": 0.7, "release": 1.6,
                        "gain": 0.09}, "notes": pad},
        {"instrument": {"wave": "sine", "partials": [[2, 0.3]], "attack": 0.01, "decay": 0.8, "sustain": 0.5,
                        "release": 0.4, "gain": 0.3}, "notes": bass},
        {"instrument": {"wave": "triangle", "attack": 0.005, "decay": 0.25, "sustain": 0.0, "release": 0.3,
                        "gain": 0.07}, "notes": pluck},
        {"instrument": {"wave": "sine", "partials": [[2, 0.2], [3, 0.06]], "attack": 0.03, "decay": 0.7,
                        "sustain": 0.45, "release": 0.6, "gain": 0.2}, "notes": melody},
    ]}}

table = {"Effects": effects, "BGM": {"Quillfall_BGM": music}}

def dump(obj, indent=0):
    # One sound per line block, number lists kept on one line so the file stays readable.
    pad_ = "  " * indent
    if isinstance(obj, dict):
        items = [f'{pad_}  {json.dumps(k, ensure_ascii=False)}: {dump(v, indent + 1)}' for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad_ + "}"
    return json.dumps(obj, ensure_ascii=False)

with open(OUT, "w", encoding="utf-8") as f:
    f.write(dump(table) + "\n")
print("wrote", os.path.normpath(OUT))
