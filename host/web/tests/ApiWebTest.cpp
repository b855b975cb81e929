// The web interface's API against a `folha web` on loopback: login and its
// slowdown, sessions and CSRF, the demo's June payroll through the API equal
// to the command line's, questions, cancelling, the calculation lock, the
// downloads confined to the run's folder, two users' runs at once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "host/web/Senha.h"
#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/core/Base64.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Processo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::TClienteWeb;
using teste::TServidorWeb;

class ApiWeb : public teste::TCasoWeb {
 protected:
  void SetUp() override { Iniciar("folha-web-"); }
  TClienteWeb Bia() {
    TClienteWeb c(servidor_->Porta());
    EXPECT_EQ(c.Entrar(9, teste::kSenhaBia).status, 200);
    return c;
  }
  static std::string Pergunta(int codigo) {
    return json{{"tela", "TnTstWebPergunta"}, {"itens", {{"pCodigo", std::to_string(codigo)}}}}.dump();
  }
};

TEST_F(ApiWeb, LoginRefusesAWrongPasswordAndSlowsDownRepeatedFailures) {
  PararRelogio(1000);
  TClienteWeb c(servidor_->Porta());
  const auto errada = c.Entrar(7, "senha-errada-1");
  EXPECT_EQ(errada.status, 401);
  EXPECT_EQ(errada.Json()["erro"], "Usuário ou senha inválidos.");
  EXPECT_EQ(errada.cabecalhos.count("set-cookie"), 0u);
  // An unknown user is refused in the same words.
  EXPECT_EQ(c.Entrar(123, "qualquer-senha").Json()["erro"], "Usuário ou senha inválidos.");
  EXPECT_EQ(c.Entrar(7, "senha-errada-2").status, 401);
  EXPECT_EQ(c.Entrar(7, "senha-errada-3").status, 401);
  // After three failures of the user each attempt waits, even with the right
  // password: 2 seconds from the last failure, then 4, 8, 16, 32 and 60 at
  // most; what is left of the wait goes in Retry-After and the message.
  const auto espera = [&](const std::string& senha) {
    const auto r = c.Entrar(7, senha);
    EXPECT_EQ(r.status, 429) << r.corpo;
    return r.status == 429 ? r.cabecalhos.at("retry-after") : std::string("sem espera");
  };
  const auto lenta = c.Entrar(7, teste::kSenhaAna);
  EXPECT_EQ(lenta.status, 429) << lenta.corpo;
  EXPECT_EQ(lenta.Json()["erro"],
            "Muitas tentativas de entrada sem sucesso: aguarde 2 segundos e tente de novo.");
  EXPECT_EQ(lenta.cabecalhos.count("retry-after") ? lenta.cabecalhos.at("retry-after") : "", "2");
  AcertarRelogio(1001);
  EXPECT_EQ(espera(teste::kSenhaAna), "1");
  long long agora = 1002;
  for (const char* esperada : {"4", "8", "16", "32", "60", "60"}) {
    AcertarRelogio(agora);
    EXPECT_EQ(c.Entrar(7, "senha-errada-4").status, 401) << "the wait is over at " << agora;
    EXPECT_EQ(espera(teste::kSenhaAna), esperada);
    agora += std::stoi(esperada);
    AcertarRelogio(agora - 1);
    EXPECT_EQ(espera(teste::kSenhaAna), "1");
  }
  // The clerks on this machine share the loopback address, so another
  // user's login there does not wait.
  TClienteWeb bia(servidor_->Porta());
  EXPECT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  // The wait over, the right password opens the session.
  AcertarRelogio(agora);
  EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
  // No password reaches the log.
  const std::string log = servidor_->Log();
  EXPECT_EQ(log.find("senha-errada"), std::string::npos) << log;
  EXPECT_EQ(log.find(teste::kSenhaAna), std::string::npos) << log;
}

TEST_F(ApiWeb, SessionCookieIsHttpOnlyStrictAndEndsAtLogout) {
  TClienteWeb c(servidor_->Porta());
  const auto sem = c.Pedir("GET", "/api/menu");
  EXPECT_EQ(sem.status, 401);
  EXPECT_TRUE(sem.Json().contains("erro"));
  const auto ok = c.Entrar(7, teste::kSenhaAna);
  ASSERT_EQ(ok.status, 200) << ok.corpo;
  EXPECT_EQ(ok.Json()["usuario"]["codigo"], 7);
  EXPECT_EQ(ok.Json()["usuario"]["nome"], "Ana");
  const std::string cookie = ok.cabecalhos.at("set-cookie");
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("Max-Age="), std::string::npos) << cookie;
  EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "no TLS on loopback: " << cookie;
  // The token is no part of any log line.
  const std::string token = cookie.substr(cookie.find('=') + 1, cookie.find(';') - cookie.find('=') - 1);
  EXPECT_EQ(servidor_->Log().find(token), std::string::npos);
  EXPECT_EQ(servidor_->Log().find(c.Csrf()), std::string::npos);

  const auto menu = c.Pedir("GET", "/api/menu");
  ASSERT_EQ(menu.status, 200) << menu.corpo;
  bool achou = false;
  std::string nomes;
  const json arvore = menu.Json();
  for (const json& cat : arvore["categorias"]) {
    nomes += cat["nome"].get<std::string>() + "; ";
    for (const json& t : cat["telas"])
      if (t["classe"] == "TnTstWebPergunta") {
        achou = true;
        EXPECT_EQ(cat["nome"], "09 Testes Web");
        EXPECT_EQ(t["titulo"], "Pergunta de Teste");
        EXPECT_EQ(t["ordem"], 1);
        EXPECT_EQ(t["habilitada"], true);
      }
  }
  EXPECT_TRUE(achou) << nomes;

  // A logout without the token is refused; the session lives on, though
  // the cookie is cleared whatever the answer.
  const std::string proprio = c.Cookie();
  const auto semToken = c.Pedir("DELETE", "/api/sessao", {}, false);
  EXPECT_EQ(semToken.status, 403);
  ASSERT_EQ(semToken.cookies.size(), 1u);
  EXPECT_NE(semToken.cookies[0].find("Max-Age=0"), std::string::npos) << semToken.cookies[0];
  c.Cookie() = proprio;
  EXPECT_EQ(c.Pedir("DELETE", "/api/sessao").status, 200);
  EXPECT_EQ(c.Pedir("GET", "/api/menu").status, 401);
}

TEST_F(ApiWeb, RequestsNamingAnotherHostAreRefused) {
  // What a page of another site whose name points at 127.0.0.1 sends.
  const std::string linha = "curl -s -o /dev/null -w '%{http_code}' -H 'Host: exemplo.invalid:" +
                            std::to_string(servidor_->Porta()) +
                            "' http://127.0.0.1:" + std::to_string(servidor_->Porta()) + "/api/menu";
  FILE* p = ::popen(linha.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[16] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, p);
  ::pclose(p);
  EXPECT_EQ(std::string(buf, n), "421");
  TClienteWeb c(servidor_->Porta());  // Host: 127.0.0.1:PORT
  EXPECT_EQ(c.Pedir("GET", "/api/menu").status, 401);
}

