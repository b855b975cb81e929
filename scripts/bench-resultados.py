#!/usr/bin/env python3
"""Writes the table of benchmark results (bench/RESULTADOS.md by default)
from the Google Benchmark JSON files that scripts/bench.sh leaves in its
folders of results, and from the lines the programs print (the file of the
same name ending in .txt, when bench.sh kept it).

  scripts/bench-resultados.py [--saida ARQUIVO] [--nota TEXTO]... [--antes PASTA]... [--meta N] PASTA|ARQUIVO.json...

Each run gives one row: the program, the run (the benchmark's name), the
database (from the name), the time measured, the yardstick's and their ratio
(the counter "razao"; the measured time is the counter that is neither the
yardstick's nor the ratio, else the run's real time). A later folder's run
replaces an earlier one's of the same name, so a folder of new results can
be given after the old one. Each --nota is a line written above the table
(how the runs were made: pinned CPUs, reduced sizes). With --antes, the
runs of those folders (an earlier state of the code) give two more columns:
the measured time and the ratio before ("=" when the run shown is that
same measurement).

A file named PROGRAMA@banco.json (a program that picks its database from
the environment, run once per database) gives rows of PROGRAMA on that
database. Beside each JSON, a file ending in .fim (written by whoever ran
the program under a time limit: lines "codigo N", "segundos S", "limite L")
says how it ended: a program killed at the limit or ended with an error
gets a row saying so, as does a .fim or .txt without any run in a JSON
(a JSON cut short is read up to its last whole run). The column "meta"
says whether the ratio is within --meta (3 by default); a summary above the
table counts the runs, lists those above the aim, the programs that failed
or were interrupted, and adds up the seconds of the .fim files.
"""
import argparse
import json
import pathlib
import re
import sys

REGUAS = ("regua_s", "regua_ms")
RAZAO = "razao"
CAMPOS_FIXOS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "error_occurred",
    "error_message", "aggregate_name", "aggregate_unit", "skipped", "skip_message",
}


def banco(nome, padrao="-"):
    n = nome.lower()
    if "postgres" in n:
        return "PostgreSQL"
    if "firebird" in n:
        return "Firebird"
    # The short names some runs carry as a part of their name (X/fb/2000).
    partes = re.split(r"[^a-z0-9]+", n)
    if "pg" in partes:
        return "PostgreSQL"
    if "fb" in partes:
        return "Firebird"
    return padrao


def nome_programa(stem):
    """PROGRAMA@banco -> (PROGRAMA, database named by the suffix)."""
    programa, _, sufixo = stem.partition("@")
    return programa, banco(sufixo) if sufixo else "-"


def segundos(valor, contador):
    return valor / 1000.0 if contador.endswith("_ms") else valor


def fmt_s(v):
    if v is None:
        return "-"
    if v < 1e-3:
        return f"{v * 1e6:.1f} µs"
    return f"{v * 1000:.1f} ms" if v < 1 else f"{v:.2f} s"


def arquivos(entradas):
    """The JSON files, and the .fim/.txt files of a folder that have no JSON
    beside them (a program that ended before writing one)."""
    for e in entradas:
        p = pathlib.Path(e)
        if p.is_dir():
            stems = {f.stem for f in p.glob("*.json")}
            sem_json = {f.stem for f in list(p.glob("*.fim")) + list(p.glob("*.txt"))} - stems
            yield from sorted(list(p.glob("*.json")) + [p / (s + ".json") for s in sem_json])
        elif p.suffix == ".json":
            yield p
        else:
            sys.exit(f"não é pasta nem JSON: {e}")


ANSI = re.compile(r"\x1b\[[0-9;]*m")
RAZAO_IMPRESSA = re.compile(r"raz[ãa]o\b[^0-9\n]*?([0-9]+(?:\.[0-9]+)?)", re.IGNORECASE)


