#!/usr/bin/env python3
"""scripts/lotes-de-teste.py on small test files made in a temporary folder:
files that could change each other in one unit (a file-local name the other
declares or uses, a using-directive only one has, a macro, a header only one
includes) are never batched together, clean files are, and --verificar
refuses a batch file written by hand that breaks the rule."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "lotes-de-teste.py"

LIMPO_A = """#include <gtest/gtest.h>
namespace {
class FixtureA : public ::testing::Test {};
int SomaA(int a) { return a + 1; }
}  // namespace
TEST_F(FixtureA, Soma) { EXPECT_EQ(2, SomaA(1)); }
"""
LIMPO_B = """#include <gtest/gtest.h>
namespace {
const int kValorB = 3;
}
TEST(SuiteB, Valor) { EXPECT_EQ(3, kValorB); }
"""
LIMPO_C = """#include <gtest/gtest.h>
namespace fs = std::filesystem;
TEST(SuiteC, Nada) { EXPECT_TRUE(fs::path("a").has_filename()); }
"""

# name: (files, sizes of the batches expected, in order of the files)
CASOS = {
    "arquivos limpos ficam juntos": ({"a.cpp": LIMPO_A, "b.cpp": LIMPO_B, "c.cpp": LIMPO_C}, [3]),
    "o tamanho do lote é respeitado": ({"a.cpp": LIMPO_A, "b.cpp": LIMPO_B, "c.cpp": LIMPO_C}, [2, 1], 2),
    "o mesmo auxiliar local com outra assinatura (sobrecarga)": (
        {"a.cpp": "namespace {\nint Soma(int a) { return a; }\n}\nTEST(A, X) { Soma(1); }\n",
         "b.cpp": "namespace {\ndouble Soma(double a) { return a; }\n}\nTEST(B, X) { Soma(1); }\n"}, [1, 1]),
    "um nome local de um é chamado pelo outro": (
        {"a.cpp": "namespace {\nint Ler(long a) { return 1; }\n}\nTEST(A, X) { Ler(1); }\n",
         "b.cpp": "#include \"pl.h\"\nusing pl::Ler;\nTEST(B, X) { Ler(1); }\n",
         "pl.h": "namespace pl { int Ler(int); }\n"}, [1, 1]),
    "static e constexpr em namespace nomeado também são locais": (
        {"a.cpp": "namespace t {\nstatic int Conta() { return 1; }\nconstexpr int kMax = 2;\n}\nTEST(A, X) {}\n",
         "b.cpp": "namespace t { int Conta(); }\nTEST(B, X) { t::Conta(); }\n"}, [1, 1]),
    "using namespace só num deles": (
        {"a.cpp": "using namespace pl;\nTEST(A, X) {}\n", "b.cpp": "TEST(B, X) {}\n"}, [1, 1]),
    "using namespace nos dois": (
        {"a.cpp": "using namespace pl;\nTEST(A, X) {}\n", "b.cpp": "using namespace pl;\nTEST(B, X) {}\n"}, [2]),
    "using namespace dentro de um namespace que o outro abre": (
        {"a.cpp": "namespace teste { using namespace pl; }\nTEST(A, X) {}\n",
         "b.cpp": "namespace teste { int F(); }\nTEST(B, X) {}\n"}, [1, 1]),
    "uma macro de um é usada pelo outro": (
        {"a.cpp": "#define VALOR 2\nTEST(A, X) { VALOR; }\n", "b.cpp": "TEST(B, X) { int VALOR = 1; }\n"}, [1, 1]),
    "um cabeçalho só de um declara o que o outro usa": (
        {"a.cpp": "#include \"util.h\"\nTEST(A, X) { Formatar(1); }\n",
         "b.cpp": "namespace teste { int Formatar(double); }\nTEST(B, X) { teste::Formatar(1); }\n",
         "util.h": "#pragma once\nint Formatar(int);\n"}, [1, 1]),
    "o mesmo cabeçalho nos dois": (
        {"a.cpp": "#include \"util.h\"\nTEST(A, X) { Formatar(1); }\n",
         "b.cpp": "#include \"util.h\"\nTEST(B, X) { Formatar(2); }\n",
         "util.h": "#pragma once\nint Formatar(int);\n"}, [2]),
    "apelidos de namespace diferentes": (
        {"a.cpp": "namespace fs = std::filesystem;\nTEST(A, X) {}\n",
         "b.cpp": "namespace fs = boost::filesystem;\nTEST(B, X) {}\n"}, [1, 1]),
    "objeto com inicializador entre chaves é local": (
        {"a.cpp": "namespace {\nconst auto kTabela = std::vector<int>{1, 2};\n}\nTEST(A, X) { kTabela; }\n",
         "b.cpp": "TEST(B, X) { int kTabela = 0; }\n"}, [1, 1]),
    "chaves desbalanceadas ficam sozinhas": (
        {"a.cpp": "namespace {\nint F() { return 1; }\n", "b.cpp": "TEST(B, X) {}\n"}, [1, 1]),
}


def rodar(*args):
    return subprocess.run([sys.executable, str(SCRIPT), *args], capture_output=True, text=True)


class LotesDeTeste(unittest.TestCase):
    def test_casos(self):
        for nome, caso in CASOS.items():
            arquivos, esperado = caso[0], caso[1]
            tamanho = caso[2] if len(caso) > 2 else 8
            with self.subTest(nome), tempfile.TemporaryDirectory() as d:
                raiz = pathlib.Path(d) / "src"
                (raiz / "t").mkdir(parents=True)
                for n, texto in arquivos.items():
                    (raiz / "t" / n).write_text(texto, encoding="utf-8")
                fontes = sorted(str(raiz / "t" / n) for n in arquivos if n.endswith(".cpp"))
                saida = pathlib.Path(d) / "out"
                r = rodar("--raiz", str(raiz), "--pasta", str(saida), "--nome", "prog",
                          "--tamanho", str(tamanho), *fontes)
                self.assertEqual(0, r.returncode, r.stderr)
                unidades = r.stdout.split()
                tamanhos = []
                for u in unidades:
                    if u.endswith(".cpp") and "-lote" in pathlib.Path(u).name:
                        texto = pathlib.Path(u).read_text(encoding="utf-8")
                        incl = [l for l in texto.splitlines() if l.startswith("#include")]
                        # Relative to the source folder: the same text in any clone.
                        self.assertTrue(all('"t/' in l for l in incl), texto)
                        tamanhos.append(len(incl))
                    else:
                        tamanhos.append(1)
                self.assertEqual(esperado, tamanhos)
                # Every file is compiled once.
                vistos = []
                for u in unidades:
                    if "-lote" in pathlib.Path(u).name:
                        vistos += [str(raiz / l.split('"')[1]) for l in
                                   pathlib.Path(u).read_text(encoding="utf-8").splitlines() if l.startswith("#include")]
                    else:
                        vistos.append(u)
                self.assertEqual(fontes, sorted(vistos))
                # What it made passes its own check.
                v = rodar("--verificar", str(saida), "--raiz", str(raiz))
                self.assertEqual(0, v.returncode, v.stdout)

    def test_verificar_recusa_lote_feito_a_mao(self):
        with tempfile.TemporaryDirectory() as d:
            raiz = pathlib.Path(d)
            (raiz / "a.cpp").write_text("namespace {\nint Soma(int a) { return a; }\n}\n", encoding="utf-8")
            (raiz / "b.cpp").write_text("TEST(B, X) { Soma(1.5); }\n", encoding="utf-8")
            (raiz / "out").mkdir()
            (raiz / "out" / "prog-lote0.cpp").write_text('#include "a.cpp"\n#include "b.cpp"\n', encoding="utf-8")
            v = rodar("--verificar", str(raiz / "out"), "--raiz", str(raiz))
            self.assertEqual(1, v.returncode)
            self.assertIn("a.cpp", v.stdout)
            self.assertIn("b.cpp", v.stdout)
            self.assertIn("Soma", v.stdout)


if __name__ == "__main__":
    unittest.main()
