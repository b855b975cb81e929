#!/usr/bin/env python3
"""Unity batches of a test program's files, never two that could change each other.

A batch is one compile step that includes several test files in turn, so the
precompiled headers are loaded and the common templates compiled once per
batch instead of once per file. In one unit a file sees the file-local names
of the files before it: an overload, a fixture or a helper of the same name
may then be picked in its place without any error. So two files go into the
same batch only when:
  - neither file's file-local names (anything declared in an unnamed
    namespace; a static, const or constexpr object or function at namespace
    scope; a class defined at namespace scope; a macro; a using-declaration,
    alias or typedef at file scope) appear anywhere in the other file, as a
    declaration or a use;
  - both files have the same using-directives at file scope;
  - every namespace alias the two define names the same namespace.
A file the reader cannot follow (unbalanced braces) stays alone.

  lotes-de-teste.py --raiz SRC --pasta OUT --nome PROG --tamanho N files...
      writes OUT/PROG-lote<i>.cpp for each batch of two or more files (only
      when its text changes) and prints, one per line, the sources the
      program compiles: each batch file and each file left alone.
  lotes-de-teste.py --verificar BUILD --raiz SRC
      reads every batch file under BUILD and exits 1, naming the files and
      the names, when a batch holds two files that may not share a unit.
"""
import argparse
import json
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "break", "case", "catch", "char", "class", "const", "consteval",
    "constexpr", "constinit", "continue", "decltype", "default", "delete", "do", "double", "else", "enum",
    "explicit", "extern", "false", "final", "float", "for", "friend", "if", "inline", "int", "long",
    "mutable", "namespace", "noexcept", "nullptr", "operator", "override", "private", "protected", "public",
    "return", "short", "signed", "sizeof", "static", "static_assert", "struct", "switch", "template", "this",
    "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "while", "std", "size_t", "int64_t", "uint64_t", "int32_t", "uint32_t", "uint8_t", "string",
    "vector", "map", "set", "const_cast", "static_cast", "dynamic_cast", "reinterpret_cast", "concept",
    "requires", "co_await", "co_return", "co_yield", "thread_local", "char8_t", "char16_t", "char32_t",
    "wchar_t", "export", "module", "import",
}


def sem_comentarios(texto):
    """The text with comments, string and character literals blanked (lines kept)."""
    saida = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if texto.startswith("//", i):
            j = texto.find("\n", i)
            i = n if j < 0 else j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
            saida.append("\n" * texto.count("\n", i, j))
            i = j
        elif c == 'R' and texto.startswith('R"', i) and (i == 0 or not (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            k = texto.find("(", i + 2)
            delim = texto[i + 2:k]
            fim = texto.find(")" + delim + '"', k)
            j = n if fim < 0 else fim + len(delim) + 2
            saida.append('""' + "\n" * texto.count("\n", i, j))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and texto[i - 1].isalnum())):
            j = i + 1
            while j < n and texto[j] != c:
                j += 2 if texto[j] == "\\" else 1
            saida.append(c + c)
            i = j + 1
        else:
            saida.append(c)
            i += 1
    return "".join(saida)


