// The compensation rows of the company GPS run on both databases: an
// overpaid period recorded as an INSS compensation, the uses and used-up
// marks a run staged, and the cross-compensation month of a compensation
// with its correction and balances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

Variant Mes(int m) { return Variant::FromDate(EncodeDate(2025, m, 1)); }

// The screen with one payroll total of employees' part `segurado` in place
// of the payroll loading, and a fixed Selic index.
class TTelaCompGPS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  double segurado = 0;
  double selic = 1;
  // Stages a new cross month of compensation 7 in June.
  bool mesCruzado = false;
  TTelaCompGPS() { AfterConstruction(); }
  ~TTelaCompGPS() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  void Periodo(int mes, bool compensacaoAutomatica) {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(1);
    Item("pDataInicial").SetAsDate(EncodeDate(2025, mes, 1));
    Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(EncodeDate(2025, mes, 1))));
    Item("pTipoGPS1").SetAsString("1");
    Item("pCompensacaoGPS").SetAsString(compensacaoAutomatica ? "1" : "0");
  }
  double PegarCorrecaoSelic(int, int, TDateTime, TDateTime) override { return selic; }

 protected:
  void ProcessarTipoGPS(int tipo) override {
    if (tipo != 1) return;
    auto& d = *cdsTotal;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    d.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
    d.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    d.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    d.FieldByName("TipoGPS")->SetAsInteger(1);
    d.FieldByName("CodigoImposto")->SetAsInteger(2100);
    d.FieldByName("VariacaoImposto")->SetAsInteger(71);
    d.FieldByName("CodigoImpostoTerc")->SetAsInteger(2100);
    d.FieldByName("VariacaoImpostoTerc")->SetAsInteger(71);
    d.FieldByName("ValorSegurado")->SetAsFloat(segurado);
    d.Post();
    if (mesCruzado)
      cdsCompCruzada->AppendRecord({1, 7, Mes(6), Variant::Null(), 1.0, 1.0, 10.0, 0.0, 10.1, 10.1, 0.1, 0});
  }
  void ExcluirDebito() override {}
  void ValidarPerido(int, int, TDateTime) override {}
  double PegarPercParteSat() override { return 2; }
  double PegarPercAtivFederal(TDateTime) override { return 2; }
};

class CompGPSEmpresaBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            VarArrayOf({2100, 71, "GPS", 5}));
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
  // A paid debit of June of a tax.
  static void DebitoPago(int chave, int imposto, double valor) {
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, TIPOGPS, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, VALORDEBITO, VALORSEGURADO, SITUACAODEBITO, FORMADEBITO, CHAVEORIGEM",
            VarArrayOf({chave, 1, 1, Mes(6), Variant::FromDate(EncodeDate(2025, 6, 30)), 1, imposto, 71, valor,
                        valor, 2, 0, "MOX-GPS(EMP)"}));
  }
  // A compensation of the company: code, competence, original value.
  static void Compensacao(int codigo, int seq, int mes, double valor) {
    Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ",
            VarArrayOf({1, 1, Mes(mes), seq, codigo, valor, 0}));
  }
  // A recorded cross month: compensation, month, correction, initial
  // balance, used, final balance.
  static void MesCruzado(int codigo, int mes, double correcao, double inicial, double usado, double final) {
    Inserir("INSSCOMPCRUZADA",
            "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, VALORCORRECAO, SALDOINICIAL, VALORCOMP, SALDOFINAL",
            VarArrayOf({1, codigo, Mes(mes), correcao, inicial, usado, final}));
  }
  // The compensation cursor positioned on one compensation.
  static std::unique_ptr<pl::TnClientDataSet> Cursor(int codigo, double valor, int forma, int compet = 3) {
    auto c = std::make_unique<pl::TnClientDataSet>("curINSSComp");
    c->AddField("icCodigoINSSComp", pl::ftLargeint);
    c->AddField("icValorOrig", pl::ftFloat);
    c->AddField("icFormaCorrecao", pl::ftInteger);
    c->AddField("icCompet", pl::ftDate);
    c->AddField("icCompetCorrecao", pl::ftDate);
    c->CreateDataSet();
    c->AppendRecord({codigo, valor, forma, Mes(compet), Mes(compet)});
    return c;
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
};

