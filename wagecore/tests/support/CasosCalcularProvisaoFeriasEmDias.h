#pragma once
// The vacation provision in days of one employee against a database: when
// the run provisions nothing, the order of the steps and the row written,
// the twelfths, days of right and status, and the days paid and bonus days
// walked over the receipts. The value steps are answered by a test driver;
// run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// The driver with the twelfths, days of right and earlier twelfths given by
// the test, and the value, transfer and apportionment steps only noted.
class TProvisaoEmDiasTeste : public TnMoxCalcularProvisaoFeriasEmDias {
 public:
  using TnMoxCalcularProvisaoFeriasEmDias::TnMoxCalcularProvisaoFeriasEmDias;
  int avos = 10;
  int avosAnterior = 9;
  double diasDireito = 30;
  double avosDiasFerias = 2.5;
  int faltasHoras = 0;
  std::vector<std::string> passos;

 protected:
  int ProcessarAvosFerias(pl::TDateTime dataFinal, int diasServicoMilitar) override {
    dataFinalAvos = dataFinal;
    servicoMilitar = diasServicoMilitar;
    return avos;
  }
  int PegarAvosCompetAnterior() override { return avosAnterior; }
  double GetDiasDireitoFerias() override { return diasDireito; }
  double GetAvosDiasFerias() override { return avosDiasFerias; }
  int GetDiasFaltasAcumuladasHorasInformadas() override { return faltasHoras; }
  void PercorrerCursorProvisaoFeriasPagas() override { passos.push_back("PagasAnteriores"); }
  void CalcularEvento() override { passos.push_back("Evento"); }
  void CalcularDadosGPSEmpresa() override { passos.push_back("GPS"); }
  void CalcularRemuneracaoEBases() override { passos.push_back("Bases"); }
  void CalcularPercentuaisTerceirosERateFap() override { passos.push_back("Percentuais"); }
  void CalcularPercentualAposentadoriaEspecial() override { passos.push_back("AposEspecial"); }
  void CalcularBasesTerco() override { passos.push_back("BasesTerco"); }
  void CalcularSaldoAnterior() override { passos.push_back("SaldoAnterior"); }
  void CalcularProvisaoMes() override { passos.push_back("Mes"); }
  void CalcularPagos() override { passos.push_back("Pagos"); }
  void CalcularTransferenciaFilial() override { passos.push_back("Transferencia"); }
  void CalcularSaldosFinais() override { passos.push_back("SaldosFinais"); }
  void CalcularAjuste() override { passos.push_back("Ajuste"); }
  void CalcularDiferenca() override { passos.push_back("Diferenca"); }
  void CalcularTotaisProvisaoRescComplementar() override { passos.push_back("TotaisRescCompl"); }
  void GravarDadosRateioNormal() override { passos.push_back("Rateio"); }
  void GravarDadosRateioRescComplementar() override { passos.push_back("RateioRescCompl"); }
  void GravarSaidaTransferenciaFilialUtil() override { passos.push_back("SaidaFilial"); }

 public:
  pl::TDateTime dataFinalAvos = 0;
  int servicoMilitar = -1;
};

// The driver's own twelfths, earlier-twelfths, right and absence-hours steps;
// the value, transfer and apportionment steps still noted.
class TProvisaoEmDiasPassosProprios : public TProvisaoEmDiasTeste {
 public:
  using TProvisaoEmDiasTeste::TProvisaoEmDiasTeste;

 protected:
  using Base = TnMoxCalcularProvisaoFeriasEmDias;
  int ProcessarAvosFerias(pl::TDateTime dataFinal, int diasServicoMilitar) override {
    return Base::ProcessarAvosFerias(dataFinal, diasServicoMilitar);
  }
  int PegarAvosCompetAnterior() override { return Base::PegarAvosCompetAnterior(); }
  double GetDiasDireitoFerias() override { return Base::GetDiasDireitoFerias(); }
  double GetAvosDiasFerias() override { return Base::GetAvosDiasFerias(); }
  int GetDiasFaltasAcumuladasHorasInformadas() override { return Base::GetDiasFaltasAcumuladasHorasInformadas(); }
};

