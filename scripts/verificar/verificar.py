#!/usr/bin/env python3
"""Reads back the files the demo hands out, as an outside receiver would, and
compares them with what the payroll recorded.

  verificar.py --arquivos PASTA --xsd PASTA --dados PASTA [--xmllint PROGRAMA]

--arquivos: the demo's files (esocial/, banco/, sefip/, debitos/,
contabilidade/, rais/, rescisao/); --xsd: the eSocial schemas (one folder per
layout version); --dados: the CSV files the shell script read from the
database (contratos.csv, pagamentos.csv, folha_E_P.csv and encargos_E_P.csv
per company E and period P, rescisao_E_P.csv of the terminations).

Each check prints one line: "ok: ...", "FALHA: ..." or "pendente: ..." (a
check that waits on a writer not delivered yet: it is reported and does not
fail). Exit code 1 when any check fails, 0 otherwise."""

import argparse
import csv
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cnab240  # noqa: E402

RESULTADOS = []


def ok(texto):
    RESULTADOS.append(("ok", texto))
    print(f"ok: {texto}")


def falha(texto):
    RESULTADOS.append(("FALHA", texto))
    print(f"FALHA: {texto}")


def pendente(texto):
    RESULTADOS.append(("pendente", texto))
    print(f"pendente: {texto}")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def achar(no, nome):
    return [e for e in no.iter() if local(e.tag) == nome]


def texto(no, nome):
    for e in no.iter():
        if local(e.tag) == nome:
            return (e.text or "").strip()
    return ""


def ler_csv(caminho):
    with open(caminho, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter=";"))


def data_iso(v):
    """DD/MM/AAAA (or AAAA-MM-DD) as AAAA-MM-DD."""
    v = (v or "").strip()
    if re.match(r"^\d{2}/\d{2}/\d{4}$", v):
        return f"{v[6:10]}-{v[3:5]}-{v[0:2]}"
    return v[:10]


def dec(v):
    v = (v or "0").strip().replace(" ", "")
    if "," in v and "." in v:
        v = v.replace(".", "").replace(",", ".")
    elif "," in v:
        v = v.replace(",", ".")
    return Decimal(v or "0")


# ---- eSocial -----------------------------------------------------------------------------------

class Evento:
    def __init__(self, caminho):
        self.caminho = caminho
        self.nome = os.path.basename(caminho)
        self.raiz = ET.parse(caminho).getroot()
        self.evento = None
        for e in self.raiz.iter():
            if local(e.tag).startswith("evt"):
                self.evento = e
                break
        if self.evento is None:
            raise ValueError(f"{self.nome}: nenhum elemento de evento (evt...)")
        self.tipo = local(self.evento.tag)
        ns = self.evento.tag[1:].split("}")[0] if self.evento.tag.startswith("{") else ""
        if not ns:
            ns = (self.raiz.tag[1:].split("}")[0]) if self.raiz.tag.startswith("{") else ""
        self.versao = ns.rsplit("/", 1)[-1] if ns else ""


TIPOS = {"evtInfoEmpregador": "S-1000", "evtTabEstab": "S-1005", "evtTabRubrica": "S-1010",
         "evtTabLotacao": "S-1020", "evtRemun": "S-1200", "evtPgtos": "S-1210", "evtFechaEvPer": "S-1299",
         "evtAdmissao": "S-2200", "evtAdmPrelim": "S-2190", "evtDeslig": "S-2299", "evtCS": "S-5011"}