// June paid 100 of one tax and 50 of another; the run finds 60 due on the
// first: the 40 paid beyond it become an INSS compensation with its own
// code, the next sequence of the competence and the system's origin; with
// automatic compensation off nothing is recorded.
TEST_P(CompGPSEmpresaBanco, CompGPSPagoAMaiorViraCompensacao) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
          VarArrayOf({2200, 71, "GPS", 5}));
  DebitoPago(1, 2100, 100);
  DebitoPago(2, 2200, 50);
  Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ", VarArrayOf({1, 2, Mes(6), 4}));
  {
    TTelaCompGPS t;
    t.Periodo(6, false);
    t.segurado = 60;
    t.Executar();
    EXPECT_EQ(t.cdsCompensacao->RecordCount(), 1);
  }
  EXPECT_EQ(Contar("INSSCOMP", "CODIGOESTAB = 1"), 0);
  {
    // A revenue-based company records it all the same.
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
            VarArrayOf({1, Mes(1), 9, 1}));
    TTelaCompGPS t;
    t.Periodo(6, false);
    t.segurado = 60;
    t.Executar();
    EXPECT_EQ(Contar("INSSCOMP", "CODIGOESTAB = 1 AND VALORORIG = 40"), 1);
    pl::ExecutarSQLDireto("DELETE FROM INSSCOMP WHERE CODIGOESTAB = 1");
    pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOXOPCAO");
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  }
  for (int vez = 1; vez <= 2; ++vez) {
    TTelaCompGPS t;
    t.Periodo(6, true);
    t.segurado = 60;
    t.Executar();
  }
  // The second run finds the competence's compensation and adds none.
  EXPECT_EQ(Texto("SELECT SEQ, VALORORIG, TIPOORIGEMCOMP, COMPENSREALIZ, FORMACORRECAO, PERCCOMPENS, "
                  "ORIGEMDADO, OBS, CHAVEORIGEM FROM INSSCOMP WHERE CODIGOESTAB = 1"),
            "1 40 1 0 2 100 1 Valor pago a maior 01/06/2025 1|1|01/06/2025|1");
  EXPECT_EQ(Contar("INSSCOMP", "CODIGOESTAB = 1 AND CODIGOINSSCOMP > 0 AND COMPETCORRECAO = '2025-06-01' AND "
                               "COMPETINISEFIP = '2025-06-01' AND COMPETFINSEFIP = '2025-06-01'"),
            1);
}

