// Checks of a run's data and the per-company and per-employee settings built
// on the run's cursors: notices, stops, dialogs, periods and key parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }

using Colunas = std::vector<std::pair<std::string, pl::TFieldType>>;

// Builds an in-memory dataset with the values of each row in column order and leaves it on the
// first row. With no rows it is an open, empty dataset, which is not the same as a missing cursor.
// The caller owns the result; moving it into the container replaces the earlier cursor.
std::unique_ptr<pl::TnClientDataSet> Cursor(const Colunas& colunas,
                                            const std::vector<std::vector<pl::Variant>>& linhas) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tipo] : colunas) ds->AddField(nome, tipo);
  ds->CreateDataSet();
  for (const auto& l : linhas) ds->AppendRecord(l);
  ds->First();
  return ds;
}

pl::Variant Dt(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// Titles of the notice tree, in order.
std::vector<std::string> Titulos(const pl::TnAviso& a) {
  // Groups without a title are left out, so this list can be shorter than Grupos().
  std::vector<std::string> r;
  for (const auto& g : a.Grupos())
    if (!g.Titulo.empty()) r.push_back(g.Titulo);
  return r;
}

// Returns the text of the exception, or an empty string when nothing is thrown, so comparing with
// "" asserts that the call went through. An exception not derived from std::exception is not
// caught here and fails the test.
std::string MensagemDe(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

class ValidacoesCalculo : public ::testing::Test {
 protected:
  // Modes and scripted dialog answers are shared by the whole process, so they are put in a known
  // state before the run is created; the run itself comes last, with the database already open.
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::SetModoTeste(true);
    pl::TnRespostasDialogo::Instancia().Limpar();
    calc_ = std::make_unique<TmoxOCalculo>();
  }
  // The run goes first because it works on the connection, then the connection, then the database.
  // In between, dialog answers, user control and modes are restored, so a test may change them
  // without cleaning up after itself.
  void TearDown() override {
    calc_.reset();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::ControleUsuario()->Restaurar();
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }
  TCalculoContainer& C() { return calc_->Container(); }
  // The notice object is reached through the run's container, so this reference is good only until
  // TearDown destroys the run.
  pl::TnAviso& Aviso() { return *C().FGerenteAviso; }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calc_;
};

const char* const kSemTermino =
    "Funcionários com Afastamento na competência sem Data do Término preenchida, favor verificar.";
const char* const kMaternidade =
    "Funcionários em Afastamento de Licença Maternidade, Data do Parto não preenchida, favor verificar.";
const char* const kLei13982 =
    "Existem trabalhadores afastados com situação relacionada ao Art. 5º da Lei 13.982/2020. A utilização "
    "desta "
    "situação encerrou sua vigência em 30/06/2020. Revise.";

TEST_F(ValidacoesCalculo, AfastamentosDaCompetencia) {
  const Colunas colunas = {{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger},
                           {"DATAAFAST", pl::ftDate},        {"DATATERMINO", pl::ftDate},
                           {"DATAPREVTERMINO", pl::ftDate},  {"DATAPARTO", pl::ftDate},
                           {"TIPOSIT", pl::ftString},        {"ENVIARDATATERMINOESOCIAL", pl::ftInteger}};
  const pl::Variant nulo = pl::Variant::Null();
  // A maternity leave without birth date gives its notice in the months from its start to its end:
  // 10/03 to 20/05 warns in March and in May but not in June. A birth date, or a leave with no end
  // date, silences it. For a leave without end date, the forecast must fall in the competence and
  // the sending option must be 2: 31/03 warns in March, 01/04 does not.
  const struct {
    const char* caso;
    // Values follow the order of the columns above: company, contract, start, end, forecast end,
    // birth, leave type and sending option.
    std::vector<pl::Variant> linha;
    // Always the first day of the month. The leave from 01/05 to 01/08/2020 in the last two rows
    // passes in June 2020 and gives the notice in July, the first month after the date named in
    // the message.
    pl::TDateTime compet;
    std::vector<std::string> titulos;
  } casos[] = {
      {"maternidade sem parto em março",
       {1, 5, Dt(D(2024, 3, 10)), Dt(D(2024, 5, 20)), nulo, nulo, "06", 1},
       D(2024, 3, 1),
       {kMaternidade}},
      {"maternidade sem parto em maio",
       {1, 5, Dt(D(2024, 3, 10)), Dt(D(2024, 5, 20)), nulo, nulo, "06", 1},
       D(2024, 5, 1),
       {kMaternidade}},
      {"maternidade sem parto em junho",
       {1, 5, Dt(D(2024, 3, 10)), Dt(D(2024, 5, 20)), nulo, nulo, "06", 1},
       D(2024, 6, 1),
       {}},
      {"maternidade com parto",
       {1, 5, Dt(D(2024, 3, 10)), Dt(D(2024, 5, 20)), nulo, Dt(D(2024, 3, 12)), "14", 1},
       D(2024, 4, 1),
       {}},
      {"maternidade aberta", {1, 5, Dt(D(2024, 3, 10)), nulo, nulo, nulo, "06", 1}, D(2024, 4, 1), {}},
      {"previsão na competência, envio 2",
       {1, 5, Dt(D(2024, 1, 10)), nulo, Dt(D(2024, 3, 31)), nulo, "03", 2},
       D(2024, 3, 1),
       {kSemTermino}},
      {"previsão na competência, envio 1",
       {1, 5, Dt(D(2024, 1, 10)), nulo, Dt(D(2024, 3, 31)), nulo, "03", 1},
       D(2024, 3, 1),
       {}},
      {"previsão posterior",
       {1, 5, Dt(D(2024, 1, 10)), nulo, Dt(D(2024, 4, 1)), nulo, "03", 2},
       D(2024, 3, 1),
       {}},
      {"lei de 2020 em junho",
       {1, 5, Dt(D(2020, 5, 1)), Dt(D(2020, 8, 1)), nulo, nulo, "47", 1},
       D(2020, 6, 1),
       {}},
      {"lei de 2020 em julho",
       {1, 5, Dt(D(2020, 5, 1)), Dt(D(2020, 8, 1)), nulo, nulo, "48", 1},
       D(2020, 7, 1),
       {kLei13982}},
  };
  for (const auto& caso : casos) {
    // Notices pile up in the run from call to call, so each row starts from an empty tree.
    Aviso().LimparTodosOsAvisos();
    C().FCompet = caso.compet;
    C().FcurAfastamento = Cursor(colunas, {caso.linha});
    calc_->ValidarAfastamentos();
    EXPECT_EQ(Titulos(Aviso()), caso.titulos) << caso.caso;
  }
  // Provisions skip the leave checks.
  Aviso().LimparTodosOsAvisos();
  // The leave set below is the one that gave the maternity notice for this same competence in the
  // first row, so an empty tree can only come from the provision flag.
  C().FCalculandoProvisao = true;
  C().FCompet = D(2024, 3, 1);
  C().FcurAfastamento =
      Cursor(colunas, {{1, 5, Dt(D(2024, 3, 10)), Dt(D(2024, 5, 20)), nulo, nulo, "06", 1}});
  calc_->ValidarAfastamentos();
  EXPECT_TRUE(Aviso().IsEmpty());
}

TEST_F(ValidacoesCalculo, ArredondamentoAteNoventaENoveCentavos) {
  // The two ends of the allowed range and the values just past them: 0.00 and 0.99 pass, -0.01 and
  // 1.00 are reported. The check walks through all rows of the cursor, not just the current
  // company, and puts its findings in one group.
  C().FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"VALORARRED", pl::ftFloat}},
                                 {{1, 0.99}, {2, 1.00}, {3, -0.01}, {4, 0.0}});
  calc_->ValidarArredondamento();
  ASSERT_EQ(Aviso().Grupos().size(), 1u);
  const auto& itens = Aviso().Grupos()[0].Itens;
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].Empresa, 2);
  EXPECT_EQ(itens[1].Empresa, 3);
  EXPECT_NE(Aviso().Grupos()[0].Titulo.find("limite de R$ 0,99"), std::string::npos);
}

