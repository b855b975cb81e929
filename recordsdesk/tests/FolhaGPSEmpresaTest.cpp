// The company GPS run's payroll totals on both databases: the payroll tax
// rows summed per break, the employer shares recomputed from the bases with
// the GPS table, the rounding differences written back to the tax rows, the
// SEST/SENAT GPS, the provider payments and the receipts with retention.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/shared-rules/DadosGPS.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;

struct TCompAuto {
  double valor;
  int tipoGPS;
};

class TTelaFolhaGPS : public TnMoxDPGerarDebitoGPSEmpresa {
 public:
  std::string abrangencia = "0";
  std::vector<TCompAuto> compensacoes;
  bool construtora = false;
  TTelaFolhaGPS() { AfterConstruction(); }
  // The scope read from the company's processes (the screen's own answer).
  std::string AbrangenciaDosProcessos(int empresa, TDateTime fim, TDateTime inicio) {
    return TnMoxDPGerarDebitoGPSEmpresa::PegarAbrangeciaProcessoJudicialINSSEmpresa(empresa, fim, inicio);
  }
  ~TTelaFolhaGPS() override { BeforeDestruction(); }
  using TnMoxDPGerarDebitoGPSEmpresa::AntesGeracao;
  using TnMoxDPGerarDebitoGPSEmpresa::ProcessarDadosFolhaNorma13;
  void Periodo(int ano, int mes, const std::string& arredondar = "1", int estab = 1) {
    Item("pCodigoEmpresa").SetAsInteger(1);
    Item("pCodigoEstab").SetAsInteger(estab);
    Item("pDataInicial").SetAsDate(EncodeDate(ano, mes, 1));
    Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(EncodeDate(ano, mes, 1))));
    Item("pTipoGPS1").SetAsString("1");
    Item("pPodeArredondarValores").SetAsString(arredondar);
  }
  // Loads the payroll rows of type 1 and sums them as type `tipo`.
  void Processar(int tipo = 1) {
    AntesGeracao();
    CarregarDadosGPS(1);
    ProcessarDadosFolhaNorma13(tipo);
  }
  double Total(const char* campo, int tipo = 1) {
    double s = 0;
    for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next())
      if (cdsTotal->FieldByName("TipoGPS")->AsInteger() == tipo) s += cdsTotal->FieldByName(campo)->AsFloat();
    return pl::RoundValor(s, 2);
  }
  double Ajuste(const char* campo, int tipo = 1) {
    double s = 0;
    auto& a = *cdsAjusteImpostoCalculo;
    for (a.First(); !a.Eof(); a.Next())
      if (a.FieldByName("TipoGPS")->AsInteger() == tipo) s += a.FieldByName(campo)->AsFloat();
    return pl::RoundValor(s, 2);
  }

 protected:
  std::string PegarAbrangeciaProcessoJudicialINSSEmpresa(int, TDateTime, TDateTime) override {
    return abrangencia;
  }
  bool ZerarPercFAPSAT(int, const std::string&, const std::string&, int, int, int, TDateTime) override {
    return false;
  }
  void ExcluirDebito() override {}
  void VerificarPercentualParteSat() override {}
  bool EmpresaeSocialEhConcomitanteEConstrutora(int, TDateTime) override { return construtora; }
  void GerarCompensacaoAutomatica(double v, int tipo, int, int, const std::string&, int, int) override {
    compensacoes.push_back({v, tipo});
  }
};

class FolhaGPSEmpresaBanco : public teste_regras::BancoRegras {
 protected:
  void TearDown() override {
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
    BancoRegras::TearDown();
  }

