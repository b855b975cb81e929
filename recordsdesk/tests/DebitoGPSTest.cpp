// The GPS debit writer and the company GPS debit screen on both databases:
// due dates, what the period already paid, debit forms, overpayments, the
// recording with new keys and the gathering keys; the screen's order of GPS
// types, complementary tax, reference date and parameter checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/DBErros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/frames/nMoxDPGerarDebitoFed.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPS.h"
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
using teste_regras::MensagemDe;

// The writer as a generation drives it.
class TGravadorGPS : public TnMoxDPGerarDebitoGPS {
 public:
  int colisoes = 0;  // inserts that find their key taken by another session
  TGravadorGPS() { AfterConstruction(); }
  ~TGravadorGPS() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPS::GravarCreditoIndev;
  using TnMoxDPGerarDebitoGPS::GravarDebito;
  using TnMoxDPGerarDebitoGPS::GravarOutros;
  using TnMoxDPGerarDebitoGPS::PrepararSQLDebito;
  void Periodo(TDateTime inicio, TDateTime fim) {
    FDataIni = inicio;
    FDataFim = fim;
  }
  // One debit of 1 / 2201 / 71 for the month of `inicio`.
  void Debito(TDateTime inicio, double valor, int tipoGPS = 1, int imposto = 2201, int outEmp = 0) {
    InserirDebito(1, 1, 0, 0, tipoGPS, imposto, 71, inicio, pl::DateOf(pl::EndOfTheMonth(inicio)), "", outEmp,
                  valor, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, valor, 0, 0, "obs", 0, 0);
  }

 protected:
  std::string GetChaveOrigemCtr() override { return PegarChaveOrigemGPS(0); }
  void ExecutarInsertDebito() override {
    if (colisoes > 0) {
      --colisoes;
      // Another session takes the key first: the database refuses ours.
      const int chave = sqlInsertDebito->Params().ParamByName("pCHAVEDEBITOGPS").AsInteger();
      pl::ExecutarSQLDireto(
          "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR) "
          "VALUES (" +
          std::to_string(chave) + ", 9, 9, '2025-01-01')");
    }
    TnMoxDPGerarDebitoGPS::ExecutarInsertDebito();
  }
};

class DebitoGPSBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            pl::VarArrayOf({2201, 71, "GPS", 5}));
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            pl::VarArrayOf({2631, 71, "Trimestral", 6}));
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO",
            pl::VarArrayOf({2100, 71, "Sem período"}));
  }
  void TearDown() override {
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
    BancoRegras::TearDown();
  }
  static TDateTime Dt(int a, int m, int d) { return EncodeDate(a, m, d); }
  // "form value" of every debit appended.
  static std::vector<std::string> Linhas(pl::TnClientDataSet& d) {
    std::vector<std::string> r;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back(d.FieldByName("FormaDebito")->AsString() + " " +
                  pl::FormatFloat("0.00", d.FieldByName("ValorDebito")->AsFloat()));
    return r;
  }
};

TEST_P(DebitoGPSBanco, TrimestralForaDoUltimoMesDoTrimestreFicaParaAcumular) {
  for (int mes = 1; mes <= 12; ++mes) {
    TGravadorGPS g;
    g.Periodo(Dt(2025, mes, 1), pl::DateOf(pl::EndOfTheMonth(Dt(2025, mes, 1))));
    g.Debito(Dt(2025, mes, 1), 5000, 1, 2631);
    ASSERT_EQ(g.cdsDebito->RecordCount(), 1) << mes;
    EXPECT_EQ(g.cdsDebito->FieldByName("FormaDebito")->AsInteger(), mes % 3 == 0 ? 0 : 1) << mes;
  }
  // A monthly tax below the minimum (10.00) is kept; exactly the minimum is not.
  TGravadorGPS g;
  g.Periodo(Dt(2025, 1, 1), Dt(2025, 1, 31));
  g.Debito(Dt(2025, 1, 1), 9.99);
  g.Debito(Dt(2025, 1, 1), 10.00);
  EXPECT_EQ(Linhas(*g.cdsDebito), (std::vector<std::string>{"1 9,99", "0 10,00"}));
}

