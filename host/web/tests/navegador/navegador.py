#!/usr/bin/env python3
"""The web interface in a headless Chromium (Debian's chromium, chromium-driver
and python3-selenium), as a clerk does the demo's month: log in, the menu and
its search, pick company and period (a panel open refilled at the
confirmation), run "Cálculo" and read the month's results, answer a screen's
question, print company 1's payslips to PDF (its text equal to the command
line's), export the bank file and read it back by position, export the vacation
receipts twice (the second run asks, naming the first file), generate and
export the eSocial XML and validate it against the official schemas, make
June's FGTS Digital and DCTFWeb debits (the server started with the demo's
configuration, FGTS Digital on), send a spreadsheet to the import screen, print
the TRCT from the termination work area, tick rows of a grid screen and press
its button, read a stored consultation, and pick two contracts in an item's
look-up and run the screen with them, enter overtime in hours through the
grid of previous periods' postings and the bulk variable events (the event
picked in its look-up, ranges of events) and read both on the recalculated
payslip. Only the selection is filled for the items that name the company,
period or competence. Then, on servers under TLS of their own (on loopback,
and on the machine's own address when it has one), the "__Host-" session
cookie against a page of another port that plants another's session.

  navegador.py --folha BIN --plugin SO [--plugin SO ...] [--capturas PASTA] [--casos A,B] [--tls]

With --capturas, the pages the guide shows (docs/guia/interface-web.md) are
saved there as PNG files while the cases pass.

Each case saves a screenshot and the page's HTML into $FOLHA_NAVEGADOR_FALHAS
(default: the system's temporary folder) when it fails. Exit code: 0 all
passed, 1 a case failed, 77 (skipped) when Chromium or Selenium is missing.
"""
import argparse
import http.server
import json
import threading
import urllib.request
import base64
import datetime
import io
import os
import re
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import traceback
import zipfile

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.support import expected_conditions as EC
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    print("navegador: python3-selenium ausente; teste pulado")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver")
SENHA = "senha-do-navegador-1"
SENHA_BIA = "senha-da-bia-no-navegador"
# The official eSocial schemas of the repository.
XSD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "reference", "esocial-xsd")


