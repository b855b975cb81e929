/*
 * Gives each test a freshly filled payroll database of the kind named by the test parameter,
 * Firebird or PostgreSQL. SetUp opens the database and, in one transaction, runs the fixed
 * statements first and then the rows built by loops and by the insert helpers, which rely on the
 * periods, contracts and events already being there. A test that needs panel parameters calls
 * Painel afterwards, which fills the panel and loads the parameter object from it. The SQL calls
 * take no connection argument, so they work only between opening in SetUp and closing in TearDown.
 */
#pragma once
// The small payroll of the payslip tests on both databases: one company,
// two employees (one with two work cards, a judicial pension and a health
// plan with three beneficiaries), a monthly (1), a type-20 (2) and a
// type-21 (3) period, and the events and calculated rows of period 1.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"

namespace holerite_teste {

using pl::EncodeDate;
using pl::Variant;

// Run in array order, so the company comes before its establishment and the person before the
// contract. Adjacent literals join into one statement and only the comma ends it; a dropped comma
// would merge two INSERTs. Some rows differ on purpose of lookup: contract 2 has work cards from
// 2021-05-01 and 2023-02-01, the later one current in November 2024, and the last exchange rate,
// of 2024-12-05, falls after period 1 ends.
const char* const kDados[] = {
    "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
    "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, HORACENT, UTILRATEIO, FOLHAHORADIA) VALUES (1, '0', '0', 0)",
    "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'Campinas')",
    "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, "
    "CODIGOMUNIC) "
    "VALUES (1, 1, 'Matriz', 2, '12345678000195', 'SP', 1)",
    "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (1, 1, '01', "
    "'Geral')",
    "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '1')",
    "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')",
    "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Mensal')",
    "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (20, 'Adiantamento 13º')",
    "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (21, '13º Salário')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, NOMESOCIAL) VALUES (1, 'Ana Civil', 'Ana Social')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bruno')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
    "MODOPGTO, "
    "UTILIZASARVELA, CHAPEIRA) VALUES (1, 1, 1, 1, DATE '2020-01-01', 3, '1', 'A1')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
    "MODOPGTO, "
    "UTILIZASARVELA, CHAPEIRA) VALUES (1, 2, 2, 1, DATE '2021-05-01', 1, '0', 'B2')",
    "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS) VALUES (1, 1, "
    "DATE "
    "'2020-01-01', '111', '1')",
    "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS) VALUES (1, 2, "
    "DATE "
    "'2021-05-01', '221', '1')",
    "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS) VALUES (1, 2, "
    "DATE "
    "'2023-02-01', '222', '2')",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2024-11-01', 5.0)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2024-11-30', 5.5)",
    "INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (2, DATE '2024-12-05', 6.0)",
};