class Arquivo:
    def __init__(self, caminho, todos=False):
        self.caminho = caminho
        self.todos = todos       # a header: every name it declares counts
        self.locais = set()      # file-local names
        self.usados = set()      # every identifier of the file
        self.diretivas = set()   # using namespace X; at file scope
        self.apelidos = {}       # namespace alias -> namespace
        self.namespaces = set()  # named namespaces it opens
        self.sozinho = False
        self.cabecalhos = set()  # project headers it includes, directly or not
        self.incluidos = []      # its own #include "..." lines
        with open(caminho, encoding="utf-8", errors="replace") as f:
            bruto = f.read()
        linhas = []
        for linha in bruto.splitlines():
            m = re.match(r"\s*#\s*define\s+(\w+)", linha)
            if m:
                self.locais.add(m.group(1))
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', linha)
            if m:
                self.incluidos.append((os.path.dirname(os.path.abspath(caminho)), m.group(1)))
            if re.match(r"\s*#", linha):
                # Directives join the next line with a backslash: drop them.
                linhas.append("")
            else:
                linhas.append(linha)
        texto = sem_comentarios("\n".join(linhas))
        self.usados = set(IDENT.findall(texto))
        self._ler(texto)

    def _ler(self, texto):
        # Scope stack: "ns" for a named namespace, "anon" for an unnamed one,
        # "outro" for any other brace (class, function, initialiser).
        pilha = []
        declaracao = []  # tokens of the declaration being read at namespace scope
        for m in re.finditer(r"[A-Za-z_]\w*|::|[{}();=\[<>,]|\S", texto):
            t = m.group(0)
            em_namespace = all(s != "outro" for s in pilha)
            anon = "anon" in pilha
            if t == "{":
                if em_namespace:
                    d = declaracao
                    if d and d[0] == "namespace":
                        if len(d) > 1:
                            pilha.append("ns:" + "".join(d[1:]))
                            self.namespaces.add(self._escopo(pilha))
                        else:
                            pilha.append("anon")
                        declaracao = []
                        continue
                    if d and d[0] == "extern":
                        pilha.append("extern")
                        declaracao = []
                        continue
                    tipo = next((i for i, x in enumerate(d) if x in ("class", "struct", "enum", "union")), None)
                    corte = min([i for i, x in enumerate(d) if x in ("(", "=")] + [len(d)])
                    if (tipo is not None and tipo < corte) or (corte < len(d) and d[corte] == "("):
                        # A class's or a function's body.
                        self._declarou(d, anon, corpo=True)
                        declaracao = []
                    # Otherwise an object's initialiser: the declaration goes on
                    # after its braces.
                pilha.append("outro")
                continue
            if t == "}":
                if not pilha:
                    self.sozinho = True
                    return
                pilha.pop()
                continue
            if not em_namespace:
                continue
            if t == ";":
                self._declarou(declaracao, anon, corpo=False, escopo=self._escopo(pilha))
                declaracao = []
                continue
            declaracao.append(t)
        if pilha:
            self.sozinho = True

    @staticmethod
    def _escopo(pilha):
        return "::".join(s[3:] for s in pilha if s.startswith("ns:"))

    def _declarou(self, toks, anon, corpo, escopo=""):
        if not toks:
            return
        if toks[0] == "using":
            if len(toks) > 1 and toks[1] == "namespace":
                # It reaches the later files' code in the same namespace.
                self.diretivas.add((escopo, "".join(toks[2:])))
                return
            if "=" in toks:  # alias
                self.locais.add(toks[1])
            elif not self.todos:  # using-declaration: the last name
                nomes = [t for t in toks[1:] if IDENT.fullmatch(t) and t not in KEYWORDS]
                if nomes:
                    self.locais.add(nomes[-1])
            return
        if toks[0] == "namespace" and "=" in toks:
            self.apelidos[toks[1]] = "".join(toks[toks.index("=") + 1:])
            return
        if toks[0] == "template":
            # Skip the template's parameter list.
            nivel, k = 0, 1
            while k < len(toks):
                if toks[k] == "<":
                    nivel += 1
                elif toks[k] == ">":
                    nivel -= 1
                    if nivel == 0:
                        k += 1
                        break
                k += 1
            toks = toks[k:]
            if not toks:
                return
        corte = min([i for i, x in enumerate(toks) if x in ("(", "=")] + [len(toks)])
        tipo = next((i for i, x in enumerate(toks[:corte]) if x in ("class", "struct", "enum", "union")), None)
        if tipo is not None:
            k = tipo + 1
            while k < len(toks) and toks[k] in ("class", "struct"):
                k += 1
            # A header's class is the same class wherever it is named again.
            if k < len(toks) and IDENT.fullmatch(toks[k]) and (corpo or anon) and not self.todos:
                self.locais.add(toks[k])
            return
        if toks[0] == "typedef":
            nomes = [t for t in toks if IDENT.fullmatch(t) and t not in KEYWORDS]
            if nomes:
                self.locais.add(nomes[-1])
            return
        if corte < len(toks) and toks[corte] == "(" and corte == 1 and toks[0].isupper():
            # A macro at namespace scope: a test (its class is named after
            # suite and case) or a case table given its fixture.
            args, nivel, atual = [], 0, []
            for t in toks[corte:]:
                if t == "(":
                    nivel += 1
                    if nivel == 1:
                        continue
                elif t == ")":
                    nivel -= 1
                    if nivel == 0:
                        args.append(atual)
                        break
                if nivel == 1 and t == ",":
                    args.append(atual)
                    atual = []
                else:
                    atual.append(t)
            simples = [a[0] for a in args if len(a) == 1 and IDENT.fullmatch(a[0])]
            macro = toks[0]
            if macro.startswith(("TEST", "TYPED_TEST")) and len(simples) >= 2:
                self.locais.add(f"{simples[0]}_{simples[1]}_Test")
            elif macro.startswith("INSTANTIATE_"):
                if len(simples) >= 2:
                    self.locais.add(f"{simples[0]}{simples[1]}")
            else:
                self.locais.update(simples)
            return
        interno = self.todos or anon or any(t in ("static", "const", "constexpr", "constinit") for t in toks[:3])
        nomes = [t for t in toks[:corte] if IDENT.fullmatch(t) and t not in KEYWORDS]
        nome = nomes[-1] if nomes else None
        if nome and interno:
            self.locais.add(nome)