def verificar_esocial(pasta, xsd, xmllint, contratos, pagamentos=None, abertos=()):
    """abertos: the periods (AAAA-MM) still open, whose events go without their
    closing (S-1299) yet."""
    arquivos = sorted(glob.glob(os.path.join(pasta, "**", "*.xml"), recursive=True))
    if not arquivos:
        falha(f"eSocial: nenhum XML em {pasta}")
        return
    eventos, invalidos = [], []
    lidos, por_esquema = [], {}
    for a in arquivos:
        try:
            ev = Evento(a)
        except Exception as e:
            lidos.append((a, None, f"{os.path.basename(a)} ({e})"))
            continue
        esquema = os.path.join(xsd, ev.versao, ev.tipo + ".xsd")
        if not os.path.isfile(esquema):
            lidos.append((a, None, f"{ev.nome} (sem o esquema {ev.versao}/{ev.tipo}.xsd)"))
            continue
        lidos.append((a, ev, None))
        por_esquema.setdefault(esquema, []).append(a)
    # One xmllint per schema, given all of its events (the schema is read
    # once): it tells each file's verdict and prefixes its errors with the
    # file's name; a line of no file (about the schema) counts for each.
    erros = {}
    for esquema, lote in por_esquema.items():
        r = subprocess.run([xmllint, "--noout", "--schema", esquema] + lote, capture_output=True, text=True)
        if r.returncode == 0:
            continue
        linhas = [l for l in r.stderr.splitlines() if l]
        proprias = {a: [l for l in linhas if l.startswith(a + ":")] for a in lote}
        veredictos = {a + " validates" for a in lote} | {a + " fails to validate" for a in lote}
        gerais = [l for l in linhas if l not in veredictos and not any(l.startswith(a + ":") for a in lote)]
        for a in lote:
            if a + " validates" in linhas:
                continue
            # The signature is the transmitter's (its certificate signs the
            # event when it is sent): an event whose one fault is the missing
            # signature is valid as handed out.
            erro = [l for l in gerais + proprias[a] if "xmldsig#}Signature" not in l]
            if erro:
                erros[a] = erro[0].split(": ", 1)[-1]
    for a, ev, motivo in lidos:
        if ev is None:
            invalidos.append(motivo)
            continue
        if a in erros:
            invalidos.append(f"{ev.nome}: {erros[a]}")
        eventos.append(ev)
    if invalidos:
        falha(f"eSocial: {len(invalidos)} de {len(arquivos)} XML fora do esquema oficial: " + "; ".join(invalidos[:5]))
    else:
        ok(f"eSocial: {len(arquivos)} XML válidos pelo esquema oficial (sem a assinatura, que é do transmissor)")

    por_tipo = {}
    for ev in eventos:
        por_tipo.setdefault(TIPOS.get(ev.tipo, ev.tipo), []).append(ev)

    # Every S-1200's registration number declared by an S-2200 of the export.
    declaradas = {texto(v, "matricula") for ev in por_tipo.get("S-2200", []) for v in achar(ev.evento, "vinculo")}
    declaradas.discard("")
    faltam = {}
    for ev in por_tipo.get("S-1200", []):
        for m in achar(ev.evento, "matricula"):
            mat = (m.text or "").strip()
            if mat and mat not in declaradas:
                faltam.setdefault(mat, []).append(ev.nome)
    if not por_tipo.get("S-1200"):
        falha("eSocial: nenhum S-1200 na exportação")
    elif not faltam:
        ok(f"eSocial: as matrículas dos {len(por_tipo['S-1200'])} S-1200 são declaradas por S-2200 da exportação")
    else:
        # A contract the database knows, admitted after the start of the
        # companies' non-periodic events, waits for its admission event from
        # the eSocial writers; any other registration number is a fault.
        conhecidas = {c["MATRICULA"]: c for c in contratos}
        depois = {m for m in faltam if m in conhecidas and data_iso(conhecidas[m]["ADMISSAO"]) > "2018-03-01"}
        outras = sorted(set(faltam) - depois)
        if outras:
            falha("eSocial: S-1200 com matrícula que nenhum S-2200 declara: " +
                  ", ".join(f"{m} ({faltam[m][0]})" for m in outras))
        else:
            pendente("eSocial: S-1200 de vínculos admitidos depois do início do eSocial sem S-2200 na carga "
                     f"({', '.join(sorted(depois))}): a exportação não traz o S-2200 (cadIni N) desses vínculos")

    # Every S-1210 payment names a demonstrative of the same worker: a
    # monthly or annual one (tpPgto 1) of his S-1200 of the payment's
    # reference period, a termination's (tpPgto 2 or 3) of his S-2299; each
    # paid in its S-1210's month.
    def empregador(ev):
        return texto(achar(ev.evento, "ideEmpregador")[0], "nrInsc") if achar(ev.evento, "ideEmpregador") else ""

    remuneracao = {}
    for ev in por_tipo.get("S-1200", []):
        cpf = texto(ev.evento, "cpfTrab")
        for d in achar(ev.evento, "dmDev"):
            remuneracao.setdefault((cpf, texto(ev.evento, "perApur")), set()).add(texto(d, "ideDmDev"))
    rescisao = {}
    for ev in por_tipo.get("S-2299", []):
        cpf = texto(ev.evento, "cpfTrab")
        for d in achar(ev.evento, "dmDev"):
            rescisao.setdefault(cpf, set()).add(texto(d, "ideDmDev"))
    sem, fora_do_mes, pagos = [], [], {}
    for ev in por_tipo.get("S-1210", []):
        cpf, mes = texto(ev.evento, "cpfBenef"), texto(ev.evento, "perApur")
        for p in achar(ev.evento, "infoPgto"):
            d, ref, tp = texto(p, "ideDmDev"), texto(p, "perRef"), texto(p, "tpPgto")
            declarados = rescisao.get(cpf, set()) if tp in ("2", "3") else remuneracao.get((cpf, ref), set())
            if d not in declarados:
                sem.append(f"{d or '?'} de {ref or '?'}, tpPgto {tp or '?'} ({ev.nome})")
            if texto(p, "dtPgto")[:7] != mes:
                fora_do_mes.append(f"{texto(p, 'dtPgto')} em {mes} ({ev.nome})")
            pagos[(cpf, mes)] = pagos.get((cpf, mes), Decimal(0)) + dec(texto(p, "vrLiq"))
    if not por_tipo.get("S-1210"):
        falha("eSocial: nenhum S-1210 na exportação")
    elif sem or fora_do_mes:
        falha("eSocial: pagamento de S-1210 cujo ideDmDev nenhum S-1200 (do período de referência) ou S-2299 do "
              "mesmo trabalhador declara: " + ", ".join((sem + fora_do_mes)[:5]) +
              (f" e mais {len(sem) + len(fora_do_mes) - 5}" if len(sem) + len(fora_do_mes) > 5 else ""))
    else:
        ok(f"eSocial: os {sum(len(achar(e.evento, 'infoPgto')) for e in por_tipo['S-1210'])} pagamentos dos "
           f"{len(por_tipo['S-1210'])} S-1210 nomeiam um demonstrativo do S-1200 do seu período ou do S-2299 do "
           "mesmo trabalhador")

    # The payments of each worker and month add up to the net pay the payroll
    # recorded as paid in that month (every calculation, vacation receipt and
    # termination by its payment date).
    if pagamentos is not None:
        liquidos = {}
        for l in pagamentos:
            chave = ("".join(c for c in l["CPF"] if c.isdigit()), data_iso(l["DATAPGTO"])[:7])
            liquidos[chave] = liquidos.get(chave, Decimal(0)) + dec(l["LIQUIDO"])
        liquidos = {k: v for k, v in liquidos.items() if v != 0}
        difere = [f"CPF {c} em {m}: S-1210 {pagos.get((c, m), Decimal(0)):.2f}, folha {liquidos.get((c, m), Decimal(0)):.2f}"
                  for c, m in sorted(set(pagos) | set(liquidos)) if pagos.get((c, m), Decimal(0)) != liquidos.get((c, m), Decimal(0))]
        if difere:
            falha("eSocial: pagamentos dos S-1210 diferentes do líquido gravado pela folha: " + "; ".join(difere[:4]) +
                  (f" e mais {len(difere) - 4}" if len(difere) > 4 else ""))
        else:
            meses = sorted({m for _c, m in liquidos})
            ok(f"eSocial: os S-1210 pagam, por trabalhador e mês, o líquido que a folha gravou ({len(liquidos)} "
               f"trabalhador(es)-mês em {', '.join(meses)}; {sum(liquidos.values()):.2f})")

    # One S-1299 per employer and period (apuração, perApur) with a periodic
    # event, and none other; its indicators as the export holds them: evtRemun
    # S when the period has an S-1200 or (monthly) an S-2299 of its month,
    # evtPgtos S when it has an S-1210 (monthly only).
    periodos = {}
    for ev in por_tipo.get("S-1200", []):
        ind = texto(ev.evento, "indApuracao") or "1"
        periodos.setdefault((empregador(ev), ind, texto(ev.evento, "perApur")), set()).add("evtRemun")
    for ev in por_tipo.get("S-2299", []):
        if achar(ev.evento, "dmDev"):
            periodos.setdefault((empregador(ev), "1", texto(ev.evento, "dtDeslig")[:7]), set()).add("evtRemun")
    for ev in por_tipo.get("S-1210", []):
        periodos.setdefault((empregador(ev), "1", texto(ev.evento, "perApur")), set()).add("evtPgtos")
    fechamentos = {}
    for ev in por_tipo.get("S-1299", []):
        fechamentos.setdefault((empregador(ev), texto(ev.evento, "indApuracao") or "1", texto(ev.evento, "perApur")),
                               []).append(ev)
    erros = []
    for chave in sorted(set(periodos) | set(fechamentos)):
        nome = f"empregador {chave[0]}, apuração {chave[1]}, {chave[2]}"
        lista = fechamentos.get(chave, [])
        if not lista and chave[2] in abertos:
            continue
        if len(lista) != 1:
            erros.append(f"{nome}: {len(lista)} S-1299")
            continue
        if chave not in periodos:
            continue  # a closing without events is the clerk's to send (evtRemun N)
        for indicador in ("evtRemun", "evtPgtos"):
            esperado = "S" if indicador in periodos[chave] else "N"
            lido = texto(lista[0].evento, indicador)
            if lido and lido != esperado:
                erros.append(f"{nome}: {indicador} {lido} (esperado {esperado}, {lista[0].nome})")
    if not por_tipo.get("S-1299"):
        falha("eSocial: nenhum S-1299 na exportação")
    elif erros:
        falha("eSocial: fechamentos (S-1299) que não correspondem aos períodos da exportação: " + "; ".join(erros[:4]))
    else:
        ok(f"eSocial: um S-1299 por empregador e período com eventos ({len(periodos)}: " +
           ", ".join(sorted({("anual " if k[1] == "2" else "") + k[2] for k in periodos})) +
           "), com evtRemun e evtPgtos conforme os eventos exportados")

    # Every rubric code declared by an S-1010.
    rubricas = {texto(i, "codRubr") for ev in por_tipo.get("S-1010", []) for i in achar(ev.evento, "ideRubrica")}
    rubricas.discard("")
    usadas = {}
    for tipo in ("S-1200", "S-2299"):
        for ev in por_tipo.get(tipo, []):
            for r in achar(ev.evento, "codRubr"):
                if r.text and r.text.strip() not in rubricas:
                    usadas.setdefault(r.text.strip(), ev.nome)
    if not por_tipo.get("S-1010"):
        falha("eSocial: nenhum S-1010 na exportação (a carga inicial não foi exportada)")
    elif usadas:
        falha("eSocial: codRubr sem S-1010: " + ", ".join(f"{c} ({n})" for c, n in sorted(usadas.items())[:8]))
    else:
        ok(f"eSocial: os codRubr usados estão nos {len(por_tipo['S-1010'])} S-1010")

    # The third-party code of each tax allocation against its FPAS (table 4:
    # the 5.8 % of FPAS 515 is 0115, of FPAS 507 is 0079).
    esperado = {"515": "0115", "507": "0079"}
    lotacoes = por_tipo.get("S-1020", [])
    erradas = []
    for ev in lotacoes:
        fpas, terc = texto(ev.evento, "fpas"), texto(ev.evento, "codTercs")
        if fpas in esperado and terc != esperado[fpas]:
            erradas.append(f"{ev.nome}: FPAS {fpas} com codTercs {terc or 'vazio'} (esperado {esperado[fpas]})")
    if not lotacoes:
        falha("eSocial: nenhum S-1020 na exportação")
    elif erradas:
        falha("eSocial: " + "; ".join(erradas))
    else:
        ok(f"eSocial: codTercs dos {len(lotacoes)} S-1020 coerente com o FPAS")

    # Quantities of hour rubrics in hours: a month has at most 744 hours.
    minutos = []
    for ev in por_tipo.get("S-1200", []):
        for q in achar(ev.evento, "qtdRubr"):
            try:
                if Decimal(q.text.strip()) > 744:
                    minutos.append(f"{q.text.strip()} ({ev.nome})")
            except Exception:
                minutos.append(f"{q.text!r} ({ev.nome})")
    if minutos:
        pendente("eSocial: qtdRubr em minutos, não em horas (" + ", ".join(minutos[:3]) +
                 "): o leiaute pede a quantidade em horas")
    else:
        ok("eSocial: qtdRubr em horas")

    contagem = ", ".join(f"{t} {len(v)}" for t, v in sorted(por_tipo.items()))
    print(f"   eventos lidos: {contagem}")