// Company 1, contract 10 in branch 2, acquisition period 2023-08-01 to
// 2024-07-31, competence May 2024.
class CasosCalcularProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 public:
  static constexpr int kEstab = 2;

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 10, :I, :F)",
        pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 7, 31)}));
    for (const auto& s : std::vector<std::pair<int, int>>{{20, 0}, {30, 1}, {40, 2}})
      Sql("insert into SITUACAO (CODIGOSIT, DESCRSIT, PERDEFERIAS) values (:C, 'Situação', :P)",
          pl::VarArrayOf({s.first, s.second}));
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    Competencia(2024, 5);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    Configuracao(0, 0);
    Funcionario(101, "0");
  }
  void TearDown() override {
    driver_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }

  void Competencia(int ano, int mes) {
    c_.FCompet = pl::EncodeDate(ano, mes, 1);
    c_.FDataInicial = c_.FCompet;
    c_.FDataFinal = pl::DateOf(pl::EndOfTheMonth(c_.FCompet));
  }
  void Configuracao(double opcaoPatronal, int calculoFaltas) {
    c_.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}},
        {{1, opcaoPatronal == 0 ? pl::Variant::Null() : pl::Variant::FromDate(opcaoPatronal), calculoFaltas}});
  }
  void Funcionario(int categoria, const char* antecipa) {
    c_.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{Dt(2000, 1, 1), categoria, Dt(2023, 8, 1), 0, 0, antecipa}});
  }
  // A first receipt of the acquisition period.
  static void Recibo(pl::Variant inicio, pl::Variant fim, double dias, int tipo = 1, double abono = 0,
                     pl::Variant dataAbono = pl::Variant::Null(), pl::Variant concessao = pl::Variant::Null()) {
    Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, CONCESSAOABONO, TIPORECIBO, PAGAUMTERCO, DATAPGTO) "
        "values (1, 10, :P, :I, 1, :F, :D, :A, :DA, :C, :T, '1', :I2)",
        pl::VarArrayOf({Dt(2023, 8, 1), inicio, fim, dias, abono, dataAbono, concessao, tipo, inicio}));
  }
  // The row of an earlier competence with its day counts.
  static void ProvisaoAnterior(int mes, double pagosAnt, double pagos, double abonoAnt, double abono, int avos = 8) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(kEstab);
    d.SetCodigoFuncContr(10);
    d.SetDataInicial(pl::EncodeDate(2023, 8, 1));
    d.SetCompet(pl::EncodeDate(2024, mes, 1));
    d.SetDiasPagosCompetAnteriores(pagosAnt);
    d.SetDiasPagosCompet(pagos);
    d.SetDiasAbonoCompetAnteriores(abonoAnt);
    d.SetDiasAbonoPagosCompet(abono);
    d.SetAvos(avos);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  static void Afastamento(int situacao, pl::Variant inicio, pl::Variant fim) {
    Sql("insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
        "DIASLICMEDICA, ENVIARDATATERMINOESOCIAL) values (1, 10, :I, 1, :S, :F, 0, 1)",
        pl::VarArrayOf({inicio, situacao, fim}));
  }
  static void Rescisao(int complementar, int tipo, pl::Variant data, pl::Variant pgto) {
    Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
        "values (1, 10, :C, :R, :P, :T)",
        pl::VarArrayOf({complementar, data, pgto, tipo}));
    if (complementar > 1 && pl::ExecutarSQL("select count(*) from EVENTO where CODIGOEVENTO = 100")
                                    ->Fields(0)->AsInteger() == 0)
      Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (100, '05.03.01.01', 1)");
    if (complementar > 1)
      Sql("insert into RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
          "values (1, 10, :C, 100, 50)", complementar);
  }

  TProvisaoEmDiasTeste& Iniciar() {
    if (!driver_) driver_ = std::make_unique<TProvisaoEmDiasTeste>(c_);
    driver_->IniciarProvisao(kEstab, std::string());
    return *driver_;
  }
  TnMoxDadosProvisaoFeriasEmDias& Dados() { return *driver_->DadosProvisao(); }
  // The stored row of the competence; empty when none.
  std::unique_ptr<pl::TnClientDataSet> Linha() {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS where COMPET = :C",
                           pl::Variant::FromDate(c_.FCompet));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  std::unique_ptr<TProvisaoEmDiasTeste> driver_;
};

// ---- Run --------------------------------------------------------------------------------------

