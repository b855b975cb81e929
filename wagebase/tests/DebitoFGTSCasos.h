/*
 * Runs the FGTS settings service, the due-date process and the debit generation against the test
 * database and compares the rows they leave. TTelaFGTS drives a generation: Linha queues employee
 * lines, then Rodar sets flags and parameters and calls Executar. The DebitoFGTS fixture seeds
 * four companies with different setups, and its Debitos and Linhas turn the recorded tables into
 * strings, so a whole result is compared at once. The user control and the active company are
 * process-wide state, which the fixture puts back around each case.
 */
#pragma once
// FGTS Digital settings and the FGTS debit of a competence: the debits and
// employee lines the screen records in DEBITOFGTS and DEBITOFGTSFUNC.
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/db/DBErros.h"
#include "wagebase/fgts-sefip/SubstitutosControleFGTS.h"
#include "wagebase/fgts-sefip/nMoxDPGerarDebitoFGTS.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagebase/shared-rules/VencimentoImposto.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

using pl::EncodeDate;

// The screen as the SEFIP writer drives it, with a stand-in for the debit
// insert that reports key violations (one session never collides).
class TTelaFGTS : public TnMoxDPGerarDebitoFGTS {
 public:
  int colisoes = 0;      // key violations still to report
  int tentativas = 0;    // inserts tried
  bool debitoZero = false;  // the generation also appends a debit of 0.00
  // The two hooks are called as a pair, so a TTelaFGTS declared in a test block is ready before
  // its first Linha and torn down at the closing brace, also when an exception leaves the block.
  TTelaFGTS() { AfterConstruction(); }
  ~TTelaFGTS() override { BeforeDestruction(); }

  // One run for a company, establishment selection and competence.
  void Rodar(int empresa, const std::string& estab, pl::TDateTime compet, bool digital, bool primeira,
             int tipoArq = 1, const std::string& funcs = "", const std::string& filtro = "") {
    // Flags and parameters must all be in place before Executar, which takes no arguments. The tax
    // is fixed at 1000-71, so a test that wants another due day inserts an IMPOSTO row for that
    // pair.
    SetTipoArq(tipoArq);
    SetEhFGTSDigital(digital);
    SetEhPrimeiraExec(primeira);
    Item("pCodigoFPAS").SetAsString("515");
    Item("pCodigoEmpresa").SetAsInteger(empresa);
    Item("pCodigoEstab").SetAsString(estab);
    Item("pCodigoImposto").SetAsInteger(1000);
    Item("pVariacaoImposto").SetAsInteger(71);
    Item("pDataInicial").SetAsDate(compet);
    // The end of the month carries a time of day, and DateOf cuts it off: a competence of
    // 01/05/2024 gives 31/05/2024 at midnight.
    Item("pDataFinal").SetAsDate(pl::DateOf(pl::EndOfTheMonth(compet)));
    Item("pFuncs").SetAsString(funcs);
    Item("pFuncsFiltro").SetAsString(filtro);
    Executar();
  }
  // Queues one employee line for the next Rodar, so it has to come first. A test that reuses the
  // same object empties cdsFGTSFunc before queuing new lines, or the old ones would be generated
  // again.
  void Linha(int empresa, int contrato, pl::TDateTime data, int tipo, int estab, int modalidade, double base,
             double valor, double adic = 0) {
    AdicionarFGTSFunc(empresa, contrato, data, tipo, estab, modalidade, base, valor, adic, "7");
  }

 protected:
  void ExecutarInsertDebito() override {
    // Counted before the possible throw, so tentativas includes the inserts that failed. A
    // simulated collision writes nothing and uses up one unit of colisoes; with 10 of them, the
    // eleventh call is the first to reach the real insert.
    ++tentativas;
    if (colisoes > 0) {
      --colisoes;
      throw pl::EDatabaseError("violation of PRIMARY or UNIQUE KEY constraint \"PK_DEBITOFGTS\"",
                               pl::neKeyViolation);
    }
    TnMoxDPGerarDebitoFGTS::ExecutarInsertDebito();
  }
  void GerarDebito() override {
    // The normal debits are built first, so the extra one of 0.00 is added after them and goes
    // through the same recording step.
    TnMoxDPGerarDebitoFGTS::GerarDebito();
    if (debitoZero)
      InserirDebito(GetCodigoEmpresa(), 1, GetCodigoImposto(), GetVariacaoImposto(), GetDataInicial(),
                    GetDataFinal(), 0.0, "", 0.0, 0, "");
  }
};