TEST_F(ApiWeb, StateChangingCallsNeedTheSessionsCsrfToken) {
  TClienteWeb ana = Ana();
  TClienteWeb bia = Bia();
  EXPECT_EQ(ana.Pedir("POST", "/api/execucoes", Pergunta(1), false).status, 403);
  // Another session's token is another token.
  EXPECT_EQ(ana.Pedir("POST", "/api/execucoes", Pergunta(1), true, bia.Csrf()).status, 403);
  EXPECT_EQ(ana.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1"})", false).status, 403);
  const auto r = ana.Pedir("GET", "/api/execucoes");
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.Json()["execucoes"].empty()) << "nothing ran: " << r.corpo;
}

TEST_F(ApiWeb, ScreenItemsAndTheirStatesComeFromTheScreenModel) {
  TClienteWeb c = Ana();
  const auto itens = c.Pedir("GET", "/api/telas/TnTstWebPergunta");
  ASSERT_EQ(itens.status, 200) << itens.corpo;
  EXPECT_EQ(itens.Json()["items"][0]["alias"], "pCodigo");
  EXPECT_EQ(itens.Json()["items"][1]["options"][1]["caption"], "Genérico");
  EXPECT_EQ(c.Pedir("GET", "/api/telas/TnNaoExiste").status, 404);

  // pData is enabled and required only for type 2; a code of 0 is refused
  // beside its item.
  const auto a =
      c.Pedir("POST", "/api/telas/TnTstWebPergunta/avaliar", R"({"itens":{"pCodigo":"0","pTipo":"2"}})");
  ASSERT_EQ(a.status, 200) << a.corpo;
  const json j = a.Json();
  EXPECT_EQ(j["itens"][2]["alias"], "pData");
  EXPECT_EQ(j["itens"][2]["habilitado"], true);
  EXPECT_EQ(j["itens"][2]["obrigatorio"], true);
  ASSERT_EQ(j["recusas"].size(), 1u) << a.corpo;
  EXPECT_EQ(j["recusas"][0]["item"], "pData") << a.corpo;
  const auto b =
      c.Pedir("POST", "/api/telas/TnTstWebPergunta/avaliar", R"({"itens":{"pCodigo":"0","pTipo":"1"}})");
  EXPECT_EQ(b.Json()["itens"][2]["habilitado"], false);
  ASSERT_EQ(b.Json()["recusas"].size(), 1u) << b.corpo;
  EXPECT_EQ(b.Json()["recusas"][0]["item"], "pCodigo");
  EXPECT_EQ(b.Json()["recusas"][0]["mensagem"], "O código deve ser maior que zero");
}

// The values sent are read as the clerk types them: a text "1.500" is one
// thousand five hundred, a JSON number keeps its figure, and marks that fit
// no number are refused beside their item ("Valor Líquido de"/"até" of the
// bank export).
TEST_F(ApiWeb, ValuesSentAreReadTheBrazilianWay) {
  TClienteWeb c = Ana();
  auto avaliar = [&](const json& itens) {
    const auto r = c.Pedir("POST", "/api/telas/TnmoxDPExportSal/avaliar", json{{"itens", itens}}.dump());
    EXPECT_EQ(r.status, 200) << r.corpo;
    return r.Json();
  };
  auto item = [](const json& j, const std::string& alias) {
    for (const json& i : j["itens"])
      if (i["alias"] == alias) return i;
    return json();
  };
  const json ok = avaliar({{"pValorLiqDe", "1.500"}, {"pValorLiqAte", 1234567.5}});
  EXPECT_EQ(item(ok, "pValorLiqDe")["valor"], "1500") << ok.dump();
  EXPECT_EQ(item(ok, "pValorLiqAte")["valor"], "1234567,5") << ok.dump();
  // A tiny number is sent in full, not with an exponent the item would refuse.
  const json pequeno = item(avaliar({{"pValorLiqAte", 1e-7}}), "pValorLiqAte");
  EXPECT_FALSE(pequeno.contains("nao_lido")) << pequeno.dump();
  for (const char* ruim : {"1,234.56", "1.23", "12.3456"}) {
    SCOPED_TRACE(ruim);
    const json j = avaliar({{"pValorLiqDe", ruim}});
    bool recusado = false;
    for (const json& r : j["recusas"])
      recusado = recusado || (r["item"] == "pValorLiqDe" &&
                              r["mensagem"].get<std::string>().find(
                                  "Valor inválido para o campo Valor Líquido de: \"" + std::string(ruim) +
                                  "\" não é um número") != std::string::npos);
    EXPECT_TRUE(recusado) << j["recusas"].dump();
  }
}

// A screen with an event item lists the events whose reference is hours
// (stored in minutes), for the page to take the clerk's hours; a screen
// without one does not.
TEST_F(ApiWeb, AnEventEntryScreenListsTheHourEvents) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("GET", "/api/telas/TnmoxDPEventoVarMultiplo");
  ASSERT_EQ(r.status, 200) << r.corpo;
  const json horas = r.Json()["eventosHora"];
  auto tem = [&](int e) { return std::find(horas.begin(), horas.end(), json(e)) != horas.end(); };
  EXPECT_TRUE(tem(20) && tem(30)) << horas;    // overtime, absences in hours
  EXPECT_FALSE(tem(40) || tem(800)) << horas;  // an allowance (value), INSS (rate)
  EXPECT_FALSE(c.Pedir("GET", "/api/telas/TnTstWebPergunta").Json().contains("eventosHora"));
}

TEST_F(ApiWeb, RefusedParameterIs422WithTheItemAndItsMessage) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("POST", "/api/execucoes", Pergunta(0));
  EXPECT_EQ(r.status, 422) << r.corpo;
  EXPECT_EQ(r.Json()["item"], "pCodigo") << r.corpo;
  EXPECT_EQ(r.Json()["erro"], "O código deve ser maior que zero");
  // A value naming a file of the server is refused before anything runs.
  const auto arroba =
      c.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"@/etc/passwd"}})");
  EXPECT_EQ(arroba.status, 422) << arroba.corpo;
  EXPECT_EQ(c.Pedir("POST", "/api/execucoes", R"({"tela":"TnNaoExiste"})").status, 404);
  EXPECT_EQ(c.Pedir("POST", "/api/execucoes", R"({"tela":"../x"})").status, 404);
}

