#!/usr/bin/env python3
"""scripts/docs-exemplos.sh on pages written here, with a stand-in program
that prints fixed lines (no database, no build): every ```text block is
compared with the output of the last example before it wherever it stands,
a figure that moved fails naming the block's line, a block is that whole
output or marks what it leaves out with "…" lines (rows left out unmarked,
out of order or apart fail), a text block with no
example before it fails unless it says `forma`, and the blocks that quote a
block not run are listed as not checked."""
import os
import pathlib
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "docs-exemplos.sh"

# Stands for build/bin/folha: prints the line of its first argument.
PROGRAMA = """#!/bin/sh
case "$1" in
  carga) echo "[Informação] Empresa 1: 62 evento(s) gravado(s): S-1000 1, S-1010 57." ;;
  folha) printf 'CONTRATO  LIQUIDO\\n       1  4.082,26\\n       2  3.458,84\\n' ;;
  sembanco) echo "erro: o arquivo do banco de dados não existe" >&2; exit 1 ;;
  *) echo "outro" ;;
esac
"""


def rodar(pagina):
    with tempfile.TemporaryDirectory() as t:
        t = pathlib.Path(t)
        programa = t / "folha"
        programa.write_text(PROGRAMA)
        programa.chmod(0o755)
        banco = t / "demo.fdb"
        banco.write_text("")
        p = t / "pagina.md"
        p.write_text(textwrap.dedent(pagina))
        env = dict(os.environ, FOLHA_DOCS_DEMO=str(banco))
        r = subprocess.run(["bash", str(SCRIPT), "--folha", str(programa), str(p)], capture_output=True,
                           text=True, env=env)
        return r.returncode, r.stdout + r.stderr


class DocsExemplosTest(unittest.TestCase):
    def test_texto_logo_depois_do_bloco(self):
        codigo, saida = rodar("""\
            ```sh
            build/bin/folha carga --db fb:out/demo.fdb
            ```

            ```text
            Empresa 1: 62 evento(s) gravado(s): S-1000 1, S-1010 57.
            ```
            """)
        self.assertEqual(codigo, 0, saida)

    def test_numero_que_mudou_longe_do_comando_falha(self):
        # A paragraph and a heading between the block and its output.
        codigo, saida = rodar("""\
            ```sh
            build/bin/folha carga --db fb:out/demo.fdb
            ```

            A tela diz o que gravou, por empresa.

            ## Depois

            ```text
            Empresa 1: 54 evento(s) gravado(s): S-1000 1, S-1010 49.
            ```
            """)
        self.assertEqual(codigo, 1, saida)
        self.assertIn("bloco text da linha 9", saida)
        self.assertIn("54 evento(s)", saida)

    def test_cada_bloco_cita_o_ultimo_exemplo_antes_dele(self):
        # The second block quotes the second command, not the first.
        pagina = """\
            ```sh
            build/bin/folha carga --db fb:out/demo.fdb
            ```

            Texto.

            ```sh
            build/bin/folha folha --db fb:out/demo.fdb
            ```

            Primeiras linhas:

            ```text
            CONTRATO  LIQUIDO
                   1  4.082,26
            ...
            ```

            E a última, mais abaixo:

            ```text
            …
                   2  {liquido}
            ```
            """
        codigo, saida = rodar(pagina.format(liquido="3.458,84"))
        self.assertEqual(codigo, 0, saida)
        codigo, saida = rodar(pagina.format(liquido="3.458,85"))
        self.assertEqual(codigo, 1, saida)
        self.assertIn("bloco text da linha 21", saida)

    def test_bloco_e_a_saida_inteira_ou_marca_o_que_deixa_de_fora(self):
        # The command prints a header and two rows: a block of the header
        # and one row, with no elision, passes for the whole output and
        # fails; marked, it passes.
        pagina = """\
            ```sh
            build/bin/folha folha --db fb:out/demo.fdb
            ```

            ```text
            {linhas}
            ```
            """
        casos = (
            ("CONTRATO  LIQUIDO\n                   1  4.082,26\n                   2  3.458,84", 0, None),
            ("CONTRATO  LIQUIDO\n                   1  4.082,26", 1, "mostra 2 da(s) 3 linha(s) da saída sem marcar"),
            ("CONTRATO  LIQUIDO\n                   1  4.082,26\n            …", 0, None),
            ("CONTRATO  LIQUIDO\n            ...\n                   2  3.458,84", 0, None),
            ("…\n                   2  3.458,84", 0, None),
            # Without an elision before it, a block starts at the first line;
            # without one after, it ends at the last.
            ("                   1  4.082,26\n            …", 1, "a partir de: 1 4.082,26"),
            ("…\n                   1  4.082,26", 1, "a partir de: 1 4.082,26"),
            # The rows in the output's order, each part's rows together.
            ("…\n                   2  3.458,84\n                   1  4.082,26\n            …", 1,
             "nessa ordem e juntas"),
            ("CONTRATO  LIQUIDO\n                   2  3.458,84\n            …", 1, "a partir de: CONTRATO LIQUIDO"),
            # A line cut at its end, or inside: what is left of it is in its
            # line, in its order.
            ("CONTRATO …\n            …", 0, None),
            ("…\n                   1 … 4.082,26\n            …", 0, None),
            ("…\n                   4.082,26 … 1\n            …", 1, "não mostrou a linha esperada"),
        )
        for linhas, esperado, trecho in casos:
            with self.subTest(linhas=linhas):
                codigo, saida = rodar(pagina.format(linhas=linhas))
                self.assertEqual(codigo, esperado, saida)
                if trecho:
                    self.assertIn("bloco text da linha 5: ", saida)
                    self.assertIn(trecho, saida)

    def test_exemplo_na_prosa_e_citado(self):
        codigo, saida = rodar("""\
            Rode `build/bin/folha carga --db fb:out/demo.fdb` e veja:

            ```text
            Empresa 1: 63 evento(s)
            ```
            """)
        self.assertEqual(codigo, 1, saida)
        self.assertIn("63 evento(s)", saida)

    def test_texto_sem_exemplo_antes(self):
        codigo, saida = rodar("""\
            ```text
            Empresa 1: 62 evento(s)
            ```
            """)
        self.assertEqual(codigo, 1, saida)
        self.assertIn("bloco text sem exemplo antes dele", saida)
        codigo, saida = rodar("""\
            ```text forma
            folha run TELA ALIAS=VALOR ...
            ```
            """)
        self.assertEqual(codigo, 0, saida)

    def test_texto_de_bloco_nao_executado_e_listado(self):
        codigo, saida = rodar("""\
            ```sh sem-execucao
            build/bin/folha carga --db fb:out/demo.fdb
            ```

            ```text
            qualquer coisa
            ```
            """)
        self.assertEqual(codigo, 0, saida)
        self.assertIn("nem conferido(s) o(s) 1 bloco(s) text", saida)

    def test_pipeline_termina_com_o_codigo_do_ultimo_comando(self):
        # As in the clerk's shell (no pipefail): a pipeline ends with its
        # last command's code, whatever the first one ended with.
        bloco = """\
            ```{info}
            build/bin/folha sembanco --db fb:out/demo.fdb | awk 'END {{ exit 0 }}'
            ```
            """
        for info, esperado in (("sh", 0), ("sh codigo=1", 1)):
            with self.subTest(info=info):
                codigo, saida = rodar(bloco.format(info=info))
                self.assertEqual(codigo, esperado, saida)
        self.assertIn("terminou com 0, esperado 1", saida)


if __name__ == "__main__":
    unittest.main()
