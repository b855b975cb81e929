// The company GPS run's INSS compensations on both databases: the open
// compensations applied to the totals within their percentage and corrected
// balance, and the compensations the run creates from surplus retention
// and automatic credits.
#include <gtest/gtest.h>

#include <string>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;
using pl::Variant;
using pl::VarArrayOf;

// The screen with one employees' total of `segurado` per payroll type in
// place of the payroll loading; the compensations are applied as the run
// applies them.
class TTelaCompINSS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  double segurado = 1000;
  TTelaCompINSS() { AfterConstruction(); }
  ~TTelaCompINSS() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  using TnMoxDPGerarDebitoGPSEmpresa::InserirCompensacao;
  void Periodo(const std::string& tipos) {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(1);
    Item("pDataInicial").SetAsDate(EncodeDate(2025, 6, 1));
    Item("pDataFinal").SetAsDate(EncodeDate(2025, 6, 30));
    Item("pTipoGPS1").SetAsString(tipos);
    Item("pCompensacaoGPS").SetAsString("1");
  }
  void Total(int tipo, double valor) {
    auto& d = *cdsTotal;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(1);
    d.FieldByName("CodigoEstab")->SetAsInteger(1);
    d.FieldByName("DataInicial")->SetAsDateTime(EncodeDate(2025, 6, 1));
    d.FieldByName("DataFinal")->SetAsDateTime(EncodeDate(2025, 6, 30));
    d.FieldByName("ClassifOrgan")->SetAsString("");
    d.FieldByName("CodigoOutEmp")->SetAsInteger(0);
    d.FieldByName("TipoGPS")->SetAsInteger(tipo);
    d.FieldByName("CodigoImposto")->SetAsInteger(2100);
    d.FieldByName("VariacaoImposto")->SetAsInteger(71);
    d.FieldByName("CodigoImpostoTerc")->SetAsInteger(2100);
    d.FieldByName("VariacaoImpostoTerc")->SetAsInteger(71);
    d.FieldByName("ValorSegurado")->SetAsFloat(valor);
    for (const char* f : {"ValorEmpresa", "ValorTerceiro", "ValorDeducao", "ValorCompensacaoMObra", "ValorCompensacao"})
      d.FieldByName(f)->SetAsFloat(0);
    d.Post();
  }

 protected:
  void ProcessarTipoGPS(int tipo) override {
    if (tipo != 1 && tipo != 2) return;
    Total(tipo, segurado);
    CarregarCompINSS();
    InserirCompINSS(tipo);
  }
  void ExcluirDebito() override {}
  void ValidarPerido(int, int, TDateTime) override {}
  double PegarPercParteSat() override { return 2; }
  double PegarPercAtivFederal(TDateTime) override { return 2; }
};

class CompINSSGPSBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            VarArrayOf({2100, 71, "GPS", 5}));
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS", VarArrayOf({1, D(2000, 1, 1), 1, 1}));
  }
  void TearDown() override {
    pl::DefinirEmpresaConfigParaCompCruzada({});
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
    BancoRegras::TearDown();
  }
  // Compensation 7 of establishment 1, May 2025, corrected from July.
  static void Compensacao(double valor, double perc, int forma) {
    Inserir("INSSCOMP",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ, PERCCOMPENS, "
            "FORMACORRECAO, COMPETCORRECAO",
            VarArrayOf({1, 1, D(2025, 5, 1), 1, 7, valor, 0, perc, forma, D(2025, 7, 1)}));
  }
  static void Recebimento(int seq, double retencao) {
    Inserir("RECEBIMENTO",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, TIPOGPS, GPSORIGEM, VALORRCTO, RETENCGPS, "
            "NOTAFISCAL, SERIE",
            VarArrayOf({1, 1, D(2025, 6, 1), seq, Variant::Null(), 1, 1, retencao * 10, retencao, 100 + seq, "A"}));
  }
  static std::string Texto(const std::string& sql) {
    auto c = pl::ExecutarSQL(sql);
    std::string r;
    for (c->First(); !c->Eof(); c->Next()) {
      if (!r.empty()) r += "; ";
      for (int i = 0; i < c->FieldCount(); ++i)
        r += (i ? " " : "") + (c->Fields(i)->IsNull() ? std::string("-") : c->Fields(i)->AsString());
    }
    return r;
  }
  static std::string Linhas(pl::TnClientDataSet& d, std::initializer_list<const char*> campos) {
    std::string r;
    for (d.First(); !d.Eof(); d.Next()) {
      if (!r.empty()) r += "; ";
      bool primeiro = true;
      for (const char* c : campos) {
        r += (primeiro ? "" : " ") + (d.FieldByName(c)->IsNull() ? std::string("-") : d.FieldByName(c)->AsString());
        primeiro = false;
      }
    }
    return r;
  }
};