class DebitoFGTS : public BancoRegras {
 protected:
  void SetUp() override {
    // The base may mark the test as skipped, but that does not stop this override; without the
    // return below, the inserts would still run.
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // Company 1 has two establishments of legal nature 1031 and company 2 one of 2062; companies 3
    // and 4 have no legal nature.
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, CODIGONATURJURID", pl::VarArrayOf({1, 1, "1031"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, CODIGONATURJURID", pl::VarArrayOf({1, 2, "1031"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, CODIGONATURJURID", pl::VarArrayOf({2, 1, "2062"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({3, 1}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({4, 1}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB", pl::VarArrayOf({4, 3}));
    // Three ways to state the generation form: no row for companies 1 and 2, a row holding null
    // for 3, and an explicit 2 for 4.
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, FORMAGERACAOFGTS", pl::VarArrayOf({3, pl::Variant::Null()}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, FORMAGERACAOFGTS", pl::VarArrayOf({4, 2}));
    pl::ControleUsuario()->Restaurar();
  }
  void TearDown() override {
    // GoogleTest calls TearDown after a failed or skipped test as well, so a refusal or an active
    // company set by one case does not leak into the next. The base goes last, mirroring SetUp.
    pl::ControleUsuario()->Restaurar();
    pl::RemoverExternalVar("gCodigoEmpresaAtiva");
    BancoRegras::TearDown();
  }
  static pl::TDateTime Dt(int a, int m, int d) { return EncodeDate(a, m, d); }
  static std::string Data(const pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }
  static std::string Valor(double v) {
    std::string s = pl::FormatFloat("0.00", v);
    // The decimal separator of FormatFloat can follow the regional settings; turning a comma into
    // a dot keeps expected strings such as "80.00" valid under both.
    for (char& c : s)
      if (c == ',') c = '.';
    return s;
  }

  // "estab data valor base situação" per DEBITOFGTS row, by key.
  static std::vector<std::string> Debitos(int empresa = 1) {
    // Ordering by key makes the comparison deterministic and puts a debit with a lower key first.
    // The key itself is left out of the text, so cases do not depend on its number.
    auto ds = pl::ExecutarSQL(
        "SELECT CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, DATAFINAL, VALORDEBITO, BASECALCULO, SITUACAODEBITO "
        "FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E ORDER BY CHAVEDEBITOFGTS",
        pl::Variant(empresa));
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("CODIGOESTAB")->AsString() + " " +
                  Data(ds->FieldByName("DATALCTOCTR")->AsDateTime()) + "-" +
                  Data(ds->FieldByName("DATAFINAL")->AsDateTime()) + " " +
                  Valor(ds->FieldByName("VALORDEBITO")->AsFloat()) + " " +
                  Valor(ds->FieldByName("BASECALCULO")->AsFloat()) + " " +
                  ds->FieldByName("SITUACAODEBITO")->AsString());
    return r;
  }
  // "contrato tipo seq modalidade base valor chave?" per DEBITOFGTSFUNC row.
  static std::vector<std::string> Linhas(int empresa = 1) {
    // The last mark tells whether the line belongs to a debit: "k" when it carries a debit key,
    // "-" when it was stored without one. The sort covers every field that tells apart the lines
    // of one contract in these cases.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, TIPOFGTS, SEQ, MODALIDADEARQUIVO, BASECALCULO, VALORDEVIDO, CHAVEDEBITOFGTS "
        "FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = :E ORDER BY CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ",
        pl::Variant(empresa));
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("CODIGOFUNCCONTR")->AsString() + " " + ds->FieldByName("TIPOFGTS")->AsString() +
                  " " + ds->FieldByName("SEQ")->AsString() + " " +
                  ds->FieldByName("MODALIDADEARQUIVO")->AsString() + " " +
                  Valor(ds->FieldByName("BASECALCULO")->AsFloat()) + " " +
                  Valor(ds->FieldByName("VALORDEVIDO")->AsFloat()) +
                  (ds->FieldByName("CHAVEDEBITOFGTS")->IsNull() ? " -" : " k"));
    return r;
  }
};

// ---------------------------------------------------------------- settings

TEST_P(DebitoFGTS, ServicoFGTSDigitalDatasOrgaoPublicoEFormaDeGeracao) {
  auto s = TnMoxUtilFGTSDigital::New();
  EXPECT_EQ(s->PegarDataInicioFGTSDigital(), Dt(2024, 3, 1));
  // The time of day must not push a date over the limit: 0.99 of a day is about 23:45 on
  // 29/02/2024, still before the start.
  EXPECT_FALSE(s->EhFGTSDigital(Dt(2024, 2, 29) + 0.99));
  EXPECT_TRUE(s->EhFGTSDigital(Dt(2024, 3, 1)));
  EXPECT_TRUE(s->EhFGTSDigital(Dt(2031, 7, 9)));

  struct {
    pl::TDateTime compet;
    int empresa;
    bool esperado;
  } orgaos[] = {
      {Dt(2024, 12, 31), 1, true},   // legal nature 1031
      {Dt(2025, 1, 1), 1, false},    // SEFIP ended for public bodies too
      {Dt(2024, 12, 31), 2, false},  // 2062
      {Dt(2024, 12, 31), 3, false},  // no legal nature
      {Dt(2024, 12, 31), 9, false},  // no establishment
      {Dt(2024, 12, 31), 0, true},   // the active company, 1
  };
  // Company 0 is resolved through this variable, so it has to be set before the loop; with "1" it
  // gives the same answer as company 1.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  for (const auto& c : orgaos)
    EXPECT_EQ(s->EhOrgaoPublicoParaSefip(c.compet, c.empresa), c.esperado) << c.empresa << " " << Data(c.compet);

  EXPECT_EQ(s->PegarFormaGeracaoFGTS(1), 1);  // no configuration row
  EXPECT_EQ(s->PegarFormaGeracaoFGTS(3), 1);  // null
  EXPECT_EQ(s->PegarFormaGeracaoFGTS(4), 2);
  // Company 1 falls back to form 1 and so does not differ from 1, while company 4 is configured
  // with 2.
  EXPECT_FALSE(s->TemDifFormaGeracao(1, 1));
  EXPECT_TRUE(s->TemDifFormaGeracao(4, 1));

  // Empty, null, text, zero and negative values all mean that there is no group, and the text must
  // give false rather than a conversion error. A positive number is accepted.
  const pl::Variant grupos[] = {pl::Variant(), pl::Variant::Null(), pl::Variant("x"), pl::Variant(0),
                                pl::Variant(-3)};
  for (const auto& g : grupos) EXPECT_FALSE(s->EhGrupoProcessamento(g)) << pl::VarToStr(g);
  EXPECT_TRUE(s->EhGrupoProcessamento(pl::Variant(3)));
}

