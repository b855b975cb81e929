/*
 * Builds a small payroll database on the database type under test and runs the calculation's data
 * checks against it. The fixture stores companies, contracts and periods, creates one calculation
 * object and lists its employees in CLCFOLHA; the tests then fill cursors and codes in the
 * container by hand, call a check and look at the dialogs, warnings, exceptions or cursors it
 * leaves. Dialog answers, mode flags and the connection live outside the fixture, so they are
 * reset around each test. The last two tests use a fresh calculation object for each case, from a
 * subclass that leaves out one check.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the run's data checks
// that read the run's employees in CLCFOLHA, and the company options.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Companies 1 and 2, March 2024: contracts 10 and 11 of company 1 in
// establishment 1 and 2, contract 5 of company 2; all in the run.
class CasosValidacoesCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does, with
    // db_ and calc_ both null; whatever TearDown does must accept that.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::SetModoTeste(true);
    pl::TnRespostasDialogo::Instancia().Limpar();
    TFabricaDadosFolha f;
    f.Empresa();
    f.Empresa({.Codigo = 2, .Cnpj = "11222333000181"});
    f.Contrato({.Empresa = 1, .Contrato = 10});
    f.Contrato({.Empresa = 1, .Contrato = 11, .Estab = 2});
    f.Contrato({.Empresa = 2, .Contrato = 5});
    f.Periodo({.Empresa = 1, .Codigo = 3, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 3, 1)});
    f.Periodo({.Empresa = 2, .Codigo = 4, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 3, 1)});
    // The calculation has to exist before the CLCFOLHA rows are written, because its IdCalculo is
    // the key that ties those rows to this run.
    calc_ = std::make_unique<TmoxOCalculo>();
    TCalculoContainer& c = calc_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    // The run covers 1 to 31 March 2024. The tests below place their dates just inside or outside
    // these limits, so a change here changes what they expect.
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    pl::TTransacao t;
    for (auto [empresa, contrato] : {std::pair{1, 10}, std::pair{1, 11}, std::pair{2, 5}})
      pl::ExecutarSQLDireto(
          "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, :E, :F)",
          pl::VarArrayOf({calc_->IdCalculo(), empresa, contrato}));
    // The employees of the run are committed before any check reads them.
    t.Commit();
  }
  // Undoes SetUp in reverse: the calculation is released while the connection is still open, and
  // the database object goes last, after the connection is closed.
  void TearDown() override {
    calc_.reset();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }

  // The container belongs to calc_, so the reference is good only until TearDown resets it.
  TCalculoContainer& C() { return calc_->Container(); }

  // Makes an in-memory dataset that the caller owns. Values are matched to columns by position, so
  // each row must follow the order of colunas. With no rows the result is an open, empty dataset,
  // not a null pointer.
  static std::unique_ptr<pl::TnClientDataSet> Cursor(
      const std::vector<std::pair<std::string, pl::TFieldType>>& colunas,
      const std::vector<std::vector<pl::Variant>>& linhas) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    // The fields have to be declared before CreateDataSet, which builds the dataset from them.
    for (const auto& [nome, tipo] : colunas) ds->AddField(nome, tipo);
    ds->CreateDataSet();
    for (const auto& l : linhas) ds->AppendRecord(l);
    // Appending leaves the cursor on the last row; a check that reads the current record expects
    // to start on the first.
    ds->First();
    return ds;
  }

  // Replaces the employees selected for the calculation; each row is company, then contract. This
  // selection is separate from the CLCFOLHA rows written by SetUp, and a test that changes one
  // does not change the other.
  void Funcionarios(const std::vector<std::vector<pl::Variant>>& linhas) {
    C().FcurFuncionario =
        Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger}}, linhas);
  }

  // Declared before calc_, so that member destruction, which runs in reverse order, also drops the
  // calculation before the database.
  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc_;
};

// Settled payroll debits: the list of the dialog by company, the singular
// text for a single employee, and the run is marked to abort.
TEST_P(CasosValidacoesCalculo, DebitoFolhaJaBaixado) {
  {
    pl::TTransacao t;
    // Gives the three debits the keys 1, 2 and 3. The period follows the company: 3 for company 1
    // and 4 for company 2, as created in SetUp.
    int chave = 1;
    for (auto [empresa, contrato, periodo] :
         {std::tuple{1, 10, 3}, std::tuple{1, 11, 3}, std::tuple{2, 5, 4}})
      pl::ExecutarSQLDireto(
          "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
          "TIPOMOVIMENTO, "
          "SITUACAODEBITO) VALUES (:K, :E, :F, :P, 1, 2)",
          pl::VarArrayOf({chave++, empresa, contrato, periodo}));
    t.Commit();
  }
  // Only company 1 has a settings row here, yet the second case still expects contract 5 of
  // company 2 in the list.
  C().FcurCfgEmpresaMox =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"GERARDEBITOFOLHACTR", pl::ftBoolean}}, {{1, true}});
  std::vector<std::string> dialogos;
  // Recording the dialogs lets the test check their number as well as their wording, including
  // that none was shown.
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { dialogos.push_back(r.Texto); });
  const std::string plural =
      "Funcionários da seleção possuem recibos já baixados ou com Protocolo. \r\nNão é possível "
      "recalcular.\r\n";
  // The contracts named come from the selection, not from all settled debits: the last case
  // selects contract 11 alone and gets the singular text, although contract 10 has a settled debit
  // too. With "1" the list has no company heading; with "1;2" there is one line for each company,
  // in company order.
  const struct {
    const char* empresas;
    std::vector<std::vector<pl::Variant>> funcionarios;
    std::string mensagem;
  } casos[] = {
      {"1", {{1, 10}, {1, 11}}, plural + "Funcionários: [10, 11]"},
      {"1;2", {{1, 10}, {1, 11}, {2, 5}}, plural + "Empresa: 1 [10, 11]\r\nEmpresa: 2 [5]"},
      {"1",
       {{1, 11}},
       "Funcionário possui recibo já baixado ou com Protocolo. \r\nNão é possível recalcular."},
  };
  for (const auto& caso : casos) {
    dialogos.clear();
    // The check sets this flag in each case, so without the reset a later case could pass on the
    // value left by the one before.
    calc_->FAbortarCalculo = false;
    C().FEmpresas = caso.empresas;
    Funcionarios(caso.funcionarios);
    calc_->VerificarDebitoFolha();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(dialogos.size(), 1u) << caso.empresas;
    EXPECT_EQ(dialogos[0], caso.mensagem);
    EXPECT_TRUE(calc_->FAbortarCalculo);
  }
  // Without the company's debit setting nothing is asked.
  dialogos.clear();
  // The settled debits and the last selection, contract 11, stay as they were. Only the setting
  // changes from true to false, so the silence can come from nothing else.
  calc_->FAbortarCalculo = false;
  C().FcurCfgEmpresaMox =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"GERARDEBITOFOLHACTR", pl::ftBoolean}}, {{1, false}});
  calc_->VerificarDebitoFolha();
  EXPECT_TRUE(dialogos.empty());
  EXPECT_FALSE(calc_->FAbortarCalculo);
}

// Every establishment of the run needs its configuration: one error per
// establishment missing, then one stop.
TEST_P(CasosValidacoesCalculo, ConfiguracaoDeFilial) {
  const std::vector<std::pair<std::string, pl::TFieldType>> colunas = {{"CODIGOEMPRESA", pl::ftInteger},
                                                                       {"CODIGOESTAB", pl::ftInteger}};
  // The run needs establishments 1 and 2 of company 1 and establishment 1 of company 2. The rows
  // are out of order, so the check must not depend on a sorted cursor.
  C().FcurCfgEstabMox = Cursor(colunas, {{1, 1}, {2, 1}, {1, 2}});
  EXPECT_NO_THROW(calc_->VerificarCfgEstabMox());
  EXPECT_TRUE(C().FGerenteAviso->IsEmpty());

  // Leaves 1/2 and 2/1 without configuration, which are the two items expected below.
  C().FcurCfgEstabMox = Cursor(colunas, {{1, 1}});
  try {
    calc_->VerificarCfgEstabMox();
    // Reached only if the check returns normally; without it a check that stopped throwing would
    // go on to the later expectations without this plain message.
    FAIL() << "sem exceção";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Inconsistência nas Configurações da Filial. Verifique");
  }
  // The warnings are collected before the exception is thrown, so the user gets the full list and
  // not just the first gap. Both missing establishments go under one title, ordered by company and
  // then establishment.
  const auto& grupos = C().FGerenteAviso->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo, "Configuração de Filial não encontrada");
  ASSERT_EQ(grupos[0].Itens.size(), 2u);
  EXPECT_EQ(std::pair(grupos[0].Itens[0].Empresa, grupos[0].Itens[0].Estab), std::pair(1, 2));
  EXPECT_EQ(std::pair(grupos[0].Itens[1].Empresa, grupos[0].Itens[1].Estab), std::pair(2, 1));
  EXPECT_TRUE(C().FGerenteAviso->FTemErros);
  // This switch is not part of the calculation object and would outlast the call, so it must be on
  // again even when the check leaves by an exception.
  EXPECT_TRUE(pl::PodeOnSQLConverte());
}

// Companies without size option, or whose first option comes after the
// run's start, are listed; a company with an earlier option is not.
TEST_P(CasosValidacoesCalculo, OpcoesDePorteDasEmpresas) {
  TFabricaDadosFolha f;
  f.Empresa({.Codigo = 3, .Cnpj = "33444555000181"});
  {
    pl::TTransacao t;
    // Removes options already stored, so that company 1 surely has none and the two rows below are
    // the only ones.
    pl::ExecutarSQLDireto("DELETE FROM CFGEMPRESAMOXOPCAO");
    // Against the run's start of 1 March 2024, the option of company 2 (1 May 2024) comes too late
    // and that of company 3 (1 January 2020) is in time.
    for (auto [empresa, data] :
         {std::pair{2, pl::EncodeDate(2024, 5, 1)}, std::pair{3, pl::EncodeDate(2020, 1, 1)}})
      pl::ExecutarSQLDireto(
          "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP) VALUES (:E, :D, 9)",
          pl::VarArrayOf({empresa, pl::Variant::FromDate(data)}));
    t.Commit();
  }
  // The company list also takes a range: "1..3" covers companies 1, 2 and 3.
  C().FEmpresas = "1..3";
  calc_->CarregarCfgEmpresaOpcao();
  std::vector<std::pair<int, bool>> listadas;
  // The first field is the company and the second its option date. A null date means no option at
  // all, while a filled one means that the first option starts too late.
  for (calc_->curOpcao->First(); !calc_->curOpcao->Eof(); calc_->curOpcao->Next())
    listadas.emplace_back(calc_->curOpcao->Fields(0)->AsInteger(), calc_->curOpcao->Fields(1)->IsNull());
  // Company 1 has no option (null date), company 2 has one that starts in May, and company 3 is
  // left out.
  EXPECT_EQ(listadas, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
  // Relief-size companies by the option in force at the competence.
  ASSERT_NE(C().FcurCFGEmpresaDesonerada, nullptr);
  // This one is company 3: company 1 has no option and that of company 2 is not yet in force in
  // March.
  EXPECT_EQ(C().FcurCFGEmpresaDesonerada->RecordCount(), 1);
  EXPECT_EQ(C().FcurCfgEmpresaMoxOpcao->RecordCount(), 1);  // company 2 of the run
}

// Leaves that cost vacation, up to the run's end, per employee; the cursor
// opened once and refreshed for the next employee.
TEST_P(CasosValidacoesCalculo, AfastamentosQuePerdemFerias) {
  {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (90, 'Doença', '03', 1)");
    pl::ExecutarSQLDireto(
        "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (91, 'Licença', '10', 0)");
    // For contract 10 only the leave of 5 January counts: the one in February has situation 91,
    // which does not cost vacation, and the one in April starts after the run ends on 31 March.
    // Contract 11 has a single leave, on 5 March, which counts.
    for (auto [contrato, sit, mes] :
         {std::tuple{10, 90, 1}, std::tuple{10, 91, 2}, std::tuple{10, 90, 4}, std::tuple{11, 90, 3}})
      pl::ExecutarSQLDireto(
          "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "
          "DIASLICMEDICA) "
          "VALUES (1, :F, :D, 1, :S, 15)",
          pl::VarArrayOf({contrato, pl::Variant::FromDate(pl::EncodeDate(2024, mes, 5)), sit}));
    t.Commit();
  }
  // The query takes its employee from these two container fields, so they must be set before each
  // call.
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 10;
  calc_->SQLAfastamentoProvisao();
  ASSERT_NE(C().FcurAfastamentoProvisao, nullptr);
  EXPECT_EQ(C().FcurAfastamentoProvisao->RecordCount(), 1);
  EXPECT_EQ(C().FcurAfastamentoProvisao->Fields(0)->AsDateTime(), pl::EncodeDate(2024, 1, 5));
  // Kept to compare addresses: the second call must refill the same dataset, not build another, so
  // a pointer taken earlier stays usable.
  const pl::TnClientDataSet* primeiro = C().FcurAfastamentoProvisao.get();
  C().FCodigoFuncContr = 11;
  calc_->SQLAfastamentoProvisao();
  EXPECT_EQ(C().FcurAfastamentoProvisao.get(), primeiro);
  // One row again, now that of contract 11: the refresh replaces the rows of contract 10 and does
  // not add to them.
  ASSERT_EQ(C().FcurAfastamentoProvisao->RecordCount(), 1);
  EXPECT_EQ(C().FcurAfastamentoProvisao->Fields(0)->AsDateTime(), pl::EncodeDate(2024, 3, 5));
}

// Competence of the agreement's grouped complementary period of the company.
TEST_P(CasosValidacoesCalculo, CompetenciaDoAgrupadorDoDissidio) {
  TFabricaDadosFolha f;
  f.Periodo({.Empresa = 1, .Codigo = 9, .TipoCalc = 9, .Compet = pl::EncodeDate(2024, 6, 1)});
  {
    pl::TTransacao t;
    // Ties period 9 to agreement 4, the code that the container is given further down.
    pl::ExecutarSQLDireto(
        "UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIOEMP = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = "
        "9");
    t.Commit();
  }
  C().FCodigoEmpresa = 1;
  // There are two different answers for nothing found. Without an agreement code the result is 1
  // January 1900; with a code but no matching period in the company it is 0, as for company 2
  // below. Callers that test for one must not forget the other.
  EXPECT_EQ(calc_->PegarCompetPeriodoCalcAgrupador(), pl::EncodeDate(1900, 1, 1)) << "sem dissídio";
  C().FCodigoSindDissidioEmp = 4;
  EXPECT_EQ(calc_->PegarCompetPeriodoCalcAgrupador(), pl::EncodeDate(2024, 6, 1));
  C().FCodigoEmpresa = 2;
  EXPECT_EQ(calc_->PegarCompetPeriodoCalcAgrupador(), 0) << "empresa sem o período agrupador";
}

// The teachers' check has its own tests.
class TCalculoValidacao : public TmoxOCalculo {
 public:
  // Empty so that the cases below meet only the other checks and need no data for this one.
  void ValidarRotinasProfessorBaixaManualEmferias() override {}
};

// The stops and the refusal of ValidarDados, by kind.
TEST_P(CasosValidacoesCalculo, ValidarDadosPorTipo) {
  // The INSS bands and the IRRF table in force in March 2024.
  pl::ExecutarSQLDireto(
      "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
      "VALUES (1, DATE '2024-01-01', 0, 1412.00, 7.5, 0)");
  // With INSS bands and an IRRF table in place, the missing-table stop stays out of the way and
  // each case shows the result of its own kind.
  pl::ExecutarSQLDireto("INSERT INTO TABELAIRRF (DATAINICIAL) VALUES (DATE '2024-02-01')");
  pl::ExecutarSQLDireto(
      "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
      "VALUES (DATE '2024-02-01', 1, 0, 2259.20, 0, 0)");
  // The text opens with a line break and each message closes with one, so two missing events are
  // separated by a blank line.
  const std::string estrutura = "\r\nNão foi criado evento para a estrutura: ";
  // A refusal comes in two forms. A stop throws, which leaves resultado at false and fills erro;
  // the last case instead returns false with no text. The supplementary payroll case shows that
  // missing events are gathered and reported in one exception.
  const struct {
    int tipo;
    std::vector<std::string> estruturas;  // events present
    bool automatico;
    std::string erro;
    bool resultado;
  } casos[] = {
      {tncfNormal, {}, false, "", true},
      {tncfFerias, {}, false, "", true},
      {tncfFeriasColet, {}, false, "Nenhum Recibo de Férias encontrado!", false},
      {tncfRescisaoCompl,
       {},
       false,
       estrutura + "01.01.16.06 - Valor Líquido Negativo na Rescisão Complementar\r\n",
       false},
      {tncfRescisaoCompl, {"01.01.16.06"}, false, "", true},
      {tncfFolhaCompl,
       {"98.01.17"},
       false,
       estrutura + "04.03.01.04 - 13o Salário Complementar Ano Anterior\r\n" + estrutura +
           "04.03.02.04 - 13o Salário Complementar a devolver Ano Anterior\r\n",
       false},
      {tncfNormal, {}, true, "", false},  // company 2 without size option, in the pipeline
  };
  for (const auto& caso : casos) {
    // A new object for each case, so no cursor or warning passes from one to the next.
    TCalculoValidacao calc;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FEmpresas = "1;2";
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                  {"GERARDEBITOFOLHACTR", pl::ftBoolean},
                                  {"VALORARRED", pl::ftFloat}},
                                 {{1, false, 0.5}, {2, false, 0.0}});
    c.FcurCfgEstabMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOESTAB", pl::ftInteger}}, {});
    c.FCloneCurEventoEstrut = Cursor({{"CODIGOESTRUT", pl::ftString}}, {});
    // Only the codes named by the case exist as events; a code absent here is one that the check
    // may report as missing.
    for (const auto& e : caso.estruturas) c.FCloneCurEventoEstrut->AppendRecord({e});
    // No vacation receipts in any case. That stops the collective vacation, while the individual
    // one passes with the same empty cursor.
    c.curReciboFerias = Cursor({{"CODIGOEMPRESA", pl::ftInteger}}, {});
    if (caso.automatico) {
      pl::SetEhCalcAutoFolha(true);
      // Filled by hand with the same shape that CarregarCfgEmpresaOpcao produces: company 2 with a
      // null date, meaning no option.
      calc.curOpcao =
          Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"DATAOPCAO", pl::ftDate}}, {{2, pl::Variant::Null()}});
    }
    // Put in beforehand so that the end of the case can tell whether ValidarDados emptied the
    // warnings or left them.
    c.FGerenteAviso->AddAviso("aviso anterior");
    bool resultado = false;
    std::string erro;
    try {
      resultado = calc.ValidarDados();
    } catch (const pl::Exception& e) {
      erro = e.Message();
    }
    // Placed after the try block so that it also runs when ValidarDados throws; the flag is global
    // and would otherwise stay on.
    pl::SetEhCalcAutoFolha(false);
    EXPECT_EQ(erro, caso.erro) << caso.tipo;
    EXPECT_EQ(resultado, caso.resultado) << caso.tipo;
    // Only the missing receipts of a collective vacation clear the tree.
    EXPECT_EQ(c.FGerenteAviso->IsEmpty(), caso.tipo == tncfFeriasColet) << caso.tipo;
  }
}

// Without the INSS bands or the IRRF table in force on the dates the
// calculation reads them (a table starting later does not count) the run
// stops, naming the table and the competence; provisions are not stopped.
TEST_P(CasosValidacoesCalculo, TabelasDeImpostosEmVigor) {
  // The date tested depends on the kind of run. INSS is read on 31 March for a normal run but on 1
  // March for vacation, so bands starting on 2 March fail the vacation case and serve the normal
  // ones after it. IRRF is read on the payment date, 5 April: a table from 10 April is too late,
  // one from 1 April is in force.
  const struct {
    std::vector<std::string> comandos;
    int tipo;
    bool provisao;
    std::string erro;
  } casos[] = {
      {{}, tncfNormal, false,
       "Tabela de INSS não cadastrada para a competência 03/2024: nenhuma faixa da tabela de INSS está em vigor "
       "em 31/03/2024. Cadastre a tabela e calcule novamente."},
      {{}, tncfNormal, true, ""},
      {{"INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE) VALUES (1, DATE '2024-03-02', 0)"},
       tncfFerias, false,
       "Tabela de INSS não cadastrada para a competência 03/2024: nenhuma faixa da tabela de INSS está em vigor "
       "em 01/03/2024. Cadastre a tabela e calcule novamente."},
      {{"INSERT INTO TABELAIRRF (DATAINICIAL) VALUES (DATE '2024-04-10')",
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE) VALUES (DATE '2024-04-10', 1, 0)"},
       tncfNormal, false,
       "Tabela de IRRF não cadastrada para a competência 03/2024: nenhuma tabela de IRRF está em vigor em "
       "05/04/2024. Cadastre a tabela e calcule novamente."},
      {{"INSERT INTO TABELAIRRF (DATAINICIAL) VALUES (DATE '2024-04-01')",
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE) VALUES (DATE '2024-04-01', 1, 0)"},
       tncfNormal, false, ""},
      // A whole table: its bands follow one another from 0 to the ceiling.
      {{"INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE '2024-03-10', 0, "
        "1412.00)",
        "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE '2024-03-10', "
        "1412.01, 7786.02)"},
       tncfNormal, false, ""},
      // A table stopped after its first band (a file of statements cut short)
      // ends below the ceiling before it.
      {{"INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE '2024-03-20', 0, "
        "1500.00)"},
       tncfNormal, false,
       "A tabela de INSS de 20/03/2024 (competência 03/2024) termina em 1.500,00, abaixo do teto da tabela de "
       "10/03/2024 (7.786,02): faltam faixas. Corrija a tabela e calcule novamente."},
      // A band missing in the middle.
      {{"INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE '2024-03-25', 0, "
        "1000.00)",
        "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE) VALUES (1, DATE '2024-03-25', "
        "1200.00, 8000.00)"},
       tncfNormal, false,
       "A tabela de INSS de 25/03/2024 (competência 03/2024) tem faixas que não se seguem: a faixa que começa em "
       "1.200,00 deveria começar logo depois de 1.000,00. Corrija a tabela e calcule novamente."},
  };
  // Each case adds to what the ones before left.
  for (const auto& caso : casos) {
    // The order of the cases matters. The table cut at 1.500,00 is refused only because an earlier
    // case stored one reaching 7.786,02, and the last table, which reaches 8.000,00, is refused
    // for its gap between 1.000,00 and 1.200,00 and not for its ceiling.
    for (const std::string& cmd : caso.comandos) pl::ExecutarSQLDireto(cmd);
    TCalculoValidacao calc;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    // The second case has the same empty tables as the first and differs only in this flag, which
    // is what lets it through.
    c.FCalculandoProvisao = caso.provisao;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    // Later than the end of the run, so a check that read IRRF on 31 March would name another date
    // in its message.
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FEmpresas = "1;2";
    c.FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                  {"GERARDEBITOFOLHACTR", pl::ftBoolean},
                                  {"VALORARRED", pl::ftFloat}},
                                 {{1, false, 0.5}, {2, false, 0.0}});
    c.FcurCfgEstabMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOESTAB", pl::ftInteger}}, {});
    c.FCloneCurEventoEstrut = Cursor({{"CODIGOESTRUT", pl::ftString}}, {});
    c.curReciboFerias = Cursor({{"CODIGOEMPRESA", pl::ftInteger}}, {});
    std::string erro;
    try {
      calc.ValidarDados();
    } catch (const pl::Exception& e) {
      erro = e.Message();
    }
    // With no error expected, the test looks only for the wording of a missing table; other texts
    // from ValidarDados are not compared.
    if (caso.erro.empty())
      EXPECT_EQ(erro.find("não cadastrada"), std::string::npos) << erro;
    else
      EXPECT_EQ(erro, caso.erro);
  }
}

}  // namespace teste
