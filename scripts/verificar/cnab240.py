"""A reader of FEBRABAN CNAB 240 credit files ("Layout Padrão 240 posições",
version 08.6, section 3.1.2: payments by credit in account, DOC, TED), written
from the federation's manual and not from the writer's tables.

Checks every record's length and type, the positions and numeric fields of the
file and batch headers and trailers and of segments A and B, the record
sequence in each batch (G038), the batch and file trailers' counts (G057,
G049, G056) and the batch trailer's sum of amounts (P007)."""

from dataclasses import dataclass, field


class ErroCnab(Exception):
    pass


def _campo(linha, de, ate):
    """Positions as the manual numbers them, from 1, both ends included."""
    return linha[de - 1:ate]


def _num(linha, de, ate, nome, n):
    texto = _campo(linha, de, ate)
    if not texto.isdigit():
        raise ErroCnab(f"registro {n}: {nome} (posições {de}-{ate}) não numérico: {texto!r}")
    return int(texto)


@dataclass
class Pagamento:
    lote: int
    banco: int
    agencia: int
    conta: int
    nome: str
    data: str
    valor_centavos: int
    finalidade_doc: str
    finalidade_ted: str
    camara: int
    inscricao: str = ""
    # A PIX transfer's segment B (form of posting 45): form of initiation
    # (15-17), key (128-226) and the ISPB of the payee's bank (233-240).
    forma_iniciacao: str = ""
    chave_pix: str = ""
    ispb: str = ""


FORMAS_OUTRO_BANCO = {3: ("DOC", 700), 41: ("TED", 18), 43: ("TED", 18), 45: ("PIX", 9)}

# The PIX transfer of the banks' later editions of the layout (the form of
# posting 45, clearing house 009) and its segment B: the form of initiation
# at 15-17, two digits and a blank: 01 phone, 02 e-mail, 03 CPF/CNPJ, 04
# random key, 05 the payee's bank data (no key; the ISPB at 233-240).
FORMA_PIX = 45
KINDS_PIX = {"01": "telefone", "02": "e-mail", "03": "CPF/CNPJ", "04": "chave aleatória", "05": "dados bancários"}


def _cpf_cnpj_valido(d):
    def digito(numeros, pesos):
        r = sum(int(a) * b for a, b in zip(numeros, pesos)) % 11
        return "0" if r < 2 else str(11 - r)
    if len(d) == 11 and d.isdigit() and len(set(d)) > 1:
        return d[9] == digito(d[:9], range(10, 1, -1)) and d[10] == digito(d[:10], range(11, 1, -1))
    if len(d) == 14 and d.isdigit() and len(set(d)) > 1:
        p1 = [5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]
        return d[12] == digito(d[:12], p1) and d[13] == digito(d[:13], [6] + p1)
    return False


def falta_da_chave(p):
    """Why a PIX payment's segment B does not hold a key of its form, or ""."""
    forma, chave = p.forma_iniciacao, p.chave_pix
    if forma[2:] != " " or forma[:2] not in KINDS_PIX:
        return f"forma de iniciação {forma!r} (01 a 05 e um branco)"
    if forma == "05 ":
        if chave:
            return "dados bancários com uma chave nas posições 128-226"
        return "" if p.ispb.isdigit() else f"ISPB {p.ispb!r} não numérico (233-240)"
    if forma == "01 " and not (chave.startswith("+55") and chave[1:].isdigit() and len(chave) in (13, 14)):
        return f"telefone {chave!r} (+55, DDD e número)"
    if forma == "02 " and not (chave.count("@") == 1 and "." in chave.split("@")[1] and " " not in chave
                               and len(chave) <= 77 and chave == chave.lower()):
        return f"e-mail {chave!r}"
    if forma == "03 " and not _cpf_cnpj_valido(chave):
        return f"CPF/CNPJ {chave!r} sem dígitos verificadores válidos"
    if forma == "04 ":
        partes = chave.split("-")
        if [len(x) for x in partes] != [8, 4, 4, 4, 12] or any(c not in "0123456789abcdef" for c in "".join(partes)):
            return f"chave aleatória {chave!r} (8-4-4-4-12 hexadecimais)"
    return ""


def faltas_pix(arq):
    """The PIX payments whose key does not follow its form of initiation."""
    r = []
    for l in arq.lotes:
        if l.forma_lancamento != FORMA_PIX:
            continue
        for p in l.pagamentos:
            f = falta_da_chave(p)
            if f:
                r.append(f"PIX a {p.nome}: {f}")
    return r