TEST_F(ApiWeb, RunWaitsForTheAnswerThenListsItsFilesAndDownloadsOnlyThose) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("POST", "/api/execucoes", Pergunta(42));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  json e = c.Esperar(id, "aguardando_resposta");
  ASSERT_EQ(e["estado"], "aguardando_resposta") << e.dump();
  EXPECT_EQ(e["pergunta"]["texto"], "Gravar o arquivo do código 42?");
  EXPECT_EQ(e["pergunta"]["botoes"], json({"Gravar", "Descartar"}));
  EXPECT_EQ(e["pergunta"]["prazo_segundos"], 15 * 60) << "the page says how long it waits";
  EXPECT_EQ(e["progresso"]["posicao"], 1) << e.dump();
  EXPECT_EQ(e["progresso"]["total"], 2);
  // The run waits: a second look finds it still asking.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(c.Pedir("GET", "/api/execucoes/" + id).Json()["estado"], "aguardando_resposta");
  EXPECT_EQ(c.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Talvez"})").status, 422);
  ASSERT_EQ(c.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
  e = c.Esperar(id);
  ASSERT_EQ(e["estado"], "concluida") << e.dump();
  EXPECT_EQ(e["codigo_saida"], 0);
  EXPECT_EQ(e["pergunta"], nullptr);
  EXPECT_EQ(e["arquivos"], json({"codigo42.txt"}));
  ASSERT_EQ(e["avisos"].size(), 1u) << e.dump();
  EXPECT_EQ(e["avisos"][0]["tipo"], "Confirmação");
  EXPECT_EQ(e["avisos"][0]["texto"], "Arquivo gravado");

  const auto arq = c.Pedir("GET", "/api/execucoes/" + id + "/arquivos/codigo42.txt");
  EXPECT_EQ(arq.status, 200);
  EXPECT_EQ(arq.corpo, "código 42\n");
  // Outside the run's output folder: its own result, another file, a link.
  const fs::path pastaExec = pasta_ / "out" / "web" / id;
  ASSERT_TRUE(fs::exists(pastaExec / "resultado.json"));
  fs::create_symlink(pastaExec / "resultado.json", pastaExec / "saida" / "atalho.json");
  fs::create_directories(pastaExec / "saida" / "sub");
  fs::create_directory_symlink("/etc", pastaExec / "saida" / "sub" / "etc");
  for (const std::string nome : {"../resultado.json", "..%2Fresultado.json", "%2E%2E/erros.txt",
                                 "atalho.json", "sub/etc/passwd", "/etc/passwd", "nao-existe.txt"}) {
    SCOPED_TRACE(nome);
    const auto f = c.Pedir("GET", "/api/execucoes/" + id + "/arquivos/" + nome);
    EXPECT_EQ(f.status, 404) << f.corpo.substr(0, 200);
    EXPECT_EQ(f.corpo.find("root"), std::string::npos);
  }
  EXPECT_EQ(c.Pedir("GET", "/api/execucoes/" + id).Json()["arquivos"], json({"codigo42.txt"}));
  // Another user does not see the run at all.
  TClienteWeb bia = Bia();
  EXPECT_EQ(bia.Pedir("GET", "/api/execucoes/" + id).status, 404);
  EXPECT_EQ(bia.Pedir("GET", "/api/execucoes/" + id + "/arquivos/codigo42.txt").status, 404);
}

