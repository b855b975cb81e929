#pragma once
// Vacation adjustments of the run: the loss of the acquisition period by
// absences, vacation events among the fixed and variable events, the days of
// salary balance stored on a termination and the overdue receipts of a
// termination run; run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Progresso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

using teste_container::Cursor;

inline pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// The overdue-receipt run with the per-employee processing replaced: each
// receipt notes the dates and totals the run handed it.
class TCalculoVencidosTeste : public TmoxOCalculo {
 public:
  struct Visita {
    pl::TDateTime inicioPerAquis;
    double diasVencidos;
    pl::TDateTime dataFinalFerias;  // of the receipt, as stored while it is calculated
    bool calculandoRecibo;
    bool memoria;
  };
  std::vector<Visita> visitas;
  std::string falhar;  // raised by the processing when set
  int remocoes = 0;
  void DeletarDadosFeriasVencidas() override { ++remocoes; }
  void ProcessarFuncionario() override {
    TCalculoContainer& c = Container();
    auto fim = pl::ExecutarSQL(
        "select DATAFINALFERIAS from RECIBOFERIAS where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and "
        "DATAINICIAL = :I",
        pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, pl::Variant::FromDate(c.FDataInicioPerAquis)}));
    visitas.push_back({c.FDataInicioPerAquis, c.FDiasFeriasVencidasRescisao, fim->Fields(0)->AsDateTime(),
                       c.FCalculandoReciboFeriasResc, c.FUtilMemCalc});
    if (!falhar.empty()) throw pl::Exception(falhar);
  }
};

class CasosAjustesFerias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
  }
  void TearDown() override {
    calc_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) {
    pl::ExecutarSQLDireto(sql, v);
  }
  static int Contar(const std::string& sql, const pl::Variant& v = pl::Variant()) {
    return pl::ExecutarSQL(sql, v)->Fields(0)->AsInteger();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc_;
  TFabricaDadosFolha fab_;
};

// ---- Loss of the acquisition period by absences --------------------------------------------

// Acquisition period 01/02/2023-31/01/2024 of contract 1, payment limit
// 30/11/2024; absences launched in January (paid 05/02/2024, outside) and in
// 2023 periods (paid inside). Vacation right: up to 11 absences 5 days, above
// none.
class CasosPerdaPeriodoAquis : public CasosAjustesFerias {
 protected:
  void SetUp() override {
    CasosAjustesFerias::SetUp();
    if (IsSkipped()) return;
    fab_.Evento({.Codigo = 10, .Estrutura = "02.07.01.01", .Descricao = "Faltas dias", .ReferEvento = 4});
    fab_.Evento({.Codigo = 11, .Estrutura = "02.07.02.05", .Descricao = "Faltas horas", .ReferEvento = 1});
    fab_.Evento({.Codigo = 12, .Estrutura = "01.01.01.01", .Descricao = "Salário", .ReferEvento = 4});
    fab_.Periodo({.Codigo = 1, .Compet = pl::EncodeDate(2023, 6, 1)});
    fab_.Periodo({.Codigo = 2, .Compet = pl::EncodeDate(2023, 9, 1)});
    fab_.Periodo({.Codigo = 3, .Compet = pl::EncodeDate(2024, 1, 1)});
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, "
        "SITPERIODO, "
        "DIASAFAST, DIASLICREM, DIASSERVMILIT) VALUES (1, 1, :I, :F, :L, 1, 3, 2, 1)",
        pl::VarArrayOf({Dt(2023, 2, 1), Dt(2024, 1, 31), Dt(2024, 11, 30)}));

