/*
 * Checks three recordings of TmoxOCalculo against a test database: fixed-event history,
 * health-plan charges and vacation discount events. A case sets the payroll state through c, which
 * refers to the container inside calc, calls a recording method on calc and reads the tables back.
 * Two small procedure classes are placed in ListaSOUS to supply the health-plan items and the
 * vacation share that the recordings ask for. CasosFeriasEvDcto builds on the same state and adds
 * two vacation receipts. Both fixtures are parameterised by database type and are instantiated
 * separately by an including source file.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the fixed events kept
// for a calculated competence and the health-plan charges of an employee.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/PlanoSaudeApoio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoFeriasEvDcto.h"
#include "wagecore/results/nmoxOGravacaoPlanoSaude.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// The health-plan procedure's manager.
class TProcedPlanoSaudeTeste : public TmoxOProcedBase, public TnGerentePlanoSaudeProced {
 public:
  // Hands out the member itself by reference, so a case can fill the items beforehand and see
  // afterwards whether the recording emptied them.
  TGerentePlanoSaude& GerentePlanoSaude() override { return gerente; }
  TGerentePlanoSaude gerente;
};

// The vacation procedure: the part of net event 5042 for the first receipt.
class TProcedFeriasTeste : public TmoxOProcedBase, public TnCalculaValorPropFerias {
 public:
  // Adds an entry with class type 0, base 80, reference 0 and value 80 for the event asked for. It
  // reads the first receipt without a check, so Container must be set and FDadosFeriasRecibo must
  // not be empty.
  void CalcularValorPropFerias(int codigoEvento) override {
    Container->FFeriasEvDcto.push_back(std::make_unique<TDadosFeriasEvDcto>(
        *Container->FDadosFeriasRecibo[0], Container->FCodigoPerCalc, codigoEvento, 0, 80, 0, 80));
  }
};

class CasosGravacaoHistorico : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // Leaves only this SetUp. A derived fixture that goes on after calling it has to test db_ for
    // itself.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    // The pass with processes is the starting state; cases that need the other pass turn it off
    // themselves.
    c.FCalculoComProcessos = true;
    c.FCompet = EncodeDate(2024, 3, 1);
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    c.FDataPgto = EncodeDate(2024, 4, 5);
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  // The condition is pasted into the statement as it stands, so it must be valid SQL on both
  // databases. The default 1 = 1 counts the whole table.
  static int Contar(const std::string& tabela, const std::string& condicao = "1 = 1") {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela + " WHERE " + condicao)
        ->FieldByName("N")
        ->AsInteger();
  }
  // Runs one recording in its own committed transaction, so repeated calls behave like separate
  // employees or periods, and later counts see their rows.
  void GravarHistorico() {
    auto* con = pl::nDMConexao();
    con->StartTransaction(1);
    calc.GravarHistEventoFixos();
    con->Commit(1);
  }
  // Registers a ready procedure instance under the name moxOProced068 and gives contract 7 a
  // health-plan row. The returned reference stays valid after the moves, because they pass on
  // ownership of the object without relocating it; it lasts as long as the entry in ListaSOUS.
  TGerentePlanoSaude& PlanoSaude() {
    auto item = std::make_unique<TDadoProced>("moxOProced068");
    auto proced = std::make_unique<TProcedPlanoSaudeTeste>();
    TGerentePlanoSaude& g = proced->gerente;
    item->Instancia = std::move(proced);
    calc.ListaSOUS.push_back(std::move(item));
    c.FcurFuncPlanoSaude = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}}, {{1, 7}});
    return g;
  }
  // Charges as "dependant:kind:value:benefit", by sequence.
  static std::vector<std::string> Cobrancas() {
    // Rows become text so that a whole result can be compared at once: dependant 0, kind 2, value
    // 150 and benefit 50 read "0:2:150.00:50.00". SEQ serves for the order and is left out of the
    // text.
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGODEPEND, TIPODESPESA, VALOR, VALORBENFEMP, SEQ FROM CALCULOFUNCPLANOSAUDE ORDER BY SEQ");
    for (; !ds->Eof(); ds->Next()) {
      char texto[80];
      std::snprintf(texto, sizeof texto, "%d:%d:%.2f:%.2f", ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(),
                    ds->Fields(2)->AsFloat(), ds->Fields(3)->AsFloat());
      r.emplace_back(texto);
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TmoxOCalculo calc;
  // Bound to the container inside calc, so calc has to be declared before it.
  TCalculoContainer& c = calc.Container();
};

// ---- Fixed-event history --------------------------------------------------------------

// A company event valid from 2024-01 to 2024-03 is kept for those three
// competences only; an open-ended one for every later competence; the
// standard and company rows offered again by the next employee are skipped.
TEST_P(CasosGravacaoHistorico, EventosFixosVigentesPorCompetencia) {
  // Event 500 has no final competence and began in 2023, so it is in force in all four months of
  // the loop below.
  c.FCurEventoFixoPadrao = Cursor({{"CODIGOEVENTO"}, {"COMPETINICIAL", pl::ftDate}, {"COMPETFINAL", pl::ftDate},
                                   {"REFEREVENTO", pl::ftFloat}, {"VALOREVENTO", pl::ftFloat}},
                                  {{500, D(EncodeDate(2023, 1, 1)), pl::Variant::Null(), 1.0, 50.0}});
  // Event 600 is limited at both ends: January to March 2024, with March included.
  c.FcurEventoEmpresa = Cursor({{"CODIGOEMPRESA"}, {"SEQ"}, {"CODIGOEVENTO"}, {"VALOREVENTO", pl::ftFloat},
                                {"CODIGOOUTEMP"}, {"CODIGOCENTROCUSTO"}, {"REFEREVENTO", pl::ftFloat},
                                {"COMPETINICIAL", pl::ftDate}, {"COMPETFINAL", pl::ftDate}, {"CODIGOPROFTIPOAULA"}},
                               {{1, 1, 600, 100.0, pl::Variant::Null(), pl::Variant::Null(), 0.0,
                                 D(EncodeDate(2024, 1, 1)), D(EncodeDate(2024, 3, 1)), pl::Variant::Null()}},
                               "CODIGOEMPRESA");
  const std::vector<teste_container::TColuna> fixo{
      {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOEVENTO"}, {"REFEREVENTO", pl::ftFloat},
      {"VALOREVENTO", pl::ftFloat}, {"CODIGOOUTEMP"}, {"CODIGOCENTROCUSTO"}, {"CODIGOPROFTIPOAULA"}, {"CODIGOBENEF"},
      {"SEQ"}, {"COMPETINICIAL", pl::ftDate}, {"COMPETFINAL", pl::ftDate}};
  // Starts in February and belongs to contract 7, so it is expected for February, March and April
  // and not for contract 8.
  c.FcurEventoFixo = Cursor(fixo, {{1, 7, 700, 0.0, 30.0, pl::Variant::Null(), pl::Variant::Null(),
                                    pl::Variant::Null(), pl::Variant::Null(), 1, D(EncodeDate(2024, 2, 1)),
                                    pl::Variant::Null()}},
                            "CODIGOEMPRESA;CODIGOFUNCCONTR");
  // The month doubles as the period code, so CODIGOPERCALCULO = 4 means April. Each month is
  // recorded for two employees, yet the company event gives 3 rows and the standard one 4, not 6
  // and 8, because the second employee adds none.
  for (int mes = 1; mes <= 4; ++mes) {
    c.FCompet = EncodeDate(2024, mes, 1);
    c.FCodigoPerCalc = mes;
    c.FCodigoFuncContr = 7;
    GravarHistorico();
    c.FCodigoFuncContr = 8;  // a second employee of the company, without fixed events
    GravarHistorico();
  }
  EXPECT_EQ(Contar("HISTEVENTOEMPRESA"), 3);
  EXPECT_EQ(Contar("HISTEVENTOEMPRESA", "CODIGOPERCALCULO = 4"), 0);
  EXPECT_EQ(Contar("HISTEVENTOFIXOPADRAO"), 4);
  EXPECT_EQ(Contar("HISTEVENTOFIXO"), 3);  // from 2024-02 on, contract 7 only
  EXPECT_EQ(Contar("HISTEVENTOFIXO", "CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 1"), 0);
  auto ds = pl::ExecutarSQL("SELECT VALOREVENTO, CODIGOOUTEMP FROM HISTEVENTOEMPRESA WHERE CODIGOPERCALCULO = 2");
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 100);
  EXPECT_TRUE(ds->FieldByName("CODIGOOUTEMP")->IsNull());
}

// Kept once: a company with processes in its pass without them; nothing for
// terminations, vacations or the 13th salary.
TEST_P(CasosGravacaoHistorico, EventosFixosUmaVezPorCalculo) {
  c.FCurEventoFixoPadrao = Cursor({{"CODIGOEVENTO"}, {"COMPETINICIAL", pl::ftDate}, {"COMPETFINAL", pl::ftDate},
                                   {"REFEREVENTO", pl::ftFloat}, {"VALOREVENTO", pl::ftFloat}},
                                  {{500, D(EncodeDate(2023, 1, 1)), pl::Variant::Null(), 1.0, 50.0}});
  c.FEmpresaTemProcessos = true;
  // In a company with processes this pass writes nothing, and the pass without them, below, writes
  // the single row.
  c.FCalculoComProcessos = true;
  GravarHistorico();
  EXPECT_EQ(Contar("HISTEVENTOFIXOPADRAO"), 0);
  c.FCalculoComProcessos = false;
  GravarHistorico();
  EXPECT_EQ(Contar("HISTEVENTOFIXOPADRAO"), 1);
  // Empties the table, so that the final count concerns the three payroll types alone.
  pl::ExecutarSQLDireto("DELETE FROM HISTEVENTOFIXOPADRAO");
  c.FEmpresaTemProcessos = false;
  for (const int tipo : {tncfRescisao, tncfFerias, tncfDecTerSal}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    GravarHistorico();
  }
  EXPECT_EQ(Contar("HISTEVENTOFIXOPADRAO"), 0);
}

// ---- Health plan ----------------------------------------------------------------------------

TEST_P(CasosGravacaoHistorico, PlanoSaudeUmaLinhaPorItem) {
  TGerentePlanoSaude& g = PlanoSaude();
  // After the first two numbers each item holds the dependant, the kind, the employee's value and
  // the company's value. {7, 0, 3, tdMensalidade, 80, 0} is read back as "3:2:80.00:0.00".
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 150, 50}, {7, 0, 3, tdMensalidade, 80, 0},
                  {7, 0, 4, tdAdesao, 0, 35},  // company's value only: recorded
                  {7, 0, 5, tdOutros, 0, 0}});  // nothing: not recorded
  calc.GravarPlanoSaude(false);
  EXPECT_EQ(Cobrancas(), (std::vector<std::string>{"0:2:150.00:50.00", "3:2:80.00:0.00", "4:1:0.00:35.00"}));
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE", "CODIGOPERCALCULO = 3 AND TIPO = 1 AND ORIGEMDADO = 1"), 3);
  // Items are consumed by the recording; left in place, they would still be there for the next
  // one.
  EXPECT_TRUE(g.PlanoSaude.empty());
}

TEST_P(CasosGravacaoHistorico, PlanoSaudeSemValorSoEsvazia) {
  TGerentePlanoSaude& g = PlanoSaude();
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 150, 0}});
  // With true the items are dropped unrecorded. The single count at the end covers this call as
  // well as the next.
  calc.GravarPlanoSaude(true);
  EXPECT_TRUE(g.PlanoSaude.empty());
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 150, 0}});
  c.FCalculoComProcessos = false;  // the pass without processes keeps the items
  calc.GravarPlanoSaude(false);
  // The opposite of the call above: nothing is written, but the item is still waiting in the list.
  EXPECT_EQ(g.PlanoSaude.size(), 1u);
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE"), 0);
}

// A complementary payroll records only what exceeds the main calculation.
TEST_P(CasosGravacaoHistorico, PlanoSaudeComplementarRegistraDiferenca) {
  // Plants the main calculation, period 2: 100 for dependant 0 and, in the next insert, 120 for
  // dependant 3, with sequences 1 and 2.
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, "
      "CODIGODEPEND, TIPODESPESA, VALOR) VALUES (1, 7, 1, 2, 0, 0, 2, 100)");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, "
      "CODIGODEPEND, TIPODESPESA, VALOR) VALUES (1, 7, 2, 2, 0, 3, 2, 120)");
  c.FCodigoTipoCalc = tncfFolhaCompl;
  // Points the complementary payroll at the main period whose charges are to be deducted.
  c.FCodigoPerCalcCompl = 2;
  TGerentePlanoSaude& g = PlanoSaude();
  // Dependant 0 now costs 120 against 100 recorded, which leaves 20. Dependant 3 costs 120 against
  // 120, which leaves nothing and therefore no row.
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 120, 0}, {7, 0, 3, tdMensalidade, 120, 0}});
  calc.GravarPlanoSaude(false);
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE", "CODIGOPERCALCULO = 3"), 1);
  // The sequence runs on from the two rows of the main period, so the new row gets 3 and not 1.
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE", "CODIGOPERCALCULO = 3 AND VALOR = 20 AND SEQ = 3"), 1);
}

// A tax recalculation distributes the recorded events of a termination over
// the items; a complementary termination is left to the user.
TEST_P(CasosGravacaoHistorico, PlanoSaudeRecalculoDaRescisao) {
  c.FRecalcPlanoSaude = true;
  // The container receives the address of this local, so it has to exist through both recordings
  // below.
  pl::TnAviso aviso;
  c.FGerenteAviso = &aviso;
  const std::vector<teste_container::TColuna> cols{
      {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"COMPLEMENTAR"}, {"CODIGOESTRUT", pl::ftString},
      {"VALOREVENTO", pl::ftFloat}, {"DATAPGTORESC", pl::ftDate}, {"DATARESC", pl::ftDate}};
  // The event's 100 equals the sum of the items, 50 + 30 + 20, so each item is recorded in full.
  // COMPLEMENTAR = 1 is carried over to the rows.
  c.curRescisaoEvento =
      Cursor(cols, {{1, 7, 1, "97.09.01", 100.0, D(EncodeDate(2024, 3, 25)), D(EncodeDate(2024, 3, 15))}});
  TGerentePlanoSaude& g = PlanoSaude();
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 50, 0}, {7, 0, 2, tdMensalidade, 30, 0}, {7, 0, 3, tdMensalidade, 20, 0}});
  calc.GravarPlanoSaude(false);
  EXPECT_EQ(Cobrancas(), (std::vector<std::string>{"0:2:50.00:0.00", "2:2:30.00:0.00", "3:2:20.00:0.00"}));
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE", "COMPLEMENTAR = 1"), 3);

  pl::ExecutarSQLDireto("DELETE FROM CALCULOFUNCPLANOSAUDE");
  // The same event with COMPLEMENTAR 2 is the complementary termination: no row is written and one
  // warning is raised.
  c.curRescisaoEvento =
      Cursor(cols, {{1, 7, 2, "97.09.01", 100.0, D(EncodeDate(2024, 3, 25)), D(EncodeDate(2024, 3, 15))}});
  DefinirItensPlanoSaude(g, {{7, 0, 0, tdMensalidade, 50, 0}});
  calc.GravarPlanoSaude(false);
  EXPECT_EQ(Contar("CALCULOFUNCPLANOSAUDE"), 0);
  EXPECT_EQ(aviso.TotalAvisos(), 1);
}

// ---- Vacation discount events -------------------------------------------------------

class CasosFeriasEvDcto : public CasosGravacaoHistorico {
 protected:
  // A skip in the base SetUp returns from that function alone, so db_ is tested again before the
  // receipts are added. The two receipts share the acquisition period and the original start, and
  // differ in sequence and in the first day taken, 1 and 20 March.
  void SetUp() override {
    CasosGravacaoHistorico::SetUp();
    if (!db_) return;
    Recibo(EncodeDate(2023, 5, 1), EncodeDate(2024, 3, 1), 1, EncodeDate(2024, 3, 1));
    Recibo(EncodeDate(2023, 5, 1), EncodeDate(2024, 3, 1), 2, EncodeDate(2024, 3, 20));
  }
  // The order of the calls fixes the index used by Parte: the first receipt added is index 0.
  void Recibo(pl::TDateTime perAquis, pl::TDateTime inicio, int seq, pl::TDateTime gozo) {
    auto r = std::make_unique<TDadosFerias>();
    r->DataInicialPerAquis = perAquis;
    r->DataInicialFeriasOrig = inicio;
    r->DataInicialFerias = gozo;
    r->DataFerias = gozo;
    r->SeqReciboFerias = seq;
    c.FDadosFeriasRecibo.push_back(std::move(r));
  }
  // recibo is an index into FDadosFeriasRecibo, not the receipt's sequence: index 0 appears as
  // receipt 1 in the rows. The index is not checked.
  void Parte(int recibo, int evento, int tipoAula, double base, double refer, double valor) {
    c.FFeriasEvDcto.push_back(std::make_unique<TDadosFeriasEvDcto>(*c.FDadosFeriasRecibo[recibo], c.FCodigoPerCalc,
                                                                   evento, tipoAula, base, refer, valor));
  }
  void Calculado(int codigo, double valor) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->Valor = valor;
    c.FEventoCalculado.push_back(std::move(e));
  }
  // Rows as "receipt:event:class:seq:base:reference:value".
  static std::vector<std::string> Linhas() {
    // Ordered by receipt, event and sequence, which makes the text list the same on both databases
    // whatever order the rows were written in.
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT SEQRECIBOFERIAS, CODIGOEVENTO, CODIGOPROFTIPOAULA, SEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO "
        "FROM FERIASEVDCTO ORDER BY SEQRECIBOFERIAS, CODIGOEVENTO, SEQ");
    for (; !ds->Eof(); ds->Next()) {
      char texto[120];
      std::snprintf(texto, sizeof texto, "%d:%d:%d:%d:%.2f:%.2f:%.2f", ds->Fields(0)->AsInteger(),
                    ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger(), ds->Fields(3)->AsInteger(),
                    ds->Fields(4)->AsFloat(), ds->Fields(5)->AsFloat(), ds->Fields(6)->AsFloat());
      r.emplace_back(texto);
    }
    return r;
  }
};

// Event 100 split only to the first receipt: the second gets a row of
// zeros; 5100 is recorded only as the event of structure "98.07.02".
TEST_P(CasosFeriasEvDcto, ParteDeUmReciboEZerosNoOutro) {
  // The value is rounded to cents on the way in, 500.255 to 500.26. The missing share of receipt 2
  // becomes a row of zeros with sequence 1.
  Parte(0, 100, 0, 1000.5, 10, 500.255);
  Parte(0, 5100, 0, 10, 1, 10);
  calc.GravarFeriasEvDcto(tiNenhum);
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"1:100:0:1:1000.50:10.00:500.26", "2:100:0:1:0.00:0.00:0.00"}));

  pl::ExecutarSQLDireto("DELETE FROM FERIASEVDCTO");
  // Clears the shares of the first recording, so that 5100 is the one event offered to the second.
  c.FFeriasEvDcto.clear();
  Parte(0, 5100, 0, 10, 1, 10);
  c.FCloneCurEventoEstrut = Cursor({{"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"}}, {{"98.07.02", 5100}});
  calc.GravarFeriasEvDcto(tiNenhum);
  // One row holds the share of receipt 1 and the other the zeros of receipt 2.
  EXPECT_EQ(Contar("FERIASEVDCTO", "CODIGOEVENTO = 5100"), 2);
}

// Two class types of one receipt and event: consecutive sequences.
TEST_P(CasosFeriasEvDcto, TiposDeAulaComSequenciasSeguidas) {
  // With a single receipt left there are no zero rows to mix with the two class types, and both
  // counts can be exact.
  c.FDadosFeriasRecibo.pop_back();
  Parte(0, 100, 3, 100, 1, 100);
  Parte(0, 100, 5, 200, 2, 200);
  calc.GravarFeriasEvDcto(tiNenhum);
  EXPECT_EQ(Contar("FERIASEVDCTO", "SEQ IN (1, 2)"), 2);
  EXPECT_EQ(Contar("FERIASEVDCTO", "CODIGOPROFTIPOAULA IN (3, 5)"), 2);
}

TEST_P(CasosFeriasEvDcto, NadaForaDaFolhaMensalComProcessos) {
  struct Caso {
    int tipo;
    bool comProcessos;
    TnIntegrando integrando;
  };
  // Each case breaks one condition and keeps the other two: the payroll type, the pass with
  // processes, or the integration. The count after the loop is 0 only if none of the three wrote a
  // row.
  for (const Caso& k : {Caso{tncfFolhaCompl, true, tiNenhum}, Caso{tncfNormal, false, tiNenhum},
                        Caso{tncfNormal, true, tiFerias}}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FCalculoComProcessos = k.comProcessos;
    c.FFeriasEvDcto.clear();
    Parte(0, 100, 0, 1, 1, 1);
    calc.GravarFeriasEvDcto(k.integrando);
  }
  EXPECT_EQ(Contar("FERIASEVDCTO"), 0);
}

// Net event 5042: its parts come from the vacation procedure; a zero part
// beside a valued one is recorded; a procedure that cannot be opened stops
// the recording with its name.
TEST_P(CasosFeriasEvDcto, LiquidoPeloProcedimentoDeFerias) {
  Calculado(5042, 80);
  // The entry has a name but no instance, so the recording must create the procedure through the
  // class registry, where its class name has a T in front.
  calc.ListaSOUS.push_back(std::make_unique<TDadoProced>("moxOProced099"));
  // A registration that cannot create the procedure hides the real one.
  const std::uint64_t falha = pl::RegisterClass(
      "TmoxOProced099", []() -> pl::TPersistentObj* { throw pl::Exception("sem procedimento"); }, nullptr);
  try {
    calc.GravarFeriasEvDcto(tiNenhum);
    // Records the failure without leaving the test, so the registration below is still removed.
    ADD_FAILURE();
  } catch (const std::exception& e) {
    // rfind from position 0 compared with 0 is a prefix test: the message must begin with the
    // procedure's name, and the text after it is free.
    EXPECT_EQ(std::string(e.what()).rfind("Abrindo procedimento moxOProced099: ", 0), 0u) << e.what();
  }
  // The registration is not tied to this fixture. Left in place, it would go on hiding the real
  // class from later tests.
  pl::nUnRegisterClass(falha);
  // With an instance present nothing has to be opened. The procedure supplies 80 for receipt 1,
  // and receipt 2 is filled with zeros beside it.
  calc.ListaSOUS.back()->Instancia = std::make_unique<TProcedFeriasTeste>();
  calc.GravarFeriasEvDcto(tiNenhum);
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"1:5042:0:1:80.00:0.00:80.00", "2:5042:0:1:0.00:0.00:0.00"}));
}

}  // namespace teste