  // A company of size `porte` with June of `ano` calculated: three
  // employees (bases 100.00, 0.10 and 899.90; employer share recorded 0.03
  // above 20 % of 1,000.00, spread as 0, 0.02 and 200.01), a self-employed
  // person (type "11", base 300.00) and a director (type "04", base 400.00
  // plus 50.00 of 13th salary).
  void Empresa(int porte, int ano = 2025, double percFap = 1, double percEntFinanc = 0) {
    Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS",
            pl::VarArrayOf({1, D(2000, 1, 1), porte, 2}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA", pl::Variant(1));
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO",
            pl::VarArrayOf({2100, 71, "GPS", 5}));
    Inserir(
        "GPS",
        "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOIMPOSTO13, "
        "VARIACAOIMPOSTO13, CODIGOIMPOSTOTERC, VARIACAOIMPOSTOTERC, CODIGOIMPOSTOTERC13, "
        "VARIACAOIMPOSTOTERC13, "
        "TERCEIROS, PERCPARTEEMP, PERCPARTESAT, PERCPARTETERC, PERCDIRAUTON, PERCENTFINANC, PERCACRESCFAP, "
        "PERCISENCAOFILANT",
        pl::VarArrayOf({1, 0, D(2000, 1, 1), 2100, 71, 2200, 71, 2100, 71, 2200, 71, 115, 20, 2, 5.8, 20,
                        percEntFinanc, percFap, 0}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "01"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({2, "11"}));
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", pl::VarArrayOf({3, "04"}));
    const char* fc = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM";
    for (int c : {1, 2, 3}) Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, c, c, 1, D(2000, 1, 1)}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 4, 4, 2, D(2000, 1, 1)}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, 5, 5, 3, D(2000, 1, 1)}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            pl::VarArrayOf({1, 10, 1, D(ano, 6, 1)}));
    const char* ic =
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, CLASSIFORGAN, "
        "BASEINSSEMP, BASEINSS13EMP, VALORINSS, INSSPARTEEMP, INSSPARTESAT, INSSPARTETERC, INSSDIRAUTON, "
        "ACRESFAP";
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 1, 1, 1, "1", "01", 100, 0, 7.5, 0, 2, 5.8, 0, 0}));
    Inserir("IMPOSTOCALCULO", ic,
            pl::VarArrayOf({1, 10, 2, 1, 1, "1", "01", 0.10, 0, 0.01, 0.02, 0, 0, 0, 0}));
    Inserir("IMPOSTOCALCULO", ic,
            pl::VarArrayOf({1, 10, 3, 1, 1, "1", "01", 899.90, 0, 80, 200.01, 18, 52.2, 0, 0}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 4, 1, 1, "1", "01", 300, 0, 33, 0, 0, 0, 60, 0}));
    Inserir("IMPOSTOCALCULO", ic, pl::VarArrayOf({1, 10, 5, 1, 1, "1", "01", 400, 50, 44, 0, 0, 0, 80, 0}));
  }
  static std::vector<double> PartesEmp() {
    auto c = pl::ExecutarSQL("SELECT INSSPARTEEMP FROM IMPOSTOCALCULO WHERE CODIGOFUNCCONTR <= 3 ORDER BY 1");
    std::vector<double> r;
    for (c->First(); !c->Eof(); c->Next()) r.push_back(c->Fields(0)->AsFloat());
    return r;
  }
};

// The salary totals by contract type, the recomputed shares in the totals,
// and the -0.03 of the employer share written to the first tax row that
// can take it (0 and 0.02 are passed over), only when rounding is allowed.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSDiferencaVaiParaAPrimeiraLinhaQueAbsorve) {
  Empresa(1);
  for (const std::string arredondar : {"0", "1"}) {
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, arredondar);
    t.Processar();
    EXPECT_EQ(t.cdsTotal->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribFunc"), 1000.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribTerc"), 300.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribDir"), 400.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorSegurado"), 164.51);
    // 200.00 + SAT 20.00 for the employees, 60.00 + 80.00 for the others.
    EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorTerceiro"), 58.00);
    EXPECT_EQ(t.Total("CodigoImposto"), 2100);
    if (arredondar == "1")
      EXPECT_EQ(PartesEmp(), (std::vector<double>{0, 0.02, 199.98}));
    else
      EXPECT_EQ(PartesEmp(), (std::vector<double>{0, 0.02, 200.01}));
  }
}

// Recorded amounts that already agree after rounding change no tax row.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSValoresIguaisNaoAlteramOCalculo) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET INSSPARTEEMP = 199.98 WHERE CODIGOFUNCCONTR = 3");
  TTelaFolhaGPS t;
  t.Periodo(2025, 6);
  t.Processar();
  EXPECT_EQ(t.curImpostoCalculo->GetChangeCount(), 0);
  EXPECT_EQ(PartesEmp(), (std::vector<double>{0, 0.02, 199.98}));
  EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.00);
}

// Size class 2 without other company: no bases, every recomputed share 0,
// the salary totals kept. Before 2010 there is no additional FAP.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSPorteSimplesEFapAntesDe2010) {
  struct Caso {
    int porte, ano;
    double empresa, terceiro;
  };
  for (const Caso& c : {Caso{2, 2025, 0, 0}, Caso{1, 2025, 370, 58}, Caso{1, 2009, 360, 58}}) {
    SCOPED_TRACE(std::to_string(c.porte) + "/" + std::to_string(c.ano));
    for (const char* tabela : {"IMPOSTOCALCULO", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "GPS",
                               "IMPOSTO", "CFGEMPRESAMOX", "CFGEMPRESAMOXOPCAO"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    Empresa(c.porte, c.ano, 1.5);
    TTelaFolhaGPS t;
    t.Periodo(c.ano, 6, "0");
    t.Processar();
    EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), c.empresa);
    EXPECT_DOUBLE_EQ(t.Total("ValorTerceiro"), c.terceiro);
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribFunc"), 1000.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribDir"), 400.00);
  }
}