// What a run staged is recorded: a compensation of its own code after the
// competence's last sequence, a use, a used-up mark, a new cross month and
// the balance of a recorded one.
TEST_P(CompGPSEmpresaBanco, CompGPSGravaOQueARodadaPreparou) {
  Compensacao(7, 3, 6, 500);
  MesCruzado(7, 5, 2, 800, 0, 816);
  TTelaCompGPS t;
  t.Periodo(6, true);
  pl::TTransacao tr;
  t.AntesGeracao();
  t.PrepararSQLDebito();
  t.cdsCompensacao->AppendRecord({1, 30, 3, 1, "01", Variant::Null(), 123, "A", Mes(6), 99, Mes(6), 12.5,
                                  "Retenção", Mes(6), Mes(6), 100.0, 1, "2", Variant::Null(), "K", 1, Mes(6)});
  t.cdsCompDet->AppendRecord({1, 7, 1, Variant::Null(), Variant::Null(), Variant::Null(), 1, Mes(6), 1, 40.0, 39.0,
                              40.0, 816.0, 776.0, "1|1|01/06/2025|1|2100|71", 1});
  t.cdsCompRealizada->AppendRecord({"1", 1, 7, 1, Variant::Null(), Variant::Null()});
  t.cdsCompCruzada->AppendRecord({1, 7, Mes(5), Variant::Null(), 2.0, 2.0, 800.0, 40.0, 816.0, 776.0, 18.0, 1});
  t.cdsCompCruzada->AppendRecord({1, 8, Mes(6), 4, 1.0, 5.0, 500.0, 0.0, 505.0, 505.0, 5.0, 0});
  t.GravarOutros();
  tr.Commit();
  EXPECT_EQ(Texto("SELECT CODIGOINSSCOMP, SEQ, TIPOORIGEMCOMP, CLASSIFORGAN, NOTAFISCAL, SERIE, CHAVELCTOFISSAI, "
                  "VALORORIG, COMPENSREALIZ, ORIGEMDADO FROM INSSCOMP WHERE CODIGOINSSCOMP = 30"),
            "30 4 3 01 123 A 99 12,5 2 1");
  EXPECT_EQ(Texto("SELECT COMPENSREALIZ FROM INSSCOMP WHERE CODIGOINSSCOMP = 7"), "1");
  EXPECT_EQ(Texto("SELECT ORDEM, TIPOGPS, VALORCOMP, VALORCOMPORIG, SALDOCORRIG, VALORTOTAL, CHAVEORIGEM, "
                  "ORIGEMDADO FROM INSSCOMPDET"),
            "1 1 40 39 816 776 1|1|01/06/2025|1|2100|71 1");
  EXPECT_EQ(Texto("SELECT CODIGOINSSCOMP, CODIGOTABCTB, VALORINDICE, VALORCORRECAO, SALDOINICIAL, VALORCOMP, "
                  "SALDOINICIALCORRIG, SALDOFINAL FROM INSSCOMPCRUZADA ORDER BY CODIGOINSSCOMP"),
            "7 - - 2 800 40 - 776; 8 4 1 5 500 0 505 505");
}

// June's cross month of a compensation: the balance May left corrected by
// the index, the correction accumulated with the earlier months', no
// correction of its own for form 3, one row however often it is prepared,
// and an update of a month already recorded; nothing for a company outside
// cross compensation or for a compensation used up.
TEST_P(CompGPSEmpresaBanco, CompGPSMesCruzadoDaCompensacao) {
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL", VarArrayOf({1, 1}));
  Inserir("TABCTBCOMPENSACAO", "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO",
          VarArrayOf({1, 12, 1, 3}));
  // The index accumulates from the correction competence: 1 % in May, 2 %
  // in June; May used 300 and left 710.
  MesCruzado(7, 4, 3, 1000, 0, 1003);
  MesCruzado(7, 5, 10, 1000, 300, 710);
  TTelaCompGPS t;
  t.selic = 2;
  t.Periodo(6, true);
  t.AntesGeracao();
  auto cur = Cursor(7, 1000, 1);
  t.GerarCompCruzadaCompet(1, 1, 7, 1, *cur);
  EXPECT_EQ(t.cdsCompCruzada->RecordCount(), 0);  // not configured

  pl::DefinirEmpresaConfigParaCompCruzada([](int empresa, double) { return empresa == 1; });
  t.GerarCompCruzadaCompet(1, 1, 7, 1, *cur);
  t.GerarCompCruzadaCompet(1, 1, 7, 1, *cur);
  auto& c = *t.cdsCompCruzada;
  ASSERT_EQ(c.RecordCount(), 1);
  c.First();
  auto v = [&](const char* campo) { return c.FieldByName(campo)->AsFloat(); };
  EXPECT_EQ(c.FieldByName("CompetComp")->AsDateTime(), EncodeDate(2025, 6, 1));
  EXPECT_EQ(c.FieldByName("CodigoTabCTB")->AsInteger(), 12);
  EXPECT_DOUBLE_EQ(v("SaldoInicial"), 700);
  EXPECT_DOUBLE_EQ(v("SaldoInicialCorrig"), 714);
  EXPECT_DOUBLE_EQ(v("ValorCorrecao"), 4);
  EXPECT_DOUBLE_EQ(v("ValorCorrecaoAcumulado"), 17);
  EXPECT_DOUBLE_EQ(v("ValorIndice"), 2);
  EXPECT_DOUBLE_EQ(v("SaldoFinal"), 714);
  EXPECT_EQ(c.FieldByName("SoAtualizar")->AsInteger(), 0);

  auto forma3 = Cursor(7, 1000, 3);
  t.GerarCompCruzadaCompet(1, 1, 7, 1, *forma3);
  c.First();
  EXPECT_DOUBLE_EQ(v("ValorCorrecao"), 0);
  EXPECT_DOUBLE_EQ(v("ValorCorrecaoAcumulado"), 17);

  // Without a month before: the original value, corrected.
  auto nova = Cursor(9, 250, 2);
  t.GerarCompCruzadaCompet(1, 1, 9, 1, *nova);
  ASSERT_TRUE(c.Locate("CodigoINSSComp", Variant(9)));
  EXPECT_DOUBLE_EQ(v("SaldoInicial"), 250);
  EXPECT_DOUBLE_EQ(v("ValorCorrecao"), 5);
  EXPECT_DOUBLE_EQ(v("SaldoFinal"), 255);

  t.AtualizarCompCruzada(99, 9, EncodeDate(2025, 6, 1), 100, 155);
  t.AtualizarCompCruzada(1, 9, EncodeDate(2025, 5, 1), 1, 1);  // no such month
  ASSERT_TRUE(c.Locate("CodigoINSSComp", Variant(9)));
  EXPECT_DOUBLE_EQ(v("ValorComp"), 100);
  EXPECT_DOUBLE_EQ(v("SaldoFinal"), 155);

  // June already recorded: the month is updated, not added; a compensation
  // used up in the run gets no month.
  MesCruzado(9, 6, 5, 250, 0, 255);
  t.CarregarCompCruzada();
  t.GerarCompCruzadaCompet(1, 1, 9, 1, *nova);
  ASSERT_TRUE(c.Locate("CodigoINSSComp", Variant(9)));
  EXPECT_EQ(c.FieldByName("SoAtualizar")->AsInteger(), 1);
  t.cdsCompRealizada->AppendRecord({"1", 1, 11, 1, Variant::Null(), Variant::Null()});
  auto usada = Cursor(11, 90, 1);
  t.GerarCompCruzadaCompet(1, 1, 11, 1, *usada);
  EXPECT_FALSE(c.Locate("CodigoINSSComp", Variant(11)));
  EXPECT_EQ(c.RecordCount(), 2);
}

