// The company GPS run turning hand-filled totals into debits on both
// databases: what is posted, the accumulation of small debits and their
// gathering key, the merge by organogram, the debit key on the payroll tax
// rows and the undue credits carried from the previous month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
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

struct TTotalGPS {
  double segurado = 0, empresa = 0, deducao = 0, terceiro = 0;
  std::string classif{};
  int tipo = 1;
};

// The screen with the source loading replaced by hand-filled totals.
class TTelaTotalGPS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  std::vector<TTotalGPS> totais;
  TTelaTotalGPS() { AfterConstruction(); }
  ~TTelaTotalGPS() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  using TnMoxDPGerarDebitoGPSEmpresa::AtualizarCreditoIndev;
  using TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosGPS;
  using TnMoxDPGerarDebitoGPSEmpresa::CarregarPagoDebito;
  using TnMoxDPGerarDebitoGPSEmpresa::LimparCreditoIndev;
  using TnMoxDPGerarDebitoGPSEmpresa::PegarValorIndevido;
  using TnMoxDPGerarDebitoGPSEmpresa::ValidarPerido;
  void SetGPSindiv(bool v) { FGPSindiv = v; }
  void Mes(int mes, const std::string& perCalculo = "") {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(1);
    Item("pDataInicial").SetAsDate(EncodeDate(2025, mes, 1));
    Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(EncodeDate(2025, mes, 1))));
    Item("pTipoGPS1").SetAsString("1");
    Item("pCodigoPerCalculo").SetAsString(perCalculo);
  }

 protected:
  void ProcessarTipoGPS(int tipo) override {
    for (const auto& t : totais) {
      if (t.tipo != tipo) continue;
      auto& d = *cdsTotal;
      d.Append();
      d.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      d.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
      d.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
      d.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
      d.FieldByName("TipoGPS")->SetAsInteger(t.tipo);
      d.FieldByName("CodigoImposto")->SetAsInteger(2100);
      d.FieldByName("VariacaoImposto")->SetAsInteger(71);
      d.FieldByName("CodigoImpostoTerc")->SetAsInteger(2100);
      d.FieldByName("VariacaoImpostoTerc")->SetAsInteger(71);
      d.FieldByName("ClassifOrgan")->SetAsString(t.classif);
      d.FieldByName("ValorSegurado")->SetAsFloat(t.segurado);
      d.FieldByName("ValorEmpresa")->SetAsFloat(t.empresa);
      d.FieldByName("ValorDeducao")->SetAsFloat(t.deducao);
      d.FieldByName("ValorTerceiro")->SetAsFloat(t.terceiro);
      if (ValidarPodeGravar())
        d.Post();
      else
        d.Cancel();
    }
  }
  void ExcluirDebito() override {}
  void ValidarPerido(int e, int s, TDateTime f) override {
    if (validar) TnMoxDPGerarDebitoGPSEmpresa::ValidarPerido(e, s, f);
  }

 public:
  bool validar = false;

 protected:
  double PegarPercParteSat() override { return 2; }
  double PegarPercAtivFederal(TDateTime) override { return 2; }
};

class TotalGPSEmpresaBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            pl::VarArrayOf({2100, 71, "GPS", 5}));
  }
  void TearDown() override {
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
    BancoRegras::TearDown();
  }
  // "form value classification" of the recorded debits, by key.
  static std::vector<std::string> Debitos() {
    auto c = pl::ExecutarSQL(
        "SELECT FORMADEBITO, VALORDEBITO, CLASSIFORGAN FROM DEBITOGPS WHERE CHAVEORIGEM = 'MOX-GPS(EMP)' "
        "ORDER BY CHAVEDEBITOGPS");
    std::vector<std::string> r;
    for (c->First(); !c->Eof(); c->Next())
      r.push_back(c->Fields(0)->AsString() + " " + pl::FormatFloat("0.00", c->Fields(1)->AsFloat()) +
                  (c->Fields(2)->IsNull() ? "" : " " + c->Fields(2)->AsString()));
    return r;
  }
};

// Nine empty amounts are not posted; a deduction of one cent is.
TEST_P(TotalGPSEmpresaBanco, TotalGPSSoGravaComAlgumValor) {
  TTelaTotalGPS t;
  t.Mes(6);
  t.totais = {{.segurado = 0}, {.deducao = 0.01, .classif = "X"}};
  t.Executar();
  EXPECT_EQ(t.cdsTotal->RecordCount(), 1);
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 0,00 X"}));
}