// Category "13" enters the employer and financial bases only; a scope
// list with 0 takes the full bases, one without RAT the twin's.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSCategoria13EAbrangencia) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGORIA = 13 WHERE CODIGOFUNCCONTR = 3");
  Inserir("IMPOSTOCALCULO",
          "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, CLASSIFORGAN, "
          "BASEINSSEMP",
          pl::VarArrayOf({1, 10, 1, 2, 1, "0", "01", 60}));
  struct Caso {
    const char* abrangencia;
    double sat, terc;
  };
  for (const Caso& c : {Caso{"0", 100.10, 100.10}, Caso{"1", 60, 60}}) {
    TTelaFolhaGPS t;
    t.abrangencia = c.abrangencia;
    t.Periodo(2025, 6, "0");
    t.Processar();
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseParteEmp"), 1000.00) << c.abrangencia;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseEntFinanc"), 1700.00) << c.abrangencia;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseParteSat"), c.sat) << c.abrangencia;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseParteFAP"), c.sat) << c.abrangencia;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseParteTerc"), c.terc) << c.abrangencia;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseDirAuton"), 700.00) << c.abrangencia;
  }
}

// The calculation types each GPS type's adjustment rows stand for; the
// rows of one type never take the bases of another.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSFaixaDeTiposDeCalculoPorTipoGPS) {
  Empresa(1);
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0");
  t.AntesGeracao();
  t.CarregarDadosGPS(1);
  struct Caso {
    int tipo, ini, fim;
  };
  for (const Caso& c : {Caso{1, 1, 7}, Caso{2, 21, 23}, Caso{10, 1, 7}, Caso{9, 7, 7}}) {
    t.ProcessarDadosFolhaNorma13(c.tipo);
    auto& a = *t.cdsAjusteImpostoCalculo;
    int linhas = 0;
    for (a.First(); !a.Eof(); a.Next()) {
      if (a.FieldByName("TipoGPS")->AsInteger() != c.tipo) continue;
      ++linhas;
      EXPECT_EQ(a.FieldByName("CodigoTipoCalcIni")->AsInteger(), c.ini) << c.tipo;
      EXPECT_EQ(a.FieldByName("CodigoTipoCalcFim")->AsInteger(), c.fim) << c.tipo;
    }
    EXPECT_EQ(linhas, 2) << c.tipo;  // employees, directors
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseParteEmp", c.tipo), 1000.00) << c.tipo;
    EXPECT_DOUBLE_EQ(t.Ajuste("BaseDirAuton", c.tipo), 700.00) << c.tipo;
  }
  EXPECT_EQ(t.cdsAjusteImpostoCalculo->RecordCount(), 8);
  // One total per type, each with its own sums and codes.
  EXPECT_EQ(t.cdsTotal->RecordCount(), 4);
  for (int tipo : {1, 2, 9, 10}) {
    EXPECT_DOUBLE_EQ(t.Total("ValorSalContribFunc", tipo), 1000.00) << tipo;
    EXPECT_DOUBLE_EQ(t.Total("ValorSegurado", tipo), 164.51) << tipo;
    EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa", tipo), 360.00) << tipo;
  }
  EXPECT_EQ(t.Total("CodigoImposto", 1), 2100);
  EXPECT_EQ(t.Total("CodigoImposto", 2), 2200);
  EXPECT_EQ(t.Total("CodigoImposto", 9), 2909);
  EXPECT_EQ(t.Total("CodigoImposto", 10), 2100);
}

// A Simples taxpayer's SEST/SENAT retentions become a GPS of code 2020;
// none of them, no such row.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSSestSenatDoSimples) {
  Empresa(1);
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB", pl::VarArrayOf({1, D(2018, 1, 1), 1}));
  for (double sest : {0.0, 3.0}) {
    pl::ExecutarSQLDireto(
        "UPDATE IMPOSTOCALCULO SET VALORRETSEST = :p, VALORRETSENAT = :p WHERE CODIGOFUNCCONTR = 4",
        pl::Variant(sest));
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    t.Processar();
    int linhas = 0;
    double valor = 0;
    auto& d = *t.cdsTotal;
    for (d.First(); !d.Eof(); d.Next())
      if (d.FieldByName("CodigoImposto")->AsInteger() == 2020) {
        ++linhas;
        valor = d.FieldByName("ValorTerceiro")->AsFloat();
        EXPECT_EQ(d.FieldByName("VariacaoImpostoTerc")->AsInteger(), 51);
      }
    EXPECT_EQ(linhas, sest > 0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(valor, sest * 2);
  }
}

