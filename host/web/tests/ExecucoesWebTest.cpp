// The clerk's runs of the retention ("Minhas execuções"): what the list
// gives of each, the runs an earlier server left taken back with their
// owners, and runs that belong to the account, not to its code (a user made
// again under a removed user's code reaches none of the other's runs).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::TClienteWeb;
using teste::TServidorWeb;

class ExecucoesWeb : public teste::TCasoWeb {
 protected:
  void SetUp() override { Iniciar("folha-web-exec-"); }
  static std::string Pergunta(int codigo) {
    return json{{"tela", "TnTstWebPergunta"},
                {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                {"itens", {{"pCodigo", std::to_string(codigo)}}}}
        .dump();
  }
  static json Minhas(TClienteWeb& c) {
    const auto r = c.Pedir("GET", "/api/execucoes");
    EXPECT_EQ(r.status, 200) << r.corpo;
    return r.Json()["execucoes"];
  }
  // User 7 removed and made again with another name and password.
  void RecriarAna() {
    const std::string db = " --db '" + servidor_->Banco() + "'";
    std::string saida;
    ASSERT_EQ(TServidorWeb::Folha("usuario remover 7" + db, &saida), 0) << saida;
    ASSERT_EQ(TServidorWeb::Folha("usuario criar 7 Outra" + db, &saida), 0) << saida;
    std::ofstream(pasta_ / "senha-outra.txt") << "senha-da-outra-7\n";
    ASSERT_EQ(TServidorWeb::Folha(
                  "usuario senha 7" + db + " < '" + (pasta_ / "senha-outra.txt").string() + "'", &saida),
              0)
        << saida;
  }
};

TEST_F(ExecucoesWeb, TheListGivesEachRunsScreenStateSelectionFilesAndWaitingQuestion) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("POST", "/api/execucoes", Pergunta(42));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const std::string id = r.Json()["id"];
  const json estado = c.Esperar(id, "aguardando_resposta");
  ASSERT_EQ(estado["estado"], "aguardando_resposta") << estado.dump();

  json lista = Minhas(c);
  ASSERT_EQ(lista.size(), 1u) << lista.dump();
  json e = lista[0];
  EXPECT_EQ(e["id"], id);
  EXPECT_EQ(e["tela"], "TnTstWebPergunta");
  EXPECT_EQ(e["titulo"], "Pergunta de Teste");
  EXPECT_EQ(e["estado"], "aguardando_resposta");
  EXPECT_EQ(e["empresa"], 1);
  EXPECT_EQ(e["periodo"], 2);
  EXPECT_TRUE(e["inicio"].is_string() && e["inicio"].get<std::string>().size() >= 19) << e.dump();
  EXPECT_EQ(e["fim"], nullptr);
  EXPECT_EQ(e["arquivos"], json::array());
  // The same question the run's own state gives.
  EXPECT_EQ(e["pergunta"], estado["pergunta"]);
  EXPECT_EQ(e["pergunta"]["texto"], "Gravar o arquivo do código 42?");

  ASSERT_EQ(c.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
  ASSERT_EQ(c.Esperar(id)["estado"], "concluida");
  e = Minhas(c)[0];
  EXPECT_EQ(e["estado"], "concluida");
  EXPECT_EQ(e["pergunta"], nullptr);
  EXPECT_TRUE(e["fim"].is_string()) << e.dump();
  EXPECT_GE(e["fim"].get<std::string>(), e["inicio"].get<std::string>());
  EXPECT_EQ(e["arquivos"],
            json::parse(R"([{"nome": "codigo42.txt", "legenda": null, "download": "codigo42.txt"}])"))
      << e.dump();
  EXPECT_EQ(e["pacote"], "Pergunta de Teste - empresa 1 - 06-2025.zip");
}

// A user stored before accounts had ids gets one at its login, once: its
// runs stay its own at the next login, and the id is its alone.
TEST_F(ExecucoesWeb, AUserStoredWithoutAnAccountIdGetsOneAtItsLoginAndKeepsIt) {
  const auto sql = [&](const std::string& comando) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    std::string r;
    {
      pl::TTransacao t;
      if (comando.rfind("select", 0) == 0) {
        auto ds = pl::ExecutarSQL(comando);
        for (ds->First(); !ds->Eof(); ds->Next()) r += ds->Fields(0)->AsString() + ";";
      } else {
        pl::ExecutarSQLDireto(comando);
      }
      t.Commit();
    }
    pl::FecharConexao();
    return r;
  };
  sql("update USUARIO set CONTAUSUARIO = null where CODIGOUSUARIO = 7");
  std::string id;
  {
    TClienteWeb ana = Ana();
    id = ana.Pedir("POST", "/api/execucoes", Pergunta(3)).Json()["id"];
    ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  }
  const std::string conta = sql("select CONTAUSUARIO from USUARIO where CODIGOUSUARIO = 7");
  EXPECT_EQ(conta.size(), 33u) << conta;
  EXPECT_NE(conta, sql("select CONTAUSUARIO from USUARIO where CODIGOUSUARIO = 9"));
  TClienteWeb ana = Ana();
  const json lista = Minhas(ana);
  ASSERT_EQ(lista.size(), 1u) << lista.dump();
  EXPECT_EQ(lista[0]["id"], id);
  EXPECT_EQ(sql("select CONTAUSUARIO from USUARIO where CODIGOUSUARIO = 7"), conta);
}