TEST_F(ValidacoesCalculo, IntermitenteComConvocacaoSemRecibo) {
  C().FCodigoTipoCalc = tncfNormal;
  // Only contract 1 meets all the conditions: category 111, a call-up and no receipt. Contract 2
  // has its receipt, 3 has a call-up but category 101, and 4 has no call-up.
  C().FcurFuncionario = Cursor(
      {{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger}, {"CATEGESOCIAL", pl::ftInteger}},
      {{1, 1, 111}, {1, 2, 111}, {1, 3, 101}, {1, 4, 111}});
  const Colunas chave = {{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger}};
  C().FcurConvocacaoIntermitente = Cursor(chave, {{1, 1}, {1, 2}, {1, 3}});
  C().FcurReciboIntermitente = Cursor(chave, {{1, 2}});
  calc_->ValidarIntermitenteSemRecibo();
  ASSERT_EQ(Aviso().Grupos().size(), 1u);
  const auto& itens = Aviso().Grupos()[0].Itens;
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].Contrato, 1);
  EXPECT_EQ(itens[0].Tipo, pl::ntMsgErro);
  // Only monthly runs.
  Aviso().LimparTodosOsAvisos();
  // The cursors are unchanged, so contract 1 would still be reported if the type of run were not
  // checked.
  C().FCodigoTipoCalc = tncfAdiantSal;
  calc_->ValidarIntermitenteSemRecibo();
  EXPECT_TRUE(Aviso().IsEmpty());
}