def faltas_de_finalidade(arq):
    """Payments to another bank whose clearing house (P001) or finality
    (P005 for a DOC, two digits at 218-219; P011 for a TED, five digits at
    220-224) do not follow the manual."""
    r = []
    for l in arq.lotes:
        forma = FORMAS_OUTRO_BANCO.get(l.forma_lancamento)
        if forma is None:
            continue
        tipo, camara = forma
        for p in l.pagamentos:
            if p.camara != camara:
                r.append(f"{tipo} a {p.nome}: câmara {p.camara:03d} (P001: {camara:03d})")
            if tipo == "DOC" and not (p.finalidade_doc.isdigit() and 1 <= int(p.finalidade_doc) <= 99):
                r.append(f"DOC a {p.nome}: finalidade {p.finalidade_doc!r} nas posições 218-219 (P005: dois dígitos)")
            if tipo == "TED" and not p.finalidade_ted.isdigit():
                r.append(f"TED a {p.nome}: finalidade {p.finalidade_ted!r} nas posições 220-224 (P011: cinco dígitos)")
    return r


@dataclass
class Lote:
    numero: int
    forma_lancamento: int
    servico: int
    registros: int = 0
    soma_centavos: int = 0
    pagamentos: list = field(default_factory=list)


@dataclass
class Arquivo:
    banco: int
    inscricao: str
    lotes: list = field(default_factory=list)
    registros: int = 0

    @property
    def pagamentos(self):
        return [p for l in self.lotes for p in l.pagamentos]

    @property
    def soma_centavos(self):
        return sum(l.soma_centavos for l in self.lotes)


