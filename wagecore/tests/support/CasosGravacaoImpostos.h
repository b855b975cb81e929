/*
 * Checks the tax, IRRF, payroll-debit, voucher, union-slip and alimony recordings of a run against
 * a test database. A case sets the payroll state through c, the container inside calc, and calls
 * one recording method; the rows are then read back with plain queries. TCalculoGravacaoTeste
 * overrides the steps that the recordings call in the run, so their results are fixed numbers or
 * counters. Alimony amounts come from beneficiary and event cursors or from a procedure object
 * that the fixture puts in ListaSOUS. The suite is parameterised by database type and has to be
 * instantiated by an including source file.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the tax rows, IRRF rows,
// payroll debits, vouchers, union slips and alimony of a recorded employee.
// The run's own members that these recordings call (employer INSS, voucher
// sequence) are filled in by the fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxSincronizaVrozIRRF0561.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/results/nmoxOGravacaoPensao.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// The run's members of other steps, as the recordings see them.
class TCalculoGravacaoTeste : public TmoxOCalculo {
 public:
  // Puts known amounts in the parameter positions that the tax recording reads after this call. A
  // base of 3000 gives an employer part of 600, and the fixed 10 and 25 are the amounts to which
  // the philanthropic exemption is applied.
  void CalcularINSSEmp(int, double baseEmp, double, double) override {
    pl::TParams& p = FParametros->Lista("FprmImpostoCalculo");
    p[22].SetValue(baseEmp * 0.2);  // employer part
    p[28].SetValue(10.0);           // SAT increase
    p[40].SetValue(25.0);           // one other entity
  }
  // Writes nothing and counts the calls, which is how the cases tell whether the summary step was
  // reached.
  void InserirImpostoCalculoResumido() override { ++resumidos; }
  // The case picks the voucher number through seqVale. Since it does not advance by itself, two
  // recordings in a row use the same number.
  int PegarValeSeq() override { return seqVale; }
  int resumidos = 0;
  int seqVale = 1;
};

// The alimony procedure's own list of entries.
class TProcedPensaoTeste : public TmoxOProcedBase, public TnListaPensaoProced {
 public:
  // Returns the list itself and not a copy, so the recording can empty it and the cases can check
  // that it did.
  std::vector<std::unique_ptr<TDadosEvento>>& GetListaPensDados() override { return lista; }
  // The entry's event code holds the beneficiary; the structure code says which kind of alimony it
  // is.
  void Add(int benef, const std::string& estrut, double valor) {
    auto e = std::make_unique<TDadosEvento>(benef);
    e->CodigoEstrut = estrut;
    e->Valor = valor;
    lista.push_back(std::move(e));
  }
  std::vector<std::unique_ptr<TDadosEvento>> lista;
};

class CasosGravacaoImpostos : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // The body is skipped but TearDown still runs, so it has to work with a null db_.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCalculoComProcessos = true;
    c.FCompet = EncodeDate(2024, 3, 1);
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    c.FDataPgto = EncodeDate(2024, 4, 5);
    // The establishment is a member of the run and not of the container; it is the 2 expected in
    // CODIGOESTAB throughout.
    calc.FCodigoEstab = 2;
    // The flag set to 1 lets payroll debits be written. DebitoFolhaNaoGravado sets it to 0 and
    // expects none.
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"GERARDEBITOFOLHACTR"}}, {{1, 1}});
    c.FcurFuncLocal = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTAB"}}, {{1, 7, 2}});
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static int Contar(const std::string& tabela, const std::string& condicao = "1 = 1") {
    return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela + " WHERE " + condicao)
        ->FieldByName("N")
        ->AsInteger();
  }
  // Builds one row of TIPOALIQUOTA 1 with code 561 and one of TIPOALIQUOTA 2 for profit sharing
  // with the code given. Passing null imitates a table where the profit-sharing code was not
  // filled in.
  void TabelaIRRF(const pl::Variant& codigoPLR) {
    c.curTabelaIRRF = Cursor({{"TIPOALIQUOTA"}, {"CODIGOIMPOSTO"}, {"VARIACAOIMPOSTO"}, {"CODIGOIMPOSTODEZ"},
                              {"VARIACAOIMPOSTODEZ"}, {"CODIGOIMPOSTOCOOP"}, {"VARIACAOIMPOSTOCOOP"},
                              {"CODIGOIMPOSTOCOOPDEZ"}, {"VARIACAOIMPOSTOCOOPDEZ"}, {"DATAINICIAL", pl::ftDate}},
                             {{1, 561, 1, 562, 2, 588, 1, 589, 2, D(EncodeDate(2024, 1, 1))},
                              {2, codigoPLR, 1, 0, 0, 0, 0, 0, 0, D(EncodeDate(2024, 1, 1))}});
  }
  // Replaces the whole beneficiary list of contract 7. The names follow the codes, so beneficiary
  // 2 is "Benef 2", the text later looked for in the debit's remark.
  void Beneficiarios(std::initializer_list<int> codigos, int tipoPgto = 0) {
    std::vector<std::vector<pl::Variant>> linhas;
    for (int b : codigos) linhas.push_back({1, 7, b, tipoPgto, "Benef " + std::to_string(b)});
    c.FcurPensaoJud = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOBENEF"}, {"TIPOPGTO"},
                              {"NOMEBENEF", pl::ftString}},
                             linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
  }
  // Loads the same rows into the plain cursor and into the one indexed by beneficiary, so that the
  // two agree whichever is read.
  void EventosVariaveis(const std::vector<std::vector<pl::Variant>>& linhas) {
    const std::vector<teste_container::TColuna> cols{
        {"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"VALOREVENTO", pl::ftFloat},
        {"CODIGOBENEF"}};
    c.curEventoVariavel = Cursor(cols, linhas);
    c.FCloneCurEventoVariavelCodigoBenef = Cursor(cols, linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
  }
  // Adds a ready instance under the name moxOProced055. The reference is valid until ListaSOUS is
  // cleared, so cases that clear the list call this again.
  TProcedPensaoTeste& Proced055() {
    auto item = std::make_unique<TDadoProced>("moxOProced055");
    auto proced = std::make_unique<TProcedPensaoTeste>();
    TProcedPensaoTeste& r = *proced;
    item->Instancia = std::move(proced);
    calc.ListaSOUS.push_back(std::move(item));
    return r;
  }
  // Alimony rows as "beneficiary:structure:value", by beneficiary and sequence.
  static std::vector<std::string> Pensoes() {
    // The order by beneficiary and sequence makes the list comparable as a whole; beneficiary 1
    // with 150 of "97.02.01" reads "1:97.02.01:150.00".
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOBENEF, CODIGOESTRUT, VALORPENSAO FROM CALCULOPENSAO ORDER BY CODIGOBENEF, SEQ");
    for (; !ds->Eof(); ds->Next())
    {
      char valor[32];
      std::snprintf(valor, sizeof valor, "%.2f", ds->Fields(2)->AsFloat());
      r.push_back(std::to_string(ds->Fields(0)->AsInteger()) + ":" + ds->Fields(1)->AsString() + ":" + valor);
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoGravacaoTeste calc;
  // Bound to the container inside calc, so calc has to be declared first.
  TCalculoContainer& c = calc.Container();
};

}  // namespace teste

namespace teste {

// ---- Tax summary ------------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, ImpostoCalculoGravaPosicoesEParteEmpregador) {
  TDadosImpostoCalculo r;
  r.ValorINSS = 300.456;
  r.ValorFGTSNorm = 240;
  r.BaseFGTSNorm = 3000;
  r.BaseINSSEmp = 3000;
  r.SalINSSFixo = 3000;
  c.FcurGPS = Cursor({{"PERCISENCAOFILANT", pl::ftFloat}}, {{50.0}});
  // The first argument is the row's sequence, read back as SEQ.
  calc.GravarImpostoCalculo(2, r, false, tiNenhum);
  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, CODIGOESTAB, CODIGOCENTROCUSTO, COMPROCESSO, VALORINSS, VALORFGTSNORM, BASEFGTSNORM, "
      "SALINSSFIXO, INSSPARTEEMP, ACRESSAT, TERCSALEDUC, ISENCAOFILANTROPICA, ISENCAOFILANTTERC, ORIGEMDADO, "
      "CODIGOPROFTIPOAULA FROM IMPOSTOCALCULO");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  // This record names no cost centre or class type, and both columns are stored as null, not as 0.
  EXPECT_TRUE(ds->FieldByName("CODIGOCENTROCUSTO")->IsNull());
  EXPECT_TRUE(ds->FieldByName("CODIGOPROFTIPOAULA")->IsNull());
  // Trimmed so that blanks from a fixed-width column do not upset the comparison.
  EXPECT_EQ(pl::Trim(ds->FieldByName("COMPROCESSO")->AsString()), "1");
  // Values are rounded to cents when recorded: 300.456 becomes 300.46.
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORINSS")->AsFloat(), 300.46);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORFGTSNORM")->AsFloat(), 240);
  EXPECT_DOUBLE_EQ(ds->FieldByName("SALINSSFIXO")->AsFloat(), 3000);
  // 20 percent of the 3000 in BaseINSSEmp, as worked out by the fixture's CalcularINSSEmp.
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 600);
  // Philanthropic exemption: half of the SAT increase and the whole of the
  // other entities.
  EXPECT_DOUBLE_EQ(ds->FieldByName("ISENCAOFILANTROPICA")->AsFloat(), 5);
  EXPECT_DOUBLE_EQ(ds->FieldByName("ISENCAOFILANTTERC")->AsFloat(), 25);
  EXPECT_EQ(ds->FieldByName("ORIGEMDADO")->AsInteger(), 1);
  EXPECT_EQ(calc.resumidos, 0);  // the pass with processes keeps no summary
}

// An all-zero record writes a row only in a monthly calculation of an
// employee returning from sick leave or with a working-time reduction
// starting or ending in the period.
TEST_P(CasosGravacaoImpostos, ImpostoCalculoSemValores) {
  // inicio 0 means no leave at all; linhas is the number of rows expected.
  struct Caso {
    const char* nome;
    int tipo;
    const char* tipoSit;
    const char* esocial;
    pl::TDateTime inicio, termino;
    int linhas;
  };
  // The period is March, so these dates fall before, inside and after it.
  const pl::TDateTime fev = EncodeDate(2024, 2, 10), mar = EncodeDate(2024, 3, 20), abr = EncodeDate(2024, 4, 10);
  // Sick leave "03" counts when it ends in March and not when it ends in April. Situation "14"
  // needs eSocial code "37" and a start or an end in March; with code "15" the same dates give
  // nothing. The last case repeats the leave of the second one in a complementary payroll and gets
  // no row.
  const Caso casos[] = {
      {"sem afastamento", 1, "", "", 0, 0, 0},
      {"auxílio-doença termina no período", 1, "03", "", fev, mar, 1},
      {"auxílio-doença termina depois", 1, "03", "", fev, abr, 0},
      {"redução começa no período", 1, "14", "37", mar, abr, 1},
      {"redução termina no período", 1, "14", "37", fev, mar, 1},
      {"outro afastamento", 1, "14", "15", fev, mar, 0},
      {"complementar com retorno", 7, "03", "", fev, mar, 0},
  };
  for (const Caso& k : casos) {
    // The cases share one database, so the row of one must go before the next is counted.
    pl::ExecutarSQLDireto("DELETE FROM IMPOSTOCALCULO");
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FTipoDctoCompl = 1;
    c.FcurAfastamento = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOSIT", pl::ftString},
                                {"AFASTAMENTOESOCIAL", pl::ftString}, {"DATAAFAST", pl::ftDate},
                                {"DATATERMINO", pl::ftDate}},
                               {});
    if (k.inicio > 0) c.FcurAfastamento->AppendRecord({1, 7, k.tipoSit, k.esocial, D(k.inicio), D(k.termino)});
    TDadosImpostoCalculo vazio;
    // A single amount outside the test for an empty record: if it counted, the cases that expect 0
    // would get a row.
    vazio.ValorRetSest = 5;  // SEST, SENAT and the Verde-Amarelo base do not count
    calc.GravarImpostoCalculo(1, vazio, false, tiNenhum);
    EXPECT_EQ(Contar("IMPOSTOCALCULO"), k.linhas) << k.nome;
  }
}

// The pass without processes marks the row and keeps the employer summary.
TEST_P(CasosGravacaoImpostos, ImpostoCalculoSemProcessos) {
  c.FCalculoComProcessos = false;
  TDadosImpostoCalculo r;
  // One non-zero amount is enough for the row to be written without any leave.
  r.ValorINSS = 10;
  calc.GravarImpostoCalculo(1, r, false, tiNenhum);
  EXPECT_EQ(Contar("IMPOSTOCALCULO", "COMPROCESSO = '0'"), 1);
  EXPECT_EQ(calc.resumidos, 1);
}

// ---- IRRF -----------------------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, IRRFGravaLinhaEOfereceItemAFila) {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, STATUSSINCVROZ) VALUES (1, 2, '12345678000195', 1)");
  TabelaIRRF(pl::Variant(3562));
  // Zero stands for no convocation and is stored as null.
  c.FcodigoConvocacao = 0;
  // Type 1 takes code 561 from the monthly band, and the type 6 call below takes 3562 from the
  // profit-sharing row. Base and tax are rounded to cents: 5000.456 to 5000.46 and 600.004 to
  // 600.00.
  calc.GravarIRRF(5000.456, 600.004, 1, 1);
  c.FDataPgto = EncodeDate(2024, 5, 6);  // another month: another obligation
  calc.GravarIRRF(1000, 50, 6, 1);

  auto ds = pl::ExecutarSQL(
      "SELECT SEQ, ORIGEMIRRF, TIPOIRRF, CODIGOIMPOSTO, VARIACAOIMPOSTO, BASEIRRF, VALORIRRF, CODIGOPERCALCULO, "
      "CODIGOESTAB, CODIGOCONVOCACAO, QTDEDEPEND, COMPET FROM IRRFFOLHA ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("TIPOIRRF")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOIMPOSTO")->AsInteger(), 561);
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASEIRRF")->AsFloat(), 5000.46);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORIRRF")->AsFloat(), 600.00);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  EXPECT_TRUE(ds->FieldByName("CODIGOCONVOCACAO")->IsNull());
  EXPECT_EQ(ds->FieldByName("QTDEDEPEND")->AsInteger(), 0);
  ds->Next();
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOIMPOSTO")->AsInteger(), 3562);  // profit-sharing row
  // Stops the test before the next line would use a null pointer.
  ASSERT_TRUE(calc.FSincronizaVrozIRRF0561);
  EXPECT_EQ(calc.FSincronizaVrozIRRF0561->Count(), 2);
}

// A row that cannot be written (a variation beyond its column) offers
// nothing to the queue and leaves no row.
TEST_P(CasosGravacaoImpostos, IRRFQueFalhaNaoOfereceItem) {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, STATUSSINCVROZ) VALUES (1, 2, '12345678000195', 1)");
  TabelaIRRF(pl::Variant(3562));
  c.curTabelaIRRF->First();
  // Edit and Post change the first row in place, the monthly band that type 1 uses. The in-memory
  // cursor takes 70000; the refusal comes when the row goes to the database.
  c.curTabelaIRRF->Edit();
  c.curTabelaIRRF->FieldByName("VARIACAOIMPOSTO")->SetAsInteger(70000);
  c.curTabelaIRRF->Post();
  EXPECT_ANY_THROW(calc.GravarIRRF(100, 10, 1, 1));
  // Either state is accepted: the queue was not created, or it exists without items.
  EXPECT_TRUE(!calc.FSincronizaVrozIRRF0561 || calc.FSincronizaVrozIRRF0561->Count() == 0);
  EXPECT_EQ(Contar("IRRFFOLHA"), 0);
}

TEST_P(CasosGravacaoImpostos, IRRFMensagensDaTabela) {
  // The monthly band is complete here and only the profit-sharing code is null, so the first
  // message comes from type 6.
  TabelaIRRF(pl::Variant::Null());
  try {
    calc.GravarIRRF(100, 10, 6, 1);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "Está faltando na Tabela IRRF a configuração do campo Participação nos Lucros ou Resultados - PLR.");
  }
  c.curTabelaIRRF->First();
  // Deletes the first row, TIPOALIQUOTA 1. Type 1 then has no band to use and gets the more
  // general message.
  c.curTabelaIRRF->Delete();  // no monthly band left
  try {
    calc.GravarIRRF(100, 10, 1, 1);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Está faltando configuração na Tabela IRRF ou nas Faixas do IRRF.");
  }
  EXPECT_EQ(Contar("IRRFFOLHA"), 0);
}

// ---- Payroll debits ------------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, DebitoFolhaUmaVezOuPorParcela) {
  TDadoDebitoFolha d;
  d.TipoMovimento = 1;
  d.DataPgto = EncodeDate(2024, 4, 5);
  d.Total = 1500.5;
  d.ObservDebito = "Folha";
  calc.GravarDebitoFolha(d);
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOESTAB, TIPOMOVIMENTO, CODIGOPERCALCULO, DATALCTOCTR, DATAVENCIMENTO, VALORDEBITO, OBSERVDEBITO, "
      "SITUACAODEBITO, CHAVEORIGEM, ORIGEMDADO, RESILICAOSEQ FROM DEBITOFOLHA");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  // The entry date is the end of the period, while the due date below is the payment date of the
  // debit.
  EXPECT_DOUBLE_EQ(ds->FieldByName("DATALCTOCTR")->AsDateTime(), EncodeDate(2024, 3, 31));
  EXPECT_DOUBLE_EQ(ds->FieldByName("DATAVENCIMENTO")->AsDateTime(), EncodeDate(2024, 4, 5));
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORDEBITO")->AsFloat(), 1500.5);
  EXPECT_EQ(ds->FieldByName("OBSERVDEBITO")->AsString(), "Folha");
  EXPECT_EQ(ds->FieldByName("SITUACAODEBITO")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("CHAVEORIGEM")->AsString(), "MOX-FOLHA");
  EXPECT_TRUE(ds->FieldByName("RESILICAOSEQ")->IsNull());

  pl::ExecutarSQLDireto("DELETE FROM DEBITOFOLHA");
  // Keyed by the date as a whole day number. The three instalments add up to the debit's total,
  // 500 + 700 + 300.5 = 1500.5, and the ordered map order matches the query by due date.
  calc.FDicValorParcelamento = {{static_cast<int>(EncodeDate(2024, 4, 5)), 500},
                                {static_cast<int>(EncodeDate(2024, 4, 15)), 700},
                                {static_cast<int>(EncodeDate(2024, 4, 25)), 300.5}};
  calc.GravarDebitoFolhaParcelamento(d);
  auto p = pl::ExecutarSQL("SELECT CHAVEDEBITOFOLHA, VALORDEBITO FROM DEBITOFOLHA ORDER BY DATAVENCIMENTO");
  ASSERT_EQ(p->RecordCount(), 3);
  std::vector<int> chaves;
  for (const double v : {500.0, 700.0, 300.5}) {
    EXPECT_DOUBLE_EQ(p->FieldByName("VALORDEBITO")->AsFloat(), v);
    chaves.push_back(p->FieldByName("CHAVEDEBITOFOLHA")->AsInteger());
    p->Next();
  }
  // The instalments are separate debits, so each needs its own key.
  EXPECT_TRUE(chaves[0] != chaves[1] && chaves[1] != chaves[2] && chaves[0] != chaves[2]);
}

TEST_P(CasosGravacaoImpostos, DebitoFolhaNaoGravado) {
  TDadoDebitoFolha d;
  d.TipoMovimento = 1;
  // Three reasons for writing nothing follow one another: no payment date, a termination with an
  // agreement union, and the company's debit flag at 0. The date and the payroll type are put
  // right again before the next reason is tried, so each step rests on its own reason.
  d.DataPgto = 0;  // no payment date
  d.Total = 100;
  calc.GravarDebitoFolha(d);
  d.DataPgto = EncodeDate(2024, 4, 5);
  c.FCodigoTipoCalc = tncfRescisao;  // termination of an agreement union
  c.FCodigoSindDissidioEmp = 4;
  calc.GravarDebitoFolha(d);
  c.FCodigoTipoCalc = tncfNormal;
  c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA"}, {"GERARDEBITOFOLHACTR"}}, {{1, 0}});
  calc.GravarDebitoFolha(d);
  EXPECT_EQ(Contar("DEBITOFOLHA"), 0);
}

// ---- Vouchers ----------------------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, ValeEmParcelasSomaOValor) {
  calc.seqVale = 4;
  // 3 is the number of instalments, the first date is the first competence and the second the
  // voucher's own date.
  calc.GravarParcelaVale(99, 3, EncodeDate(2024, 4, 1), EncodeDate(2024, 3, 20), 100, "Adto");
  auto v = pl::ExecutarSQL("SELECT SEQ, VALORLIQUIDO, VALORBRUTO, NUMEROPARCELA, DOCUMENTO, CODIGOPERCALCULO FROM VALE");
  ASSERT_EQ(v->RecordCount(), 1);
  EXPECT_EQ(v->FieldByName("SEQ")->AsInteger(), 4);
  EXPECT_DOUBLE_EQ(v->FieldByName("VALORBRUTO")->AsFloat(), 100);
  EXPECT_EQ(v->FieldByName("DOCUMENTO")->AsString(), "Adto");
  EXPECT_EQ(v->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  auto p = pl::ExecutarSQL("SELECT COMPET, VALORPARCELA, TIPODESCONTO FROM VALEPARCELA ORDER BY COMPET");
  ASSERT_EQ(p->RecordCount(), 3);
  // 100 / 3 is cut to 33.33; the last instalment takes what is left, 100 - 66.66 = 33.34, so the
  // sum equals the voucher.
  const double valores[] = {33.33, 33.33, 33.34};
  for (int i = 0; i < 3; ++i, p->Next()) {
    // One instalment a month from the first competence: April, May and June.
    EXPECT_DOUBLE_EQ(p->FieldByName("COMPET")->AsDateTime(), pl::IncMonth(EncodeDate(2024, 4, 1), i));
    EXPECT_DOUBLE_EQ(p->FieldByName("VALORPARCELA")->AsFloat(), valores[i]);
    EXPECT_EQ(p->FieldByName("TIPODESCONTO")->AsInteger(), 1);
  }
  // The same voucher written again replaces the first; with no instalments
  // it keeps the voucher row alone.
  pl::ExecutarSQLDireto("DELETE FROM VALEPARCELA");
  // seqVale is still 4, so this is the same voucher; one row remains, now with 80.
  calc.GravarParcelaVale(1, 0, EncodeDate(2024, 4, 1), EncodeDate(2024, 3, 20), 80, "Adto");
  EXPECT_EQ(Contar("VALE"), 1);
  EXPECT_EQ(Contar("VALE", "VALORLIQUIDO = 80"), 1);
  EXPECT_EQ(Contar("VALEPARCELA"), 0);
}

// ---- Union-contribution slips --------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, GRCSSomenteContribuicaoPositiva) {
  // Each slip holds the union, the slip type, the remuneration and the contribution. Contributions
  // of 90.004 and 6 are recorded, while -1 and the two zeros are not, even where the remuneration
  // is 100 or 50. The slips are passed out of type order, and the query sorts them.
  const TDadoGRCS a{5, 1, 3000.456, 90.004}, b{5, 4, 100, -1}, cc{5, 3, 0, 0}, d{5, 2, 200, 6}, e{5, 5, 50, 0};
  calc.GravarGRCS(a, b, cc, d, e);
  auto ds = pl::ExecutarSQL(
      "SELECT TIPOGRCS, TOTALREM, VALORCONTRIB, CODIGOSIND, CODIGOESTAB, CODIGOPERCALCULO FROM GRCS ORDER BY TIPOGRCS");
  ASSERT_EQ(ds->RecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("TIPOGRCS")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("TOTALREM")->AsFloat(), 3000.46);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORCONTRIB")->AsFloat(), 90.00);
  EXPECT_EQ(ds->FieldByName("CODIGOSIND")->AsInteger(), 5);
  EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), 3);
  ds->Next();
  EXPECT_EQ(ds->FieldByName("TIPOGRCS")->AsInteger(), 2);
}

// ---- Alimony ------------------------------------------------------------------------------

TEST_P(CasosGravacaoImpostos, PensaoEventoVariavelPorBeneficiario) {
  Beneficiarios({1, 2});
  // Beneficiary 0 means that the event names nobody, so its 300 is divided equally between the
  // two, 150 each, with one debit for each of them.
  EventosVariaveis({{1, 7, "97.02.01", 300.0, 0}});
  calc.GravarPensaoJud(true);
  EXPECT_EQ(Pensoes(), (std::vector<std::string>{"1:97.02.01:150.00", "2:97.02.01:150.00"}));
  EXPECT_EQ(Contar("DEBITOFOLHA", "TIPOMOVIMENTO = 16 AND VALORDEBITO = 150"), 2);
  EXPECT_EQ(Contar("DEBITOFOLHA", "OBSERVDEBITO LIKE 'Beneficiado: 2 - Benef 2 - Competência: %'"), 1);

  pl::ExecutarSQLDireto("DELETE FROM CALCULOPENSAO");
  // The same event now names beneficiary 1, who gets the whole 300; beneficiary 2 gets no row.
  EventosVariaveis({{1, 7, "97.02.01", 300.0, 1}});
  calc.GravarPensaoJud(true);
  EXPECT_EQ(Pensoes(), (std::vector<std::string>{"1:97.02.01:300.00"}));
}

// The procedure's entries: the "96.02.01" amount comes off the "97.02.03"
// one of the same beneficiary in a monthly payroll, not in a complementary
// one; "96.02.01", "97.02.07", amounts of 0 and, in a monthly payroll
// only, vacation alimony are not recorded; "97.02.09" has no debit.
TEST_P(CasosGravacaoImpostos, PensaoDoProcedimento) {
  struct Caso {
    int tipo;
    std::vector<std::string> pensoes;
    int debitos;
  };
  // In the monthly payroll "97.02.03" becomes 100 - 40 = 60 and is the only one with a debit. In
  // the complementary one it stays at 100 and the vacation alimony of 30 is kept as well, which
  // makes two debits.
  const Caso casos[] = {
      {tncfNormal, {"1:97.02.03:60.00", "1:97.02.09:20.00"}, 1},
      {tncfFolhaCompl, {"1:97.02.02:30.00", "1:97.02.03:100.00", "1:97.02.09:20.00"}, 2},
  };
  for (const Caso& k : casos) {
    pl::ExecutarSQLDireto("DELETE FROM CALCULOPENSAO");
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFOLHA");
    // Removes the procedure of the previous case, so that only the one added below supplies
    // entries.
    calc.ListaSOUS.clear();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipo);
    c.FTipoDctoCompl = 1;
    Beneficiarios({1});
    TProcedPensaoTeste& p = Proced055();
    p.Add(1, "97.02.03", 100);
    p.Add(1, "96.02.01", 40);
    p.Add(1, "97.02.07", 15);
    p.Add(1, "97.02.09", 20);
    p.Add(1, "97.02.02", 30);  // vacation alimony
    p.Add(1, "97.02.04", 0);
    calc.GravarPensaoJud(true);
    EXPECT_EQ(Pensoes(), k.pensoes) << k.tipo;
    EXPECT_EQ(Contar("DEBITOFOLHA"), k.debitos) << k.tipo;
    // The list is emptied in both payroll types, including the entries that were not recorded.
    EXPECT_TRUE(p.lista.empty());
  }
}

// Alimony posted by hand in fixed events and in the movements of the
// vacation receipt being calculated, for the employee only.
TEST_P(CasosGravacaoImpostos, PensaoLancadaEmEventoFixoEMovimentoDeFerias) {
  Beneficiarios({1});
  // A complementary payroll is needed here, because a monthly one leaves vacation alimony out, as
  // the case before shows.
  c.FCodigoTipoCalc = tncfFolhaCompl;
  c.FTipoDctoCompl = 1;
  // Selects the movement of receipt 1, worth 30; the 40 of receipt 2 is left out.
  c.FSeqReciboFerias = 1;
  const std::vector<teste_container::TColuna> cols{{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"},
                                                   {"CODIGOESTRUT", pl::ftString}, {"VALOREVENTO", pl::ftFloat},
                                                   {"SEQRECIBOFERIAS"}};
  // Only the first row qualifies: the second is not an alimony structure and the third belongs to
  // contract 8.
  c.FcurEventoFixo = Cursor(cols, {{1, 7, "97.02.01", 120.0, 0}, {1, 7, "01.01.01.01", 999.0, 0},
                                   {1, 8, "97.02.01", 50.0, 0}},
                            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  c.FcurFeriasMovim = Cursor(cols, {{1, 7, "97.02.02", 30.0, 1}, {1, 7, "97.02.02", 40.0, 2}},
                             "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  calc.GravarPensaoJud(true);
  EXPECT_EQ(Pensoes(), (std::vector<std::string>{"1:97.02.01:120.00", "1:97.02.02:30.00"}));
}

TEST_P(CasosGravacaoImpostos, PensaoPorBeneficiarioQuandoDescontaIRRFTres) {
  // Replaces the cursor on every call, so each check below starts from its own rows.
  const auto clone = [&](std::vector<std::vector<pl::Variant>> linhas) {
    c.FCloneCurPensaoJud = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOBENEF"},
                                   {"DESCONTAIRRF", pl::ftString}},
                                  linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF");
  };
  clone({{1, 7, 1, "1"}, {1, 7, 2, "3"}});
  // One beneficiary with "3" is enough, even though the other has "1".
  EXPECT_TRUE(calc.CalculandoPensaoJudEspecifico());
  clone({{1, 7, 1, "1"}, {1, 7, 2, "2"}, {1, 8, 1, "3"}});
  // The "3" in this set belongs to contract 8 and does not count for contract 7.
  EXPECT_FALSE(calc.CalculandoPensaoJudEspecifico());
  clone({});
  EXPECT_FALSE(calc.CalculandoPensaoJudEspecifico());
  // Without such an alimony the events are calculated once, as usual.
  calc.ProcessaPensaoJud();
  // The mark for calculating by beneficiary must not be left set after the ordinary calculation.
  EXPECT_FALSE(c.FCalculandoPensaoJudEspecifico);
}

TEST_P(CasosGravacaoImpostos, PensaoNadaGravadoEsvaziaALista) {
  Beneficiarios({1});
  for (const bool temPensao : {false, true}) {
    // Two different reasons for recording nothing: a normal payroll called with false, and a
    // payroll type that is not recorded even when called with true. The procedure's list has to be
    // emptied in both, or its entries would remain for a later recording.
    c.FCodigoTipoCalc = temPensao ? tncfFolhaApurDifSalRascunhoCalc : tncfNormal;
    calc.ListaSOUS.clear();
    TProcedPensaoTeste& p = Proced055();
    p.Add(1, "97.02.01", 100);
    calc.GravarPensaoJud(temPensao);
    EXPECT_TRUE(p.lista.empty());
  }
  EXPECT_EQ(Contar("CALCULOPENSAO"), 0);
}

// A recalculated alimony event is shared among the beneficiaries in
// proportion to their amounts, never written whole for each of them.
TEST_P(CasosGravacaoImpostos, PensaoRecalculoRateiaEntreBeneficiarios) {
  Beneficiarios({1, 2});
  TProcedPensaoTeste& p = Proced055();
  p.Add(1, "97.02.01", 60);
  p.Add(2, "97.02.01", 30);
  // The 100 is divided in the ratio 60 to 30: 66.67 for beneficiary 1 and 33.33 for beneficiary 2,
  // which add up to 100 again.
  calc.GravarPensaoJudRecalc("97.02.01", 100);
  EXPECT_EQ(Pensoes(), (std::vector<std::string>{"1:97.02.01:66.67", "2:97.02.01:33.33"}));
  pl::ExecutarSQLDireto("DELETE FROM CALCULOPENSAO");
  // Without the procedure there are no amounts to take a ratio from, and the division falls back
  // to 50 each.
  calc.ListaSOUS.clear();
  calc.GravarPensaoJudRecalc("97.02.01", 100);  // no amounts: equal shares
  EXPECT_EQ(Pensoes(), (std::vector<std::string>{"1:97.02.01:50.00", "2:97.02.01:50.00"}));
  pl::ExecutarSQLDireto("DELETE FROM CALCULOPENSAO");
  // The dismissal falls inside the March period. With it, the same call that gave two rows above
  // gives none.
  c.FDataDemFunc = EncodeDate(2024, 3, 15);  // dismissed, monthly payroll
  calc.GravarPensaoJudRecalc("97.02.01", 100);
  EXPECT_EQ(Contar("CALCULOPENSAO"), 0);
}

}  // namespace teste