def linhas_impressas(json_path):
    txt = json_path.with_suffix(".txt")
    if not txt.exists():
        return []
    linhas = (ANSI.sub("", l).strip() for l in txt.read_text(errors="replace").splitlines())
    # The console's rows of runs (counters "razao=") are in the table already.
    return [l for l in linhas if ("razão" in l.lower() or "razao" in l.lower()) and "razao=" not in l
            and not l.startswith(("---", "Benchmark"))]


def razao_impressa(linha):
    """The first number after the word ratio in a printed line, or None."""
    m = RAZAO_IMPRESSA.search(linha)
    return float(m.group(1)) if m else None


def ler_fim(json_path):
    """How the program ended, from the .fim file beside its JSON (None when
    there is none): {"codigo": int, "segundos": float, "limite": float}."""
    fim = json_path.with_suffix(".fim")
    if not fim.exists():
        return None
    r = {}
    for l in fim.read_text(errors="replace").splitlines():
        partes = l.split()
        if len(partes) == 2:
            try:
                r[partes[0]] = float(partes[1])
            except ValueError:
                pass
    return r


def ler_json(f):
    """The JSON's data; one cut short (the program killed while writing)
    read up to its last whole run; None when nothing is readable."""
    try:
        texto = f.read_text()
    except OSError:
        return None
    try:
        return json.loads(texto)
    except json.JSONDecodeError:
        pass
    ultimo = texto.rfind("\n    }")
    if '"benchmarks": [' in texto and ultimo > texto.find('"benchmarks": ['):
        try:
            return json.loads(texto[:ultimo + 6] + "\n  ]\n}")
        except json.JSONDecodeError:
            pass
    ultimo = texto.rfind("\n  }")
    if ultimo > 0:
        try:
            return json.loads(texto[:ultimo + 4] + "\n}")
        except json.JSONDecodeError:
            pass
    return None


def ultima_linha_erro(json_path):
    err = json_path.with_suffix(".err")
    if not err.exists():
        return ""
    linhas = [l.strip() for l in err.read_text(errors="replace").splitlines() if l.strip()]
    uteis = [l for l in linhas if not l.startswith(("***WARNING***", "terminate called"))]
    return (uteis or linhas or [""])[-1]


def como_terminou(fim, json_path):
    """The text of a program that did not end well, or None."""
    if fim is None:
        return None
    codigo = int(fim.get("codigo", 0))
    if codigo == 0:
        return None
    if codigo in (124, 137) and "limite" in fim and fim.get("segundos", fim["limite"]) >= fim["limite"]:
        return f"interrompido (>{fim['limite']:.0f} s)"
    if codigo > 128 and codigo != 134:
        return f"morto pelo sinal {codigo - 128}"
    motivo = ultima_linha_erro(json_path).removeprefix("what():").strip().replace("|", "/")
    if len(motivo) > 160:
        motivo = motivo[:157] + "..."
    return f"falhou (código {codigo})" + (f": {motivo}" if motivo else "")