TEST_P(DebitoGPSBanco, ImpostoSemPeriodoDeApuracaoParaAGeracao) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  EXPECT_EQ(MensagemDe([&] { g.Debito(Dt(2025, 6, 1), 100, 1, 2100); }),
            "Período de Apuração ou Imposto não configurado. Imposto: 2100 - Variação: 71");
  EXPECT_EQ(g.cdsDebito->RecordCount(), 0);
}

// A debit equal to what its tax code paid inserts nothing and uses the paid
// row up; the next debit of the key is whole. A different value is reduced.
TEST_P(DebitoGPSBanco, ValorPagoDaChaveConsumidoUmaVez) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.cdsPagoDebito = std::make_unique<pl::TnClientDataSet>("cdsPagoDebito");
  auto& p = *g.cdsPagoDebito;
  p.AddField("CODIGOIMPOSTO", pl::ftInteger);
  p.AddField("VARIACAOIMPOSTO", pl::ftInteger);
  p.AddField("CODIGOOUTEMP", pl::ftInteger);
  for (const char* c : {"VALORDEBITO", "VALORSEGURADO", "VALOREMPRESA", "VALORTERCEIRO", "VALORDEDUCAO",
                        "VALORCOMPENSACAOMOBRA", "VALORCOMPENSACAO", "VALORSALCONTRIBFUNC",
                        "VALORSALCONTRIBTERC", "VALORSALCONTRIBDIR"})
    p.AddField(c, pl::ftFloat);
  p.CreateDataSet();
  p.AppendRecord({2201, 71, pl::Variant::Null(), 150.0, 150.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  p.AppendRecord({2201, 71, 7, 40.0, 40.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  g.SetValorPagoDebito(190);

  g.Debito(Dt(2025, 6, 1), 150);  // settled: nothing
  EXPECT_EQ(g.cdsDebito->RecordCount(), 0);
  EXPECT_EQ(g.GetValorPagoDebito(), 40);
  g.Debito(Dt(2025, 6, 1), 150);              // the paid row is used up
  g.Debito(Dt(2025, 6, 1), 100, 1, 2201, 7);  // other company 7: 100 - 40
  EXPECT_EQ(Linhas(*g.cdsDebito), (std::vector<std::string>{"0 150,00", "0 60,00"}));
  g.cdsDebito->Last();
  EXPECT_EQ(g.cdsDebito->FieldByName("ValorReal")->AsFloat(), 60);
  EXPECT_EQ(g.cdsDebito->FieldByName("ValorSegurado")->AsFloat(), 60);
}

// Overpaid type-1 debit (its paid row above it, other paid debits left): a
// compensation of the difference, unless the competence already has an INSS
// compensation of the company and establishment.
TEST_P(DebitoGPSBanco, PagoAMaiorGeraCompensacaoSeACompetenciaNaoTem) {
  auto pagos = [](TGravadorGPS& g) {
    g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
    g.cdsPagoDebito = std::make_unique<pl::TnClientDataSet>("cdsPagoDebito");
    auto& p = *g.cdsPagoDebito;
    p.AddField("CODIGOIMPOSTO", pl::ftInteger);
    p.AddField("VARIACAOIMPOSTO", pl::ftInteger);
    p.AddField("CODIGOOUTEMP", pl::ftInteger);
    for (int i = 0; i < 10; ++i) p.AddField("V" + std::to_string(i), pl::ftFloat);
    p.CreateDataSet();
    p.AppendRecord({2201, 71, pl::Variant::Null(), 200.0, 200.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    p.AppendRecord({2631, 71, pl::Variant::Null(), 30.0, 30.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    g.SetValorPagoDebito(230);
  };
  {
    TGravadorGPS g;
    pagos(g);
    g.Debito(Dt(2025, 6, 1), 150);
    EXPECT_EQ(g.cdsDebito->RecordCount(), 0);
    ASSERT_EQ(g.cdsCompensacao->RecordCount(), 1);
    auto& k = *g.cdsCompensacao;
    EXPECT_EQ(k.FieldByName("ValorOrig")->AsFloat(), 50);
    EXPECT_EQ(k.FieldByName("OBS")->AsString(), "Valor pago a maior 01/06/2025");
    EXPECT_EQ(k.FieldByName("ChaveOrigem")->AsString(), "1|1|01/06/2025|1");
    EXPECT_EQ(k.FieldByName("FormaCorrecao")->AsInteger(), 2);
    EXPECT_TRUE(k.FieldByName("CodigoOutEmp")->IsNull());
  }
  Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP",
          pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 1}));
  TGravadorGPS g;
  pagos(g);
  g.Debito(Dt(2025, 6, 1), 150);
  EXPECT_EQ(g.cdsDebito->RecordCount(), 0);
  EXPECT_EQ(g.cdsCompensacao->RecordCount(), 0);
}

// Without a table of paid debits the period's paid totals are deducted from
// the first debit of the GPS's own kinds only.
TEST_P(DebitoGPSBanco, TotaisPagosSemTabelaDeduzidosUmaVez) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.SetValorPagoDebito(40);
  g.FValorSeguradoPagoDebito = 40;
  g.Debito(Dt(2025, 6, 1), 100);
  g.Debito(Dt(2025, 6, 1), 100);
  EXPECT_EQ(Linhas(*g.cdsDebito), (std::vector<std::string>{"0 60,00", "0 100,00"}));
  g.cdsDebito->First();
  EXPECT_EQ(g.cdsDebito->FieldByName("ValorSegurado")->AsFloat(), 60);
  TGravadorGPS q;
  q.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  q.SetValorPagoDebito(100);
  q.Debito(Dt(2025, 6, 1), 100);  // settled
  q.Debito(Dt(2025, 6, 1), 100);
  EXPECT_EQ(Linhas(*q.cdsDebito), (std::vector<std::string>{"0 100,00"}));
}

// The complementary run keeps the typed due date (a Sunday here); the others
// take the tax's due day brought forward to a banking day.
TEST_P(DebitoGPSBanco, ComplementarUsaOVencimentoDigitado) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.SetTipoGPS("9");
  g.SetDataVencimentoCompl(Dt(2025, 7, 20));
  g.Debito(Dt(2025, 6, 1), 100, 9);
  EXPECT_EQ(g.cdsDebito->FieldByName("DataVencimento")->AsDateTime(), Dt(2025, 7, 20));
  TGravadorGPS n;
  n.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  n.Debito(Dt(2025, 6, 1), 100);
  EXPECT_EQ(n.cdsDebito->FieldByName("DataVencimento")->AsDateTime(), Dt(2025, 7, 18));  // 20/07 is a Sunday
}

// The 13th salary's GPS (type 2) is due on 20 December of its year, not in
// the month after: 20/12/2025 is a Saturday, so Friday 19/12.
TEST_P(DebitoGPSBanco, DecimoTerceiroVenceEm20DeDezembro) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 12, 1), Dt(2025, 12, 31));
  g.Debito(Dt(2025, 12, 1), 100, 2);
  EXPECT_EQ(g.cdsDebito->FieldByName("DataVencimento")->AsDateTime(), Dt(2025, 12, 19));
  TGravadorGPS m;
  m.Periodo(Dt(2025, 12, 1), Dt(2025, 12, 31));
  m.Debito(Dt(2025, 12, 1), 100);
  EXPECT_EQ(m.cdsDebito->FieldByName("DataVencimento")->AsDateTime(), Dt(2026, 1, 20));  // the month's: Tuesday
}

