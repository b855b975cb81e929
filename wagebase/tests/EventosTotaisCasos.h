#pragma once
// The payslip content of a contract (events, totals, bases, health-plan
// detail lines, messages) and the event-reference formatter, on Firebird and
// on PostgreSQL.
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

TEST_P(EventosTotais, ReferenceTextByTheEventsKind) {
  TmoxOMascEvento m;
  m.SetCodigoEmpresa(1);
  EXPECT_EQ(m.GetReferEventEx(1, 1, 13200, false), "220:00");  // hours held in minutes
  EXPECT_EQ(m.GetReferEventEx(1, 1, 90, true), "01:30 hs");
  EXPECT_EQ(m.GetReferEventEx(1, 10, 12.5, true), "12,50 %");  // percentage
  EXPECT_EQ(m.GetReferEventEx(1, 10, 7.5, false), "7,50");
  EXPECT_EQ(m.GetReferEventEx(1, 4, 30, true), "30");  // days: the plain number
  EXPECT_EQ(m.GetReferEventEx(1, 4, 2.5, true), "2,5");
  EXPECT_EQ(m.GetReferEventEx(1, 999, 3, true), "3");  // not in the register
  EXPECT_EQ(m.GetReferEventExMask(1, 1, 0, true), "hh:nn");
  EXPECT_EQ(m.GetReferEventExMask(1, 4, 0, true), "1");
  EXPECT_EQ(m.GetReferEventExMask(1, 10, 0, true), "1");
  EXPECT_EQ(m.GetReferEventEx(1, 15, 2, true), "2");  // a value reference

  // A company that shows hours in hundredths.
  Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({2, "Empresa Dois"}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, HORACENT", pl::VarArrayOf({2, "1"}));
  EXPECT_EQ(m.GetReferEventEx(2, 1, 1, 13230, true), "220,50 hs");
  EXPECT_EQ(m.GetReferEventExMask(2, 1, 1, 0, true), "hh,cc");
  EXPECT_EQ(m.GetReferEventEx(1, 1, 13230, false), "220:30");
}

TEST_P(EventosTotais, TotalsBasesAndListedEvents) {
  Calc(1, 5002, 3000, 3000);
  Calc(1, 5020, 2500, 2);  // base: IR dependants
  Calc(1, 5022, 3100);
  Calc(1, 1, 3000, 0, 13200);
  Calc(1, 4, 100, 0, 2);  // family allowance, type 4
  Calc(1, 10, 90, 1000);
  Calc(1, 11, 30, 1500);
  Calc(1, 12, 10, 100);
  Calc(1, 13, 20, 200);
  Calc(1, 14, 5, 700);
  Calc(1, 15, 60, 2400);
  Calc(1, 16, 240, 3000);
  Inserir("IMPOSTOCALCULO",
          "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM, VALORFGTS13",
          pl::VarArrayOf({1, 10, 1, 1, 240.0, 0.0}));

  TnMoxOEventosTotais t(toeCodigo);
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_DOUBLE_EQ(t.ValorSalario, 3000);
  EXPECT_DOUBLE_EQ(t.ValorLiquido, 2500);
  EXPECT_EQ(t.DependIR, 2);
  EXPECT_EQ(t.DependSalFam, 2);
  EXPECT_DOUBLE_EQ(t.BaseINSSNorm1, 1500);  // the larger of 1000 and 1500
  EXPECT_DOUBLE_EQ(t.BaseINSSNorm2, 300);   // 100 + 200
  EXPECT_DOUBLE_EQ(t.BaseINSSTotal, 1800);
  EXPECT_DOUBLE_EQ(t.BaseINSS13, 0);  // not a 13th-salary calculation
  EXPECT_DOUBLE_EQ(t.ValorINSS, 155);
  EXPECT_DOUBLE_EQ(t.BaseIRRFNorm, 2400);
  EXPECT_DOUBLE_EQ(t.ValorIRRF, 60);
  EXPECT_DOUBLE_EQ(t.BaseFGTSNorm, 3000);
  EXPECT_DOUBLE_EQ(t.ValorOutros, 340);  // type 4: family allowance and FGTS
  EXPECT_DOUBLE_EQ(t.ValorFGTS, 240);
  EXPECT_DOUBLE_EQ(t.ValorTotal, 3100 + 240 + 155);
  // Codes of 5000 and above never listed; type 4 only when asked for.
  EXPECT_EQ(Codigos(t.ListProv()), (std::vector<int>{1}));
  EXPECT_EQ(Codigos(t.ListDesc()), (std::vector<int>{10, 11, 12, 13, 14, 15}));
  EXPECT_TRUE(t.ListEventos().empty());
  EXPECT_EQ(t.MapFunc().NomeFunc->AsString(), "Ana");
  EXPECT_EQ(t.MapFunc().DescrCargo->AsString(), "Analista");

  t.TipoEvento = "4";
  t.SepararProvDesc = false;
  t.Ordem = toeDescricao;
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_EQ(Codigos(t.ListEventos()), (std::vector<int>{16, 1, 10, 14, 11, 12, 13, 15, 4}));
  EXPECT_TRUE(t.ListProv().empty());
  const TnEvento& h = *t.ListEventos()[1];
  EXPECT_EQ(h.DescrEvento, "Horas normais");
  EXPECT_DOUBLE_EQ(h.ReferEvento, 13200);
  EXPECT_EQ(h.Referencia, 1);

  // Extra types go to the deductions.
  t.SepararProvDesc = true;
  t.Ordem = toeTipoCodigo;
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_EQ(Codigos(t.ListDesc()), (std::vector<int>{10, 11, 12, 13, 14, 15, 4, 16}));
}

// The period read at once: each contract reads as its own query would, other
// periods and a contract with two employee rows are still queried alone, and
// a row written after the read is seen only by the next read.
TEST_P(EventosTotais, PeriodReadAtOnceGivesEachContractsOwnResults) {
  Calc(1, 5002, 3000, 3000);
  Calc(1, 1, 3000, 0, 13200);
  Calc(1, 10, 90, 1000);
  Calc(1, 15, 60, 2400);
  Calc(2, 2, 100, 0, 60);
  Calc(2, 3, 300, 0, 120);
  Calc(2, 14, 50, 700, 0, 20);
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM, VALORFGTS13",
          pl::VarArrayOf({1, 10, 1, 1, 200.0, 0.0}));
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM, VALORFGTS13",
          pl::VarArrayOf({1, 10, 1, 2, 40.0, 5.0}));
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM",
          pl::VarArrayOf({1, 20, 2, 1, 80.0}));
  struct Caso {
    int contrato, periodo;
    bool temFunc;
    std::string nome;
    double salario, fgts, inss, irrf;
    std::vector<int> prov, desc;
  };
  const Caso casos[] = {
      {1, 10, true, "Ana", 3000, 245, 90, 60, {1}, {10, 15}},
      {2, 10, true, "Bruno", 1234, 0, 0, 0, {2, 3}, {}},
      {3, 10, false, "", 0, 0, 0, 0, {}, {}},
      {2, 20, true, "Bruno", 0, 80, 50, 0, {}, {14}},  // another period: queried
      {1, 10, true, "Ana", 3000, 245, 90, 60, {1}, {10, 15}},
  };
  TnMoxOEventosTotais t(toeTipoCodigo);
  t.CalcMediaSal = tncNaoCalcular;
  t.LerPeriodo(1, 10);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.contrato) + "/" + std::to_string(c.periodo));
    t.ProcessarCalculo(1, c.contrato, c.periodo);
    ASSERT_EQ(t.TemFunc(), c.temFunc);
    if (c.temFunc) {
      EXPECT_EQ(t.MapFunc().NomeFunc->AsString(), c.nome);
    }
    EXPECT_DOUBLE_EQ(t.ValorSalario, c.salario);
    EXPECT_DOUBLE_EQ(t.ValorFGTS, c.fgts);
    EXPECT_DOUBLE_EQ(t.ValorINSS, c.inss);
    EXPECT_DOUBLE_EQ(t.ValorIRRF, c.irrf);
    EXPECT_EQ(Codigos(t.ListProv()), c.prov);
    EXPECT_EQ(Codigos(t.ListDesc()), c.desc);
  }

  // Written after the read: not seen until the period is read again.
  Calc(1, 11, 30, 1500);
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_EQ(Codigos(t.ListDesc()), (std::vector<int>{10, 15}));
  t.LerPeriodo(1, 10);
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_EQ(Codigos(t.ListDesc()), (std::vector<int>{10, 11, 15}));
  EXPECT_DOUBLE_EQ(t.ValorINSS, 120);

  // Two union rows in force give contract 2 two employee rows: queried alone, as before.
  Inserir("SINDCONVENCAO", "CODIGOSIND, DATAEFEITO, TIPOQUEBRACAIXA", pl::VarArrayOf({5, D(2020, 1, 1), 1}));
  Inserir("SINDCONVENCAO", "CODIGOSIND, DATAEFEITO, TIPOQUEBRACAIXA", pl::VarArrayOf({5, D(2024, 1, 1), 2}));
  pl::ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET CODIGOSIND = 5 WHERE CODIGOFUNCCONTR = 2");
  t.LerPeriodo(1, 10);
  t.ProcessarCalculo(1, 2, 10);
  ASSERT_TRUE(t.TemFunc());
  EXPECT_EQ(t.MapFunc().NomeFunc->AsString(), "Bruno");
  EXPECT_EQ(Codigos(t.ListProv()), (std::vector<int>{2, 3}));
  // Forgotten: contract by contract again, the same results.
  t.EsquecerPeriodo();
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_EQ(Codigos(t.ListDesc()), (std::vector<int>{10, 11, 15}));
}