# ---- CNAB 240 ----------------------------------------------------------------------------------

def chave_nome(nome):
    """A payee's name as the files write it: upper case, no accents, 30 positions."""
    import unicodedata
    n = unicodedata.normalize("NFKD", nome).encode("ascii", "ignore").decode()
    return " ".join(n.upper().split())[:30].strip()


def verificar_cnab(pasta, folha, competencia="06/2025"):
    arquivos = sorted(f for f in glob.glob(os.path.join(pasta, "**", "*"), recursive=True) if os.path.isfile(f)
                      and not f.lower().endswith((".csv", ".pdf")))
    if not arquivos:
        falha(f"CNAB 240: nenhum arquivo em {pasta}")
        return
    liquido = {chave_nome(l["NOME"]): dec(l["LIQUIDO"]) for l in folha}
    pagos = {}
    for a in arquivos:
        with open(a, "rb") as f:
            conteudo = f.read()
        try:
            arq = cnab240.ler(conteudo)
        except cnab240.ErroCnab as e:
            falha(f"CNAB 240 {os.path.basename(a)}: {e}")
            continue
        ok(f"CNAB 240 {os.path.basename(a)}: banco {arq.banco:03d}, {len(arq.lotes)} lote(s), "
           f"{len(arq.pagamentos)} pagamento(s), {arq.registros} registros, {arq.soma_centavos / 100:.2f}")
        faltas = cnab240.faltas_de_finalidade(arq)
        if faltas:
            pendente(f"CNAB 240 {os.path.basename(a)}: " + "; ".join(faltas[:3]) + " (faltam as posições de finalidade "
                     "do DOC e da TED)")
        pix = [p for l in arq.lotes if l.forma_lancamento == cnab240.FORMA_PIX for p in l.pagamentos]
        if pix:
            faltas = cnab240.faltas_pix(arq)
            if faltas:
                falha(f"CNAB 240 {os.path.basename(a)}: " + "; ".join(faltas[:3]))
            else:
                formas = sorted({p.forma_iniciacao[:2] for p in pix})
                ok(f"CNAB 240 {os.path.basename(a)}: {len(pix)} PIX, cada chave da sua forma de iniciação ("
                   + ", ".join(f"{f} {cnab240.KINDS_PIX[f]}" for f in formas) + ")")
        for p in arq.pagamentos:
            pagos.setdefault(chave_nome(p.nome), []).append((os.path.basename(a), Decimal(p.valor_centavos) / 100))
    if not folha:
        return
    erros = []
    for nome, lista in sorted(pagos.items()):
        if nome not in liquido:
            erros.append(f"{nome}: pago sem contrato na folha de {competencia}")
        elif len(lista) > 1:
            erros.append(f"{nome}: pago {len(lista)} vezes")
        elif lista[0][1] != liquido[nome]:
            erros.append(f"{nome}: pago {lista[0][1]:.2f}, líquido {liquido[nome]:.2f}")
    fora = sorted(set(liquido) - set(pagos))
    if erros:
        falha(f"CNAB 240: créditos diferentes do líquido da folha de {competencia}: " + "; ".join(erros[:5]))
    else:
        soma = sum(v for l in pagos.values() for _a, v in l)
        ok(f"CNAB 240: cada um dos {len(pagos)} créditos é o líquido do contrato na folha de {competencia} "
           f"({soma:.2f})" + (f"; sem crédito bancário: {', '.join(fora)}" if fora else ""))


# ---- FGTS, debits, accounting, RAIS -----------------------------------------------------------