// Recording: a key taken meanwhile by another row is retried with the next;
// a gathering debit (form 2) gives its key to the open small debits of its
// kind, origin, company and establishment up to its month.
TEST_P(DebitoGPSBanco, GravaComNovaChaveEAcumulaOsPequenos) {
  auto pequeno = [](int chave, int tipo, const pl::Variant& outEmp, const std::string& origem) {
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, CODIGOOUTEMP, "
            "CHAVEORIGEM",
            pl::VarArrayOf({chave, 1, 1, D(2025, 4, 1), tipo, 1, outEmp, origem}));
  };
  pequeno(1, 1, pl::Variant::Null(), "MOX-GPS(EMP)");
  pequeno(2, 10, pl::Variant::Null(), "MOX-GPS(EMP)");
  pequeno(3, 1, 5, "MOX-GPS(EMP)");        // another company's: not gathered
  pequeno(4, 1, pl::Variant::Null(), "");  // typed by hand: not gathered
  pequeno(5, 3, pl::Variant::Null(), "MOX-GPS(EMP)");
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.InserirDebito(1, 1, 0, 0, 1, 2201, 71, Dt(2025, 6, 1), Dt(2025, 6, 30), "", 0, 100, 50, 0, 0, 0, 0, 0, 0,
                  0, 0, 0, 0, 0, 150, 0, 0, "", 2, 0);
  g.colisoes = 2;
  {
    pl::TTransacao t;
    g.PrepararSQLDebito();
    g.GravarDebito();
    g.GravarOutros();
    t.Commit();
  }
  EXPECT_EQ(g.GetOldChaveDebito(), 8);  // 6 and 7 were taken
  EXPECT_EQ(g.cdsDebito->FieldByName("ChaveDebitoGPS")->AsInteger(), 8);
  EXPECT_EQ(Contar("DEBITOGPS",
                   "CHAVEDEBITOGPS = 8 AND VALORDEBITO = 150 AND FORMADEBITO = 2 AND SITUACAODEBITO = 1 "
                   "AND ORIGEMDADO = 1 AND CHAVEORIGEM = 'MOX-GPS(EMP)' AND CODIGOFUNCCONTR IS NULL "
                   "AND CODIGOTABCTBCTR IS NULL AND DATAVENCIMENTO = '2025-07-18'"),
            1);
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEACUM = '8'"), 2);
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEACUM = '8' AND CHAVEDEBITOGPS IN (1, 2)"), 2);
  // The debit is handed to the automatic write-offs.
  ASSERT_EQ(g.ControleBaixas().Itens().size(), 1u);
  EXPECT_EQ(g.ControleBaixas().Itens()[0].Filtro.DataVencimento, Dt(2025, 7, 18));
}

