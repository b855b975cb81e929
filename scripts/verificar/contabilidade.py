"""A reader of the payroll's accounting text file (layout 2: one entry per
line, comma-separated: the company's CNPJ, the establishment, the date
DDMMAAAA, the debit account, the credit account, the amount, the history
code and its complement between quotes)."""

from decimal import Decimal, InvalidOperation


class ErroContabil(Exception):
    pass


def lancamentos(caminho):
    """The entries as (line, CNPJ, debit account, credit account, amount)."""
    r = []
    with open(caminho, encoding="latin-1") as f:
        for n, linha in enumerate(f, 1):
            linha = linha.rstrip("\r\n")
            if not linha.strip():
                continue
            campos = [c.strip() for c in linha.split(",")]
            if len(campos) < 7:
                raise ErroContabil(f"linha {n}: {len(campos)} campos; o leiaute tem 8")
            cnpj, _estab, data, deb, cred, valor = campos[:6]
            if not (cnpj.isdigit() and len(cnpj) in (11, 14)):
                raise ErroContabil(f"linha {n}: inscrição {cnpj!r} não é CPF nem CNPJ")
            if not (data.isdigit() and len(data) == 8):
                raise ErroContabil(f"linha {n}: data {data!r} não é DDMMAAAA")
            if not (deb.isdigit() and cred.isdigit()):
                raise ErroContabil(f"linha {n}: conta de débito {deb!r} ou de crédito {cred!r} não numérica")
            try:
                v = Decimal(valor)
            except InvalidOperation:
                raise ErroContabil(f"linha {n}: valor {valor!r} não numérico")
            if v <= 0:
                raise ErroContabil(f"linha {n}: valor {v} não positivo")
            r.append((n, cnpj, deb, cred, v))
    if not r:
        raise ErroContabil("nenhum lançamento")
    return r


def ler(caminho):
    """Balances per (CNPJ root, account): debits minus credits; and the
    number of entries."""
    saldos = {}
    linhas = lancamentos(caminho)
    for _n, cnpj, deb, cred, v in linhas:
        empresa = cnpj[:8]
        saldos[(empresa, deb)] = saldos.get((empresa, deb), Decimal(0)) + v
        saldos[(empresa, cred)] = saldos.get((empresa, cred), Decimal(0)) - v
    return saldos, len(linhas)


def lancamentos_datados(caminho):
    """The entries as (line, CNPJ, date DDMMAAAA, debit account, credit
    account, amount)."""
    datas = {}
    with open(caminho, encoding="latin-1") as f:
        for n, linha in enumerate(f, 1):
            campos = [c.strip() for c in linha.rstrip("\r\n").split(",")]
            if len(campos) >= 3:
                datas[n] = campos[2]
    return [(n, cnpj, datas.get(n, ""), deb, cred, v) for n, cnpj, deb, cred, v in lancamentos(caminho)]