// 30 % of a base of 1,000.00 for the normal GPS, the 200.00 left of the
// compensation for the 13th salary (it sees the first use of the run), a
// second order number and one used-up mark.
TEST_P(CompINSSGPSBanco, CompINSSPercentualESaldoNoMesmoPeriodo) {
  Compensacao(500, 30, 1);
  {
    TTelaCompINSS t;
    t.Periodo("1,2");
    t.Executar();
  }
  EXPECT_EQ(Texto("SELECT ORDEM, TIPOGPS, VALORCOMP, SALDOCORRIG, SALDOCOMPCORRIG, VALORTOTAL, CHAVEORIGEM FROM "
                  "INSSCOMPDET ORDER BY ORDEM"),
            "1 1 300 500 300 200 1|1|01/06/2025|1|2100|71; 2 2 200 500 500 0 1|1|01/06/2025|2|2100|71");
  EXPECT_EQ(Texto("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 7"), "1");
  EXPECT_EQ(Texto("SELECT TIPOGPS, VALORCOMPENSACAO FROM DEBITOGPS ORDER BY TIPOGPS"), "1 300; 2 200");
}

// A compensation already used up (its last use left nothing) gives nothing;
// form 3 with one month of correction: the uncorrected share is
// used × 100 / 101.
TEST_P(CompINSSGPSBanco, CompINSSEsgotadaEForma3) {
  Compensacao(500, 100, 3);
  pl::ExecutarSQLDireto("UPDATE INSSCOMP SET COMPETCORRECAO = '2025-06-01'");
  {
    TTelaCompINSS t;
    t.Periodo("1");
    t.segurado = 101;
    t.Executar();
  }
  EXPECT_EQ(Texto("SELECT VALORCOMP, VALORCOMPORIG, VALORTOTAL FROM INSSCOMPDET"), "101 100 399");
  pl::ExecutarSQLDireto("DELETE FROM DEBITOGPS");
  pl::ExecutarSQLDireto("UPDATE INSSCOMPDET SET SALDOCOMPCORRIG = SALDOCORRIG");
  {
    TTelaCompINSS t;
    t.Periodo("1");
    t.Executar();
  }
  EXPECT_EQ(Contar("INSSCOMPDET"), 1);
  EXPECT_EQ(Texto("SELECT VALORCOMPENSACAO FROM DEBITOGPS"), "0");
}

// Type 10 does not apply a compensation already used in the period; a
// paid GPS receives none.
TEST_P(CompINSSGPSBanco, CompINSSTipo10EGPSPaga) {
  Compensacao(500, 100, 3);
  Inserir("INSSCOMPDET",
          "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, VALORCOMP, TIPOGPS, SALDOCORRIG, "
          "SALDOCOMPCORRIG",
          VarArrayOf({1, 7, D(2025, 6, 1), 1, 1, 10, 1, 500, 10}));
  {
    TTelaCompINSS t;
    t.Periodo("10");
    pl::TTransacao tr;
    t.AntesGeracao();
    t.Total(10, 100);
    t.CarregarCompINSS();
    t.InserirCompINSS(10);
    EXPECT_EQ(t.cdsCompDet->RecordCount(), 0);
  }
  {
    TTelaCompINSS t;
    t.Periodo("1");
    pl::TTransacao tr;
    t.AntesGeracao();
    t.Total(1, 100);
    t.SetValorPagoDebito(100);
    t.CarregarCompINSS();
    t.InserirCompINSS(1);
    EXPECT_EQ(t.cdsCompDet->RecordCount(), 0);
    t.SetValorPagoDebito(0);
    t.CarregarCompINSS();
    t.InserirCompINSS(1);
    EXPECT_EQ(Linhas(*t.cdsCompDet, {"Ordem", "ValorComp", "ClassifOrgan"}), "2 100 -");
  }
}

// The monthly index: below 1 counts as 1 before October 2007 (not for form
// 4); none is 0.
TEST_P(CompINSSGPSBanco, CompINSSCotacaoAntesDeOutubro2007) {
  Inserir("MOEDA", "CODIGOMOEDA, NOMESINGULAR, TIPOMOEDA", VarArrayOf({9, "Índice", 2}));
  Inserir("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO", VarArrayOf({9, D(2007, 9, 1), 0.5}));
  Inserir("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO", VarArrayOf({9, D(2007, 10, 1), 0.5}));
  TTelaCompINSS t;
  pl::TTransacao tr;
  EXPECT_DOUBLE_EQ(t.GetValueCotacao(EncodeDate(2007, 9, 1), 1), 1);
  EXPECT_DOUBLE_EQ(t.GetValueCotacao(EncodeDate(2007, 9, 1), 4), 0.5);
  EXPECT_DOUBLE_EQ(t.GetValueCotacao(EncodeDate(2007, 10, 1), 1), 0.5);
  EXPECT_DOUBLE_EQ(t.GetValueCotacao(EncodeDate(2007, 11, 1), 1), 0);
}