// A provider paid on a base of 1,000.00 at 20 % + 2.5 % without relief:
// 225.00 more for the company, no automatic compensation left; the
// provider's INSS goes to the insured part of type 1, not of type 2.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSPagamentoDePrestador) {
  Empresa(1, 2025, 1, 2.5);
  const char* tp = "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, CLASSIFORGAN";
  Inserir("TERCEIROPGTO", tp, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 1, 1, "01"}));
  const char* ts = "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR";
  Inserir("TERCEIROPGTOSERVICO", ts, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 9066, 1000}));
  Inserir("TERCEIROPGTOSERVICO", ts, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 9057, 110}));
  double empresaSem = 0, seguradoSem = 0;
  {
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    t.AntesGeracao();
    t.CarregarDadosGPS(1);
    t.ProcessarDadosFolhaNorma13(2);  // type 2 loads no provider payment
    empresaSem = t.Total("ValorEmpresa", 2);
    seguradoSem = t.Total("ValorSegurado", 2);
  }
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0");
  t.Processar(1);
  EXPECT_EQ(t.cdsTotal->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), pl::RoundValor(empresaSem + 225, 2));
  EXPECT_DOUBLE_EQ(t.Total("ValorSegurado"), pl::RoundValor(seguradoSem + 110, 2));
  EXPECT_DOUBLE_EQ(t.Total("ValorSalContribTerc"), 1300.00);
  ASSERT_EQ(t.compensacoes.size(), 1u);
  EXPECT_DOUBLE_EQ(pl::RoundValor(t.compensacoes[0].valor, 2), 0);
}

// A total without a GPS tax code stops the run with its message.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSTotalSemCodigoDeImposto) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE GPS SET CODIGOIMPOSTO = NULL");
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0");
  EXPECT_EQ(teste_regras::MensagemDe([&] { t.Processar(); }),
            "Não foi possível encontrar o Código do Pgto GPS.\r\nEmpresa: 1\r\nFilial: 1");
}

// Two receipts of one establishment and other company add to its total; an
// establishment without payroll gets a total of its receipts only.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSRecebimentosComRetencao) {
  Empresa(1);
  const char* r =
      "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CLASSIFORGAN, TIPOGPS, RETENCGPS, VALORRCTO, NOTAFISCAL";
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, "01", 1, 30, 300, 1}));
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 1, D(2025, 6, 1), 2, "01", 1, 20, 200, 2}));
  Inserir("RECEBIMENTO", r, pl::VarArrayOf({1, 2, D(2025, 6, 1), 1, "01", 1, 11, 110, 3}));
  {
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    t.Processar();
    EXPECT_EQ(t.cdsTotal->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.Total("ValorCompensacaoMObra"), 50.00);
    EXPECT_DOUBLE_EQ(t.Total("BaseCompensacao"), 500.00);
    EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.00);
  }
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0", 2);
  t.Processar();
  ASSERT_EQ(t.cdsTotal->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.Total("ValorCompensacaoMObra"), 11.00);
  EXPECT_DOUBLE_EQ(t.Total("BaseCompensacao"), 110.00);
  EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 0);
  EXPECT_DOUBLE_EQ(t.Total("ValorSegurado"), 0);
  EXPECT_EQ(t.Total("CodigoImposto"), 2100);
}

// The whole run records one debit whose parts are the sums of the tax rows
// as recorded after the adjustment.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSDebitoIgualALinhasGravadas) {
  // The screen's own exclusion: a run again (of every type, then of the
  // normal one) replaces the open debit instead of adding one.
  class TTelaComExclusao : public TTelaFolhaGPS {
   protected:
    void ExcluirDebito() override { TnMoxDPGerarDebitoGPSEmpresa::ExcluirDebito(); }
  };
  Empresa(1);
  for (const char* tipos : {"1", "", "1"}) {
    SCOPED_TRACE(tipos);
    TTelaComExclusao t;
    t.Periodo(2025, 6, tipos);
    t.Executar();
  }
  auto ic = pl::ExecutarSQL(
      "SELECT SUM(COALESCE(VALORINSS, 0) + COALESCE(VALORINSS13, 0)) S, SUM(COALESCE(INSSPARTEEMP, 0) + "
      "COALESCE(INSSPARTESAT, 0) + COALESCE(ACRESFAP, 0) + COALESCE(INSSDIRAUTON, 0) + "
      "COALESCE(INSSENTFINANC, 0) "
      "+ COALESCE(ACRESSAT, 0)) E, SUM(COALESCE(INSSPARTETERC, 0)) T FROM IMPOSTOCALCULO");
  auto d = pl::ExecutarSQL("SELECT VALORSEGURADO, VALOREMPRESA, VALORTERCEIRO, CODIGOIMPOSTO FROM DEBITOGPS");
  ASSERT_EQ(d->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(d->Fields(0)->AsFloat(), ic->Fields(0)->AsFloat());
  EXPECT_DOUBLE_EQ(d->Fields(1)->AsFloat(), ic->Fields(1)->AsFloat());
  EXPECT_DOUBLE_EQ(d->Fields(2)->AsFloat(), ic->Fields(2)->AsFloat());
  EXPECT_EQ(d->Fields(3)->AsInteger(), 2100);
  EXPECT_DOUBLE_EQ(d->Fields(1)->AsFloat(), 360.00);
}

