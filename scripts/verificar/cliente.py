#!/usr/bin/env python3
"""Reads back the year of the client the guide registers ("Cadastrar um
cliente": company 3 in a new database with the standard catalogue, from
08/2025 to 01/2026) as the receivers would, against the figures the page
quotes, worked by hand here.

  cliente.py --arquivos PASTA --xsd PASTA --dados PASTA [--xmllint PROGRAMA] [--pdftotext PROGRAMA]

--arquivos: the client's files (esocial/AAAA-MM/, banco/AAAA-MM-DD[-rescisao]/,
holerites/, rescisao/); --dados: the CSV files read from the database
(folha_N.csv, the results of period N; fgts_AAAAMM.csv, trabalhadores_AAAAMM.csv
and dctfweb_AAAAMM.csv, the debits of a competence; contratos.csv,
pagamentos.csv, trct.csv and trct_eventos.csv).

Each check prints one line ("ok: ...", "FALHA: ...", "pendente: ..."); exit
code 1 when any check fails."""

import argparse
import glob
import os
import re
import subprocess
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cnab240  # noqa: E402
import verificar  # noqa: E402
from verificar import achar, dec, falha, ler_csv, ok, texto  # noqa: E402

D = Decimal
RITA, SERGIO = "1", "2"
CPF = {RITA: "12345678909", SERGIO: "98765432100"}
NOME = {RITA: "Rita de Cássia Moura", SERGIO: "Sérgio Batista Nogueira"}

# ---- the year, worked by hand -------------------------------------------------------------------
# Rita: 2.800,00 a month. Sérgio: 1.900,00; 30 days of vacation from 01/10/2025 (paid 29/09), resigned
# with the notice worked, last day 10/12/2025 (paid 19/12). No dependants.
# INSS of 2025, progressive: 1.518,00 x 7,5 % = 113,85; 1.518,01 to 2.793,88 at 9 %; to 4.190,83 at 12 %.
#   2.800,00: 113,85 + 1.275,88 x 9 % (114,83) + 6,12 x 12 % (0,73) = 229,41
#   1.900,00: 113,85 + 382,00 x 9 % (34,38) = 148,23
#   2.533,33 (the vacation, 1.900,00 + 1/3 633,33): 113,85 + 1.015,33 x 9 % (91,38) = 205,23
#   633,33 (10 days of salary): 7,5 % = 47,50; 1.741,67 (13th, 11/12 of 1.900,00): 113,85 + 223,67 x 9 % = 133,98
# INSS of 2026: 1.621,00 x 7,5 % = 121,575; 1.179,00 x 9 % = 106,11; 2.800,00: 227,685 = 227,69.
# IRRF (table of 05/2025, simplified discount 607,20; isento up to 2.428,80; 7,5 % less 182,16 to 2.826,65):
#   every base of the year is exempt but November's: 2.800,00 + prize 500,00 - 607,20 = 2.692,80,
#   x 7,5 % - 182,16 = 19,80. 2026: the reduction of Lei 15.270/2025 makes up to 5.000,00 exempt.
# FGTS 8 %: of the month's pay, of the vacation with the month (2.533,33: 202,67), of each 13th instalment in
#   its month (the termination's 13th less the advance: 791,67, 63,33), of the termination's balance (50,67).
# The prize (event 50) bears IRRF only: no INSS, no FGTS, no employer charge.
FOLHA = {
    # period: (query, competence, {contract: (gross, INSS, IRRF, FGTS, net)})
    1: ("01", "08/2025", {RITA: ("2800.00", "229.41", "0", "224.00", "2570.59"),
                          SERGIO: ("1900.00", "148.23", "0", "152.00", "1751.77")}),
    2: ("01", "09/2025", {RITA: ("2800.00", "229.41", "0", "224.00", "2570.59"),
                          SERGIO: ("1900.00", "148.23", "0", "152.00", "1751.77")}),
    # The vacation receipt: 1.900,00 + 633,33; net 2.533,33 - 205,23.
    3: ("02", "10/2025", {SERGIO: ("2533.33", "205.23", "0", "0", "2328.10")}),
    # October: the month of 30 days is the vacation's; Sérgio's net already paid by the receipt.
    4: ("01", "10/2025", {RITA: ("2800.00", "229.41", "0", "224.00", "2570.59"),
                          SERGIO: ("2533.33", "205.23", "0", "202.67", "0.00")}),
    # November: Rita's prize of 500,00; net 3.300,00 - 229,41 - 19,80.
    5: ("01", "11/2025", {RITA: ("3300.00", "229.41", "19.80", "224.00", "3050.79"),
                          SERGIO: ("1900.00", "148.23", "0", "152.00", "1751.77")}),
    # The 13th's first instalment: half of the salary (12/12), FGTS on it.
    6: ("01", "11/2025", {RITA: ("1400.00", "0", "0", "112.00", "1400.00"),
                          SERGIO: ("950.00", "0", "0", "76.00", "950.00")}),
    # Sérgio's termination: balance 633,33, 13th 1.741,67, proportional vacation 10 days 633,33 + 1/3 211,11
    # = 3.219,44; less the advance 950,00 and INSS 47,50 + 133,98; FGTS 50,67 + 63,33; no fine.
    7: ("03", "12/2025", {SERGIO: ("3219.44", "181.48", "0", "114.00", "0", "2087.96")}),
    # The 13th's second instalment, Rita's only: 2.800,00 - 1.400,00 - 229,41; FGTS on 1.400,00.
    8: ("01", "12/2025", {RITA: ("2800.00", "229.41", "0", "112.00", "1170.59")}),
    9: ("01", "12/2025", {RITA: ("2800.00", "229.41", "0", "224.00", "2570.59"),
                          SERGIO: ("3219.44", "181.48", "0", "114.00", "0.00")}),
    10: ("01", "01/2026", {RITA: ("2800.00", "227.69", "0", "224.00", "2572.31")}),
}