// A company without size option: a stop with the company in front, or in
// the automated pipeline a refusal without exception.
TEST_F(ValidacoesCalculo, LimiteUsuarioPorteDaEmpresa) {
  // Company 5 has no option row and company 7 has one without a date; the stop names 7, so the
  // check gets past company 5.
  C().FcurCfgEmpresaMox = Cursor({{"CODIGOEMPRESA", pl::ftInteger}}, {{5}, {7}});
  calc_->curOpcao =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"DATAOPCAO", pl::ftDate}}, {{7, pl::Variant::Null()}});
  EXPECT_EQ(
      MensagemDe([&] { calc_->VerificarLimiteUsuario(); }),
      "Empresa: 7\r\n\r\nÉ necessário configurar o Porte da empresa e Regime de apuração do super simples.");

  // Now the option has a date, but one later than the start of the run, which has its own message.
  calc_->curOpcao =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"DATAOPCAO", pl::ftDate}}, {{7, Dt(D(2024, 5, 1))}});
  EXPECT_EQ(
      MensagemDe([&] { calc_->VerificarLimiteUsuario(); }),
      "Empresa: 7\r\n\r\nConfiguração do Porte da empresa e Regime apuração do super simples é superior a "
      "data inicial do cálculo.");

  // The data still holds the same fault, and only the way of reporting it changes: no exception, a
  // false result and one error in the notice tree. The variable starts as true so that the false
  // must come from the call.
  pl::SetEhCalcAutoFolha(true);
  bool resultado = true;
  EXPECT_EQ(MensagemDe([&] { resultado = calc_->VerificarLimiteUsuario(); }), "");
  EXPECT_FALSE(resultado);
  EXPECT_EQ(Aviso().TotalAvisos(pl::ntMsgErro), 1);

  // The user's right to calculate, refused by the user control.
  pl::SetEhCalcAutoFolha(false);
  // Back to exceptions, and with no option rows left the refusal by the user control is the only
  // reason to stop. Its text is placed after the company heading, here for the first company of
  // the cursor.
  calc_->curOpcao = Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"DATAOPCAO", pl::ftDate}}, {});
  pl::ControleUsuario()->RecusarAcoes("Usuário sem permissão");
  EXPECT_EQ(MensagemDe([&] { calc_->VerificarLimiteUsuario(); }), "Empresa: 5\r\n\r\nUsuário sem permissão");
}

TEST_F(ValidacoesCalculo, ConfirmacaoDoRecalculoPeloDissidio) {
  C().FEmpresas = "3";
  C().FCodigoPerCalc = 12;
  C().FCompet = D(2024, 3, 1);
  std::vector<pl::TnRegistroDialogo> dialogos;
  // The recorder keeps each dialog shown in a vector local to this test, so it must not be called
  // once the test body has ended.
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { dialogos.push_back(r); });
  // The scripted answer is tied to a piece of the dialog's text, so the question has to go on
  // containing "recálculo".
  pl::TnRespostasDialogo::Instancia().Adicionar("recálculo", "Não");
  // A "Não" ends the run with EAbort right after the question, and no second dialog appears.
  EXPECT_THROW(calc_->ConfirmarCalculoPeloDissidio(), pl::EAbort);
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(
      dialogos[0].Texto,
      "ATENÇÃO \r\nOs valores calculados poderão sofrer alterações.\r\n\r\nEmpresa: 3\r\nPeriodo de Cálculo: "
      "12\r\nCompetência: 01/03/2024\r\n\r\nEstá certo de que deseja efetuar o recálculo?");

  dialogos.clear();
  // The script is emptied and both recorder and answer are set again, so the second half does not
  // depend on what is left of the first.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { dialogos.push_back(r); });
  pl::TnRespostasDialogo::Instancia().Adicionar("recálculo", "Sim");
  calc_->ConfirmarCalculoPeloDissidio();
  // After "Sim" there are two dialogs in a fixed order: the question and then the reminder to
  // check the values, which is why index 1 is read.
  ASSERT_EQ(dialogos.size(), 2u);
  EXPECT_EQ(
      dialogos[1].Texto,
      "Efetue a conferência dos valores e reapure os impostos e declarações acessórias caso necessário!");
}

// ---- Per-employee settings --------------------------------------------------------------

TEST_F(ValidacoesCalculo, DataPagamentoIndividualDoIntermitente) {
  C().FcurConvocacaoIntermitente = Cursor(
      {{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger}, {"DATAPAGAMENTO", pl::ftDate}},
      {{1, 4, Dt(D(2024, 3, 8))}});
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 4;
  // The date of the call-up, 08/03, is taken only when the option is on and the run is an
  // intermittent monthly or advance one. If either is missing, the payment date of 05/04 stays.
  const struct {
    int tipo;
    bool individual;
    pl::TDateTime esperado;
  } casos[] = {{tncfIntermitenteMensal, true, D(2024, 3, 8)},
               {tncfIntermitenteAdiant, true, D(2024, 3, 8)},
               {tncfIntermitenteMensal, false, D(2024, 4, 5)},
               {tncfNormal, true, D(2024, 4, 5)}};
  for (const auto& caso : casos) {
    C().FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    calc_->FInformarDataPgtoIndividualInterm = caso.individual;
    // The call may overwrite the payment date, so it is set again for each row; otherwise the
    // 08/03 of the first rows would remain in the rows that expect 05/04.
    C().FDataPgto = D(2024, 4, 5);
    calc_->AjustarDataPgtoIntermitente();
    EXPECT_EQ(C().FDataPgto, caso.esperado) << caso.tipo << " " << caso.individual;
  }
}