TEST_P(DebitoFGTS, DiaDeVencimentoDosImpostosDoFGTSVaiPara20UmaVez) {
  struct {
    int codigo, variacao;
    const char* grupo;
    pl::Variant dias;
  } impostos[] = {{1000, 71, "4.01", 7},          {1001, 1, "4.01", 20}, {1002, 1, "4.01", pl::Variant::Null()},
                  {1003, 1, "4.01", 0},           {2000, 1, "5.01", 7}};
  // One tax for each situation: day 7 in group 4.01, already 20, null, zero, and day 7 in another
  // group.
  for (const auto& i : impostos)
    Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS",
            pl::VarArrayOf({i.codigo, i.variacao, i.grupo, i.dias}));
  // Before: tax 1000-71 falls due on the 7th; a tax without a day on the 20th.
  EXPECT_EQ(CalcularDataVencimento(0, 1000, 71, Dt(2024, 5, 31), false, 1), Dt(2024, 6, 7));
  EXPECT_EQ(CalcularDataVencimento(0, 1002, 1, Dt(2024, 5, 31), false, 1), Dt(2024, 6, 20));
  // Tax 588 has no row at all, unlike 1002, whose row holds a null day; both fall back to the
  // 20th.
  EXPECT_EQ(CalcularDataVencimento(0, 588, 1, Dt(2024, 5, 31), false, 1), Dt(2024, 6, 20));

  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "5");
  // The list of requests is static and outlives the tests, so it is emptied before counting.
  TnKivDPGerarVencImp::Pedidos().clear();
  TnMoxUtilFGTSDigital::New()->VerificaDiaVencimento();
  auto dias = pl::ExecutarSQL("SELECT CODIGOIMPOSTO, NUMERODIAS FROM IMPOSTO ORDER BY CODIGOIMPOSTO");
  std::vector<std::string> r;
  for (dias->First(); !dias->Eof(); dias->Next())
    r.push_back(dias->Fields(0)->AsString() + "=" + dias->Fields(1)->AsString());
  // Only 1000 changes, from 7 to 20. Null and zero are left alone, as is 2000, which has day 7 too
  // but belongs to group 5.01.
  EXPECT_EQ(r, (std::vector<std::string>{"1000=20", "1001=20", "1002=", "1003=0", "2000=7"}));
  // A single request, since regeneration is asked for the changed tax and not for 1001, which
  // already had the right day.
  EXPECT_EQ(TnKivDPGerarVencImp::Pedidos(),
            (std::vector<std::string>{"Imposto 1000-71 de 01/03/2024 a 31/12/2024, empresa 5, substituir 1"}));
  EXPECT_EQ(CalcularDataVencimento(0, 1000, 71, Dt(2024, 5, 31), false, 1), Dt(2024, 6, 20));

  // the process left the due dates of March to December 2024: March's on the
  // 20th of April, a Saturday, brought forward to Friday 19/04
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1000 AND VARIACAOIMPOSTO = 71"), 10);
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1000 AND PERIODOAPURACAOINICIAL = DATE '2024-03-01' AND "
                                        "VENCIMENTOQUOTA1 = DATE '2024-04-19'"),
            1);

  // With 1000 now on day 20 no tax qualifies, so the list keeps its one request.
  TnMoxUtilFGTSDigital::New()->VerificaDiaVencimento();  // nothing left to do
  EXPECT_EQ(TnKivDPGerarVencImp::Pedidos().size(), 1u);
}