# The debits of each competence. FGTS Digital (1000): variation 11 the month, 12 the 13th; due on the
# 20th of the next month, brought forward to the banking day before (19/09 and 19/12 are Fridays
# before a Saturday, 19/11 the day before the national holiday of 20/11). DCTFWeb: 1082 the INSS
# withheld, and on the employer's base 1138 20 %, 1646 RAT 1 % x FAP (1,0000 in 2025, 0,7500 in
# 2026), 1170 2,5 %, 1176 0,2 %, 1191 1,0 %, 1196 1,5 %, 1200 0,6 %, each cut at the cent; 561 the
# IRRF of the month it was paid in.
FGTS = {
    "082025": [("1000", "11", "4700.00", "376.00", "19/09/2025")],
    "092025": [("1000", "11", "4700.00", "376.00", "20/10/2025")],
    "102025": [("1000", "11", "5333.33", "426.67", "19/11/2025")],
    "112025": [("1000", "11", "4700.00", "376.00", "19/12/2025"), ("1000", "12", "2350.00", "188.00", "19/12/2025")],
    # the month: 2.800,00 + Sérgio's balance 633,33; the 13th: 1.400,00 + 791,67
    "122025": [("1000", "11", "3433.33", "274.67", "20/01/2026"), ("1000", "12", "2191.67", "175.33", "20/01/2026")],
    "012026": [("1000", "11", "2800.00", "224.00", "20/02/2026")],
}
# Each worker's FGTS of the competence, by modality (11 the month, 12 the 13th).
FGTS_TRABALHADOR = {
    "082025": {(RITA, "11"): "224.00", (SERGIO, "11"): "152.00"},
    "092025": {(RITA, "11"): "224.00", (SERGIO, "11"): "152.00"},
    "102025": {(RITA, "11"): "224.00", (SERGIO, "11"): "202.67"},
    "112025": {(RITA, "11"): "224.00", (RITA, "12"): "112.00", (SERGIO, "11"): "152.00", (SERGIO, "12"): "76.00"},
    "122025": {(RITA, "11"): "224.00", (RITA, "12"): "112.00", (SERGIO, "11"): "50.67", (SERGIO, "12"): "63.33"},
    "012026": {(RITA, "11"): "224.00"},
}