TEST_F(ValidacoesCalculo, ParametrosChaveDaGravacao) {
  // Makes a set with all the key parameters and one value that is not a key, all without a value
  // at first.
  auto parametros = [] {
    pl::TParams p;
    p.Add("CodigoPerCalculo", pl::ftInteger);
    p.Add("DataInicialPerAquis", pl::ftDate);
    p.Add("DataInicialFerias", pl::ftDate);
    p.Add("SeqReciboFerias", pl::ftInteger);
    p.Add("CodigoConvocacao", pl::ftInteger);
    p.Add("Valor", pl::ftFloat);
    return p;
  };
  C().FCodigoPerCalc = 9;
  C().FSeqReciboFerias = 2;
  C().FcodigoConvocacao = 33;
  C().curReciboFerias = Cursor({{"DATAINICIAL", pl::ftDate}, {"DATAINICIALFERIAS", pl::ftDate}},
                               {{Dt(D(2023, 2, 1)), Dt(D(2024, 3, 4))}});
  pl::TParams p = parametros();
  // A value is put in beforehand so that the null expected after a monthly run proves an active
  // clearing and not just a parameter that was never filled.
  p.ParamByName("CodigoConvocacao").SetAsInteger(7);

  C().FCodigoTipoCalc = tncfNormal;
  calc_->PreencherParametrosChave(p);
  EXPECT_EQ(p.ParamByName("CodigoPerCalculo").AsInteger(), 9);
  EXPECT_TRUE(p.ParamByName("DataInicialFerias").IsNull());
  EXPECT_TRUE(p.ParamByName("CodigoConvocacao").IsNull()) << "cleared outside intermittent runs";

  // The same set is used again on purpose: the period 9 written by the monthly run must be gone,
  // because a vacation row is identified by the two dates of its receipt and the receipt's
  // sequence.
  C().FCodigoTipoCalc = tncfFerias;
  calc_->PreencherParametrosChave(p);
  EXPECT_TRUE(p.ParamByName("CodigoPerCalculo").IsNull());
  EXPECT_EQ(p.ParamByName("DataInicialPerAquis").AsDateTime(), D(2023, 2, 1));
  EXPECT_EQ(p.ParamByName("DataInicialFerias").AsDateTime(), D(2024, 3, 4));
  EXPECT_EQ(p.ParamByName("SeqReciboFerias").AsInteger(), 2);

  // The sequence 2 left by the vacation call has to be cleared in turn, while the call-up code now
  // gets the container's 33.
  C().FCodigoTipoCalc = tncfIntermitenteMensal;
  calc_->PreencherParametrosChave(p);
  EXPECT_EQ(p.ParamByName("CodigoConvocacao").AsInteger(), 33);
  EXPECT_TRUE(p.ParamByName("SeqReciboFerias").IsNull());

  // A set without the vacation dates is refused.
  pl::TParams sem;
  // The run is still an intermittent one, which does not use the vacation dates; even so their
  // parameters must exist, because the call clears the keys that do not apply.
  sem.Add("CodigoPerCalculo", pl::ftInteger);
  EXPECT_ANY_THROW(calc_->PreencherParametrosChave(sem));

  p.ParamByName("Valor").SetAsFloat(12.5);
  // Clearing depends on the type of the parameter: the float becomes 0 and does not turn null,
  // while the integer key, which held 33, becomes null.
  calc_->LimparParametros(p);
  EXPECT_FALSE(p.ParamByName("Valor").IsNull());
  EXPECT_DOUBLE_EQ(p.ParamByName("Valor").AsFloat(), 0.0);
  EXPECT_TRUE(p.ParamByName("CodigoConvocacao").IsNull());
}

TEST_F(ValidacoesCalculo, UltimoReciboIntermitente) {
  C().FcurReciboIntermitente = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                       {"CODIGOFUNCCONTR", pl::ftInteger},
                                       {"CODIGOCONVOCACAO", pl::ftInteger},
                                       {"COMPET", pl::ftDate}},
                                      {{1, 2, 10, Dt(D(2024, 1, 1))},
                                       {1, 3, 11, Dt(D(2024, 1, 1))},
                                       {1, 3, 12, Dt(D(2024, 2, 1))},
                                       {1, 4, 13, Dt(D(2024, 3, 1))}});
  // Contract 3 has receipts for January and February, and the later one, call-up 12, is returned.
  // The March receipt of contract 4 is later still but belongs to someone else and must not be
  // taken.
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 3;
  const TnCalcIntermitente r = calc_->PegarUltimoCalculoIntermitente();
  EXPECT_EQ(r.CodigoConvocacao, 12);
  EXPECT_EQ(r.Compet, D(2024, 2, 1));
  // A contract without receipts gives a result with code 0 and no exception, so callers have to
  // test the code before using it.
  C().FCodigoFuncContr = 9;
  EXPECT_EQ(calc_->PegarUltimoCalculoIntermitente().CodigoConvocacao, 0);
}

// The employee's rows: positioned, or read empty; a meal voucher missing
// for the next competence gives its notice.
TEST_F(ValidacoesCalculo, LinhasDoFuncionarioOuVazias) {
  const Colunas chave = {
      {"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOFUNCCONTR", pl::ftInteger}, {"VALOR", pl::ftFloat}};
  // The employee of the run is in the second row here, so the value 70 is read only if the cursor
  // is moved to him; left on the first row it would give the 50 of contract 1.
  C().FcurValeTransp = Cursor(chave, {{1, 1, 50.0}, {1, 2, 70.0}});
  // There is no row for contract 2, and the field must then read as null. Staying on the
  // neighbour's row would give him the 20 of contract 1.
  C().FcurRefeicao = Cursor(chave, {{1, 1, 20.0}});
  C().FcurCfgEmpresaMox =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"UTILREFEICAO", pl::ftInteger}}, {{1, 4}});
  // Contract 2 has a voucher scale but no quantity row in the cursor below, and this combination
  // brings the notice about the next competence.
  C().FcurFuncEscalaValeRefeicao = Cursor(chave, {{1, 2, 0.0}});
  C().FcurRefeicaoQtde = Cursor(chave, {});
  C().FcurFuncionario = Cursor({{"SIGLAESTADOMINREG", pl::ftString}, {"CPFFUNC", pl::ftString}}, {{"", "1"}});
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 2;
  calc_->ExecutarOutrosSQL();
  EXPECT_DOUBLE_EQ(C().FcurValeTransp->FieldByName("VALOR")->AsFloat(), 70.0);
  EXPECT_TRUE(C().FcurRefeicao->FieldByName("VALOR")->IsNull());
  ASSERT_EQ(Titulos(Aviso()).size(), 1u);
  EXPECT_EQ(Titulos(Aviso())[0], "Não existe \"Cálculo de Vale Refeição\" na competência posterior.");
  EXPECT_EQ(Aviso().Grupos()[0].Itens[0].Contrato, 2);
}