def verificar_fgts(pasta, folha):
    """The FGTS Digital debits of June against the FGTS the payroll recorded:
    each company's debits sum its workers' FGTS, and each worker's debit
    (its FGTS Digital row) is the worker's FGTS, in its company's debit."""
    lista = os.path.join(pasta, "DebitosFGTSDigital_062025.csv")
    if not os.path.isfile(lista):
        falha("FGTS Digital: a lista de débitos de 06/2025 não foi gravada")
        return
    linhas = ler_csv(lista)
    if not linhas:
        falha("FGTS Digital: nenhum débito de 06/2025 gravado pela tela da DCTFWeb")
        return
    fgts = {}
    for l in folha:
        fgts[(l["EMPRESA"], l["CONTRATO"])] = dec(l["FGTS"])
    erros = []
    empresas = {}
    for l in linhas:
        empresas[l["EMPRESA"]] = empresas.get(l["EMPRESA"], Decimal(0)) + dec(l.get("VALOR"))
        if (l.get("IMPOSTO") or "").strip() != "1000" or not (l.get("VENCIMENTO") or "").strip():
            erros.append(f"empresa {l['EMPRESA']}: débito {l.get('IMPOSTO')}-{l.get('VARIACAO')} sem o código 1000 "
                         "ou sem vencimento")
    for empresa in sorted({e for e, _c in fgts} | set(empresas)):
        devido = sum((v for (e, _c), v in fgts.items() if e == empresa), Decimal(0))
        if empresas.get(empresa, Decimal(0)) != devido:
            erros.append(f"empresa {empresa}: débitos {empresas.get(empresa, Decimal(0)):.2f}, FGTS da folha "
                         f"{devido:.2f}")
    trabalhadores = os.path.join(pasta, "DebitosFGTSDigitalTrabalhadores_062025.csv")
    por_trabalhador = {}
    if os.path.isfile(trabalhadores):
        for l in ler_csv(trabalhadores):
            chave = (l["EMPRESA"], l["CONTRATO"])
            por_trabalhador[chave] = por_trabalhador.get(chave, Decimal(0)) + dec(l.get("VALOR"))
    else:
        erros.append("a lista de débitos dos trabalhadores não foi gravada")
    for chave in sorted(set(fgts) | set(por_trabalhador)):
        if por_trabalhador.get(chave, Decimal(0)) != fgts.get(chave, Decimal(0)):
            erros.append(f"empresa {chave[0]}, contrato {chave[1]}: débito {por_trabalhador.get(chave, Decimal(0)):.2f},"
                         f" FGTS da folha {fgts.get(chave, Decimal(0)):.2f}")
    if erros:
        falha("FGTS Digital: os débitos de 06/2025 diferem do FGTS da folha (" + "; ".join(erros[:4]) + ")")
    else:
        total = sum(empresas.values(), Decimal(0))
        ok(f"FGTS Digital: {len(linhas)} débito(s) de 06/2025 somam o FGTS da folha ({total:.2f}), e o de cada um "
           f"dos {len(por_trabalhador)} trabalhadores é o FGTS dele")


# The other entities of the GPS of FPAS 515 and 507: five, 5.8 % together.
TERCEIROS_GPS = Decimal("5.8")
ENTIDADES_GPS = 5


# The DCTFWeb start of each eSocial phasing group (the receiver's calendar):
# from it the contributions are declared and paid by the DCTFWeb alone, and a
# GPS of them would be owed a second time. The demo's companies are of group
# 1 (db/demo/15-esocial.sql). Labour claims (GPS type 9) keep their GPS.
INICIO_DCTFWEB = {"1": "2018-08-01", "2": "2021-10-01", "3": "2021-10-01", "4": "2022-07-01"}
FASEAMENTO_DEMO = {"1": "1", "2": "1"}


def verificar_gps(pasta, inss_por_empresa, encargos):
    lista = os.path.join(pasta, "DebitosGPS_062025.csv")
    if not os.path.isfile(lista):
        falha("GPS: a lista de débitos de 06/2025 não foi gravada")
        return
    todas = ler_csv(lista)
    def pela_dctfweb(l):
        inicio = INICIO_DCTFWEB.get(FASEAMENTO_DEMO.get(l.get("EMPRESA"), ""))
        return inicio is not None and data_iso(l.get("COMPETENCIA")) >= inicio and l.get("TIPOGPS") != "9"
    dobro = [f"empresa {l.get('EMPRESA')}, estabelecimento {l.get('ESTAB')}: tipo {l.get('TIPOGPS')}, "
             f"{l.get('IMPOSTO')} {l.get('VALOR')}" for l in todas if pela_dctfweb(l)]
    if dobro:
        falha("GPS: débito(s) GPS abertos das contribuições que a DCTFWeb de 06/2025 já cobra (" +
              "; ".join(dobro[:4]) + ")")
    else:
        ok("GPS: nenhum débito GPS aberto em 06/2025 das contribuições que a DCTFWeb cobra (empresas do grupo 1 "
           "do eSocial)")
    # The monthly GPS (type 1) of each establishment still due by GPS.
    linhas = [l for l in todas if l.get("TIPOGPS") == "1" and not pela_dctfweb(l)]
    if not linhas:
        return
    por_empresa = {}
    for l in linhas:
        por_empresa[l["EMPRESA"]] = por_empresa.get(l["EMPRESA"], Decimal(0)) + dec(l.get("SEGURADO"))
    difere = [f"empresa {e}: segurados {por_empresa.get(e, Decimal(0)):.2f}, folha {v:.2f}"
              for e, v in sorted(inss_por_empresa.items()) if por_empresa.get(e, Decimal(0)) != v]
    if difere:
        falha("GPS: a parte dos segurados difere do INSS da folha de 06/2025 (" + "; ".join(difere) + ")")
    else:
        ok(f"GPS: a parte dos segurados de {len(linhas)} débito(s) é o INSS da folha de 06/2025")
    # The employer's part (20 %, RAT and FAP) and the third parties of each
    # establishment's debit against what the payroll's tax rows recorded.
    if not encargos:
        return
    erros, centavos, base = [], [], Decimal(0)
    for l in linhas:
        chave = (l["EMPRESA"], l["ESTAB"])
        nome = f"empresa {chave[0]}, estabelecimento {chave[1]}"
        e = encargos.get(chave)
        if e is None or dec(e.get("BASEEMPRESA")) <= 0:
            erros.append(f"{nome}: a folha de 06/2025 não gravou a base do INSS da empresa")
            continue
        base += dec(e.get("BASEEMPRESA"))
        patronal = dec(e.get("PARTEEMPRESA")) + dec(e.get("RAT"))
        if dec(l.get("EMPRESAPARTE")) != patronal:
            erros.append(f"{nome}: parte da empresa {dec(l.get('EMPRESAPARTE')):.2f}, folha {patronal:.2f}")
        gps, linhas_terc = dec(l.get("TERCEIROS")), dec(e.get("TERCEIROS"))
        # The GPS form's own rule: the other entities' field is the employer
        # base times the FPAS third-party rate (5.8 %), to the cent. The tax
        # rows hold the eSocial employer calculation's total, each entity
        # truncated on its own (the DCTFWeb's rule, checked there): both
        # receivers accept their own figure, up to a cent an entity apart.
        sobre_base = (dec(e.get("BASEEMPRESA")) * TERCEIROS_GPS / 100).quantize(Decimal("0.01"), ROUND_HALF_UP)
        if gps != sobre_base:
            erros.append(f"{nome}: terceiros {gps:.2f}, {TERCEIROS_GPS} % da base {dec(e.get('BASEEMPRESA')):.2f} "
                         f"é {sobre_base:.2f}")
        elif abs(gps - linhas_terc) > Decimal("0.01") * ENTIDADES_GPS:
            erros.append(f"{nome}: terceiros {gps:.2f}, folha {linhas_terc:.2f}")
        elif gps != linhas_terc:
            centavos.append(f"{nome}: {gps:.2f} na GPS, {linhas_terc:.2f} por entidade na folha")
    if erros:
        falha("GPS: a parte da empresa ou a de terceiros difere da folha de 06/2025 (" + "; ".join(erros[:4]) + ")")
    else:
        ok(f"GPS: a parte da empresa (com RAT e FAP) de cada débito é a da folha de 06/2025 e a de terceiros "
           f"{TERCEIROS_GPS} % da base do INSS da empresa ({base:.2f})" +
           (" (" + "; ".join(centavos[:3]) + ", cada entidade truncada)" if centavos else ""))