def encargos(base, inss, vencimento, apuracao, fap=D("1")):
    cortar = lambda v: v.quantize(D("0.01"), rounding="ROUND_DOWN")  # noqa: E731
    b = D(base)
    linhas = [("1082", b, D(inss))]
    for codigo, aliquota in (("1138", "20"), ("1646", None), ("1170", "2.5"), ("1176", "0.2"), ("1191", "1.0"),
                             ("1196", "1.5"), ("1200", "0.6")):
        taxa = D("1") * fap if aliquota is None else D(aliquota)
        linhas.append((codigo, b, cortar(b * taxa / 100)))
    return [(c, f"{b:.2f}", f"{v:.2f}", vencimento, apuracao) for c, b, v in linhas]


DCTFWEB = {
    "082025": encargos("4700.00", "377.64", "19/09/2025", "Mensal"),  # 229,41 + 148,23
    "092025": encargos("4700.00", "377.64", "20/10/2025", "Mensal"),
    # 2.800,00 + the vacation 2.533,33; 229,41 + 205,23
    "102025": encargos("5333.33", "434.64", "19/11/2025", "Mensal"),
    # the prize is no base of the contribution
    "112025": encargos("4700.00", "377.64", "19/12/2025", "Mensal"),
    # 2.800,00 + the termination's balance 633,33 and 13th 1.741,67; 229,41 + 47,50 + 133,98; the IRRF
    # of November's payroll, paid on 05/12; and the 13th's annual assessment, Rita's 2.800,00.
    "122025": encargos("5175.00", "410.89", "20/01/2026", "Mensal") +
              [("561", "3070.59", "19.80", "20/01/2026", "Mensal")] +
              encargos("2800.00", "229.41", "19/12/2025", "Anual"),
    "012026": encargos("2800.00", "227.69", "20/02/2026", "Mensal", D("0.75")),
}

# The bank files, one folder each by the credit date: the file's number (NSA) in the order they were
# written, and each payee's net.
BANCO = [
    ("2025-09-05", 1, {RITA: "2570.59", SERGIO: "1751.77"}),
    ("2025-09-29", 2, {SERGIO: "2328.10"}),
    ("2025-10-06", 3, {RITA: "2570.59", SERGIO: "1751.77"}),
    ("2025-11-06", 4, {RITA: "2570.59"}),
    ("2025-11-28", 5, {RITA: "1400.00", SERGIO: "950.00"}),
    ("2025-12-05", 6, {RITA: "3050.79", SERGIO: "1751.77"}),
    ("2025-12-19-rescisao", 7, {SERGIO: "2087.96"}),
    ("2025-12-19", 8, {RITA: "1170.59"}),
    ("2026-01-07", 9, {RITA: "2570.59"}),
    ("2026-02-06", 10, {RITA: "2572.31"}),
]

# The monthly payslips: competence, payment date, and per contract (gross, deductions, net, FGTS);
# a contract with no net has none.
HOLERITES = {
    "082025": ("05/09/2025", {RITA: ("2800.00", "229.41", "2570.59", "224.00"),
                              SERGIO: ("1900.00", "148.23", "1751.77", "152.00")}),
    "092025": ("06/10/2025", {RITA: ("2800.00", "229.41", "2570.59", "224.00"),
                              SERGIO: ("1900.00", "148.23", "1751.77", "152.00")}),
    "102025": ("06/11/2025", {RITA: ("2800.00", "229.41", "2570.59", "224.00")}),
    "112025": ("05/12/2025", {RITA: ("3300.00", "249.21", "3050.79", "224.00"),
                              SERGIO: ("1900.00", "148.23", "1751.77", "152.00")}),
    "122025": ("07/01/2026", {RITA: ("2800.00", "229.41", "2570.59", "224.00")}),
    "012026": ("06/02/2026", {RITA: ("2800.00", "227.69", "2572.31", "224.00")}),
}