// ---- Calculation period of the company -----------------------------------------------------

TEST_F(ValidacoesCalculo, PeriodoDeCalculoDaEmpresa) {
  const Colunas colunas = {{"CODIGOEMPRESA", pl::ftInteger},
                           {"CODIGOPERCALCULO", pl::ftInteger},
                           {"CODIGOTIPOCALC", pl::ftInteger},
                           {"COMPET", pl::ftDate},
                           {"DATAPGTO", pl::ftDate},
                           {"DATAPGTODIRET", pl::ftDate},
                           {"POSSUIPARCELAMENTO", pl::ftString}};
  // Periods 3 and 6 are both of type 1 for company 1, periods 4 and 5 are of type 8 and differ in
  // their payment date, and period 7 is of another company.
  C().FcurPeriodoCalculo =
      Cursor(colunas, {{1, 3, 1, Dt(D(2024, 3, 1)), Dt(D(2024, 4, 5)), Dt(D(2024, 4, 6)), "0"},
                       {1, 4, 8, Dt(D(2024, 3, 1)), Dt(D(2024, 3, 15)), Dt(D(2024, 3, 15)), "0"},
                       {1, 5, 8, Dt(D(2024, 3, 1)), Dt(D(2024, 3, 20)), Dt(D(2024, 3, 20)), "0"},
                       {1, 6, 1, Dt(D(2024, 3, 1)), Dt(D(2024, 4, 8)), Dt(D(2024, 4, 8)), "0"},
                       {2, 7, 1, Dt(D(2024, 3, 1)), Dt(D(2024, 4, 5)), Dt(D(2024, 4, 5)), "0"}});
  C().FCodigoEmpresa = 1;
  C().FCompet = D(2024, 3, 1);
  // An advance is matched by its payment date: 15/03 gives period 4 and 20/03 gives 5. A monthly
  // run ignores the date it comes with, 01/01, and of its two periods takes 6, the last one.
  const struct {
    int tipo;
    pl::TDateTime dataPgto;
    int periodo;
  } casos[] = {
      {tncfAdiantSal, D(2024, 3, 15), 4}, {tncfAdiantSal, D(2024, 3, 20), 5}, {tncfNormal, D(2024, 1, 1), 6}};
  for (const auto& caso : casos) {
    C().FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    C().FDataPgto = caso.dataPgto;
    calc_->ConfiguraPeriododeCalculo();
    EXPECT_EQ(C().FCodigoPerCalc, caso.periodo) << caso.tipo;
  }
  // The last row went in with 01/01 as payment date; the period found has replaced it with its
  // own, 08/04.
  EXPECT_EQ(C().FDataPgto, D(2024, 4, 8));

  // The payment date of the period found, with the directors' one.
  calc_->AjustarDataPgtoEmpresa();
  EXPECT_EQ(calc_->FDataPgtoOriginal, D(2024, 4, 8));

  // A vacation run keeps the period its receipt gave.
  C().FCodigoTipoCalc = tncfFerias;
  // No row of the cursor has period 99, so a lookup would have changed it or failed; that it stays
  // shows that none was made.
  C().FCodigoPerCalc = 99;
  calc_->ConfiguraPeriododeCalculo();
  EXPECT_EQ(C().FCodigoPerCalc, 99);

  // An advance with another payment date: no period.
  C().FCodigoTipoCalc = tncfAdiantSal;
  // The 10th of March lies before both advance payments, 15/03 and 20/03, and no nearest period is
  // taken in their place.
  C().FDataPgto = D(2024, 3, 10);
  const std::string erro = MensagemDe([&] { calc_->ConfiguraPeriododeCalculo(); });
  // A position of 0 means that the message starts with this text; the rest, which lists the
  // possible causes, is checked only for the one about the payment date.
  EXPECT_EQ(erro.rfind("Período de Cálculo não encontrado. \r\n\r\nEmpresa: ", 0), 0u) << erro;
  EXPECT_NE(erro.find(" 3) Data de Pagamento Divergente."), std::string::npos);
}