// Nothing is provisioned, and no step is asked for, without an acquisition
// period, for a company with processes in a run without them, for a Verde
// Amarelo contract anticipating the 13th salary and vacation, or after a
// complementary termination paid in an earlier competence; an ordinary
// employee goes on to the company size, which this fixture leaves unset.
TEST_P(CasosCalcularProvisaoFeriasEmDias, SemProvisaoQuandoOCalculoNaoSeAplica) {
  struct Caso {
    const char* nome;
    void (*preparar)(CasosCalcularProvisaoFeriasEmDias&);
    const char* erro;  // null: nothing happens
  } casos[] = {
      {"sem período aquisitivo", [](auto& t) { t.c_.FDataInicioPerAquis = 0; }, nullptr},
      {"empresa com processos, cálculo sem processos",
       [](auto& t) {
         t.c_.FEmpresaTemProcessos = true;
         t.c_.FCalculoComProcessos = false;
       },
       nullptr},
      {"Verde Amarelo com antecipação", [](auto& t) { t.Funcionario(107, "1"); }, nullptr},
      {"Verde Amarelo 108 com antecipação", [](auto& t) { t.Funcionario(108, "1"); }, nullptr},
      {"rescisão complementar paga em abril",
       [](auto&) { Rescisao(2, 3, Dt(2024, 3, 31), Dt(2024, 4, 20)); }, nullptr},
      {"empresa com processos, cálculo com processos",
       [](auto& t) {
         t.c_.FEmpresaTemProcessos = true;
         t.c_.FCalculoComProcessos = true;
       },
       "Problema com as configurações de Porte Empresa"},
      {"Verde Amarelo sem antecipação", [](auto& t) { t.Funcionario(107, "0"); },
       "Problema com as configurações de Porte Empresa"},
  };
  for (const auto& caso : casos) {
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FEmpresaTemProcessos = c_.FCalculoComProcessos = false;
    Funcionario(101, "0");
    Sql("delete from RESCISAOEVENTO");
    Sql("delete from RESCISAO");
    caso.preparar(*this);
    TnMoxCalcularProvisaoFeriasEmDias driver(c_);
    driver.IniciarProvisao(kEstab, 0);
    if (caso.erro == nullptr) {
      EXPECT_NO_THROW(driver.Calcular()) << caso.nome;
    } else {
      try {
        driver.Calcular();
        ADD_FAILURE() << caso.nome << ": sem erro";
      } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), caso.erro) << caso.nome;
      }
    }
    driver.FinalizarProvisao();
    EXPECT_EQ(driver.DadosProvisao(), nullptr) << caso.nome;
    EXPECT_TRUE(Linha()->IsEmpty()) << caso.nome;
  }
}