    calc_ = std::make_unique<TmoxOCalculo>();
    TCalculoContainer& c = calc_->Container();
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"CALCULOFALTAS"}}, {{1, 3}});
    c.FcurDireitoFerias = Cursor({{"CODIGOEMPRESA"},
                                  {"CODIGOFUNCCONTR"},
                                  {"MaxDiasDireito"},
                                  {"AvoDiasFerias", pl::ftFloat},
                                  {"DiasDireitoSemFalta"},
                                  {"DiasDireitoComFalta"},
                                  {"DiasFaltas"}},
                                 {{1, 1, 30, 2.5, 30, 30, 5}, {1, 1, 30, 0.5, 30, 5, 11}},
                                 "CODIGOEMPRESA;CODIGOFUNCCONTR;DiasFaltas");
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 1;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCargaDiaria = 480;
    c.FDataFinal = pl::EncodeDate(2024, 1, 31);
  }
  static void Falta(int periodo, int evento, double refer) {
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "REFEREVENTO) VALUES (1, 1, :P, :E, 1, :R)",
        pl::VarArrayOf({periodo, evento, refer}));
  }
  struct TPeriodo {
    int situacao = 0;
    double faltas = 0;
    int usuario = 0;
    int origem = 0;
    double afast = 0;
  };
  static TPeriodo Periodo() {
    auto ds = pl::ExecutarSQL(
        "SELECT SITPERIODO, DIASFALTAS, CODIGOUSUARIO, ORIGEMDADO, DIASAFAST, DATAHORAALTERACAO FROM "
        "PERIODOAQUIS "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    return {ds->Fields(0)->AsInteger(), ds->Fields(1)->AsFloat(), ds->Fields(2)->AsInteger(),
            ds->Fields(3)->AsInteger(), ds->Fields(4)->AsFloat()};
  }
  // "tipo:dias:diasRemun:pgto" of every receipt of the period.
  static std::vector<std::string> Recibos() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT TIPORECIBO, DIASFERIAS, DIASREMUN, DATAPGTO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOFUNCCONTR = 1 AND DATAINICIAL = :I ORDER BY TIPORECIBO",
        Dt(2023, 2, 1));
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + ":" + std::to_string(ds->Fields(1)->AsInteger()) + ":" +
                  std::to_string(ds->Fields(2)->AsInteger()) + ":" +
                  pl::FormatDateTime("dd/mm/yyyy", ds->Fields(3)->AsDateTime()));
    return r;
  }
};

// 10 days launched in days and 16 hours (960 minutes) launched in hours with
// an 8-hour day make 12 absences: beyond the 11 that still give vacation.
TEST_P(CasosPerdaPeriodoAquis, FaltasEmDiasEHorasPerdemOPeriodo) {
  Falta(1, 10, 10);
  Falta(2, 11, 960);
  Falta(3, 10, 5);  // paid on 05/02/2024: outside the acquisition period
  calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
  const TPeriodo p = Periodo();
  EXPECT_EQ(p.situacao, 4);
  EXPECT_DOUBLE_EQ(p.faltas, 12);
  EXPECT_EQ(p.usuario, 7);
  EXPECT_EQ(p.origem, 1);
  EXPECT_DOUBLE_EQ(p.afast, 3);  // the leave days stay
  EXPECT_EQ(Recibos(), (std::vector<std::string>{"4:0:0:31/01/2024"}));

  // Once paid before the end of a later run, the lost period is left alone.
  calc_->Container().FDataFinal = pl::EncodeDate(2024, 2, 29);
  Sql("UPDATE PERIODOAQUIS SET DATAFINAL = :F", Dt(2024, 3, 31));
  calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
  EXPECT_EQ(Recibos(), (std::vector<std::string>{"4:0:0:31/01/2024"}));
}

TEST_P(CasosPerdaPeriodoAquis, OnzeFaltasAindaDaoFerias) {
  Falta(1, 10, 10);
  Falta(2, 11, 959);  // not a whole day
  calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
  EXPECT_EQ(Periodo().situacao, 1);
  EXPECT_DOUBLE_EQ(Periodo().faltas, 0);
  EXPECT_TRUE(Recibos().empty());
}

// A lost period whose absences were removed gives vacation again: its
// settlement receipt goes, none is written, the vacation receipt stays.
TEST_P(CasosPerdaPeriodoAquis, PeriodoPerdidoSemFaltasVoltaASituacao1) {
  Sql("UPDATE PERIODOAQUIS SET SITPERIODO = 4, DIASFALTAS = 40");
  for (int tipo : {1, 4})
    Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, "
        "TIPORECIBO, DIASFERIAS, DATAPGTO) VALUES (1, 1, :I, :F, 1, :T, 0, :P)",
        pl::VarArrayOf({Dt(2023, 2, 1), Dt(2024, 1, tipo), tipo, Dt(2024, 3, 1)}));
  Falta(1, 10, 2);
  calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
  EXPECT_EQ(Periodo().situacao, 1);
  EXPECT_DOUBLE_EQ(Periodo().faltas, 2);
  EXPECT_EQ(Recibos(), (std::vector<std::string>{"1:0:0:01/03/2024"}));
}