TEST_P(DebitoGPSBanco, ChaveTomadaDemaisVezesDesisteSemGravar) {
  TGravadorGPS g;
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.Debito(Dt(2025, 6, 1), 100);
  g.colisoes = 11;
  const std::string msg = MensagemDe([&] {
    pl::TTransacao t;
    g.PrepararSQLDebito();
    g.GravarDebito();
    t.Commit();
  });
  EXPECT_FALSE(msg.empty());
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
}

// Undue credits of other debit kinds: what was paid beyond the debit, less
// what is already credited for the month.
TEST_P(DebitoGPSBanco, CreditoIndevidoGravadoComChave) {
  class TGravadorTerceiro : public TGravadorGPS {
   protected:
    double PegarValorIndevido(int, int, int, int, int, int, TDateTime) override { return 0; }
  } g;
  Inserir("CREDITOINDEVGPS",
          "CHAVECREDINDEVGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, "
          "VARIACAOIMPOSTO, VALORCREDITO, CHAVEORIGEM",
          pl::VarArrayOf({1, 1, 1, D(2025, 6, 1), 2201, 71, 10.0, "MOX-GPS(EMP)"}));
  g.Periodo(Dt(2025, 6, 1), Dt(2025, 6, 30));
  g.SetValorPagoDebito(80);
  g.InserirDebito(1, 1, 0, 4, 5, 2201, 71, Dt(2025, 6, 1), Dt(2025, 6, 30), "", 0, 50, 0, 0, 0, 0, 0, 0, 0, 0,
                  0, 0, 0, 0, 50, 0, 0, "", 0, 0);
  ASSERT_EQ(g.cdsCreditoIndev->RecordCount(), 1);
  EXPECT_EQ(g.cdsCreditoIndev->FieldByName("ValorCredito")->AsFloat(), 20);  // 30 over, 10 credited
  {
    pl::TTransacao t;
    g.PrepararSQLDebito();
    g.GravarCreditoIndev();
    t.Commit();
  }
  EXPECT_EQ(Contar("CREDITOINDEVGPS",
                   "CHAVECREDINDEVGPS = 2 AND VALORCREDITO = 20 AND CODIGOTERC = 4 AND "
                   "CODIGOFUNCCONTR IS NULL AND CHAVEDEBITOGPS IS NULL"),
            1);
}

// ------------------------------------------------------------------ the screen