# eSocial. Each demonstrative (ideDmDev "period-contract", a termination's "RESC-contract-0") with
# its earnings (rubrics of tpRubr 1), and each payment (S-1210) with its net.
REMUNERACAO = {
    (RITA, "2025-08", "1-1"): "2800.00", (SERGIO, "2025-08", "1-2"): "1900.00",
    (RITA, "2025-09", "2-1"): "2800.00", (SERGIO, "2025-09", "2-2"): "1900.00",
    (RITA, "2025-10", "4-1"): "2800.00", (SERGIO, "2025-10", "4-2"): "2533.33",
    (RITA, "2025-11", "5-1"): "3300.00", (SERGIO, "2025-11", "5-2"): "1900.00",
    (RITA, "2025", "6-1"): "1400.00", (SERGIO, "2025", "6-2"): "950.00", (RITA, "2025", "8-1"): "2800.00",
    (RITA, "2025-12", "9-1"): "2800.00",
    (RITA, "2026-01", "10-1"): "2800.00",
}
PAGAMENTOS = {
    # (contract, the S-1210's month, payment date, ideDmDev): net
    (RITA, "2025-09", "2025-09-05", "1-1"): "2570.59", (SERGIO, "2025-09", "2025-09-05", "1-2"): "1751.77",
    (SERGIO, "2025-09", "2025-09-29", "4-2"): "2328.10",
    (RITA, "2025-10", "2025-10-06", "2-1"): "2570.59", (SERGIO, "2025-10", "2025-10-06", "2-2"): "1751.77",
    (RITA, "2025-11", "2025-11-06", "4-1"): "2570.59",
    (RITA, "2025-11", "2025-11-28", "6-1"): "1400.00", (SERGIO, "2025-11", "2025-11-28", "6-2"): "950.00",
    (RITA, "2025-12", "2025-12-05", "5-1"): "3050.79", (SERGIO, "2025-12", "2025-12-05", "5-2"): "1751.77",
    (RITA, "2025-12", "2025-12-19", "8-1"): "1170.59", (SERGIO, "2025-12", "2025-12-19", "RESC-2-0"): "2087.96",
    (RITA, "2026-01", "2026-01-07", "9-1"): "2570.59",
}
# Sérgio's termination (S-2299): the date, the motive (07, the employee's resignation) and the
# amounts of each rubric: the earnings and discounts of the termination, its FGTS (820 of the balance,
# 825 of the 13th beyond the advance) and the simplified IRRF discount beyond the INSS withheld in the
# month the termination is paid (860: 607,20 - 47,50 of the termination - 148,23 of November's payroll,
# also paid in December; 862, the 13th's: 607,20 - 133,98).
DESLIGAMENTO = ("2025-12-10", "07", {"400": "633.33", "402": "1741.67", "404": "633.33", "405": "211.11",
                                     "320": "950.00", "800": "47.50", "802": "133.98", "820": "50.67",
                                     "825": "63.33", "860": "411.47", "862": "473.22"})
# The office's own event, as the page writes it.
RUBRICA_DO_ESCRITORIO = ("50", {"natRubr": "2501", "tpRubr": "1", "codIncCP": "00", "codIncIRRF": "11",
                                "codIncFGTS": "00"})


def br(v):  # 2570.59 as the files print it, 2.570,59
    return f"{D(v):,.2f}".replace(",", "_").replace(".", ",").replace("_", ".")


