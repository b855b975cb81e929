#!/usr/bin/env python3
"""Writes the table of benchmark results (bench/RESULTADOS.md by default)
from the Google Benchmark JSON files that scripts/bench.sh leaves in its
folders of results, and from the lines the programs print (the file of the
same name ending in .txt, when bench.sh kept it).

  scripts/bench-resultados.py [--saida ARQUIVO] [--nota TEXTO]... [--antes PASTA]... PASTA|ARQUIVO.json...

Each run gives one row: the program, the run (the benchmark's name), the
database (from the name), the time measured, the yardstick's and their ratio
(the counter "razao"; the measured time is the counter that is neither the
yardstick's nor the ratio, else the run's real time). A later folder's run
replaces an earlier one's of the same name, so a folder of new results can
be given after the old one. Each --nota is a line written above the table
(how the runs were made: pinned CPUs, reduced sizes). With --antes, the
runs of those folders (an earlier state of the code) give two more columns:
the measured time and the ratio before.
"""
import argparse
import json
import pathlib
import sys

REGUAS = ("regua_s", "regua_ms")
RAZAO = "razao"
CAMPOS_FIXOS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "error_occurred",
    "error_message", "aggregate_name", "aggregate_unit", "skipped", "skip_message",
}


def banco(nome):
    n = nome.lower()
    if "postgres" in n:
        return "PostgreSQL"
    if "firebird" in n:
        return "Firebird"
    return "-"


def segundos(valor, contador):
    return valor / 1000.0 if contador.endswith("_ms") else valor


def fmt_s(v):
    if v is None:
        return "-"
    return f"{v * 1000:.1f} ms" if v < 1 else f"{v:.2f} s"


def arquivos(entradas):
    for e in entradas:
        p = pathlib.Path(e)
        if p.is_dir():
            yield from sorted(p.glob("*.json"))
        elif p.suffix == ".json":
            yield p
        else:
            sys.exit(f"não é pasta nem JSON: {e}")


def linhas_impressas(json_path):
    txt = json_path.with_suffix(".txt")
    if not txt.exists():
        return []
    return [l.strip() for l in txt.read_text(errors="replace").splitlines()
            if "razão" in l.lower() and not l.startswith(("---", "Benchmark"))]


def carregar(entradas):
    execucoes = {}  # (program, run) -> row
    impressas = {}  # program -> printed ratio lines
    for f in arquivos(entradas):
        try:
            dados = json.loads(f.read_text())
        except (OSError, json.JSONDecodeError) as e:
            print(f"[aviso] {f}: {e}", file=sys.stderr)
            continue
        programa = f.stem
        ctx = dados.get("context", {})
        for b in dados.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration":
                continue
            nome = b.get("run_name", b["name"])
            linha = {"programa": programa, "execucao": nome, "banco": banco(nome), "data": ctx.get("date", "")}
            if b.get("error_occurred") or b.get("skipped"):
                linha["erro"] = b.get("error_message") or b.get("skip_message") or "pulado"
            contadores = {k: v for k, v in b.items() if k not in CAMPOS_FIXOS and isinstance(v, (int, float))}
            regua = next((k for k in REGUAS if k in contadores), None)
            linha["regua"] = segundos(contadores[regua], regua) if regua else None
            medidos = [k for k in contadores if k not in REGUAS and k != RAZAO]
            unidade = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}.get(b.get("time_unit", "ns"), 1e-9)
            if len(medidos) == 1:
                linha["medido"] = segundos(contadores[medidos[0]], medidos[0])
                linha["contador"] = medidos[0]
            else:
                linha["medido"] = b.get("real_time", 0) * unidade
                linha["contador"] = "real_time"
            linha["razao"] = contadores.get(RAZAO)
            execucoes[(programa, nome)] = linha
        impressas[programa] = linhas_impressas(f)

    return execucoes, impressas


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("entradas", nargs="+")
    ap.add_argument("--saida", default=str(pathlib.Path(__file__).resolve().parent.parent / "bench" / "RESULTADOS.md"))
    ap.add_argument("--nota", action="append", default=[])
    ap.add_argument("--antes", action="append", default=[])
    a = ap.parse_args()

    execucoes, impressas = carregar(a.entradas)
    antes, _ = carregar(a.antes) if a.antes else ({}, {})

    out = ["# Resultados dos benchmarks", "",
           "Gerado por `scripts/bench-resultados.py` a partir da saída JSON de `scripts/bench.sh`; "
           "não editar à mão (regerar).", ""]
    out += [f"- {n}" for n in a.nota]
    if a.nota:
        out.append("")
    col_antes = " medido antes | razão antes |" if antes else ""
    sep_antes = "---|---|" if antes else ""
    out += ["| benchmark | execução | banco |" + col_antes + " medido | régua | razão | data |",
            "|---|---|---|" + sep_antes + "---|---|---|---|"]
    for (programa, nome), l in sorted(execucoes.items()):
        ant = ""
        if antes:
            b = antes.get((programa, nome))
            if b is None or "erro" in b:
                ant = " - | - |"
            else:
                rb = f"{b['razao']:.2f}" if b["razao"] is not None else "-"
                ant = f" {fmt_s(b['medido'])} | {rb} |"
        if "erro" in l:
            out.append(f"| {programa} | {nome} | {l['banco']} |{ant} {l['erro']} | - | - | {l['data']} |")
            continue
        razao = f"{l['razao']:.2f}" if l["razao"] is not None else "-"
        medido = fmt_s(l["medido"]) + ("" if l["contador"] == "real_time" else f" ({l['contador']})")
        out.append(f"| {programa} | {nome} | {l['banco']} |{ant} {medido} | {fmt_s(l['regua'])} | {razao} | {l['data']} |")
    com_linhas = [(p, ls) for p, ls in sorted(impressas.items()) if ls]
    if com_linhas:
        out += ["", "## Linhas impressas pelos programas", ""]
        for p, ls in com_linhas:
            out.append(f"- {p}:")
            out += [f"  - {x}" for x in ls]
    pathlib.Path(a.saida).write_text("\n".join(out) + "\n")
    print(f"{len(execucoes)} execuções escritas em {a.saida}")


if __name__ == "__main__":
    main()