def ler(conteudo: bytes) -> Arquivo:
    """Reads and checks one file; raises ErroCnab naming the first fault."""
    try:
        texto = conteudo.decode("latin-1")
    except Exception as e:  # pragma: no cover - latin-1 decodes any byte
        raise ErroCnab(str(e))
    linhas = texto.split("\r\n") if "\r\n" in texto else texto.split("\n")
    if linhas and linhas[-1] == "":
        linhas.pop()
    if len(linhas) < 4:
        raise ErroCnab(f"o arquivo tem {len(linhas)} registros; são ao menos 4 (header, lote, trailer)")
    for n, linha in enumerate(linhas, 1):
        if len(linha) != 240:
            raise ErroCnab(f"registro {n}: {len(linha)} posições em vez de 240")

    # File header (type 0).
    h = linhas[0]
    if _campo(h, 4, 7) != "0000" or _campo(h, 8, 8) != "0":
        raise ErroCnab("registro 1: não é o header de arquivo (lote 0000, tipo 0)")
    banco = _num(h, 1, 3, "banco", 1)
    if _campo(h, 18, 18) not in ("1", "2"):
        raise ErroCnab(f"registro 1: tipo de inscrição da empresa {_campo(h, 18, 18)!r} (G005: 1 CPF, 2 CNPJ)")
    inscricao = str(_num(h, 19, 32, "inscrição da empresa", 1)).zfill(14)
    if _campo(h, 143, 143) != "1":
        raise ErroCnab(f"registro 1: código remessa {_campo(h, 143, 143)!r} (G015: 1 remessa)")
    data = _num(h, 144, 151, "data de geração", 1)
    dia, mes = data // 1000000, data // 10000 % 100
    if not (1 <= dia <= 31 and 1 <= mes <= 12):
        raise ErroCnab(f"registro 1: data de geração {data:08d} não é DDMMAAAA")
    _num(h, 152, 157, "hora de geração", 1)
    _num(h, 158, 163, "número sequencial do arquivo", 1)
    _num(h, 164, 166, "versão do layout do arquivo", 1)

    arq = Arquivo(banco=banco, inscricao=inscricao)
    lote = None
    seq_esperada = 0
    for n, linha in enumerate(linhas[1:-1], 2):
        if _num(linha, 1, 3, "banco", n) != banco:
            raise ErroCnab(f"registro {n}: banco {_campo(linha, 1, 3)} diferente do header ({banco:03d})")
        tipo = _campo(linha, 8, 8)
        numero = _num(linha, 4, 7, "lote", n)
        if tipo == "1":
            if lote is not None:
                raise ErroCnab(f"registro {n}: header de lote antes do trailer do lote {lote.numero}")
            if numero != len(arq.lotes) + 1:
                raise ErroCnab(f"registro {n}: lote {numero}; o esperado é {len(arq.lotes) + 1} (G002)")
            if _campo(linha, 9, 9) != "C":
                raise ErroCnab(f"registro {n}: operação {_campo(linha, 9, 9)!r} (G028: C crédito)")
            lote = Lote(numero=numero, servico=_num(linha, 10, 11, "tipo do serviço", n),
                        forma_lancamento=_num(linha, 12, 13, "forma de lançamento", n))
            lote.registros = 1
            seq_esperada = 1
        elif tipo == "3":
            if lote is None or numero != lote.numero:
                raise ErroCnab(f"registro {n}: detalhe fora de um lote aberto")
            seq = _num(linha, 9, 13, "número do registro no lote", n)
            if seq != seq_esperada:
                raise ErroCnab(f"registro {n}: sequência no lote {seq}; a esperada é {seq_esperada} (G038)")
            seq_esperada += 1
            lote.registros += 1
            segmento = _campo(linha, 14, 14)
            if segmento == "A":
                _num(linha, 15, 15, "tipo de movimento", n)
                valor = _num(linha, 120, 134, "valor do pagamento", n)
                if valor <= 0:
                    raise ErroCnab(f"registro {n}: valor do pagamento zero")
                data_pgto = _num(linha, 94, 101, "data do pagamento", n)
                if _campo(linha, 102, 104) != "BRL":
                    raise ErroCnab(f"registro {n}: moeda {_campo(linha, 102, 104)!r} (G040: BRL)")
                _num(linha, 105, 119, "quantidade da moeda", n)
                lote.soma_centavos += valor
                lote.pagamentos.append(Pagamento(
                    lote=lote.numero, camara=_num(linha, 18, 20, "câmara centralizadora", n),
                    banco=_num(linha, 21, 23, "banco do favorecido", n),
                    agencia=_num(linha, 24, 28, "agência do favorecido", n),
                    conta=_num(linha, 30, 41, "conta do favorecido", n),
                    nome=_campo(linha, 44, 73).strip(), data=f"{data_pgto:08d}", valor_centavos=valor,
                    finalidade_doc=_campo(linha, 218, 219), finalidade_ted=_campo(linha, 220, 224)))
            elif segmento == "B":
                if not lote.pagamentos:
                    raise ErroCnab(f"registro {n}: segmento B sem segmento A antes")
                if _campo(linha, 18, 18) not in ("1", "2"):
                    raise ErroCnab(f"registro {n}: tipo de inscrição do favorecido {_campo(linha, 18, 18)!r}")
                lote.pagamentos[-1].inscricao = str(_num(linha, 19, 32, "inscrição do favorecido", n))
                if lote.forma_lancamento == FORMA_PIX:
                    p = lote.pagamentos[-1]
                    p.forma_iniciacao = _campo(linha, 15, 17)
                    p.chave_pix = _campo(linha, 128, 226).rstrip()
                    p.ispb = _campo(linha, 233, 240)
            else:
                raise ErroCnab(f"registro {n}: segmento {segmento!r} fora de um pagamento por crédito")
        elif tipo == "5":
            if lote is None or numero != lote.numero:
                raise ErroCnab(f"registro {n}: trailer de lote sem o seu header")
            lote.registros += 1
            qtd = _num(linha, 18, 23, "quantidade de registros do lote", n)
            if qtd != lote.registros:
                raise ErroCnab(f"registro {n}: o trailer do lote {lote.numero} conta {qtd} registros; "
                               f"o lote tem {lote.registros} (G057)")
            soma = _num(linha, 24, 41, "somatória dos valores", n)
            if soma != lote.soma_centavos:
                raise ErroCnab(f"registro {n}: somatória do lote {lote.numero} {soma / 100:.2f}; "
                               f"os segmentos A somam {lote.soma_centavos / 100:.2f} (P007)")
            arq.lotes.append(lote)
            lote = None
        else:
            raise ErroCnab(f"registro {n}: tipo de registro {tipo!r} (G003)")
    if lote is not None:
        raise ErroCnab(f"o lote {lote.numero} não tem trailer")

    t = linhas[-1]
    n = len(linhas)
    if _campo(t, 4, 7) != "9999" or _campo(t, 8, 8) != "9":
        raise ErroCnab(f"registro {n}: não é o trailer de arquivo (lote 9999, tipo 9)")
    qtd_lotes = _num(t, 18, 23, "quantidade de lotes", n)
    if qtd_lotes != len(arq.lotes):
        raise ErroCnab(f"trailer do arquivo: {qtd_lotes} lotes; o arquivo tem {len(arq.lotes)} (G049)")
    qtd_regs = _num(t, 24, 29, "quantidade de registros", n)
    if qtd_regs != len(linhas):
        raise ErroCnab(f"trailer do arquivo: {qtd_regs} registros; o arquivo tem {len(linhas)} (G056)")
    if not arq.lotes:
        raise ErroCnab("o arquivo não tem lote")
    arq.registros = len(linhas)
    return arq