// The due-date process: one row per month of the range with the tax's day of
// the next month on a banking day; an existing row is kept unless asked to
// replace; the 13th salary's periods fall on 20 December.
TEST_P(DebitoFGTS, ProcessoDeVencimentosGravaUmPorMes) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, NUMERODIAS", pl::VarArrayOf({561, 0, 20}));
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, NUMERODIAS", pl::VarArrayOf({9001, 0, 7}));
  // The existing July row holds 01/08/2025, a date the process would not compute itself, so a kept
  // row can be told from a replaced one.
  Inserir("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, VENCIMENTOQUOTA1",
          pl::VarArrayOf({561, 0, pl::Variant::FromDate(Dt(2025, 7, 1)), pl::Variant::FromDate(Dt(2025, 8, 1))}));
  auto rodar = [](int imposto, pl::TDateTime ini, pl::TDateTime fim, const char* substituir, const char* decimo) {
    TnKivDPGerarVencImp p;
    p.AfterConstruction();
    p.Item("pCodigoImposto").SetAsInteger(imposto);
    p.Item("pVariacaoImposto").SetAsInteger(0);
    p.Item("pDataInicial").SetAsDate(ini);
    p.Item("pDataFinal").SetAsDate(fim);
    p.Item("pSubstituir").SetAsString(substituir);
    p.Item("pDecimoTerceiro").SetAsString(decimo);
    p.Executar();
    // The message tree is read before BeforeDestruction, while the process still holds it.
    const std::string arvore = p.MsgTreeProprio().ParaTexto();
    p.BeforeDestruction();
    return arvore;
  };
  // Rows are looked up by the first day of the month they cover; "-" stands for a month without a
  // row, so a missing row fails the comparison readably.
  auto venc = [](int imposto, int ano, int mes) {
    auto ds = pl::ExecutarSQL("SELECT VENCIMENTOQUOTA1 FROM IMPOSTOVENCIMENTO WHERE "
                              "CODIGOIMPOSTO = :C AND PERIODOAPURACAOINICIAL = :P",
                              pl::VarArrayOf({imposto, pl::Variant::FromDate(EncodeDate(ano, mes, 1))}));
    return ds->Eof() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime());
  };
  // The range covers June, July and August: two rows are written and the July one is kept, which
  // is what the message has to count.
  const std::string a = rodar(561, Dt(2025, 6, 1), Dt(2025, 8, 31), "0", "");
  EXPECT_NE(a.find("2 gravado(s), 1 já cadastrado(s) mantido(s)"), std::string::npos) << a;
  EXPECT_EQ(venc(561, 2025, 6), "18/07/2025");  // 20/07 Sunday
  EXPECT_EQ(venc(561, 2025, 7), "01/08/2025");  // kept
  EXPECT_EQ(venc(561, 2025, 8), "19/09/2025");  // 20/09 Saturday
  rodar(561, Dt(2025, 7, 1), Dt(2025, 7, 31), "1", "");
  EXPECT_EQ(venc(561, 2025, 7), "20/08/2025");  // replaced; Wednesday
  rodar(9001, Dt(2024, 8, 1), Dt(2024, 8, 31), "1", "");
  EXPECT_EQ(venc(9001, 2024, 8), "06/09/2024");  // 07/09 Saturday and a holiday
  // The flag for the 13th salary overrides the tax's own day: day 7 would have put December's due
  // date in January 2027, but it is taken from 20 December of the same year.
  rodar(9001, Dt(2026, 12, 1), Dt(2026, 12, 31), "1", "1");
  EXPECT_EQ(venc(9001, 2026, 12), "18/12/2026");  // 20/12/2026 Sunday
  EXPECT_EQ(MensagemDe([&] { rodar(0, Dt(2025, 1, 1), Dt(2025, 1, 31), "1", ""); }),
            "Vencimentos não gerados: imposto não informado.");
}

// A due day the month lacks is its last day.
TEST_P(DebitoFGTS, DiaDeVencimentoAlemDoMesEhOUltimoDia) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, NUMERODIAS", pl::VarArrayOf({3000, 1, 31}));
  // Day 31 becomes 29 in the leap year 2024 and 28 in 2023, and stays 31 in December. None of the
  // three dates is a weekend day, so only the length of the month shapes the results.
  EXPECT_EQ(CalcularDataVencimento(0, 3000, 1, Dt(2024, 1, 31), false, 1), Dt(2024, 2, 29));
  EXPECT_EQ(CalcularDataVencimento(0, 3000, 1, Dt(2023, 1, 31), false, 1), Dt(2023, 2, 28));
  EXPECT_EQ(CalcularDataVencimento(0, 3000, 1, Dt(2024, 11, 30), false, 1), Dt(2024, 12, 31));
}

// A failing regeneration undoes that tax's change and names the failure.
class TVencImpFalha : public pl::TnDMDovodOroza {
 public:
  // The parameters are declared so that the caller can fill them in and the failure comes from
  // Executar, not from an unknown parameter name. The span owns nothing; it stays valid because
  // Form is static.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override { throw pl::Exception("tabela travada"); }
  static inline const pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoImposto"}, {.Alias = "pVariacaoImposto"}, {.Alias = "pDataInicial", .Tipo = pl::TnTipoValor::Data},
      {.Alias = "pDataFinal", .Tipo = pl::TnTipoValor::Data}, {.Alias = "pCodigoEmpresa"}, {.Alias = "pSubstituir"}};
};

TEST_P(DebitoFGTS, FalhaAoRegerarVencimentosDesfazODiaDoImposto) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS",
          pl::VarArrayOf({1000, 71, "4.01", 7}));
  pl::TnClassInfo info;
  // Registered under the name of the real process, so that code creating it by name gets the
  // failing class instead.
  info.Nome = "TnKivDPGerarVencImp";
  info.Fabrica = []() -> pl::TPersistentObj* { return new TVencImpFalha(); };
  const auto id = pl::nRegisterClass(info);
  const std::string msg = MensagemDe([] { TnMoxUtilFGTSDigital::New()->VerificaDiaVencimento(); });
  // Taken out again before the checks, so that later tests find the real process under this name.
  pl::nUnRegisterClass(id);
  EXPECT_EQ(msg, "Ocorreu um erro ao recalcular os vencimentos dos impostos referentes ao FGTS: tabela travada");
  // The day had to go from 7 to 20 before the regeneration was tried; reading 7 shows that the
  // failure rolled that change back.
  EXPECT_EQ(pl::ExecutarSQL("SELECT NUMERODIAS FROM IMPOSTO")->Fields(0)->AsInteger(), 7);
}