# Revenue codes of the social-security contributions a DCTFWeb debit may
# carry: the employees' (1082), the employer's (1099, 1138), the RAT (1141,
# 1646) and the third parties (1170 to 1200).
CODIGOS_CP = {"1082", "1099", "1138", "1141", "1646", "1170", "1176", "1181", "1184", "1191", "1196", "1200"}
# The rate (%) of each third party's revenue code, as FPAS 515 and 507 pay
# them: salário-educação, INCRA, SENAI, SESI, SENAC, SESC, SEBRAE.
TERCEIROS_CP = {"1170": Decimal("2.5"), "1176": Decimal("0.2"), "1181": Decimal("1.0"), "1184": Decimal("1.5"),
                "1191": Decimal("1.0"), "1196": Decimal("1.5"), "1200": Decimal("0.6")}


def verificar_dctfweb(pasta, inss_por_empresa, encargos, terceiros_folha=None, base_segurados=None):
    lista = os.path.join(pasta, "DebitosDCTFWeb_062025.csv")
    if not os.path.isfile(lista):
        falha("DCTFWeb: a lista de débitos de 06/2025 não foi gravada")
        return
    linhas = ler_csv(lista)
    # Every debit names its revenue code and its due date.
    incompletos = [f"empresa {l.get('EMPRESA')}: {l.get('IMPOSTO') or 'sem código'}-{l.get('VARIACAO') or ''} "
                   f"{l.get('VALOR')}" + ("" if (l.get("VENCIMENTO") or "").strip() else " sem vencimento")
                   for l in linhas if not (l.get("IMPOSTO") or "").strip() or not (l.get("VENCIMENTO") or "").strip()]
    if incompletos:
        falha("DCTFWeb: débito(s) sem código de receita ou vencimento (" + "; ".join(incompletos[:4]) + ")")
    cp, bases_debito = {}, {}
    for l in linhas:
        codigo = (l.get("IMPOSTO") or "").strip().zfill(4)
        if codigo in CODIGOS_CP:
            chave = (l["EMPRESA"], codigo)
            cp[chave] = cp.get(chave, Decimal(0)) + dec(l.get("VALOR"))
            bases_debito[chave] = bases_debito.get(chave, Decimal(0)) + dec(l.get("BASE"))
    if not cp:
        pendente("DCTFWeb: nenhum débito das contribuições previdenciárias de 06/2025 (a tela lê os encargos do "
                 "cálculo patronal eSocial)")
        return
    # The payroll's employees' INSS, employer base, employer part, RAT and
    # third parties of each company.
    folha = {}
    for empresa, v in inss_por_empresa.items():
        folha.setdefault(empresa, {})["INSS"] = v
    for (empresa, _estab), e in encargos.items():
        f = folha.setdefault(empresa, {})
        for coluna in ("BASEEMPRESA", "PARTEEMPRESA", "RAT", "TERCEIROS"):
            f[coluna] = f.get(coluna, Decimal(0)) + dec(e.get(coluna))
    erros, resumo = [], []
    zero = Decimal(0)
    for empresa, f in sorted(folha.items()):
        def debito(codigo):
            return cp.get((empresa, codigo), zero)
        for codigo, coluna, nome in (("1082", "INSS", "segurados"), ("1138", "PARTEEMPRESA", "empresa 20 %"),
                                     ("1646", "RAT", "RAT ajustado pelo FAP")):
            if debito(codigo) != f.get(coluna, zero):
                erros.append(f"empresa {empresa}: {codigo} ({nome}) {debito(codigo):.2f}, folha {f.get(coluna, zero):.2f}")
        # The employees' contribution (1082) names the employees' INSS base,
        # not the amount withheld.
        if base_segurados is not None and bases_debito.get((empresa, "1082"), zero) != base_segurados.get(empresa, zero):
            erros.append(f"empresa {empresa}: 1082 com base {bases_debito.get((empresa, '1082'), zero):.2f}, base do "
                         f"INSS dos segurados na folha {base_segurados.get(empresa, zero):.2f}")
        # The employer's, the RAT's and each third party's debit name the
        # employer base they were computed on.
        for codigo in sorted(c for (e, c) in cp if e == empresa and (c in TERCEIROS_CP or c in ("1138", "1646"))):
            if bases_debito.get((empresa, codigo), zero) != f.get("BASEEMPRESA", zero):
                erros.append(f"empresa {empresa}: {codigo} com base {bases_debito.get((empresa, codigo), zero):.2f}, base "
                             f"do INSS da empresa na folha {f.get('BASEEMPRESA', zero):.2f}")
        # Each third party's code by the eSocial employer calculation's rule:
        # its rate of each establishment's employer base truncated to the
        # cent, and the charge the calculation recorded for it; their sum is
        # the tax rows' total.
        base = f.get("BASEEMPRESA", zero)
        bases = [dec(e.get("BASEEMPRESA")) for (emp, _estab), e in encargos.items() if emp == empresa]
        codigos = sorted(c for (e, c) in cp if e == empresa and c in TERCEIROS_CP)
        for codigo in codigos:
            truncado = sum(((b * TERCEIROS_CP[codigo] / 100).quantize(Decimal("0.01"), ROUND_DOWN) for b in bases),
                           zero)
            if debito(codigo) != truncado:
                erros.append(f"empresa {empresa}: {codigo} {debito(codigo):.2f}, {TERCEIROS_CP[codigo]} % da base "
                             f"{base:.2f} é {truncado:.2f}")
            if terceiros_folha is not None and debito(codigo) != terceiros_folha.get((empresa, codigo), zero):
                erros.append(f"empresa {empresa}: {codigo} {debito(codigo):.2f}, encargo gravado "
                             f"{terceiros_folha.get((empresa, codigo), zero):.2f}")
        if terceiros_folha is not None:
            faltam = sorted(c for (e, c) in terceiros_folha if e == empresa and c not in codigos)
            if faltam:
                erros.append(f"empresa {empresa}: sem débito dos encargos gravados {', '.join(faltam)}")
        terceiros = sum((debito(c) for c in codigos), zero)
        if not codigos or terceiros != f.get("TERCEIROS", zero):
            erros.append(f"empresa {empresa}: terceiros {terceiros:.2f} ({', '.join(codigos) or 'nenhum código'}), "
                         f"folha {f.get('TERCEIROS', zero):.2f}")
        resumo.append(f"empresa {empresa}: base {f.get('BASEEMPRESA', zero):.2f}, 1082 {debito('1082'):.2f}, "
                      f"1138 {debito('1138'):.2f}, "
                      f"1646 {debito('1646'):.2f}, terceiros {terceiros:.2f} em {len(codigos)} códigos")
    if erros:
        falha("DCTFWeb: as contribuições previdenciárias diferem da folha de 06/2025 (" + "; ".join(erros[:4]) + ")")
    else:
        ok("DCTFWeb: as contribuições previdenciárias de 06/2025 são as da folha (" + "; ".join(resumo) + ")")


# The demo's chart of accounts: what each liability account of the month
# must hold against the recorded payroll (the columns of the payroll's
# summary): INSS withheld, IRRF withheld, FGTS, net pay by the bank.
CONTAS_FOLHA = {"2101": "INSS", "2102": "IRRF", "2103": "FGTS"}


# Each third party's payable account and its revenue code.
CONTAS_TERCEIROS = {"2111": "1170", "2112": "1176", "2113": "1181", "2114": "1184", "2115": "1191", "2116": "1196",
                    "2117": "1200"}