TEST_F(ApiWeb, CancellingAWaitingRunStopsItAsCtrlCDoes) {
  TClienteWeb c = Ana();
  const std::string id = c.Pedir("POST", "/api/execucoes", Pergunta(5)).Json()["id"];
  ASSERT_EQ(c.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  EXPECT_EQ(c.Pedir("DELETE", "/api/execucoes/" + id, {}, false).status, 403);
  EXPECT_EQ(c.Pedir("DELETE", "/api/execucoes/" + id).status, 202);
  const json e = c.Esperar(id);
  EXPECT_EQ(e["estado"], "cancelada") << e.dump();
  EXPECT_EQ(e["codigo_saida"], 3);
  EXPECT_TRUE(e["arquivos"].empty());
}

TEST_F(ApiWeb, TwoUsersRunAtOnceEachInItsOwnProcessAndFolder) {
  TClienteWeb ana = Ana();
  TClienteWeb bia = Bia();
  const std::string a = ana.Pedir("POST", "/api/execucoes", Pergunta(1)).Json()["id"];
  const std::string b = bia.Pedir("POST", "/api/execucoes", Pergunta(2)).Json()["id"];
  // Both wait for their clerk at the same moment: neither blocks the other.
  ASSERT_EQ(ana.Esperar(a, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(bia.Esperar(b, "aguardando_resposta")["estado"], "aguardando_resposta");
  EXPECT_EQ(bia.Pedir("POST", "/api/execucoes/" + b + "/resposta", R"({"botao":"Gravar"})").status, 200);
  EXPECT_EQ(ana.Pedir("POST", "/api/execucoes/" + a + "/resposta", R"({"botao":"Descartar"})").status, 200);
  const json ea = ana.Esperar(a), eb = bia.Esperar(b);
  EXPECT_EQ(ea["estado"], "concluida");
  EXPECT_TRUE(ea["arquivos"].empty()) << ea.dump();
  EXPECT_EQ(ea["avisos"][0]["texto"], "Arquivo descartado");
  EXPECT_EQ(eb["estado"], "concluida");
  EXPECT_EQ(eb["arquivos"], json({"codigo2.txt"}));
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes").Json()["execucoes"].size(), 1u);
}

// The June payroll of company 1 through the API, as the clerk runs it from
// the menu, and through the command line on a copy of the same database:
// the same notice tree and the same recorded results.
TEST_F(ApiWeb, JunePayrollThroughTheApiEqualsTheCommandLines) {
  const fs::path copia = pasta_ / "copia.fdb";
  fs::copy_file(pasta_ / "demo.fdb", copia);
  TClienteWeb c = Ana();
  const auto sel = c.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})");
  ASSERT_EQ(sel.status, 200) << sel.corpo;
  const auto r = c.Pedir("POST", "/api/execucoes", R"({"tela":"TnmoxDPCalculo","itens":{}})");
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = c.Esperar(r.Json()["id"]);
  ASSERT_EQ(e["estado"], "concluida") << e.dump();
  EXPECT_EQ(e["codigo_saida"], 0);

  std::string saida;
  ASSERT_EQ(TServidorWeb::Folha("run TnmoxDPCalculo --json --db fb:" + copia.string() + " --out " +
                                    (pasta_ / "cli").string() +
                                    " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 2>/dev/null",
                                &saida),
            0)
      << saida;
  const json cli = json::parse(saida, nullptr, false);
  ASSERT_FALSE(cli.is_discarded()) << saida;
  // The trees, their timing lines aside.
  auto semTempos = [](json avisos) {
    std::function<void(json&)> limpar = [&](json& lista) {
      for (json& a : lista) {
        std::string t = a.contains("texto") ? a["texto"].get<std::string>() : a["text"].get<std::string>();
        if (t.find("Tempo") != std::string::npos) t = t.substr(0, t.find("\r\n"));
        a = json{{"texto", t}, {"filhos", a.contains("filhos") ? a["filhos"] : a["children"]}};
        limpar(a["filhos"]);
      }
    };
    limpar(avisos);
    return avisos;
  };
  EXPECT_EQ(semTempos(e["avisos"]), semTempos(cli["tree"]));

  const auto web = c.Pedir("GET", "/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1&CODIGOPERCALCULO=2");
  ASSERT_EQ(web.status, 200) << web.corpo;
  ASSERT_FALSE(web.Json()["linhas"].empty()) << web.corpo;
  ASSERT_EQ(TServidorWeb::Folha("consulta ResultadoFolhaDemo01 --formato json --db fb:" + copia.string() +
                                    " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2 2>/dev/null",
                                &saida),
            0);
  const json linhasCli = json::parse(saida);
  ASSERT_EQ(web.Json()["linhas"].size(), linhasCli.size());
  const json colunas = web.Json()["colunas"];
  for (std::size_t i = 0; i < linhasCli.size(); ++i)
    for (std::size_t k = 0; k < colunas.size(); ++k)
      EXPECT_EQ(web.Json()["linhas"][i][k], linhasCli[i][colunas[k].get<std::string>()])
          << i << " " << colunas[k];
  // Headed by the query's captions, not its column names.
  EXPECT_EQ(web.Json()["titulos"],
            json::parse(R"(["Empresa","Contrato","Nome","Bruto","INSS","IRRF","FGTS","Líquido"])"))
      << web.corpo;
  // A money column is decimal even where its values are whole (4850.0).
  EXPECT_EQ(web.Json()["tipos"],
            json::parse(R"(["inteiro","inteiro","texto","decimal","decimal","decimal","decimal","decimal"])"))
      << web.corpo;
  // The CSV is the command line's, byte for byte.
  const auto csv =
      c.Pedir("GET", "/api/consultas/ResultadoFolhaDemo01?CODIGOEMPRESA=1&CODIGOPERCALCULO=2&formato=csv");
  ASSERT_EQ(csv.status, 200) << csv.corpo;
  EXPECT_EQ(csv.cabecalhos.at("content-type"), "text/csv; charset=utf-8");
  ASSERT_EQ(TServidorWeb::Folha("consulta ResultadoFolhaDemo01 --formato csv --db fb:" + copia.string() +
                                    " -p CODIGOEMPRESA=1 -p CODIGOPERCALCULO=2 2>/dev/null",
                                &saida),
            0);
  EXPECT_EQ(csv.corpo, saida);
  EXPECT_NE(csv.corpo.find("4850;488,6"), std::string::npos) << csv.corpo;
  EXPECT_EQ(c.Pedir("GET", "/api/consultas/ResultadoFolhaDemo01?formato=xls").status, 422);

  // The payslips' PDF is listed with the screen's caption, alone: the
  // report's datasets (its input) stay in the run's folder, not offered.
  const auto h = c.Pedir("POST", "/api/execucoes",
                         R"({"tela":"TnMoxDPHoleriteRelGrafico","pdf":true,"itens":{"pEmpresaAtiva":"1",)"
                         R"("pCodigoEmpresa":"1","pCodigoPerCalculo":"2"}})");
  ASSERT_EQ(h.status, 201) << h.corpo;
  const json eh = c.Esperar(h.Json()["id"]);
  ASSERT_EQ(eh["estado"], "concluida") << eh.dump();
  EXPECT_EQ(eh["arquivos"], json({"TnMoxDPHoleriteRelGrafico.pdf"})) << eh.dump();
  EXPECT_EQ(eh["legendas"], json({{"TnMoxDPHoleriteRelGrafico.pdf", "Relatório envelope de pagamento"}}))
      << eh.dump();
  // Downloaded by what it holds, of which company and month, not by its
  // class; a dataset keeps its own name (the command line's files, which
  // scripts read, keep theirs).
  const std::string hid = h.Json()["id"];
  const auto pdf = c.Pedir("GET", "/api/execucoes/" + hid + "/arquivos/TnMoxDPHoleriteRelGrafico.pdf");
  ASSERT_EQ(pdf.status, 200);
  EXPECT_EQ(pdf.corpo.substr(0, 5), "%PDF-");
  EXPECT_EQ(
      pdf.cabecalhos.at("content-disposition"),
      "inline; filename=\"Relatorio envelope de pagamento - empresa 1 - 06-2025.pdf\"; "
      "filename*=UTF-8''Relat%C3%B3rio%20envelope%20de%20pagamento%20-%20empresa%201%20-%2006-2025.pdf");
  EXPECT_TRUE(pdf.cabecalhos.count("last-modified"));
  {
    const auto d = c.Pedir("GET", "/api/execucoes/" + hid + "/arquivos/nmoxRRHolerite_parametros.json");
    ASSERT_EQ(d.status, 200);
    EXPECT_NE(d.cabecalhos.at("content-disposition").find("filename=\"nmoxRRHolerite_parametros.json\""),
              std::string::npos)
        << d.cabecalhos.at("content-disposition");
  }
  const json lista = c.Pedir("GET", "/api/execucoes").Json()["execucoes"];
  for (const json& x : lista) {
    if (x["id"] == hid) {
      EXPECT_EQ(x["pacote"], "Relatório envelope de pagamento - empresa 1 - 06-2025.zip") << x.dump();
    }
  }

  // Without "pdf" the payslips are printed, as the desktop shows them after
  // the run; "pdf": false writes the datasets only.
  for (const auto& [pdfDoPedido, comPdf] :
       {std::pair{std::string(), true}, std::pair{std::string(R"("pdf":false,)"), false}}) {
    SCOPED_TRACE(pdfDoPedido);
    const auto x =
        c.Pedir("POST", "/api/execucoes",
                R"({"tela":"TnMoxDPHoleriteRelGrafico",)" + pdfDoPedido +
                    R"("itens":{"pEmpresaAtiva":"1","pCodigoEmpresa":"1","pCodigoPerCalculo":"2"}})");
    ASSERT_EQ(x.status, 201) << x.corpo;
    const json ex = c.Esperar(x.Json()["id"]);
    ASSERT_EQ(ex["estado"], "concluida") << ex.dump();
    EXPECT_EQ(std::find(ex["arquivos"].begin(), ex["arquivos"].end(), "TnMoxDPHoleriteRelGrafico.pdf") !=
                  ex["arquivos"].end(),
              comPdf)
        << ex.dump();
    EXPECT_FALSE(ex["arquivos"].empty()) << ex.dump();
    // Without the PDF the datasets are offered, as the report's data.
    if (!comPdf) {
      for (const json& a : ex["arquivos"]) {
        EXPECT_EQ(ex["legendas"].value(a.get<std::string>(), "").rfind("Dados do relatório", 0), 0u) << ex.dump();
      }
    }
  }
}

// A sheet sent with the import run: the notices name it by its name in the
// run's folder, never the server's paths (its work copy in the temporary
// folder included), and the file is listed with its item's caption.
TEST_F(ApiWeb, TheImportNamesTheSheetSentAndNoServerPath) {
  TClienteWeb c = Ana();
  const std::string planilha = "Contrato;Nome;999\r\n;;V\r\nContrato;Nome;Valor\r\n1;Ana;10\r\n";
  const json corpo = {
      {"tela", "TnmoxDPImportacaoEventosVariaveis"},
      {"itens", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}, {"NomeArq", "planilha junho.csv"}}},
      {"arquivos",
       {{"planilha junho.csv",
         pl::Base64(reinterpret_cast<const unsigned char*>(planilha.data()), planilha.size())}}}};
  const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = c.Esperar(r.Json()["id"]);
  // The unknown event 999 is refused: the screen read the sheet sent.
  EXPECT_EQ(e["estado"], "falhou") << e.dump();
  std::vector<std::string> textos;
  std::function<void(const json&)> juntar = [&](const json& avisos) {
    for (const json& a : avisos) {
      textos.push_back(a.value("texto", ""));
      juntar(a.value("filhos", json::array()));
    }
  };
  juntar(e["avisos"]);
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "Importação de planilha junho.csv: 0 registro(s) importado(s), 1 recusado(s)."),
            textos.end())
      << e.dump();
  for (const std::string& t : textos) {
    EXPECT_EQ(t.find('/'), std::string::npos) << t;
    EXPECT_EQ(t.find("folha-eventosvar"), std::string::npos) << t;
  }
  EXPECT_EQ(e["mensagem"].get<std::string>().find('/'), std::string::npos) << e.dump();
  EXPECT_EQ(e["arquivos"], json({"planilha junho.csv"})) << e.dump();
  EXPECT_EQ(e["legendas"], json({{"planilha junho.csv", "Caminho/Nome do arquivo"}})) << e.dump();
}