// A contract the run reaches and no run provisions for the month keeps no
// row of it, as one pass leaves none: its rows of the month (every
// establishment and period) and their apportionment go, never another
// contract's, company's or month's; a run without processes for a company
// with them leaves the rows of the run with processes as they are.
TEST_P(CasosCalcularProvisaoFeriasEmDias, UmContratoSemProvisaoNoMesPerdeSoAsProprias) {
  // Sorted: "company/establishment/contract period-start competence", "R" the apportioned ones.
  const std::vector<std::string> todas = {
      "1/2/10 2023-08-01 2024-04", "1/2/10 2023-08-01 2024-05", "1/2/11 2023-08-01 2024-05",
      "1/3/10 2022-08-01 2024-05", "2/2/10 2023-08-01 2024-05", "R 1/2/10 2023-08-01 2024-05 1",
      "R 1/2/11 2023-08-01 2024-05 1"};
  const std::vector<std::string> outras = {"1/2/10 2023-08-01 2024-04", "1/2/11 2023-08-01 2024-05",
                                           "2/2/10 2023-08-01 2024-05", "R 1/2/11 2023-08-01 2024-05 1"};
  struct Caso {
    const char* nome;
    void (*preparar)(CasosCalcularProvisaoFeriasEmDias&);
    bool retira;
  } casos[] = {
      {"sem período aquisitivo", [](auto& t) { t.c_.FDataInicioPerAquis = 0; }, true},
      {"Verde Amarelo com antecipação", [](auto& t) { t.Funcionario(107, "1"); }, true},
      {"rescisão complementar paga em abril", [](auto&) { Rescisao(2, 3, Dt(2024, 3, 31), Dt(2024, 4, 20)); },
       true},
      {"empresa com processos, cálculo sem processos",
       [](auto& t) {
         t.c_.FDataInicioPerAquis = 0;
         t.c_.FEmpresaTemProcessos = true;
         t.c_.FCalculoComProcessos = false;
       },
       false},
  };
  auto linhas = [] {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET from PROVISAOFERIASEMDIAS");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() +
                  " " + pl::FormatDateTime("yyyy-mm-dd", ds->Fields(3)->AsDateTime()) + " " +
                  pl::FormatDateTime("yyyy-mm", ds->Fields(4)->AsDateTime()));
    ds = pl::ExecutarSQL(
        "select CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, SEQ from "
        "PROVISAOFERIASEMDIASRATEIO");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back("R " + ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" +
                  ds->Fields(2)->AsString() + " " + pl::FormatDateTime("yyyy-mm-dd", ds->Fields(3)->AsDateTime()) +
                  " " + pl::FormatDateTime("yyyy-mm", ds->Fields(4)->AsDateTime()) + " " +
                  ds->Fields(5)->AsString());
    std::sort(r.begin(), r.end());
    return r;
  };
  for (const auto& caso : casos) {
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FEmpresaTemProcessos = c_.FCalculoComProcessos = false;
    Funcionario(101, "0");
    Sql("delete from RESCISAOEVENTO");
    Sql("delete from RESCISAO");
    Sql("delete from PROVISAOFERIASEMDIASRATEIO");
    Sql("delete from PROVISAOFERIASEMDIAS");
    const struct {
      int empresa, estab, contrato;
      pl::Variant inicio, compet;
    } guardadas[] = {{1, 2, 10, Dt(2023, 8, 1), Dt(2024, 5, 1)}, {1, 3, 10, Dt(2022, 8, 1), Dt(2024, 5, 1)},
                     {1, 2, 11, Dt(2023, 8, 1), Dt(2024, 5, 1)}, {1, 2, 10, Dt(2023, 8, 1), Dt(2024, 4, 1)},
                     {2, 2, 10, Dt(2023, 8, 1), Dt(2024, 5, 1)}};
    for (const auto& g : guardadas)
      Sql("insert into PROVISAOFERIASEMDIAS (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET) "
          "values (:E, :S, :F, :I, :C)",
          pl::VarArrayOf({g.empresa, g.estab, g.contrato, g.inicio, g.compet}));
    for (int contrato : {10, 11})
      Sql("insert into PROVISAOFERIASEMDIASRATEIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, "
          "COMPET, SEQ) values (1, 2, :F, :I, :C, 1)",
          pl::VarArrayOf({contrato, Dt(2023, 8, 1), Dt(2024, 5, 1)}));
    ASSERT_EQ(linhas(), todas) << caso.nome;
    caso.preparar(*this);
    TnMoxCalcularProvisaoFeriasEmDias driver(c_);
    driver.IniciarProvisao(kEstab, 0);
    EXPECT_NO_THROW(driver.Calcular()) << caso.nome;
    driver.FinalizarProvisao();
    EXPECT_EQ(linhas(), caso.retira ? outras : todas) << caso.nome;
  }
}

TEST_P(CasosCalcularProvisaoFeriasEmDias, CalcularSemIniciarEhErroClaro) {
  TnMoxCalcularProvisaoFeriasEmDias driver(c_);
  try {
    driver.Calcular();
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("sem IniciarProvisao"), std::string::npos) << e.what();
  }
}

// The steps of the month in their order, the row written with the days of
// the record, the apportionment only for an apportioned employee.
TEST_P(CasosCalcularProvisaoFeriasEmDias, PassosDoMesEGravacaoDaLinha) {
  const std::vector<std::string> passosMes = {"PagasAnteriores", "Evento", "GPS", "Bases", "Percentuais",
                                              "AposEspecial", "BasesTerco", "SaldoAnterior", "Mes", "Pagos",
                                              "Transferencia", "SaldosFinais", "Ajuste", "Diferenca"};
  auto& d = Iniciar();
  d.Calcular();
  EXPECT_EQ(d.passos, passosMes);
  EXPECT_EQ(d.dataFinalAvos, pl::EncodeDate(2024, 5, 31));
  EXPECT_EQ(d.servicoMilitar, 0);
  auto r = Linha();
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName("CODIGOESTAB")->AsInteger(), kEstab);
  EXPECT_EQ(r->FieldByName("AVOS")->AsInteger(), 10);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASDIREITOCOMPET")->AsFloat(), 25);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASADQUIRIDOSCOMPET")->AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASSALDOCOMPET")->AsFloat(), 25);
  EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 0);

  c_.FRateioCalculado.push_back(std::make_unique<TDadosRateio>());
  Iniciar().passos.clear();
  d.Calcular();
  std::vector<std::string> comRateio = passosMes;
  comRateio.push_back("Rateio");
  EXPECT_EQ(d.passos, comRateio);
  EXPECT_EQ(Linha()->RecordCount(), 1);
}