// A compensation row that cannot be written undoes the whole recording:
// neither the debit nor any compensation row stays.
TEST_P(CompGPSEmpresaBanco, CompGPSFalhaNaCompensacaoDesfazOsDebitos) {
  MesCruzado(7, 6, 0, 10, 0, 10);
  TTelaCompGPS t;
  t.Periodo(6, true);
  t.segurado = 60;
  t.mesCruzado = true;
  EXPECT_ANY_THROW(t.Executar());
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
  EXPECT_EQ(Contar("INSSCOMPCRUZADA"), 1);
  t.mesCruzado = false;
  t.Executar();
  EXPECT_EQ(Contar("DEBITOGPS", "VALORDEBITO = 60"), 1);
}

// The correction's accounting table comes from the company's accounting
// company when it has one, else from the company itself.
TEST_P(CompGPSEmpresaBanco, CompGPSTabelaContabilDaCorrecao) {
  const char* cols = "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO";
  Inserir("TABCTBCOMPENSACAO", cols, VarArrayOf({1, 12, 1, 3}));
  Inserir("TABCTBCOMPENSACAO", cols, VarArrayOf({5, 44, 2, 3}));
  Inserir("TABCTBCOMPENSACAO", cols, VarArrayOf({5, 45, 3, 3}));  // another group
  Inserir("TABCTBCOMPENSACAO", cols, VarArrayOf({5, 46, 2, 1}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL", VarArrayOf({1, 2}));
  TTelaCompGPS t;
  t.Periodo(6, true);
  t.AntesGeracao();
  EXPECT_EQ(t.BuscarTabelaContabil(3), 12);
  EXPECT_EQ(t.BuscarTabelaContabil(4), 0);
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CODIGOEMPCTB = 5");
  t.CarregaTabelaContabil();
  EXPECT_EQ(t.BuscarTabelaContabil(3), 44);
  EXPECT_EQ(t.BuscarTabelaContabil(1), 46);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CompGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CompGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