def verificar_folha(dados):
    erros, n = [], 0
    for periodo, (consulta, _compet, esperado) in FOLHA.items():
        linhas = ler_csv(os.path.join(dados, f"folha_{periodo}.csv"))
        lidas = {l["CONTRATO"].strip(): l for l in linhas}
        if set(lidas) != set(esperado):
            erros.append(f"período {periodo}: contratos {sorted(lidas)}, esperados {sorted(esperado)}")
            continue
        colunas = ("BRUTO", "INSS", "IRRF", "FGTS", "MULTAFGTS", "LIQUIDO") if consulta == "03" else (
            "BRUTO", "INSS", "IRRF", "FGTS", "LIQUIDO")
        for contrato, valores in esperado.items():
            for coluna, valor in zip(colunas, valores):
                n += 1
                if dec(lidas[contrato][coluna]) != D(valor):
                    erros.append(f"período {periodo}, contrato {contrato}: {coluna} {dec(lidas[contrato][coluna]):.2f}, "
                                 f"esperado {D(valor):.2f}")
    if erros:
        falha("folha: " + "; ".join(erros[:6]))
    else:
        ok(f"folha: os {len(FOLHA)} períodos do ano com os valores calculados à mão ({n} valores)")


def verificar_debitos(dados):
    erros = []
    for compet, esperado in FGTS.items():
        lidas = sorted((l["IMPOSTO"].strip(), l["VARIACAO"].strip(), f"{dec(l['BASE']):.2f}", f"{dec(l['VALOR']):.2f}",
                        l["VENCIMENTO"].strip()) for l in ler_csv(os.path.join(dados, f"fgts_{compet}.csv")))
        if lidas != sorted(esperado):
            erros.append(f"FGTS Digital {compet}: {lidas}, esperado {sorted(esperado)}")
        por = {(l["CONTRATO"].strip(), l["MODALIDADE"].strip()): f"{dec(l['VALOR']):.2f}"
               for l in ler_csv(os.path.join(dados, f"trabalhadores_{compet}.csv"))}
        if por != FGTS_TRABALHADOR[compet]:
            erros.append(f"FGTS Digital {compet} por trabalhador: {por}, esperado {FGTS_TRABALHADOR[compet]}")
    if erros:
        falha("FGTS Digital: " + "; ".join(erros[:4]))
    else:
        ok(f"FGTS Digital: os débitos de {len(FGTS)} competências, e o de cada trabalhador, como calculados à mão")
    erros = []
    for compet, esperado in DCTFWEB.items():
        lidas = sorted((l["IMPOSTO"].strip(), f"{dec(l['BASE']):.2f}", f"{dec(l['VALOR']):.2f}", l["VENCIMENTO"].strip(),
                        l["APURACAO"].strip()) for l in ler_csv(os.path.join(dados, f"dctfweb_{compet}.csv")))
        faltam = sorted(set(esperado) - set(lidas))
        sobram = sorted(set(lidas) - set(esperado))
        if faltam or sobram:
            erros.append(f"{compet}: faltam {faltam[:3]}, a mais {sobram[:3]}")
    if erros:
        falha("DCTFWeb: " + "; ".join(erros[:4]))
    else:
        ok(f"DCTFWeb: os débitos mensais de {len(DCTFWEB)} competências e os anuais do 13º, como calculados à mão "
           f"({sum(len(v) for v in DCTFWEB.values())} débitos)")


def verificar_banco(pasta):
    erros = []
    for data, nsa, liquidos in BANCO:
        arquivos = sorted(glob.glob(os.path.join(pasta, data, "*")))
        if len(arquivos) != 1:
            erros.append(f"{data}: {len(arquivos)} arquivo(s)")
            continue
        with open(arquivos[0], "rb") as f:
            conteudo = f.read()
        try:
            arq = cnab240.ler(conteudo)
        except cnab240.ErroCnab as e:
            erros.append(f"{data}: {e}")
            continue
        lido = int(conteudo[157:163].decode("latin-1"))
        if lido != nsa:
            erros.append(f"{data}: NSA {lido}, esperado {nsa}")
        esperado = {verificar.chave_nome(NOME[c]): D(v) for c, v in liquidos.items()}
        pagos = {p.nome: D(p.valor_centavos) / 100 for p in arq.pagamentos}
        if pagos != esperado or len(arq.pagamentos) != len(esperado):
            erros.append(f"{data}: créditos {pagos}, esperados {esperado}")
        dia = data[8:10] + data[5:7] + data[0:4]
        if any(p.data != dia for p in arq.pagamentos):
            erros.append(f"{data}: créditos com data {sorted({p.data for p in arq.pagamentos})}")
    if erros:
        falha("banco: " + "; ".join(erros[:4]))
    else:
        ok(f"banco: os {len(BANCO)} arquivos CNAB 240 do ano, NSA de 1 a {len(BANCO)}, cada crédito o líquido "
           "calculado à mão, na sua data")