// The same payroll of a company of eSocial phasing group 2 before and after
// its DCTFWeb start (10/2021): June 2021 goes by GPS (one open debit of the
// tax rows); in October the contributions go by DCTFWeb: no GPS debit is
// left open (the one an earlier run left goes), the clerk is told why, and
// June's debit stays. Group 1 is in the DCTFWeb from 08/2018 on.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSSoAntesDaDCTFWebDaEmpresa) {
  class TTelaComExclusao : public TTelaFolhaGPS {
   protected:
    void ExcluirDebito() override { TnMoxDPGerarDebitoGPSEmpresa::ExcluirDebito(); }
  };
  Empresa(1, 2021);
  Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Comércio Teste Ltda"}));
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL, FASEAMENTO", pl::VarArrayOf({1, D(2018, 1, 1), 2}));
  auto rodar = [](int mes, const char* tipos) {
    TTelaComExclusao t;
    t.Periodo(2021, mes, "0");
    t.Item("pTipoGPS1").SetAsString(tipos);
    t.Executar();
    return t.MsgTreeProprio().ParaTexto();
  };
  const std::string aviso =
      "Empresa Comércio Teste Ltda Guia não gerada. Para a Competência informada a Guia deve ser emitida "
      "exclusivamente pela DCTFWEB.";
  EXPECT_EQ(rodar(6, "").find(aviso), std::string::npos);
  auto ic = pl::ExecutarSQL("SELECT SUM(COALESCE(VALORINSS, 0)) FROM IMPOSTOCALCULO");
  auto junho = pl::ExecutarSQL("SELECT VALORSEGURADO, SITUACAODEBITO FROM DEBITOGPS WHERE DATALCTOCTR = :d",
                               (D(2021, 6, 1)));
  ASSERT_EQ(junho->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(junho->Fields(0)->AsFloat(), ic->Fields(0)->AsFloat());
  EXPECT_EQ(junho->Fields(1)->AsInteger(), 1);

  // October calculated, with an open GPS debit of an earlier run.
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = :d", (D(2021, 10, 1)));
  Inserir("DEBITOGPS",
          "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, TIPOGPS, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
          "DATAFINAL, VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM",
          pl::VarArrayOf({900, 1, 1, 1, 2100, 71, D(2021, 10, 1), D(2021, 10, 31), 235.5, 1, "MOX-GPS(EMP)"}));
  for (const char* tipos : {"", "1", "2;10"}) {
    SCOPED_TRACE(tipos);
    const std::string arvore = rodar(10, tipos);
    EXPECT_NE(arvore.find(aviso), std::string::npos);
    // No guide made: nothing said of the rates of a guide (its table unread).
    EXPECT_EQ(arvore.find("Parte SAT da GPS"), std::string::npos) << arvore;
    EXPECT_EQ(arvore.find("Configuração do CNAE"), std::string::npos) << arvore;
    EXPECT_EQ(Contar("DEBITOGPS", "DATALCTOCTR = '2021-10-01'"), 0);
  }
  EXPECT_EQ(Contar("DEBITOGPS", "DATALCTOCTR = '2021-06-01' AND SITUACAODEBITO = 1"), 1);

  // Group 1: June 2021 is already a DCTFWeb competence.
  pl::ExecutarSQLDireto("UPDATE ESOCIALCFG SET FASEAMENTO = 1");
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = :d", (D(2021, 6, 1)));
  EXPECT_NE(rodar(6, "").find(aviso), std::string::npos);
  EXPECT_EQ(Contar("DEBITOGPS"), 0);
}