// A complementary termination of the competence in the latest acquisition
// period runs a second pass that rewrites the row as settled by termination,
// with its days zeroed.
TEST_P(CasosCalcularProvisaoFeriasEmDias, RescisaoComplementarDaCompetenciaReescreveALinha) {
  Rescisao(2, 2, Dt(2024, 5, 10), Dt(2024, 5, 15));
  auto& d = Iniciar();
  d.Calcular();
  ASSERT_GE(d.passos.size(), 3u);
  const std::vector<std::string> fim(d.passos.end() - 3, d.passos.end());
  EXPECT_EQ(fim, (std::vector<std::string>{"PagasAnteriores", "Evento", "TotaisRescCompl"}));
  auto r = Linha();
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 2);
  EXPECT_EQ(r->FieldByName("AVOS")->AsInteger(), 0);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIASDIREITOCOMPET")->AsFloat(), 0);

  // Not the contract's latest acquisition period: one pass only.
  Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 10, :I, :F)",
      pl::VarArrayOf({Dt(2024, 8, 1), Dt(2025, 7, 31)}));
  Iniciar().passos.clear();
  d.Calcular();
  EXPECT_EQ(d.passos.back(), "Diferenca");
  EXPECT_EQ(Linha()->FieldByName("STATUS")->AsInteger(), 0);
}

// The previous competence's row is marked as used by this period in memory;
// a row the run marked as used by no period keeps its mark.
TEST_P(CasosCalcularProvisaoFeriasEmDias, ProvisaoAnteriorMarcadaComoUtilizada) {
  ProvisaoAnterior(4, 0, 0, 0, 0);
  auto& d = Iniciar();
  pl::TnClientDataSet* prov = d.CursoresProvisao().CurProvisao();
  ASSERT_EQ(prov->RecordCount(), 1);
  d.Calcular();
  EXPECT_EQ(prov->FieldByName("UTILIZADO")->AsString(), "1");

  Iniciar();
  prov = d.CursoresProvisao().CurProvisao();
  prov->Edit();
  prov->FieldByName("UTILIZADO")->SetAsString("2");
  prov->Post();
  d.Calcular();
  EXPECT_EQ(prov->FieldByName("UTILIZADO")->AsString(), "2");
}

// ---- Twelfths, days of right and status ----------------------------------------------------------

// Leaves and absences beyond their limits take the right away: days of right
// and balance 0; a leave over six months and a paid leave over 30 days settle
// the period, absences do not.
TEST_P(CasosCalcularProvisaoFeriasEmDias, AfastamentosEFaltasAlemDoLimite) {
  struct Caso {
    const char* nome;
    int situacao;
    pl::Variant inicio, fim;
    const char* coluna;
    int dias;
    double direito;
    int status;
  } casos[] = {
      {"licença remunerada de 31 dias", 40, Dt(2024, 3, 1), Dt(2024, 3, 31), "DIASLICENCAREMUNERADA", 31, 0, 5},
      {"licença remunerada de 30 dias", 40, Dt(2024, 3, 1), Dt(2024, 3, 30), "DIASLICENCAREMUNERADA", 30, 25, 0},
      {"afastamento de 184 dias", 30, Dt(2023, 9, 1), Dt(2024, 3, 2), "DIASAFASTAMENTO", 184, 0, 4},
      {"afastamento de 183 dias", 30, Dt(2023, 9, 1), Dt(2024, 3, 1), "DIASAFASTAMENTO", 183, 25, 0},
      {"31 dias de faltas", 20, Dt(2024, 1, 1), Dt(2024, 1, 31), "DIASFALTASACUMULADAS", 31, 0, 0},
  };
  for (const auto& caso : casos) {
    Sql("delete from AFASTAMENTO");
    Afastamento(caso.situacao, caso.inicio, caso.fim);
    Iniciar().Calcular();
    auto r = Linha();
    ASSERT_EQ(r->RecordCount(), 1) << caso.nome;
    EXPECT_EQ(r->FieldByName(caso.coluna)->AsInteger(), caso.dias) << caso.nome;
    EXPECT_DOUBLE_EQ(r->FieldByName("DIASDIREITOCOMPET")->AsFloat(), caso.direito) << caso.nome;
    EXPECT_DOUBLE_EQ(r->FieldByName("DIASSALDOCOMPET")->AsFloat(), caso.direito) << caso.nome;
    EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), caso.status) << caso.nome;
  }
}