def verificar_holerites(pasta, pdftotext):
    erros = []
    for compet, (pagamento, contratos) in HOLERITES.items():
        arquivo = os.path.join(pasta, f"Holerites_{compet}_empresa3.pdf")
        if not os.path.isfile(arquivo):
            erros.append(f"{compet}: sem o PDF")
            continue
        r = subprocess.run([pdftotext, "-layout", "-enc", "UTF-8", arquivo, "-"], capture_output=True, text=True)
        paginas = [p for p in r.stdout.split("\f") if p.strip()]
        for contrato, (bruto, descontos, liquido, fgts) in contratos.items():
            achadas = [p for p in paginas if NOME[contrato] in p]
            if len(achadas) != 1:
                erros.append(f"{compet}: {len(achadas)} página(s) de {NOME[contrato]}")
                continue
            p = " ".join(achadas[0].split())
            for rotulo, valor in (("Total de Vencimentos", bruto), ("Total de Descontos", descontos),
                                  ("Valor Líquido", liquido)):
                if f"{rotulo} {br(valor)}" not in p:
                    erros.append(f"{compet}, {NOME[contrato]}: sem \"{rotulo} {br(valor)}\"")
            if f"Pagamento: {pagamento}" not in p or f"Competência: {compet[:2]}/{compet[2:]}" not in p:
                erros.append(f"{compet}, {NOME[contrato]}: sem a competência e o pagamento {pagamento}")
            # The bases' row under its heads: salary, INSS, FGTS base, FGTS of the month, ...
            bases = re.search(r"Dep\. IRRF ([\d.,]+) ([\d.,]+) ([\d.,]+) ([\d.,]+) ", p)
            if not bases or bases.group(4) != br(fgts):
                erros.append(f"{compet}, {NOME[contrato]}: FGTS do mês {bases.group(4) if bases else 'ausente'}, "
                             f"esperado {br(fgts)}")
        sem = [NOME[c] for c in (RITA, SERGIO) if c not in contratos and any(NOME[c] in p for p in paginas)]
        if sem:
            erros.append(f"{compet}: holerite de {', '.join(sem)}, que não tem líquido no mês")
    if erros:
        falha("holerites: " + "; ".join(erros[:5]))
    else:
        ok(f"holerites: os {len(HOLERITES)} meses, cada contrato com o bruto, os descontos, o líquido e o FGTS "
           "calculados à mão")


def ler_esocial(pasta):
    """The events of the folder by their transaction (the number in the file's name)."""
    eventos = []
    for a in glob.glob(os.path.join(pasta, "**", "*.xml"), recursive=True):
        m = re.search(r"_(\d{12})_Envio\.xml$", a)
        if m:
            ev = verificar.Evento(a)
            ev.transacao = int(m.group(1))
            ev.sigla = verificar.TIPOS.get(ev.tipo, ev.tipo)
            eventos.append(ev)
    return sorted(eventos, key=lambda e: e.transacao)