// June below the minimum is kept; July's own value plus June's reaches it:
// July gets its form-1 debit and the form-2 debit of the sum, and both
// form-1 debits carry the form-2 key.
TEST_P(TotalGPSEmpresaBanco, TotalGPSPequenosAcumulamAteOMinimo) {
  {
    TTelaTotalGPS t;
    t.Mes(6);
    t.totais = {{.segurado = 5}};
    t.Executar();
  }
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 5,00"}));
  {
    TTelaTotalGPS t;
    t.Mes(7);
    t.totais = {{.segurado = 6}};
    t.Executar();
  }
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 5,00", "1 6,00", "2 11,00"}));
  auto chave = pl::ExecutarSQL("SELECT CHAVEDEBITOGPS FROM DEBITOGPS WHERE FORMADEBITO = 2");
  const std::string k = chave->Fields(0)->AsString();
  EXPECT_EQ(Contar("DEBITOGPS", "FORMADEBITO = 1 AND CHAVEACUM = '" + k + "'"), 2);
  {
    // A run of June again finds only its own month: still kept, not normal.
    pl::ExecutarSQLDireto("DELETE FROM DEBITOGPS");
    TTelaTotalGPS t;
    t.Mes(6);
    t.totais = {{.segurado = 4}};
    t.Executar();
    TTelaTotalGPS t2;
    t2.Mes(6);
    t2.totais = {{.segurado = 3}};
    t2.Executar();
  }
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 4,00", "1 3,00"}));
}

// GPS split 3: two classifications of one type give one debit with no
// classification and the summed values; split 1 keeps both.
TEST_P(TotalGPSEmpresaBanco, TotalGPSQuebra3Consolida) {
  for (int quebra : {3, 1}) {
    pl::ExecutarSQLDireto("DELETE FROM DEBITOGPS");
    pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOXOPCAO");
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
            pl::VarArrayOf({1, pl::Variant::FromDate(EncodeDate(2020, 1, 1)), 1, quebra}));
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TTelaTotalGPS t;
    t.Mes(6);
    t.totais = {{.segurado = 100, .empresa = 20, .classif = "01"}, {.segurado = 50, .classif = "02"}};
    t.Executar();
    if (quebra == 3)
      EXPECT_EQ(Debitos(), (std::vector<std::string>{"0 170,00"}));
    else
      EXPECT_EQ(Debitos(), (std::vector<std::string>{"0 120,00 01", "0 50,00 02"}));
  }
}

// The debit key goes on the payroll tax rows of the period (and of the
// periods it groups) with judicial process, of the debit's classification.
TEST_P(TotalGPSEmpresaBanco, TotalGPSChaveNasLinhasDoCalculo) {
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({1, 5, 1, pl::Variant::FromDate(EncodeDate(2025, 6, 1))}));
  Inserir("PERIODOCALCULO",
          "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOPERCALCULOAGRUPADOR",
          pl::VarArrayOf({1, 6, 1, pl::Variant::FromDate(EncodeDate(2025, 6, 1)), 5}));
  const char* cols =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, CLASSIFORGAN";
  Inserir("IMPOSTOCALCULO", cols, pl::VarArrayOf({1, 5, 1, 1, 1, "1", "01"}));
  Inserir("IMPOSTOCALCULO", cols, pl::VarArrayOf({1, 6, 2, 1, 1, "1", "01"}));
  Inserir("IMPOSTOCALCULO", cols, pl::VarArrayOf({1, 5, 3, 1, 1, "0", "01"}));  // without process
  Inserir("IMPOSTOCALCULO", cols, pl::VarArrayOf({1, 5, 4, 1, 1, "1", "02"}));  // another unit
  Inserir("IMPOSTOCALCULO", cols, pl::VarArrayOf({1, 7, 5, 1, 1, "1", "01"}));  // another period
  TTelaTotalGPS t;
  t.Mes(6, "5");
  t.totais = {{.segurado = 100, .classif = "01"}};
  t.Executar();
  auto chave = pl::ExecutarSQL("SELECT CHAVEDEBITOGPS FROM DEBITOGPS");
  ASSERT_FALSE(chave->IsEmpty());
  const std::string k = chave->Fields(0)->AsString();
  EXPECT_EQ(Contar("IMPOSTOCALCULO", "CHAVEDEBITOGPS = '" + k + "'"), 2);
  EXPECT_EQ(Contar("IMPOSTOCALCULO", "CHAVEDEBITOGPS = '" + k + "' AND CODIGOFUNCCONTR IN (1, 2)"), 2);
}

