#pragma once
// The vacation provision in days of one employee against a database: when
// the run provisions nothing, the order of the steps and the row written,
// the twelfths, days of right and status, and the days paid and bonus days
// walked over the receipts. The value steps are answered by a test driver;
// run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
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
// employee reaches the first value step, which is not here yet.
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
       "TnMoxCalcularProvisaoFeriasEmDias.PercorrerCursorProvisaoFeriasPagas: não disponível ainda"},
      {"Verde Amarelo sem antecipação", [](auto& t) { t.Funcionario(107, "0"); },
       "TnMoxCalcularProvisaoFeriasEmDias.PercorrerCursorProvisaoFeriasPagas: não disponível ainda"},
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

}  // namespace teste