class Cabecalhos:
    """Names each project header declares at namespace scope, with its own includes."""

    def __init__(self, raiz, comuns=()):
        self.raiz = os.path.abspath(raiz)
        self.cache = {}
        self.comuns = list(comuns)  # headers every file gets (the precompiled ones)
        self.disco, self.arquivo_disco, self.mudou = {}, None, False

    def ler(self, caminho):
        if caminho not in self.cache:
            self.cache[caminho] = None
            try:
                st = os.stat(caminho)
            except OSError:
                return None
            marca = [st.st_mtime_ns, st.st_size]
            guardado = self.disco.get(caminho)
            if guardado and guardado[0] == marca:
                cab = Arquivo.__new__(Arquivo)
                cab.locais, cab.incluidos = set(guardado[1]), [tuple(i) for i in guardado[2]]
            else:
                cab = Arquivo(caminho, todos=True)
                self.disco[caminho] = [marca, sorted(cab.locais), cab.incluidos]
                self.mudou = True
            self.cache[caminho] = cab
        return self.cache[caminho]

    def carregar(self, arquivo):
        """Headers read by an earlier run (the programs of one build share most)."""
        self.arquivo_disco = arquivo
        try:
            with open(arquivo, encoding="utf-8") as f:
                self.disco = json.load(f)
        except (OSError, ValueError):
            self.disco = {}

    def salvar(self):
        if self.arquivo_disco and self.mudou:
            tmp = self.arquivo_disco + ".tmp"
            with open(tmp, "w", encoding="utf-8") as f:
                json.dump(self.disco, f)
            os.replace(tmp, self.arquivo_disco)

    def resolver(self, pasta, inc):
        """A quoted include as the compiler finds it: beside the file, else from the source folder."""
        junto = os.path.normpath(os.path.join(pasta, inc))
        return junto if os.path.isfile(junto) else os.path.normpath(os.path.join(self.raiz, inc))

    def fechar(self, arq):
        """Every project header arq includes, directly or not."""
        if arq.cabecalhos:
            return arq.cabecalhos
        vistos = set()
        fila = [self.resolver(p, i) for p, i in arq.incluidos]
        fila += [os.path.normpath(os.path.join(self.raiz, c)) for c in self.comuns]
        while fila:
            caminho = fila.pop()
            if caminho in vistos:
                continue
            cab = self.ler(caminho)
            if cab is None:
                continue
            vistos.add(caminho)
            fila.extend(self.resolver(p, i) for p, i in cab.incluidos)
        arq.cabecalhos = vistos
        return vistos


def conflito(a, b, cab):
    """Why files a and b may not share a unit, or None."""
    if a.sozinho or b.sozinho:
        return "um dos arquivos não pôde ser lido"
    for dono, outro in ((a, b), (b, a)):
        for escopo, alvo in dono.diretivas - outro.diretivas:
            if escopo == "" or escopo in outro.namespaces:
                return "using namespace " + alvo + " só num deles"
    for nome in set(a.apelidos) & set(b.apelidos):
        if a.apelidos[nome] != b.apelidos[nome]:
            return "apelido " + nome + " diferente"
    comuns = (a.locais & b.usados) | (b.locais & a.usados)
    # What a header only one of them includes declares is new to the other.
    ha, hb = cab.fechar(a), cab.fechar(b)
    for so, outro in ((ha - hb, b), (hb - ha, a)):
        for rel in so:
            comuns |= cab.ler(rel).locais & outro.usados
    comuns -= {n for n in comuns if n in a.apelidos and n in b.apelidos}
    if comuns:
        return "nomes " + ", ".join(sorted(comuns)[:8])
    return None