// March's undue credits are found by April and linked to April's debit;
// April's clean-up removes only its own open ones.
TEST_P(TotalGPSEmpresaBanco, TotalGPSCreditoIndevidoDoMesAnterior) {
  const char* cols =
      "CHAVECREDINDEVGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
      "VALORCREDITO, "
      "CHAVEORIGEM";
  auto dt = [](int m) { return pl::Variant::FromDate(EncodeDate(2025, m, 1)); };
  Inserir("CREDITOINDEVGPS", cols, pl::VarArrayOf({1, 1, 1, dt(3), 2100, 71, 7.5, "MOX-GPS(EMP)"}));
  Inserir("CREDITOINDEVGPS", cols, pl::VarArrayOf({2, 1, 1, dt(3), 2100, 71, 2.5, "MOX-GPS(EMP)"}));
  Inserir("CREDITOINDEVGPS", cols, pl::VarArrayOf({3, 1, 1, dt(4), 2100, 71, 1, "MOX-GPS(EMP)"}));
  TTelaTotalGPS t;
  t.Mes(4);
  pl::TTransacao tr;
  t.AntesGeracao();
  EXPECT_DOUBLE_EQ(t.PegarValorIndevido(1, 1, 0, 0, 2100, 71, EncodeDate(2025, 4, 1)), 10);
  EXPECT_DOUBLE_EQ(t.PegarValorIndevido(1, 1, 0, 0, 2100, 71, EncodeDate(2025, 6, 1)), 0);
  auto& d = *t.cdsDebito;
  d.Append();
  d.FieldByName("ChaveDebitoGPS")->SetAsInteger(9);
  d.FieldByName("CodigoEmpresa")->SetAsInteger(1);
  d.FieldByName("CodigoEstab")->SetAsInteger(1);
  d.FieldByName("DataLctoCtr")->SetAsDateTime(EncodeDate(2025, 4, 1));
  d.FieldByName("CodigoImposto")->SetAsInteger(2100);
  d.FieldByName("VariacaoImposto")->SetAsInteger(71);
  d.Post();
  t.AtualizarCreditoIndev();
  EXPECT_EQ(Contar("CREDITOINDEVGPS", "CHAVEDEBITOGPS = 9"), 2);
  t.LimparCreditoIndev();
  EXPECT_EQ(Contar("CREDITOINDEVGPS"), 2);
  EXPECT_EQ(Contar("CREDITOINDEVGPS", "DATALCTOCTR = '2025-04-01'"), 0);
  tr.Commit();
}

// A generated debit after the period refuses the run before anything is
// read or written; type 2 debits do not block a run without type 2; a run
// listing 10 checks only the compensations.
TEST_P(TotalGPSEmpresaBanco, TotalGPSPeriodoComDebitoPosterior) {
  const char* cols =
      "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, TIPOGPS, CHAVEORIGEM";
  auto dt = [](int m, int d) { return pl::Variant::FromDate(EncodeDate(2025, m, d)); };
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({50, 1, 1, dt(7, 1), dt(7, 31), 2, "MOX-GPS(EMP)"}));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({51, 1, 1, dt(7, 1), dt(7, 31), 1, ""}));  // typed by hand
  struct Caso {
    std::string tipos;
    bool recusa;
  };
  for (const Caso& c : {Caso{"2", true}, Caso{"", true}, Caso{"1", false}}) {
    TTelaTotalGPS t;
    t.Mes(6);
    t.Item("pTipoGPS1").SetAsString(c.tipos);
    t.validar = true;
    t.totais = {{.segurado = 100}};
    const auto antes = Contar("DEBITOGPS");
    if (c.recusa) {
      EXPECT_EQ(teste_regras::MensagemDe([&] { t.Executar(); }),
                "Existem cálculos ou Períodos superiores a data: 30/06/2025")
          << c.tipos;
      EXPECT_EQ(Contar("DEBITOGPS"), antes);
    } else {
      t.Executar();
      EXPECT_EQ(Contar("DEBITOGPS"), antes + 1) << c.tipos;
    }
  }
  pl::ExecutarSQLDireto("UPDATE DEBITOGPS SET TIPOGPS = 1");
  TTelaTotalGPS t;
  t.Mes(6);
  EXPECT_EQ(teste_regras::MensagemDe(
                [&] { t.ValidarPerido(1, 1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "", "1"); }),
            "Existem cálculos ou Períodos superiores a data: 30/06/2025");
  t.ValidarPerido(1, 1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "", "10");  // compensations only
}