// The screen with the steps later work builds replaced.
class TTelaGPSEmpresa : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  std::vector<int> tipos;
  bool falharNoTipo4 = false;
  TTelaGPSEmpresa() { AfterConstruction(); }
  ~TTelaGPSEmpresa() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  using TnMoxDPGerarDebitoGPSEmpresa::CarregarDados;
  void Valores(const std::string& tipoGPS, int inscr = 2, const std::string& imposto = "2909") {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(1);
    Item("pDataInicial").SetAsDate(EncodeDate(2025, 6, 1));
    Item("pDataFinal").SetAsDate(EncodeDate(2025, 6, 30));
    Item("pTipoGPS1").SetAsString(tipoGPS);
    Item("pTipoINSCR").SetAsString(inscr ? std::to_string(inscr) : "");
    Item("pCodigoImpostoCompl").SetAsString(imposto);
  }

 protected:
  void ProcessarTipoGPS(int tipo) override {
    tipos.push_back(tipo);
    if (falharNoTipo4 && tipo == 4) throw pl::Exception("falhou");
  }
};

// The other company of a total: a concomitant work site is of size class 10
// or 11, kind 1 (a work) and work kind 1, 3 or 4; relief needs size class 10
// or 11, the company's option on or before the other company's relief
// option, and an other company at all.
TEST_P(DebitoGPSBanco, OutraEmpresaConcomitanteObraEDesonerada) {
  TTelaGPSEmpresa t;
  auto* o = TnDadosOutraEmpresaSingleton::GetInstance();
  struct Obra {
    int porte, tipoOutEmp, tipoObra;
    bool esperado;
  } obras[] = {{10, 1, 1, true},  {11, 1, 3, true},  {10, 1, 4, true},  {10, 1, 2, false}, {11, 1, 0, false},
               {10, 2, 1, false}, {11, 5, 3, false}, {9, 1, 1, false},  {2, 1, 4, false}};
  for (const Obra& c : obras) {
    o->PorteEmp = c.porte;
    o->TipoOutEmp = c.tipoOutEmp;
    o->TipoObra = c.tipoObra;
    EXPECT_EQ(t.OutraEmpresaEhConcomitanteEEhObra(), c.esperado) << c.porte << "/" << c.tipoOutEmp << "/" << c.tipoObra;
  }

  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO", pl::VarArrayOf({1, pl::Variant::FromDate(Dt(2024, 1, 1))}));
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg->SetCodigoEmpresa(1);
  cfg->SetData(Dt(2025, 6, 30));
  struct Desoneracao {
    int outEmp, porte;
    TDateTime opcaoOutra;
    bool esperado;
  } casos[] = {{5, 10, Dt(2024, 1, 1), true},   {5, 11, Dt(2025, 1, 1), true}, {5, 10, Dt(2023, 12, 31), false},
               {5, 9, Dt(2025, 1, 1), false},   {0, 10, Dt(2025, 1, 1), false}};
  for (const Desoneracao& c : casos) {
    o->SetCodigoEmpresa(1);
    o->SetCodigoOutEmp(c.outEmp);
    o->PorteEmp = c.porte;
    o->DataOpcaoDesoner = c.opcaoOutra;
    EXPECT_EQ(t.OutraEmpresaEhDesonerada(), c.esperado) << c.outEmp << "/" << c.porte << "/" << c.opcaoOutra;
  }
}

TEST_P(DebitoGPSBanco, TelaProcessaOsTiposNaOrdemSem9QuandoVazia) {
  struct Caso {
    std::string lista;
    std::vector<int> esperado;
  };
  const Caso casos[] = {{"", {1, 2, 11, 3, 4, 10}}, {"9", {9}}, {"10,9,1", {1, 9, 10}}, {"4, 3", {3, 4}}};
  for (const auto& c : casos) {
    TTelaGPSEmpresa t;
    t.SetTipoGPS(c.lista);
    t.CarregarDados();
    EXPECT_EQ(t.tipos, c.esperado) << c.lista;
  }
}

TEST_P(DebitoGPSBanco, TelaImpostoComplementarSegueAInscricao) {
  struct Caso {
    int inscr;
    std::string digitado;
    int usado;
  };
  const Caso casos[] = {{3, "2909", 2801}, {3, "2976", 2879}, {1, "2909", 2909}, {2, "2801", 2909},
                        {2, "2909", 2909}, {0, "2852", 2950}, {3, "2801", 2801}};
  for (const auto& c : casos) {
    TTelaGPSEmpresa t;
    t.Valores("1", c.inscr, c.digitado);
    t.AntesGeracao();
    EXPECT_EQ(t.GetCodigoImpostoCompl(), c.usado) << c.inscr << " " << c.digitado;
    EXPECT_EQ(t.GetTipoInscr(), c.inscr ? c.inscr : 2);
    EXPECT_EQ(t.GetVariacaoImpostoCompl(), 71);
  }
}