def verificar_esocial_do_ano(pasta):
    eventos = ler_esocial(pasta)
    cpf_contrato = {v: k for k, v in CPF.items()}
    tipos_rubrica, rubricas, erros = {}, {}, []
    for ev in eventos:
        if ev.sigla == "S-1010":
            for i in achar(ev.evento, "ideRubrica"):
                codigo = texto(i, "codRubr")
                dados = achar(ev.evento, "dadosRubrica")
                tipos_rubrica[codigo] = texto(dados[0], "tpRubr") if dados else ""
                rubricas[codigo] = (ev, dados[0] if dados else None)
    # Earnings of each demonstrative.
    lidas = {}
    for ev in (e for e in eventos if e.sigla == "S-1200"):
        contrato = cpf_contrato.get(texto(ev.evento, "cpfTrab"), "?")
        for d in achar(ev.evento, "dmDev"):
            soma = sum((dec(texto(i, "vrRubr")) for i in achar(d, "itensRemun")
                        if tipos_rubrica.get(texto(i, "codRubr")) == "1"), D(0))
            lidas[(contrato, texto(ev.evento, "perApur"), texto(d, "ideDmDev"))] = f"{soma:.2f}"
    esperadas = {k: f"{D(v):.2f}" for k, v in REMUNERACAO.items()}
    if lidas != esperadas:
        dif = sorted(set(lidas.items()) ^ set(esperadas.items()))
        erros.append("S-1200 (demonstrativo: proventos) diferentes do calculado à mão: " + ", ".join(map(str, dif[:4])))
    pagos = {}
    for ev in (e for e in eventos if e.sigla == "S-1210"):
        contrato = cpf_contrato.get(texto(ev.evento, "cpfBenef"), "?")
        for p in achar(ev.evento, "infoPgto"):
            pagos[(contrato, texto(ev.evento, "perApur"), texto(p, "dtPgto"), texto(p, "ideDmDev"))] = \
                f"{dec(texto(p, 'vrLiq')):.2f}"
    esperados = {k: f"{D(v):.2f}" for k, v in PAGAMENTOS.items()}
    if pagos != esperados:
        dif = sorted(set(pagos.items()) ^ set(esperados.items()))
        erros.append("S-1210 (pagamento: líquido) diferentes do calculado à mão: " + ", ".join(map(str, dif[:4])))
    desligamentos = [e for e in eventos if e.sigla == "S-2299"]
    if len(desligamentos) != 1:
        erros.append(f"{len(desligamentos)} S-2299; esperado 1, o de Sérgio")
    else:
        ev = desligamentos[0]
        data, motivo, verbas = DESLIGAMENTO
        lidas = {texto(i, "codRubr"): f"{dec(texto(i, 'vrRubr')):.2f}" for i in achar(ev.evento, "detVerbas")}
        if (texto(ev.evento, "cpfTrab"), texto(ev.evento, "dtDeslig"), texto(ev.evento, "mtvDeslig")) != (
                CPF[SERGIO], data, motivo) or lidas != {k: f"{D(v):.2f}" for k, v in verbas.items()}:
            erros.append(f"S-2299: {texto(ev.evento, 'dtDeslig')}, motivo {texto(ev.evento, 'mtvDeslig')}, verbas "
                         f"{lidas}; esperado {data}, {motivo}, {verbas}")
    codigo, campos = RUBRICA_DO_ESCRITORIO
    if codigo not in rubricas or rubricas[codigo][1] is None:
        erros.append(f"sem o S-1010 da rubrica {codigo} do escritório")
    else:
        lido = {c: texto(rubricas[codigo][1], c) for c in campos}
        if lido != campos:
            erros.append(f"S-1010 da rubrica {codigo}: {lido}, esperado {campos}")
    if erros:
        falha("eSocial do ano: " + "; ".join(erros))
    else:
        ok(f"eSocial do ano: os {len(REMUNERACAO)} demonstrativos (S-1200), os {len(PAGAMENTOS)} pagamentos (S-1210), "
           "o desligamento (S-2299) e a rubrica do escritório (S-1010) como calculados à mão")
    verificar_ordem(eventos)


