#!/usr/bin/env python3
"""Names the frames of the sanitizers' reports in a test log.

The sanitizer tests run with symbolize=0: naming the frames at run time
cost every process about 0.3 s of CPU at its leak check, a fifth of the
stage. A report then gives each frame as its module and offset,
"#3 0x7f12... (/path/libx.so+0x1a2b)". This reads the log (or stdin),
keeps the sanitizers' reports (from the "ERROR:", "runtime error" or
"leak of" line to the end of the stack) and prints them with the function
and the source line of each frame (addr2line), one call per module.

    scripts/simbolizar-sanitizador.py [LOG...]
"""
import collections
import re
import subprocess
import sys

QUADRO = re.compile(r"^\s*#\d+ 0x[0-9a-f]+\s+\((?P<modulo>[^()+]+)\+(?P<desvio>0x[0-9a-f]+)\)\s*$")
INICIO = re.compile(r"ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|(Direct|Indirect) leak of")


def relatorios(linhas):
    """The report lines: each start line and the frames after it."""
    dentro = False
    for linha in linhas:
        if INICIO.search(linha):
            dentro = True
            yield linha
        elif dentro and QUADRO.match(linha):
            yield linha
        elif dentro and linha.strip() == "":
            dentro = False
            yield linha


def nomear(quadros):
    """{(module, offset): "function file:line"} by addr2line."""
    por_modulo = collections.defaultdict(list)
    for modulo, desvio in quadros:
        por_modulo[modulo].append(desvio)
    nomes = {}
    for modulo, desvios in por_modulo.items():
        desvios = sorted(set(desvios))
        # The frames are return addresses: the call is the instruction before.
        anteriores = [hex(max(int(d, 16) - 1, 0)) for d in desvios]
        try:
            r = subprocess.run(["addr2line", "-f", "-C", "-e", modulo] + anteriores,
                               capture_output=True, text=True, check=False)
            saida = r.stdout.splitlines()
        except OSError:
            saida = []
        # Two lines per address (function, then file:line).
        for i, desvio in enumerate(desvios):
            if 2 * i + 1 < len(saida):
                nomes[(modulo, desvio)] = f"{saida[2 * i]} {saida[2 * i + 1]}"
    return nomes


def main():
    arquivos = sys.argv[1:]
    linhas = []
    if arquivos:
        for a in arquivos:
            with open(a, encoding="utf-8", errors="replace") as f:
                linhas.extend(f.read().splitlines())
    else:
        linhas = sys.stdin.read().splitlines()
    escolhidas = list(relatorios(linhas))
    quadros = [(m.group("modulo"), m.group("desvio")) for m in map(QUADRO.match, escolhidas) if m]
    nomes = nomear(quadros)
    for linha in escolhidas:
        m = QUADRO.match(linha)
        nome = nomes.get((m.group("modulo"), m.group("desvio"))) if m else None
        print(f"{linha.rstrip()} in {nome}" if nome else linha)
    return 0


if __name__ == "__main__":
    sys.exit(main())