// A labour-claim run of a calculation type 9 reads the configuration at the
// homologation month; any other run at the start date.
TEST_P(DebitoGPSBanco, TelaComplementarDataOsDadosNaHomologacao) {
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, TIPODCTOCOMPL, COMPET",
          pl::VarArrayOf({1, 40, 9, 0, D(2025, 6, 1)}));
  Inserir("PERIODOCALCULOOUTINF", "CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG",
          pl::VarArrayOf({1, 40, D(2025, 3, 17)}));
  Inserir("GPS", "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO, VARIACAOIMPOSTO",
          pl::VarArrayOf({1, 0, D(2020, 1, 1), 2100, 71}));
  {
    TTelaGPSEmpresa t;
    t.Valores("9", 3, "2909");
    t.Item("pCodigoPerCalculo").SetAsInteger(40);
    t.AntesGeracao();
    // The labour-claim tax replaces the table's in the GPS data.
    EXPECT_EQ(TnDadosGPSSingleton::GetInstance()->CodigoImposto, 2801);
    EXPECT_EQ(TnDadosGPSSingleton::GetInstance()->VariacaoImposto, 71);
    EXPECT_EQ(t.GetDataHomolg(), Dt(2025, 3, 1));
    EXPECT_EQ(t.GetCodigoTipoCalc(), 9);
    EXPECT_EQ(TnDadosCfgEmpresaMoxSingleton::GetInstance()->Data(), Dt(2025, 3, 1));
    EXPECT_EQ(TnDadosGPSSingleton::GetInstance()->DataInicial(), Dt(2025, 3, 1));
    EXPECT_EQ(TnDadosCfgEstabMoxSingleton::GetInstance()->CodigoEstab(), 1);
  }
  TTelaGPSEmpresa t;
  t.Valores("1");
  t.Item("pCodigoPerCalculo").SetAsInteger(40);
  t.AntesGeracao();
  EXPECT_EQ(TnDadosCfgEmpresaMoxSingleton::GetInstance()->Data(), Dt(2025, 6, 1));
  EXPECT_EQ(TnDadosGPSSingleton::GetInstance()->CodigoImposto, 2100);
}

TEST_P(DebitoGPSBanco, TelaRecusaParametrosNoItem) {
  struct Caso {
    const char* alias;
    std::function<void(TTelaGPSEmpresa&)> estragar;
  };
  const Caso casos[] = {
      {"pCodigoEmpresa", [](TTelaGPSEmpresa& t) { t.Item("pCodigoEmpresa").SetAsString(""); }},
      {"pCodigoEstab", [](TTelaGPSEmpresa& t) { t.Item("pCodigoEstab").SetAsInteger(0); }},
      {"pDataInicial", [](TTelaGPSEmpresa& t) { t.Item("pDataInicial").SetAsString(""); }},
      {"pDataFinal", [](TTelaGPSEmpresa& t) { t.Item("pDataFinal").SetAsDate(EncodeDate(2025, 5, 31)); }},
  };
  for (const auto& c : casos) {
    TTelaGPSEmpresa t;
    t.Valores("1");
    c.estragar(t);
    try {
      t.ValidarDado();
      ADD_FAILURE() << c.alias;
    } catch (const pl::EnParam& e) {
      EXPECT_EQ(e.Alias(), c.alias);
    }
  }
}