// A lost period is written again on every run until its settlement is paid
// before the run's end; the reference date is the run's final date.
TEST_P(CasosPerdaPeriodoAquis, PeriodoPerdidoReescritoAteOPagamento) {
  Falta(1, 10, 20);
  Sql("UPDATE PERIODOAQUIS SET SITPERIODO = 4");
  Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, "
      "TIPORECIBO, DIASFERIAS, DATAPGTO) VALUES (1, 1, :I, :F, 1, 4, 0, :P)",
      pl::VarArrayOf({Dt(2023, 2, 1), Dt(2024, 1, 31), Dt(2024, 1, 31)}));
  calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();  // paid on the run's final date: rewritten
  EXPECT_DOUBLE_EQ(Periodo().faltas, 20);
  EXPECT_EQ(Recibos(), (std::vector<std::string>{"4:0:0:31/01/2024"}));
}

// Nothing is read or written outside the companies, kinds, employees and
// situations the check is for.
TEST_P(CasosPerdaPeriodoAquis, ForaDoControleNadaMuda) {
  Falta(1, 10, 20);
  struct TCaso {
    const char* nome;
    int calculoFaltas;
    TnTipoCalculoFolha tipo;
    pl::TDateTime demissao;
    int situacao;
    pl::TDateTime dataFinal;
  };
  const pl::TDateTime fim = pl::EncodeDate(2024, 1, 31);
  const TCaso casos[] = {
      {"empresa sem desconto das faltas", 2, tncfNormal, 0, 1, fim},
      {"empresa com opção 6", 6, tncfNormal, 0, 1, fim},
      {"cálculo de férias", 3, tncfFerias, 0, 1, fim},
      {"rescisão", 3, tncfRescisao, 0, 1, fim},
      {"funcionário demitido", 3, tncfNormal, pl::EncodeDate(2024, 1, 20), 1, fim},
      {"período na situação 2", 3, tncfNormal, 0, 2, fim},
      {"sem período na data", 3, tncfNormal, 0, 1, pl::EncodeDate(2024, 2, 29)},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    Sql("UPDATE PERIODOAQUIS SET SITPERIODO = :S", pl::Variant(k.situacao));
    TCalculoContainer& c = calc_->Container();
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"CALCULOFALTAS"}}, {{1, k.calculoFaltas}});
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FDataDemFunc = k.demissao;
    c.FDataFinal = k.dataFinal;
    calc_->ControlaPerdaPeriodoAquisitivoPorFaltas();
    EXPECT_EQ(Periodo().situacao, k.situacao);
    EXPECT_DOUBLE_EQ(Periodo().faltas, 0);
    EXPECT_TRUE(Recibos().empty());
  }
}

// ---- Vacation events launched as fixed or variable events ---------------------------------

TEST_P(CasosAjustesFerias, EventoDeFeriasNoFixoOuVariavel) {
  fab_.Evento({.Codigo = 20, .Estrutura = "03.01.01.01", .Descricao = "Férias"});
  fab_.Evento({.Codigo = 21, .Estrutura = "01.01.01.01", .Descricao = "Salário"});
  fab_.Periodo({.Codigo = 1, .Compet = pl::EncodeDate(2024, 3, 1)});
  fab_.Periodo({.Codigo = 2, .Compet = pl::EncodeDate(2024, 2, 1)});
  auto fixo = [](int contrato, int evento, pl::Variant inicio, pl::Variant fim) {
    Sql("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
        "COMPETFINAL) "
        "VALUES (1, :F, :E, 1, :I, :T)",
        pl::VarArrayOf({contrato, evento, inicio, fim}));
  };
  auto variavel = [](int contrato, int periodo, int evento) {
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ) "
        "VALUES (1, :F, :P, :E, 1)",
        pl::VarArrayOf({contrato, periodo, evento}));
  };
  fixo(1, 20, Dt(2024, 1, 1), pl::Variant::Null());  // in force
  fixo(2, 20, Dt(2023, 1, 1), Dt(2024, 2, 1));       // ended in February
  fixo(2, 21, Dt(2023, 1, 1), pl::Variant::Null());
  variavel(3, 1, 20);  // launched in March
  variavel(4, 2, 20);  // launched in February
  calc_ = std::make_unique<TmoxOCalculo>();
  TCalculoContainer& c = calc_->Container();
  c.FCodigoEmpresa = 1;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  for (const auto& [contrato, tem] :
       std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}, {4, false}}) {
    c.FCodigoFuncContr = contrato;
    EXPECT_EQ(calc_->TemEventoFeriasNoFixoVar(), tem) << contrato;
  }
}

// ---- Days of salary balance on the termination --------------------------------------------