// The stored consultations come with the description a clerk reads; one
// without a description comes by its name alone.
TEST_F(ApiWeb, StoredConsultationsComeWithTheirDescriptions) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("GET", "/api/consultas");
  ASSERT_EQ(r.status, 200) << r.corpo.substr(0, 300);
  const json lista = r.Json()["consultas"];
  auto achar = [&](const std::string& nome) {
    for (const json& x : lista)
      if (x["nome"] == nome) return x;
    return json();
  };
  const json resultado = achar("ResultadoFolhaDemo01");
  EXPECT_EQ(resultado["descricao"], "Resultados da folha por contrato (bruto, INSS, IRRF, FGTS e líquido)");
  EXPECT_EQ(resultado["parametros"],
            json::parse(R"([{"nome":"CODIGOEMPRESA","tipo":"INTEGER","descricao":"Empresa"},)"
                        R"({"nome":"CODIGOPERCALCULO","tipo":"INTEGER","descricao":"Período de Cálculo"}])"));
  EXPECT_EQ(achar("DebitosDemo02")["descricao"], "Débitos federais da DCTFWeb");
  EXPECT_EQ(achar("AcrescimoSAT01")["descricao"], "");
  EXPECT_EQ(achar("AcrescimoSAT01")["parametros"],
            json::parse(R"([{"nome":"COMPET","tipo":"DATE","descricao":""}])"));
}

// A form printed by name (the TRCT) has a panel and runs as `folha run
// NAME` does; the termination work area lists it; periods come with their
// kind's name.
TEST_F(ApiWeb, TerminationFormsOpenByNameAndTheWorkAreasListThem) {
  TClienteWeb c = Ana();
  const auto painel = c.Pedir("GET", "/api/telas/nmoxRRTermoRescisaoCtroTrab");
  ASSERT_EQ(painel.status, 200) << painel.corpo;
  EXPECT_EQ(painel.Json()["report"], true);
  EXPECT_EQ(painel.Json()["caption"], "Termo de Rescisão do Contrato de Trabalho");
  EXPECT_EQ(painel.Json()["items"][0]["alias"], "pCodigoEmpresa");
  EXPECT_EQ(painel.Json()["items"][0]["dictionary"], "CODIGOEMPRESA");
  EXPECT_EQ(painel.Json()["items"][1]["alias"], "pCodigoPerCalculo");
  // Not calculated yet: the run fails with the form's reason (not 404) and writes nothing.
  const auto r = c.Pedir(
      "POST", "/api/execucoes",
      R"({"tela":"nmoxRRTermoRescisaoCtroTrab","itens":{"pCodigoEmpresa":"2","pCodigoPerCalculo":"8"}})");
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = c.Esperar(r.Json()["id"]);
  EXPECT_EQ(e["estado"], "falhou") << e.dump();
  EXPECT_NE(
      e["mensagem"].get<std::string>().find("Relatório nmoxRRTermoRescisaoCtroTrab: a rescisão do contrato"),
      std::string::npos)
      << e.dump();
  EXPECT_TRUE(e["arquivos"].empty()) << e.dump();

  const json menu = c.Pedir("GET", "/api/menu").Json();
  bool achou = false;
  // The record form of terminations is a registered class no run opens: it
  // comes as not available, with the reason, not as a working entry.
  json cadastro;
  std::function<void(const json&)> procurar = [&](const json& itens) {
    for (const json& i : itens) {
      if (i.value("class", "") == "nmoxRRTermoRescisaoCtroTrab") achou = i.value("report", false);
      if (i.value("class", "") == "TnMoxDMRescisao") cadastro = i;
      if (i.value("class", "") == "TnmoxDPExportSal") {
        EXPECT_FALSE(i.contains("enabled")) << i.dump();
      }
      if (i.contains("children")) procurar(i["children"]);
    }
  };
  for (const json& a : menu["areas"])
    if (a["titulo"] == "Rescisão") procurar(a["itens"]);
  EXPECT_TRUE(achou) << menu["areas"].dump();
  EXPECT_EQ(cadastro.value("caption", ""), "Rescisão Normal/Complementar") << cadastro.dump();
  EXPECT_EQ(cadastro.value("enabled", true), false) << cadastro.dump();
  EXPECT_NE(cadastro.value("reason", "").find("não é uma tela de parâmetros"), std::string::npos)
      << cadastro.dump();

  const json sel = c.Pedir("GET", "/api/selecao").Json();
  bool mensal = false;
  for (const json& p : sel["periodos"])
    if (p["empresa"] == 1 && p["codigo"] == 2) mensal = p["tipo_nome"] == "Folha Mensal";
  EXPECT_TRUE(mensal) << sel.dump();
}

