#!/usr/bin/env python3
"""Writes the export test files of this folder (run it here to remake them)."""

CRLF = b"\r\n"


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


def drawing(config, frames):
    lines = [b"Tactiform drawing", b"www.tactiform.example", b"", b"[Config]"] + config
    for k in range(1, frames + 1):
        lines += [b"[Frame%d]" % k, b"frame=%d" % k,
                  b"off0=%d,100" % (10 * k), b"angleoff0=90", b"bodyoff0=0"]
    return CRLF.join(lines) + CRLF


PLAYERS = [b"colorOff=255", b"colorDef=16711680", b"colorOffFont=16777215",
           b"colorDefFont=0", b"txtOff0=1", b"skinOff0=0"]

# Three sequences on a normal court, Central European texts (0x9A is a small s
# with caron in windows-1250, 0xAE the headline's separator); the second note
# is empty.
write("three_normal.rzf", drawing(PLAYERS + [
    b"font=Arial,238,",
    b"court=1",
    b"txtTitle=Napad \x9Aest",
    b"txtHead=Line one\xAELine two",
    b"Notes1=first",
    b"Notes2=",
    b"Notes3=third",
], 3))

KEYWORDS = (b'<meta name="keywords" content="www.tactiform.example,Tactiform,basketball,'
            b'coach,coaching,plays,playbook,drills,tactics,offense,defense,sport,training">')
DESCRIPTION = (b'<meta name="description" content="www.tactiform.example,Tactiform basketball '
               b'plays and drills,coaching,tactics,sport,training">')

write("three_normal.html", CRLF.join([
    b"<html>",
    b"",
    b"<head>",
    b"<title>tactiForm report - www.tactiform.example</title>",
    b'<meta http-equiv=Content-Type content="text/html; charset=Windows-1250">',
    b'<meta name="GENERATOR" content="gx 9.0">',
    KEYWORDS,
    DESCRIPTION,
    b"</head>",
    b"<body>",
    b'<img src="Tactiformlogo.bmp" alt=" -Tactiform Logo- ">',
    b"<H2 ALIGN=CENTER>Napad \x9Aest</H2>",
    b"<BR>",
    b"<H4 ALIGN=LEFT>Line one<BR>Line two</H4>",
    b'<table border="0" width="100%" cellspacing="0" align="left" cellpadding="0">',
    b'<tr height="30"> <td> </td><td> </td> </tr>',
    b"<tr>",
    b"     <td>",
    b'<img src="img1.bmp" alt=" -Tactiform sequence- ">',
    b"     </td>",
    b"     <td>",
    b'<img src="img2.bmp" alt=" -Tactiform sequence- ">',
    b"     </td>",
    b"</tr>",
    b"<tr>",
    b"     <td>",
    b"first",
    b"     </td>",
    b"     <td>",
    b'<tr height="15"><td> </td><td> </td> </tr>',
    b"     </td>",
    b"</tr>",
    b"<tr>",
    b"     <td>",
    b'<img src="img3.bmp" alt=" -Tactiform sequence- ">',
    b"     </td>",
    b"     <td>",
    b"     </td>",
    b"</tr>",
    b"<tr>",
    b"     <td>",
    b"third",
    b"     </td>",
    b"     <td>",
    b'<tr height="15"><td> </td><td> </td> </tr>',
    b"     </td>",
    b"</tr>",
    b"</table>",
    b"</body>",
    b"</html>",
]) + CRLF)

# Two sequences on a wide court, without a font key, title or headline.
write("two_wide.rzf", drawing(PLAYERS + [b"court=3", b"Notes1=one", b"Notes2=two"], 2))