TEST_P(CasosAjustesFerias, DiasDeSaldoDeSalarioGravadosNaRescisao) {
  for (int complemento : {1, 2})
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) VALUES "
        "(1, 1, :C, :D, 1)",
        pl::VarArrayOf({complemento, Dt(2024, 1, 31)}));
  calc_ = std::make_unique<TmoxOCalculo>();
  TCalculoContainer& c = calc_->Container();
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 1;
  c.FCargaDiaria = 480;
  c.FcurFuncSalario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOSALARIO"}}, {{1, 1, 1}});
  c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"PGTODEMMENS"}}, {{1, 1}});
  c.curSindicato = Cursor({{"C0"}}, {{0}});
  c.FPreCalculo->FHorasSaldoDeSalario = 14400;  // 30 days of 480
  c.FPreCalculo->FHorasFeriasSaldoSalario = 0;
  struct TCaso {
    const char* nome;
    std::string complementar;
    bool professorNovo;
    int esperado1, esperado2;
  };
  const TCaso casos[] = {
      // 31 January: the day's workload is 480 x 30 / 31, 14 400 gives 31 days.
      {"mensalista no dia 31", "1", false, 31, 0},
      {"complemento em texto", " 2 ", false, 0, 31},
      {"professor: os dias da rescisão", "1", true, 12, 0},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    Sql("UPDATE RESCISAO SET DIASSALDOSALARIO = 0");
    std::vector<teste_container::TColuna> colunas;
    for (int i = 0; i < 9; ++i) colunas.push_back({"C" + std::to_string(i)});
    colunas[2].Tipo = pl::ftString;
    colunas[8].Tipo = pl::ftDateTime;
    std::vector<pl::Variant> linha(9, pl::Variant(0));
    linha[0] = 1;
    linha[1] = 1;
    linha[2] = k.complementar;
    linha[3] = 12;
    linha[8] = Dt(2024, 1, 31);
    c.curRescisao = Cursor(colunas, {linha});
    c.FUtilCalcProfNovo = k.professorNovo;
    calc_->AtualizarDiasSaldoDeSalario();
    EXPECT_EQ(Contar("SELECT DIASSALDOSALARIO FROM RESCISAO WHERE COMPLEMENTAR = 1"), k.esperado1);
    EXPECT_EQ(Contar("SELECT DIASSALDOSALARIO FROM RESCISAO WHERE COMPLEMENTAR = 2"), k.esperado2);
  }
}

// ---- Overdue vacation receipts of a termination run ---------------------------------------

// Contract 1 dismissed on `demissao`; overdue receipts of the periods started
// on 10/03/2021 and 10/03/2022, both with the vacation starting on the
// dismissal date, 30 days each. Event 100: termination 1 000.00, receipts
// 600.00 and 399.99; event 200 only in the receipts; event 300 only in the
// older receipt.
class CasosRecibosVencidos : public CasosAjustesFerias {
 protected:
  void Montar(pl::TDateTime demissao) {
    const pl::Variant dem = pl::Variant::FromDate(demissao);
    Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) VALUES "
        "(1, 1, 1, :D, 1)",
        dem);
    for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{100, 1000.00}, {300, 50.00}})
      Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
          "VALOREVENTO) "
          "VALUES (1, 1, 1, :E, :V)",
          pl::VarArrayOf({evento, valor}));
    for (int ano : {2021, 2022}) {
      Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO) "
          "VALUES "
          "(1, 1, :I, :F, 1)",
          pl::VarArrayOf({Dt(ano, 3, 10), Dt(ano + 1, 3, 9)}));
      Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) VALUES (1, 1, :I, :D, 1, :D, 30, 3)",
          pl::VarArrayOf({Dt(ano, 3, 10), dem}));
    }
    auto evento = [&](int ano, int codigo, double valor) {
      Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
          "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, :I, :D, 1, :E, :V)",
          pl::VarArrayOf({Dt(ano, 3, 10), dem, codigo, valor}));
    };
    evento(2021, 100, 600.00);
    evento(2022, 100, 399.99);
    evento(2021, 200, 10.00);
    evento(2022, 200, 20.00);
    evento(2021, 300, 45.00);

    auto calc = std::make_unique<TCalculoVencidosTeste>();
    calc_v_ = calc.get();
    calc_ = std::move(calc);
    TCalculoContainer& c = calc_->Container();
    c.FCodigoTipoCalc = tncfRescisao;
    c.FDataDemFunc = demissao;
    c.FCompet = pl::StartOfTheMonth(demissao);
    c.FDataInicial = pl::StartOfTheMonth(demissao);
    c.FDataFinal = pl::EndOfTheMonth(demissao);
    c.FUtilMemCalc = true;
    c.FcurFuncionario = Cursor({{"IDCALCULO"}, {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}}, {{0, 1, 1}});
    c.curRescisao = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DIASPGTOMES, DIASAVISOPREVIO, "
        "DIASAVISOREAVIDO, "
        "DIASESTABILIDADE, DIASGRATIFICACAO, DATARESC FROM RESCISAO ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR");
    c.curPeriodoAquiVencido = pl::ExecutarSQL(
        "SELECT RF.CODIGOEMPRESA, RF.CODIGOFUNCCONTR, RF.DATAINICIAL, RF.DATAINICIALFERIAS, RF.DIASFERIAS, "
        "RF.SEQRECIBOFERIAS FROM RECIBOFERIAS RF WHERE RF.TIPORECIBO = 3 ORDER BY 1, 2, 3");
    c.FPreCalculo->FHorasSaldoDeSalario = 1200;
    c.FPreCalculo->FHorasFeriasSaldoSalario = 60;
  }
  // Value of an event in the receipt of the period started in `ano`.
  static double Valor(int ano, int evento) {
    auto ds =
        pl::ExecutarSQL("SELECT VALOREVENTO FROM FERIASEVENTO WHERE DATAINICIAL = :I AND CODIGOEVENTO = :E",
                        pl::VarArrayOf({Dt(ano, 3, 10), evento}));
    return ds->IsEmpty() ? -1 : ds->Fields(0)->AsFloat();
  }
  static std::vector<std::string> DatasFinais() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL("SELECT DATAFINALFERIAS FROM RECIBOFERIAS ORDER BY DATAINICIAL");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime()));
    return r;
  }
  TCalculoVencidosTeste* calc_v_ = nullptr;
};