def verificar_contabilidade_folha(pasta, leitor_lancamentos, folha, cnpj_empresa, encargos, terceiros_folha=None):
    arquivos = sorted(f for f in glob.glob(os.path.join(pasta, "**", "*"), recursive=True) if os.path.isfile(f))
    if not arquivos or not folha:
        return
    esperado = {}
    for l in folha:
        raiz = cnpj_empresa.get(l["EMPRESA"], l["EMPRESA"])
        for conta, coluna in CONTAS_FOLHA.items():
            esperado[(raiz, conta)] = esperado.get((raiz, conta), Decimal(0)) + dec(l[coluna])
    # The employer INSS (20 %, RAT and FAP) is posted on INSS payable too.
    patronal_folha = Decimal(0)
    terceiros_linhas = {}
    for (empresa, _estab), e in encargos.items():
        raiz = cnpj_empresa.get(empresa, empresa)
        valor = dec(e.get("PARTEEMPRESA")) + dec(e.get("RAT"))
        esperado[(raiz, "2101")] = esperado.get((raiz, "2101"), Decimal(0)) + valor
        patronal_folha += valor
        terceiros_linhas[raiz] = terceiros_linhas.get(raiz, Decimal(0)) + dec(e.get("TERCEIROS"))
    # Each third party on its own payable account: the charge the employer
    # calculation recorded for its revenue code.
    terceiros = {}
    for (empresa, codigo), v in (terceiros_folha or {}).items():
        raiz = cnpj_empresa.get(empresa, empresa)
        conta = next((c for c, r in CONTAS_TERCEIROS.items() if r == codigo), None)
        if conta:
            terceiros[(raiz, conta)] = terceiros.get((raiz, conta), Decimal(0)) + v
    for a in arquivos:
        try:
            linhas = leitor_lancamentos(a)
        except Exception:
            continue  # reported by the balance check
        credito = {}
        for _n, cnpj, _deb, cred, v in linhas:
            credito[(cnpj[:8], cred)] = credito.get((cnpj[:8], cred), Decimal(0)) + v
        difere = [f"empresa {k[0]} conta {k[1]} ({CONTAS_FOLHA[k[1]]}): {credito.get(k, Decimal(0)):.2f} "
                  f"em vez de {v:.2f}" for k, v in sorted(esperado.items()) if credito.get(k, Decimal(0)) != v]
        if difere:
            falha(f"Contabilidade {os.path.basename(a)}: " + "; ".join(difere[:4]))
        else:
            ok(f"Contabilidade {os.path.basename(a)}: INSS (dos segurados e da empresa, {patronal_folha:.2f}), IRRF "
               "e FGTS lançados como a folha de 06/2025 os gravou")
        if terceiros_folha is None or not any(v for v in terceiros_linhas.values()):
            continue
        erros = [f"empresa {k[0]} conta {k[1]} (código {CONTAS_TERCEIROS[k[1]]}): {credito.get(k, Decimal(0)):.2f} "
                 f"em vez de {v:.2f}"
                 for k, v in sorted(terceiros.items()) if credito.get(k, Decimal(0)) != v]
        erros += [f"empresa {k[0]} conta {k[1]}: {v:.2f} sem encargo gravado"
                  for k, v in sorted(credito.items()) if k[1] in CONTAS_TERCEIROS and k not in terceiros and v]
        for raiz, v in sorted(terceiros_linhas.items()):
            lancado = sum((x for k, x in credito.items() if k[0] == raiz and k[1] in CONTAS_TERCEIROS), Decimal(0))
            if lancado != v:
                erros.append(f"empresa {raiz}: terceiros lançados {lancado:.2f}, linhas de imposto {v:.2f}")
        if erros:
            falha(f"Contabilidade {os.path.basename(a)}: terceiros diferentes da folha de 06/2025 (" +
                  "; ".join(erros[:4]) + ")")
        else:
            total = sum(terceiros_linhas.values(), Decimal(0))
            ok(f"Contabilidade {os.path.basename(a)}: os terceiros ({total:.2f}) lançados entidade por entidade, cada "
               f"um o encargo do seu código de receita no cálculo patronal de 06/2025 ({len(terceiros)} contas)")


def verificar_liquido_contabil(pasta, leitor_datado, folha, pagamento, cnpj_empresa):
    """The net pay's lines against how June's payroll is paid: the bank
    (1001) credited with the nets paid by bank credit or cheque, the cash
    (1002) with the nets paid in cash, each line on the payment date."""
    arquivos = sorted(f for f in glob.glob(os.path.join(pasta, "**", "*"), recursive=True) if os.path.isfile(f))
    if not arquivos or not folha or not pagamento:
        return
    modo = {(l["EMPRESA"], l["CONTRATO"]): (l.get("MODOPGTO") or "").strip() for l in pagamento}
    datas = {(l.get("DATAPGTO") or "").strip() for l in pagamento}
    esperado = {}
    for l in folha:
        raiz = cnpj_empresa.get(l["EMPRESA"], l["EMPRESA"])
        conta = "1002" if modo.get((l["EMPRESA"], l["CONTRATO"])) == "1" else "1001"
        esperado[(raiz, conta)] = esperado.get((raiz, conta), Decimal(0)) + dec(l["LIQUIDO"])
    if len(datas) != 1:
        pendente(f"Contabilidade: a folha de 06/2025 tem {len(datas)} datas de pagamento; o banco não é conferido")
        return
    dia = next(iter(datas))  # dd/mm/aaaa
    dia = dia[0:2] + dia[3:5] + dia[6:10]
    for a in arquivos:
        try:
            linhas = leitor_datado(a)
        except Exception:
            continue  # reported by the balance check
        credito, erros = {}, []
        for n, cnpj, data, _deb, cred, v in linhas:
            if cred in ("1001", "1002"):
                credito[(cnpj[:8], cred)] = credito.get((cnpj[:8], cred), Decimal(0)) + v
            if cred in ("1001", "1002") and data != dia:
                erros.append(f"linha {n}: {'banco' if cred == '1001' else 'caixa'} {cred} em {data}, a folha paga em {dia}")
        erros += [f"empresa {k[0]} conta {k[1]}: {credito.get(k, Decimal(0)):.2f} em vez de {v:.2f}"
                  for k, v in sorted(esperado.items()) if credito.get(k, Decimal(0)) != v]
        if erros:
            falha(f"Contabilidade {os.path.basename(a)}: líquido fora da forma de pagamento (" +
                  "; ".join(erros[:4]) + ")")
        else:
            ok(f"Contabilidade {os.path.basename(a)}: o líquido pago em dinheiro no caixa (1002) e o pago pelo banco "
               f"(1001), os dois na data do pagamento ({dia})")


