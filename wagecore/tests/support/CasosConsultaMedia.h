#pragma once
// The averages consultation: a simulated calculation whose writes never stay,
// also when it fails halfway; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOConsultaMedia.h"

namespace teste {

// The simulated calculation: it writes calculation rows as a run would, hands
// back one average of event 100 and, when asked, fails halfway.
class TCalculoConsultaTeste : public TmoxOCalculo {
 public:
  // Lives in the fixture because the factory hands each calculation over to the consultation. The
  // defaults are the opposite of what the success case expects (-1, false, true), so a calculation
  // that never ran cannot pass its checks.
  struct Registro {
    int simulado = -1;
    bool memoria = false;
    bool commitForcado = true;
    bool falhar = false;
  };
  // Keeps a plain pointer it does not own; the Registro must outlive the calculation.
  explicit TCalculoConsultaTeste(Registro* r) : r_(r) {}
  void ValidarEventos() override {}
  void ExecutarDLLVirtual() override {}
  void CadastrarFuncionarioParaCalc() override {
    pl::ExecutarSQLDireto(
        "insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) values (:I, 1, 1)",
        pl::Variant(IdCalculo()));
  }
  // The order matters: the insert comes before the forced commit attempt, so a commit there would
  // make it permanent, and the update comes after it. The exception is thrown last, when both
  // writes are pending, but before any average is stored.
  void CalcularFolha(TnIntegrando, TnTipoCalculoFolha) override {
    r_->simulado = Container().FSimulado;
    r_->memoria = Container().FUtilMemCalc;
    pl::ExecutarSQLDireto(
        "insert into FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) values (1, 1, :D, :D, 1, 100, 123.45)",
        pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1)));
    r_->commitForcado = pl::nDMConexao()->ForceCommitStartTransactionTempo(1);
    pl::ExecutarSQLDireto("update RESCISAO set DIASPGTOMES = 99");
    if (r_->falhar) throw pl::Exception("falha no meio do cálculo");
    auto media = std::make_unique<TnMediaCalculo>();
    media->FCodigoEventoUtil = 100;
    media->FValorEvento = 250.00;
    FEventoMediaCalculada[100].push_back(std::move(media));
  }

 private:
  Registro* r_;
};

class CasosConsultaMedia : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    // Process id plus fixture address keep the folders of test programs running in parallel apart.
    pasta_ = pl::PegarDirTemp() + "/consultamedia_" + std::to_string(::getpid()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this));
    std::filesystem::create_directories(pasta_);
    pl::nConfig().SetValor("PastaXMLCalculo", pasta_ + "/XML");
    pl::SetArquivoINIProduto(pasta_ + "/folha.ini");
    pl::RestaurarModosPadrao();
    pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (7, 'Ana')");
    pl::ExecutarSQLDireto(
        "insert into OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) values (1, 1, 1)");
    pl::ExecutarSQLDireto("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'E')");
    // Estado selects from this table, so exactly one row here makes it return exactly one row.
    pl::ExecutarSQLDireto("insert into CFGEMPRESAMOX (CODIGOEMPRESA) values (1)");
    // The 10 is the untouched value; the calculation overwrites it with 99.
    pl::ExecutarSQLDireto(
        "insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DIASPGTOMES) values (1, 1, 1, "
        "10)");
  }
  // Also runs after SetUp skips, when db_ is null and pasta_ is empty. The configuration values
  // and INI path are global and would otherwise leak into the next test.
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::nConfig().LimparValores();
    pl::SetArquivoINIProduto("");
    pl::FecharConexao();
    db_.reset();
    // With an error code, a folder that cannot be removed does not throw during teardown.
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }
  void Preparar(TmoxOConsultaMedia& m) {
    m.FCodigoTipoCalc = tncfFerias;
    m.Empresas = "1";
    m.Funcs = "1";
    m.Compet = pl::EncodeDate(2024, 3, 1);
    m.DataInicial = pl::EncodeDate(2024, 3, 1);
    m.DataFinal = pl::EncodeDate(2024, 3, 31);
    m.DataPgto = pl::EncodeDate(2024, 2, 28);
    // Each Executar gets a new calculation, but all of them write to the same reg_, so a second
    // run overwrites the first one's notes.
    m.FabricaCalculo = [this] { return std::make_unique<TCalculoConsultaTeste>(&reg_); };
  }
  // What the simulation would leave behind.
  static std::string Estado() {
    auto ds = pl::ExecutarSQL(
        "select (select count(*) from FERIASEVENTO), (select max(DIASPGTOMES) from RESCISAO), "
        "(select count(*) from CLCFOLHA) from CFGEMPRESAMOX");
    return ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::string pasta_;
  TCalculoConsultaTeste::Registro reg_;
};

// The averages come back and nothing of the simulation stays, not even what
// a long run's timed commit would have stored.
TEST_P(CasosConsultaMedia, MediasSemNadaGravado) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  con.TempoForceCommitStartTransactionLimite = 0;  // any run would be "long"
  const bool controle = con.ControleConexaoAtivo();
  pl::TnAviso aviso;
  TmoxOConsultaMedia m(&aviso);
  Preparar(m);
  m.Executar();
  ASSERT_TRUE(m.EventoMediaCalculada);
  ASSERT_EQ(m.EventoMediaCalculada->count(100), 1u);
  EXPECT_DOUBLE_EQ(m.EventoMediaCalculada->at(100).at(0)->FValorEvento, 250.00);
  EXPECT_EQ(reg_.simulado, tsCalMedia);
  EXPECT_TRUE(reg_.memoria);
  EXPECT_FALSE(reg_.commitForcado);
  EXPECT_EQ(Estado(), "0/10/0");
  EXPECT_FALSE(con.EmTransacao());
  EXPECT_EQ(con.ControleConexaoAtivo(), controle);
  EXPECT_EQ(con.TempoForceCommitStartTransactionLimite, 0);
  EXPECT_EQ(&m.Aviso(), &aviso);

  // A termination simulation runs as one.
  m.RescisaoEhSimulada = true;
  // Empties the member, so the second run starts without the first result.
  auto anterior = std::move(m.EventoMediaCalculada);
  m.Executar();
  EXPECT_EQ(reg_.simulado, tsRescisaoSimulada);
  EXPECT_EQ(Estado(), "0/10/0");
}

// A run that fails halfway reaches the caller and leaves the tables as they
// were; the work the caller had in progress was kept before the simulation.
TEST_P(CasosConsultaMedia, FalhaNoMeioNaoDeixaNada) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  con.StartTransaction(1);
  // User 9 is not seeded by SetUp, so the final count of 1 can come only from this insert.
  pl::ExecutarSQLDireto("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (9, 'Bia')");
  reg_.falhar = true;
  TmoxOConsultaMedia m;
  Preparar(m);
  std::string erro;
  try {
    m.Executar();
  } catch (const std::exception& e) {
    erro = e.what();
  }
  // Searches for the text instead of comparing it whole, so extra words around the message are
  // accepted.
  EXPECT_NE(erro.find("falha no meio do cálculo"), std::string::npos) << erro;
  EXPECT_FALSE(m.EventoMediaCalculada);
  EXPECT_EQ(Estado(), "0/10/0");
  EXPECT_FALSE(con.EmTransacao());
  EXPECT_EQ(pl::ExecutarSQL("select count(*) from USUARIO where CODIGOUSUARIO = 9")->Fields(0)->AsInteger(),
            1);
}

}  // namespace teste