// The period started on 10/03/2022 completes its year on 09/03/2023: it counts
// for a dismissal on 10/03/2023 and not for one on 09/03/2023.
TEST_P(CasosRecibosVencidos, DiasVencidosPeloAnoCompletoAntesDaDemissao) {
  struct TCaso {
    pl::TDateTime demissao;
    double dias;
    const char* fimProvisorio;
  };
  for (const TCaso& k : {TCaso{pl::EncodeDate(2023, 3, 10), 60, "09/04/2023"},
                         TCaso{pl::EncodeDate(2023, 3, 9), 30, "08/04/2023"}}) {
    SCOPED_TRACE(pl::FormatDateTime("dd/mm/yyyy", k.demissao));
    Sql("DELETE FROM FERIASEVENTO");
    Sql("DELETE FROM RECIBOFERIAS");
    Sql("DELETE FROM PERIODOAQUIS");
    Sql("DELETE FROM RESCISAOEVENTO");
    Sql("DELETE FROM RESCISAO");
    Montar(k.demissao);
    calc_->RecalculoReciboFeriasVencidos();
    ASSERT_EQ(calc_v_->visitas.size(), 2u);
    for (const auto& v : calc_v_->visitas) {
      EXPECT_DOUBLE_EQ(v.diasVencidos, k.dias);
      EXPECT_EQ(pl::FormatDateTime("dd/mm/yyyy", v.dataFinalFerias), k.fimProvisorio);  // dismissal + 30 days
      EXPECT_TRUE(v.calculandoRecibo);
      EXPECT_FALSE(v.memoria);
    }
    EXPECT_EQ(calc_v_->visitas[0].inicioPerAquis, pl::EncodeDate(2021, 3, 10));
    EXPECT_EQ(calc_v_->visitas[1].inicioPerAquis, pl::EncodeDate(2022, 3, 10));
    const std::string dem = pl::FormatDateTime("dd/mm/yyyy", k.demissao);
    EXPECT_EQ(DatasFinais(), (std::vector<std::string>{dem, dem}));  // back to the vacation start
  }
}