// A compensation used again later in the same competence refuses the
// period with the compensation message.
TEST_P(TotalGPSEmpresaBanco, TotalGPSPeriodoComCompensacaoPosterior) {
  const char* cols = "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, TIPOGPS";
  const auto jun = pl::Variant::FromDate(EncodeDate(2025, 6, 1));
  Inserir("INSSCOMPDET", cols, pl::VarArrayOf({1, 3, jun, 1, 1, 1}));
  TTelaTotalGPS t;
  t.Mes(6);
  t.ValidarPerido(1, 1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "", "1");
  Inserir("INSSCOMPDET", cols, pl::VarArrayOf({1, 3, jun, 2, 1, 1}));
  EXPECT_EQ(teste_regras::MensagemDe(
                [&] { t.ValidarPerido(1, 1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "", "1"); }),
            "Existem compensações em data superior a: 01/06/2025");
  t.ValidarPerido(1, 1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "", "2");  // other type
}

// Paid debits of the listed types only; open ones and gathering debits
// never count; with 9 or 10 only the key of the period's rows with process.
TEST_P(TotalGPSEmpresaBanco, TotalGPSPagoDebitoDosTiposListados) {
  const char* cols =
      "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CHAVEORIGEM, SITUACAODEBITO, "
      "FORMADEBITO, "
      "VALORDEBITO, VALORINDEVIDO, VALORSEGURADO, CODIGOIMPOSTO, VARIACAOIMPOSTO";
  const auto jun = pl::Variant::FromDate(EncodeDate(2025, 6, 1));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({1, 1, 1, jun, 1, "MOX-GPS(EMP)", 2, 0, 100, 0, 100, 2100, 71}));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({2, 1, 1, jun, 2, "MOX-GPS(EMP)", 2, 0, 30, 0, 30, 2100, 71}));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({3, 1, 1, jun, 3, "MOX-GPS(EMP)", 2, 0, 7, 0, 7, 2100, 71}));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({4, 1, 1, jun, 1, "MOX-GPS(EMP)", 1, 0, 5, 0, 5, 2100, 71}));
  Inserir("DEBITOGPS", cols, pl::VarArrayOf({5, 1, 1, jun, 1, "MOX-GPS(EMP)", 2, 2, 9, 0, 9, 2100, 71}));
  Inserir("DEBITOGPS", cols,
          pl::VarArrayOf({6, 1, 1, jun, 1, "MOX-GPS(EMP)", 2, 0, 1, pl::Variant::Null(), 1, 2100, 71}));
  struct Caso {
    std::string tipos;
    double pago;
  };
  for (const Caso& c : {Caso{"1,2", 131}, Caso{"1", 101}, Caso{"1,10", 0}}) {
    TTelaTotalGPS t;
    t.Mes(6, "8");
    t.SetTipoGPS(c.tipos);
    t.AntesGeracao();
    t.SetTipoGPS(c.tipos);
    t.CarregarPagoDebito();
    EXPECT_DOUBLE_EQ(t.GetValorPagoDebito(), c.pago) << c.tipos;
    EXPECT_DOUBLE_EQ(t.FValorSeguradoPagoDebito, c.pago) << c.tipos;
  }
  // With the period's key of rows with process, only that debit.
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({1, 8, 7, jun}));
  Inserir("IMPOSTOCALCULO",
          "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, COMPROCESSO, CHAVEDEBITOGPS",
          pl::VarArrayOf({1, 8, 1, 1, "1", "1"}));
  TTelaTotalGPS t;
  t.Mes(6, "8");
  t.AntesGeracao();
  t.SetTipoGPS("1,10");
  t.CarregarPagoDebito();
  EXPECT_DOUBLE_EQ(t.GetValorPagoDebito(), 100);
  ASSERT_TRUE(t.cdsPagoDebito);
  EXPECT_EQ(t.cdsPagoDebito->RecordCount(), 1);
}