def folha(bin_, *args, entrada=None):
    r = subprocess.run([bin_, *args], input=entrada, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("folha %s: %s%s" % (" ".join(args), r.stdout, r.stderr))
    return r.stdout


class Servidor:
    def __init__(self, bin_, plugins, pasta, banco=None, tls=False, endereco=None):
        self.bin, self.pasta = bin_, pasta
        # The demo on Firebird in the folder, or on the PostgreSQL database
        # named (made by `db demo`).
        self.banco = banco or "fb:" + os.path.join(pasta, "demo.fdb")
        folha(bin_, "db", "demo", "--db", self.banco)
        folha(bin_, "usuario", "criar", "7", "Ana", "--db", self.banco)
        folha(bin_, "usuario", "senha", "7", "--db", self.banco, entrada=SENHA + "\n")
        # Another clerk (the session a page of another port plants).
        folha(bin_, "usuario", "criar", "9", "Bia", "--db", self.banco)
        folha(bin_, "usuario", "senha", "9", "--db", self.banco, entrada=SENHA_BIA + "\n")
        self.plugins = [a for p in plugins for a in ("--plugin", p)]
        self.log = open(os.path.join(pasta, "web.log"), "w+")
        # Started as the guide starts the demo's: a configuration that does
        # not set FGTS Digital, which then follows the law's date (on in June
        # 2025); the runs read it.
        self.ini = os.path.join(pasta, "folha.ini")
        with open(self.ini, "w") as f:
            f.write("[Configuracao]\n")
        # Under TLS: a certificate of its own for 127.0.0.1 (self-signed).
        tls_args = []
        if tls:
            cert, chave = os.path.join(pasta, "cert.pem"), os.path.join(pasta, "chave.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                            "-days", "1", "-keyout", chave, "-out", cert], capture_output=True, check=True)
            tls_args = ["--certificado", cert, "--chave", chave] + (["--endereco", endereco] if endereco else [])
        self.proc = subprocess.Popen([bin_, "web", "--porta", "0", "--db", self.banco, "--out",
                                      os.path.join(pasta, "out"), *tls_args, *self.plugins],
                                     stdout=self.log, stderr=subprocess.STDOUT, env=dict(os.environ, FOLHA_INI=self.ini))
        self.porta = None
        for _ in range(300):
            self.log.seek(0)
            m = re.search(r"(https?)://([\d.]+):(\d+)/", self.log.read())
            if m:
                self.esquema, self.host, self.porta = m.group(1), m.group(2), int(m.group(3))
                break
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        if not self.porta:
            self.log.seek(0)
            raise RuntimeError("folha web não iniciou: " + self.log.read())
        self.url = "%s://%s:%d/" % (self.esquema, self.host, self.porta)

    def parar(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(30)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def navegador(pasta, tls=False):
    o = webdriver.ChromeOptions()
    if tls:
        # The server's own self-signed certificate.
        o.add_argument("--ignore-certificate-errors")
    o.binary_location = CHROMIUM
    # A closed network: nothing fetched from outside, a profile of its own.
    for a in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--disable-dev-shm-usage", "--window-size=1366,900",
              "--user-data-dir=" + os.path.join(pasta, "perfil")):
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument("--no-sandbox")
    # The page's own errors (a module not loaded, a script fault) are read
    # after each case.
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(executable_path=DRIVER), options=o)


class Casos:
    def __init__(self, srv, nav, bin_, capturas=None):
        self.srv, self.nav, self.bin = srv, nav, bin_
        self.capturas = capturas
        self.espera = WebDriverWait(nav, 60)

    def capturar(self, nome, mostrar=None):
        if self.capturas:
            if mostrar:
                self.nav.execute_script("document.getElementById(arguments[0]).scrollIntoView()", mostrar)
            self.nav.save_screenshot(os.path.join(self.capturas, nome + ".png"))

    def id(self, i):
        return self.espera.until(EC.visibility_of_element_located((By.ID, i)))

    def texto_em(self, i, texto):
        self.espera.until(EC.text_to_be_present_in_element((By.ID, i), texto))

    def abrir_tela(self, busca, classe):
        # Visible is not enough: the box takes keys only once the page lets it
        # (while the previous screen closes it may not yet).
        b = self.espera.until(EC.element_to_be_clickable((By.ID, "busca")))
        b.clear()
        b.send_keys(busca)
        painel = (By.CSS_SELECTOR, '#painel[data-classe="%s"]' % classe)
        # A click is taken where the button was when it was aimed: a page
        # still scrolling the previous run's end into view may move the
        # button under it, and the click lands elsewhere. The screen not
        # loading (nothing on the page says so) is clicked again, twice.
        for tentativa in range(3):
            botao = self.espera.until(EC.element_to_be_clickable(
                (By.CSS_SELECTOR, 'button[data-classe="%s"]' % classe)))
            botao.click()
            try:
                WebDriverWait(self.nav, 60 if tentativa == 2 else 10).until(
                    lambda d: d.find_elements(*painel) or "Carregando" in d.find_element(By.ID, "principal").text)
                break
            except TimeoutException:
                continue
        try:
            self.espera.until(EC.presence_of_element_located(painel))
        except TimeoutException:
            # What the page shows instead (an error the server answered).
            raise AssertionError("a tela %s não abriu; a página mostra: %s" %
                                 (classe, self.nav.find_element(By.ID, "principal").text[:500]))

    def preencher(self, valores):
        for alias, v in valores.items():
            c = self.nav.find_element(By.ID, "item-" + alias)
            if c.tag_name == "select":
                Select(c).select_by_value(v)
            else:
                c.clear()
                c.send_keys(v)

    def marcar_lista(self, alias, *valores):
        # The options of a check list ticked as given (a click on an option
        # of a multiple list would pick that one alone).
        self.nav.execute_script(
            "const s = document.getElementById('item-' + arguments[0]);"
            "for (const o of s.options) o.selected = arguments[1].includes(o.value);"
            "s.dispatchEvent(new Event('change'));", alias, list(valores))

    def enter_executa(self, campo):
        # Enter in a field asks before running (the screen may write).
        campo.send_keys(Keys.ENTER)
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-confirmar")))
        assert "Executar" in dialogo.text, dialogo.text
        self.nav.switch_to.active_element.send_keys(Keys.ENTER)
        self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-confirmar")))

    def esperar_fim_respondendo(self, botao):
        # The screen's questions answered with `botao`, as --yes answers them.
        while True:
            self.espera.until(lambda d: d.find_elements(By.ID, "estado-execucao") or
                              d.find_element(By.ID, "dialogo-pergunta").is_displayed())
            if self.nav.find_elements(By.ID, "estado-execucao"):
                return self.nav.find_element(By.ID, "estado-execucao").text
            self.nav.find_element(By.XPATH, "//dialog[@id='dialogo-pergunta']//button[text()='%s']" % botao).click()
            self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-pergunta")))

    def esperar_fim(self):
        self.espera.until(lambda d: d.find_elements(By.ID, "estado-execucao"))
        return self.nav.find_element(By.ID, "estado-execucao").text

    def baixar(self, href):
        dados = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch(arguments[0], {credentials: 'same-origin'}).then(r => r.arrayBuffer()).then(b => {"
            "  let s = ''; const u = new Uint8Array(b);"
            "  for (let i = 0; i < u.length; i++) s += String.fromCharCode(u[i]);"
            "  fim(btoa(s)); });", href)
        return base64.b64decode(dados)

    def baixar_texto(self, href):
        return self.baixar(href).decode("utf-8")

    def pdf_texto(self, link, nome):
        pdf = os.path.join(self.srv.pasta, nome)
        with open(pdf, "wb") as f:
            f.write(self.baixar(link.get_attribute("href")))
        return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout

    def pdf_da_linha_de_comando(self, tela, *itens):
        cli = os.path.join(self.srv.pasta, tela + "-cli.pdf")
        folha(self.bin, "run", tela, "--db", self.srv.banco, *self.srv.plugins,
              "--out", os.path.join(self.srv.pasta, "cli"), *itens, "--pdf", cli)
        return subprocess.run(["pdftotext", "-layout", cli, "-"], capture_output=True, text=True, check=True).stdout

    # --- the cases ---

    def entrar(self):
        self.nav.get(self.srv.url)
        self.id("entrada-usuario").send_keys("7")
        self.capturar("entrada")
        senha = self.id("entrada-senha")
        senha.send_keys("senha-errada")
        senha.send_keys(Keys.ENTER)
        self.texto_em("entrada-erro", "Usuário ou senha inválidos.")
        senha.send_keys(SENHA)
        senha.send_keys(Keys.ENTER)
        self.texto_em("usuario-nome", "7 - Ana")
        assert self.nav.find_element(By.ID, "entrada").is_displayed() is False
        # The selection bar and the menu load after the login.
        self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#menu > details"))

    def buscar(self, texto):
        """The classes the menu's search lists for the text, in their order."""
        b = self.espera.until(EC.element_to_be_clickable((By.ID, "busca")))
        b.clear()
        b.send_keys(texto)
        self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#menu-resultados li button")
                          or "Nenhuma" in d.find_element(By.ID, "menu-resultados").text)
        return self.nav.execute_script(
            "return Array.from(document.querySelectorAll('#menu-resultados li button'), b => b.dataset.classe);")

    def selecionar(self, empresa, periodo):
        mesma = getattr(self, "confirmada", None) == (empresa, periodo)
        # After a reload the bar's options come with the page's first request.
        self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, '#sel-empresa option[value="%s"]' % empresa))
        Select(self.id("sel-empresa")).select_by_value(empresa)
        Select(self.id("sel-periodo")).select_by_value(periodo)
        # Picked, not yet confirmed: said so.
        if not mesma:
            antes = getattr(self, "confirmada", None)
            self.texto_em("sel-estado", "Seleção não confirmada: as telas usam empresa " if antes
                          else "Seleção não confirmada: as telas ainda não têm empresa.")
        self.id("sel-confirmar").click()
        self.texto_em("sel-estado", "Seleção confirmada")
        assert "erro" not in (self.nav.find_element(By.ID, "sel-estado").get_attribute("class") or "")
        self.confirmada = (empresa, periodo)

    def menu(self):
        # Captions without their ordering codes, the repeated categories merged.
        nomes = self.nav.execute_script(
            "return Array.from(document.querySelectorAll('#menu > details > summary'), s => s.textContent);")
        assert nomes and not any(re.match(r"^\d+ ", n) for n in nomes), nomes
        assert len(nomes) == len(set(nomes)), nomes
        # The search ranks: the monthly calculation first for "calculo".
        for busca, classe, primeiro in (("calculo", "TnmoxDPCalculo", True), ("holerite", "TnMoxDPHoleriteRelGrafico", False),
                                        ("banco", "TnmoxDPExportSal", False), ("dctfweb", None, False),
                                        ("termo rescisao", "nmoxRRTermoRescisaoCtroTrab", False)):
            b = self.espera.until(EC.element_to_be_clickable((By.ID, "busca")))
            b.clear()
            b.send_keys(busca)
            self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#menu-resultados li button"))
            achadas = self.nav.execute_script(
                "return Array.from(document.querySelectorAll('#menu-resultados li button'), b => b.dataset.classe);")
            if classe:
                assert classe in achadas, (busca, achadas)
                if primeiro:
                    assert achadas[0] == classe, (busca, achadas)
            else:
                assert achadas, busca
            if busca == "calculo":
                self.capturar("busca")
        # The server's ranking: "Cálculo" the monthly calculation before the
        # calculation's LOG and Wizard; the screens found by what they work
        # on (the period kinds, the events' names).
        ordem = self.buscar("Cálculo")
        assert ordem[0] == "TnmoxDPCalculo", ordem
        for outra in ("TnMoxDPExibeLogCalculoFolha", "TnMoxDPWizardCalculoFolha"):
            assert outra not in ordem or ordem.index(outra) > ordem.index("TnmoxDPCalculo"), (outra, ordem)
        for busca, classe in (("horas extras", "TnmoxDPEventoVarMultiplo"), ("faltas", "TnmoxDPEventoVarMultiplo"),
                              ("folha mensal", "TnmoxDPCalculo"), ("adiantamento", "TnmoxDPCalculo")):
            assert classe in self.buscar(busca), busca
        # The page's own ranking (where the server lacks the search) reads
        # the same words each menu screen carries.
        local = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "Promise.all([import('/modulos/menu.js'), import('/modulos/comum.js')]).then(([m, c]) => {"
            "  const ordem = (t) => { const p = c.semAcento(t).split(/\\s+/);"
            "    return c.estado.indice.map((e) => ({ e, n: m.pontuar(e, p, c.semAcento(t)) })).filter((x) => x.n > 0)"
            "      .sort((a, b) => b.n - a.n).map((x) => x.e.tela.classe); };"
            "  fim(['Cálculo', 'horas extras', 'folha mensal'].map(ordem)); });")
        assert local[0][0] == "TnmoxDPCalculo", local[0]
        assert local[0].index("TnMoxDPExibeLogCalculoFolha") > 0 and local[0].index("TnMoxDPWizardCalculoFolha") > 0, local[0]
        assert "TnmoxDPEventoVarMultiplo" in local[1] and "TnmoxDPCalculo" in local[2], local
        # A work area's entry no run opens is found grey, with its reason.
        self.buscar("rescisao normal")
        b = self.nav.find_element(By.CSS_SELECTOR, '#menu-resultados button[data-classe="TnMoxDMRescisao"]')
        assert not b.is_enabled() and "não é uma tela de parâmetros" in b.text, b.text
        self.nav.find_element(By.ID, "busca").clear()
        self.nav.find_element(By.ID, "busca").send_keys(Keys.BACKSPACE)
        # At 1024 px the header stays one line and the menu takes the full height.
        self.nav.set_window_size(1024, 768)
        try:
            cab = self.nav.find_element(By.CSS_SELECTOR, "header")
            altura = self.nav.execute_script("return window.innerHeight;")
            menu = self.nav.find_element(By.CSS_SELECTOR, "nav")
            assert cab.size["height"] < 60, cab.size
            assert menu.location["y"] + menu.size["height"] >= altura - 2, (menu.location, menu.size, altura)
            self.capturar("cabecalho-1024")
        finally:
            self.nav.set_window_size(1366, 900)

    def sem_selecao(self):
        # No selection confirmed yet: the calculation says so in the
        # clerk's words, beside the selection bar where it is chosen.
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.id("executar").click()
        self.texto_em("sel-erro", 'Nada foi executado: a tela "Cálculo" precisa da empresa e do período de cálculo '
                                  'da seleção. Escolha-os na barra de seleção')
        assert "--selecao" not in self.nav.find_element(By.ID, "painel-erro").text

    def selecao_e_calculo(self):
        # A panel open with another selection is refilled at the confirmation.
        self.selecionar("2", "8")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        assert self.nav.find_element(By.ID, "item-CodigoEmpresa").get_attribute("value") == "2"
        self.selecionar("1", "2")
        self.espera.until(lambda d: d.find_element(By.ID, "item-CodigoEmpresa").get_attribute("value") == "1")
        assert self.nav.find_element(By.ID, "item-CodigoPerCalculo").get_attribute("value") == "2"
        assert "2 - 06/2025 Folha Mensal" in self.nav.find_element(By.ID, "sel-periodo").text, self.nav.find_element(By.ID, "sel-periodo").text
        self.capturar("painel")
        # In a window as short as a laptop's the run's end comes into view by
        # itself: "Concluída" and the notices under it, not below the panel.
        self.nav.set_window_size(1366, 768)
        try:
            self.id("executar").click()
            estado = self.esperar_fim()
            fim = self.nav.execute_script(
                "const r = document.getElementById('estado-execucao').getBoundingClientRect();"
                "return [r.top, r.bottom, window.innerHeight];")
            assert 0 <= fim[0] and fim[1] <= fim[2], ("o fim da execução fora da janela", fim)
        finally:
            self.nav.set_window_size(1366, 900)
        assert estado.startswith("Concluída (código 0)"), estado
        self.capturar("avisos", "estado-execucao")
        barra = self.nav.find_element(By.ID, "progresso")
        assert barra.get_attribute("value") == barra.get_attribute("max"), "progresso não chegou ao fim"
        assert self.nav.find_element(By.ID, "progresso-texto").text == ""
        avisos = self.id("avisos").text
        assert "Geração do Cálculo da Folha" in avisos and "Cálculo de Normal concluído" in avisos, avisos
        # The tree folds; a notice with children has its fold triangle, no bullet.
        assert self.nav.execute_script(
            "return Array.from(document.querySelectorAll('#avisos li'), li => [li.querySelector(':scope > details') !== null,"
            " getComputedStyle(li).listStyleType]).every(([d, t]) => !d || t === 'none');")
        resumo = self.nav.find_element(By.CSS_SELECTOR, "#avisos details > summary")
        resumo.click()
        assert self.nav.find_element(By.CSS_SELECTOR, "#avisos details").get_attribute("open") is None
        # The month's results of the selection, the Brazilian way.
        self.id("ver-resultados").click()
        tabela = self.id("tabela-consulta")
        self.espera.until(lambda d: len(tabela.find_elements(By.CSS_SELECTOR, "tbody tr")) > 0)
        linha = [td.text for td in tabela.find_elements(By.CSS_SELECTOR, "tbody tr:first-child td")]
        assert linha[:4] == ["1", "1", "Ana Beatriz Souza", "4.850,00"], linha
        celula = tabela.find_element(By.CSS_SELECTOR, "tbody tr:first-child td:nth-child(4)")
        assert celula.value_of_css_property("text-align") == "right"
        self.capturar("resultados")
        csv = self.baixar_texto("/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1&CODIGOPERCALCULO=2&formato=csv")
        cli = folha(self.bin, "consulta", "ResultadoFolhaDemo01", "--db", self.srv.banco, *self.srv.plugins,
                    "-p", "CODIGOEMPRESA=1", "-p", "CODIGOPERCALCULO=2", "--formato", "csv")
        # (text mode reads the command line's CRLF as LF)
        assert csv.replace("\r\n", "\n") == cli, (csv[:300], cli[:300])

    def pergunta(self):
        self.abrir_tela("pergunta de teste", "TnTstWebPergunta")
        campo = self.nav.find_element(By.ID, "item-pCodigo")
        campo.send_keys("0")
        self.enter_executa(campo)
        # The refusal beside its field (the run's and the panel's check say the same).
        self.espera.until(EC.text_to_be_present_in_element((By.ID, "recusa-pCodigo"), "maior que zero"))
        campo.clear()
        campo.send_keys("3")
        self.enter_executa(campo)
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pergunta")))
        assert "Gravar o arquivo do código 3?" in dialogo.text, dialogo.text
        botoes = [b.text for b in dialogo.find_elements(By.TAG_NAME, "button")]
        assert botoes == ["Gravar", "Descartar"], botoes
        self.capturar("pergunta")
        # The run waits for the answer.
        time.sleep(0.5)
        assert self.nav.find_element(By.ID, "dialogo-pergunta").is_displayed()
        dialogo.find_element(By.XPATH, ".//button[text()='Gravar']").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado
        link = self.nav.find_element(By.CSS_SELECTOR, "#arquivos a")
        assert link.text == "codigo3.txt"
        self.capturar("arquivos", "estado-execucao")
        assert self.baixar(link.get_attribute("href")).decode() == "código 3\n"

    def holerites(self):
        self.abrir_tela("envelope", "TnMoxDPHoleriteRelGrafico")
        # A company code field offers the companies.
        assert self.nav.find_element(By.ID, "item-pEmpresaAtiva").get_attribute("list") == "lista-empresas"
        assert len(self.nav.find_elements(By.CSS_SELECTOR, "#lista-empresas option")) == 2
        # A check list takes several options: its default "0;1" ticks both.
        lista = self.nav.find_element(By.ID, "item-pUtilizaSarvela")
        assert lista.get_attribute("multiple") is not None
        assert len(lista.find_elements(By.CSS_SELECTOR, "option:checked")) == 2
        # Said so in words beside it; a single choice shows its one value.
        assert self.id("marcadas-pUtilizaSarvela").text == "várias escolhas; marcadas: Sim, Não"
        unica = self.nav.find_element(By.ID, "item-pOrdenarEvento")
        assert unica.get_attribute("multiple") is None
        assert len(unica.find_elements(By.CSS_SELECTOR, "option:checked")) == 1
        # Both "Empresa" items and the period take the selection; nothing typed.
        for alias, valor in (("pEmpresaAtiva", "1"), ("pCodigoEmpresa", "1"), ("pCodigoPerCalculo", "2")):
            assert self.nav.find_element(By.ID, "item-" + alias).get_attribute("value") == valor, alias
        # The PDF box beside its caption.
        caixa = self.nav.find_element(By.ID, "gerar-pdf")
        rotulo = self.nav.find_element(By.CSS_SELECTOR, "label[for=gerar-pdf]")
        assert abs(caixa.location["y"] - rotulo.location["y"]) < 12 and 0 <= rotulo.location["x"] - caixa.location["x"] < 40, (caixa.location, rotulo.location)
        # Ticked by default: the payslips' PDF comes without a click.
        assert caixa.is_selected() and caixa.is_enabled()
        # Unticked, the run writes its datasets only.
        caixa.click()
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        feitos = [l.text for l in self.nav.find_elements(By.CSS_SELECTOR, "#arquivos a")]
        assert feitos and not any(n.endswith(".pdf") for n in feitos), feitos
        # Offered as the report's data, in words.
        legendas = [l.text for l in self.nav.find_elements(By.CSS_SELECTOR, "#arquivos .legenda-arquivo")]
        assert len(legendas) == len(feitos) and all(t.startswith("— Dados do relatório") for t in legendas), legendas
        self.nav.find_element(By.ID, "gerar-pdf").click()
        antes = self.nav.find_element(By.ID, "estado-execucao")
        self.id("executar").click()
        self.espera.until(EC.staleness_of(antes))
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado
        link = self.nav.find_element(By.XPATH, "//ul[@id='arquivos']//a[substring(text(), string-length(text()) - 3) = '.pdf']")
        assert link.get_attribute("target") == "_blank", "o PDF abre no navegador"
        # Listed by what it holds, company and month, not by the class.
        assert link.text == "Relatório envelope de pagamento - empresa 1 - 06-2025.pdf", link.text
        # The report's data files stay in the run's folder, not offered beside it.
        feitos = [l.text for l in self.nav.find_elements(By.CSS_SELECTOR, "#arquivos a")]
        assert feitos == [link.text], feitos
        # The file's caption beside its name: the screen's.
        legenda = link.find_element(By.XPATH, "following-sibling::span[@class='legenda-arquivo']").text
        assert legenda == "— Relatório envelope de pagamento", legenda
        texto = self.pdf_texto(link, "navegador.pdf")
        # The same screen from the command line, on the same database.
        esperado = self.pdf_da_linha_de_comando("TnMoxDPHoleriteRelGrafico", "pEmpresaAtiva=1", "pCodigoEmpresa=1",
                                                "pCodigoPerCalculo=2")
        assert "Demonstrativo de Pagamento de Salário" in texto, texto[:500]
        assert texto == esperado, "o PDF baixado difere do da linha de comando"
        # Company 1's payslips only.
        assert "Ana Beatriz Souza" in texto and "Gustavo Henrique Prado" not in texto, texto[:2000]

    def banco(self):
        # The bank file of June's net pay: written in the run's folder (the
        # folder item is that folder), downloaded, read back by position.
        self.abrir_tela("banco", "TnmoxDPExportSal")
        # Back and Forward move between the screens opened, in the page.
        assert self.nav.current_url.endswith("#tela/TnmoxDPExportSal"), self.nav.current_url
        self.nav.back()
        self.espera.until(EC.presence_of_element_located((By.CSS_SELECTOR, '#painel[data-classe="TnMoxDPHoleriteRelGrafico"]')))
        self.nav.forward()
        self.espera.until(EC.presence_of_element_located((By.CSS_SELECTOR, '#painel[data-classe="TnmoxDPExportSal"]')))
        assert "pasta da execução" in self.nav.find_element(By.ID, "item-PastaArq").text
        assert self.nav.find_element(By.ID, "item-CodigoPerCalc").get_attribute("value") == "2"
        self.preencher({"Banco": "1", "AgenciaEmpresa": "1234", "NumeroConta1": "56789", "QualBanco": "2",
                        "Funcs": "1..", "CodigoEstab": "1", "DataGerac": "03/07/2025", "DataPgto": "04/07/2025",
                        "DataInicial": "01/07/2025", "DataFinal": "31/07/2025", "pImprimirRel": "0"})
        Select(self.nav.find_element(By.ID, "item-GerarVlr")).select_by_value("1")
        # A check list takes several values, a single choice one.
        assert Select(self.nav.find_element(By.ID, "item-GerarVlr")).is_multiple
        assert not Select(self.nav.find_element(By.ID, "item-PensaoJud")).is_multiple
        # The panel's checks take the folder item as given.
        time.sleep(0.5)
        self.espera.until(lambda d: "Pasta" not in d.find_element(By.ID, "painel-erro").text)
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        link = self.nav.find_element(By.XPATH, "//ul[@id='arquivos']//a[contains(text(), 'BB0001.0001')]")
        self.capturar("banco", "estado-execucao")
        linhas = self.baixar(link.get_attribute("href")).decode("latin-1").splitlines()
        assert all(len(l) == 240 for l in linhas), [len(l) for l in linhas]
        assert linhas[0][0:3] == "001" and linhas[0][7] == "0" and linhas[-1][7] == "9", linhas[0]
        # Segment A (record 3, segment at 14): the amount at 120-134 is a
        # contract's net pay of the month's results.
        liquidos = set(self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1&CODIGOPERCALCULO=2').then(r => r.json())"
            ".then(j => fim(j.linhas.map(l => Math.round(l[j.colunas.indexOf('LIQUIDO')] * 100))));"))
        valores = [int(l[119:134]) for l in linhas if l[7] == "3" and l[13] == "A"]
        assert valores and all(v in liquidos for v in valores), (valores, liquidos)

    def execucoes_da_tela(self, classe):
        return self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/execucoes').then(r => r.json()).then(j => fim(j.execucoes.filter(e => e.tela === arguments[0]).length));",
            classe)

    def recusa_mantida(self, alias, valor, texto):
        # The refusal beside its field, the text typed kept and marked.
        self.texto_em("recusa-" + alias, texto)
        campo = self.nav.find_element(By.ID, "item-" + alias)
        assert campo.get_attribute("value") == valor, (alias, campo.get_attribute("value"))
        assert "nao-lido" in campo.get_attribute("class"), campo.get_attribute("class")
        assert campo.get_attribute("aria-invalid") == "true"

    def entradas_erradas(self):
        # Values the screen cannot read are never emptied: each stays as
        # typed beside its refusal, and Executar runs nothing until mended.
        self.selecionar("1", "2")
        self.abrir_tela("banco", "TnmoxDPExportSal")
        antes = self.execucoes_da_tela("TnmoxDPExportSal")
        self.preencher({"Banco": "1", "AgenciaEmpresa": "12a4", "NumeroConta1": "56789", "QualBanco": "2",
                        "Funcs": "1..", "CodigoEstab": "1", "DataGerac": "31/02/2025", "DataPgto": "04/07/2025",
                        "DataInicial": "01/07/2025", "DataFinal": "31/07/2025", "pImprimirRel": "0",
                        "pValorLiqAte": "abc"})
        self.nav.find_element(By.ID, "item-NumeroConta1").click()
        for alias, valor, texto in (("pValorLiqAte", "abc", '"abc"'), ("AgenciaEmpresa", "12a4", '"12a4"'),
                                    ("DataGerac", "31/02/2025", "31/02/2025")):
            self.recusa_mantida(alias, valor, texto)
        # Typed again elsewhere, the panel is evaluated again: still kept.
        self.preencher({"NumeroConta1": "56780"})
        time.sleep(0.5)
        self.id("executar").click()
        self.texto_em("painel-erro", "Nada foi executado")
        for alias, valor, texto in (("pValorLiqAte", "abc", '"abc"'), ("AgenciaEmpresa", "12a4", '"12a4"')):
            self.recusa_mantida(alias, valor, texto)
        assert "obrigatório" not in self.nav.find_element(By.ID, "painel").text
        assert not self.nav.find_elements(By.ID, "progresso")
        assert self.execucoes_da_tela("TnmoxDPExportSal") == antes
        # Mended, the refusal and the mark go.
        self.preencher({"pValorLiqAte": "99999", "AgenciaEmpresa": "1234", "DataGerac": "03/07/2025"})
        self.espera.until(lambda d: not d.find_elements(By.CSS_SELECTOR, "#painel .nao-lido"))
        # Hours beside an event the system does not have: the reference is
        # not read as hours, and the screen refuses "10:00" without emptying it.
        self.abrir_tela("Múltiplos Eventos Variáveis", "TnmoxDPEventoVarMultiplo")
        antes = self.execucoes_da_tela("TnmoxDPEventoVarMultiplo")
        self.preencher({"Tipo": "1"})
        self.espera.until(lambda d: d.find_element(By.ID, "item-ValorRef").is_enabled())
        self.marcar_lista("AtualizarIncluir", "2")
        self.preencher({"Funcs": "2", "Eventos": "999", "ValorRef": "10:00"})
        self.nav.find_element(By.ID, "item-Funcs").click()
        self.recusa_mantida("ValorRef", "10:00", "10:00")
        self.id("executar").click()
        self.texto_em("painel-erro", "Nada foi executado")
        self.recusa_mantida("ValorRef", "10:00", "10:00")
        assert self.execucoes_da_tela("TnmoxDPEventoVarMultiplo") == antes
        # Letters in a list of contracts: refused beside the field, nothing run.
        self.abrir_tela("Múltiplos Eventos Fixos", "TnMoxDPEventoFixoMultiplo")
        antes = self.execucoes_da_tela("TnMoxDPEventoFixoMultiplo")
        self.preencher({"Eventos": "20", "ValorRef": "10", "CompetInicial": "06/2025", "Funcs": "2x"})
        self.marcar_lista("AtualizarIncluir", "1")
        self.nav.find_element(By.ID, "item-Eventos").click()
        self.recusa_mantida("Funcs", "2x", '"2x" não é uma seleção válida')
        self.id("executar").click()
        self.texto_em("painel-erro", "Nada foi executado")
        assert self.execucoes_da_tela("TnMoxDPEventoFixoMultiplo") == antes

    def esocial(self):
        # Company 1's initial load, then its XML exported into the run's
        # folder (Empresa_0001/...), downloaded and checked against the
        # official schemas (unsigned: only the signature may be missing).
        self.abrir_tela("gerar eventos iniciais", "TnMoxDPeSocialGerarEventosIniciais")
        assert self.nav.find_element(By.ID, "item-pCodigoEmpresa").get_attribute("value") == "1"
        self.preencher({"pDataLimite": "01/06/2025"})
        for alias, valores in (("pEventoInicialTabela", ("1000", "1005")), ("pEventoInicialNaoPeriodico", ("2200",))):
            lista = Select(self.nav.find_element(By.ID, "item-" + alias))
            lista.deselect_all()
            for v in valores:
                lista.select_by_value(v)
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        assert "Empresa 1:" in self.id("avisos").text, self.id("avisos").text
        self.abrir_tela("exportação xml", "TnMoxDPeSocialExportacaoXML")
        assert self.nav.find_element(By.ID, "item-pEmpresas").get_attribute("value") == "1"
        for alias, valores in (("pTipoXml", ("1",)), ("pEventos", ("S-1000", "S-1005"))):
            lista = Select(self.nav.find_element(By.ID, "item-" + alias))
            lista.deselect_all()
            for v in valores:
                lista.select_by_value(v)
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        links = self.nav.find_elements(By.CSS_SELECTOR, "#arquivos a")
        nomes = [l.text for l in links]
        assert len(nomes) == 2 and all(n.startswith("Empresa_0001/S-10") for n in nomes), nomes
        assert self.nav.find_element(By.ID, "baixar-zip").is_displayed()
        # The zip named by what the run is, its company and month.
        pacote = self.nav.find_element(By.ID, "baixar-zip").get_attribute("data-pacote")
        assert pacote == "eSocial - Exportação XML - empresa 1 - 06-2025.zip", pacote
        self.capturar("esocial", "estado-execucao")
        for l in links:
            arq = os.path.join(self.srv.pasta, os.path.basename(l.text))
            with open(arq, "wb") as f:
                f.write(self.baixar(l.get_attribute("href")))
            with open(arq, encoding="utf-8") as f:
                evento = re.search(r"schema/evt/(\w+)/(v_S_\d+_\d+_\d+)", f.read())
            xsd = os.path.join(XSD, evento.group(2), evento.group(1) + ".xsd")
            r = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", xsd, arq], capture_output=True, text=True)
            erros = [e for e in r.stderr.splitlines() if "validity error" in e]
            assert all("Signature" in e for e in erros), r.stderr
        # The page's zip of the run, read back by Python's zipfile: both
        # files under their folder, their CRCs right, equal to the downloads.
        dados = base64.b64decode(self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "import('/modulos/arquivos.js').then(m => Promise.all(arguments[0].map(n => fetch(m.urlArquivo(arguments[1], n))"
            "  .then(r => r.arrayBuffer().then(b => ({nome: n, dados: new Uint8Array(b),"
            "    data: r.headers.get('Last-Modified') ? new Date(r.headers.get('Last-Modified')) : null})))))"
            "  .then(l => m.montarZip(l).arrayBuffer())).then(b => {"
            "  let t = ''; const u = new Uint8Array(b); for (let i = 0; i < u.length; i++) t += String.fromCharCode(u[i]);"
            "  fim(btoa(t)); });", nomes, links[0].get_attribute("href").split("/")[5]))
        with zipfile.ZipFile(io.BytesIO(dados)) as z:
            assert z.testzip() is None
            assert sorted(z.namelist()) == sorted(nomes), z.namelist()
            for l in links:
                assert z.read(l.text) == self.baixar(l.get_attribute("href"))
            # Each entry dated (the file's time, else the zip's), never 1980-00-00.
            for info in z.infolist():
                quando = datetime.datetime(*info.date_time)
                assert abs(quando - datetime.datetime.now()) < datetime.timedelta(days=1), (info.filename, info.date_time)

    def fgts_dctfweb(self):
        # June's employer contributions with FGTS Digital on, then the
        # DCTFWeb apuração: the FGTS Digital debits of the company and of
        # its workers, as the command line makes them.
        self.abrir_tela("calculo patronal esocial", "TnMoxDPCalculoPatronaleSocial")
        assert self.nav.find_element(By.ID, "item-Empresas").get_attribute("value") == "1"
        self.id("executar").click()
        estado = self.esperar_fim_respondendo("Sim")
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        self.abrir_tela("apuracao impostos", "TnDPGerarImpostoFederal")
        assert self.nav.find_element(By.ID, "item-pCodigoEmpresa").get_attribute("value") == "1"
        assert self.nav.find_element(By.ID, "item-pCompet").get_attribute("value") == "06/2025"
        self.id("executar").click()
        estado = self.esperar_fim_respondendo("Sim")
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        avisos = self.id("avisos").text
        assert "Geração dos Débitos de FGTS gerados com sucesso!" in avisos, avisos
        assert "Geração dos Débitos de FGTS dos funcionários gerados com sucesso!" in avisos, avisos
        self.capturar("dctfweb", "estado-execucao")

    def importacao(self):
        # A file the screen reads is picked in the page and sent with the run
        # (into the run's folder, where the screen reads it).
        planilha = os.path.join(self.srv.pasta, "planilha junho.csv")
        with open(planilha, "w", encoding="cp1252", newline="") as f:
            f.write("Contrato;Nome;999\r\n;;V\r\nContrato;Nome;Valor\r\n1;Ana;10\r\n")
        self.abrir_tela("importacao planilha", "TnmoxDPImportacaoEventosVariaveis")
        campo = self.nav.find_element(By.ID, "item-NomeArq")
        assert campo.get_attribute("type") == "file"
        campo.send_keys(planilha)
        self.id("executar").click()
        estado = self.esperar_fim_respondendo("Sim")
        texto = self.nav.find_element(By.ID, "resultado").text
        # The screen read the file sent: it refuses its unknown event 999.
        assert estado.startswith("Falhou"), estado
        assert "Evento não cadastrado - Evento: 999" in texto, texto
        assert "planilha junho.csv" in [l.text for l in self.nav.find_elements(By.CSS_SELECTOR, "#arquivos a")], texto
        # The notice names the sheet by its name in the run's folder, never a
        # server path; the file carries its item's caption.
        assert "Importação de planilha junho.csv: 0 registro(s) importado(s), 1 recusado(s)." in texto, texto
        assert "/tmp" not in texto and "folha-eventosvar" not in texto, texto
        assert "planilha junho.csv — Caminho/Nome do arquivo" in self.id("arquivos").text, self.id("arquivos").text

    def planilha_grande(self):
        # A sheet of 2 000 rows (two notices a row): the result shows the
        # first 200 notices, the last 20 and one in place of the others,
        # never the 4 000 (each a node or two of the page).
        self.selecionar("1", "2")
        planilha = os.path.join(self.srv.pasta, "planilha grande.csv")
        with open(planilha, "w", encoding="cp1252", newline="") as f:
            f.write("Contrato;Nome;20\r\n; ;V\r\nContrato;Nome;Valor\r\n")
            for i in range(2000):
                f.write("%d;X;%d,00\r\n" % (1 + i % 3, 10 + i % 7))
        self.abrir_tela("importacao planilha", "TnmoxDPImportacaoEventosVariaveis")
        self.nav.find_element(By.ID, "item-NomeArq").send_keys(planilha)
        self.id("executar").click()
        # Rows of the period's events entered by the cases before: added.
        while True:
            self.espera.until(lambda d: d.find_elements(By.ID, "estado-execucao") or
                              d.find_element(By.ID, "dialogo-pergunta").is_displayed())
            if self.nav.find_elements(By.ID, "estado-execucao"):
                break
            botoes = self.nav.find_elements(By.XPATH, "//dialog[@id='dialogo-pergunta']//button")
            [b for b in botoes if b.text in ("Acrescentar", "Sim")][0].click()
            self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-pergunta")))
        estado = self.nav.find_element(By.ID, "estado-execucao").text
        assert estado.startswith("Concluída"), estado
        itens = [li.text for li in self.nav.find_elements(By.CSS_SELECTOR, "#avisos > ul > li")]
        assert len(itens) == 221, (len(itens), itens[:3])
        assert any("Importação de planilha grande.csv: 2000 registro(s) importado(s), 0 recusado(s)." in t for t in itens), itens[:5]
        lacunas = [t for t in itens if "… e mais " in t]
        assert len(lacunas) == 1 and re.search(r"… e mais [\d.]+ avisos \(Informação: [\d.]+\), não guardados", lacunas[0]), lacunas
        # The last ones: the layout's notice (a closed competence's warning may follow).
        assert any(t.endswith("Criado Leiaute Variável para o evento 20") for t in itens[-3:]), itens[-3:]
        nos = self.nav.execute_script("return document.getElementsByTagName('*').length")
        assert nos < 3000, nos
        # The rows imported removed ("Excluir", answered "Sim"): the cases
        # after this one enter event 20 in the period themselves.
        fim = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "import('/modulos/comum.js').then(async m => {"
            "  const r = await m.api('POST', '/api/execucoes', {tela: 'TnmoxDPImportacaoEventosVariaveis',"
            "    selecao: {CodigoEmpresa: '1', CodigoPerCalculo: '2'}, itens: {CodigoEmpresa: '1',"
            "    CodigoPerCalculo: '2', SelecaoProcesso: '2', Eventos: '20'}});"
            "  for (let i = 0; i < 600; i++) {"
            "    const e = (await m.api('GET', '/api/execucoes/' + r.json.id)).json;"
            "    if (e.estado === 'aguardando_resposta') await m.api('POST', '/api/execucoes/' + r.json.id + '/resposta', {botao: 'Sim'});"
            "    else if (e.estado !== 'executando') return fim(e);"
            "    await new Promise(p => setTimeout(p, 100));"
            "  }"
            "  fim(null);"
            "});")
        assert fim and fim["estado"] == "concluida", fim

    def execucao_recusada(self):
        # A run refused at its start (a period typed into the calculation's
        # item the selection fills) is listed "Recusada", with its refusal.
        r = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "import('/modulos/comum.js').then(m => m.api('POST', '/api/execucoes', {tela: 'TnmoxDPCalculo',"
            " selecao: {CodigoEmpresa: '1', CodigoPerCalculo: '2'}, itens: {CodigoPerCalculo: '5'}}))"
            ".then(r => fim([r.status, r.json]));")
        assert r[0] == 422, r
        linha = self.linha_da_execucao(r[1]["id"])
        assert linha.get_attribute("data-estado") == "recusada", linha.get_attribute("outerHTML")
        assert "Recusada" in linha.text and 'o valor "5" não pode ser informado' in linha.text, linha.text

    def trct(self):
        # August's terminations of company 2 calculated, then their form
        # opened by name from the work area of the home page.
        self.selecionar("2", "8")
        # Before the calculation the form fails in words, its bar stopped,
        # nothing written.
        self.abrir_tela("termo rescisao", "nmoxRRTermoRescisaoCtroTrab")
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Falhou: Relatório nmoxRRTermoRescisaoCtroTrab: a rescisão do contrato"), estado
        assert "parada" in self.nav.find_element(By.ID, "progresso").get_attribute("class")
        assert "Nenhum arquivo gravado." in self.nav.find_element(By.ID, "resultado").text
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        self.id("abrir-inicio").click()
        area = self.espera.until(EC.presence_of_element_located(
            (By.XPATH, "//div[@id='inicio']//details[summary[text()='Rescisão']]")))
        area.find_element(By.TAG_NAME, "summary").click()
        # The runs are the web executable's: the desktop-only entries of the
        # termination work area are not listed.
        entradas = self.nav.execute_script(
            "return Array.from(arguments[0].querySelectorAll('li'), l => l.firstChild.textContent);", area)
        assert "Rescisão Normal/Complementar" in entradas, entradas
        # The record form no run opens: grey with its reason, nothing to click.
        cadastro = area.find_element(By.XPATH, ".//li[starts-with(., 'Rescisão Normal/Complementar')]")
        assert "indisponivel" in cadastro.get_attribute("class"), cadastro.get_attribute("outerHTML")
        assert not cadastro.find_elements(By.TAG_NAME, "button"), cadastro.get_attribute("outerHTML")
        assert "(cadastro ainda não disponível (não é uma tela de parâmetros))" in cadastro.text, cadastro.text
        for so_desktop in ("Rescisão Coletiva", "FGTS Rescisão", "Cálculo GRFC Atraso", "Geração ITRD"):
            assert so_desktop not in entradas, (so_desktop, entradas)
        # The configuration the runs read, and where it is set.
        config = self.id("config-HabilitaFGTSDigital").text
        assert "FGTS Digital" in config and "HabilitaFGTSDigital=" in config and "[Configuracao]" in config, config
        assert "pela data da lei" in config, config
        self.capturar("inicio")
        area.find_element(By.CSS_SELECTOR, 'button[data-classe="nmoxRRTermoRescisaoCtroTrab"]').click()
        self.espera.until(EC.presence_of_element_located(
            (By.CSS_SELECTOR, '#painel[data-classe="nmoxRRTermoRescisaoCtroTrab"]')))
        assert self.nav.find_element(By.ID, "item-pCodigoEmpresa").get_attribute("value") == "2"
        assert self.nav.find_element(By.ID, "item-pCodigoPerCalculo").get_attribute("value") == "8"
        # The form said by its caption; no class name in the panel's words.
        dicas = [d.text for d in self.nav.find_elements(By.CSS_SELECTOR, "#painel p.dica")]
        assert dicas and dicas[0].startswith('O formulário "Termo de Rescisão do Contrato de Trabalho" sai num PDF'), dicas
        assert not any("nmoxRR" in d for d in dicas), dicas
        self.capturar("trct")
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado
        link = self.nav.find_element(By.XPATH, "//ul[@id='arquivos']//a[substring(text(), string-length(text()) - 3) = '.pdf']")
        legenda = link.find_element(By.XPATH, "following-sibling::span[@class='legenda-arquivo']").text
        assert legenda == "— Termo de Rescisão do Contrato de Trabalho", legenda
        assert link.text.startswith("Termo de Rescisão do Contrato de Trabalho - empresa 2 - "), link.text
        texto = self.pdf_texto(link, "trct.pdf")
        assert "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO" in texto and "Tatiane" in texto, texto[:800]
        assert texto == self.pdf_da_linha_de_comando("nmoxRRTermoRescisaoCtroTrab", "pCodigoEmpresa=2", "pCodigoPerCalculo=8")
        self.selecionar("1", "2")

    def grade(self):
        self.abrir_tela("Reajuste em Grade", "TnTstDPReajusteGrade")
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        tabela = self.espera.until(EC.visibility_of_element_located(
            (By.CSS_SELECTOR, "#grades table")))
        linhas = tabela.find_elements(By.CSS_SELECTOR, "tbody tr")
        assert len(linhas) == 3, tabela.text
        # An edit not sent is not thrown away silently: leaving asks, and
        # "Cancelar" keeps the screen.
        linhas[0].find_element(By.CSS_SELECTOR, 'input[type=checkbox][data-coluna="APLICAR"]').click()
        self.nav.find_element(By.ID, "abrir-inicio").click()
        alerta = self.espera.until(EC.alert_is_present())
        assert "não foram gravadas" in alerta.text, alerta.text
        alerta.dismiss()
        assert self.nav.find_elements(By.ID, "grades")
        linhas[0].find_element(By.CSS_SELECTOR, 'input[type=checkbox][data-coluna="APLICAR"]').click()
        for tr in linhas[:2]:
            tr.find_element(By.CSS_SELECTOR, 'input[type=checkbox][data-coluna="APLICAR"]').click()
        # The third row ticked for deletion goes, and is not adjusted.
        linhas[2].find_element(By.CSS_SELECTOR, 'input[type=checkbox][data-coluna="_EXCLUIR"]').click()
        linhas[2].find_element(By.CSS_SELECTOR, 'input[type=checkbox][data-coluna="APLICAR"]').click()
        botao = self.nav.find_element(By.XPATH, "//div[@id='grades']//button[contains(text(), 'Efetivar')]")
        botao.click()
        self.espera.until(lambda d: "reajustes efetivados" in (d.find_element(By.ID, "avisos").text
                                                                 if d.find_elements(By.ID, "avisos") else ""))
        avisos = self.nav.find_element(By.ID, "avisos").text
        assert "2 reajustes efetivados" in avisos, avisos

    def consulta(self):
        self.id("abrir-consultas").click()
        lista = Select(self.id("consulta-nome"))
        lista.select_by_value("ResultadoFolhaDemo01")
        # Listed by its description, among those that have one; those
        # without one come apart, by name.
        assert lista.first_selected_option.text == \
            "Resultados da folha por contrato (bruto, INSS, IRRF, FGTS e líquido) (ResultadoFolhaDemo01)", \
            lista.first_selected_option.text
        assert lista.first_selected_option.find_element(By.XPATH, "..").get_attribute("id") == "consultas-descritas"
        assert self.nav.find_elements(By.CSS_SELECTOR, '#consultas-sem-descricao option[value="AcrescimoSAT01"]')
        # The parameters by their captions, their values from the selection.
        assert self.nav.find_element(By.CSS_SELECTOR, "label[for=cp-CODIGOPERCALCULO]").text == "Período de Cálculo"
        assert self.id("cp-CODIGOEMPRESA").get_attribute("value") == "1"
        assert self.id("cp-CODIGOPERCALCULO").get_attribute("value") == "2"
        self.id("cp-CODIGOPERCALCULO").send_keys(Keys.ENTER)
        tabela = self.id("tabela-consulta")
        self.espera.until(lambda d: len(tabela.find_elements(By.CSS_SELECTOR, "tbody tr")) > 0)
        assert self.id("consulta-titulo").text.startswith("Resultados da folha por contrato"), self.id("consulta-titulo").text
        cab = tabela.find_element(By.CSS_SELECTOR, "th")
        cab.click()
        assert cab.get_attribute("aria-sort") == "ascending"
        assert self.nav.find_element(By.ID, "baixar-csv").is_displayed()
        # The CSV named by what it holds, not by the stored query's name.
        arquivo = self.nav.find_element(By.ID, "baixar-csv").get_attribute("data-arquivo")
        assert arquivo == "Resultados da folha por contrato (bruto, INSS, IRRF, FGTS e líquido) - empresa 1 - período 2.csv", arquivo
        # The debits' headers by the clerk's captions.
        Select(self.id("consulta-nome")).select_by_value("DebitosDemo02")
        antes = self.nav.find_element(By.ID, "tabela-consulta")
        self.id("consultar").click()
        # The table made again, or the page's word why not: a look-up still
        # held by the server (its cap of children per user) is asked again.
        for _ in range(5):
            self.espera.until(lambda d: EC.staleness_of(antes)(d) or self.id("consulta-erro").text)
            erro = self.id("consulta-erro").text
            if not erro or not EC.staleness_of(antes)(self.nav) and "em andamento" not in erro:
                break
            time.sleep(2)
            self.id("consultar").click()
        assert EC.staleness_of(antes)(self.nav), self.id("consulta-erro").text
        cabecalhos = [th.text for th in self.id("tabela-consulta").find_elements(By.CSS_SELECTOR, "th")]
        assert cabecalhos[:5] == ["Empresa", "Filial", "Código do Imposto", "Variação", "Competência"], cabecalhos
        arquivo = self.nav.find_element(By.ID, "baixar-csv").get_attribute("data-arquivo")
        assert arquivo == "Débitos federais da DCTFWeb - empresa 1 - 01-06-2025 a 30-06-2025.csv", arquivo

    def pesquisa(self):
        # The contracts of a several-codes item picked in its look-up, by
        # keyboard: F2 opens it, the filter narrows it, Space ticks, Enter
        # confirms; the screen then runs with the codes filled in.
        self.abrir_tela("Múltiplos Eventos Fixos", "TnMoxDPEventoFixoMultiplo")
        self.preencher({"Eventos": "20", "ValorRef": "10", "CompetInicial": "06/2025"})
        # The value alone: with the reference too, an hour event's 10 would
        # be asked in hours (the "horas" case).
        self.marcar_lista("AtualizarIncluir", "1")
        campo = self.nav.find_element(By.ID, "item-Funcs")
        assert self.nav.find_element(By.ID, "pesquisar-Funcs").is_displayed()
        campo.send_keys(Keys.F2)
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pesquisa")))
        self.espera.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#pesquisa-tabela tbody tr")) == 7)
        # Its columns by the clerk's captions, no field's name.
        cabecalhos = self.nav.execute_script(
            "return Array.from(document.querySelectorAll('#pesquisa-tabela thead th'), th => th.textContent);")
        for rotulo in ("Pessoa", "Nome", "CPF", "PIS"):
            assert rotulo in cabecalhos, cabecalhos
        assert not any(re.fullmatch(r"[A-Z]{4,}", c) for c in cabecalhos), cabecalhos
        filtro = self.nav.find_element(By.ID, "pesquisa-filtro")
        filtro.send_keys("lima")
        filtro.send_keys(Keys.ENTER)
        # Read the keys in one script call: the table is redrawn while the
        # filter's answer arrives, and a row found before it would go stale.
        self.espera.until(lambda d: d.execute_script(
            "return Array.from(document.querySelectorAll('#pesquisa-tabela tbody tr'),"
            " tr => tr.getAttribute('data-chave'));") == ["3", "6"])
        marcas = dialogo.find_elements(By.CSS_SELECTOR, "#pesquisa-tabela tbody input[type=checkbox]")
        assert "Lima" in marcas[0].get_attribute("aria-label"), marcas[0].get_attribute("aria-label")
        for m in marcas:
            m.send_keys(Keys.SPACE)
        self.texto_em("pesquisa-info", "Marcados: 3;6.")
        self.capturar("pesquisa")
        marcas[-1].send_keys(Keys.ENTER)
        self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-pesquisa")))
        assert campo.get_attribute("value") == "3;6", campo.get_attribute("value")
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída (código 0)"), estado
        assert "Operação realizada com sucesso" in self.id("avisos").text
        # The fixed event went to the two contracts picked, and to no other.
        for contrato, tem in (("3", True), ("6", True), ("1", False)):
            linhas = folha(self.bin, "consulta", "EventoFixo01", "--db", self.srv.banco, *self.srv.plugins,
                           "-p", "CODIGOEMPRESA=1", "-p", "CODIGOFUNCCONTR=" + contrato, "-p", "PCOMPET=01/06/2025",
                           "--formato", "csv").splitlines()[1:]
            achou = any(l.split(";")[3] == "20" and l.split(";")[5] == "10" for l in linhas)
            assert achou == tem, (contrato, linhas)

    def horas(self):
        # 10:00 of overtime entered as the clerk writes it is stored as the
        # 600 minutes the payslip shows as 10:00 hs (a bare 10 was 10 minutes).
        self.abrir_tela("Múltiplos Eventos Variáveis", "TnmoxDPEventoVarMultiplo")
        # The period is the selection's (the item is not the clerk's to give),
        # said beside it.
        assert self.nav.find_element(By.ID, "item-CodigoEmpresa").get_attribute("value") == "1"
        assert not self.nav.find_element(By.ID, "item-CodigoPerCalculo").is_enabled()
        assert self.id("nota-CodigoPerCalculo").text == "vale o período da seleção: 2 - 06/2025 Folha Mensal", \
            self.id("nota-CodigoPerCalculo").text
        self.preencher({"Tipo": "1"})
        self.espera.until(lambda d: d.find_element(By.ID, "item-ValorRef").is_enabled())
        # The event picked in its look-up, its name shown beside it.
        eventos = self.nav.find_element(By.ID, "item-Eventos")
        eventos.send_keys(Keys.F2)
        self.id("pesquisa-filtro").send_keys("extras 50", Keys.ENTER)
        self.espera.until(lambda d: d.execute_script(
            "return Array.from(document.querySelectorAll('#pesquisa-tabela tbody tr'),"
            " tr => tr.getAttribute('data-chave'));") == ["20"])
        marca = self.nav.find_element(By.CSS_SELECTOR, "#pesquisa-tabela tbody input[type=checkbox]")
        marca.send_keys(Keys.SPACE)
        marca.send_keys(Keys.ENTER)
        self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-pesquisa")))
        assert eventos.get_attribute("value") == "20", eventos.get_attribute("value")
        self.texto_em("nome-Eventos", "Horas Extras 50%")
        # A typed contract's name, an unknown one said so.
        self.preencher({"Funcs": "99999"})
        self.texto_em("nome-Funcs", "Código 99999 não encontrado.")
        self.preencher({"Funcs": "2", "ValorRef": "dez"})
        self.texto_em("nome-Funcs", "João Carlos Pereira")
        def marcar(*valores):
            self.marcar_lista("AtualizarIncluir", *valores)
        marcar("2")
        self.texto_em("unidade-ValorRef", "hh:mm")
        # A range counts every event it takes: 20-21 are both hours, 1-20
        # holds events of value too (4 and 5), so one number cannot serve.
        for faixa, unidade in (("20-21", "hh:mm"), ("1-20", "")):
            self.preencher({"Eventos": faixa})
            self.espera.until(lambda d: d.find_element(By.ID, "unidade-ValorRef").text == unidade)
        # The name picked went with the code typed over it.
        assert self.nav.find_element(By.ID, "nome-Eventos").text == ""
        self.texto_em("recusa-ValorRef", "de outras referências (4, 5)")
        # An update takes only the events of the kinds ticked: hours alone.
        self.preencher({"Tipo": "2"})
        self.marcar_lista("Referencia", "1")
        self.espera.until(lambda d: d.find_element(By.ID, "unidade-ValorRef").text == "hh:mm")
        self.preencher({"Tipo": "1", "Eventos": "20"})
        self.texto_em("nome-Eventos", "Horas Extras 50%")  # typed, not picked
        marcar("2")
        self.id("executar").click()
        self.texto_em("recusa-ValorRef", 'Horas inválidas: "dez"')
        # A comma or a dot could be minutes or a fraction of an hour (10,30
        # was 10:18): refused with the form expected, nothing sent.
        for digitado in ("10,30", "7.30"):
            self.preencher({"ValorRef": digitado})
            self.id("executar").click()
            self.texto_em("recusa-ValorRef", 'Horas inválidas: "%s". Digite as horas como hh:mm' % digitado)
            self.texto_em("recusa-ValorRef", "a vírgula e o ponto não separam as horas dos minutos")
        # Value and reference together would put the same number in both.
        marcar("1", "2")
        self.texto_em("recusa-ValorRef", 'marque só "Referência"')
        marcar("2")
        self.preencher({"ValorRef": "10:00"})
        self.espera.until(lambda d: not d.find_elements(By.ID, "recusa-ValorRef"))
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída (código 0)"), estado
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        texto = self.pdf_da_linha_de_comando("TnMoxDPHoleriteRelGrafico", "pEmpresaAtiva=1", "pCodigoEmpresa=1",
                                             "pCodigoPerCalculo=2")
        # Contract 2 (3,900.00 / 220 h): 10 h x 1.5 = 265.91.
        linhas = [l.split() for l in texto.splitlines() if "Horas Extras 50%" in l]
        assert ["20", "Horas", "Extras", "50%", "10:00", "hs", "265,91"] in linhas, linhas
        # Contract 1's row of the grid (the "grade_horas" case, just before):
        # 4,850.00 / 220 h x 1.5 x 7.5 h = 248.01.
        assert ["20", "Horas", "Extras", "50%", "07:30", "hs", "248,01"] in linhas, linhas

    def grade_horas(self):
        # Overtime typed in hours on a row added to the grid of postings of
        # previous periods (stored in minutes, as a variable event too); the
        # loaded rows of hour events read in hours (220:00 of normal hours).
        self.abrir_tela("periodos anteriores", "TnMoxDPLctoEvento")
        self.preencher({"pCompetIni": "06/2025", "pCompetFim": "06/2025", "pCodigoFuncContr": "1"})
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        tabela = self.espera.until(EC.visibility_of_element_located((By.CSS_SELECTOR, "#grades table")))
        # Headers by caption.
        cabecalhos = [th.text for th in tabela.find_elements(By.CSS_SELECTOR, "thead th")]
        for rotulo in ("Contrato", "Competência", "Evento", "Base Evento", "Referência", "Valor"):
            assert rotulo in cabecalhos, cabecalhos
        normais = tabela.find_element(By.XPATH, ".//tr[td[@data-coluna='CodigoEvento' and @data-valor='1']]"
                                                "//input[@data-coluna='ReferEvento']")
        assert normais.get_attribute("value") == "220:00", normais.get_attribute("value")
        # The loaded rows' codes with their names (asked once per column).
        for coluna, codigo, nome in (("CodigoEvento", "1", "Horas Normais"), ("CodigoFuncContr", "1", "Ana Beatriz Souza")):
            self.espera.until(lambda d: tabela.find_element(
                By.XPATH, ".//td[@data-coluna='%s' and @data-valor='%s']/span[@class='nome-codigo']" % (coluna, codigo)).text == nome)
        # A row without a class type (code 0, none) is not said to be an unknown code.
        self.espera.until(lambda d: tabela.find_element(By.TAG_NAME, "tbody").get_attribute("data-nomes") == "lidos")
        aulas = [c.text for c in tabela.find_elements(By.CSS_SELECTOR, "td[data-coluna='CodigoProfTipoAula'] .nome-codigo, "
                                                                        "input[data-coluna='CodigoProfTipoAula'] ~ .nome-codigo")]
        assert aulas and not any("não encontrado" in t for t in aulas), aulas
        self.nav.find_element(By.XPATH, "//div[@id='grades']//button[text()='Adicionar linha']").click()
        nova = tabela.find_elements(By.CSS_SELECTOR, "tbody tr")[-1]
        def celula(coluna, valor):
            c = nova.find_element(By.CSS_SELECTOR, 'input[data-coluna="%s"]' % coluna)
            c.clear()
            c.send_keys(valor)
            return c
        def nome(coluna, texto):
            self.espera.until(lambda d: nova.find_element(
                By.CSS_SELECTOR, 'input[data-coluna="%s"] ~ .nome-codigo' % coluna).text == texto)
        # A typed contract shows its name once known; an unknown code says so,
        # and its message goes with the next code typed.
        celula("CodigoFuncContr", "99999")
        nome("CodigoFuncContr", "Código 99999 não encontrado.")
        celula("CodigoFuncContr", "1")
        nome("CodigoFuncContr", "Ana Beatriz Souza")
        # The event picked in the cell's look-up (F2), its name beside it.
        celula("CodigoEvento", "").send_keys(Keys.F2)
        self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pesquisa")))
        self.id("pesquisa-filtro").send_keys("extras 50", Keys.ENTER)
        self.espera.until(lambda d: d.execute_script(
            "return Array.from(document.querySelectorAll('#pesquisa-tabela tbody tr'),"
            " tr => tr.getAttribute('data-chave'));") == ["20"])
        self.nav.find_element(By.CSS_SELECTOR, "#pesquisa-tabela tbody input[type=radio]").send_keys(Keys.ENTER)
        self.espera.until(EC.invisibility_of_element_located((By.ID, "dialogo-pesquisa")))
        assert nova.find_element(By.CSS_SELECTOR, 'input[data-coluna="CodigoEvento"]').get_attribute("value") == "20"
        nome("CodigoEvento", "Horas Extras 50%")
        for coluna, valor in (("Compet", "01/06/2025"), ("CodigoProfTipoAula", "0"), ("Variavel", "1"),
                              ("ReferEvento", "sete")):
            celula(coluna, valor)
        assert nova.find_element(By.CSS_SELECTOR, 'input[data-coluna="ReferEvento"] + .unidade').text == "hh:mm"
        gravar = self.nav.find_element(By.XPATH, "//div[@id='grades']//button[text()='Gravar']")
        gravar.click()
        self.texto_em("recusa-grade", 'Horas inválidas: "sete"')
        celula("ReferEvento", "7.30")
        gravar.click()
        self.texto_em("recusa-grade", 'Horas inválidas: "7.30"')
        self.texto_em("recusa-grade", "Digite as horas como hh:mm")
        celula("ReferEvento", "7h30")
        assert not self.nav.find_elements(By.ID, "recusa-grade")
        # A value the screen refuses: its cell marked, the refusal below the
        # grid by its row and column, no file named; the edits kept.
        celula("ValorEvento", "abc")
        gravar.click()
        recusa = self.id("recusa-grade-TnMoxDPLctoEvento").text
        linha = len(tabela.find_elements(By.CSS_SELECTOR, "tbody tr"))
        assert recusa.startswith('Linha %d, coluna "Valor": ' % linha) and '"abc"' in recusa, recusa
        assert ".csv" not in recusa and "grade-" not in recusa, recusa
        valor = nova.find_element(By.CSS_SELECTOR, 'input[data-coluna="ValorEvento"]')
        assert "nao-lido" in valor.get_attribute("class"), valor.get_attribute("class")
        assert self.nav.find_element(By.ID, "painel-erro").text == ""
        assert self.sair_pergunta(), "as alterações recusadas não foram gravadas"
        celula("ValorEvento", "")
        if self.capturas:
            # The contract, the event and the reference in sight.
            self.nav.execute_script(
                "const g = document.querySelector('#grades .grade');"
                "g.scrollLeft = g.querySelector('th[title=CodigoFuncContr]').offsetLeft;")
        self.capturar("grade-horas", "grades")
        antes = self.nav.find_element(By.ID, "estado-execucao")
        gravar.click()
        self.espera.until(EC.staleness_of(antes))
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado
        # The recalculation and the payslip are the "horas" case's, next.

    def sair_pergunta(self):
        # Whether the page asks before it is left (its beforeunload cancelled).
        return self.nav.execute_script(
            "const ev = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(ev); return ev.defaultPrevented;")

    def recarregar_execucao(self):
        # A reload with a run waiting on its question asks first; the run
        # goes on in the server and is found again in "Minhas execuções",
        # its question answered there and its file downloaded.
        self.abrir_tela("pergunta de teste", "TnTstWebPergunta")
        campo = self.nav.find_element(By.ID, "item-pCodigo")
        campo.send_keys("8")
        self.enter_executa(campo)
        self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pergunta")))
        # The page asks before it goes (the driver accepts the browser's
        # question itself on a reload, so the page's answer is read here).
        assert self.sair_pergunta(), "a página não pergunta antes de sair"
        self.nav.refresh()
        self.texto_em("usuario-nome", "7 - Ana")  # the session outlives the page
        self.texto_em("aviso-execucoes", "1 execução sua continua no servidor (1 aguardando resposta)")
        self.id("abrir-execucoes").click()
        linha = self.espera.until(EC.visibility_of_element_located(
            (By.CSS_SELECTOR, '#tabela-execucoes tr[data-estado="aguardando_resposta"]')))
        assert "TnTstWebPergunta" in linha.text and "Aguardando resposta" in linha.text, linha.text
        assert "Gravar o arquivo do código 8?" in linha.text, linha.text
        linha.find_element(By.XPATH, ".//button[text()='Gravar']").click()
        id_ = linha.get_attribute("data-id")
        linha = self.espera.until(EC.visibility_of_element_located(
            (By.CSS_SELECTOR, '#tabela-execucoes tr[data-id="%s"][data-estado="concluida"]' % id_)))
        assert "Concluída" in linha.text, linha.text
        link = linha.find_element(By.CSS_SELECTOR, "ul.arquivos-execucao a")
        assert link.text == "codigo8.txt", link.text
        assert self.baixar(link.get_attribute("href")).decode() == "código 8\n"
        self.espera.until(lambda d: d.find_element(By.ID, "aviso-execucoes").text == "")
        self.capturar("execucoes")
        # Nothing goes: leaving asks no more.
        assert not self.sair_pergunta()
        self.nav.refresh()
        self.texto_em("usuario-nome", "7 - Ana")
        assert self.nav.current_url.endswith("#execucoes"), self.nav.current_url

    def pular_para_o_conteudo(self):
        # The keyboard's skip link moves the focus to the content and keeps
        # what is there: a panel with what was typed, a run's result.
        def pular():
            antes = self.nav.current_url
            self.nav.execute_script("document.querySelector('a.pular').focus();")
            self.nav.switch_to.active_element.send_keys(Keys.ENTER)
            self.espera.until(lambda d: d.execute_script("return document.activeElement.id") == "principal")
            assert self.nav.current_url == antes, (antes, self.nav.current_url)
        self.abrir_tela("pergunta de teste", "TnTstWebPergunta")
        campo = self.nav.find_element(By.ID, "item-pCodigo")
        campo.send_keys("62")
        pular()
        assert self.nav.find_elements(By.CSS_SELECTOR, '#painel[data-classe="TnTstWebPergunta"]')
        campo = self.nav.find_element(By.ID, "item-pCodigo")
        assert campo.get_attribute("value") == "62", campo.get_attribute("value")
        self.enter_executa(campo)
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado
        pular()
        assert self.nav.find_element(By.ID, "estado-execucao").text == estado

    def ultima_execucao(self):
        # The latest run of the clerk's list, as the server gives it.
        return self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/execucoes').then(r => r.json()).then(j => fim(j.execucoes[0]));")

    def calculo_como_linha_de_comando(self):
        # The panel disables what the screen disables, as the command line:
        # a processing group greys and empties "Empresas" (never sent), a
        # branch greys "Funcionários"; the run takes the group's companies
        # and is named by them.
        self.selecionar("1", "2")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        empresas = self.nav.find_element(By.ID, "item-Empresas")
        assert empresas.get_attribute("value") == "1" and empresas.is_enabled()
        filiais = self.nav.find_element(By.ID, "item-Estabs")
        filiais.send_keys("1", Keys.TAB)
        self.espera.until(lambda d: not d.find_element(By.ID, "item-Funcs").is_enabled())
        filiais.clear()
        filiais.send_keys(Keys.TAB)
        self.espera.until(lambda d: d.find_element(By.ID, "item-Funcs").is_enabled())
        self.nav.find_element(By.ID, "item-CodigoGrupoProc").send_keys("1", Keys.TAB)
        self.espera.until(lambda d: not d.find_element(By.ID, "item-Empresas").is_enabled())
        assert self.nav.find_element(By.ID, "item-Empresas").get_attribute("value") == ""
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        e = self.ultima_execucao()
        assert e["tela"] == "TnmoxDPCalculo" and e["empresas"] == [1, 2], e
        assert e["pacote"] == "Cálculo - empresas 1 e 2 - 06-2025.zip", e

    def duas_abas(self):
        # Two tabs of one session: the first shows company 2's August
        # terminations with the calculation open, the second confirms
        # company 1's June. The first runs what it shows, its panels and
        # look-ups drawn with its own selection.
        self.selecionar("2", "8")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        assert self.nav.find_element(By.ID, "item-CodigoEmpresa").get_attribute("value") == "2"
        primeira = self.nav.current_window_handle
        self.nav.switch_to.new_window("tab")
        try:
            self.nav.get(self.srv.url)
            self.texto_em("usuario-nome", "7 - Ana")
            self.espera.until(lambda d: Select(d.find_element(By.ID, "sel-periodo")).first_selected_option.get_attribute("value") == "8")
            self.selecionar("1", "2")
            self.abrir_tela("Cálculo", "TnmoxDPCalculo")
            assert self.nav.find_element(By.ID, "item-CodigoPerCalculo").get_attribute("value") == "2"
        finally:
            self.nav.close()
            self.nav.switch_to.window(primeira)
        # The first tab still shows its own selection, and runs it.
        assert Select(self.nav.find_element(By.ID, "sel-periodo")).first_selected_option.get_attribute("value") == "8"
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        e = self.ultima_execucao()
        assert (e["empresa"], e["periodo"]) == (2, 8), e
        assert "08/2025 Rescisão" in self.id("ver-resultados").text, self.id("ver-resultados").text
        # A screen opened now in the first tab is drawn with its selection,
        # not the session's.
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        assert self.nav.find_element(By.ID, "item-CodigoPerCalculo").get_attribute("value") == "8"
        self.confirmada = ("2", "8")
        self.selecionar("1", "2")

    def banco_pergunta(self):
        # The month exported again: the run waits on the question, which
        # names the earlier file by its name (no server path); its own file
        # is neither listed nor served meanwhile, and "Não" writes nothing.
        self.selecionar("1", "2")
        self.abrir_tela("banco", "TnmoxDPExportSal")
        self.preencher({"Banco": "1", "AgenciaEmpresa": "1234", "NumeroConta1": "56789", "QualBanco": "2",
                        "Funcs": "1..", "CodigoEstab": "1", "DataGerac": "03/07/2025", "DataPgto": "04/07/2025",
                        "DataInicial": "01/07/2025", "DataFinal": "31/07/2025", "pImprimirRel": "0"})
        Select(self.nav.find_element(By.ID, "item-GerarVlr")).select_by_value("1")
        self.id("executar").click()
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pergunta")))
        texto = self.nav.find_element(By.ID, "pergunta-texto").text
        assert "já foi exportado" in texto and "(BB0001." in texto, texto
        assert self.srv.pasta not in texto and "/saida/" not in texto, texto
        e = self.ultima_execucao()
        assert e["estado"] == "aguardando_resposta" and e["arquivos"] == [], e
        pasta = os.path.join(self.srv.pasta, "out", "web", e["id"], "saida")
        ocultos = [n for n in os.listdir(pasta) if "BB0001." in n]
        assert ocultos and all(n.startswith(".") for n in ocultos), ocultos
        status = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/execucoes/' + arguments[0] + '/arquivos/' + encodeURIComponent(arguments[1])).then(r => fim(r.status));",
            e["id"], ocultos[0])
        assert status == 404, status
        dialogo.find_element(By.XPATH, ".//button[text()='Não']").click()
        estado = self.esperar_fim()
        assert estado.startswith("Falhou") and "Nenhum arquivo foi gravado" in estado, estado
        assert "Nenhum arquivo gravado." in self.nav.find_element(By.ID, "resultado").text

    def api_bia(self, metodo, caminho, corpo=None, sessao=None):
        """Bia's call of the API beside the page (a clerk of another browser):
        the answer's JSON; at the login, her cookie and token as `sessao`."""
        cabecalhos = {"Content-Type": "application/json"}
        if sessao:
            cabecalhos.update({"Cookie": sessao[0], "X-CSRF-Token": sessao[1]})
        pedido = urllib.request.Request(self.srv.url + caminho.lstrip("/"), method=metodo, headers=cabecalhos,
                                        data=None if corpo is None else json.dumps(corpo).encode())
        with urllib.request.urlopen(pedido) as r:
            j = json.loads(r.read().decode() or "null")
            if caminho == "/api/sessao":
                return r.headers["Set-Cookie"].split(";")[0], j["csrf"]
            return j

    def banco_espera(self):
        # Bia's export of the month, exported already, left on its question
        # holds the account's number: Ana's export of it waits, the page
        # says on whom under the progress, and once Bia answers "Não" the
        # words go and Ana's run asks its own question.
        itens = {"CodigoEmpresa": "1", "Banco": "1", "AgenciaEmpresa": "1234", "NumeroConta1": "56789",
                 "QualBanco": "2", "Funcs": "1..", "GerarVlr": "1", "CodigoPerCalc": "2", "CodigoEstab": "1",
                 "DataGerac": "03/07/2025", "DataPgto": "04/07/2025", "DataInicial": "01/07/2025",
                 "DataFinal": "31/07/2025", "pImprimirRel": "0"}
        bia = self.api_bia("POST", "/api/sessao", {"usuario": 9, "senha": SENHA_BIA})
        run = self.api_bia("POST", "/api/execucoes", {"tela": "TnmoxDPExportSal", "itens": itens,
                                                      "selecao": {"CodigoEmpresa": "1", "CodigoPerCalculo": "2"}}, bia)
        for _ in range(600):
            e = self.api_bia("GET", "/api/execucoes/" + run["id"], sessao=bia)
            if e["estado"] != "executando":
                break
            time.sleep(0.1)
        assert e["estado"] == "aguardando_resposta" and "já foi exportado" in e["pergunta"]["texto"], e
        self.selecionar("1", "2")
        self.abrir_tela("banco", "TnmoxDPExportSal")
        self.preencher({k: v for k, v in itens.items() if k not in ("CodigoEmpresa", "GerarVlr", "CodigoPerCalc")})
        Select(self.nav.find_element(By.ID, "item-GerarVlr")).select_by_value("1")
        time.sleep(0.5)
        self.id("executar").click()
        espera = self.espera.until(EC.visibility_of_element_located((By.ID, "espera-texto")))
        texto = espera.text
        assert texto.startswith("Esta execução está esperando por outra") and "Usuário: 9-Bia, em" in texto, texto
        assert "que espera a resposta a uma pergunta" in texto and "cancele esta execução" in texto, texto
        assert "processo" not in texto, texto
        assert not self.nav.find_element(By.ID, "dialogo-pergunta").is_displayed()
        self.capturar("banco-espera", "espera-texto")
        self.api_bia("POST", "/api/execucoes/" + run["id"] + "/resposta", {"botao": "Não"}, bia)
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pergunta")))
        assert "já foi exportado" in self.nav.find_element(By.ID, "pergunta-texto").text
        assert not self.nav.find_element(By.ID, "espera-texto").is_displayed()
        dialogo.find_element(By.XPATH, ".//button[text()='Não']").click()
        estado = self.esperar_fim()
        assert estado.startswith("Falhou") and "Nenhum arquivo foi gravado" in estado, estado
        fim = self.api_bia("GET", "/api/execucoes/" + run["id"], sessao=bia)
        assert fim["estado"] == "falhou" and "Nenhum arquivo foi gravado" in fim["mensagem"], fim

    def banco_ferias_duas_vezes(self):
        # The vacation receipts paid on 27/06 (period 4) exported twice, the
        # period item empty: the first file, read back by position, pays
        # each receipt's net; the second run names that file by what it pays
        # (the receipts, whatever the items) and waits on the question;
        # "Não" writes nothing.
        self.selecionar("1", "4")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.preencher({"Funcs": "1;7"})
        self.id("executar").click()
        estado = self.esperar_fim_respondendo("Sim")
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        self.abrir_tela("banco", "TnmoxDPExportSal")
        # Without a period: these kinds do not require one.
        itens = {"Banco": "1", "AgenciaEmpresa": "1234", "NumeroConta1": "56789", "QualBanco": "2",
                 "Funcs": "1;7", "CodigoEstab": "1", "DataGerac": "26/06/2025", "DataPgto": "27/06/2025",
                 "DataInicial": "01/06/2025", "DataFinal": "30/06/2025", "pImprimirRel": "0", "CodigoPerCalc": ""}
        self.preencher(itens)
        Select(self.nav.find_element(By.ID, "item-GerarVlr")).select_by_value("2")
        time.sleep(0.5)
        self.id("executar").click()
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        link = self.nav.find_element(By.XPATH, "//ul[@id='arquivos']//a[contains(text(), 'BB0001.0001')]")
        linhas = self.baixar(link.get_attribute("href")).decode("latin-1").splitlines()
        assert all(len(l) == 240 for l in linhas), [len(l) for l in linhas]
        liquidos = sorted(self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/consultas/ResultadoFolhaDemo02?CODIGOEMPRESA=1&CODIGOPERCALCULO=4').then(r => r.json())"
            ".then(j => fim(j.linhas.map(l => Math.round(l[j.colunas.indexOf('LIQUIDO')] * 100))));"))
        valores = sorted(int(l[119:134]) for l in linhas if l[7] == "3" and l[13] == "A")
        assert len(valores) == 2 and valores == liquidos, (valores, liquidos)
        antes = self.nav.find_elements(By.ID, "estado-execucao")
        self.id("executar").click()
        if antes:
            self.espera.until(EC.staleness_of(antes[0]))
        dialogo = self.espera.until(EC.visibility_of_element_located((By.ID, "dialogo-pergunta")))
        texto = self.nav.find_element(By.ID, "pergunta-texto").text
        assert "já estão no arquivo" in texto and "(BB0001." in texto and "recibo de férias de 01/07/2025" in texto, texto
        dialogo.find_element(By.XPATH, ".//button[text()='Não']").click()
        estado = self.esperar_fim()
        assert estado.startswith("Falhou") and "Nenhum arquivo foi gravado" in estado, estado
        assert "Nenhum arquivo gravado." in self.nav.find_element(By.ID, "resultado").text
        self.selecionar("1", "2")

    def linha_da_execucao(self, id_):
        # The run's row in "Minhas execuções", once the run has ended.
        antes = self.nav.find_elements(By.ID, "minhas-execucoes")
        self.id("abrir-execucoes").click()
        if antes:
            self.espera.until(EC.staleness_of(antes[0]))
        return self.espera.until(EC.visibility_of_element_located(
            (By.CSS_SELECTOR, '#tabela-execucoes tr[data-id="%s"]:not([data-estado="executando"])' % id_)))

    def holerite_impresso(self, empresa, nome_pdf):
        # The payslip panel's run with its PDF: the link, its run's id and
        # the PDF's text.
        antes = self.nav.find_elements(By.ID, "estado-execucao")
        self.id("executar").click()
        if antes:
            self.espera.until(EC.staleness_of(antes[0]))
        estado = self.esperar_fim()
        assert estado.startswith("Concluída"), estado + self.nav.find_element(By.ID, "resultado").text
        link = self.nav.find_element(By.XPATH, "//ul[@id='arquivos']//a[substring(text(), string-length(text()) - 3) = '.pdf']")
        assert link.text == "Relatório envelope de pagamento - empresa %s - 06-2025.pdf" % empresa, link.text
        id_ = link.get_attribute("href").split("/")[5]
        # The PDF alone is offered; the run's zip named the same way.
        assert [l.text for l in self.nav.find_elements(By.CSS_SELECTOR, "#arquivos a")] == [link.text]
        pacote = self.nav.execute_async_script(
            "const fim = arguments[arguments.length - 1];"
            "fetch('/api/execucoes').then(r => r.json()).then(j => fim(j.execucoes.find(e => e.id === arguments[0]).pacote));", id_)
        assert pacote == "Relatório envelope de pagamento - empresa %s - 06-2025.zip" % empresa, pacote
        return link, id_, self.pdf_texto(link, nome_pdf)

    def empresa_digitada(self):
        # Another company typed on a panel under selection 1: the run, its
        # row, its results and its downloads are that company's, in one tab
        # and with another tab of the session confirming another company.
        def empresas():
            return set(self.nav.execute_script(
                "return Array.from(document.querySelectorAll('#tabela-consulta tbody tr td:first-child'), td => td.textContent);"))
        self.selecionar("1", "2")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        # The period's company and the companies calculated.
        self.preencher({"CodigoEmpresa": "2", "Empresas": "2"})
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        self.id("ver-resultados").click()
        self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabela-consulta tbody tr"))
        assert self.nav.find_element(By.ID, "cp-CODIGOEMPRESA").get_attribute("value") == "2"
        assert empresas() == {"2"}, empresas()
        # Company 2's payslips under selection 1.
        self.abrir_tela("envelope", "TnMoxDPHoleriteRelGrafico")
        assert self.id("da-selecao-pCodigoEmpresa").is_displayed()
        self.preencher({"pEmpresaAtiva": "2", "pCodigoEmpresa": "2"})
        # Typed, the company is no longer said to be the selection's.
        self.espera.until(EC.invisibility_of_element_located((By.ID, "da-selecao-pCodigoEmpresa")))
        _, id_, texto = self.holerite_impresso("2", "empresa2.pdf")
        assert "Roberto Nunes Farias" in texto and "Ana Beatriz Souza" not in texto, texto[:2000]
        assert texto == self.pdf_da_linha_de_comando("TnMoxDPHoleriteRelGrafico", "pEmpresaAtiva=2", "pCodigoEmpresa=2",
                                                     "pCodigoPerCalculo=2")
        linha = self.linha_da_execucao(id_)
        celulas = [td.text for td in linha.find_elements(By.TAG_NAME, "td")]
        assert celulas[2].startswith("2 - ") and celulas[3].startswith("2 - "), celulas
        assert "Relatório envelope de pagamento - empresa 2 - 06-2025.pdf" in celulas[6], celulas
        # Two tabs of one session: the payslip panel open in the first with
        # company 1, company 2 confirmed in the second.
        primeira = self.nav.current_window_handle
        self.abrir_tela("envelope", "TnMoxDPHoleriteRelGrafico")
        assert self.nav.find_element(By.ID, "item-pCodigoEmpresa").get_attribute("value") == "1"
        self.nav.switch_to.new_window("tab")
        segunda = self.nav.current_window_handle
        try:
            self.nav.get(self.srv.url)
            self.texto_em("usuario-nome", "7 - Ana")
            # The session's selection, read at the load.
            self.espera.until(lambda d: Select(d.find_element(By.ID, "sel-periodo")).first_selected_option.get_attribute("value") == "2")
            self.selecionar("2", "2")
            self.abrir_tela("Cálculo", "TnmoxDPCalculo")
            assert self.nav.find_element(By.ID, "item-CodigoEmpresa").get_attribute("value") == "2"
            self.id("executar").click()
            assert self.esperar_fim().startswith("Concluída")
            # The first tab prints what its panel holds: company 1's, so named.
            self.nav.switch_to.window(primeira)
            _, id1, texto = self.holerite_impresso("1", "aba1.pdf")
            assert "Ana Beatriz Souza" in texto and "Roberto Nunes Farias" not in texto, texto[:2000]
            # The second tab's results stay company 2's when the first
            # confirms company 1 again; its payslips are company 2's.
            self.confirmada = ("1", "2")
            self.selecionar("1", "2")
            self.nav.switch_to.window(segunda)
            self.id("ver-resultados").click()
            self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabela-consulta tbody tr"))
            assert empresas() == {"2"}, empresas()
            self.abrir_tela("envelope", "TnMoxDPHoleriteRelGrafico")
            assert self.nav.find_element(By.ID, "item-pCodigoEmpresa").get_attribute("value") == "2"
            _, id2, texto = self.holerite_impresso("2", "aba2.pdf")
            assert "Roberto Nunes Farias" in texto and "Ana Beatriz Souza" not in texto, texto[:2000]
            # Each run's row names its own company, whichever tab lists them.
            for id_, empresa in ((id1, "1"), (id2, "2")):
                celulas = [td.text for td in self.linha_da_execucao(id_).find_elements(By.TAG_NAME, "td")]
                assert celulas[2].startswith(empresa + " - "), (empresa, celulas)
                assert "empresa %s - 06-2025.pdf" % empresa in celulas[6], (empresa, celulas)
        finally:
            self.nav.close()
            self.nav.switch_to.window(primeira)
        self.confirmada = ("1", "2")
        self.selecionar("1", "2")

    def selecao_com_resultados(self):
        # The results page open when another selection is confirmed is made
        # again with it, never left with the other company's table; the
        # debits are the selection's company's and competence's; a
        # termination period's results are the terminations' query.
        def empresas():
            return set(self.nav.execute_script(
                "return Array.from(document.querySelectorAll('#tabela-consulta tbody tr td:first-child'), td => td.textContent);"))
        def consultar(nome):
            Select(self.id("consulta-nome")).select_by_value(nome)
            antes = self.nav.find_elements(By.ID, "tabela-consulta")
            self.id("consultar").click()
            if antes:
                self.espera.until(EC.staleness_of(antes[0]))
            self.espera.until(EC.presence_of_element_located((By.ID, "tabela-consulta")))
        def refeita(antes):
            self.espera.until(EC.staleness_of(antes))
            self.espera.until(EC.presence_of_element_located((By.ID, "tabela-consulta")))
        self.selecionar("1", "2")
        self.id("abrir-consultas").click()
        consultar("ResultadoFolhaDemo01")
        assert empresas() == {"1"}, empresas()
        antes = self.nav.find_element(By.ID, "tabela-consulta")
        self.selecionar("2", "8")
        refeita(antes)
        for p, v in (("CODIGOEMPRESA", "2"), ("CODIGOPERCALCULO", "8")):
            assert self.nav.find_element(By.ID, "cp-" + p).get_attribute("value") == v, p
        assert empresas() <= {"2"}, empresas()
        # The debits of the selection's company and competence's month.
        self.selecionar("1", "2")
        consultar("DebitosDemo02")
        valores = {p: self.nav.find_element(By.ID, "cp-" + p).get_attribute("value")
                   for p in ("CODIGOEMPRESA", "DATAINICIAL", "DATAFINAL")}
        assert valores == {"CODIGOEMPRESA": "1", "DATAINICIAL": "01/06/2025", "DATAFINAL": "30/06/2025"}, valores
        assert empresas() == {"1"}, empresas()  # June's apuração of company 1 (the fgts_dctfweb case)
        antes = self.nav.find_element(By.ID, "tabela-consulta")
        self.selecionar("2", "2")
        refeita(antes)
        assert self.nav.find_element(By.ID, "cp-CODIGOEMPRESA").get_attribute("value") == "2"
        assert empresas() <= {"2"}, empresas()
        # A termination period's calculation: its results are the terminations'.
        self.selecionar("2", "8")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        botao = self.id("ver-resultados")
        assert botao.get_attribute("data-consulta") == "ResultadoFolhaDemo03", botao.get_attribute("data-consulta")
        botao.click()
        self.espera.until(EC.presence_of_element_located((By.ID, "tabela-consulta")))
        assert Select(self.id("consulta-nome")).first_selected_option.get_attribute("value") == "ResultadoFolhaDemo03"
        assert empresas() == {"2"}, empresas()
        antes = self.nav.find_element(By.ID, "tabela-consulta")
        self.selecionar("1", "2")
        refeita(antes)
        assert Select(self.id("consulta-nome")).first_selected_option.get_attribute("value") == "ResultadoFolhaDemo01"
        assert empresas() == {"1"}, empresas()
        # A provision period's calculation: its results are the provision's
        # balances (June's 13th salary: 6/12 of Ana's 4.850,00). It reads
        # June's results, which read entries the cases above changed (it
        # would be refused over them): June first, then July's receipts,
        # paid in June, which read June.
        for periodo in ("2", "4"):
            self.selecionar("1", periodo)
            self.abrir_tela("Cálculo", "TnmoxDPCalculo")
            self.id("executar").click()
            assert self.esperar_fim().startswith("Concluída")
        self.selecionar("1", "11")
        self.abrir_tela("Cálculo", "TnmoxDPCalculo")
        self.id("executar").click()
        assert self.esperar_fim().startswith("Concluída")
        botao = self.id("ver-resultados")
        assert botao.get_attribute("data-consulta") == "ResultadoFolhaDemo04", botao.get_attribute("data-consulta")
        assert botao.text.startswith("Ver a provisão de 13º salário"), botao.text
        botao.click()
        self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabela-consulta tbody tr"))
        linha = [td.text for td in self.nav.find_elements(By.CSS_SELECTOR, "#tabela-consulta tbody tr:first-child td")]
        assert linha[:4] == ["1", "1", "Ana Beatriz Souza", "6"] and "2.425,00" in linha, linha
        self.selecionar("1", "2")

    def dentro_da_janela(self, css, onde):
        # Every element of `css` inside the window's width, none cut inside
        # its own box (its text wider than it).
        fora = self.nav.execute_script(
            "const w = document.documentElement.clientWidth;"
            "return Array.from(document.querySelectorAll(arguments[0])).filter(e => e.getClientRects().length)"
            "  .filter(e => { const r = e.getBoundingClientRect(); return r.left < 0 || r.right > w + 0.5 ||"
            "    (e.tagName !== 'SELECT' && e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible'); })"
            "  .map(e => (e.id || e.tagName) + ': ' + e.textContent.slice(0, 40) + ' ' + JSON.stringify(e.getBoundingClientRect()));", css)
        assert not fora, (onde, self.nav.get_window_size(), fora)

    def selects_inteiros(self, css):
        # The option chosen in each select fits its box (not "1 - Comér").
        cortados = self.nav.execute_script(
            "const c = document.createElement('canvas').getContext('2d');"
            "return Array.from(document.querySelectorAll(arguments[0])).filter(s => s.selectedOptions.length).filter(s => {"
            "  const e = getComputedStyle(s); c.font = e.font;"
            "  const livre = s.clientWidth - parseFloat(e.paddingLeft) - parseFloat(e.paddingRight) - 16;"
            "  return c.measureText(s.selectedOptions[0].textContent).width > livre; }).map(s => s.id + ': ' + s.selectedOptions[0].textContent);",
            css)
        assert not cortados, (self.nav.get_window_size(), cortados)

    def largura(self):
        # From 1024 px up the header's selection reads whole, and no panel,
        # table or name beside a code goes past the window's right edge.
        try:
            for largura in (1024, 1366):
                self.nav.set_window_size(largura, 768)
                self.selecionar("1", "2")
                # The selection pending, in words on a line of its own.
                Select(self.id("sel-periodo")).select_by_value("3")
                self.texto_em("sel-estado", "Seleção não confirmada: as telas usam empresa 1, período 2")
                self.selects_inteiros("header select")
                self.dentro_da_janela("header, header select, header button, #sel-estado, #usuario-nome", "cabeçalho")
                self.capturar("selecao-%d" % largura)
                self.selecionar("1", "2")
                self.dentro_da_janela("header, header select, #sel-estado", "cabeçalho confirmado")
                # A panel with codes, their names and "Pesquisar…".
                self.abrir_tela("Múltiplos Eventos Fixos", "TnMoxDPEventoFixoMultiplo")
                self.preencher({"Funcs": "2", "Eventos": "20"})
                self.texto_em("nome-Funcs", "João Carlos Pereira")
                self.texto_em("nome-Eventos", "Horas Extras 50%")
                self.dentro_da_janela("#painel, #painel label, #painel input, #painel select, #painel button, #painel .nome-codigo",
                                      "painel")
                self.capturar("painel-%d" % largura)
                # The results and the debits, their last column in sight.
                for consulta in ("ResultadoFolhaDemo01", "DebitosDemo02"):
                    antes = self.nav.find_elements(By.ID, "form-consulta")
                    self.id("abrir-consultas").click()
                    if antes:
                        self.espera.until(EC.staleness_of(antes[0]))
                    Select(self.id("consulta-nome")).select_by_value(consulta)
                    self.id("consultar").click()
                    self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabela-consulta tbody tr"))
                    self.dentro_da_janela("#form-consulta select, #tabela-consulta th:last-child, #tabela-consulta td:last-child, "
                                          "#consulta-resultado .grade", consulta)
                    self.capturar("%s-%d" % (consulta, largura))
                # The clerk's runs, the files column in sight.
                antes = self.nav.find_elements(By.ID, "minhas-execucoes")
                self.id("abrir-execucoes").click()
                if antes:
                    self.espera.until(EC.staleness_of(antes[0]))
                self.espera.until(lambda d: d.find_elements(By.CSS_SELECTOR, "#tabela-execucoes tbody tr"))
                self.dentro_da_janela("#tabela-execucoes, #tabela-execucoes th:last-child, #tabela-execucoes td:last-child",
                                      "Minhas execuções")
                # No word, date or hour of the list broken over two lines but
                # at its own hyphen ("Escolha-/os"); the names of files and
                # classes may be.
                partidas = self.nav.execute_script(
                    "const r = [];"
                    "for (const td of document.querySelectorAll('#tabela-execucoes td')) {"
                    "  const w = document.createTreeWalker(td, NodeFilter.SHOW_TEXT);"
                    "  for (let n; (n = w.nextNode());) {"
                    "    if (n.parentElement.closest('.detalhe, .arquivos-execucao a, .identificador')) continue;"
                    "    for (const m of n.data.matchAll(/[^\\s-]+/g)) {"
                    "      const g = document.createRange(); g.setStart(n, m.index); g.setEnd(n, m.index + m[0].length);"
                    "      if (new Set(Array.from(g.getClientRects(), x => Math.round(x.top))).size > 1) r.push(m[0]);"
                    "    } } }"
                    "return r;")
                assert not partidas, (largura, partidas)
                self.capturar("execucoes-%d" % largura)
        finally:
            self.nav.set_window_size(1366, 900)

    def cookie_de_outra_porta(self):
        # A server on another port of the host plants Bia's session cookie
        # (same name, path "/"): back on the real page nothing of Bia's is
        # shown, the page asks for a login; "Sair" clears the cookie.
        pedido = urllib.request.Request(self.srv.url + "api/sessao", method="POST",
                                        data=json.dumps({"usuario": 9, "senha": SENHA_BIA}).encode(),
                                        headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(pedido) as r:
            cookie = r.headers["Set-Cookie"].split(";")[0]
        nome = cookie.split("=")[0]
        assert nome == "folha_sessao_%d" % self.srv.porta, cookie

        class Planta(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Set-Cookie", cookie + "; Path=/; HttpOnly")
                self.send_header("Content-Type", "text/html")
                self.end_headers()
                self.wfile.write(b"<p>outra porta</p>")

            def log_message(self, *a):
                pass

        outro = http.server.HTTPServer(("127.0.0.1", 0), Planta)
        t = threading.Thread(target=outro.handle_request)
        t.start()
        try:
            self.nav.get("http://127.0.0.1:%d/" % outro.server_port)
        finally:
            t.join(30)
            outro.server_close()
        self.nav.get(self.srv.url)
        self.espera.until(lambda d: d.find_element(By.ID, "entrada").is_displayed())
        self.texto_em("entrada-erro", "não é o da sua entrada")
        nome = self.nav.find_element(By.ID, "usuario-nome").get_attribute("textContent")
        assert "Bia" not in nome, nome
        assert "Bia" not in self.nav.find_element(By.TAG_NAME, "body").get_attribute("textContent")
        # Logged in again as Ana: her own session, her own runs.
        senha = self.id("entrada-senha")
        self.id("entrada-usuario").clear()
        self.id("entrada-usuario").send_keys("7")
        senha.send_keys(SENHA)
        senha.send_keys(Keys.ENTER)
        self.texto_em("usuario-nome", "7 - Ana")

    def cookie_tls(self):
        # Under TLS the session cookie is "__Host-" (secure, the whole host,
        # path "/"). A page of another port of the host, plain HTTP, plants
        # Bia's session under that name (and under the plain one). On a
        # machine's own address the browser refuses it: the page keeps Ana's
        # session. On loopback the browser takes it (it holds plain HTTP on
        # 127.0.0.1 as secure): the page's own token then refuses it and asks
        # for a login; nothing of Bia's is read either way.
        def sessao():
            c = [x for x in self.nav.get_cookies() if x["name"] == "__Host-folha_sessao_%d" % self.srv.porta]
            assert len(c) == 1, self.nav.get_cookies()
            return c[0]
        antes = sessao()
        assert antes["secure"] and antes["httpOnly"] and antes["path"] == "/", antes
        assert not any(x["name"].startswith("folha_sessao") for x in self.nav.get_cookies()), self.nav.get_cookies()
        contexto = ssl.create_default_context()
        contexto.check_hostname = False
        contexto.verify_mode = ssl.CERT_NONE
        pedido = urllib.request.Request(self.srv.url + "api/sessao", method="POST",
                                        data=json.dumps({"usuario": 9, "senha": SENHA_BIA}).encode(),
                                        headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(pedido, context=contexto) as r:
            bia = r.headers["Set-Cookie"].split(";")[0]
        assert bia.startswith(antes["name"] + "="), bia
        plantados = (bia + "; Path=/; HttpOnly", bia + "; Path=/; Secure; HttpOnly",
                     "folha_sessao_%d=%s; Path=/; HttpOnly" % (self.srv.porta, bia.split("=", 1)[1]))

        class Planta(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                for c in plantados:
                    self.send_header("Set-Cookie", c)
                self.send_header("Content-Type", "text/html")
                self.end_headers()
                self.wfile.write(b"<p>outra porta</p>")

            def log_message(self, *a):
                pass

        outro = http.server.HTTPServer((self.srv.host, 0), Planta)
        t = threading.Thread(target=outro.handle_request)
        t.start()
        try:
            self.nav.get("http://%s:%d/" % (self.srv.host, outro.server_port))
        finally:
            t.join(30)
            outro.server_close()
        self.nav.get(self.srv.url)
        if self.srv.host.startswith("127."):
            self.espera.until(lambda d: d.find_element(By.ID, "entrada").is_displayed())
            self.texto_em("entrada-erro", "não é o da sua entrada")
            assert sessao()["value"] != antes["value"], "o navegador recusou o cookie plantado no loopback"
        else:
            self.texto_em("usuario-nome", "7 - Ana")
            # The browser kept Ana's cookie: her session, no login asked.
            assert sessao()["value"] == antes["value"], (sessao(), antes)
            lido = self.nav.execute_async_script(
                "const fim = arguments[arguments.length - 1];"
                "import('/modulos/comum.js').then(c => c.api('GET', '/api/sessao')).then(r => fim([r.status, r.json]));")
            assert lido[0] == 200 and "Ana" in json.dumps(lido[1], ensure_ascii=False), lido
            assert not self.nav.find_element(By.ID, "entrada").is_displayed()
        assert "Bia" not in self.nav.find_element(By.TAG_NAME, "body").get_attribute("textContent")
        # Logged in again as Ana, for "Sair".
        if self.nav.find_element(By.ID, "entrada").is_displayed():
            self.id("entrada-usuario").clear()
            self.id("entrada-usuario").send_keys("7")
            senha = self.id("entrada-senha")
            senha.send_keys(SENHA)
            senha.send_keys(Keys.ENTER)
            self.texto_em("usuario-nome", "7 - Ana")

    def sair(self):
        self.id("sair").click()
        self.texto_em("entrada-erro", "Sessão encerrada.")


# The month's cases, on each database; the test screens' cases on Firebird only.
CASOS = ("entrar", "menu", "sem_selecao", "selecao_e_calculo", "pergunta", "pular_para_o_conteudo", "holerites", "banco", "banco_pergunta",
         "banco_espera",
         "banco_ferias_duas_vezes", "entradas_erradas", "esocial",
         "fgts_dctfweb", "importacao", "planilha_grande", "execucao_recusada", "trct", "grade", "consulta",
         "pesquisa", "grade_horas", "horas", "recarregar_execucao", "empresa_digitada", "selecao_com_resultados", "duas_abas",
         "calculo_como_linha_de_comando", "largura", "cookie_de_outra_porta", "sair")
CASOS_PG = ("entrar", "selecao_e_calculo", "holerites", "banco", "banco_espera", "banco_ferias_duas_vezes", "esocial", "fgts_dctfweb", "planilha_grande", "trct", "consulta",
            "grade_horas", "horas", "empresa_digitada", "selecao_com_resultados", "sair")


# Under TLS (a server of its own): the session cookie the browser keeps.
CASOS_TLS = ("entrar", "cookie_tls", "sair")


def endereco_da_maquina():
    """The machine's own IPv4 address off loopback (no packet sent), or None."""
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("10.255.255.255", 9))
        e = s.getsockname()[0]
        return None if e.startswith("127.") or e == "0.0.0.0" else e
    except OSError:
        return None
    finally:
        s.close()


def banco_pg():
    """A PostgreSQL database name of this run on the FOLHA_PG server, or None."""
    servidor = os.environ.get("FOLHA_PG", "").strip()
    if not servidor:
        return None, None
    nome = "folha_navegador_%d" % os.getpid()
    base = " ".join(p for p in servidor.split() if not p.startswith("dbname="))
    return nome, "pg:" + base + " dbname=" + nome


def apagar_pg(nome):
    servidor = " ".join(p for p in os.environ["FOLHA_PG"].split() if not p.startswith("dbname="))
    subprocess.run(["psql", servidor + " dbname=postgres", "-qc", 'DROP DATABASE IF EXISTS "%s" WITH (FORCE)' % nome],
                   capture_output=True)


def rodar(a, banco, casos, capturas, falhas_dir, rotulo, tls=False, endereco=None):
    pasta = tempfile.mkdtemp(prefix="folha-navegador-")
    srv = nav = None
    falhas = 0
    try:
        srv = Servidor(a.folha, a.plugin, pasta, banco, tls, endereco)
        nav = navegador(pasta, tls)
        c = Casos(srv, nav, a.folha, capturas)
        for nome in casos:
            try:
                getattr(c, nome)()
                erros = [l["message"] for l in nav.get_log("browser")
                         if l["level"] == "SEVERE" and l.get("source") == "javascript"]
                assert not erros, erros
                print("ok   " + rotulo + nome)
            except Exception:
                falhas += 1
                base = os.path.join(falhas_dir, "folha-navegador-" + rotulo.strip(" :") + nome)
                nav.save_screenshot(base + ".png")
                with open(base + ".html", "w") as f:
                    f.write(nav.page_source)
                print("FALHA " + rotulo + nome + " (tela em " + base + ".png)\n" + traceback.format_exc())
                if nome == "entrar":
                    break
    finally:
        if nav:
            nav.quit()
        if srv:
            srv.parar()
            if falhas:
                srv.log.seek(0)
                print("--- web.log ---\n" + srv.log.read())
        shutil.rmtree(pasta, ignore_errors=True)
    return falhas


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--folha", required=True)
    ap.add_argument("--plugin", action="append", default=[])
    ap.add_argument("--capturas")
    # Only these cases, in their order (the first ones a case needs with it).
    ap.add_argument("--casos")
    # The cases on a server under TLS (the TLS cases when --casos is not given).
    ap.add_argument("--tls", action="store_true")
    a = ap.parse_args()
    if not CHROMIUM or not DRIVER:
        print("navegador: chromium ou chromedriver ausente; teste pulado")
        return 77
    falhas_dir = os.environ.get("FOLHA_NAVEGADOR_FALHAS", tempfile.gettempdir())
    if a.tls:
        casos = a.casos.split(",") if a.casos else CASOS_TLS
        falhas = rodar(a, None, casos, None, falhas_dir, "tls: ", tls=True)
        if endereco_da_maquina():
            falhas += rodar(a, None, casos, None, falhas_dir, "tls no endereço: ", tls=True, endereco=endereco_da_maquina())
        return 1 if falhas else 0
    casos = a.casos.split(",") if a.casos else CASOS
    falhas = rodar(a, None, casos, a.capturas, falhas_dir, "")
    if a.casos:
        return 1 if falhas else 0
    falhas += rodar(a, None, CASOS_TLS, None, falhas_dir, "tls: ", tls=True)
    # Where the machine has an address of its own: the browser's rules for
    # a "__Host-" cookie off loopback.
    if endereco_da_maquina():
        falhas += rodar(a, None, CASOS_TLS, None, falhas_dir, "tls no endereço: ", tls=True, endereco=endereco_da_maquina())
    else:
        print("tls no endereço: a máquina não tem endereço fora do loopback; casos pulados")
    # The month again on PostgreSQL when FOLHA_PG names a server.
    nome, banco = banco_pg()
    if banco:
        try:
            falhas += rodar(a, banco, CASOS_PG, None, falhas_dir, "pg: ")
        finally:
            apagar_pg(nome)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