TEST_P(EventosTotais, ThirteenthSalaryKeepsOnlyItsOwnINSSBase) {
  Calc(1, 10, 90, 1000, 0, 20);
  Calc(1, 14, 50, 700, 0, 20);
  TnMoxOEventosTotais t(toeCodigo);
  t.ProcessarCalculo(1, 1, 20);
  EXPECT_DOUBLE_EQ(t.BaseINSSTotal, 0);
  EXPECT_DOUBLE_EQ(t.BaseINSS13, 700);
  EXPECT_DOUBLE_EQ(t.ValorINSS, 140);
}

TEST_P(EventosTotais, PayeeWithoutEventsGetsZerosAndStillItsFgtsAndMessage) {
  Calc(1, 1, 3000);
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM",
          pl::VarArrayOf({1, 20, 1, 1, 80.0}));
  TnMoxOEventosTotais t(toeCodigo);
  t.ProcessarCalculo(1, 1, 10);
  ASSERT_EQ(t.ListProv().size(), 1u);
  t.ProcessarCalculo(1, 1, 20);  // the results of the last call are replaced
  EXPECT_TRUE(t.ListProv().empty());
  EXPECT_DOUBLE_EQ(t.ValorFGTS, 80);
  EXPECT_DOUBLE_EQ(t.ValorTotal, 80);
  // Born in July, competence June: the message of the coming month.
  EXPECT_EQ(t.ListMensagem(), (std::vector<std::string>{"Parabéns! Feliz Aniversário 15/07"}));
  // Born in the competence month: none.
  t.ProcessarCalculo(1, 2, 20);
  EXPECT_TRUE(t.ListMensagem().empty());
  // No employee row at all.
  t.ProcessarCalculo(1, 3, 10);
  EXPECT_FALSE(t.TemFunc());
  EXPECT_DOUBLE_EQ(t.ValorSalario, 0);
  EXPECT_TRUE(t.ListMensagem().empty());
}