// A notice naming the run's output folder names it as such, and a file in
// it by its name there: never the server's path, nor the folder's last part.
TEST_F(ExecucoesWeb, NoticesNameTheRunsFolderAsSuch) {
  TClienteWeb c = Ana();
  const auto r = c.Pedir("POST", "/api/execucoes", Pergunta(14));
  ASSERT_EQ(r.status, 201) << r.corpo;
  const json e = c.Esperar(r.Json()["id"]);
  ASSERT_EQ(e["estado"], "concluida") << e.dump();
  ASSERT_EQ(e["avisos"].size(), 2u) << e.dump();
  EXPECT_EQ(e["avisos"][0]["texto"], "Arquivos gravados em (pasta da execução).");
  EXPECT_EQ(e["avisos"][1]["texto"], "Arquivo sub/a.txt gravado.");
}

// Removed while its runs live, the user's code given to another person: the
// new account finds none of them, by the list, the id, a download or a
// cancel; the old run goes on.
TEST_F(ExecucoesWeb, AUserMadeAgainUnderARemovedCodeReachesNoneOfItsRuns) {
  TClienteWeb ana = Ana();
  const std::string feita = ana.Pedir("POST", "/api/execucoes", Pergunta(5)).Json()["id"];
  ASSERT_EQ(ana.Esperar(feita, "aguardando_resposta")["estado"], "aguardando_resposta");
  ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + feita + "/resposta", R"({"botao":"Gravar"})").status, 200);
  ASSERT_EQ(ana.Esperar(feita)["estado"], "concluida");
  const std::string viva = ana.Pedir("POST", "/api/execucoes", Pergunta(6)).Json()["id"];
  ASSERT_EQ(ana.Esperar(viva, "aguardando_resposta")["estado"], "aguardando_resposta");

  RecriarAna();
  TClienteWeb outra(servidor_->Porta());
  ASSERT_EQ(outra.Entrar(7, "senha-da-outra-7").status, 200);
  EXPECT_EQ(Minhas(outra), json::array());
  for (const std::string& id : {feita, viva}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(outra.Pedir("GET", "/api/execucoes/" + id).status, 404);
    EXPECT_EQ(outra.Pedir("DELETE", "/api/execucoes/" + id).status, 404);
    EXPECT_EQ(outra.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 404);
  }
  EXPECT_EQ(outra.Pedir("GET", "/api/execucoes/" + feita + "/arquivos/codigo5.txt").status, 404);
  // Not cancelled nor answered by the other: still waiting.
  const fs::path pasta = pasta_ / "out" / "web" / viva;
  EXPECT_TRUE(fs::exists(pasta / "saida"));
  EXPECT_FALSE(fs::exists(pasta / "saida" / "codigo6.txt"));
}

// A server started again takes back the finished runs of the retention with
// their owners: the account finds them and their files, another account
// and a user made again under the code do not.
TEST_F(ExecucoesWeb, RunsKeptAcrossARestartKeepTheirOwnerAccount) {
  std::string id;
  {
    TClienteWeb ana = Ana();
    id = ana.Pedir("POST", "/api/execucoes", Pergunta(8)).Json()["id"];
    ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
    ASSERT_EQ(ana.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})").status, 200);
    ASSERT_EQ(ana.Esperar(id)["estado"], "concluida");
  }
  Reiniciar();
  TClienteWeb ana = Ana();
  const json lista = Minhas(ana);
  ASSERT_EQ(lista.size(), 1u) << lista.dump();
  EXPECT_EQ(lista[0]["id"], id);
  EXPECT_EQ(lista[0]["estado"], "concluida");
  EXPECT_EQ(lista[0]["titulo"], "Pergunta de Teste");
  EXPECT_EQ(lista[0]["empresa"], 1);
  EXPECT_TRUE(lista[0]["fim"].is_string());
  const auto arq = ana.Pedir("GET", "/api/execucoes/" + id + "/arquivos/codigo8.txt");
  EXPECT_EQ(arq.status, 200);
  EXPECT_EQ(arq.corpo, "código 8\n");
  EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + id).Json()["estado"], "concluida");

  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  EXPECT_EQ(Minhas(bia), json::array());
  EXPECT_EQ(bia.Pedir("GET", "/api/execucoes/" + id).status, 404);

  RecriarAna();
  TClienteWeb outra(servidor_->Porta());
  ASSERT_EQ(outra.Entrar(7, "senha-da-outra-7").status, 200);
  EXPECT_EQ(Minhas(outra), json::array());
  EXPECT_EQ(outra.Pedir("GET", "/api/execucoes/" + id + "/arquivos/codigo8.txt").status, 404);
}

// A server killed while a run waits on its question: the next one lists
// the run as ended, saying the server stopped during it, and keeps it so
// across another restart.
TEST_F(ExecucoesWeb, ARunWhoseServerStoppedDuringItIsListedByTheNextServer) {
  std::string id;
  {
    TClienteWeb ana = Ana();
    id = ana.Pedir("POST", "/api/execucoes", Pergunta(6)).Json()["id"];
    ASSERT_EQ(ana.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  }
  ASSERT_EQ(::kill(servidor_->Pid(), SIGKILL), 0);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Reiniciar();
    TClienteWeb ana = Ana();
    const json lista = Minhas(ana);
    ASSERT_EQ(lista.size(), 1u) << lista.dump();
    EXPECT_EQ(lista[0]["id"], id);
    EXPECT_TRUE(lista[0]["estado"] == "cancelada" || lista[0]["estado"] == "falhou") << lista.dump();
    EXPECT_TRUE(lista[0]["fim"].is_string()) << lista.dump();
    EXPECT_EQ(lista[0]["mensagem"].get<std::string>().rfind(
                  "O servidor parou durante a execução e não acompanhou o seu fim", 0),
              0u)
        << lista.dump();
    EXPECT_EQ(lista[0]["pergunta"], nullptr);
    EXPECT_EQ(ana.Pedir("GET", "/api/execucoes/" + id).Json()["estado"], lista[0]["estado"]);
  }
}

}  // namespace