// The other entities' part of a company calculating its employer charges by
// the eSocial rules is the sum of the entities' charges its tax rows
// recorded (52.19 for the third contract, each entity truncated), not 5.8 %
// of the base rounded once (58.00); before its option, or without it, the
// GPS keeps the table's rate.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSTerceirosSomaDasEntidades) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET INSSPARTETERC = 52.19 WHERE CODIGOFUNCCONTR = 3");
  const struct {
    const char* opcao;
    double terceiros;
  } casos[] = {{"NULL", 58.00}, {"'2025-01-01'", 57.99}, {"'2025-07-01'", 58.00}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcao);
    pl::ExecutarSQLDireto(std::string("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = ") + c.opcao);
    TnSingletonCursorCfgEmpresaMox::Limpar();
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    t.Processar();
    EXPECT_DOUBLE_EQ(t.Total("ValorTerceiro"), c.terceiros);
    auto ic = pl::ExecutarSQL("SELECT SUM(INSSPARTETERC) FROM IMPOSTOCALCULO");
    EXPECT_DOUBLE_EQ(pl::RoundValor(ic->Fields(0)->AsFloat(), 2), 57.99);
  }
  TnSingletonCursorCfgEmpresaMox::Limpar();
}

// The company's phasing group at a competence: the row in force, else its
// first row, else none (0: no DCTFWeb, the GPS stays).
TEST_P(FolhaGPSEmpresaBanco, FaseamentoDaEmpresaNaCompetencia) {
  EXPECT_EQ(PegarFaseamentoEmpresa(1, EncodeDate(2021, 6, 1)), 0);
  EXPECT_FALSE(ContribuicoesPelaDCTFWeb(0, EncodeDate(2025, 6, 1)));
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL, FASEAMENTO", pl::VarArrayOf({1, D(2020, 1, 1), 3}));
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL, FASEAMENTO", pl::VarArrayOf({1, D(2022, 3, 15), 4}));
  EXPECT_EQ(PegarFaseamentoEmpresa(1, EncodeDate(2019, 5, 1)), 3);
  EXPECT_EQ(PegarFaseamentoEmpresa(1, EncodeDate(2021, 6, 1)), 3);
  EXPECT_EQ(PegarFaseamentoEmpresa(1, EncodeDate(2022, 3, 1)), 4);
  EXPECT_FALSE(ContribuicoesPelaDCTFWeb(3, EncodeDate(2021, 9, 1)));
  EXPECT_TRUE(ContribuicoesPelaDCTFWeb(3, EncodeDate(2021, 10, 1)));
  EXPECT_FALSE(ContribuicoesPelaDCTFWeb(4, EncodeDate(2022, 6, 1)));
  EXPECT_TRUE(ContribuicoesPelaDCTFWeb(7, EncodeDate(2022, 7, 1)));
  EXPECT_TRUE(ContribuicoesPelaDCTFWeb(1, EncodeDate(2018, 8, 1)));
  EXPECT_FALSE(ContribuicoesPelaDCTFWeb(1, EncodeDate(2018, 7, 1)));
}

// A construction company's rows of a concomitant work site keep the
// employer share the payroll recorded: nothing is written back for it.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSObraConcomitanteMantemParteRegistrada) {
  Empresa(1);
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP", pl::VarArrayOf({7, "Obra", 10}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, POSSUIGPS, TIPOOUTEMP, TIPOOBRA",
          pl::VarArrayOf({1, 7, 0, 1, 1}));
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET CODIGOOUTEMP = 7");
  for (bool construtora : {true, false}) {
    TTelaFolhaGPS t;
    t.construtora = construtora;
    t.Periodo(2025, 6, "1");
    t.Processar();
    if (construtora) {
      EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.03);
      EXPECT_EQ(PartesEmp(), (std::vector<double>{0, 0.02, 200.01}));
    } else {
      EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.00);
      EXPECT_EQ(PartesEmp(), (std::vector<double>{0, 0.02, 199.98}));
    }
  }
}

// Under GPS split 1 the units share one total, and the recomputed shares
// of every unit reach it.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSQuebra1SomaTodasAsUnidades) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOXOPCAO SET QUEBRAGPS = 1");
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET CLASSIFORGAN = '02' WHERE CODIGOFUNCCONTR IN (4, 5)");
  for (const char* ordem : {"01", "02"}) {
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    t.Processar();
    EXPECT_EQ(t.cdsTotal->RecordCount(), 1) << ordem;
    EXPECT_DOUBLE_EQ(t.Total("ValorEmpresa"), 360.00) << ordem;
    EXPECT_DOUBLE_EQ(t.Total("ValorTerceiro"), 58.00) << ordem;
    // The same with the units the other way round.
    pl::ExecutarSQLDireto(
        "UPDATE IMPOSTOCALCULO SET CLASSIFORGAN = CASE WHEN CLASSIFORGAN = '01' THEN '02' ELSE "
        "'01' END");
  }
}

