#!/usr/bin/env python3
"""Reads back the files of the client the guide registers ("Cadastrar um
cliente": company 3, its first month 08/2025) as the receivers would, and
compares them with the payroll recorded in its database.

  cliente.py --arquivos PASTA --xsd PASTA --dados PASTA [--xmllint PROGRAMA] [--pdftotext PROGRAMA]

--arquivos: the client's files (esocial/, banco/ and the payslips' PDF);
--dados: the CSV files read from the database (folha.csv, the month's
payroll; fgts.csv, fgts_trabalhadores.csv and dctfweb.csv, its debits;
contratos.csv, the registration numbers).

Each check prints one line ("ok: ...", "FALHA: ..."); exit code 1 when any
check fails."""

import argparse
import glob
import os
import subprocess
import sys
from decimal import ROUND_DOWN, Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verificar  # noqa: E402
from verificar import dec, falha, ler_csv, ok  # noqa: E402

# The charges of FPAS 515 (commerce) on the month's base: the employer's
# part, the RAT of the activity (1 %, FAP 1.0000) and each third party.
ALIQUOTAS = {"1138": Decimal("20"), "1646": Decimal("1"), "1170": Decimal("2.5"), "1176": Decimal("0.2"),
             "1191": Decimal("1.0"), "1196": Decimal("1.5"), "1200": Decimal("0.6")}


def verificar_fgts(fgts, trabalhadores, folha):
    devido = sum((dec(l["FGTS"]) for l in folha), Decimal(0))
    cobrado = sum((dec(l["VALOR"]) for l in fgts if l["IMPOSTO"].strip() == "1000"), Decimal(0))
    if not fgts:
        falha("FGTS Digital: nenhum débito gravado")
    elif cobrado != devido:
        falha(f"FGTS Digital: débitos {cobrado:.2f}, FGTS da folha {devido:.2f}")
    else:
        ok(f"FGTS Digital: os débitos somam o FGTS da folha ({devido:.2f})")
    por = {l["CONTRATO"].strip(): dec(l["VALOR"]) for l in trabalhadores}
    erros = [f"contrato {l['CONTRATO']}: débito {por.get(l['CONTRATO'].strip(), Decimal(0)):.2f}, FGTS "
             f"{dec(l['FGTS']):.2f}" for l in folha if por.get(l["CONTRATO"].strip(), Decimal(0)) != dec(l["FGTS"])]
    if erros or len(por) != len(folha):
        falha("FGTS Digital: o débito de cada trabalhador difere do seu FGTS: " + "; ".join(erros))
    else:
        ok(f"FGTS Digital: o débito de cada um dos {len(por)} trabalhadores é o FGTS dele")


def verificar_dctfweb(dctfweb, folha):
    por = {l["IMPOSTO"].strip(): l for l in dctfweb}
    base = sum((dec(l["BRUTO"]) for l in folha), Decimal(0))
    inss = sum((dec(l["INSS"]) for l in folha), Decimal(0))
    erros = []
    if dec(por.get("1082", {}).get("VALOR")) != inss:
        erros.append(f"1082 {dec(por.get('1082', {}).get('VALOR')):.2f}, INSS descontado {inss:.2f}")
    for codigo, aliquota in ALIQUOTAS.items():
        # Each entity's share truncated at the cent, as the charges are recorded.
        esperado = (base * aliquota / 100).quantize(Decimal("0.01"), rounding=ROUND_DOWN)
        valor = dec(por.get(codigo, {}).get("VALOR"))
        if valor != esperado:
            erros.append(f"{codigo} {valor:.2f}, esperado {esperado:.2f} ({aliquota} % de {base:.2f})")
    if erros:
        falha("DCTFWeb: " + "; ".join(erros))
    else:
        ok(f"DCTFWeb: {len(por)} débitos, o INSS descontado ({inss:.2f}) e cada encargo sobre a base {base:.2f}")


def verificar_holerites(pasta, folha, pdftotext):
    pdfs = sorted(glob.glob(os.path.join(pasta, "*.pdf")))
    if not pdfs:
        falha("holerites: nenhum PDF")
        return
    texto = subprocess.run([pdftotext, "-layout", pdfs[0], "-"], capture_output=True, text=True).stdout
    def br(v):  # 2570.59 as the payslip prints it, 2.570,59
        return f"{dec(v):,.2f}".replace(",", "_").replace(".", ",").replace("_", ".")

    faltam = [l["NOME"] for l in folha
              if l["NOME"].strip() not in texto or "Valor Líquido" not in texto or br(l["LIQUIDO"]) not in texto]
    if faltam:
        falha(f"holerites: sem o nome ou o líquido de {', '.join(faltam)} em {os.path.basename(pdfs[0])}")
    else:
        ok(f"holerites: {os.path.basename(pdfs[0])} tem os {len(folha)} contratos com os seus líquidos")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--arquivos", required=True)
    ap.add_argument("--xsd", required=True)
    ap.add_argument("--dados", required=True)
    ap.add_argument("--xmllint", default="xmllint")
    ap.add_argument("--pdftotext", default="pdftotext")
    a = ap.parse_args()
    dados = lambda nome: ler_csv(os.path.join(a.dados, nome))  # noqa: E731
    folha = dados("folha.csv")
    if not folha:
        falha("folha: nenhum contrato calculado")
    # September's payment goes before September's closing, which comes with its payroll.
    verificar.verificar_esocial(os.path.join(a.arquivos, "esocial"), a.xsd, a.xmllint, dados("contratos.csv"),
                                abertos=("2025-09",))
    verificar.verificar_cnab(os.path.join(a.arquivos, "banco"), folha, "08/2025")
    verificar_fgts(dados("fgts.csv"), dados("fgts_trabalhadores.csv"), folha)
    verificar_dctfweb(dados("dctfweb.csv"), folha)
    verificar_holerites(a.arquivos, folha, a.pdftotext)
    return 1 if any(r[0] == "FALHA" for r in verificar.RESULTADOS) else 0


if __name__ == "__main__":
    sys.exit(main())