TEST_F(ValidacoesCalculo, PagamentoParcialIncompleto) {
  // The "1" in the last column says that the period is paid in parts, and only then are the two
  // cursors of parts and their events consulted.
  C().FcurPeriodoCalculo = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                   {"CODIGOPERCALCULO", pl::ftInteger},
                                   {"CODIGOTIPOCALC", pl::ftInteger},
                                   {"COMPET", pl::ftDate},
                                   {"DATAPGTO", pl::ftDate},
                                   {"POSSUIPARCELAMENTO", pl::ftString}},
                                  {{1, 3, 1, Dt(D(2024, 3, 1)), Dt(D(2024, 4, 5)), "1"}});
  const Colunas chave = {{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOPERCALCULO", pl::ftInteger}};
  // The period has a part but no event assigned to it, which makes the configuration incomplete.
  C().FcurPeriodoCalculoParc = Cursor(chave, {{1, 3}});
  C().FcurPeriodoCalculoParcEvento = Cursor(chave, {});
  C().FCodigoEmpresa = 1;
  C().FCompet = D(2024, 3, 1);
  C().FCodigoTipoCalc = tncfNormal;
  const std::string erro = MensagemDe([&] { calc_->ConfiguraPeriododeCalculo(); });
  EXPECT_EQ(erro.rfind("Configuração de Pagamento Parcial do período de cálculo incompleta.\r\n", 0), 0u)
      << erro;
  EXPECT_NE(
      erro.find(
          "\r\nAltere a configuração de Pagamento Parcial no período de cálculo:\r\nPeríodo de Cálculo: 3"
          "\r\nEmpresa: 1"),
      std::string::npos);
  // One event row for the same company and period completes the configuration, and the same call
  // now goes through without an exception.
  C().FcurPeriodoCalculoParcEvento = Cursor(chave, {{1, 3}});
  EXPECT_EQ(MensagemDe([&] { calc_->ConfiguraPeriododeCalculo(); }), "");
}

TEST_F(ValidacoesCalculo, CadastroPreliminarNaoVinculado) {
  // Of the three rows of company 2 the one without CPF is left out, and the rows of companies 1
  // and 3 before and after them are not listed. The two that remain become items of one group,
  // each as CPF and name.
  C().FcurCadastrosPreLiminar = Cursor(
      {{"CODIGOEMPRESA", pl::ftInteger}, {"CPFFUNC", pl::ftString}, {"NOMEFUNC", pl::ftString}},
      {{1, "111", "Ana"}, {2, "222", "Bia"}, {2, "", "Sem CPF"}, {2, "333", "Caio"}, {3, "444", "Dani"}});
  C().FCodigoEmpresa = 2;
  calc_->ListarCadastrosPreLiminar();
  ASSERT_EQ(Titulos(Aviso()), (std::vector<std::string>{"Cadastro Preliminar não vinculado"}));
  const auto& itens = Aviso().Grupos()[0].Itens;
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].Texto, "222: Bia");
  EXPECT_EQ(itens[1].Texto, "333: Caio");
}

// Posted termination events missing from the calculation, or calculated
// without recording, of the termination's complement number only: a row of
// another number among the contract's (the termination's movement a
// complement reads, first by its event) is passed over, not its end.
TEST_F(ValidacoesCalculo, EventoLancadoNaoCalculado) {
  C().FCodigoTipoCalc = tncfRescisao;
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 2;
  C().FRescisaoComplementar = 1;
  // For contract 2 and complement 1 the posted events are 100, 200 and 400. The row of event 300
  // with complement 0 lies between 200 and 400, so a scan that ended at the first other number
  // would miss 400.
  C().curRescisaoMovim =
      Cursor({{"CODIGOEMPRESA", pl::ftInteger},
              {"CODIGOFUNCCONTR", pl::ftInteger},
              {"CODIGOEVENTO", pl::ftInteger},
              {"COMPLEMENTAR", pl::ftInteger}},
             {{1, 1, 300, 1}, {1, 2, 50, 0}, {1, 2, 100, 1}, {1, 2, 200, 1}, {1, 2, 300, 0}, {1, 2, 400, 1},
              {1, 2, 500, 2}});
  // The descriptions in the notices come from here. Event 500 also has one, so its absence from
  // the result is due to its complement number 2.
  C().FCloneCurEvento =
      Cursor({{"CODIGOEVENTO", pl::ftInteger}, {"DESCREVENTO", pl::ftString}},
             {{100, "Saldo de salário"}, {200, "Aviso prévio"}, {400, "Multa"}, {500, "Outro"}});
  // Event 100 is calculated and recorded and so gives no notice. Event 200 is calculated but not
  // recorded and counts as missing, just like 400, which is not calculated at all.
  for (auto [codigo, gravar] : {std::pair{100, true}, std::pair{200, false}}) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->Gravar = gravar;
    // The container's list takes over ownership of the entry, so nothing here may use the pointer
    // after the move.
    C().FEventoCalculado.push_back(std::move(e));
  }
  calc_->VerificaEventoLancadoNaoCalc();
  EXPECT_EQ(Titulos(Aviso()),
            (std::vector<std::string>{"Evento lançado não presente no cálculo : 200 - Aviso prévio",
                                      "Evento lançado não presente no cálculo : 400 - Multa"}));
  Aviso().LimparTodosOsAvisos();
  // Data and cursors are unchanged; outside a termination the check does nothing.
  C().FCodigoTipoCalc = tncfNormal;
  calc_->VerificaEventoLancadoNaoCalc();
  EXPECT_TRUE(Aviso().IsEmpty());
}

