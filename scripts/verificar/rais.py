"""A reader of the RAIS file (fixed records of one length: 0 the
responsible, 1 an establishment, 2 an employee, 9 the totals; positions 1-6
the record's sequence, 23 the record type): every record's length and
sequence, one employee record per contract of the year, and the employee
records' bond type (155-156) and cause of termination (157-158, with the
termination day and month at 159-162) in the RAIS tables; the legal
nature of each establishment (272-275) of its company's kind as its name
says it; and, against the recorded data, each worker's indemnified notice
(297-305, in cents), the remuneration of the termination's month (the
month's field of 163-270, nine positions a month from January, the month
of 161-162) and the final instalment of the 13th salary (282-290) with its
month (291-292) of a termination, the first leave (cause 307-308,
start 309-312) and the FGTS termination fine (378-385, in cents: the fine
event the termination recorded, whether or not its cause issued a GRRF)."""

import glob
import os

VINCULOS = {"10", "15", "20", "25", "30", "31", "35", "40", "50", "55", "60", "65", "70", "75", "80", "90",
            "95", "96", "97"}
CAUSAS = {"10", "11", "12", "20", "21", "22", "30", "31", "32", "33", "34", "40", "50", "60", "62", "63", "64",
          "70", "71", "72", "73", "74", "75", "76", "80", "90"}


# The legal natures of the table of legal natures by the kind a company's
# name ends with: limited company, joint-stock company (open or closed).
# (The file's names are written without punctuation: "S.A." as "SA".)
NATUREZAS = {"LTDA": {"2062"}, " SA": {"2046", "2054"}, "S.A.": {"2046", "2054"}, "S/A": {"2046", "2054"}}


def natureza_esperada(nome):
    nome = nome.strip().upper()
    for sufixo, codigos in NATUREZAS.items():
        if nome.endswith(sufixo):
            return sufixo, codigos
    return None, None


def verificar(pasta, contratos, ok, falha, pendente, declarados=None):
    arquivos = sorted(glob.glob(os.path.join(pasta, "*")))
    arquivos = [a for a in arquivos if os.path.isfile(a)]
    if not arquivos:
        falha(f"RAIS: nenhum arquivo em {pasta}")
        return
    for a in arquivos:
        nome = nome_arquivo = os.path.basename(a)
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
        naturezas = []
        for l in linhas:
            if l[22] != "1":
                continue
            razao, natureza = l[23:75].strip(), l[271:275]
            sufixo, codigos = natureza_esperada(razao)
            if codigos and natureza not in codigos:
                naturezas.append(f"{razao}: natureza jurídica {natureza}, de {sufixo} é {'/'.join(sorted(codigos))}")
        if naturezas:
            falha(f"RAIS {nome_arquivo}: natureza jurídica fora do tipo da empresa ({'; '.join(naturezas[:3])})")
        else:
            ok(f"RAIS {nome_arquivo}: a natureza jurídica de cada estabelecimento é a do tipo da sua empresa")
        if declarados is not None:
            difere, avisos, afastamentos, desligados, multas = [], 0, 0, 0, 0
            for l in empregados:
                pis = l[23:34]
                d = declarados.get(pis)
                if d is None:
                    continue
                aviso = int(l[296:305]) / 100
                if abs(aviso - float(d["aviso"])) > 0.001:
                    difere.append(f"PIS {pis}: aviso prévio indenizado {aviso:.2f}, rescisão {float(d['aviso']):.2f}")
                avisos += 1 if d["aviso"] else 0
                multa = int(l[377:385]) / 100
                if abs(multa - float(d.get("multa") or 0)) > 0.001:
                    difere.append(f"PIS {pis}: multa do FGTS {multa:.2f}, rescisão {float(d.get('multa') or 0):.2f}")
                multas += 1 if d.get("multa") else 0
                if d.get("remunresc") is not None:
                    # The termination's month: its remuneration, and its
                    # 13th salary as the final instalment of that month
                    # (the record's date may be the one the notice projects).
                    mes = d.get("mesresc") or int(l[160:162] or 0)
                    if not 1 <= mes <= 12:
                        difere.append(f"PIS {pis}: rescisão gravada, desligamento {l[158:162]!r} no registro")
                    else:
                        desligados += 1
                        remun = int(l[162 + 9 * (mes - 1):171 + 9 * (mes - 1)]) / 100
                        if abs(remun - float(d["remunresc"])) > 0.001:
                            difere.append(f"PIS {pis}: remuneração de {mes:02d} {remun:.2f}, gravada no mês da rescisão "
                                          f"{float(d['remunresc']):.2f}")
                        parcela, mes13 = int(l[281:290]) / 100, int(l[290:292])
                        esperado13 = float(d.get("dec13resc") or 0)
                        if abs(parcela - esperado13) > 0.001 or (esperado13 and mes13 != mes):
                            difere.append(f"PIS {pis}: parcela final do 13º {parcela:.2f} em {mes13:02d}, gravado na "
                                          f"rescisão {esperado13:.2f} em {mes:02d}")
                if d["causa"]:
                    afastamentos += 1
                    esperado = d["causa"].zfill(2) + d["inicio"][8:10] + d["inicio"][5:7]
                    if l[306:312] != esperado:
                        difere.append(f"PIS {pis}: primeiro afastamento {l[306:308]} em {l[308:310]}/{l[310:312]}, "
                                      f"gravado {d['causa']} em {d['inicio'][8:10]}/{d['inicio'][5:7]}")
            if difere:
                falha(f"RAIS {nome_arquivo}: diferente do gravado ({'; '.join(difere[:3])})")
            else:
                ok(f"RAIS {nome_arquivo}: aviso prévio indenizado ({avisos} rescisão(ões)), remuneração e 13º do mês "
                   f"do desligamento ({desligados} rescisão(ões)) e primeiro afastamento "
                   f"({afastamentos} trabalhador(es)) e multa do FGTS ({multas} rescisão(ões)) como gravados")
        if ruins:
            pendente(f"RAIS {nome}: códigos fora das tabelas da RAIS ({', '.join(ruins[:4])}): cadastre os códigos "
                     "nas suas fontes (tipo de contrato, causa de demissão)")
        else:
            ok(f"RAIS {nome}: vínculos e causas de desligamento nas tabelas da RAIS")