// The 13th-salary share of the employer base belongs to the rows that
// compute it: the directors' adjustment row gets none of the employees'.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSParcela13SoDasLinhasQueACalculam) {
  Empresa(1);
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET BASEINSS13EMP = 100 WHERE CODIGOFUNCCONTR = 3");
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0");
  t.Processar();
  auto& a = *t.cdsAjusteImpostoCalculo;
  for (a.First(); !a.Eof(); a.Next())
    EXPECT_DOUBLE_EQ(a.FieldByName("BasePercParteEmp13")->AsFloat(),
                     a.FieldByName("HeDiretor")->AsInteger() == 1 ? 0 : 100);
}

// A Simples company's provider payment without other company has no GPS of
// its own: the other company left positioned by the totals before it (one
// with a GPS of its own) does not send its providers' INSS to the total.
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSPrestadorSemOutraEmpresaNoSimples) {
  Empresa(2);
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP, PORTEEMP", pl::VarArrayOf({7, "Tomadora", 1}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, POSSUIGPS", pl::VarArrayOf({1, 7, "1"}));
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET CODIGOOUTEMP = 7 WHERE CODIGOFUNCCONTR = 5");
  Inserir("TERCEIROPGTO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, CLASSIFORGAN",
          pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 1, 3, "01"}));
  const char* ts = "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR";
  Inserir("TERCEIROPGTOSERVICO", ts, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 9066, 200}));
  Inserir("TERCEIROPGTOSERVICO", ts, pl::VarArrayOf({1, 1, D(2025, 6, 1), 1, 9050, 40}));
  TTelaFolhaGPS t;
  t.Periodo(2025, 6, "0");
  t.Processar();
  ASSERT_EQ(t.cdsTotal->RecordCount(), 2);
  auto& d = *t.cdsTotal;
  for (d.First(); !d.Eof(); d.Next())
    if (d.FieldByName("CodigoOutEmp")->AsInteger() == 0) {
      EXPECT_DOUBLE_EQ(d.FieldByName("ValorTerceiro")->AsFloat(), 0); }
}

// The scope of the company's processes valid in the period: the decision in
// force at the period's end of each process and incidence, joined; none
// valid: "0" (every part from the rows with the process); a process whose
// decision names no item: empty (no part covered).
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSAbrangenciaDosProcessosDaEmpresa) {
  auto processo = [](int codigo, pl::Variant ini, pl::Variant fim) {
    Inserir("PROCESSOJUDADM", "CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROCESSO, DATAINICIALVAL, DATAFINALVAL",
            pl::VarArrayOf({1, codigo, "000" + std::to_string(codigo), ini, fim}));
  };
  auto decisao = [](int codigo, int incidencia, pl::Variant desde, const char* abrangencia) {
    Inserir("EVENTOPROCESSO", "CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, ABRANGENCIADECISAO",
            pl::VarArrayOf({1, codigo, incidencia, desde, abrangencia}));
  };
  const TDateTime ini = pl::EncodeDate(2025, 6, 1), fim = pl::EncodeDate(2025, 6, 30);
  TTelaFolhaGPS t;
  EXPECT_EQ(t.AbrangenciaDosProcessos(1, fim, ini), "0");
  processo(1, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), pl::Variant::Null());
  EXPECT_EQ(t.AbrangenciaDosProcessos(1, fim, ini), "");
  decisao(1, 1, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), "1;5");
  decisao(1, 1, pl::Variant::FromDate(pl::EncodeDate(2025, 3, 1)), "2");   // in force in June
  decisao(1, 1, pl::Variant::FromDate(pl::EncodeDate(2025, 7, 1)), "1;2;3");  // later: not yet
  EXPECT_EQ(t.AbrangenciaDosProcessos(1, fim, ini), "2");
  processo(2, pl::Variant::FromDate(pl::EncodeDate(2025, 6, 10)), pl::Variant::FromDate(pl::EncodeDate(2025, 12, 31)));
  decisao(2, 2, pl::Variant::FromDate(pl::EncodeDate(2025, 1, 1)), "4,2");
  processo(3, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), pl::Variant::FromDate(pl::EncodeDate(2025, 5, 31)));
  decisao(3, 1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), "5");  // ended before June
  EXPECT_EQ(t.AbrangenciaDosProcessos(1, fim, ini), "2;4");
  EXPECT_EQ(t.AbrangenciaDosProcessos(2, fim, ini), "0");
}

