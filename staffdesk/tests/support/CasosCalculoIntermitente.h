#pragma once
// Intermittent receipts and their calculation: the days of each month of a
// convocation, no second receipt on a second run, the refusal of a worker
// with a later receipt, the run without a payment date, the company taken
// from the selection and the closed eSocial period that stops everything.
#include "staffdesk/histories/nmoxDPCalculoIntermitente.h"
#include "staffdesk/tests/support/CasosIntermitenteCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

// January and February of a convocation from 20/01 to 10/02: 12 and 10 days;
// a second January run adds no receipt and still calculates.
TEST_P(CalculoIntermitente, DiasDeCadaMesEUmReciboSo) {
  Sql("INSERT INTO INTERMITENTEMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, VALOREVENTO, REFEREVENTO) VALUES (1, 1, 1, DATE '2025-01-01', 1, 1, 1, "
      "500, 25)");
  auto r = Calcular({{"Compet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  EXPECT_TRUE(Tem(r, "Cálculo de Intermitente concluído.")) << Arvore(r);
  for (int contrato : {1, 2}) {
    EXPECT_EQ(pl::VarToStr(Recibo(contrato, D(2025, 1, 1), "DIASCALCULO")), "12");
    EXPECT_TRUE(Recibo(contrato, D(2025, 1, 1), "DATAPGTO").IsNull());
    EXPECT_EQ(pl::VarToStr(Recibo(contrato, D(2025, 1, 1), "GEROUTRANSACAOESOCIAL1200")), "0");
    EXPECT_EQ(pl::VarToStr(Recibo(contrato, D(2025, 1, 1), "CODIGOTIPOCALC")), "1");
  }
  // Created with status 1, then calculated by the runner (2).
  EXPECT_EQ(Contar("FUNCCONTRINTERMHSCALC", "COMPET = DATE '2025-01-01' AND SEQRECIBOINTERMITENTE = 1 AND STATUS = 2"),
            2);
  r = Calcular({{"Compet", "02/2025"}, {"DataPgto", "10/02/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(pl::VarToStr(Recibo(1, D(2025, 2, 1), "DIASCALCULO")), "10");
  EXPECT_EQ(Recibo(1, D(2025, 2, 1), "DATAPGTO").AsDateTime(), D(2025, 2, 10));
  r = Calcular({{"Compet", "01/2025"}, {"Recalcular", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Cálculo de Intermitente concluído.")) << Arvore(r);
  EXPECT_EQ(Contar("RECIBOINTERMITENTE", "COMPET = DATE '2025-01-01'"), 2);
  EXPECT_EQ(Contar("RECIBOINTERMITENTE"), 4);
}

// A recalculation replaces what the first calculation recorded (a value
// changed since is gone), nothing doubled; the first one, with nothing to
// remove, records the same rows.
TEST_P(CalculoIntermitente, RecalculoSubstituiOsResultados) {
  Sql("INSERT INTO INTERMITENTEMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, "
      "SEQRECIBOINTERMITENTE, CODIGOEVENTO, VALOREVENTO, REFEREVENTO) VALUES (1, 1, 1, DATE '2025-01-01', 1, 1, 1, "
      "500, 25)");
  auto r = Calcular({{"Compet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  const int eventos = Contar("INTERMITENTEEVENTO"), dias = Contar("DIATRABINTERMITENTEDET");
  ASSERT_GT(eventos, 0);
  Sql("UPDATE INTERMITENTEEVENTO SET VALOREVENTO = 999999 WHERE CODIGOFUNCCONTR = 1");
  Sql("UPDATE FUNCCONTRINTERMHSCALC SET STATUS = 1");
  r = Calcular({{"Compet", "01/2025"}, {"Recalcular", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  EXPECT_EQ(Contar("INTERMITENTEEVENTO"), eventos);
  EXPECT_EQ(Contar("INTERMITENTEEVENTO", "VALOREVENTO = 999999"), 0);
  EXPECT_EQ(Contar("DIATRABINTERMITENTEDET"), dias);
  EXPECT_EQ(Contar("FUNCCONTRINTERMHSCALC", "COMPET = DATE '2025-01-01' AND STATUS = 2"), 2);
}

// A worker with a receipt of a convocation that starts later gets no
// receipt and is listed; the other worker gets his.
TEST_P(CalculoIntermitente, ReciboPosteriorRecusa) {
  Convocacao(3, D(2025, 2, 1), D(2025, 2, 28));
  Vinculo(1, 3);
  Sql("INSERT INTO RECIBOINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, "
      "SEQRECIBOINTERMITENTE, CODIGOTIPOCALC, DIASCALCULO) VALUES (1, 1, 3, DATE '2025-02-01', 1, 1, 28)");
  auto r = Calcular({{"Compet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Ocorrencias(r, "Existe Recibo com Data Inicial Superior a este Recibo, Verifique!"), 1) << Arvore(r);
  EXPECT_TRUE(Recibo(1, D(2025, 1, 1), "DIASCALCULO").IsEmpty());
  EXPECT_EQ(pl::VarToStr(Recibo(2, D(2025, 1, 1), "DIASCALCULO")), "12");
}

// An empty company is taken from the module's selection.
TEST_P(CalculoIntermitente, EmpresaDaSelecao) {
  auto r = Rodar("TnmoxDPCalculoIntermitente", {{"CodigoConvocacao", "1"}, {"Compet", "01/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  EXPECT_EQ(Contar("RECIBOINTERMITENTE", "CODIGOEMPRESA = 1"), 2);
}

// A closed eSocial period stops the run before any receipt.
TEST_P(CalculoIntermitente, PeriodoESocialFechadoParaAntes) {
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
      "VALUES (1, 11, 'S-1299', 8, 1)");
  Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
      "VALUES (1, 11, DATE '2025-01-01', 1)");
  auto r = Calcular({{"Compet", "01/2025"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "está fechado (S-1299 enviado)")) << r.Mensagem;
  EXPECT_EQ(Contar("RECIBOINTERMITENTE"), 0);
  EXPECT_EQ(Contar("FUNCCONTRINTERMHSCALC"), 0);
}

// The panel follows the convocation: one inside a month fixes the
// competence; across months, the payment date is required in the last one.
TEST_P(CalculoIntermitente, PainelSegueAConvocacao) {
  Convocacao(4, D(2025, 3, 5), D(2025, 3, 20));
  auto* tela = static_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnmoxDPCalculoIntermitente", nullptr, "Painel"));
  struct TLiberar {
    ~TLiberar() { pl::DestruirDM("TnmoxDPCalculoIntermitente", "Painel"); }
  } liberar;
  tela->Item("CodigoConvocacao").SetValue("4");
  EXPECT_FALSE(tela->EdEnabledField("Compet"));
  EXPECT_EQ(tela->Item("Compet").GetAsDate(), D(2025, 3, 1));
  tela->Item("Compet").SetValue("03/2025");
  EXPECT_FALSE(tela->Item("DataPgto").Requerid);
  tela->Item("CodigoConvocacao").SetValue("1");
  EXPECT_TRUE(tela->EdEnabledField("Compet"));
  tela->Item("Compet").SetValue("02/2025");
  EXPECT_TRUE(tela->Item("DataPgto").Requerid);
  tela->Item("Compet").SetValue("01/2025");
  EXPECT_FALSE(tela->Item("DataPgto").Requerid);
}

// Without a payment date the runner takes each receipt's own; with one, the
// common date.
TEST_P(CalculoIntermitente, DataDePagamentoIndividualSemDataComum) {
  for (const char* pgto : {"", "31/01/2025"}) {
    auto* tela = static_cast<staffdesk::TnmoxDPCalculoIntermitente*>(
        pl::CriarDM("TnmoxDPCalculoIntermitente", nullptr, "Pgto"));
    struct TLiberar {
      ~TLiberar() { pl::DestruirDM("TnmoxDPCalculoIntermitente", "Pgto"); }
    } liberar;
    tela->Item("CodigoEmpresa").SetValue("1");
    tela->Item("CodigoConvocacao").SetValue("1");
    tela->Item("Compet").SetValue("01/2025");
    tela->Item("DataPgto").SetValue(pgto);
    tela->Executar();
    ASSERT_NE(tela->Calculo(), nullptr);
    EXPECT_EQ(tela->Calculo()->InformarDataPgtoIndividualInterm, *pgto == 0) << pgto;
    EXPECT_EQ(tela->Calculo()->DataPgto, *pgto == 0 ? 0 : D(2025, 1, 31));
    EXPECT_EQ(tela->Calculo()->CodigoTipoCalc, tncfIntermitenteMensal);
    EXPECT_EQ(tela->Calculo()->CodigoConvocacao, 1);
  }
}

}  // namespace teste