def carregar(entradas):
    execucoes = {}  # (program, run) -> row
    impressas = {}  # file's stem -> printed ratio lines
    terminos = {}  # file's stem -> {"programa", "banco", "texto" (None when it ended well), "segundos"}
    soltas = []  # printed ratios that belong to no single run
    for f in arquivos(entradas):
        stem = f.stem
        programa, banco_arquivo = nome_programa(stem)
        fim = ler_fim(f)
        texto_fim = como_terminou(fim, f)
        dados = ler_json(f) if f.exists() else None
        if dados is None and f.exists():
            print(f"[aviso] {f}: JSON ilegível", file=sys.stderr)
        if fim is None and dados is not None:
            # A later folder's JSON of the program replaces an earlier end.
            terminos.pop(stem, None)
        if fim is not None or dados is None:
            terminos[stem] = {"programa": programa, "banco": banco_arquivo,
                              "texto": texto_fim or (None if dados is not None else "terminou sem JSON"),
                              "segundos": (fim or {}).get("segundos")}
        impressas[stem] = linhas_impressas(f)
        if dados is None:
            continue
        ctx = dados.get("context", {})
        for b in dados.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration":
                continue
            nome = b.get("run_name", b["name"])
            linha = {"programa": programa, "execucao": nome, "banco": banco(nome, banco_arquivo),
                     "data": ctx.get("date", ""), "stem": stem, "arquivo": str(f.resolve())}
            if b.get("error_occurred") or b.get("skipped"):
                linha["erro"] = b.get("error_message") or b.get("skip_message") or "pulado"
            contadores = {k: v for k, v in b.items() if k not in CAMPOS_FIXOS and isinstance(v, (int, float))}
            regua = next((k for k in REGUAS if k in contadores), None)
            linha["regua"] = segundos(contadores[regua], regua) if regua else None
            # A counter of time (…_s, …_ms) other than the yardstick's; counts are not times.
            medidos = [k for k in contadores if k not in REGUAS and k != RAZAO and k.endswith(("_s", "_ms"))]
            unidade = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}.get(b.get("time_unit", "ns"), 1e-9)
            if len(medidos) == 1:
                linha["medido"] = segundos(contadores[medidos[0]], medidos[0])
                linha["contador"] = medidos[0]
            else:
                linha["medido"] = b.get("real_time", 0) * unidade
                linha["contador"] = "real_time"
            linha["razao"] = contadores.get(RAZAO)
            execucoes[(programa, nome, linha["banco"])] = linha
        # A ratio the program only prints goes to its run: the one run of the
        # line's database (named in the line, else the file's) without one.
        for texto in impressas[stem]:
            r = razao_impressa(texto)
            if r is None:
                continue
            bd = banco(texto, banco_arquivo)
            doarquivo = [l for l in execucoes.values() if l.get("stem") == stem and "erro" not in l and l["banco"] == bd]
            sem = [l for l in doarquivo if l["razao"] is None]
            if len(sem) == 1:
                sem[0]["razao"] = r
                sem[0]["razao_impressa"] = True
            # (a printed ratio may carry fewer decimals than the counter)
            elif not any(l["razao"] is not None and abs(l["razao"] - r) <= 0.05 for l in doarquivo):
                soltas.append({"programa": programa, "banco": bd, "linha": texto, "razao": r})

    return execucoes, impressas, terminos, soltas