def verificar_ordem(eventos):
    """eSocial takes the events in the order of their transactions and refuses one whose
    dependency came later: a rubric (S-1010) after an event that uses it, an admission
    (S-2200) after the worker's remuneration, a demonstrative paid (S-1210) before the
    remuneration (S-1200) or termination (S-2299) that declares it, a periodic event after
    its period's closing (S-1299)."""
    erros = []
    declarada, admitido, demonstrativo, fechado = {}, {}, {}, {}
    for ev in eventos:
        if ev.sigla == "S-1010":
            for i in achar(ev.evento, "ideRubrica"):
                declarada.setdefault(texto(i, "codRubr"), ev.transacao)
        elif ev.sigla == "S-2200":
            admitido.setdefault(texto(ev.evento, "cpfTrab"), ev.transacao)
        elif ev.sigla in ("S-1200", "S-2299"):
            cpf = texto(ev.evento, "cpfTrab")
            if cpf not in admitido:
                erros.append(f"{ev.nome}: antes da admissão (S-2200) do CPF {cpf}")
            for r in achar(ev.evento, "codRubr"):
                if (r.text or "").strip() not in declarada:
                    erros.append(f"{ev.nome}: a rubrica {r.text.strip()} é declarada (S-1010) depois")
            for d in achar(ev.evento, "dmDev"):
                demonstrativo.setdefault((cpf, texto(d, "ideDmDev")), ev.transacao)
        elif ev.sigla == "S-1210":
            cpf = texto(ev.evento, "cpfBenef")
            for p in achar(ev.evento, "infoPgto"):
                chave = (cpf, texto(p, "ideDmDev"))
                if chave not in demonstrativo:
                    erros.append(f"{ev.nome}: paga {chave[1]}, que nenhuma remuneração anterior declara")
        if ev.sigla in ("S-1200", "S-1210"):
            periodo = (texto(ev.evento, "indApuracao") or "1", texto(ev.evento, "perApur"))
            if periodo in fechado:
                erros.append(f"{ev.nome}: depois do fechamento (S-1299) de {periodo[1]}")
        if ev.sigla == "S-1299":
            fechado.setdefault((texto(ev.evento, "indApuracao") or "1", texto(ev.evento, "perApur")), ev.transacao)
    if erros:
        falha("eSocial, ordem de envio: " + "; ".join(erros[:5]))
    else:
        ok(f"eSocial, ordem de envio: os {len(eventos)} eventos na ordem das transações, cada um depois do que ele "
           "pede")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--arquivos", required=True)
    ap.add_argument("--xsd", required=True)
    ap.add_argument("--dados", required=True)
    ap.add_argument("--xmllint", default="xmllint")
    ap.add_argument("--pdftotext", default="pdftotext")
    a = ap.parse_args()
    dados = lambda nome: ler_csv(os.path.join(a.dados, nome))  # noqa: E731
    verificar_folha(a.dados)
    verificar_debitos(a.dados)
    verificar_banco(os.path.join(a.arquivos, "banco"))
    verificar_holerites(os.path.join(a.arquivos, "holerites"), a.pdftotext)
    # The last export holds the year: nothing was sent. The payments of the year, those paid by
    # January 2026 (January's payroll is paid in February).
    pasta = os.path.join(a.arquivos, "esocial", "2026-01")
    pagamentos = [l for l in dados("pagamentos.csv") if verificar.data_iso(l["DATAPGTO"]) < "2026-02-01"]
    verificar.verificar_esocial(pasta, a.xsd, a.xmllint, dados("contratos.csv"), pagamentos)
    verificar_esocial_do_ano(pasta)
    rescisoes = dados("folha_7.csv")
    campos = {(l.get("EMPRESA"), l.get("CONTRATO")): l for l in dados("trct.csv")}
    eventos = {(l.get("EMPRESA"), l.get("CONTRATO"), (l.get("EVENTO") or "").strip()): l.get("ESTRUTURA")
               for l in dados("trct_eventos.csv")}
    verificar.verificar_rescisao(os.path.join(a.arquivos, "rescisao"), rescisoes, campos, eventos, "12/2025")
    n = {k: sum(1 for r in verificar.RESULTADOS if r[0] == k) for k in ("ok", "FALHA", "pendente")}
    print(f"verificação do cliente: {n['ok']} ok, {n['FALHA']} falha(s), {n['pendente']} pendente(s)")
    return 1 if n["FALHA"] else 0


if __name__ == "__main__":
    sys.exit(main())