// The server's children run as the HTTP server program, the clerk's command
// line as the desktop: the record sheet offers its memory-of-calculation
// item and checks it only in the web, and the termination work area of the
// web leaves out its entries of the desktop only.
TEST_F(ApiWeb, TheServersChildrenRunInTheWebModeAndTheCommandLineDoesNot) {
  TClienteWeb c = Ana();
  ASSERT_EQ(c.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})").status, 200);
  const std::string banco =
      " --db " + servidor_->Banco() + " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2";
  auto memoria = [](const json& tela) {
    for (const json& i : tela["items"])
      if (i["alias"] == "UtilMemCalc") return i["visible"].get<bool>();
    ADD_FAILURE() << tela.dump();
    return false;
  };
  const auto web = c.Pedir("GET", "/api/telas/TnMoxDPCalculoEvento");
  ASSERT_EQ(web.status, 200) << web.corpo;
  EXPECT_TRUE(memoria(web.Json()));
  std::string saida;
  ASSERT_EQ(TServidorWeb::Folha("params TnMoxDPCalculoEvento --json" + banco, &saida), 0) << saida;
  EXPECT_FALSE(memoria(json::parse(saida)));

  // Contract 1 has no memory of calculation: the web run refuses the item.
  const auto r =
      c.Pedir("POST", "/api/execucoes",
              R"({"tela":"TnMoxDPCalculoEvento","itens":{"CodigoFuncContr":"1","UtilMemCalc":"1"}})");
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = c.Esperar(r.Json()["id"]);
  EXPECT_EQ(e["estado"], "falhou") << e.dump();
  EXPECT_NE(e["mensagem"].get<std::string>().find(
                "Sem dados para gerar relatório: o contrato 1 não tem memória de cálculo gravada"),
            std::string::npos)
      << e.dump();
  EXPECT_EQ(TServidorWeb::Folha("run TnMoxDPCalculoEvento CodigoFuncContr=1 UtilMemCalc=1 --out " +
                                    (pasta_ / "cli").string() + banco,
                                &saida),
            0)
      << saida;

  // The classes each edition's termination work area opens.
  auto classes = [](const json& itens) {
    std::vector<std::string> r;
    std::function<void(const json&)> ir = [&](const json& l) {
      for (const json& i : l) {
        if (!i.value("class", "").empty()) r.push_back(i["class"]);
        if (i.contains("children")) ir(i["children"]);
      }
    };
    ir(itens);
    return r;
  };
  std::vector<std::string> naWeb, noDesktop;
  const json menu = c.Pedir("GET", "/api/menu").Json();
  for (const json& a : menu["areas"])
    if (a["titulo"] == "Rescisão") naWeb = classes(a["itens"]);
  ASSERT_EQ(TServidorWeb::Folha("menu --json" + banco, &saida), 0) << saida;
  std::function<void(const json&)> area = [&](const json& no) {
    for (const json& a : no.value("actions", json::array()))
      if (a.value("class", "") == "TnMoxDPAreaTrabalhoRescisao") noDesktop = classes(a["workArea"]);
    for (const json& f : no.value("children", json::array())) area(f);
  };
  area(json::parse(saida));
  auto tem = [](const std::vector<std::string>& l, const char* classe) {
    return std::find(l.begin(), l.end(), classe) != l.end();
  };
  for (const char* soDesktop :
       {"TnMoxDPRescisaoColetiva", "TnMoxDMFGTSRescisao", "TnmoxDPGRFCCalcAtraso", "TnmoxDPGeracaoITRD"}) {
    EXPECT_FALSE(tem(naWeb, soDesktop)) << soDesktop;
    EXPECT_TRUE(tem(noDesktop, soDesktop)) << soDesktop;
  }
  EXPECT_TRUE(tem(naWeb, "TnMoxDMRescisao"));
  EXPECT_TRUE(tem(naWeb, "nmoxRRTermoRescisaoCtroTrab"));
}

// While another user's live process holds company 1's calculation mark, a
// calculation of company 1 is refused at once with the lock's message.
TEST_F(ApiWeb, ASecondUsersCalculationOfACompanyBeingCalculatedIs409) {
  {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = 7, MAQUINACALCULANDO = :M, PROCESSOCALCULANDO = "
        ":P, "
        "USUARIOSISTEMACALCULANDO = 'ana' where CODIGOEMPRESA = 1",
        pl::VarArrayOf({pl::NomeMaquina(), static_cast<int>(::getpid())}));
    t.Commit();
    pl::FecharConexao();
  }
  TClienteWeb bia = Bia();
  const auto r =
      bia.Pedir("POST", "/api/execucoes",
                R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"1","CodigoPerCalculo":"2"}})");
  EXPECT_EQ(r.status, 409) << r.corpo;
  EXPECT_NE(
      r.Json()["erro"].get<std::string>().find("Há outro usuário efetuando cálculo na empresa neste momento"),
      std::string::npos)
      << r.corpo;
  EXPECT_NE(r.Json()["erro"].get<std::string>().find("7-Ana"), std::string::npos) << r.corpo;
  // A company given in the panel is refused too, under another selection.
  const auto doPainel = bia.Pedir(
      "POST", "/api/execucoes",
      R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"2","CodigoPerCalculo":"2"},"itens":{"CodigoEmpresa":"1"}})");
  EXPECT_EQ(doPainel.status, 409) << doPainel.corpo;
  // Company 2 is free.
  const auto livre = bia.Pedir(
      "POST", "/api/execucoes",
      R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"2","CodigoPerCalculo":"2"},"itens":{"CodigoEmpresa":"2"}})");
  EXPECT_EQ(livre.status, 201) << livre.corpo;
  EXPECT_EQ(bia.Esperar(livre.Json()["id"])["estado"], "concluida");
}

// The web's own refusal says what truly holds the company, as the command
// line does: a screen's work recorded in the mark is no calculation.
TEST_F(ApiWeb, TheLockSaysWhatWorkHoldsTheCompany) {
  const struct {
    const char* id;  // IDCALCULOCALCULANDO
    const char* frase;
  } casos[] = {
      {"-1",
       "Há outro usuário executando a geração dos eventos periódicos do eSocial na empresa neste momento (nenhum "
       "cálculo está em andamento). Usuário: 7-"},
      {"-5",
       "Há outro usuário executando a exclusão de um período de cálculo na empresa neste momento (nenhum cálculo "
       "está em andamento). Usuário: 7-"},
      {"12", "Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 7-"},
      {"null", "Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 7-"},
  };
  TClienteWeb bia = Bia();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    {
      pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
      pl::TTransacao t;
      pl::ExecutarSQLDireto(std::string("update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = 7, MAQUINACALCULANDO = "
                                        ":M, PROCESSOCALCULANDO = :P, USUARIOSISTEMACALCULANDO = 'ana', "
                                        "IDCALCULOCALCULANDO = ") +
                                c.id + " where CODIGOEMPRESA = 1",
                            pl::VarArrayOf({pl::NomeMaquina(), static_cast<int>(::getpid())}));
      t.Commit();
      pl::FecharConexao();
    }
    const auto r =
        bia.Pedir("POST", "/api/execucoes",
                  R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"1","CodigoPerCalculo":"2"}})");
    EXPECT_EQ(r.status, 409) << r.corpo;
    EXPECT_NE(r.Json()["erro"].get<std::string>().find(c.frase), std::string::npos) << r.corpo;
  }
}