// A failing step ends the run with its error; the loading's transaction is
// undone.
TEST_P(DebitoGPSBanco, TelaFalhaNaCargaDesfazTudo) {
  TTelaGPSEmpresa t;
  t.Valores("");
  t.falharNoTipo4 = true;
  EXPECT_EQ(MensagemDe([&] { t.Executar(); }), "falhou");
  EXPECT_EQ(t.tipos, (std::vector<int>{1, 2, 11, 3, 4}));
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
  // Without the replaced steps the run goes through every type: nothing to
  // total, no debit.
  TnMoxDPGerarDebitoGPSEmpresa* tela =
      pl::CriarDMTipo<TnMoxDPGerarDebitoGPSEmpresa>("TnMoxDPGerarDebitoGPSEmpresa");
  tela->Item("pCodigoEmpresa").SetAsInteger(1);
  tela->Item("pCodigoEstab").SetAsInteger(1);
  tela->Item("pDataInicial").SetAsDate(EncodeDate(2025, 6, 1));
  tela->Item("pDataFinal").SetAsDate(EncodeDate(2025, 6, 30));
  EXPECT_EQ(MensagemDe([&] { tela->Executar(); }), "");
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
  // And says so.
  bool disse = false;
  for (const auto& n : tela->MsgTreeProprio().Filhos(0))
    disse |= tela->MsgTreeProprio().No(n)->Texto == "Nenhum débito GPS gravado no período 01/06/2025 - 30/06/2025.";
  EXPECT_TRUE(disse);
  pl::DestruirDM("TnMoxDPGerarDebitoGPSEmpresa");
}

// A whole run with the later steps replaced: the debit the totalling would
// append is recorded with the screen's origin key, and the SAT check notes a
// rate the guide used that differs from the federal activity's under the
// company node.
class TTelaGPSComDebito : public TTelaGPSEmpresa {
 public:
  // The RAT rates the guide's rows used (one per establishment's table).
  std::vector<double> percUsados{2};
  bool gravar = true;

 protected:
  void ProcessarTipoGPS(int tipo) override {
    TTelaGPSEmpresa::ProcessarTipoGPS(tipo);
    if (gravar)
      for (double p : percUsados) AnotarPercParteSatUsado(p);
  }
  void GerarDebito() override {
    if (gravar)
      InserirDebito(1, 1, 0, 0, 1, 2201, 71, FDataIni, FDataFim, "", 0, 80, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 100, 0, 0, "", 0, 0);
  }
  void ExcluirDebito() override {}
  void ValidarPerido(int, int, TDateTime) override {}
  double PegarPercAtivFederal(TDateTime) override { return 3; }
};

bool DisseParteSat(TnMoxDPGerarDebitoGPSEmpresa& t) {
  return t.MsgTreeProprio().ParaTexto().find(
             "Percentual configurado na Atividade Federal é diferente do Parte SAT da GPS.") !=
         std::string::npos;
}

// The remark stands only beside a guide really made, and compares the rates
// that guide used: a labour-claim run with nothing to total says nothing of
// rates, and a guide made with the activity's own rate neither. A guide over
// two establishments whose RAT differ (2 % and 3 %) with the activity at 3 %
// has one rate that is not the activity's: the remark is printed.
TEST_P(DebitoGPSBanco, TelaParteSatSoDaGuiaFeita) {
  struct Caso {
    const char* tipo;
    bool gravar;
    std::vector<double> usados;
    bool aviso;
  } casos[] = {{"9", false, {0}, false},  {"9", true, {2}, true},    {"1", true, {3}, false},
               {"1", true, {2}, true},    {"1", true, {2, 3}, true}, {"1", true, {3, 2}, true},
               {"1", true, {3, 3}, false}};
  for (const Caso& c : casos) {
    std::string usados;
    for (double u : c.usados) usados += std::to_string(u) + " ";
    SCOPED_TRACE(std::string(c.tipo) + (c.gravar ? " gravada " : " nada ") + usados);
    pl::ExecutarSQLDireto("DELETE FROM DEBITOGPS");
    TTelaGPSComDebito t;
    t.gravar = c.gravar;
    t.percUsados = c.usados;
    t.Valores(c.tipo);
    t.SetEmpItem(t.MsgTree(5, "Empresa 1"));
    t.Executar();
    EXPECT_EQ(DisseParteSat(t), c.aviso);
  }
}