// ---------------------------------------------------------------- generation

TEST_P(DebitoFGTS, TelaRegistradaComAcaoInterna) {
  pl::TnActionList lista;
  pl::GerarActions(lista, {});
  const pl::TnAction* a = lista.FindAction("actTnMoxDPGerarDebitoFGTS");
  // A fatal check, because the pointer is dereferenced right after it.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Category, "00 Interno");
  EXPECT_EQ(a->Caption, "Gerar Débito FGTS");
  EXPECT_EQ(a->MenuIndex, 1);
  EXPECT_FALSE(a->ControlaDireito);
  auto* tela = pl::CriarDMTipo<TnMoxDPGerarDebitoFGTS>("TnMoxDPGerarDebitoFGTS", nullptr, "SEFIP");
  EXPECT_FALSE(tela->GetGRRF());
  // What follows the closing parenthesis is dropped; a key without parentheses comes back
  // unchanged.
  EXPECT_EQ(tela->LimparChaveOrigem("MOX-FGTS(12) resto"), "MOX-FGTS(12)");
  EXPECT_EQ(tela->LimparChaveOrigem("MOX-FGTS"), "MOX-FGTS");
  // Destroyed under the same class and instance names it was created with, or the module would
  // remain for later tests.
  pl::DestruirDM("TnMoxDPGerarDebitoFGTS", "SEFIP");
}

TEST_P(DebitoFGTS, GRRFUmDebitoPorLinhaComValorDatadoNoPrimeiroDia) {
  TTelaFGTS t;
  t.SetGRRF(true);
  // The lines are dated on the termination day, the 17th, while the debits come out dated from the
  // first to the last day of the competence.
  const pl::TDateTime resc = Dt(2024, 5, 17);
  t.Linha(1, 10, resc, 3, 1, 0, 1000, 80);
  t.Linha(1, 11, resc, 3, 1, 0, 500, 0);  // nothing due
  t.Linha(1, 12, resc, 3, 1, 0, 2000, 160);
  t.Rodar(1, "1", Dt(2024, 5, 1), false, true);
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 01/05/2024-31/05/2024 80.00 1000.00 1",
                                                 "1 01/05/2024-31/05/2024 160.00 2000.00 1"}));
  ASSERT_EQ(t.cdsDebito->RecordCount(), 2);
  std::vector<int> contratos;
  t.cdsDebito->ForEach([&](pl::TnClientDataSet& d) {
    contratos.push_back(d.FieldByName("CodigoFuncContr")->AsInteger());
    EXPECT_EQ(d.FieldByName("DataFinal")->AsDateTime(), Dt(2024, 5, 31));
    EXPECT_EQ(d.FieldByName("DataVencimento")->AsDateTime(), Dt(2024, 6, 20));  // one computation, both
  });
  EXPECT_EQ(contratos, (std::vector<int>{10, 12}));
  // Contract 11, with nothing due, leaves neither a debit nor a stored line. The other two each
  // point to a debit.
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"10 3 1 0 1000.00 80.00 k", "12 3 1 0 2000.00 160.00 k"}));
  const auto codigo = pl::ExecutarSQL("SELECT CODIGOFPAS, CHAVEORIGEM, ORIGEMDADO, FORMAGERACAOFGTS FROM DEBITOFGTS");
  EXPECT_EQ(codigo->Fields(0)->AsInteger(), 515);
  EXPECT_EQ(codigo->Fields(1)->AsString(), "MOX-FGTS");
  EXPECT_EQ(codigo->Fields(2)->AsInteger(), 1);
  EXPECT_TRUE(codigo->Fields(3)->IsNull());  // not FGTS Digital

  // The same termination again replaces its debits; its unchanged lines stay.
  t.cdsFGTSFunc->EmptyDataSet();
  t.Linha(1, 10, resc, 3, 1, 0, 1000, 80);
  t.Linha(1, 12, resc, 3, 1, 0, 2000, 160);
  t.Rodar(1, "1", Dt(2024, 5, 1), false, true);
  // Still two debits and not four, and the lines keep SEQ 1, so the second run did not count as an
  // addition.
  EXPECT_EQ(Debitos().size(), 2u);
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"10 3 1 0 1000.00 80.00 k", "12 3 1 0 2000.00 160.00 k"}));
}

// The due date: the tax's due day of the month after the competence; one
// the caller imposes is only brought forward to a banking day.
TEST_P(DebitoFGTS, VencimentoPeloDiaDoImpostoOuPeloChamador) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, NUMERODIAS",
          pl::VarArrayOf({1000, 71, "4.01", 7}));
  auto vencimento = [&](pl::TDateTime imposto) {
    TTelaFGTS t;
    // A zero date means that the caller imposes none, and the tax's day is used.
    t.SetDataVencimento(imposto);
    t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
    t.Rodar(1, "1", Dt(2024, 5, 1), true, true);
    // Each run replaces the debit of the previous one for the same competence, so the first row
    // read is the one just generated.
    return Data(pl::ExecutarSQL("SELECT DATAVENCIMENTO FROM DEBITOFGTS")->Fields(0)->AsDateTime());
  };
  EXPECT_EQ(vencimento(0), "07/06/2024");
  // The imposed date wins over the tax's day 7 and moves back from Saturday the 15th to Friday the
  // 14th.
  EXPECT_EQ(vencimento(Dt(2024, 6, 15)), "14/06/2024");  // a Saturday
}