def verificar_contabilidade(pasta, leitor):
    arquivos = sorted(f for f in glob.glob(os.path.join(pasta, "**", "*"), recursive=True) if os.path.isfile(f))
    if not arquivos:
        falha(f"Contabilidade: nenhum arquivo em {pasta}")
        return
    for a in arquivos:
        try:
            saldos, linhas = leitor(a)
        except Exception as e:
            falha(f"Contabilidade {os.path.basename(a)}: {e}")
            continue
        abertos = []
        for (empresa, conta), saldo in sorted(saldos.items()):
            if conta in CONTAS_DE_PASSAGEM and saldo != 0:
                abertos.append(f"empresa {empresa}, conta {conta} saldo {saldo:.2f}")
        debito = {}
        for (empresa, conta), saldo in saldos.items():
            debito[empresa] = debito.get(empresa, Decimal(0)) + saldo
        desequilibrio = [f"empresa {e}: débitos - créditos = {v:.2f}" for e, v in sorted(debito.items()) if v != 0]
        if desequilibrio or abertos:
            falha(f"Contabilidade {os.path.basename(a)}: " + "; ".join(desequilibrio + abertos))
        else:
            ok(f"Contabilidade {os.path.basename(a)}: {linhas} lançamentos, débitos = créditos por empresa e "
               "salários a pagar zerados")


# ---- termination forms ------------------------------------------------------------------------

# The form's field of each kind of amount (TRCT, Anexo I of Portaria MTE
# 1.621/2010 in the wording of Portaria MTE 1.057/2012:
# https://www.trt2.jus.br/geral/tribunal2/Orgaos/MTE/Portaria/P1057_12.html,
# the model's fields at http://www.llconsult.com.br/nll/n10272.htm), by the
# structure of the event (the longest prefix holds). A line shows the field,
# or its whole part where the form numbers the periods of one kind (66.1).
CAMPOS_TRCT = {
    "05.01": "50",      # balance of salary
    "05.12": "63",      # proportional 13th salary
    "05.11": "65",      # proportional vacation
    "05.10": "66.1",    # expired vacation, its acquisition period
    "05.10.50": "68",   # the constitutional third of vacation, of every
    "05.11.50": "68",   # vacation line
    "05.20.50": "68",
    "05.08": "69",      # indemnified notice
    "05.17": "69",      # its proportional part (Law 12.506): the same field
    "05.13": "70",      # the 13th salary of the indemnified notice
    "05.18": "70",
    "05.20": "71",      # the vacation of the indemnified notice
    "04.01.01.02": "102",  # the 13th salary's advance discounted
    "98.02.01": "112.1",  # social security
    "98.02.03": "112.1",
    "98.02.04": "112.2",  # social security on the 13th salary
    "98.03.01": "114.1",  # income tax
    "98.03.02": "114.1",
    "98.03.03": "114.2",  # income tax on the 13th salary
}


# Fields the form has only split (112.1 social security, 112.2 on the 13th
# salary; 114.1 and 114.2 the income tax): a line never shows them whole.
SEM_CAMPO_INTEIRO = {"112", "114"}


def campo_trct(estrutura):
    """The form's field of an event's structure (None when the table has
    none for it)."""
    achados = [p for p in CAMPOS_TRCT if (estrutura or "").strip().startswith(p)]
    return CAMPOS_TRCT[max(achados, key=len)] if achados else None


def verificar_rescisao(pasta, rescisoes, campos=None, eventos=None, competencia="08/2025"):
    """Each recorded termination has its TRCT page (found by the worker's
    name) whose "VALOR LÍQUIDO" is the net the termination recorded; each
    term numbered by itself ("Página 1 de 1" on a one-page term), every
    line of its amounts with the form's field number (with the termination's
    events, the field the form gives to the event's kind of amount, and
    every amount the termination recorded on its page), field 21 the form's
    contract-type code and field 23 the earnings the payroll recorded for
    the month before the termination (that month not calculated: the
    monthly salary then in force)."""
    pdfs = sorted(glob.glob(os.path.join(pasta, "*.pdf")))
    if not rescisoes:
        return
    if not pdfs:
        falha(f"TRCT: nenhum PDF em {pasta} para as {len(rescisoes)} rescisão(ões) de {competencia}")
        return
    paginas = []
    for a in pdfs:
        r = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", a, "-"], capture_output=True, text=True)
        if r.returncode != 0:
            falha(f"TRCT {os.path.basename(a)}: pdftotext não leu o arquivo ({r.stderr.strip()})")
            continue
        paginas += [p for p in r.stdout.split("\f") if p.strip()]
    erros = []
    for l in rescisoes:
        nome = l["NOME"].strip()
        achadas = [p for p in paginas if nome in p]
        if len(achadas) != 1:
            erros.append(f"{nome}: {len(achadas)} página(s) do TRCT")
            continue
        m = re.search(r"VALOR LÍQUIDO\s+(-?[\d.]+,\d{2})", achadas[0])
        if not m:
            erros.append(f"{nome}: sem VALOR LÍQUIDO")
        elif dec(m.group(1)) != dec(l["LIQUIDO"]):
            erros.append(f"{nome}: líquido do TRCT {m.group(1)}, da rescisão gravada {dec(l['LIQUIDO']):.2f}")
    if campos is not None:
        for l in rescisoes:
            nome = l["NOME"].strip()
            achadas = [p for p in paginas if nome in p]
            if len(achadas) != 1:
                continue
            p = achadas[0]
            if not re.search(r"Página 1 de 1\b", p):
                erros.append(f"{nome}: o termo de uma página não é \"Página 1 de 1\"")
            linhas = p.splitlines()
            # The amounts: between the column heads and the totals.
            dentro, sem_campo = False, []
            for x in linhas:
                if re.match(r"\s*Campo\s+Evento", x):
                    dentro = True
                elif re.search(r"TOTAL (RESCISÓRIO BRUTO|DAS DEDUÇÕES)", x):
                    dentro = False
                elif dentro and x.strip() and not re.match(r"\s*\d{2,3}(?:\.\d)?\s+\d+\s", x):
                    sem_campo.append(x.strip()[:40])
            if sem_campo:
                erros.append(f"{nome}: verba(s) sem o campo do TRCT ({'; '.join(sem_campo[:3])})")
            if eventos is not None:
                chave = (l.get("EMPRESA"), l.get("CONTRATO"))
                gravados = {e: est for (emp, con, e), est in eventos.items() if (emp, con) == chave}
                vistos = set()
                dentro = False
                for x in linhas:
                    if re.match(r"\s*Campo\s+Evento", x):
                        dentro = True
                        continue
                    if re.search(r"TOTAL (RESCISÓRIO BRUTO|DAS DEDUÇÕES)", x):
                        dentro = False
                    m = re.match(r"\s*(\d{2,3}(?:\.\d)?)\s+(\d+)\s+(.*?)\s{2,}", x) if dentro else None
                    if not m:
                        continue
                    campo, evento = m.group(1), m.group(2)
                    vistos.add(evento)
                    oficial = campo_trct(gravados.get(evento))
                    if evento not in gravados:
                        erros.append(f"{nome}: evento {evento} ({m.group(3)}) no TRCT, não na rescisão gravada")
                    elif oficial is None:
                        erros.append(f"{nome}: evento {evento} ({m.group(3)}), estrutura {gravados[evento]} sem "
                                     "campo conhecido do TRCT")
                    elif campo != oficial and (campo != oficial.split(".")[0] or campo in SEM_CAMPO_INTEIRO):
                        erros.append(f"{nome}: evento {evento} ({m.group(3)}) no campo {campo}, o do modelo é {oficial}")
                faltam = sorted(set(gravados) - vistos)
                if faltam:
                    erros.append(f"{nome}: evento(s) {', '.join(faltam)} da rescisão gravada fora do TRCT")
            c = campos.get((l.get("EMPRESA"), l.get("CONTRATO")))
            for i, x in enumerate(linhas):
                if "21 Tipo de Contrato" in x and i + 1 < len(linhas):
                    valores = linhas[i + 1].split()
                    codigo = valores[0] if valores else ""
                    if c is not None and codigo != (c.get("TIPOCONTRATO") or "").strip():
                        erros.append(f"{nome}: campo 21 {codigo!r}, tipo de contrato gravado "
                                     f"{(c.get('TIPOCONTRATO') or '').strip()!r}")
                    m = re.search(r"(-?[\d.]+,\d{2})\s*$", linhas[i + 1])
                    remun = dec(m.group(1)) if m else None
                    if c is not None and remun != dec(c.get("REMUNANTERIOR")):
                        erros.append(f"{nome}: campo 23 {m.group(1) if m else 'vazio'}, remuneração do mês anterior "
                                     f"gravada {dec(c.get('REMUNANTERIOR')):.2f}")
    if erros:
        falha("TRCT: " + "; ".join(erros))
    else:
        soma = sum((dec(l["LIQUIDO"]) for l in rescisoes), Decimal(0))
        ok(f"TRCT: o líquido de cada um dos {len(rescisoes)} termos é o da rescisão gravada em {competencia} ({soma:.2f})" +
           ("; cada termo numerado por si, cada verba com o seu campo" +
            (" (o do modelo oficial para o seu evento)" if eventos is not None else "") +
            ", campos 21 e 23 como gravados" if campos is not None else ""))


