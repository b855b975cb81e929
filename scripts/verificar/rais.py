"""A reader of the RAIS file (fixed records of one length: 0 the
responsible, 1 an establishment, 2 an employee, 9 the totals; positions 1-6
the record's sequence, 23 the record type): every record's length and
sequence, one employee record per contract of the year, and the employee
records' bond type (155-156) and cause of termination (157-158, with the
termination day and month at 159-162) in the RAIS tables."""

import glob
import os

VINCULOS = {"10", "15", "20", "25", "30", "31", "35", "40", "50", "55", "60", "65", "70", "75", "80", "90",
            "95", "96", "97"}
CAUSAS = {"10", "11", "12", "20", "21", "22", "30", "31", "32", "33", "34", "40", "50", "60", "62", "63", "64",
          "70", "71", "72", "73", "74", "75", "76", "80", "90"}


def verificar(pasta, contratos, ok, falha, pendente):
    arquivos = sorted(glob.glob(os.path.join(pasta, "*")))
    arquivos = [a for a in arquivos if os.path.isfile(a)]
    if not arquivos:
        falha(f"RAIS: nenhum arquivo em {pasta}")
        return
    for a in arquivos:
        nome = os.path.basename(a)
        with open(a, "rb") as f:
            linhas = f.read().decode("latin-1").splitlines()
        erro = None
        empregados = []
        tamanho = len(linhas[0]) if linhas else 0
        for n, l in enumerate(linhas, 1):
            if len(l) != tamanho or tamanho < 162:
                erro = f"registro {n}: {len(l)} posições; o primeiro tem {tamanho}"
                break
            if l[0:6] != f"{n:06d}":
                erro = f"registro {n}: sequência {l[0:6]!r}"
                break
            tipo = l[22]
            if tipo not in "0129":
                erro = f"registro {n}: tipo {tipo!r}"
                break
            if tipo == "2":
                empregados.append(l)
        if erro is None and (not linhas or linhas[0][22] != "0" or linhas[-1][22] != "9"):
            erro = "o primeiro registro não é o do responsável (0) ou o último não é o de totais (9)"
        if erro:
            falha(f"RAIS {nome}: {erro}")
            continue
        if contratos and len(empregados) != len(contratos):
            falha(f"RAIS {nome}: {len(empregados)} registros de empregado; a folha tem {len(contratos)} contratos")
            continue
        ok(f"RAIS {nome}: {len(linhas)} registros de {tamanho} posições em sequência, {len(empregados)} empregados")
        ruins = []
        for l in empregados:
            vinc, causa, deslig = l[154:156], l[156:158], l[158:162]
            if vinc not in VINCULOS:
                ruins.append(f"vínculo {vinc} (registro {int(l[0:6])})")
            if deslig.strip("0") and causa not in CAUSAS:
                ruins.append(f"causa do desligamento {causa} em {deslig[:2]}/{deslig[2:]} (registro {int(l[0:6])})")
        if ruins:
            pendente(f"RAIS {nome}: códigos fora das tabelas da RAIS ({', '.join(ruins[:4])}): cadastre os códigos "
                     "nas suas fontes (tipo de contrato, causa de demissão)")
        else:
            ok(f"RAIS {nome}: vínculos e causas de desligamento nas tabelas da RAIS")
