#!/usr/bin/env python3
"""Writes the documents the document tests compare: two versions of one short text
as a PDF (through Ghostscript's ps2pdf), a Word document (.docx) and an RTF file.
Run it here to make them again; the tests read the files, not this script."""
import subprocess
import zipfile

OLD = [
    "Minutes of the garden committee",
    "Present: Ada, Brendan, Chiara",
    "The shed roof is repaired before the first frost.",
    "Seed orders go out on Friday.",
    "The compost bins stay where they are.",
    "Next meeting: the second Tuesday of March.",
]
NEW = [
    "Minutes of the garden committee",
    "Present: Ada, Brendan, Chiara, Dmitri",
    "The shed roof is repaired before the first frost.",
    "Seed orders go out on Friday.",
    "Dmitri brings the new watering cans.",
    "The compost bins stay where they are.",
    "Next meeting: the second Tuesday of March.",
]


def ps_escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def write_pdf(name, lines):
    ps = ["%!PS", "/Helvetica findfont 12 scalefont setfont"]
    y = 760
    for line in lines:
        ps.append(f"72 {y} moveto ({ps_escape(line)}) show")
        y -= 20
    ps.append("showpage")
    subprocess.run(["ps2pdf", "-", name], input="\n".join(ps).encode(), check=True)


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write_docx(name, lines):
    body = "".join(f"<w:p w:rsidR=\"00A1B2C3\" w:rsidRDefault=\"00A1B2C3\"><w:r><w:t>{xml_escape(line)}</w:t></w:r></w:p>" for line in lines)
    ns = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
    document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                f'<w:document xmlns:w="{ns}"><w:body>{body}</w:body></w:document>')
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
             '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
            '</Relationships>')
    document_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                     '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>')
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as docx:
        for part, text in (("[Content_Types].xml", types), ("_rels/.rels", rels),
                           ("word/document.xml", document),
                           ("word/_rels/document.xml.rels", document_rels)):
            info = zipfile.ZipInfo(part, date_time=(2024, 3, 1, 12, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            docx.writestr(info, text)


def write_rtf(name, lines):
    body = "".join(line.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}") + "\\par\n"
                   for line in lines)
    with open(name, "w") as rtf:
        rtf.write("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times New Roman;}}\n\\f0\\fs24 " + body + "}\n")


for version, lines in (("old", OLD), ("new", NEW)):
    write_pdf(f"minutes-{version}.pdf", lines)
    write_docx(f"minutes-{version}.docx", lines)
    write_rtf(f"minutes-{version}.rtf", lines)