def fmt_razao(r):
    return f"{r:.2f}" if r is not None else "-"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("entradas", nargs="+")
    ap.add_argument("--saida", default=str(pathlib.Path(__file__).resolve().parent.parent / "bench" / "RESULTADOS.md"))
    ap.add_argument("--nota", action="append", default=[])
    ap.add_argument("--antes", action="append", default=[])
    ap.add_argument("--meta", type=float, default=3.0, help="the ratio aimed at (default 3)")
    a = ap.parse_args()

    execucoes, impressas, terminos, soltas = carregar(a.entradas)
    antes = carregar(a.antes)[0] if a.antes else {}
    meta = f"{a.meta:g}"

    def cumpre(r):
        return "-" if r is None else ("sim" if r <= a.meta else "não")

    out = ["# Resultados dos benchmarks", "",
           "Gerado por `scripts/bench-resultados.py` a partir da saída JSON de `scripts/bench.sh`; "
           "não editar à mão (regerar).", ""]
    out += [f"- {n}" for n in a.nota]
    if a.nota:
        out.append("")

    # Summary: the runs, those above the aim, the programs that did not end well.
    medidas = [l for l in execucoes.values() if "erro" not in l]
    com_razao = [l for l in medidas if l["razao"] is not None]
    acima = sorted((l for l in com_razao if l["razao"] > a.meta), key=lambda l: -l["razao"])
    programas = {l["programa"] for l in execucoes.values()} | {t["programa"] for t in terminos.values()}
    problemas = sorted((s, t) for s, t in terminos.items() if t["texto"])
    segundos = sum(t["segundos"] for t in terminos.values() if t["segundos"] is not None)
    out += ["## Resumo", "",
            f"- {len(programas)} programas, {len(execucoes)} execuções ({len(medidas)} medidas, "
            f"{len(com_razao)} com razão); {len(acima)} acima de {meta}×, "
            f"{len(com_razao) - len(acima)} dentro da meta (≤ {meta}×)."]
    if acima:
        out.append(f"- Acima de {meta}× (da maior razão para a menor):")
        out += [f"  - {l['programa']} — {l['execucao']} ({l['banco']}): {l['razao']:.2f}"
                + (" *" if l.get("razao_impressa") else "") for l in acima]
    soltas_acima = sorted((x for x in soltas if x["razao"] > a.meta), key=lambda x: -x["razao"])
    if soltas_acima:
        out.append(f"- Também acima de {meta}×, em linhas impressas sem execução própria na tabela:")
        out += [f"  - {x['programa']}: {x['linha'].replace('|', '/')}" for x in soltas_acima]
    if any(l.get("razao_impressa") for l in execucoes.values()):
        out.append("- Razão com *: lida da linha que o programa imprime (o JSON não tem o contador `razao`).")
    if problemas:
        out.append("- Programas que não terminaram bem:")
        out += [f"  - {t['programa']}" + (f" ({t['banco']})" if t["banco"] != "-" else "") + f": {t['texto']}"
                for _, t in problemas]
    com_erro = sorted((l for l in execucoes.values() if "erro" in l), key=lambda l: (l["programa"], l["execucao"]))
    if com_erro:
        out.append("- Execuções que terminaram com erro (o programa seguiu):")
        out += [f"  - {l['programa']} — {l['execucao']} ({l['banco']}): {l['erro'].replace('|', '/')}" for l in com_erro]
    if any(t["segundos"] is not None for t in terminos.values()):
        out.append(f"- Tempo total das execuções: {segundos:.0f} s ({segundos / 60:.1f} min).")
    out.append("")

    col_antes = " medido antes | razão antes |" if antes else ""
    sep_antes = "---|---|" if antes else ""
    out += ["| benchmark | execução | banco |" + col_antes + f" medido | régua | razão | meta (≤ {meta}×) | data |",
            "|---|---|---|" + sep_antes + "---|---|---|---|---|"]
    linhas = []  # (program, sort key, text)
    for (programa, nome, bd), l in execucoes.items():
        ant = ""
        if antes:
            b = antes.get((programa, nome, bd))
            if b is None or "erro" in b:
                ant = " - | - |"
            elif b.get("arquivo") == l.get("arquivo"):
                ant = " = | = |"
            else:
                ant = f" {fmt_s(b['medido'])} | {fmt_razao(b['razao'])}{' *' if b.get('razao_impressa') else ''} |"
        if "erro" in l:
            texto = f"| {programa} | {nome} | {l['banco']} |{ant} {l['erro']} | - | - | - | {l['data']} |"
        else:
            medido = fmt_s(l["medido"]) + ("" if l["contador"] == "real_time" else f" ({l['contador']})")
            texto = (f"| {programa} | {nome} | {l['banco']} |{ant} {medido} | {fmt_s(l['regua'])} | "
                     f"{fmt_razao(l['razao'])}{' *' if l.get('razao_impressa') else ''} | {cumpre(l['razao'])} | {l['data']} |")
        linhas.append((programa, (0, nome, bd), texto))
    # A program that did not end well: a row saying how, after its runs (if any).
    for stem, t in terminos.items():
        if not t["texto"]:
            continue
        ant = " - | - |" if antes else ""
        linhas.append((t["programa"], (1, stem, ""),
                       f"| {t['programa']} | - | {t['banco']} |{ant} {t['texto']} | - | - | - | - |"))
    out += [texto for _, _, texto in sorted(linhas)]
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
