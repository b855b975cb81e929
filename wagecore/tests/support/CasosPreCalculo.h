/*
 * Checks how the pre-calculation turns stored schedules into one entry per day and into the
 * month's hour loads. Escalas writes the schedule rows, Calculo then builds a run that loads them
 * through its own cursors, and the test calls the pre-calculation on that run and reads the
 * entries back by date. Rows must be written before Calculo, because the cursors are loaded inside
 * it. Loads and hours are in minutes, so 13 200 is 220 hours.
 */
#pragma once
// The pre-calculation's schedule window over the cursors the run loads from
// the database (schedules, their days, time tables kept as times of day,
// holidays), run unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosPreCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  }
  // The run is released first, while the connection that filled its cursors is still open; the
  // connection closes before the database object goes.
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  static pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

  // Time tables 1 (08:00-12:00, 13:00-17:00), 2 (day off) and 3 (weekly
  // rest); schedules 1 (13 200 a month) and 2 (10 800) of a week from
  // 2024-01-01 with the holiday table 4; contract 1 on schedule 1, then on
  // schedule 2 from 11 March; a holiday on Wednesday 13 March.
  void Escalas() {
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (2, 2)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (3, 5)");
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (1, 1, '08:00:00', "
        "'12:00:00')");
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (1, 2, '13:00:00', "
        "'17:00:00')");
    for (int escala : {1, 2}) {
      // Each daily load is the monthly one over 30 days: 13 200 / 30 = 440 and 10 800 / 30 = 360.
      // Code 4 ties both schedules to the FERIADO row inserted below.
      Sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL, CARGAHORDIARIA, TABELAFERIADO, CODIGOTABFERIADO) "
          "VALUES (:E, :M, :D, 1, 4)",
          pl::VarArrayOf({escala, escala == 1 ? 13200 : 10800, escala == 1 ? 440 : 360}));
      // 2024-01-01 is a Monday, so i from 0 to 4 gives the working days time table 1, Saturday
      // takes 2 and Sunday 3. Only this one week is stored; the days of March are expected to
      // repeat it.
      for (int i = 0; i < 7; ++i)
        Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (:E, :D, :H, 1)",
            pl::VarArrayOf({escala, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1) + i), i < 5 ? 1 : (i == 5 ? 2 : 3)}));
    }
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 1)",
        Dia(2024, 1, 1));
    // Neither row has an end date: the later start is what ends schedule 1, whose last day is 10
    // March.
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 2)",
        Dia(2024, 3, 11));
    Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (4, :D)", Dia(2024, 3, 13));
  }

  // A monthly run of March 2024 for contract 1 with the schedule cursors
  // loaded from the database and the other inputs in memory.
  TmoxOCalculo& Calculo() {
    // The fixture owns the run, so the returned reference lasts until TearDown or another call. A
    // second call in the same test would also insert the CLCFOLHA row again.
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 1;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    c.FEmpresas = "1";
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 1;
    // The row carries the same id as FIDCalculo and names the one contract of this run.
    Sql("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, 1, 1)");
    calculo_->InstanciarSQLCursores();
    TnMoxCalculoSQLCursores& s = *calculo_->CalculoSQLCursores;
    c.FcurEscala = calculo_->ExecutarSQLTemp(s.PegarSQLCursorEscala(), "Escala", pl::Variant(), true, false, {});
    c.FcurFuncEscala =
        calculo_->ExecutarSQLTemp(s.PegarSQLCursorFuncEscala(), "FuncEscala", pl::Variant(), true, false, {});
    calculo_->CarregarCursorHorario();
    calculo_->CarregarCursorFeriado();
    // From here on the inputs come from memory, so the test depends on the database only for the
    // schedule, time table and holiday data.
    c.FcurFuncionario = teste_precalculo::Funcionario(pl::EncodeDate(2020, 1, 6));
    c.FcurFuncSalario = teste_precalculo::Salario(1);
    c.FcurCfgEmpresaMox = teste_precalculo::CfgEmpresa({});
    c.curSindicato = teste_precalculo::Sindicato(1320, 300);
    c.FcurSituacao = teste_precalculo::Situacao({{1, "01"}});
    c.FcurAfastamento = teste_precalculo::Afastamento({});
    return *calculo_;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  // Declared after db_, so it is destroyed before it even without TearDown.
  std::unique_ptr<TmoxOCalculo> calculo_;
};

TEST_P(CasosPreCalculo, JanelaDaEscalaSobreOsCursoresDoBanco) {
  Escalas();
  TCalculoContainer& c = Calculo().Container();
  TmoxOPreCalculo& pre = *c.FPreCalculo;
  // The variables are initialised before CriarEscala builds the window; both take the same
  // contract schedule cursor.
  pre.IniciarVariaveis(c.FcurFuncEscala.get());
  pre.CriarEscala(c.FcurFuncEscala.get());
  // Entries are found through DiaProporcionalEscala, not by day number, so the test does not
  // assume where the window starts. The reference points into FEscala and holds only while that is
  // not rebuilt.
  auto dia = [&](int d) -> const TmoxOPreCalculo::TDadosEscala& {
    return pre.FEscala[static_cast<std::size_t>(pre.DiaProporcionalEscala(pl::EncodeDate(2024, 3, d)))];
  };
  EXPECT_EQ(dia(5).TipoHorario, thNormal);
  // Worked time comes from the time table, 4 + 4 hours = 480 minutes, and differs from the
  // schedule's daily load of 440.
  EXPECT_EQ(dia(5).HorasDiurnas, 480);
  EXPECT_EQ(dia(5).CodigoEscala, 1);
  EXPECT_EQ(dia(5).CargaDiaria, 440);
  EXPECT_EQ(dia(9).TipoHorario, thFolga);
  EXPECT_EQ(dia(10).TipoHorario, thDomingo);
  EXPECT_EQ(dia(12).CodigoEscala, 2);
  EXPECT_EQ(dia(12).CargaDiaria, 360);
  // 13 March is a Wednesday with time table 1 in the week; the holiday overrides it.
  EXPECT_EQ(dia(13).TipoHorario, thFeriado);
  EXPECT_EQ(c.FCargaDiaria, 360);
  EXPECT_TRUE(c.FTrocouEscalaCompet);
  // 10 days of 13 200 and 20 of 10 800 over 30 base days.
  EXPECT_EQ(pre.FCargaIdeal, 4400 + 7200);
  // The monthly load is that of the schedule in force at the end of the month, not the 11 600 of
  // the proportional sum above.
  pre.CalcularCargaHoraMensal();
  EXPECT_EQ(pre.FCargaHoraMensal, 10800);
}

}  // namespace teste
