// A bank export run in the browser that leaves a payee out: it ends as
// failed (exit 1, so the clerk pays her otherwise), and its state says what
// it kept, the file written for the others with its number, as a cancel
// that kept work says it; on both databases.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using teste::TClienteWeb;

class ExportacaoBancariaWeb : public teste::TCasoWeb, public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  void SetUp() override {
    const std::optional<std::string> banco = teste::BancoDemo(GetParam(), banco_);
    if (!banco) GTEST_SKIP() << "FOLHA_PG não definido";
    std::string molde = (fs::temp_directory_path() / "folha-web-banco-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    servidor_ = std::make_unique<teste::TServidorWeb>(pasta_.string(), std::string(), *banco);
  }
  void TearDown() override {
    teste::TCasoWeb::TearDown();
    banco_.reset();
  }
  json Rodar(TClienteWeb& c, const json& corpo) {
    const auto r = c.Pedir("POST", "/api/execucoes", corpo.dump());
    EXPECT_EQ(r.status, 201) << r.corpo;
    if (r.status != 201) return r.Json();
    return c.Esperar(r.Json()["id"]);
  }
  // The first column of the first row of `sql` on the server's database.
  std::string Ler(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    auto ds = pl::ExecutarSQL(sql);
    const std::string v = ds->Eof() ? "-" : ds->Fields(0)->AsString();
    ds.reset();
    pl::FecharConexao();
    return v;
  }
  double LerValor(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    auto ds = pl::ExecutarSQL(sql);
    const double v = ds->Eof() ? 0 : ds->Fields(0)->AsFloat();
    ds.reset();
    pl::FecharConexao();
    return v;
  }
  void Gravar(const std::string& sql) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(servidor_->Banco()));
    {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(sql);
      t.Commit();
    }
    pl::FecharConexao();
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Contract 5's Banco do Brasil account 10015 with the digit 4 (the bank's
// modulo 11 gives 5x2 + 1x3 + 1x6 = 19, remainder 8, digit 3): she stays out
// of the June file, which pays the others and is numbered; the run fails
// with what was left out, and "trabalho_mantido" names the file, its number
// and her amount; the file, read by its FEBRABAN positions, pays the others.
TEST_P(ExportacaoBancariaWeb, AnExportThatLeavesAPayeeOutSaysTheFileItKept) {
  TClienteWeb ana = Ana();
  const json calculo = Rodar(ana, {{"tela", "TnmoxDPCalculo"},
                                   {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                                   {"itens", json::object()}});
  ASSERT_EQ(calculo["estado"], "concluida") << calculo.dump();
  Gravar("UPDATE FUNCCONTRATO SET DIGITOCONTA = '4' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5");
  const double liquido = LerValor(
      "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5 AND "
      "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 5020");
  const std::string antes =
      Ler("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 AND NUMEROCONTA "
          "= '56789'");
  const json e = Rodar(ana, teste::ExportacaoDeSalarios());
  EXPECT_EQ(e["estado"], "falhou") << e.dump();
  EXPECT_EQ(e["codigo_saida"], 1) << e.dump();
  const std::string numero =
      Ler("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 AND NUMEROCONTA "
          "= '56789'");
  EXPECT_EQ(std::stoi(numero), std::stoi(antes) + 1);
  const std::string valor = pl::FormatFloat("#,##0.00", liquido);
  const std::string mantido = "Arquivo BB0001.0001 gravado e registrado com o número " + numero +
                              ", com os outros favorecidos; 1 favorecido ficou fora (R$ " + valor +
                              "), a pagar de outra forma.";
  EXPECT_EQ(e["trabalho_mantido"], mantido) << e.dump();
  EXPECT_NE(
      e["mensagem"].get<std::string>().find("Favorecidos não incluídos no arquivo: 1, total de R$ " + valor),
      std::string::npos)
      << e.dump();
  EXPECT_NE(e["mensagem"].get<std::string>().find(mantido), std::string::npos) << e.dump();
  ASSERT_FALSE(e["avisos"].empty());
  EXPECT_EQ(e["avisos"].back()["texto"], mantido);
  EXPECT_NE(
      e.dump().find("o dígito da conta \\\"4\\\" não confere: pela regra do banco 1, o da conta 10015 é 3"),
      std::string::npos)
      << e.dump();
  ASSERT_EQ(e["arquivos"], json({"BB0001.0001"})) << e.dump();
  // The file as the bank reads it: segments A (record 3, segment A at 14),
  // the number at 158-163 of the file header.
  const auto d = ana.Pedir("GET", "/api/execucoes/" + e["id"].get<std::string>() + "/arquivos/BB0001.0001");
  ASSERT_EQ(d.status, 200);
  std::vector<std::string> contas;
  std::size_t linhas = 0;
  for (std::size_t i = 0; i + 240 <= d.corpo.size(); i += 242, ++linhas) {
    const std::string l = d.corpo.substr(i, 240);
    if (linhas == 0) {
      EXPECT_EQ(std::stoi(l.substr(157, 6)), std::stoi(numero));
    }
    if (l[7] == '3' && l[13] == 'A') contas.push_back(l.substr(29, 12));
  }
  EXPECT_FALSE(contas.empty());
  for (const std::string& c : contas) EXPECT_NE(c, "000000010015");
}

// Bia's export of company 1 left on its question (the month was exported
// already) holds the account's number: Ana's export of the same account
// waits, and says on whom (Bia, her screen, its start, the question it
// waits on), never in silence; cancelled, it ends at once, Bia still
// asked; Bia's "Não" writes nothing and the account keeps its number.
TEST_P(ExportacaoBancariaWeb, AnExportWaitingBehindAnothersQuestionSaysWhoHoldsIt) {
  TClienteWeb ana = Ana();
  const json calculo = Rodar(ana, {{"tela", "TnmoxDPCalculo"},
                                   {"selecao", {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}}},
                                   {"itens", json::object()}});
  ASSERT_EQ(calculo["estado"], "concluida") << calculo.dump();
  ASSERT_EQ(Rodar(ana, teste::ExportacaoDeSalarios())["estado"], "concluida");
  const std::string numero =
      "SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = 1 AND CODIGOBANCO = 1 "
      "AND NUMEROCONTA = '56789'";
  const std::string antes = Ler(numero);
  TClienteWeb bia(servidor_->Porta());
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  const auto b = bia.Pedir("POST", "/api/execucoes", teste::ExportacaoDeSalarios().dump());
  ASSERT_EQ(b.status, 201) << b.corpo;
  const std::string idBia = b.Json()["id"];
  const json perguntada = bia.Esperar(idBia, "aguardando_resposta");
  ASSERT_EQ(perguntada["estado"], "aguardando_resposta") << perguntada.dump();
  ASSERT_NE(perguntada["pergunta"]["texto"].get<std::string>().find("já foi exportado"), std::string::npos);
  const auto a = ana.Pedir("POST", "/api/execucoes", teste::ExportacaoDeSalarios().dump());
  ASSERT_EQ(a.status, 201) << a.corpo;
  const std::string idAna = a.Json()["id"];
  json esperando;
  EXPECT_TRUE(teste::AguardarCondicao([&] {
    esperando = ana.Pedir("GET", "/api/execucoes/" + idAna).Json();
    return esperando["espera"].is_string() || esperando["estado"] != "executando";
  }));
  EXPECT_EQ(esperando["estado"], "executando") << esperando.dump();
  const std::string espera = esperando.value("espera", json("")).is_string() ? esperando["espera"] : "";
  EXPECT_EQ(
      espera.rfind("Esta execução está esperando por outra, que mantém numa transação ainda aberta dados "
                   "que ela precisa gravar: Usuário: 9-Bia, em \"",
                   0),
      0u)
      << espera;
  EXPECT_NE(espera.find("\" (início "), std::string::npos) << espera;
  EXPECT_NE(
      espera.find(", que espera a resposta a uma pergunta. Ela segue quando essa outra terminar; para não "
                  "esperar, cancele esta execução (o que ela fez é desfeito)."),
      std::string::npos)
      << espera;
  // Neither the server's process nor its machine.
  EXPECT_EQ(espera.find("processo"), std::string::npos) << espera;
  EXPECT_EQ(espera.find("Ana"), std::string::npos) << espera;
  // One cancel ends the wait, Bia still asked.
  EXPECT_EQ(ana.Pedir("DELETE", "/api/execucoes/" + idAna).status, 202);
  const json cancelada = ana.Esperar(idAna);
  EXPECT_EQ(cancelada["estado"], "cancelada") << cancelada.dump();
  EXPECT_TRUE(cancelada["espera"].is_null()) << cancelada.dump();
  EXPECT_EQ(bia.Pedir("GET", "/api/execucoes/" + idBia).Json()["estado"], "aguardando_resposta");
  ASSERT_EQ(bia.Pedir("POST", "/api/execucoes/" + idBia + "/resposta", R"({"botao":"Não"})").status, 200);
  const json fimBia = bia.Esperar(idBia);
  EXPECT_EQ(fimBia["estado"], "falhou") << fimBia.dump();
  EXPECT_NE(fimBia["mensagem"].get<std::string>().find("Nenhum arquivo foi gravado"), std::string::npos);
  EXPECT_EQ(Ler(numero), antes);
}

INSTANTIATE_TEST_SUITE_P(Firebird, ExportacaoBancariaWeb, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExportacaoBancariaWeb, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