TEST_P(EventosTotais, TeacherSalaryByMode) {
  Calc(2, 2, 100, 0, 60);
  Calc(2, 3, 300, 0, 120);
  struct Caso {
    TnCalcMediaSal modo;
    double salario;
  } casos[] = {{tncMaior, 150}, {tncMenor, 100}, {tncMedia, 400.0 / 180.0 * 60}, {tncNaoCalcular, 1234}};
  TnMoxOEventosTotais t(toeCodigo);
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    t.CalcMediaSal = c.modo;
    t.ProcessarCalculo(1, 2, 10);
    EXPECT_NEAR(t.ValorSalario, c.salario, 1e-9);
  }
}

TEST_P(EventosTotais, TeacherHourValueInThirteenthSalary) {
  Inserir("FUNCAULA", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA",
          pl::VarArrayOf({1, 2, 1, D(2024, 1, 1), 30.0}));
  Inserir("FUNCAULA", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA",
          pl::VarArrayOf({1, 2, 2, D(2024, 1, 1), 50.0}));
  Inserir("FUNCAULA", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA",
          pl::VarArrayOf({1, 2, 2, D(2026, 1, 1), 90.0}));  // not yet in force
  TnMoxOEventosTotais t(toeCodigo);
  const std::pair<TnCalcMediaSal, double> casos[] = {
      {tncMenor, 30}, {tncMaior, 50}, {tncMedia, 40}, {tncNaoCalcular, 0}};
  for (const auto& [modo, valor] : casos) {
    t.CalcMediaSal = modo;
    t.ProcessarCalculo(1, 2, 20);
    EXPECT_DOUBLE_EQ(t.ValorSalario, valor) << static_cast<int>(modo);
  }
  // Without values of its own: the education grade's.
  pl::ExecutarSQLDireto("DELETE FROM FUNCAULA");
  Inserir("HORAAULA", "CODIGOTIPOAULA, GRAUINSTR, DATAINICIAL, VALORHORA",
          pl::VarArrayOf({1, "07", D(2024, 1, 1), 22.0}));
  t.CalcMediaSal = tncMaior;
  t.ProcessarCalculo(1, 2, 20);
  EXPECT_DOUBLE_EQ(t.ValorSalario, 22);
}