TEST_P(DebitoFGTS, ModalidadesEntramOuNaoNoDebito) {
  const pl::TDateTime mai = Dt(2023, 5, 1);
  {
    TTelaFGTS t;  // every line of modality 1
    t.Linha(1, 10, mai, 1, 1, 1, 1000, 80);
    t.Linha(1, 11, mai, 1, 1, 1, 500, 40);
    t.Rodar(1, "1", mai, false, true);
    EXPECT_TRUE(Debitos().empty());
  }
  // Lines already stored influence the next generation of the same competence, so the second block
  // must start without them.
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC");
  {
    TTelaFGTS t;  // contracts 10 and 11 named by the filter
    t.Linha(1, 10, mai, 1, 1, 0, 1000, 80);    // in the filter: leaves the debit, stored as 1
    t.Linha(1, 11, mai, 1, 1, 1, 500, 40, 2);  // in the filter: enters, stored as 0
    t.Linha(1, 12, mai, 1, 1, 7, 300, 24);     // not in the filter: enters
    t.Linha(1, 13, mai, 1, 1, 9, 100, 8);      // 9 outside the filter: nothing
    t.Rodar(1, "1", mai, false, true, 1, "", "10..11");
    // Contracts 11 and 12 make up the debit: 40 + 2 + 24 = 66, on a base of 500 + 300 = 800. The
    // additional 2 counts in the debit but not in the stored value of the line, which stays 40.00.
    EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 01/05/2023-31/05/2023 66.00 800.00 1"}));
    // The filter swaps modalities 0 and 1 for the contracts it names and leaves the others as
    // given. Lines outside the debit are stored all the same, without a key.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"10 1 1 1 1000.00 80.00 -", "11 1 1 0 500.00 40.00 k",
                                                  "12 1 1 7 300.00 24.00 k", "13 1 1 9 100.00 8.00 -"}));
  }
}

TEST_P(DebitoFGTS, SegundaGeracaoSEFIPSomaSoOsAcrescimos) {
  const pl::TDateTime mai = Dt(2023, 5, 1);
  {
    TTelaFGTS t;
    t.Linha(1, 10, mai, 1, 1, 0, 1000, 80);
    t.Linha(1, 11, mai, 1, 1, 0, 500, 40);
    t.Rodar(1, "1", mai, false, true);
  }
  {
    // A new object starts with no lines in memory, so the comparison with the first generation has
    // to come from the recorded rows.
    TTelaFGTS t;
    t.Linha(1, 10, mai, 1, 1, 0, 1200, 96);  // grew
    t.Linha(1, 11, mai, 1, 1, 0, 500, 40);   // the same
    t.Rodar(1, "1", mai, false, true);
  }
  // The first debit is kept as it was, 80 + 40 = 120, and the second holds just the growth of
  // contract 10: 96 - 80 = 16, on a base of 1200 - 1000 = 200.
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 01/05/2023-31/05/2023 120.00 1500.00 1",
                                                 "1 01/05/2023-31/05/2023 16.00 200.00 1"}));
  // The growth is stored as a new line with SEQ 2, while the unchanged contract 11 gets no second
  // line.
  EXPECT_EQ(Linhas(), (std::vector<std::string>{"10 1 1 0 1000.00 80.00 k", "10 1 2 0 200.00 16.00 k",
                                                "11 1 1 0 500.00 40.00 k"}));
}

TEST_P(DebitoFGTS, DebitoPosteriorJaGravadoImpedeAGeracao) {
  Inserir("DEBITOFGTS", "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, CHAVEORIGEM, SITUACAODEBITO",
          pl::VarArrayOf({1, 1, 1, D(2024, 6, 1), "MOX-FGTS", 1}));
  TTelaFGTS t;
  t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
  // The recorded debit of 01/06/2024 lies after the end of the competence, 31/05/2024, which is
  // the date named in the message. The run stops before writing, so that debit remains the only
  // one.
  EXPECT_EQ(MensagemDe([&] { t.Rodar(1, "1", Dt(2024, 5, 1), true, true); }),
            "Existem cálculos superiores a data: 31/05/2024");
  EXPECT_EQ(Debitos().size(), 1u);
  EXPECT_TRUE(Linhas().empty());
}