// A use recorded before the compensation's competence stops the run; no
// debit is written.
TEST_P(CompINSSGPSBanco, CompINSSDetalheAnteriorParaARodada) {
  Compensacao(500, 100, 1);
  Inserir("INSSCOMPDET",
          "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, VALORCOMP, TIPOGPS, SALDOCORRIG, "
          "SALDOCOMPCORRIG",
          VarArrayOf({1, 7, D(2025, 4, 1), 1, 1, 10, 1, 500, 10}));
  TTelaCompINSS t;
  t.Periodo("1");
  EXPECT_EQ(teste_regras::MensagemDe([&] { t.Executar(); }),
            "Compensação (Codigo 7) possuí detalhamento com período inferior a competência para correção.");
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
  EXPECT_EQ(Contar("INSSCOMPDET"), 1);
}

// Surplus retention: by receipt in ascending retention, then the rest as a
// normal compensation.
TEST_P(CompINSSGPSBanco, CompINSSSobraDeRetencao) {
  struct Caso {
    const char* nome;
    bool recebimentos;
    double total, absorvido;
    const char* esperado;
  } casos[] = {
      {"três recibos, 400 absorvidos", true, 600, 400, "3 100; 3 500"},
      {"sem recibos", false, 250, 0, "1 250"},
      {"nada devido antes da retenção", true, 1050, -50, "3 200; 3 300; 3 500; 1 50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::ExecutarSQLDireto("DELETE FROM RECEBIMENTO");
    if (c.recebimentos) {
      Recebimento(1, 500);
      Recebimento(2, 200);
      Recebimento(3, 300);
    }
    TTelaCompINSS t;
    t.Periodo("1");
    pl::TTransacao tr;
    t.AntesGeracao();
    t.Total(1, 0);
    t.InserirCompensacao(c.total, c.absorvido);
    EXPECT_EQ(Linhas(*t.cdsCompensacao, {"TipoOrigemComp", "ValorOrig"}), c.esperado);
    EXPECT_EQ(t.cdsCompensacao->FieldByName("CompensRealiz")->AsString(), "0");
    EXPECT_EQ(t.cdsCompensacao->FieldByName("OBS")->AsString(), "Geração automática 01/06/2025");
    EXPECT_EQ(pl::DateOf(t.cdsCompensacao->FieldByName("CompetCorrecao")->AsDateTime()), EncodeDate(2025, 7, 1));
  }
}

// An automatic credit of kind 3 is created and used at once; a second one
// for the same unit increases it, with its use and its cross month.
TEST_P(CompINSSGPSBanco, CompINSSCompensacaoAutomaticaSoma) {
  pl::DefinirEmpresaConfigParaCompCruzada([](int, double) { return true; });
  TTelaCompINSS t;
  t.Periodo("3");
  pl::TTransacao tr;
  t.AntesGeracao();
  t.GerarCompensacaoAutomatica(8, 3, 3, 0, "", 2631, 71);
  t.GerarCompensacaoAutomatica(2.5, 3, 3, 0, "", 2631, 71);
  t.GerarCompensacaoAutomatica(0.004, 3, 3, 0, "", 2631, 71);  // nothing below a cent
  EXPECT_EQ(Linhas(*t.cdsCompensacao, {"TipoOrigemComp", "ValorOrig", "CompensRealiz", "ChaveOrigem"}),
            "1 10,5 3 1|1|01/06/2025|3|2631|71");
  EXPECT_EQ(Linhas(*t.cdsCompDet, {"Ordem", "TipoGPS", "ValorComp", "SaldoCorrig", "ValorTotal"}), "1 3 10,5 10,5 0");
  EXPECT_EQ(Linhas(*t.cdsCompCruzada, {"SaldoInicial", "ValorComp", "SaldoFinal", "SoAtualizar"}), "10,5 10,5 0 0");
  // Kind 4 is another credit, with the note of its rule.
  t.GerarCompensacaoAutomatica(1, 11, 4, 0, "", 0, 0);
  t.cdsCompensacao->Last();
  EXPECT_EQ(t.cdsCompensacao->FieldByName("OBS")->AsString(), "Compensação de acordo com a  Lei nº 13.606/18.");
  EXPECT_EQ(t.cdsCompensacao->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CompINSSGPSBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CompINSSGPSBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