// Scope lists of the judicial process: 0 covers every part, an empty list none.
TEST_P(TotalGPSEmpresaBanco, TotalGPSAbrangenciaDoProcesso) {
  using T = TnMoxDPGerarDebitoGPSEmpresa;
  bool (*testes[])(const std::string&) = {
      &T::AbragenciaProcessoEhCPP, &T::AbragenciaProcessoEhRAT, &T::AbragenciaProcessoEhAcrescimoRAT,
      &T::AbragenciaProcessoEhAcrescimoFAP, &T::AbragenciaProcessoEhOutraEntidade};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(testes[i]("0")) << i;
    EXPECT_FALSE(testes[i]("")) << i;
    EXPECT_TRUE(testes[i]("9," + std::to_string(i + 1))) << i;
    EXPECT_FALSE(testes[i](std::to_string(i == 0 ? 2 : 1))) << i;
  }
  EXPECT_TRUE(T::PorteEhSimples(2));
  EXPECT_TRUE(T::PorteEhSimples(6));
  EXPECT_FALSE(T::PorteEhSimples(9));
}

// The table code, size-class changes, 13th-salary events and the date the
// other-entities part starts offsetting.
TEST_P(TotalGPSEmpresaBanco, TotalGPSRegrasDaEmpresa) {
  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
          pl::VarArrayOf({1, pl::Variant::FromDate(EncodeDate(2020, 1, 1)), 1, 0}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA", pl::VarArrayOf({1}));
  {
    TTelaTotalGPS t;
    t.Mes(6);
    t.AntesGeracao();
    EXPECT_EQ(t.SetarCodTabGPSOutEmp(), 0);  // no table of its own, split 0
    EXPECT_FALSE(t.EmpresaTrocouDePorteDuranteAno());
    EXPECT_FALSE(t.UtilizarValorTerceiroParaCompensar());
    EXPECT_FALSE(t.CalculoNormalComComplementarDe13());
  }
  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
          pl::VarArrayOf({1, pl::Variant::FromDate(EncodeDate(2025, 3, 1)), 5, 0}));
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET DATACOMPENSACAOTERCEIROS = '2025-06-01'");
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({1, 5, 1, pl::Variant::FromDate(EncodeDate(2025, 6, 1))}));
  Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", pl::VarArrayOf({77, "05.12.01.01"}));
  Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 1, 5, 77, 0}));
  TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
  TTelaTotalGPS t;
  t.Mes(6);
  t.AntesGeracao();
  EXPECT_TRUE(t.EmpresaTrocouDePorteDuranteAno());
  EXPECT_TRUE(t.UtilizarValorTerceiroParaCompensar());
  EXPECT_FALSE(t.CalculoNormalComComplementarDe13());  // value 0 does not count
  EXPECT_TRUE(t.Calculo13Rescisao() == false);
  pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 10");
  EXPECT_TRUE(t.CalculoNormalComComplementarDe13());
  EXPECT_TRUE(t.Calculo13Rescisao());
}

