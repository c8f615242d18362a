#!/usr/bin/env python3
"""Writes the small seed corpora in fuzz/corpus/ from data/ and examples/.

Usage: fuzz/make_seeds.py BIN_DIR   (BIN_DIR holds lorvane-dict)
Seeds are kept small so that the fuzzer mutates structure rather than bulk.
"""
import pathlib
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
# The order of the dictionary kinds in dict/dictionary_kinds.cpp: the first byte of an input.
KINDS = ["dcd", "dco", "ddo", "dcc", "ded", "deo", "dcn", "dfr", "ddt", "daw", "dib", "dns", "udc"]


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def sample_text(kind, lines):
    text = (ROOT / "data" / f"default.{kind}.tsv").read_text(encoding="utf-8").splitlines()
    kept = [line for line in text if line.startswith("#")][:1]
    kept += [line for line in text if not line.startswith("#")][:lines]
    return ("\n".join(kept) + "\n").encode("utf-8")


def cp_string(text):
    data = text.encode("cp1251")
    assert len(data) < 255
    return bytes([len(data)]) + data


def settings_file():
    out = b"".join(cp_string(f"/opt/lorvane/default.{k}") for k in
                   ["dcd", "dco", "dcn", "dcc", "ded", "deo", "dfr", "udc", "ddo", "dns", "daw",
                    "ddt", "dib"])
    out += struct.pack("<8i", 550, 450, 590, 450, 100, 100, 200, 200)
    out += b"".join(cp_string(n) for n in ["Номер в базе", "Вид документа", "Принявший орган",
                                           "Дата принятия", "Номер", "Название документа"])
    out += struct.pack("<4i", 0, 1, 0, 1) + struct.pack("<9i", 1, 1, 1, 1, 1, 1, 1, 1, 0)
    return out


def main():
    tool = pathlib.Path(sys.argv[1]) / "lorvane-dict"
    with tempfile.TemporaryDirectory() as temp:
        for index, kind in enumerate(KINDS):
            text = sample_text(kind, 4)
            write("dict_text", f"{kind}.txt", bytes([index]) + text)
            tsv = pathlib.Path(temp) / "in.tsv"
            tsv.write_bytes(text)
            binary = pathlib.Path(temp) / f"out.{kind}"
            subprocess.run([str(tool), "import", "--allow-empty", str(tsv), str(binary)], check=True)
            write("dict_file", f"{kind}.bin", bytes([index]) + binary.read_bytes())
    write("settings_file", "lorvane.ini", settings_file())
    write("settings_file", "short.ini", settings_file()[:120])
    # The first byte: bit 0 the .rla layout, bits 1 and 2 the encoding (1251, 866, UTF-8, UTF-8
    # detected over 866).
    for name, first in [("sample.otk", 2), ("sample-win.txt", 0), ("sample.rla", 3),
                        ("utf8/sample.otk", 4), ("utf8/sample-win.txt", 6),
                        ("utf8/sample.rla", 7)]:
        seed = name.replace("/", "-")
        write("export_check", seed, bytes([first]) + (ROOT / "examples" / name).read_bytes())
        # Repeated four times (bit 4), so that both jobs get records.
        write("export_jobs", seed, bytes([first | 0x10]) + (ROOT / "examples" / name).read_bytes())
        # A buffer of 8 bytes (the size is the upper bits of the first byte, plus one).
        write("source_reader", seed,
              bytes([first | 7 << 3]) + (ROOT / "examples" / name).read_bytes())
    # A table of lorvane-dict learn: a body, an alias with a "probably" mark, a kind.
    write("proposal_table", "table.tsv", (
        "what\tname\tof\tdocuments\tgenitive\tinstrumental\tprobably\tnumbers\texample\n"
        "body\tДУМА ГОРОДА ТОМСКА\t\t2\tДУМЫ ГОРОДА ТОМСКА\t\t\t1 2\tX\\tY\n"
        "body alias\tA\tДУМА ГОРОДА ТОМСКА\t1\tB\tC\tD\t3\t\n"
        "kind\tK\t\t1\t\t\t\t\t\n").encode("utf-8"))
    titles = [
        "ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА РФ ОТ 14.02.2002 N 98 \"О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА\""
        " (ВМЕСТЕ С \"ПОЛОЖЕНИЕМ О РЕЕСТРЕ\")",
        "ПРИКАЗ МИНФИНА РФ ОТ 1 ЯНВАРЯ 2001 Г. N 12Н\n12 Н",
        "УКАЗ ПРЕЗИДЕНТА РФ <О МЕРАХ> (РЕД. ОТ 05.05.2005)",
    ]
    for index, title in enumerate(titles):
        write("title", f"title{index}.txt", bytes([index * 5]) + title.encode("cp1251"))
    names = [
        "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА",
        "ГЛАВА РЕСПУБЛИКИ ХАКАСИЯ - ПРЕДСЕДАТЕЛЬ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ ХАКАСИЯ",
        "НАРОДНЫЙ ХУРАЛ (ПАРЛАМЕНТ) РЕСПУБЛИКИ КАЛМЫКИЯ",
        "ВРЕМЕННО ИСПОЛНЯЮЩИЙ ОБЯЗАННОСТИ ГЛАВЫ, ГОСУДАРСТВЕННЫЙ СОВЕТ-ХАСЭ",
        "КОДЕКС ГРАЖДАНСКИЙ РФ",
    ]
    for index, name in enumerate(names):
        write("name_declension", f"name{index}.txt", name.encode("cp1251"))


if __name__ == "__main__":
    main()