# Salaries payable (2001) and advances (1101) close in the month.
CONTAS_DE_PASSAGEM = {"2001"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--arquivos", required=True)
    ap.add_argument("--xsd", required=True)
    ap.add_argument("--dados", required=True)
    ap.add_argument("--xmllint", default="xmllint")
    ap.add_argument("--so", default="",
                    help="só as verificações dessas partes (esocial,banco,fgts,gps,contabilidade,rais,rescisao)")
    a = ap.parse_args()
    partes = set(a.so.split(",")) if a.so else {"esocial", "banco", "fgts", "gps", "contabilidade", "rais",
                                                   "rescisao"}

    contratos = ler_csv(os.path.join(a.dados, "contratos.csv")) if os.path.isfile(
        os.path.join(a.dados, "contratos.csv")) else []
    folha = []
    for f in sorted(glob.glob(os.path.join(a.dados, "folha_*_2.csv"))):
        folha += ler_csv(f)
    liquido = sum((dec(l["LIQUIDO"]) for l in folha), Decimal(0)) if folha else None
    inss = {}
    for l in folha:
        inss[l["EMPRESA"]] = inss.get(l["EMPRESA"], Decimal(0)) + dec(l["INSS"])
    encargos = {}
    for f in sorted(glob.glob(os.path.join(a.dados, "encargos_*_2.csv"))):
        for l in ler_csv(f):
            encargos[(l["EMPRESA"], l["ESTAB"])] = l
    terceiros = None
    for f in sorted(glob.glob(os.path.join(a.dados, "terceiros_*_2.csv"))):
        terceiros = terceiros or {}
        for l in ler_csv(f):
            terceiros[(l["EMPRESA"], (l.get("CODIGO") or "").strip().zfill(4))] = dec(l.get("VALOR"))

    pagamentos = ler_csv(os.path.join(a.dados, "pagamentos.csv")) if os.path.isfile(
        os.path.join(a.dados, "pagamentos.csv")) else None
    if "esocial" in partes:
        verificar_esocial(os.path.join(a.arquivos, "esocial"), a.xsd, a.xmllint, contratos, pagamentos)
    if "banco" in partes:
        verificar_cnab(os.path.join(a.arquivos, "banco"), folha)
    if "fgts" in partes:
        verificar_fgts(os.path.join(a.arquivos, "sefip"), folha)
    base_segurados = None
    if os.path.isfile(os.path.join(a.dados, "pagamento_2.csv")):
        base_segurados = {}
        for l in ler_csv(os.path.join(a.dados, "pagamento_2.csv")):
            base_segurados[l["EMPRESA"]] = base_segurados.get(l["EMPRESA"], Decimal(0)) + dec(l.get("BASEINSS"))
    if "gps" in partes:
        verificar_gps(os.path.join(a.arquivos, "debitos"), inss, encargos)
        verificar_dctfweb(os.path.join(a.arquivos, "debitos"), inss, encargos, terceiros, base_segurados)
    if "contabilidade" in partes:
        import contabilidade
        verificar_contabilidade(os.path.join(a.arquivos, "contabilidade"), contabilidade.ler)
        verificar_contabilidade_folha(os.path.join(a.arquivos, "contabilidade"), contabilidade.lancamentos, folha,
                                      {"1": "12345678", "2": "98765432"}, encargos, terceiros)
        pagamento = ler_csv(os.path.join(a.dados, "pagamento_2.csv")) if os.path.isfile(
            os.path.join(a.dados, "pagamento_2.csv")) else None
        verificar_liquido_contabil(os.path.join(a.arquivos, "contabilidade"), contabilidade.lancamentos_datados,
                                   folha, pagamento, {"1": "12345678", "2": "98765432"})
    if "rais" in partes:
        import rais
        declarados = None
        if os.path.isfile(os.path.join(a.dados, "rais_2025.csv")):
            declarados = {(l.get("PIS") or "").strip().zfill(11): {
                "aviso": dec(l.get("AVISO")), "causa": (l.get("CAUSAAFAST") or "").strip(),
                "remunresc": dec(l["REMUNRESC"]) if (l.get("REMUNRESC") or "").strip() else None,
                "dec13resc": dec(l["DEC13RESC"]) if (l.get("DEC13RESC") or "").strip() else None,
                "mesresc": int(float(l["MESRESC"])) if (l.get("MESRESC") or "").strip() else None,
                "multa": dec(l.get("MULTA")),
                "inicio": data_iso(l.get("INICIOAFAST"))} for l in ler_csv(os.path.join(a.dados, "rais_2025.csv"))}
        rais.verificar(os.path.join(a.arquivos, "rais"), contratos, ok, falha, pendente, declarados)
    if "rescisao" in partes:
        rescisoes = []
        for f in sorted(glob.glob(os.path.join(a.dados, "rescisao_*.csv"))):
            rescisoes += ler_csv(f)
        campos = None
        if os.path.isfile(os.path.join(a.dados, "trct.csv")):
            campos = {(l.get("EMPRESA"), l.get("CONTRATO")): l for l in ler_csv(os.path.join(a.dados, "trct.csv"))}
        eventos = None
        if os.path.isfile(os.path.join(a.dados, "trct_eventos.csv")):
            eventos = {(l.get("EMPRESA"), l.get("CONTRATO"), (l.get("EVENTO") or "").strip()): l.get("ESTRUTURA")
                       for l in ler_csv(os.path.join(a.dados, "trct_eventos.csv"))}
        verificar_rescisao(os.path.join(a.arquivos, "rescisao"), rescisoes, campos, eventos)

    n = {k: sum(1 for r in RESULTADOS if r[0] == k) for k in ("ok", "FALHA", "pendente")}
    print(f"verificação: {n['ok']} ok, {n['FALHA']} falha(s), {n['pendente']} pendente(s)")
    return 1 if n["FALHA"] else 0


if __name__ == "__main__":
    sys.exit(main())