TEST_P(DebitoFGTS, CreditosQuitadosNoPeriodoDaoAviso) {
  struct {
    pl::TDateTime compet;
    const char* aviso;
  } casos[] = {{Dt(2022, 12, 1), "Possui créditos no período 01/12/2022 a 31/12/2022 no módulo Zobrana."},
               {Dt(2023, 2, 1), "Possui créditos no período 01/02/2023 a 28/02/2023 no módulo Zobrana."},
               {Dt(2024, 2, 1), "Possui créditos no período 01/02/2024 a 29/02/2024 no módulo Zobrana."},
               {Dt(2024, 4, 1), "Possui créditos no período 01/04/2024 a 30/04/2024 no módulo Zobrana."}};
  int chave = 0;
  // The order matters: each round leaves debits behind, and a debit later than the competence
  // being generated would stop the run.
  for (const auto& c : casos) {  // from the earliest competence on
    const pl::TDateTime dia = c.compet + 14;
    // Situation 3 marks the debit as settled. Keys go up in steps of 100, leaving room between
    // rounds for the debit that each run generates. The increment happens inside the list, so the
    // line inserted next uses the same new key.
    Inserir("DEBITOFGTS",
            "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, CHAVEORIGEM, SITUACAODEBITO, VALORDEBITO",
            pl::VarArrayOf({2, chave += 100, 1, pl::Variant::FromDate(dia), "MOX-FGTS", 3, 50}));
    Inserir("DEBITOFGTSFUNC", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CHAVEDEBITOFGTS",
            pl::VarArrayOf({2, 10, pl::Variant::FromDate(dia), 3, 1, chave}));
    TTelaFGTS t;
    t.SetGRRF(true);
    t.Linha(2, 10, dia, 3, 1, 0, 1000, 80);
    t.Rodar(2, "1", c.compet, false, true);
    // Exactly one message is required before reading the first. It is a warning, so the generation
    // itself does not raise; the period in it ends on the 28th or the 29th according to the year.
    ASSERT_EQ(t.MsgLista().size(), 1u) << c.aviso;
    EXPECT_EQ(t.MsgLista()[0], (std::pair<int, std::string>{pl::ntMsgAviso, c.aviso}));
  }
}

TEST_P(DebitoFGTS, SelecoesInvalidasSaoRecusadasSemGravar) {
  for (const char* filtro : {"1;x", "1'); DELETE FROM DEBITOFGTS; --"}) {
    TTelaFGTS t;
    t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
    // Each text is tried as the employee selection, as the employee filter and as the
    // establishment selection. One holds an item that is not a number, the other SQL text, and
    // every place must raise an error.
    EXPECT_NE(MensagemDe([&] { t.Rodar(1, "1", Dt(2024, 5, 1), true, true, 1, filtro, ""); }), "");
    EXPECT_NE(MensagemDe([&] { t.Rodar(1, "1", Dt(2024, 5, 1), true, true, 1, "", filtro); }), "");
    EXPECT_NE(MensagemDe([&] { t.Rodar(1, filtro, Dt(2024, 5, 1), true, true); }), "");
  }
  EXPECT_TRUE(Debitos().empty());
  EXPECT_TRUE(Linhas().empty());
}

TEST_P(DebitoFGTS, LimiteDoUsuarioNoControleFiscalInterrompe) {
  // The refusal text given here has to reach the caller unchanged, and no debit may be recorded.
  // TearDown lifts the refusal.
  pl::ControleUsuario()->RecusarAcoes("Período fechado");
  TTelaFGTS t;
  t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
  EXPECT_EQ(MensagemDe([&] { t.Rodar(1, "1", Dt(2024, 5, 1), true, true); }), "Período fechado");
  EXPECT_TRUE(Debitos().empty());
}

// ---------------------------------------------------------------- recording

TEST_P(DebitoFGTS, EstabelecimentoDoDebitoPelaFormaDeGeracao) {
  const pl::TDateTime mai = Dt(2024, 5, 1);
  {
    TTelaFGTS t;  // company 1: no configuration, centralised in establishment 1
    t.Linha(1, 10, mai, 1, 2, 0, 1000, 80);
    t.Rodar(1, "2", mai, true, true);
  }
  {
    TTelaFGTS t;  // company 4: one debit per establishment
    t.Linha(4, 10, mai, 1, 3, 0, 1000, 80);
    t.Rodar(4, "3", mai, true, true);
  }
  // The line belongs to establishment 2 but the debit is recorded in 1, as company 1 has no
  // configuration and uses form 1. Company 4, with form 2, keeps its debit in establishment 3.
  EXPECT_EQ(Debitos(1), (std::vector<std::string>{"1 01/05/2024-31/05/2024 80.00 1000.00 1"}));
  EXPECT_EQ(Debitos(4), (std::vector<std::string>{"3 01/05/2024-31/05/2024 80.00 1000.00 1"}));
  EXPECT_EQ(pl::ExecutarSQL("SELECT FORMAGERACAOFGTS FROM DEBITOFGTS WHERE CODIGOEMPRESA = 4")->Fields(0)->AsInteger(),
            2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT CODIGOESTAB FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = 1")->Fields(0)->AsInteger(),
            2);  // the line keeps its own establishment
}

TEST_P(DebitoFGTS, DebitoZeradoNaoEGravadoEOutrosArquivosSemLinhas) {
  TTelaFGTS t;
  t.debitoZero = true;
  t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
  // File type 2 records the debit but no employee lines.
  t.Rodar(1, "1", Dt(2024, 5, 1), false, true, 2);  // 13th-salary file
  // Both debits are in memory and only one reaches the table, so the zero amount is dropped when
  // recording and not when generating.
  EXPECT_EQ(t.cdsDebito->RecordCount(), 2);
  EXPECT_EQ(Debitos(), (std::vector<std::string>{"1 01/05/2024-31/05/2024 80.00 1000.00 1"}));
  EXPECT_TRUE(Linhas().empty());
}