// A termination receipt of the termination month without a one-third paid
// apart: the twelfths are its days (vacation and bonus) over the days per
// twelfth, rounded half to even, unless the twelfths by dates are more.
TEST_P(CasosCalcularProvisaoFeriasEmDias, AvosPelosDiasDaRescisao) {
  struct Caso {
    const char* nome;
    pl::TDateTime demissao;
    double dias;
    int avosDatas;
    int esperado;
  } casos[] = {
      {"25 dias, 8 avos por datas", pl::EncodeDate(2024, 5, 20), 25, 8, 10},
      {"25 dias, 11 avos por datas", pl::EncodeDate(2024, 5, 20), 25, 11, 11},
      {"26,25 dias: 10,5 vai ao par", pl::EncodeDate(2024, 5, 20), 26.25, 0, 10},
      {"28,75 dias: 11,5 vai ao par", pl::EncodeDate(2024, 5, 20), 28.75, 0, 12},
      {"recibo sem dias: avos por datas", pl::EncodeDate(2024, 5, 20), 0, 7, 7},
      {"demissão em abril: avos por datas", pl::EncodeDate(2024, 4, 20), 25, 8, 8},
  };
  for (const auto& caso : casos) {
    Sql("delete from RECIBOFERIAS");
    Recibo(Dt(2024, 5, 21), Dt(2024, 5, 21), caso.dias, 3);
    c_.FDataDemFunc = caso.demissao;
    auto& d = Iniciar();
    d.avos = caso.avosDatas;
    d.PercorrerCursorReciboFeriasFechamento();
    d.CalcularAvosProvisao();
    EXPECT_EQ(Dados().Avos(), caso.esperado) << caso.nome;
  }
}

// Days acquired in the month: one twelfth's worth when the twelfths grew
// since the latest stored competence, none when they did not.
TEST_P(CasosCalcularProvisaoFeriasEmDias, DiasAdquiridosSoQuandoOsAvosCrescem) {
  struct Caso {
    int avos, avosAnterior;
    double direito, adquiridos;
  } casos[] = {{10, 9, 25, 2.5}, {12, 9, 30, 2.5}, {10, 10, 25, 0}, {9, 10, 22.5, 0}, {0, 0, 0, 0}};
  for (const auto& caso : casos) {
    auto& d = Iniciar();
    d.avosAnterior = caso.avosAnterior;
    Dados().SetAvos(caso.avos);
    d.CalcularDiasDireitoCompet();
    d.CalcularDiasAdquiridosCompet();
    EXPECT_DOUBLE_EQ(Dados().DiasDireitoCompet(), caso.direito) << caso.avos << "/" << caso.avosAnterior;
    EXPECT_DOUBLE_EQ(Dados().DiasAdquiridosCompet(), caso.adquiridos) << caso.avos << "/" << caso.avosAnterior;
  }
}