TEST_P(EventosTotais, HealthPlanDetailLines) {
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({7, "Operadora A"}));
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({8, "Operadora B"}));
  Inserir("DEPENDENTE", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND",
          pl::VarArrayOf({1, 1, 1, "Filho"}));
  Calc(1, 20, 175, 0, 1);
  PlanoSaude(1, 7, 0, 100);
  PlanoSaude(2, 7, 1, 50);
  PlanoSaude(3, 8, 0, 25);
  PlanoSaude(4, 8, 1, 0);                   // no amount: skipped
  PlanoSaude(5, 8, 0, 40, D(2025, 6, 21));  // a vacation row: not of this event's family
  TnMoxOEventosTotais t(toeCodigo);

  t.ProcessarCalculo(1, 1, 10);  // detail 1: none
  ASSERT_EQ(t.ListDesc().size(), 1u);
  EXPECT_TRUE(t.ListDesc()[0]->Detalhes.empty());

  struct Linha {
    int seq;
    std::string descr, refer;
    double valor;
  };
  auto linhas = [&] {
    std::vector<Linha> r;
    for (auto& d : t.ListDesc()[0]->Detalhes)
      r.push_back({d->Sequencia, d->Descricao, d->Referencia, d->Valor});
    return r;
  };
  auto igual = [](const std::vector<Linha>& a, const std::vector<Linha>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].seq != b[i].seq || a[i].descr != b[i].descr || a[i].refer != b[i].refer ||
          a[i].valor != b[i].valor)
        return false;
    return true;
  };

  t.DetPlanoSaude = 4;
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_TRUE(igual(linhas(), {{0, "Operadora A", "", 0},
                               {1, "Ana", "1", 100},
                               {2, "Filho", "1", 50},
                               {0, "Operadora B", "", 0},
                               {1, "Ana", "1", 25}}));

  t.DetPlanoSaude = 2;
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_TRUE(igual(linhas(), {{1, "Operadora A", "1", 150}, {2, "Operadora B", "1", 25}}));

  t.DetPlanoSaude = 3;
  t.ProcessarCalculo(1, 1, 10);
  EXPECT_TRUE(igual(linhas(), {{1, "Ana/Operadora A", "1", 100},
                               {2, "Dependentes/Operadora A", "1", 50},
                               {3, "Ana/Operadora B", "1", 25}}));
}