TEST_F(ValidacoesCalculo, SalarioMenorQueOAnterior) {
  C().FcurFuncSalarioValidacao = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                         {"CODIGOFUNCCONTR", pl::ftInteger},
                                         {"VALORSALANTERIOR", pl::ftFloat},
                                         {"VALORSALATUAL", pl::ftFloat}},
                                        {{1, 8, 2500.0, 2345.6}});
  std::vector<pl::TnRegistroDialogo> dialogos;
  pl::TnRespostasDialogo::Instancia().SetRegistro(
      [&](const pl::TnRegistroDialogo& r) { dialogos.push_back(r); });
  // The notice comes in every row, whatever the type. The dialog comes on top only for vacation
  // and termination runs, and not in the automated pipeline, where nobody could answer it.
  const struct {
    int tipo;
    bool automatico;
    size_t dialogos;
  } casos[] = {
      {tncfNormal, false, 0}, {tncfFerias, false, 1}, {tncfRescisao, false, 1}, {tncfFerias, true, 0}};
  for (const auto& caso : casos) {
    // Dialogs and notices are both counted per row, so both are emptied first.
    dialogos.clear();
    Aviso().LimparTodosOsAvisos();
    C().FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    pl::SetEhCalcAutoFolha(caso.automatico);
    calc_->ValidarHistoricoSalarioMaiorAnt();
    EXPECT_EQ(dialogos.size(), caso.dialogos) << caso.tipo;
    ASSERT_EQ(Aviso().Grupos().size(), 1u);
    EXPECT_EQ(Aviso().Grupos()[0].Titulo,
              "O SALÁRIO UTILIZADO NO CÁLCULO É MENOR QUE O CÁLCULO ANTERIOR. REVISE OS HISTÓRICOS.");
    const auto& item = Aviso().Grupos()[0].Itens.at(0);
    // The amounts are written as Brazilian currency with two decimals, so 2345.6 reads 2.345,60.
    EXPECT_EQ(item.Texto, " Valor Salário Ant.: R$ 2.500,00 Valor Salário Utilizado: R$ 2.345,60");
    EXPECT_EQ(item.Tipo, pl::ntMsgIncosistencia);
    EXPECT_EQ(item.Contrato, 8);
  }
  // The last row leaves the pipeline mode on, so it is switched off again for what follows.
  pl::SetEhCalcAutoFolha(false);
}