// With its own steps the driver records the twelfths by 30-day blocks
// (01/08/2023 to 31/05/2024: 305 days, 10 blocks and 5 days short of the
// union's 15), the days of right of the contract type's table for no
// absence hours (10 x 30 / 12 = 25) and one twelfth's days acquired over
// April's 9 twelfths (25 / 10 = 2.5).
TEST_P(CasosCalcularProvisaoFeriasEmDias, PassosPropriosDoDriverGravamALinha) {
  Sql("insert into TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS) values (1, 1)");
  Sql("insert into FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "values (1, 10, 10, 1, :D)",
      Dt(2023, 8, 1));
  Sql("insert into DIREITOFERIAS (CODIGODIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) values (1, 30, 2.5)");
  for (const auto& l : std::vector<std::pair<int, int>>{{5, 30}, {14, 24}})
    Sql("insert into DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) values (1, :F, :D)",
        pl::VarArrayOf({l.first, l.second}));
  ProvisaoAnterior(4, 0, 0, 0, 0, 9);
  c_.curSindicato = teste_container::Cursor({{"DIASAVOFERIAS"}, {"CONTRPERAQUIS"}}, {{15, 0}});
  Configuracao(0, 3);  // absences from the hours informed: none
  TProvisaoEmDiasPassosProprios driver(c_);
  driver.IniciarProvisao(kEstab, std::string());
  driver.Calcular();
  driver.FinalizarProvisao();
  auto l = Linha();
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_EQ(l->FieldByName("AVOS")->AsInteger(), 10);
  EXPECT_EQ(l->FieldByName("DIASFALTASACUMULADAS")->AsInteger(), 0);
  EXPECT_DOUBLE_EQ(l->FieldByName("DIASDIREITOCOMPET")->AsFloat(), 25);
  EXPECT_DOUBLE_EQ(l->FieldByName("DIASADQUIRIDOSCOMPET")->AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(l->FieldByName("DIASSALDOCOMPET")->AsFloat(), 25);
}

// The balance of days: negative kept before the end of the acquisition
// period and 0 from it on; a settlement condition does not close a row with
// days left.
TEST_P(CasosCalcularProvisaoFeriasEmDias, SaldoDeDiasEStatus) {
  struct Caso {
    const char* nome;
    int mes;
    bool coletivas;
    double direito, pagosAnteriores;
    double saldo;
    int status;
  } casos[] = {
      {"saldo negativo antes do fim do período", 5, false, 20, 25, -5, 0},
      {"saldo negativo no fim do período", 7, false, 20, 25, 0, 1},
      {"saldo zero no fim do período", 7, false, 20, 20, 0, 1},
      {"saldo no fim do período", 7, false, 20, 10, 10, 0},
      {"coletivas sem saldo", 5, true, 20, 20, 0, 6},
      {"coletivas com saldo", 5, true, 20, 15, 5, 0},
  };
  for (const auto& caso : casos) {
    Sql("delete from RECIBOFERIAS");
    if (caso.coletivas) Recibo(Dt(2024, 1, 2), Dt(2024, 1, 21), 20, 2);
    Competencia(2024, caso.mes);
    Iniciar();
    TnMoxDadosProvisaoFeriasEmDias& d = Dados();
    d.SetDiasDireitoCompet(caso.direito);
    d.SetDiasPagosCompetAnteriores(caso.pagosAnteriores);
    driver_->CalcularDiasSaldoCompet();
    driver_->AjustarDiasSaldoNegativo();
    driver_->CalcularStatus();
    driver_->CalcularStatusPelosDiasSaldoCompet();
    EXPECT_DOUBLE_EQ(d.DiasSaldoCompet(), caso.saldo) << caso.nome;
    EXPECT_EQ(d.Status(), caso.status) << caso.nome;
  }
}

// A termination in the competence settles the period and leaves no balance;
// a termination receipt whose vacation starts on the termination date, the
// receipt the closing walk ends on, leaves the balance untouched.
TEST_P(CasosCalcularProvisaoFeriasEmDias, RescisaoNaCompetenciaQuitaOPeriodo) {
  c_.FDataDemFunc = pl::EncodeDate(2024, 5, 20);
  Rescisao(1, 1, Dt(2024, 5, 20), Dt(2024, 5, 25));
  Sql("insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) values (1, 10, :D, 1, 30)",
      Dt(2024, 5, 20));
  Recibo(Dt(2024, 1, 2), Dt(2024, 1, 21), 20);
  auto& drv = Iniciar();
  TnMoxDadosProvisaoFeriasEmDias& d = Dados();
  d.SetDiasDireitoCompet(25);
  d.SetDiasPagosCompetAnteriores(20);
  drv.CalcularDiasSaldoCompet();
  EXPECT_DOUBLE_EQ(d.DiasSaldoCompet(), 5);
  drv.CalcularStatus();
  EXPECT_EQ(d.Status(), 2);
  drv.CalcularDiasPgtoRescisaoCompet();
  drv.CalcularStatusPelosDiasSaldoCompet();
  EXPECT_DOUBLE_EQ(d.DiasSaldoCompet(), 0);
  EXPECT_EQ(d.Status(), 2);

  Recibo(Dt(2024, 5, 20), Dt(2024, 5, 29), 10, 3);
  Iniciar();
  drv.PercorrerCursorReciboFeriasFechamento();
  Dados().SetDiasDireitoCompet(25);
  drv.CalcularDiasSaldoCompet();
  EXPECT_DOUBLE_EQ(Dados().DiasSaldoCompet(), 0);
}

// Leaves of military service (PERDEFERIAS 3) of the contract count from the
// acquisition period's start to the period's end; an open one counts nothing.
TEST_P(CasosCalcularProvisaoFeriasEmDias, DiasDeServicoMilitar) {
  std::vector<teste_container::TColuna> cols;
  for (int i = 0; i < 15; ++i) cols.push_back({"C" + std::to_string(i), i == 2 || i == 3 ? pl::ftDate : pl::ftString});
  auto linha = [](int contrato, pl::Variant ini, pl::Variant fim, const char* perde) {
    std::vector<pl::Variant> l(15, pl::Variant(std::string("0")));
    l[0] = std::string("1");
    l[1] = std::to_string(contrato);
    l[2] = ini;
    l[3] = fim;
    l[11] = std::string(perde);
    return l;
  };
  c_.FcurAfastTempoServ = teste_container::Cursor(
      cols, {linha(10, Dt(2023, 7, 1), Dt(2023, 8, 10), "3"), linha(10, Dt(2024, 5, 20), Dt(2024, 6, 30), "3"),
             linha(10, Dt(2024, 2, 1), Dt(2024, 2, 10), "1"), linha(11, Dt(2024, 2, 1), Dt(2024, 2, 10), "3"),
             linha(10, Dt(2024, 3, 1), pl::Variant::Null(), "3")});
  auto& d = Iniciar();
  EXPECT_EQ(d.PegarDiasServicoMilitar(), 10 + 12);
  d.CalcularAvosFerias();
  EXPECT_EQ(d.servicoMilitar, 22);
  d.CalcularDiasAfastamentoAcrescidoPeriodo();
  EXPECT_EQ(Dados().DiasAfastamentoAcresPeriodo(), 22);
}

// ---- Days paid and bonus days ---------------------------------------------------------------------

// The four day counts walked over the receipts of the acquisition period.
TEST_P(CasosCalcularProvisaoFeriasEmDias, DiasPagosEAbonoPorCompetencia) {
  struct TRecibo {
    pl::Variant inicio, fim;
    double dias, abono;
    pl::Variant dataAbono, concessao;
  };
  const pl::Variant nulo = pl::Variant::Null();
  struct Caso {
    const char* nome;
    int mes;
    std::vector<TRecibo> recibos;
    bool anterior;
    double pagosAnt, pagos, abonoAnt, abono;
  } casos[] = {
      {"sem recibo", 5, {}, false, 0, 0, 0, 0},
      {"férias começando depois da competência", 5, {{Dt(2024, 6, 3), Dt(2024, 6, 22), 20, 0, nulo, nulo}}, false,
       0, 0, 0, 0},
      {"de 20 de janeiro a 8 de fevereiro, primeiro cálculo", 2,
       {{Dt(2024, 1, 20), Dt(2024, 2, 8), 20, 0, nulo, nulo}}, false, 12, 8, 0, 0},
      {"com a provisão de abril", 5, {{Dt(2024, 5, 6), Dt(2024, 5, 25), 20, 0, nulo, nulo}}, true, 8, 20, 3, 0},
      {"abono de 10 dias no início das férias", 5,
       {{Dt(2024, 5, 6), Dt(2024, 6, 4), 20, 10, Dt(2024, 5, 6), static_cast<int>(caInicioFerias)}}, false, 0, 16, 0, 10},
      {"abono de 10 dias no fim das férias; os 4 de junho, último mês percorrido, vão aos anteriores", 5,
       {{Dt(2024, 5, 6), Dt(2024, 6, 4), 20, 10, Dt(2024, 5, 26), static_cast<int>(caFimFerias)}}, false, 0, 20, 4, 6},
      {"dois recibos no mês", 5,
       {{Dt(2024, 5, 2), Dt(2024, 5, 11), 10, 0, nulo, nulo}, {Dt(2024, 5, 20), Dt(2024, 5, 29), 10, 0, nulo, nulo}},
       false, 0, 20, 0, 0},
      {"só o primeiro de dois recibos tem abono", 5,
       {{Dt(2024, 5, 2), Dt(2024, 5, 11), 10, 5, Dt(2024, 5, 12), static_cast<int>(caFimFerias)},
        {Dt(2024, 5, 20), Dt(2024, 5, 29), 10, 0, nulo, nulo}},
       false, 0, 20, 0, 5},
  };
  for (const auto& caso : casos) {
    Sql("delete from RECIBOFERIAS");
    Sql("delete from PROVISAOFERIASEMDIAS");
    for (const TRecibo& r : caso.recibos) Recibo(r.inicio, r.fim, r.dias, 1, r.abono, r.dataAbono, r.concessao);
    Competencia(2024, caso.mes);
    if (caso.anterior) ProvisaoAnterior(caso.mes - 1, 5, 3, 1, 2);
    auto& d = Iniciar();
    d.PercorrerCursorReciboFeriasFechamento();
    d.CarregarAtributosECalcularDiasPgtoCompet();
    EXPECT_DOUBLE_EQ(Dados().DiasPagosCompetAnteriores(), caso.pagosAnt) << caso.nome;
    EXPECT_DOUBLE_EQ(Dados().DiasPagosCompet(), caso.pagos) << caso.nome;
    EXPECT_DOUBLE_EQ(Dados().DiasAbonoCompetAnteriores(), caso.abonoAnt) << caso.nome;
    EXPECT_DOUBLE_EQ(Dados().DiasAbonoPagosCompet(), caso.abono) << caso.nome;
  }
}

}  // namespace teste