TEST_P(DebitoGPSBanco, TelaExecucaoGravaPeloGravador) {
  TTelaGPSComDebito t;
  t.Valores("1");
  const pl::TnNoMsg empresa = t.MsgTree(5, "Empresa 1");
  t.SetEmpItem(empresa);
  t.Executar();
  EXPECT_EQ(t.tipos, (std::vector<int>{1}));
  EXPECT_EQ(Contar("DEBITOGPS",
                   "CHAVEORIGEM = 'MOX-GPS(EMP)' AND VALORDEBITO = 100 AND VALORSEGURADO = 80 AND "
                   "DATALCTOCTR = '2025-06-01' AND DATAFINAL = '2025-06-30'"),
            1);
  const auto& filhos = t.MsgTreeProprio().Filhos(empresa);
  ASSERT_EQ(filhos.size(), 2u);
  EXPECT_EQ(t.MsgTreeProprio().No(filhos[0])->Texto,
            "Percentual configurado na Atividade Federal é diferente do Parte SAT da GPS.");
  EXPECT_EQ(t.MsgTreeProprio().No(filhos[0])->Tipo, 2);
  // The screen says what it recorded, with the due date the row holds.
  auto venc = pl::ExecutarSQL("SELECT DATAVENCIMENTO FROM DEBITOGPS WHERE CHAVEORIGEM = 'MOX-GPS(EMP)'");
  ASSERT_FALSE(venc->IsEmpty());
  EXPECT_EQ(t.MsgTreeProprio().No(filhos[1])->Texto,
            "Débito GPS gravado: estabelecimento 1, código 2201, competência 06/2025, vencimento " +
                pl::FormatDateTime("dd/mm/yyyy", venc->Fields(0)->AsDateTime()) +
                ": segurados 80,00, empresa 20,00, outras entidades 0,00, valor do débito R$ 100,00.");
  EXPECT_EQ(t.MsgTreeProprio().No(filhos[1])->Tipo, 4);
}

TEST_P(DebitoGPSBanco, TelaRegistradaComAcaoInterna) {
  pl::TnActionList lista;
  pl::GerarActions(lista, {});
  const pl::TnAction* a = lista.FindAction("actTnMoxDPGerarDebitoGPSEmpresa");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Category, "00 Interno");
  EXPECT_EQ(a->Caption, "Gerar Débito GPS Empresa");
  EXPECT_EQ(a->MenuIndex, 1);
  EXPECT_FALSE(a->ControlaDireito);
}

// ------------------------------------------------------------------ caches

TEST_P(DebitoGPSBanco, CfgEstabMoxLeUmaVezPorChave) {
  Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS", pl::VarArrayOf({1, 1, 7}));
  Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({1, 2}));
  auto* c = TnDadosCfgEstabMoxSingleton::GetInstance();
  c->SetCodigoEmpresa(1);
  c->SetCodigoEstab(1);
  EXPECT_EQ(c->CodigoTabGPS(), 7);
  pl::ExecutarSQLDireto("UPDATE CFGESTABMOX SET CODIGOTABGPS = 8 WHERE CODIGOESTAB = 1");
  EXPECT_EQ(c->CodigoTabGPS(), 7);  // same key: not read again
  c->SetCodigoEstab(2);
  EXPECT_EQ(c->CodigoTabGPS(), 0);  // empty code
  c->SetCodigoEstab(3);
  EXPECT_EQ(c->CodigoTabGPS(), 0);  // no row
  c->SetCodigoEstab(1);
  EXPECT_EQ(c->CodigoTabGPS(), 8);
}

// The federal frame's debit row.
TEST_P(DebitoGPSBanco, FederalInsereDebitoComAChaveDada) {
  class TFed : public TnMoxDPGerarDebitoFed {
   public:
    TFed() { AfterConstruction(); }
    ~TFed() override { BeforeDestruction(); }

   protected:
    std::string GetChaveOrigemCtr() override { return "MOX-FED"; }
  } f;
  f.InserirDebito(1, 1, 1082, 1, Dt(2025, 6, 1), Dt(2025, 6, 30), 123.456, "obs", 1, 1000, 2000, 8.5, "");
  f.InserirDebito(1, 1, 1082, 1, Dt(2025, 6, 1), Dt(2025, 6, 30), 10, "", 0, 0, 0, 0, "MOX-IRRF(FUNC)");
  auto& d = *f.cdsDebito;
  d.First();
  EXPECT_EQ(d.FieldByName("ValorDebito")->AsFloat(), 123.46);
  EXPECT_EQ(d.FieldByName("ChaveOrigem")->AsString(), "MOX-FED");
  EXPECT_EQ(d.FieldByName("FormaDebito")->AsInteger(), 1);
  d.Next();
  EXPECT_EQ(d.FieldByName("ChaveOrigem")->AsString(), "MOX-IRRF(FUNC)");
}

INSTANTIATE_TEST_SUITE_P(Firebird, DebitoGPSBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DebitoGPSBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