// Payroll source: a 13th-salary run takes types 21-23 of the period and, for
// employees still employed, of any competence of the year up to the run's
// end (December's 13th is not June's: 70 = 40 + 20 + 10); a normal run
// takes the type-23 calculation of an employee dismissed in the period. The
// amounts come from the row with process when the scope covers them.
TEST_P(TotalGPSEmpresaBanco, TotalGPSFonteDaFolha) {
  auto dt = [](int a, int m, int d) { return pl::Variant::FromDate(EncodeDate(a, m, d)); };
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "01"}));
  const char* fc = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM";
  Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 1, 1, 1, dt(2020, 1, 1), pl::Variant::Null()}));
  Inserir("FUNCCONTRATO", fc,
          pl::VarArrayOf({1, 2, 2, 1, dt(2020, 1, 1), dt(2025, 6, 15)}));  // dismissed in June
  Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 3, 3, 1, dt(2020, 1, 1), dt(2025, 2, 10)}));  // before
  const char* pc = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET";
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 10, 1, dt(2025, 6, 1)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 11, 23, dt(2025, 3, 1)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 12, 21, dt(2025, 6, 1)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 13, 23, dt(2024, 3, 1)}));  // another year
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 14, 21, dt(2025, 12, 1)}));  // after the run: December's 13th
  const char* ic =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, INSSPARTEEMP, "
      "VALORINSS";
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 1, 1, 1, "1", 100, 8}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 11, 1, 1, 1, "1", 20, 1}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 11, 2, 1, 1, "1", 10, 1}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 11, 3, 1, 1, "1", 5, 1}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 12, 1, 1, 1, "1", 40, 2}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 13, 1, 1, 1, "1", 700, 7}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 14, 1, 1, 1, "1", 3000, 30}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 1, 2, 1, "0", 90, 8}));  // twin without process
  struct Caso {
    int tipo;
    double empresa;
  };
  for (const Caso& c : {Caso{1, 110}, Caso{2, 70}}) {
    TTelaTotalGPS t;
    t.Mes(6);
    t.AntesGeracao();
    t.CarregarDadosGPS(c.tipo);
    auto& d = *t.curGPSNorm13;
    ASSERT_EQ(d.RecordCount(), 1) << c.tipo;
    EXPECT_DOUBLE_EQ(d.FieldByName("ValorEmpresa")->AsFloat(), c.empresa) << c.tipo;
    EXPECT_EQ(d.FieldByName("TipoContr")->AsString(), "01");
  }
  // A process that does not cover the employer part takes the twin's.
  class TComProcesso : public TTelaTotalGPS {
   protected:
    std::string PegarAbrangeciaProcessoJudicialINSSEmpresa(int, TDateTime, TDateTime) override { return "2"; }
  } t;
  t.Mes(6);
  t.AntesGeracao();
  t.CarregarDadosGPS(1);
  EXPECT_DOUBLE_EQ(t.curGPSNorm13->FieldByName("INSSParteEmp")->AsFloat(), 90);
  EXPECT_DOUBLE_EQ(t.curGPSNorm13->FieldByName("ValorSegurado")->AsFloat(), 9);
}

// Provider payments of the competence with retention: the GPS base from
// service 9066, the INSS by service (origin 10: what was not retained).
TEST_P(TotalGPSEmpresaBanco, TotalGPSFonteDosTerceiros) {
  const auto jun = pl::Variant::FromDate(EncodeDate(2025, 6, 1));
  const char* tp =
      "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, CODIGOIMPOSTOGPS, VARIACAOIMPOSTOGPS";
  Inserir("TERCEIROPGTO", tp, pl::VarArrayOf({1, 7, jun, 1, 1, 2, 2631, 71}));
  Inserir("TERCEIROPGTO", tp, pl::VarArrayOf({1, 8, jun, 1, 1, 10, 2631, 71}));
  Inserir("TERCEIROPGTO", tp, pl::VarArrayOf({1, 9, jun, 1, 1, 1, 2631, 71}));  // no retention origin
  const char* sv = "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, VALORRETIDO";
  Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 7, jun, 1, 9066, 1000, 0}));
  Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 7, jun, 1, 9050, 110, 0}));
  Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 8, jun, 1, 9054, 50, 20}));
  Inserir("TERCEIROPGTOSERVICO", sv, pl::VarArrayOf({1, 8, jun, 1, 9050, 99, 0}));  // not for origin 10
  TTelaTotalGPS t;
  t.Mes(6);
  t.AntesGeracao();
  t.CarregarDadosGPS(3);
  auto& p = *t.curTercPgtoReten;
  ASSERT_EQ(p.RecordCount(), 2);
  ASSERT_TRUE(p.Locate("CodigoTerc", 7));
  EXPECT_DOUBLE_EQ(p.FieldByName("BaseGPS")->AsFloat(), 1000);
  auto& s = *t.curCloneTercPgtoReten;
  ASSERT_EQ(s.RecordCount(), 2);
  ASSERT_TRUE(s.Locate("CodigoTerc", 8));
  EXPECT_DOUBLE_EQ(s.FieldByName("ValorINSS")->AsFloat(), 30);
  ASSERT_TRUE(s.Locate("CodigoTerc", 7));
  EXPECT_DOUBLE_EQ(s.FieldByName("ValorINSS")->AsFloat(), 110);
}