// The termination's value minus the receipts' sum lands on the latest receipt
// holding the event; an event missing from the termination stays.
TEST_P(CasosRecibosVencidos, RecibosSomamOValorDaRescisao) {
  Montar(pl::EncodeDate(2023, 3, 10));
  calc_->RecalculoReciboFeriasVencidos();
  EXPECT_DOUBLE_EQ(Valor(2021, 100), 600.00);
  EXPECT_DOUBLE_EQ(Valor(2022, 100), 400.00);  // +0.01
  EXPECT_DOUBLE_EQ(Valor(2021, 200), 10.00);
  EXPECT_DOUBLE_EQ(Valor(2022, 200), 20.00);
  EXPECT_DOUBLE_EQ(Valor(2021, 300), 50.00);  // the older receipt, the only one with it
  EXPECT_EQ(Valor(2022, 300), -1);
  EXPECT_EQ(calc_v_->remocoes, 1);
  TCalculoContainer& c = calc_->Container();
  EXPECT_FALSE(c.FCalculandoReciboFeriasResc);
  EXPECT_FALSE(c.FReciboFeriasRescisao);
  EXPECT_TRUE(c.FUtilMemCalc);
  EXPECT_EQ(c.FPreCalculo->FHorasSaldoDeSalario, 1200);
  EXPECT_EQ(c.FPreCalculo->FHorasFeriasSaldoSalario, 60);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
}

// A failure rolls the recalculation back, restores the run's state and reaches
// the caller with the step's words in front, naming the receipt and the
// contract.
TEST_P(CasosRecibosVencidos, FalhaDesfazORecalculo) {
  Montar(pl::EncodeDate(2023, 3, 10));
  calc_v_->falhar = "sem escala";
  calc_->FMensagemTempo = "Tempo";
  std::string erro;
  try {
    calc_->RecalculoReciboFeriasVencidos();
  } catch (const std::exception& e) {
    erro = e.what();
  }
  EXPECT_EQ(
      erro,
      "Ocorreu um erro no Recalculo Recibo Férias Vencidas : Falha ao recalcular o recibo de férias vencidas "
      "do período aquisitivo de 10/03/2021 da rescisão do contrato 1 da empresa 1: sem escala");
  EXPECT_EQ(DatasFinais(), (std::vector<std::string>{"10/03/2023", "10/03/2023"}));
  EXPECT_DOUBLE_EQ(Valor(2022, 100), 399.99);
  TCalculoContainer& c = calc_->Container();
  EXPECT_FALSE(c.FCalculandoReciboFeriasResc);
  EXPECT_FALSE(c.FReciboFeriasRescisao);
  EXPECT_TRUE(c.FUtilMemCalc);
  EXPECT_EQ(calc_->FMensagemTempo.rfind("Tempo\r\n", 0), 0u) << calc_->FMensagemTempo;
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
}

// A termination the loop left as it was (it failed there, or was left out
// for faulty data) keeps its receipts: none is calculated, adjusted or
// dated again.
TEST_P(CasosRecibosVencidos, RescisaoNaoGravadaGuardaOsRecibos) {
  for (bool dados : {false, true}) {
    SCOPED_TRACE(dados ? "falha de dados" : "falha no laço");
    Sql("DELETE FROM FERIASEVENTO");
    Sql("DELETE FROM RECIBOFERIAS");
    Sql("DELETE FROM PERIODOAQUIS");
    Sql("DELETE FROM RESCISAOEVENTO");
    Sql("DELETE FROM RESCISAO");
    Montar(pl::EncodeDate(2023, 3, 10));
    (dados ? calc_->FContratosComFalhaDeDados : calc_->FContratosComFalha).insert({1, 1});
    calc_->RecalculoReciboFeriasVencidos();
    EXPECT_TRUE(calc_v_->visitas.empty());
    EXPECT_DOUBLE_EQ(Valor(2022, 100), 399.99);
    EXPECT_EQ(DatasFinais(), (std::vector<std::string>{"10/03/2023", "10/03/2023"}));
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  }
}

// Simulations do nothing; a complementary termination only moves the progress.
TEST_P(CasosRecibosVencidos, SoNaRescisaoNormal) {
  Montar(pl::EncodeDate(2023, 3, 10));
  TCalculoContainer& c = calc_->Container();
  struct TCaso {
    TnTipoCalculoFolha tipo;
    TnTipoSimulado simulado;
    long long passos;
  };
  for (const TCaso& k : {TCaso{tncfRescisao, tsCalMedia, 0}, TCaso{tncfRescisao, tsRescisaoSimulada, 0},
                         TCaso{tncfRescisaoCompl, tsNenhum, 1}}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FSimulado = k.simulado;
    const long long antes = calc_->FProgresso->Estado().Posicao;
    calc_->RecalculoReciboFeriasVencidos();
    EXPECT_EQ(calc_->FProgresso->Estado().Posicao - antes, k.passos) << k.tipo << " " << k.simulado;
  }
  EXPECT_TRUE(calc_v_->visitas.empty());
  EXPECT_EQ(calc_v_->remocoes, 0);
}

}  // namespace teste
