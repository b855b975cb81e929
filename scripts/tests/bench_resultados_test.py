#!/usr/bin/env python3
"""The table of scripts/bench-resultados.py read back from folders of
results made by hand, each in a temporary folder of its own: the rows of
runs, of programs killed at the time limit or failed, of a JSON cut short,
of per-database files, of ratios only printed, and the summary's counts."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "bench-resultados.py"


def execucao(nome, **contadores):
    b = {"name": nome, "run_name": nome, "run_type": "iteration", "iterations": 1,
         "real_time": 2000.0, "cpu_time": 1000.0, "time_unit": "ms"}
    b.update(contadores)
    return b


def gravar_json(pasta, stem, execucoes, data="2026-01-02T03:04:05+00:00"):
    (pasta / f"{stem}.json").write_text(json.dumps({"context": {"date": data}, "benchmarks": execucoes}, indent=2))


def gerar(*args):
    with tempfile.TemporaryDirectory() as t:
        saida = pathlib.Path(t) / "R.md"
        subprocess.run([sys.executable, str(SCRIPT), "--saida", str(saida), *map(str, args)], check=True,
                       capture_output=True)
        return saida.read_text()


def linhas_da_tabela(texto):
    return [l for l in texto.splitlines() if l.startswith("| bench_")]


class BenchResultadosTest(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.pasta = pathlib.Path(self._tmp.name) / "antes"
        self.pasta.mkdir()

    def tearDown(self):
        self._tmp.cleanup()

    def test_linhas_por_caso(self):
        p = self.pasta
        # tela 1.5 s over a yardstick of 0.25 s: 6.00, above the aim.
        gravar_json(p, "bench_a", [execucao("A/Firebird/iterations:1", tela_ms=1500.0, regua_ms=250.0, razao=6.0,
                                            linhas=40000)])
        # Only printed ratios; a count is no time: real_time (2.00 s) is taken.
        gravar_json(p, "bench_b", [execucao("B/PostgreSQL/iterations:1", linhas=40000)])
        (p / "bench_b.txt").write_text("PostgreSQL: tela 900 ms, régua 300 ms, razão 3.00\n")
        # Killed at the limit: no JSON.
        (p / "bench_c.fim").write_text("codigo 124\nsegundos 300.4\nlimite 300\n")
        # Aborted with an exception; the JSON holds only its head.
        (p / "bench_d.json").write_text('{\n  "context": {\n    "date": "x"\n  },\n  "benchmarks": [\n')
        (p / "bench_d.fim").write_text("codigo 134\nsegundos 0.5\nlimite 300\n")
        (p / "bench_d.err").write_text("terminate called after throwing an instance of 'pl::Exception'\n"
                                       "  what():  Evento 101 não cadastrado.\n")
        # Cut short after its first run: that run is kept.
        inteiro = json.dumps({"context": {"date": "y"}, "benchmarks": [
            execucao("E/Firebird/iterations:1", razao=1.5)]}, indent=2)
        (p / "bench_e.json").write_text(inteiro[:inteiro.rindex("]")] + ',\n    {\n      "name": "E/Post')
        (p / "bench_e.fim").write_text("codigo 137\nsegundos 310.0\nlimite 300\n")
        # One program run once per database, the database from the file's name.
        gravar_json(p, "bench_f@postgresql", [execucao("F/2000/iterations:1", razao=2.5)])
        gravar_json(p, "bench_f@firebird", [execucao("F/2000/iterations:1", razao=3.5)])
        texto = gerar(p)
        self.assertEqual(linhas_da_tabela(texto), [
            "| bench_a | A/Firebird/iterations:1 | Firebird | 1.50 s (tela_ms) | 250.0 ms | 6.00 | não | "
            "2026-01-02T03:04:05+00:00 |",
            "| bench_b | B/PostgreSQL/iterations:1 | PostgreSQL | 2.00 s | - | 3.00 * | sim | "
            "2026-01-02T03:04:05+00:00 |",
            "| bench_c | - | - | interrompido (>300 s) | - | - | - | - |",
            "| bench_d | - | - | falhou (código 134): Evento 101 não cadastrado. | - | - | - | - |",
            "| bench_e | E/Firebird/iterations:1 | Firebird | 2.00 s | - | 1.50 | sim | y |",
            "| bench_e | - | - | interrompido (>300 s) | - | - | - | - |",
            "| bench_f | F/2000/iterations:1 | Firebird | 2.00 s | - | 3.50 | não | 2026-01-02T03:04:05+00:00 |",
            "| bench_f | F/2000/iterations:1 | PostgreSQL | 2.00 s | - | 2.50 | sim | 2026-01-02T03:04:05+00:00 |",
        ])
        # 6 programs; runs a, b, e, f (twice): 5, all with a ratio; a and f on Firebird above 3.
        self.assertIn("- 6 programas, 5 execuções (5 medidas, 5 com razão); 2 acima de 3×, 3 dentro da meta (≤ 3×).",
                      texto)
        self.assertIn("  - bench_a — A/Firebird/iterations:1 (Firebird): 6.00\n"
                      "  - bench_f — F/2000/iterations:1 (Firebird): 3.50\n", texto)
        # 300.4 + 0.5 + 310.0
        self.assertIn("- Tempo total das execuções: 611 s (10.2 min).", texto)

    def test_meta_e_estado_depois(self):
        gravar_json(self.pasta, "bench_a", [execucao("A/Firebird/iterations:1", razao=4.0)])
        gravar_json(self.pasta, "bench_g", [execucao("G/Firebird/iterations:1", razao=2.0)])
        depois = self.pasta.parent / "depois"
        depois.mkdir()
        gravar_json(depois, "bench_a", [execucao("A/Firebird/iterations:1", razao=1.25, real_time=500.0)])
        texto = gerar("--meta", "5", "--antes", self.pasta, self.pasta, depois)
        self.assertEqual(linhas_da_tabela(texto), [
            "| bench_a | A/Firebird/iterations:1 | Firebird | 2.00 s | 4.00 | 500.0 ms | - | 1.25 | sim | "
            "2026-01-02T03:04:05+00:00 |",
            "| bench_g | G/Firebird/iterations:1 | Firebird | = | = | 2.00 s | - | 2.00 | sim | "
            "2026-01-02T03:04:05+00:00 |",
        ])
        self.assertIn("meta (≤ 5×)", texto)
        self.assertIn("0 acima de 5×, 2 dentro da meta (≤ 5×).", texto)

    def test_falha_antes_e_medida_depois(self):
        (self.pasta / "bench_f.fim").write_text("codigo 134\nsegundos 0.5\nlimite 300\n")
        (self.pasta / "bench_f.txt").write_text("Parâmetro :X não informado\n")
        depois = self.pasta.parent / "depois"
        depois.mkdir()
        gravar_json(depois, "bench_f", [execucao("F/Firebird/iterations:1", razao=1.5)])
        texto = gerar(self.pasta, depois)
        self.assertNotIn("falhou", texto)
        self.assertEqual(len(linhas_da_tabela(texto)), 1)
        self.assertIn("| bench_f | F/Firebird/iterations:1 | Firebird |", texto)


if __name__ == "__main__":
    unittest.main()
