#!/usr/bin/env python3
"""Writes the profile test files of this folder (run it here to remake them)."""
import random

CRLF = b"\r\n"


def banner():
    return CRLF.join([
        b"       Tactiform        ",
        b"  www.example.com       ",
        b" GX  Script  Generator  ",
        b"\0" * 24,
        b"=" * 24,
        b"",
    ]) + CRLF


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# A drawing written the old Windows way: CR LF, the six-line banner (NUL bytes
# in its empty line), keys in the letter case of their writers.
write("old_style.rzf", banner() + CRLF.join([
    b"[Config]",
    b"colorOff=255",
    b"colorDef=16711680",
    b"line=2",
    b"font=Arial,238,",
    b"txtOff0=1",
    b"skinOff0=8421504",
    b"txtTitle=Zone press",
    b"txtHead=Line one\xaeLine two",
    b"court=1",
    b"Notes1=Start \xe8\xe6\x9a\xf0\x9e",
    b"[Frame1]",
    b"frame=1",
    b"off0=120,200",
    b"angleoff0=90",
    b"bodyoff0=0",
    b"Ball0=130,210,",
    b"Line0=1,0,0,120,200,180,260,",
    b"txtPic0=Go,10,25,Arial,12,0,1,0,0,0,",
    b"[Frame2]",
    b"frame=2",
    b"off0=180,260",
    b"angleoff0=45",
    b"bodyoff0=0",
]) + CRLF)

rng = random.Random(1102)
garbage = bytes(rng.randrange(256) for _ in range(4000))
write("binary_garbage.rzf", garbage + b"\r\n[Config]\r\nfont=Times,204,\r\n" + garbage[:500])

write("truncated.rzf", banner() + b"[Config]\r\nline=3\r\n[Frame1]\r\nframe=1\r\noff0=12")
write("truncated_header.rzf", banner() + b"[Config]\r\nline=3\r\n[Fra")

write("no_sections.rzf", b"frame=1\r\nline=2\r\n; nothing here\r\n")

write("duplicates.rzf", CRLF.join([
    b"[Frame1]", b"frame=1", b"off0=1,1", b"OFF0=2,2",
    b"[frame1]", b"frame=5", b"def0=3,3",
    b"[Frame2]", b"frame=2",
    b"[FRAME1]", b"frame=9",
]) + CRLF)

write("nul_bytes.rzf", b"[Config]\r\nfont=Ar\0ial,238,\r\nline=\0" + b"2\r\n" +
      b"k\0ey=hidden\r\n[Fr\0ame1]\r\nframe=1\r\n")

write("numbers.rzf", CRLF.join([
    b"[Config]",
    b"line=99999999999999999999",
    b"court=-2147483649",
    b"courtColor=4294967295",
    b"useTexture=+",
    b"courtTexture=   ",
    b"colorOff=12abc",
    b"colorDef=\"77\"",
]) + CRLF)
