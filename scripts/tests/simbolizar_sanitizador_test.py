#!/usr/bin/env python3
"""scripts/simbolizar-sanitizador.py on the reports of small programs built
with the sanitizers and run as the sanitizer tests run them (symbolize=0):
a heap overflow, a leak and undefined behaviour come back with the names and
source lines of their frames, and lines outside a report are left out."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "simbolizar-sanitizador.py"

PROGRAMA = r"""
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>
__attribute__((noinline)) void EscreveAlemDoFim(char* p, int n) { p[n] = 1; }
__attribute__((noinline)) void* GuardaSemSoltar() { return std::malloc(40); }
__attribute__((noinline)) int SomaQueTransborda(int a) { return a + INT_MAX; }
void* guardado;
int main(int argc, char** argv) {
  std::puts("linha do programa");
  if (std::strcmp(argv[1], "estouro") == 0) { char* p = new char[8]; EscreveAlemDoFim(p, 8 + argc - 2); delete[] p; }
  if (std::strcmp(argv[1], "vazamento") == 0) { GuardaSemSoltar(); }
  if (std::strcmp(argv[1], "indefinido") == 0) return SomaQueTransborda(argc) == 0;
  return 0;
}
"""


@unittest.skipUnless(shutil.which("g++") and shutil.which("addr2line"), "g++ e addr2line")
class Simbolizar(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.TemporaryDirectory()
        fonte = pathlib.Path(cls.pasta.name) / "p.cpp"
        fonte.write_text(PROGRAMA)
        cls.exe = pathlib.Path(cls.pasta.name) / "p"
        subprocess.run(["g++", "-g", "-O0", "-fsanitize=address,undefined", "-fno-omit-frame-pointer",
                        str(fonte), "-o", str(cls.exe)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.pasta.cleanup()

    def relatorio(self, caso):
        env = dict(os.environ, ASAN_OPTIONS="symbolize=0:detect_leaks=1",
                   UBSAN_OPTIONS="symbolize=0:print_stacktrace=1:halt_on_error=1")
        r = subprocess.run([str(self.exe), caso], capture_output=True, text=True, env=env)
        self.assertNotEqual(r.returncode, 0)
        self.assertNotIn(" in " + {"estouro": "EscreveAlemDoFim", "vazamento": "GuardaSemSoltar",
                                   "indefinido": "SomaQueTransborda"}[caso], r.stderr)
        log = pathlib.Path(self.pasta.name) / (caso + ".log")
        log.write_text(r.stdout + r.stderr)
        s = subprocess.run([sys.executable, str(SCRIPT), str(log)], capture_output=True, text=True, check=True)
        return s.stdout

    def test_cada_relatorio_nomeia_a_funcao_e_a_linha(self):
        for caso, funcao, linha in (("estouro", "EscreveAlemDoFim", "p.cpp:6"),
                                    ("vazamento", "GuardaSemSoltar", "p.cpp:7"),
                                    ("indefinido", "SomaQueTransborda", "p.cpp:8")):
            with self.subTest(caso):
                saida = self.relatorio(caso)
                self.assertRegex(saida, r"#\d+ 0x[0-9a-f]+ +\(.*\+0x[0-9a-f]+\) in " + funcao + r"\(")
                self.assertIn(linha, saida)
                self.assertIn(" in main ", saida)
                self.assertNotIn("linha do programa", saida)


if __name__ == "__main__":
    unittest.main()