// The payroll tax rows of the adjustment: contract types quoted, blank
// classification unfiltered, the complementary filter on every part with
// type 9; the 13th salary always takes the employer share of the calculation.
TEST_P(TotalGPSEmpresaBanco, TotalGPSLinhasDoCalculo) {
  TTelaTotalGPS t;
  t.SetTipoGPS("1");
  const std::string texto = t.TextoImpostoCalculo("1", 0, "  ");
  EXPECT_NE(texto.find("TC.TIPOCONTR in ('1')"), std::string::npos);
  EXPECT_EQ(texto.find("ClassifOrgan ="), std::string::npos);
  EXPECT_EQ(texto.find("TIPODCTOCOMPL"), std::string::npos);
  t.SetTipoGPS("1,9");
  const std::string compl9 = t.TextoImpostoCalculo("1,04", 0, "01");
  EXPECT_NE(compl9.find("TC.TIPOCONTR in ('1','04')"), std::string::npos);
  std::size_t n = 0;
  for (std::size_t i = compl9.find("PC.TIPODCTOCOMPL = '3'"); i != std::string::npos;
       i = compl9.find("PC.TIPODCTOCOMPL = '3'", i + 1))
    ++n;
  EXPECT_EQ(n, 2u);
  EXPECT_TRUE(t.UtilizarValorParteEmpresaDoCalculo(2));

  auto dt = [](int a, int m) { return pl::Variant::FromDate(EncodeDate(a, m, 1)); };
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "1"}));
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({2, "11"}));
  const char* fc = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM";
  Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 1, 1, 1, dt(2020, 1)}));
  Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 2, 2, 2, dt(2020, 1)}));
  const char* pc = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET";
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 10, 1, dt(2025, 6)}));
  Inserir("PERIODOCALCULO", pc, pl::VarArrayOf({1, 11, 1, dt(2025, 5)}));
  const char* ic =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, INSSPARTEEMP";
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 1, 1, 1, "1", 100}));
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 2, 1, 1, "1", 50}));  // other contract type
  Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 11, 1, 1, 1, "1", 70}));  // other month
  t.SetTipoGPS("1");
  t.CarregarImpostoCalculo(1, EncodeDate(2025, 6, 1), 1, 6, "1", 1, 0, "");
  ASSERT_EQ(t.curImpostoCalculo->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.curImpostoCalculo->FieldByName("INSSPARTEEMP")->AsFloat(), 100);
}

// Receipts with retention: the individual option changes the grouping,
// never the totals; rural-producer receipts add their retained
// contributions. Other-company payments sum their services' GPS value.
TEST_P(TotalGPSEmpresaBanco, TotalGPSFonteDosRecebimentosEOutrasEmpresas) {
  const auto jun = pl::Variant::FromDate(EncodeDate(2025, 6, 1));
  const char* r =
      "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM, CODIGOIMPOSTO, VARIACAOIMPOSTO, NOTAFISCAL, "
      "VALORSENAR, VALORCPEMP";
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, jun, 1, 1, 2631, 71, 100, 0, 0}));
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, jun, 2, 3, 2631, 71, 101, 0, 0}));
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, jun, 3, 4, 2631, 71, 0, 2, 15}));   // rural producer
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, jun, 4, 2, 2631, 71, 102, 0, 0}));  // other origin
  // A second rural receipt of another company equal to a grouped receipt row.
  Inserir("RECEBIMENTO",
          "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP, "
          "VALORCPEMP",
          pl::VarArrayOf({1, 1, jun, 5, 1, 2631, 71, 9, 0}));
  Inserir("RECEBIMENTO",
          "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP, "
          "VALORCPEMP",
          pl::VarArrayOf({1, 1, jun, 6, 4, 2631, 71, 9, 40}));
  const char* rs = "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, RETENCGPS, VALORSAT15ANOS";
  Inserir("RECEBIMENTOSERVICO", rs, pl::VarArrayOf({1, 1, jun, 1, 1, 110, 4}));
  Inserir("RECEBIMENTOSERVICO", rs, pl::VarArrayOf({1, 1, jun, 2, 1, 55, 0}));
  Inserir("RECEBIMENTOSERVICO", rs, pl::VarArrayOf({1, 1, jun, 4, 1, 999, 0}));
  Inserir("RECEBIMENTOSERVICO", rs, pl::VarArrayOf({1, 1, jun, 5, 1, 40, 0}));
  for (bool indiv : {false, true}) {
    TTelaTotalGPS t;
    t.Mes(6);
    t.AntesGeracao();
    t.SetGPSindiv(indiv);
    t.CarregarDadosGPS(4);
    auto& d = *t.curReceb;
    EXPECT_EQ(d.RecordCount(), indiv ? 5 : 4);
    double retencao = 0, sat = 0, senar = 0;
    for (d.First(); !d.Eof(); d.Next()) {
      retencao += d.FieldByName("RETENCGPS")->AsFloat();
      sat += d.FieldByName("VALORSAT")->AsFloat();
      senar += d.FieldByName("SENAR")->AsFloat();
    }
    EXPECT_DOUBLE_EQ(retencao, 262) << indiv;
    EXPECT_DOUBLE_EQ(sat, 4) << indiv;
    EXPECT_DOUBLE_EQ(senar, 2) << indiv;
  }
  const char* op = "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM, CODIGOIMPOSTOGPS, VARIACAOIMPOSTOGPS";
  Inserir("OUTRAEMPPGTO", op, pl::VarArrayOf({1, 1, jun, 1, 4, 2631, 71}));
  const char* os = "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, SERVICOOUTRAEMP, GPSVALOR, VALORBRUTO";
  Inserir("OUTRAEMPPGTOSERVICO", os, pl::VarArrayOf({1, 1, jun, 1, 1, "04", 30, 1000}));
  Inserir("OUTRAEMPPGTOSERVICO", os, pl::VarArrayOf({1, 1, jun, 1, 2, "01", 20, 500}));
  TTelaTotalGPS t;
  t.Mes(6);
  t.AntesGeracao();
  t.CarregarDadosGPS(11);
  ASSERT_EQ(t.curOutEmpPgto->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.curOutEmpPgto->FieldByName("GPSValor")->AsFloat(), 50);
  ASSERT_EQ(t.curOutEmpPgtoServ->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.curOutEmpPgtoServ->FieldByName("GPSCOMPENSAR")->AsFloat(), 8);
  EXPECT_EQ(t.curOutEmpPgtoServ->FieldByName("NumeroDcto")->AsString(), "");
}

