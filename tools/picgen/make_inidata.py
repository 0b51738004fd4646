#!/usr/bin/env python3
"""Writes the two start-up data files of resources/ that the main window feeds
through the dump handlers before the unit answers: IniDrm.dat, a drum-beat
edit-buffer dump (59 bytes), and IniMain.dat, a system-settings dump (61 bytes).

Run from the repository root: python3 tools/picgen/make_inidata.py
"""
import pathlib

HEAD = bytes([0xF0, 0x00, 0x01, 0x37, 0x03, 0x01])


def pack(data):
    """Groups of seven bytes, each led by a flag byte holding their top bits."""
    out = bytearray()
    for i in range(0, len(data), 7):
        group = data[i:i + 7]
        flag = sum(1 << k for k, b in enumerate(group) if b & 0x80)
        out.append(flag)
        out.extend(b & 0x7F for b in group)
    return bytes(out)


def drum_beat():
    """A plain rock beat in sixteenths over two bars at 120 bpm."""
    d = [0] * 44
    d[0] = 70          # volume
    d[1] = 0           # no effect send
    d[2] = 0           # treble and distortion off
    d[3] = 2           # time base 16N
    d[4] = 17          # kick: sample 1, level 7
    d[5] = 17          # snare: sample 1, level 7
    d[6] = 16          # hats: sample 1, level 6
    d[7] = 0           # percussion: no sample
    d[8] = 120         # tempo
    kick = {0: 3, 8: 3, 10: 2, 16: 3, 24: 3, 26: 2}
    snare = {4: 3, 12: 3, 20: 3, 28: 3, 31: 1}
    for s in range(32):
        hats = 0 if s % 2 else (3 if s % 4 == 0 else 2)
        d[12 + s] = kick.get(s, 0) + 4 * snare.get(s, 0) + 16 * hats
    return bytes(d)


def system():
    """Factory-like system settings."""
    v = [0] * 46
    v[0] = 0           # current preset
    v[1] = 0           # current drum beat
    v[2] = 120         # system tempo
    v[3] = 80          # volume
    v[5] = 1           # preset sets drum beat
    v[7] = 0           # mixed outputs
    v[8] = 0           # tempo source: system
    v[10] = 0          # MIDI channel: all
    return bytes(v)


def main():
    res = pathlib.Path(__file__).resolve().parents[2] / "resources"
    drm = HEAD + bytes([0x0D]) + pack(drum_beat()) + bytes([0xF7])
    sysx = HEAD + bytes([0x0F]) + pack(system()) + bytes([0xF7])
    assert len(drm) == 59 and len(sysx) == 61
    (res / "IniDrm.dat").write_bytes(drm)
    (res / "IniMain.dat").write_bytes(sysx)


if __name__ == "__main__":
    main()
