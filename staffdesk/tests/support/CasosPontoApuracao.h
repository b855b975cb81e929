/*
 * Seeds a week of time-clock data, runs the tally screen on it and compares its three results: the
 * rows in EVENTOVARIAVEL, the message tree and the data sets handed to the report. SetUp lays the
 * rows and then installs the sink; after that Apurar runs the screen and Variaveis reads back the
 * events of contract 1. The class builds on CasosIntermitente, whose SetUp must run first and
 * whose TearDown runs last.
 */
#pragma once
// The hours tally screen over a database: the tally of each employee with a
// time-clock sheet posted as variable events (two tiers of the working-day
// relation), replaced on a second run, zero-minute events left out, the
// list handed to the report and the company without a relation refused.
#include "platform/screens/Saidas.h"
#include "staffdesk/tests/support/CasosIntermitente.h"

namespace teste {

class PontoApuracao : public CasosIntermitente {
 protected:
  // Takes the name and the record counts during the call and keeps no data set pointer, so the
  // tests don't depend on how long those data sets live.
  struct TSink : pl::IReportSink {
    void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& ds) override {
      Nome = std::string(nome);
      for (const auto& [n, d] : ds)
        if (n == "cdsEventos") Eventos = d->RecordCount();
        else if (n == "cdsApuracao") Dias = d->RecordCount();
    }
    std::string Nome;
    // -1 marks a data set the report never received, as distinct from one that came with 0
    // records.
    int Eventos = -1, Dias = -1;
  };

  void SetUp() override {
    CasosIntermitente::SetUp();
    // A skip in the base SetUp doesn't stop this method, so without the return the SQL below would
    // still run.
    if (IsSkipped()) return;
    TFabricaDadosFolha f;
    for (const TEventoTeste& e : {TEventoTeste{101, "01.01.08.01", "Horas Extras 50%", 2, 1, 1},
                                  TEventoTeste{102, "01.01.09.01", "Horas Extras Noturnas", 2, 1, 1},
                                  TEventoTeste{103, "01.01.08.02", "Horas Extras 100%", 2, 1, 1},
                                  TEventoTeste{104, "01.01.09.02", "Horas Extras Noturnas 100%", 2, 1, 1},
                                  TEventoTeste{991, "02.07.01", "Faltas", 2, 3, 1}})
      f.Evento(e);
    Sql("UPDATE EVENTO SET VALORCALCULO = 50 WHERE CODIGOEVENTO = 101");
    Sql("UPDATE CFGEMPRESAMOX SET PONTOTOLERAN = 10, PONTOTOLERANDIA = 600, PONTOCONTROLE = 0 WHERE CODIGOEMPRESA = 1");
    Sql("INSERT INTO PONTORELAC (CODIGOEMPRESA, TIPOHORARIO, EVENTODIURNO1, EVENTONOTURNO1, EVENTODIURNO2, "
        "EVENTONOTURNO2, LIMITE) VALUES (1, 1, 101, 102, 103, 104, 120)");
    Sql("INSERT INTO PONTORELAC (CODIGOEMPRESA, TIPOHORARIO, EVENTODIURNO1, EVENTONOTURNO1, LIMITE) "
        "VALUES (1, 99, 991, 991, 0)");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
        "VALUES (1, 5, 1, DATE '2025-03-01')");
    // Monday 03/03 to Saturday 08/03/2025: contract 1 stays until 19:30 on
    // Monday (150 extra minutes), contract 2 keeps to the schedule; the
    // Saturday row holds no punch.
    for (int contrato : {1, 2}) {
      Sql("INSERT INTO PONTOHORA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) "
          "VALUES (1, :F, DATE '2025-03-03', DATE '2025-03-08')",
          pl::Variant(contrato));
      for (int dia = 3; dia <= 8; ++dia) {
        const bool sabado = dia == 8;
        // Minutes since midnight: 1170 is 19:30 and 1020 is 17:00. A normal day is 480 to 720 plus
        // 780 to 1020, or 240 + 240 = 480 minutes; Monday of contract 1 is 240 + 390 = 630, hence
        // the 150 extra.
        const int saida = contrato == 1 && dia == 3 ? 1170 : 1020;
        Sql("INSERT INTO CONTROLEPONTODET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATA, ENTRADAUM, "
            "SAIDAUM, ENTRADADOIS, SAIDADOIS) VALUES (1, :F, DATE '2025-03-03', DATE '2025-03-08', :D, :A, :B, :C, "
            ":S)",
            pl::VarArrayOf({contrato, pl::Variant::FromDate(D(2025, 3, dia)), sabado ? 0 : 480, sabado ? 0 : 720,
                            sabado ? 0 : 780, sabado ? 0 : saida}));
      }
    }
    pl::SetReportSink(&sink_);
  }
  void TearDown() override {
    // Cleared first because sink_ is a member of this test object and the global pointer would
    // otherwise outlive it.
    pl::SetReportSink(nullptr);
    CasosIntermitente::TearDown();
  }
  static pl::TnResultadoExecucao Apurar() {
    return Rodar("TnmoxDPPontoApuracao", {{"CodigoEmpresa", "1"},
                                          {"CodigoPerCalculo", "5"},
                                          {"DataInicial", "03/03/2025"},
                                          {"DataFinal", "08/03/2025"}});
  }
  // Keyed by event, so two rows of one event would collapse into one entry; the Contar check over
  // the whole table is what catches a leftover row.
  static std::map<int, std::pair<int, double>> Variaveis() {  // event -> (SEQ, reference)
    std::map<int, std::pair<int, double>> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, SEQ, REFEREVENTO, ORIGEMDADO, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 "
        "AND CODIGOPERCALCULO = 5 AND CODIGOFUNCCONTR = 1");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      EXPECT_EQ(ds->Fields(3)->AsInteger(), 1);
      EXPECT_EQ(ds->Fields(4)->AsFloat(), 0);
      r[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsInteger(), ds->Fields(2)->AsFloat()};
    }
    return r;
  }

  TSink sink_;
};