def agrupar(arquivos, tamanho, cab):
    lotes = []
    for arq in arquivos:
        for lote in lotes:
            if len(lote) < tamanho and all(conflito(arq, outro, cab) is None for outro in lote):
                lote.append(arq)
                break
        else:
            lotes.append([arq])
    return lotes


def escrever_se_mudou(caminho, texto):
    try:
        with open(caminho, encoding="utf-8") as f:
            if f.read() == texto:
                return
    except OSError:
        pass
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)


def incluidos(caminho_lote, raiz):
    with open(caminho_lote, encoding="utf-8") as f:
        return [os.path.join(raiz, m.group(1)) for m in re.finditer(r'#include "([^"]+)"', f.read())]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--raiz")
    p.add_argument("--pasta")
    p.add_argument("--nome")
    p.add_argument("--tamanho", type=int, default=8)
    p.add_argument("--verificar")
    p.add_argument("--comum", action="append", default=[],
                   help="a header every file of the program gets (precompiled), relative to --raiz")
    p.add_argument("arquivos", nargs="*")
    a = p.parse_args()
    if a.verificar:
        if not a.raiz:
            p.error("--verificar exige --raiz")
        ruins = 0
        # One reading of the headers for every batch (with the configure
        # step's, which a changed header's time or size invalidates).
        cab = Cabecalhos(a.raiz)
        for dirpath, _, nomes in os.walk(a.verificar):
            if "cabecalhos.json" in nomes:
                cab.carregar(os.path.join(dirpath, "cabecalhos.json"))
            for nome in sorted(nomes):
                if not re.fullmatch(r".+-lote\d+\.cpp", nome):
                    continue
                caminho = os.path.join(dirpath, nome)
                with open(caminho, encoding="utf-8") as f:
                    cab.comuns = re.findall(r"// comum: (\S+)", f.read())
                arqs = [Arquivo(c) for c in incluidos(caminho, a.raiz)]
                for i, x in enumerate(arqs):
                    for y in arqs[i + 1:]:
                        motivo = conflito(x, y, cab)
                        if motivo:
                            ruins += 1
                            print(f"{caminho}: {x.caminho} e {y.caminho} não podem ficar juntos ({motivo})")
        return 1 if ruins else 0
    if not (a.raiz and a.pasta and a.nome):
        p.error("--raiz, --pasta e --nome são exigidos")
    os.makedirs(a.pasta, exist_ok=True)
    arquivos = [Arquivo(c) for c in sorted(a.arquivos)]
    saida = []
    cab = Cabecalhos(a.raiz, a.comum)
    cab.carregar(os.path.join(a.pasta, "cabecalhos.json"))
    lotes = agrupar(arquivos, max(1, a.tamanho), cab)
    cab.salvar()
    for i, lote in enumerate(lotes):
        if len(lote) == 1:
            saida.append(lote[0].caminho)
            continue
        caminho = os.path.join(a.pasta, f"{a.nome}-lote{i}.cpp")
        # Paths relative to the source folder (an include directory), so the
        # text is the same in every clone and the compiler cache hits.
        linhas = ["// Test files compiled as one unit (scripts/lotes-de-teste.py)."]
        linhas += [f"// comum: {c}" for c in a.comum]
        linhas += [f'#include "{os.path.relpath(x.caminho, a.raiz)}"' for x in lote]
        escrever_se_mudou(caminho, "\n".join(linhas) + "\n")
        saida.append(caminho)
    # Batch files of an earlier grouping would be left to confuse --verificar.
    atuais = {os.path.basename(s) for s in saida}
    for nome in os.listdir(a.pasta):
        if re.fullmatch(re.escape(a.nome) + r"-lote\d+\.cpp", nome) and nome not in atuais:
            os.remove(os.path.join(a.pasta, nome))
    print("\n".join(saida))
    return 0


if __name__ == "__main__":
    sys.exit(main())