TEST_P(DebitoFGTS, ChaveOcupadaTentaAProximaDezVezes) {
  {
    TTelaFGTS t;
    // Ten collisions use up keys 1 to 10, and the eleventh insert succeeds with key 11. The line
    // must then point to a debit as well.
    t.colisoes = 10;
    t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
    t.Rodar(1, "1", Dt(2024, 5, 1), true, true);
    EXPECT_EQ(t.tentativas, 11);
    EXPECT_EQ(pl::ExecutarSQL("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTS")->Fields(0)->AsInteger(), 11);
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"10 1 1 0 1000.00 80.00 k"}));
  }
  // Both tables are cleared so that the second block starts again from the first key with no
  // earlier lines.
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC");
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTS");
  {
    TTelaFGTS t;
    // One collision more than the retries allow: after eleven tries the violation itself reaches
    // the caller, and neither debits nor lines stay behind.
    t.colisoes = 11;
    t.Linha(1, 10, Dt(2024, 5, 1), 1, 1, 0, 1000, 80);
    EXPECT_EQ(MensagemDe([&] { t.Rodar(1, "1", Dt(2024, 5, 1), true, true); }),
              "violation of PRIMARY or UNIQUE KEY constraint \"PK_DEBITOFGTS\"");
    EXPECT_EQ(t.tentativas, 11);
  }
  EXPECT_TRUE(Debitos().empty());
  EXPECT_TRUE(Linhas().empty());
}

// FGTS Digital: the codes 115, 150 and 155 of a competence (one screen each,
// the first one marked first) and the establishments of a centralised
// company add up into one debit; generating the competence again gives the
// same debit and lines, and a settled debit is never touched.
TEST_P(DebitoFGTS, FGTSDigitalGeradoDeNovoDaOMesmoDebito) {
  const pl::TDateTime mai = Dt(2024, 5, 1);
  // A settled debit in the same establishment and competence as the runs below. It must come
  // through each of them with its 5.00 and 50.00 intact.
  Inserir("DEBITOFGTS",
          "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, CHAVEORIGEM, SITUACAODEBITO, "
          "VALORDEBITO, BASECALCULO, DATAFINAL",
          pl::VarArrayOf({1, 1, 1, 1000, D(2024, 5, 1), "MOX-FGTS", 3, 5, 50, D(2024, 5, 31)}));
  auto serie = [&] {
    int codigo = 0;
    for (int valor : {80, 8, 4}) {  // 115, 150, 155
      TTelaFGTS t;
      // True for the first code only, but for both establishments: the run for establishment 2
      // must add to what establishment 1 has just recorded, even though it is marked first too.
      const bool primeira = codigo++ == 0;
      // The counter has already advanced, so contracts are 11 to 13 here and 21 to 23 for
      // establishment 2. The factor 12.5 gives the base of which the value is 8%: 80 * 12.5 =
      // 1000.
      t.Linha(1, 10 + codigo, mai, 1, 1, 0, valor * 12.5, valor);
      t.Rodar(1, "1", mai, true, primeira);
      // Without this, the line of establishment 1 would be sent again with the run for
      // establishment 2.
      t.cdsFGTSFunc->EmptyDataSet();
      t.Linha(1, 20 + codigo, mai, 1, 2, 0, valor * 12.5, valor);
      t.Rodar(1, "2", mai, true, primeira);
    }
  };
  // Each establishment contributes 80 + 8 + 4 = 92, so the open debit is 184, on a base of 2 *
  // (1000 + 100 + 50) = 2300.
  const std::vector<std::string> debitos{"1 01/05/2024-31/05/2024 5.00 50.00 3",
                                         "1 01/05/2024-31/05/2024 184.00 2300.00 1"};
  const std::vector<std::string> linhas{"11 1 1 0 1000.00 80.00 k", "12 1 1 0 100.00 8.00 k",
                                        "13 1 1 0 50.00 4.00 k",    "21 1 1 0 1000.00 80.00 k",
                                        "22 1 1 0 100.00 8.00 k",   "23 1 1 0 50.00 4.00 k"};
  serie();
  EXPECT_EQ(Debitos(), debitos);
  EXPECT_EQ(Linhas(), linhas);
  // The second series starts with a first run again, which discards the open debit and its lines;
  // otherwise the amounts would double to 368.
  serie();
  EXPECT_EQ(Debitos(), debitos);
  EXPECT_EQ(Linhas(), linhas);

  // A single run, twice.
  for (int vez = 0; vez < 2; ++vez) {
    TTelaFGTS t;
    t.Linha(1, 11, mai, 1, 1, 0, 1000, 80);
    t.Rodar(1, "1", mai, true, true);
    // The run marked first replaces the whole competence: the 184 left by the series becomes 80,
    // and the lines of the other contracts go, those of establishment 2 included. Repeating it
    // changes nothing.
    EXPECT_EQ(Debitos(), (std::vector<std::string>{debitos[0], "1 01/05/2024-31/05/2024 80.00 1000.00 1"}));
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"11 1 1 0 1000.00 80.00 k"}));
  }
}

}  // namespace teste_regras