TEST_P(PontoApuracao, LancaEventosESubstituiNaSegundaExecucao) {
  auto r = Apurar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  auto primeira = Variaveis();
  ASSERT_EQ(primeira.size(), 2u) << Arvore(r);  // the second-tier night event got 0 minutes
  // LIMITE is 120, so the 150 extra minutes split into 120 for event 101 and the remaining 30 for
  // event 103.
  EXPECT_EQ(primeira[101].second, 120);
  EXPECT_EQ(primeira[103].second, 30);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 2"), 0);
  EXPECT_TRUE(Tem(r, "Evento: 101 - Horas Extras 50%   - Horas: 2:00")) << Arvore(r);
  EXPECT_TRUE(Tem(r, "Eventos lançados no Cadastro de Eventos Variáveis"));
  EXPECT_TRUE(Tem(r, "Concluído"));
  EXPECT_EQ(sink_.Nome, "nMoxRRPontoEventos");
  EXPECT_EQ(sink_.Eventos, 2);
  EXPECT_EQ(sink_.Dias, 10);  // five working days each, the Saturday of zeros left out

  r = Apurar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto segunda = Variaveis();
  ASSERT_EQ(segunda.size(), 2u);
  EXPECT_EQ(segunda[101].second, 120);
  // Compared with the row of event 103 rather than with its own predecessor, so the new numbers
  // must also lie past that row of the first run.
  EXPECT_GT(segunda[101].first, primeira[103].first) << "a new sequence replaces the earlier row";
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 2);
}

TEST_P(PontoApuracao, SemConfiguracaoDeHorarios) {
  // Removes both the working-day row and the 99 row, which leaves no event to post minutes to.
  Sql("DELETE FROM PONTORELAC");
  auto r = Apurar();
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_TRUE(Tem(r, "necessário ter a Configuração de Horários parametrizada")) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
}

}  // namespace teste