TEST_F(ValidacoesCalculo, ContratoVerdeAmareloAntecipa) {
  // The right needs both conditions: exactly "1" in the option and category 107 or 108. An empty
  // or unexpected text counts as no.
  const struct {
    const char* antecipa;
    int categoria;
    bool direito;
  } casos[] = {{"1", 107, true},  {"1", 108, true}, {"1", 101, false},
               {"0", 107, false}, {"", 108, false}, {"x", 107, false}};
  for (const auto& caso : casos) {
    C().FcurFuncionario =
        Cursor({{"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}, {"CATEGESOCIAL", pl::ftInteger}},
               {{caso.antecipa, caso.categoria}});
    // The same run is used for all the rows, so the third one, after two with the right, also
    // shows that the call sets both flags back to false.
    calc_->ValidarContratoVerdeAmareloTemDireitoAvo13EFerias();
    EXPECT_EQ(C().FTemDireitoAvoVerdeAmarelo, caso.direito) << caso.antecipa << " " << caso.categoria;
    EXPECT_EQ(C().FTemDireitoAvoVerdeAmareloFerias, caso.direito);
  }
}

// An advance notice dated before the end of the run without a termination.
TEST_F(ValidacoesCalculo, AvisoPrevioSemRescisao) {
  // The termination date in the row, 20/03, falls inside the run that ends on 31/03.
  C().FcurFuncAvPrevAPT = Cursor({{"CODIGOEMPRESA", pl::ftInteger},
                                  {"CODIGOFUNCCONTR", pl::ftInteger},
                                  {"COMPLEMENTAR", pl::ftInteger},
                                  {"DATARESC", pl::ftDate},
                                  {"DATAAVPREVIO", pl::ftDate},
                                  {"INICIOCONTAGEM", pl::ftDate}},
                                 {{1, 2, 0, Dt(D(2024, 3, 20)), Dt(D(2024, 2, 19)), Dt(D(2024, 2, 20))}});
  C().FcurFuncionario = Cursor({{"NOMEFUNC", pl::ftString}}, {{"Maria"}});
  C().FCodigoEmpresa = 1;
  C().FCodigoFuncContr = 2;
  C().FDataFinal = D(2024, 3, 31);
  calc_->VerificarAvisoPrev();
  EXPECT_EQ(Titulos(Aviso()),
            (std::vector<std::string>{"Maria, possui aviso prévio sem rescisão para este período."}));
  Aviso().LimparTodosOsAvisos();
  // The same row gives no notice while the vacation receipt of a termination is calculated.
  C().FCalculandoReciboFeriasResc = true;
  calc_->VerificarAvisoPrev();
  EXPECT_TRUE(Aviso().IsEmpty());
}

// Concomitant activity only for an organogram of simple activity "3" whose
// company declares it; the proportions then come from the company's revenue.
TEST_F(ValidacoesCalculo, AtividadeConcomitante) {
  {
    pl::TTransacao t;
    // The company's declaration is read from the database and not from a cursor, so it is inserted
    // and committed here before the run looks for it. It is dated 2020 so that it holds for all
    // the periods below.
    pl::ExecutarSQLDireto(
        "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, ATIVCOMCOMITANTE) VALUES (1, :D, 1, '1')",
        pl::Variant::FromDate(D(2020, 1, 1)));
    t.Commit();
  }
  C().FcurOrganograma = Cursor({{"CODIGOEMPRESA", pl::ftInteger}, {"CODIGOESTAB", pl::ftInteger},
                                {"CLASSIFORGAN", pl::ftString}, {"ATIVIDADESIMPLES", pl::ftString}},
                               {{1, 1, "1", "1"}, {1, 2, "1", "3"}});
  C().FCodigoEmpresa = 1;
  C().FDataInicial = D(2024, 3, 1);
  // Establishment 1 has the simple activity "1", so the first call must refuse the concomitant
  // activity although the company declares it.
  calc_->FClassifOrgan = 1;
  calc_->FCodigoEstab = 1;
  // Values left from an earlier calculation: the call must reset the flag and the shares, or they
  // would carry over to an employee to whom they do not apply.
  calc_->PercentAnexoIV = 0.5;
  calc_->AtividadeComitante = true;
  calc_->CarregarValoresConcomitantes();
  EXPECT_FALSE(calc_->AtividadeComitante);
  EXPECT_DOUBLE_EQ(calc_->PercentAnexoIV, 0);
  EXPECT_DOUBLE_EQ(calc_->PercentAnexoIVAcum, 0);

  // Integrated revenue (annex IV, other annexes) of company 1, establishments 1 and 2.
  {
    pl::TTransacao t;
    // The rows are added up over the establishments of the company. February 2024 is 1500 of 3500
    // in establishment 1 plus 500 of 500 in establishment 2, which makes 2000 of 4000.
    const struct {
      int estab;
      pl::TDateTime compet;
      double anexoIV, outras;
    } receitas[] = {{1, D(2021, 11, 1), 500, 1500}, {1, D(2023, 12, 1), 0, 2000}, {1, D(2024, 1, 1), 1000, 3000},
                    {1, D(2024, 2, 1), 1500, 2000},  {2, D(2024, 2, 1), 500, 0},   {1, D(2024, 3, 1), 3000, 1000}};
    for (const auto& r : receitas)
      pl::ExecutarSQLDireto(
          "INSERT INTO GPSRECEITASIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPET, RECEITAANEXOIV, RECEITAANEXOOUTRAS) "
          "VALUES (1, :S, :C, :A, :O)",
          pl::VarArrayOf({r.estab, Dt(r.compet), r.anexoIV, r.outras}));
    t.Commit();
  }
  // Moves the run to the establishment with activity "3". Most of the revenue is in establishment
  // 1, yet it still counts, because the shares are those of the company.
  calc_->FCodigoEstab = 2;
  // Month and accumulated shares, worked out from the rows above:
  // 11/2021 500/2000; 12/2023 0/2000; 01/2024 1000/4000; 02/2024 2000/4000; 03/2024 3000/4000.
  const struct {
    // In the monthly case the sum is 1000 + 2000 + 3000 of 12000, and December 2023 stays out
    // because it belongs to another year. For the 13th salary the window moves back a month and
    // spans twelve: 0 + 1000 + 2000 of 2000 + 4000 + 4000.
    const char* caso;
    // A zero means no date. A homologation on 20/02 moves the month used to February, 2000 of
    // 4000, although the run starts in March.
    pl::TDateTime inicial, homolog, demissao;
    int tipo;
    // For a termination or a homologation the accumulated share equals that of the month; only the
    // monthly run and the 13th salary after November 2021 show two different values.
    double mes, acum;
  } casos[] = {
      // March; January to March 6000/12000.
      {"mensal", D(2024, 3, 1), 0, 0, tncfNormal, 0.75, 0.5},
      // February; March 2023 to February 2024 3000/10000.
      {"13º salário", D(2024, 3, 1), 0, 0, tncfDecTerSal, 0.5, 0.3},
      {"rescisão", D(2024, 3, 1), 0, D(2024, 3, 10), tncfRescisao, 0.75, 0.75},
      {"homologação", D(2024, 3, 1), D(2024, 2, 20), 0, tncfNormal, 0.5, 0.5},
      // Before December 2021 the 13th salary takes the month and the year.
      {"13º salário de 2021", D(2021, 11, 1), 0, 0, tncfDecTerSal, 0.25, 0.25},
  };
  for (const auto& caso : casos) {
    C().FDataInicial = caso.inicial;
    C().FDataHomolog = caso.homolog;
    C().FDataDemFunc = caso.demissao;
    C().FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    calc_->CarregarValoresConcomitantes();
    EXPECT_TRUE(calc_->AtividadeComitante) << caso.caso;
    // The shares are quotients of floating-point sums, so they are compared with a small
    // tolerance.
    EXPECT_NEAR(calc_->PercentAnexoIV, caso.mes, 1e-12) << caso.caso;
    EXPECT_NEAR(calc_->PercentAnexoIVAcum, caso.acum, 1e-12) << caso.caso;
  }
  // A month without integrated revenue is refused, naming it.
  C().FDataInicial = D(2024, 4, 1);
  C().FDataHomolog = C().FDataDemFunc = 0;
  C().FCodigoTipoCalc = tncfNormal;
  EXPECT_EQ(MensagemDe([&] { calc_->CarregarValoresConcomitantes(); }),
            "Empresa 1: receita do Simples (anexo IV e demais anexos) não integrada para 04/2024; integre-a em "
            "\"Integração Receitas Simples Concomitante\" antes de gerar.");
}

}  // namespace
