#!/usr/bin/env python3
"""scripts/limites.sh on a small clone written here: a marker in its form is
listed and --conferir passes once the pages are written; the word
Substituto anywhere else in a comment (a bare word at the end, in
parentheses) is a marker out of form that --conferir refuses, while a
quoted caption or a name that holds the word is no marker."""
import pathlib
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "limites.sh"

RESUMO = """# Limites

<!-- contagem gerada por scripts/limites.sh: não editar à mão -->
<!-- fim da contagem gerada -->
"""

NA_FORMA = """// Substituto: the bank's portal — writes the file for the clerk to send.
void Enviar();
"""

SEM_MARCADOR = """// The list labels CodigoEventoSubst "Evento Substituto".
class TnINSSReceitaSubstituto;
// outside classes (Substitutos.h)
"""


def rodar(arquivos, *args):
    with tempfile.TemporaryDirectory() as t:
        t = pathlib.Path(t)
        (t / "scripts").mkdir()
        shutil.copy(SCRIPT, t / "scripts" / "limites.sh")
        (t / "docs").mkdir()
        (t / "docs" / "limites.md").write_text(RESUMO)
        for nome, texto in arquivos.items():
            (t / nome).write_text(texto)
        subprocess.run(["git", "init", "-q"], cwd=t, check=True)
        subprocess.run(["git", "add", "."], cwd=t, check=True)
        escrita = subprocess.run(["bash", "scripts/limites.sh"], cwd=t, capture_output=True, text=True)
        r = subprocess.run(["bash", "scripts/limites.sh", *args], cwd=t, capture_output=True, text=True)
        return escrita.returncode, r.returncode, r.stdout + r.stderr


class Limites(unittest.TestCase):
    def test_marker_in_form_and_words_that_are_no_marker_pass(self):
        escrita, codigo, saida = rodar({"a.cpp": NA_FORMA, "b.h": SEM_MARCADOR}, "--conferir")
        self.assertEqual(escrita, 0)
        self.assertEqual(codigo, 0, saida)
        escrita, codigo, lista = rodar({"a.cpp": NA_FORMA, "b.h": SEM_MARCADOR}, "--stdout")
        self.assertIn("1 marcadores `Substituto` no código (0 fora da forma).", lista)
        self.assertIn("### the bank's portal", lista)

    def test_the_word_elsewhere_in_a_comment_is_out_of_form(self):
        casos = {
            "at the end": "// Stand-in of the fiscal import: registers one provider. Substituto\nint x;\n",
            "in parentheses": "// Each one stands in until its module exists (Substituto).\nint y;\n",
        }
        for caso, texto in casos.items():
            with self.subTest(caso):
                escrita, codigo, saida = rodar({"a.cpp": NA_FORMA, "c.cpp": texto}, "--conferir")
                self.assertEqual(codigo, 1, saida)
                self.assertIn("fora da forma", saida)
                _, _, lista = rodar({"a.cpp": NA_FORMA, "c.cpp": texto}, "--stdout")
                self.assertIn("### Marcadores fora da forma", lista)
                self.assertIn("- `c.cpp`: a palavra Substituto fora da forma:", lista)


if __name__ == "__main__":
    unittest.main()