// No company is configured for cross compensation unless a test says so.
TEST_P(TotalGPSEmpresaBanco, TotalGPSCompensacaoCruzadaConfiguravelEmTeste) {
  EXPECT_FALSE(pl::EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 6, 1)));
  pl::DefinirEmpresaConfigParaCompCruzada([](int empresa, double) { return empresa == 1; });
  EXPECT_TRUE(pl::EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 6, 1)));
  EXPECT_FALSE(pl::EmpresaConfigParaCompCruzada(2, EncodeDate(2025, 6, 1)));
  pl::DefinirEmpresaConfigParaCompCruzada({});
  EXPECT_FALSE(pl::EmpresaConfigParaCompCruzada(1, EncodeDate(2025, 6, 1)));
}

// The other company's employees allocated during the year to another company
// of a different size class, opted no later, make a size change.
TEST_P(TotalGPSEmpresaBanco, TotalGPSLocacaoComOutroPorte) {
  auto dt = [](int m, int d) { return pl::Variant::FromDate(EncodeDate(2025, m, d)); };
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, PORTEEMP", pl::VarArrayOf({5, 10}));
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, PORTEEMP", pl::VarArrayOf({6, 1}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, DATAOPCAODESONER", pl::VarArrayOf({1, 5, dt(1, 1)}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, DATAOPCAODESONER", pl::VarArrayOf({1, 6, dt(1, 1)}));
  const char* fo = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP";
  Inserir("FUNCOUTRAEMP", fo, pl::VarArrayOf({1, 1, dt(6, 1), pl::Variant::Null(), 5}));
  Inserir("FUNCOUTRAEMP", fo, pl::VarArrayOf({1, 2, dt(3, 1), dt(4, 30), 6}));  // another contract
  TTelaTotalGPS t;
  t.Mes(6);
  t.AntesGeracao();
  TnDadosOutraEmpresaSingleton::GetInstance()->SetCodigoOutEmp(5);
  EXPECT_FALSE(t.HistoricoLocacaoTrocouDePorteDuranteAno());
  Inserir("FUNCOUTRAEMP", fo, pl::VarArrayOf({1, 1, dt(3, 1), dt(4, 30), 6}));  // same contract, earlier
  EXPECT_TRUE(t.HistoricoLocacaoTrocouDePorteDuranteAno());
}

INSTANTIATE_TEST_SUITE_P(Firebird, TotalGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TotalGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