// The lock's holder as the web's clerk reads it: the user and the start of
// the calculation, never the server's account, machine or process; a run of
// the web records its clerk as whom it works for.
TEST_F(ApiWeb, TheLockNamesTheWebClerkAndTheStartNotTheServersAccount) {
  // Started now, by this live process (one started after the mark would be
  // another that reused its number).
  const pl::TDateTime agora = pl::Now();
  int a, m, d, h, mi, se, ms;
  pl::DecodeDate(agora, a, m, d);
  pl::DecodeTime(agora, h, mi, se, ms);
  const pl::TDateTime inicio = pl::EncodeDateTime(a, m, d, h, mi, se, 0);
  {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "update CFGEMPRESAMOX set CODIGOUSUARIOCALCULANDO = 7, MAQUINACALCULANDO = :M, PROCESSOCALCULANDO = "
        ":P, "
        "USUARIOSISTEMACALCULANDO = 'Ana', INICIOCALCULANDO = :I where CODIGOEMPRESA = 1",
        pl::VarArrayOf({pl::NomeMaquina(), static_cast<int>(::getpid()), pl::Variant::FromDate(inicio)}));
    t.Commit();
    pl::FecharConexao();
  }
  const std::string titular =
      "Usuário: 7-Ana (início " + pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", inicio) + ")";
  const std::string processo = "processo " + std::to_string(::getpid());
  TClienteWeb bia = Bia();
  const auto r =
      bia.Pedir("POST", "/api/execucoes",
                R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"1","CodigoPerCalculo":"2"}})");
  ASSERT_EQ(r.status, 409) << r.corpo;
  const std::string erro = r.Json()["erro"];
  EXPECT_NE(erro.find(titular), std::string::npos) << erro;
  for (const std::string& fora : {pl::NomeMaquina(), processo, pl::LoginUsuarioSistema()})
    EXPECT_EQ(erro.find(fora), std::string::npos) << fora << ": " << erro;

  // The question the web's run asks when the mark came after the run was
  // accepted names the same (the run of the web mode, "Abortar" answered).
  const fs::path respostas = pasta_ / "respostas.txt";
  std::ofstream(respostas) << "O que deseja fazer=Abortar\n";
  std::string saida;
  EXPECT_NE(TServidorWeb::Folha("run TnmoxDPCalculo --modo-web --usuario 9 --db " + servidor_->Banco() +
                                    " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --answers " +
                                    respostas.string() + " --out " + (pasta_ / "cli").string(),
                                &saida),
            0);
  EXPECT_NE(saida.find(titular), std::string::npos) << saida;
  EXPECT_NE(saida.find("Cálculo abortado"), std::string::npos) << saida;
  EXPECT_EQ(saida.find(processo), std::string::npos) << saida;

  // Whom a web run works for: its clerk, not the server's account.
  const auto quem =
      bia.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"62"}})");
  ASSERT_EQ(quem.status, 201) << quem.corpo;
  const json e = bia.Esperar(quem.Json()["id"]);
  ASSERT_EQ(e["estado"], "concluida") << e.dump();
  EXPECT_EQ(e["avisos"][0]["texto"], "Executado por Bia") << e.dump();

  // A mark older than the process now holding its number was left by
  // another that ended: the run is accepted and clears it.
  {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    pl::TTransacao t;
    pl::ExecutarSQLDireto("update CFGEMPRESAMOX set INICIOCALCULANDO = :I where CODIGOEMPRESA = 1",
                          pl::Variant::FromDate(pl::EncodeDateTime(2020, 1, 2, 8, 0, 0, 0)));
    t.Commit();
    pl::FecharConexao();
  }
  const auto aceito =
      bia.Pedir("POST", "/api/execucoes",
                R"({"tela":"TnmoxDPCalculo","selecao":{"CodigoEmpresa":"1","CodigoPerCalculo":"2"}})");
  ASSERT_EQ(aceito.status, 201) << aceito.corpo;
  EXPECT_EQ(bia.Esperar(aceito.Json()["id"])["estado"], "concluida");
}