TEST_P(EventosTotais, HealthPlanVacationRowsProratedToThePeriod) {
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({7, "Operadora A"}));
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DIASFERIAS, DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), 1, D(2025, 7, 20), 30.0, D(2025, 6, 19)}));
  Calc(1, 21, 100, 0, 10);
  PlanoSaude(1, 7, 0, 300, D(2025, 6, 21), 1);
  PlanoSaude(2, 7, 0, 999, pl::Variant(), 1);  // the monthly row: other family
  TnMoxOEventosTotais t(toeCodigo);
  t.DetPlanoSaude = 4;
  t.ProcessarCalculo(1, 1, 10);
  ASSERT_EQ(t.ListDesc().size(), 1u);
  const auto& d = t.ListDesc()[0]->Detalhes;
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1]->Referencia, "10 Dias");  // 21 to 30 June of 30 days
  EXPECT_NEAR(d[1]->Valor, 100, 1e-9);
}

TEST_P(EventosTotais, VacationReceipt) {
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
  for (int seq : {1, 2})
    Inserir(
        "RECIBOFERIAS",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
        "DATAPGTO",
        pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), seq, D(2025, 7, 20), D(2025, 6, 19)}));
  auto fe = [](int seq, int ev, double valor) {
    Inserir("FERIASEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
            "VALOREVENTO, BASEEVENTO",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), seq, ev, valor, 0.0}));
  };
  fe(1, 1, 4000);
  fe(1, 5020, 3500);
  fe(1, 10, 0);   // no value: not read
  fe(2, 15, 70);  // a second receipt: not this payslip's
  TnMoxOEventosTotais t(toeCodigo);
  t.ProcessarFerias(1, 1, D(2025, 7, 1).AsDateTime(), D(2025, 7, 31).AsDateTime(),
                    D(2025, 6, 21).AsDateTime());
  EXPECT_EQ(Codigos(t.ListProv()), (std::vector<int>{1}));
  EXPECT_TRUE(t.ListDesc().empty());
  EXPECT_DOUBLE_EQ(t.ValorLiquido, 3500);
  EXPECT_EQ(t.MapFunc().NomeFunc->AsString(), "Ana");  // the period paid on 04/07
  EXPECT_EQ(t.DataIniPerAquis, pl::EncodeDate(2024, 1, 1));
  EXPECT_EQ(t.DataFinPerAquis, pl::EncodeDate(2024, 12, 31));
  EXPECT_EQ(t.DataInicialGozo, pl::EncodeDate(2025, 6, 21));
  EXPECT_EQ(t.DataFinalGozo, pl::EncodeDate(2025, 7, 20));
  EXPECT_EQ(t.DataRetornoFer, pl::EncodeDate(2025, 7, 21));
  // Another vacation start: no receipt, dates 0.
  t.ProcessarFerias(1, 1, D(2025, 7, 1).AsDateTime(), D(2025, 7, 31).AsDateTime(),
                    D(2025, 8, 1).AsDateTime());
  EXPECT_EQ(t.DataInicialGozo, 0);
  EXPECT_TRUE(t.ListProv().empty());
}

}  // namespace teste_regras