// Complementary periods of a collective agreement (document type 3 on the
// salary-difference, agreement and complementary payrolls) and the grouping
// period are what the GPS treats as complementary; nothing else is.
// A share the GPS table's rates leave out of the employer's part is an
// error line under the company node (so the run ends with errors) naming
// the shares, the table and what to register, and the missing CNAE
// configuration when the establishment has none; a complete table says
// nothing; so is a calculation whose employees contribute without an
// employer base (the employer charges not calculated). (A table not in
// force stops the run: see the test above.)
TEST_P(FolhaGPSEmpresaBanco, FolhaGPSParteDaEmpresaNaoCalculadaEErro) {
  const std::string semCnae =
      " O estabelecimento também não tem a configuração do CNAE (atividade federal com o seu RAT) para esta data.";
  struct Caso {
    const char* ajuste;  // applied to the fixture
    bool comCnae;
    std::string erro;    // "" when none
  };
  const Caso casos[] = {
      {"", false, ""},
      {"", true, ""},
      {"UPDATE GPS SET PERCACRESCFAP = 0", false,
       "A GPS da folha normal de 06/2025 da empresa 1, estabelecimento 1 saiu sem o FAP: a tabela GPS 0 vigente "
       "desde 01/01/2000 tem zerado o do FAP; informe-o na tabela GPS." + semCnae},
      {"UPDATE GPS SET PERCPARTESAT = 0, PERCACRESCFAP = 0", true,
       "A GPS da folha normal de 06/2025 da empresa 1, estabelecimento 1 saiu sem o RAT e o FAP: a tabela GPS 0 "
       "vigente desde 01/01/2000 tem zerado o Parte SAT (RAT) e o do FAP; informe-os na tabela GPS."},
      {"UPDATE GPS SET PERCPARTEEMP = 0, PERCPARTESAT = 0", false,
       "A GPS da folha normal de 06/2025 da empresa 1, estabelecimento 1 saiu sem a parte da empresa e o RAT: a "
       "tabela GPS 0 vigente desde 01/01/2000 tem zerado o da parte da empresa e o Parte SAT (RAT); informe-os na "
       "tabela GPS." +
           semCnae},
      {"UPDATE IMPOSTOCALCULO SET BASEINSSEMP = NULL, BASEINSS13EMP = NULL", false,
       "A GPS da folha normal de 06/2025 da empresa 1, estabelecimento 1 saiu sem a parte da empresa, o RAT, o FAP e "
       "terceiros: o cálculo da competência não tem a base do INSS da empresa (os encargos patronais não foram "
       "calculados); calcule-os e gere a GPS de novo." + semCnae},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ajuste) + (c.comCnae ? " com CNAE" : ""));
    for (const char* tabela : {"IMPOSTOCALCULO", "PERIODOCALCULO", "FUNCCONTRATO", "TIPOCONTRATO", "GPS", "IMPOSTO",
                               "CFGEMPRESAMOX", "CFGEMPRESAMOXOPCAO", "ESTAB", "ATIVFEDERAL"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    Empresa(1);
    if (*c.ajuste) pl::ExecutarSQLDireto(c.ajuste);
    if (c.comCnae) {
      Inserir("ATIVFEDERAL", "CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT", pl::VarArrayOf({"4781400", "Comércio", 2}));
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, CODIGOATIVFEDERAL", pl::VarArrayOf({1, 1, "4781400"}));
    }
    TTelaFolhaGPS t;
    t.Periodo(2025, 6, "0");
    const pl::TnNoMsg empresa = t.MsgTree(5, "Empresa 1");
    t.SetEmpItem(empresa);
    t.Processar();
    std::vector<std::string> erros;
    for (const auto& f : t.MsgTreeProprio().Filhos(empresa))
      if (t.MsgTreeProprio().No(f)->Tipo == 0) erros.push_back(t.MsgTreeProprio().No(f)->Texto);
    EXPECT_EQ(erros, c.erro.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.erro});
  }
}

TEST(FolhaGPSRegra, PeriodoComplementarOuAgrupadorDissidio) {
  const struct {
    int tipoCalc, tipoDcto;
    bool esperado;
  } casos[] = {{9, 0, true},  {9, 3, true},   {7, 3, true},  {6, 3, true},  {5, 3, true},  {7, 1, false},
               {7, 2, false}, {7, 0, false},  {6, 1, false}, {1, 3, false}, {21, 3, false}, {61, 3, false},
               {0, 0, false}};
  for (const auto& c : casos)
    EXPECT_EQ(PeriodoCalcEhComplementarOuAgrupadorDissidio(c.tipoCalc, c.tipoDcto), c.esperado)
        << c.tipoCalc << "/" << c.tipoDcto;
}

INSTANTIATE_TEST_SUITE_P(Firebird, FolhaGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FolhaGPSEmpresaBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