// The page says which configuration file the runs read and whether FGTS
// Digital is on there (the demo's own file, in FOLHA_INI).
TEST(WebConfiguracao, TheConfigurationFileOfTheRunsAndItsFgtsDigitalSwitch) {
  std::string molde = (fs::temp_directory_path() / "folha-web-cfg-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  const fs::path ini = pasta / "fgts-digital.ini";
  std::ofstream(ini) << "[Configuracao]\nHabilitaFGTSDigital=1\n";
  const char* antes = std::getenv("FOLHA_INI");
  const std::string anterior = antes ? antes : "";
  ::setenv("FOLHA_INI", ini.c_str(), 1);
  {
    TServidorWeb srv((pasta / "srv").string());
    if (antes)
      ::setenv("FOLHA_INI", anterior.c_str(), 1);
    else
      ::unsetenv("FOLHA_INI");
    TClienteWeb c(srv.Porta());
    ASSERT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
    const auto r = c.Pedir("GET", "/api/configuracao");
    ASSERT_EQ(r.status, 200) << r.corpo;
    // By its name, not the server's path.
    EXPECT_EQ(r.Json()["arquivo"], "fgts-digital.ini");
    EXPECT_EQ(r.Json()["existe"], true);
    EXPECT_EQ(r.Json()["chaves"][0]["chave"], "HabilitaFGTSDigital");
    EXPECT_EQ(r.Json()["chaves"][0]["ligada"], true) << r.corpo;
    // Off in the file: said so at the next request, as the next run reads it.
    std::ofstream(ini) << "[Configuracao]\nHabilitaFGTSDigital=0\n";
    EXPECT_EQ(c.Pedir("GET", "/api/configuracao").Json()["chaves"][0]["ligada"], false);
    EXPECT_EQ(c.Pedir("GET", "/api/configuracao").Json()["chaves"][0]["definida"], true);
    // Not set: the law's date applies, and the page says so.
    std::ofstream(ini) << "[Configuracao]\n";
    const auto lei = c.Pedir("GET", "/api/configuracao").Json()["chaves"][0];
    EXPECT_EQ(lei["definida"], false);
    EXPECT_EQ(lei["ligada"], true);
    EXPECT_EQ(lei["regra"],
              "FGTS Digital pela data da lei: ligado nas competências a partir de 03/2024, desligado antes "
              "(HabilitaFGTSDigital=1 ou =0 na seção [Configuracao] de fgts-digital.ini o fixa em todas).");
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

// Off loopback only with TLS; under TLS the cookie is Secure and plain HTTP
// gets no answer.
TEST(WebTls, AnotherAddressNeedsTlsAndTheCookieIsThenSecure) {
  std::string molde = (fs::temp_directory_path() / "folha-web-tls-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  std::string s;
  EXPECT_EQ(TServidorWeb::Folha("web --db fb:" + (pasta / "x.fdb").string() + " --endereco 0.0.0.0", &s), 2)
      << s;
  EXPECT_NE(s.find("exige TLS"), std::string::npos) << s;
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " +
                         (pasta / "chave.pem").string() + " -out " + (pasta / "cert.pem").string() +
                         " >/dev/null 2>&1")
                            .c_str()),
            0);
  {
    TServidorWeb srv((pasta / "srv").string(), "--endereco 127.0.0.1 --certificado " +
                                                   (pasta / "cert.pem").string() + " --chave " +
                                                   (pasta / "chave.pem").string());
    const std::string url = "https://127.0.0.1:" + std::to_string(srv.Porta());
    EXPECT_NE(srv.Log().find("https://"), std::string::npos) << srv.Log();
    const std::string linha =
        "curl -sk -D - -o /dev/null -X POST -H 'Content-Type: application/json' -d "
        "'{\"usuario\":7,\"senha\":\"" +
        std::string(teste::kSenhaAna) + "\"}' " + url + "/api/sessao";
    FILE* p = ::popen(linha.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    std::string cab;
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) cab.append(buf, n);
    ::pclose(p);
    EXPECT_NE(cab.find("HTTP/1.1 200"), std::string::npos) << cab;
    EXPECT_NE(cab.find("; Secure"), std::string::npos) << cab;
    EXPECT_NE(cab.find("Strict-Transport-Security"), std::string::npos) << cab;
    TClienteWeb claro(srv.Porta());
    EXPECT_ANY_THROW(claro.Pedir("GET", "/api/menu"));
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace

namespace {

// The users and the login on both databases: the passwords stored, checked
// and never shown, the selection bar read from an empty database.
class WebBanco : public ::testing::TestWithParam<pl::TTipoCon> {};

TEST_P(WebBanco, UsersLogInAndTheSelectionBarReadsTheDatabase) {
  auto banco = pl::TBancoTeste::Novo(GetParam());
  if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
  const std::string spec = (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + banco->Config().Banco;
  std::string molde = (fs::temp_directory_path() / "folha-web-banco-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  {
    TServidorWeb srv(molde, {}, spec);
    std::string s;
    EXPECT_EQ(TServidorWeb::Folha("usuario listar --db '" + spec + "'", &s), 0) << s;
    EXPECT_NE(s.find("7\tAna\tcom senha"), std::string::npos) << s;
    EXPECT_EQ(s.find("pbkdf2"), std::string::npos) << s;
    TClienteWeb c(srv.Porta());
    EXPECT_EQ(c.Entrar(7, "senha-errada-1").status, 401);
    ASSERT_EQ(c.Entrar(9, teste::kSenhaBia).status, 200);
    const auto sel = c.Pedir("GET", "/api/selecao");
    ASSERT_EQ(sel.status, 200) << sel.corpo;
    EXPECT_TRUE(sel.Json()["empresas"].empty()) << sel.corpo;
    // The lock's check reads the database too: no mark, no refusal.
    const auto r =
        c.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"4"}})");
    ASSERT_EQ(r.status, 201) << r.corpo;
    ASSERT_EQ(c.Esperar(r.Json()["id"], "aguardando_resposta")["estado"], "aguardando_resposta");
    EXPECT_EQ(c.Pedir("POST", "/api/execucoes/" + r.Json()["id"].get<std::string>() + "/resposta",
                      R"({"botao":"Gravar"})")
                  .status,
              200);
    EXPECT_EQ(c.Esperar(r.Json()["id"])["arquivos"], json({"codigo4.txt"}));
    // A user stored without an account id (before there were ids) gets one
    // of its own at its login.
    const auto conta = [&](int usuario) {
      banco->Abrir();
      std::string v;
      {
        pl::TTransacao t;
        auto ds = pl::ExecutarSQL("select CONTAUSUARIO from USUARIO where CODIGOUSUARIO = :U",
                                  pl::Variant(usuario));
        v = ds->Eof() || ds->Fields(0)->IsNull() ? std::string() : ds->Fields(0)->AsString();
        t.Commit();
      }
      pl::FecharConexao();
      return v;
    };
    {
      banco->Abrir();
      pl::TTransacao t;
      pl::ExecutarSQLDireto("update USUARIO set CONTAUSUARIO = null where CODIGOUSUARIO = 7");
      t.Commit();
      pl::FecharConexao();
    }
    EXPECT_EQ(conta(7), "");
    TClienteWeb ana(srv.Porta());
    ASSERT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
    EXPECT_EQ(conta(7).size(), 32u);
    EXPECT_NE(conta(7), conta(9));
  }
  std::error_code ec;
  fs::remove_all(molde, ec);
}

// A hash of the program's name at a cheap cost written into the database
// opens no session: the log says the password must be set again, and it
// opens one once set so.
TEST_P(WebBanco, AHashOfTheProgramsNameAtACheapCostIsRefusedAndLogged) {
  auto banco = pl::TBancoTeste::Novo(GetParam());
  if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
  const std::string spec = (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + banco->Config().Banco;
  std::string molde = (fs::temp_directory_path() / "folha-web-barata-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  {
    TServidorWeb srv(molde, {}, spec);
    {
      banco->Abrir();
      pl::TTransacao t;
      pl::ExecutarSQLDireto("update USUARIO set SENHAUSUARIO = :SENHA where CODIGOUSUARIO = 7",
                            pl::Variant(web::GerarHashSenha(teste::kSenhaAna, 1000)));
      t.Commit();
      pl::FecharConexao();
    }
    TClienteWeb c(srv.Porta());
    EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 401);
    const std::string log = srv.Log();
    EXPECT_NE(log.find("web: a senha do usuário 7 foi gravada com menos de 600000 iterações e não vale neste "
                       "servidor: defina-a de novo com \"folha usuario senha 7\""),
              std::string::npos)
        << log;
    std::ofstream(fs::path(molde) / "senha.txt") << teste::kSenhaAna << "\n";
    std::string s;
    ASSERT_EQ(TServidorWeb::Folha("usuario senha 7 --db '" + spec + "' < " + molde + "/senha.txt", &s), 0)
        << s;
    EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
  }
  std::error_code ec;
  fs::remove_all(molde, ec);
}

INSTANTIATE_TEST_SUITE_P(Firebird, WebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, WebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