class HoleriteFixture : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from this SetUp only. A derived SetUp must test IsSkipped() before it
    // touches the database, as HoleritePdf does.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::TTransacao t;
    for (const char* s : kDados) pl::ExecutarSQLDireto(s);
    // Periods 1 (monthly, November), 2 (13th advance, November), 3 (13th,
    // December).
    Periodo(1, 1, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 30));
    // Same dates as period 1, so only the code and the calculation type tell the two apart.
    Periodo(2, 20, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 30));
    Periodo(3, 21, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 31));
    for (int contrato : {1, 2}) {
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
          "VALUES (1, "
          ":C, DATE '2020-01-01', 1, '01')",
          Variant(contrato));
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
          "VALUES "
          "(1, :C, DATE '2020-01-01', 1, 1, 3000)",
          Variant(contrato));
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, "
          "DATE "
          "'2020-01-01', 1)",
          Variant(contrato));
      // Six rows in all, two contracts by three periods. The dates and sequence 1 repeat the keys
      // of the location, job and salary rows inserted just above; change them together, or the
      // period points at history that does not exist.
      for (int periodo : {1, 2, 3})
        pl::ExecutarSQLDireto(
            "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
            "DATACARGO, "
            "DATASALARIO, SEQFUNCSALARIO, EMITEENVEL) VALUES (1, :C, :P, DATE '2020-01-01', DATE "
            "'2020-01-01', DATE "
            "'2020-01-01', 1, '1')",
            pl::VarArrayOf({Variant(contrato), Variant(periodo)}));
    }
    Evento(10, "01.01.01.01", 1, 1, "Salário");
    Evento(400, "97.02.02", 3, 2, "Pensão judicial");
    Evento(410, "97.09.01", 3, 4, "Plano de saúde");
    Evento(420, "02.01.01.01", 1, 2, "Auxílio doença");
    Evento(5020, "", 5, 2, "Líquido");
    Evento(6000, "", 1, 2, "Acima do limite");
    // Gets no calculated row, unlike the events above.
    Evento(32767, "", 5, 2, "Reservado");
    // Amounts are stored as passed and nothing here adds them up: changing an earning leaves the
    // net row, 5020, as it is. The reference of 30 on this event is what the PDF test expects to
    // read as "00:30 hs".
    Calculo(1, 1, 10, 3000, 30);
    Calculo(1, 1, 400, 300, 0);
    // Must equal the sum of the beneficiary rows below: 100 + 100 + 0 + 100 = 300.
    Calculo(1, 1, 410, 300, 30);
    Calculo(1, 1, 420, 50, 0);
    Calculo(1, 1, 5020, 2350, 0);
    Calculo(1, 1, 6000, 1, 0);
    // Contract 2 gets no 5020 row, and the PDF tests count on it having no payslip.
    Calculo(1, 2, 10, 3000, 30);
    Calculo(2, 1, 10, 1500, 0);
    Calculo(3, 1, 10, 1500, 0);
    // Three health-plan beneficiaries of 100 and one without value.
    int seq = 0;
    // Code 0 gets a plan row but no DEPENDENTE row; codes 1 to 3 get both. The beneficiary with
    // value 0 is still inserted, so seq runs from 1 to 4, one above the dependent code.
    for (const auto& [dep, nome, valor] : std::vector<std::tuple<int, const char*, double>>{
             {0, "", 100}, {1, "Caio", 100}, {2, "Duda", 0}, {3, "Eva", 100}}) {
      if (dep > 0)
        pl::ExecutarSQLDireto(
            "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND) VALUES (1, 1, "
            ":D, :N)",
            pl::VarArrayOf({Variant(dep), Variant(nome)}));
      pl::ExecutarSQLDireto(
          "INSERT INTO CALCULOFUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, "
          "CODIGOOUTEMP, "
          "CODIGODEPEND, TIPODESPESA, VALOR, VALORBENFEMP) VALUES (1, 1, :S, 1, NULL, :D, 1, :V, 0)",
          pl::VarArrayOf({Variant(++seq), Variant(dep), Variant(valor)}));
    }
    pl::ExecutarSQLDireto(
        "INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, PERCVALOR, TIPOPGTO) "
        "VALUES "
        "(1, 1, 1, 'Filha', 30, 1)");
    // Matches event 400 in period 1: same structure code and same 300. Keep the two in step.
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, "
        "CODIGOESTRUT, "
        "VALORPENSAO) VALUES (1, 1, 1, 1, 1, '97.02.02', 300)");
    t.Commit();
  }
  // GoogleTest also calls this after a skipped SetUp, when db_ is null. The connection is closed
  // before the database object is released; a derived TearDown has to finish its own database work
  // before calling this one.
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }


 public:
  static void Periodo(int codigo, int tipo, pl::TDateTime ini, pl::TDateTime fim) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO) VALUES (1, :C, :T, :I, :I, :F, :F)",
        pl::VarArrayOf({Variant(codigo), Variant(tipo), Variant::FromDate(ini), Variant::FromDate(fim)}));
  }
  // Here refer is a kind code kept with the event, while the column of the same name in
  // CALCULOEVENTO holds the amount passed to Calculo.
  static void Evento(int codigo, const char* estrutura, int tipo, int refer, const char* descr) {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO, REFEREVENTO, DESCREVENTO, CODIGOPROCED) "
        "VALUES "
        "(:C, :E, :T, :R, :D, 1)",
        pl::VarArrayOf({Variant(codigo), Variant(estrutura), Variant(tipo), Variant(refer), Variant(descr)}));
  }
  // The period comes before the contract, and the value before the reference, the reverse of the
  // SQL's binding order. Swapped arguments still compile: Calculo(2, 1, 10, 1500, 0) is period 2,
  // contract 1. MaisContratos calls this from outside the class, within its caller's transaction.
  static void Calculo(int periodo, int contrato, int evento, double valor, double refer) {
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, :C, :P, :E, 0, :R, :V)",
        pl::VarArrayOf(
            {Variant(contrato), Variant(periodo), Variant(evento), Variant(refer), Variant(valor)}));
  }
 protected:


  // The items are loaded before their values are set, and param_ is read last, so a value changed
  // in painel_ later needs another CarregarParametros to reach it.
  void Painel(int periodo) {
    painel_.Carregar(ItensPainelEnvelopePgto());
    painel_.Param("pEmpresaAtiva").SetValue("1");
    painel_.Param("pCodigoPerCalculo").SetValue(std::to_string(periodo));
    painel_.Param("pUtilizaSarvela").SetValue("");
    param_.CarregarParametros(painel_);
  }

  // Owned here; stays null when the test is skipped.
  std::unique_ptr<pl::TBancoTeste> db_;
  pl::TnpqDovodOroza painel_;
  TnMoxOParamEnvelopePgto param_;
};

}  // namespace holerite_teste
