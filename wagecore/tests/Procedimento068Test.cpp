// Procedure 068: health-plan charges and the items of its manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced068.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento068 = teste::TesteProcedimentos;

constexpr int kEvento = 680;
// Code that ties the plan to its dependants and expenses: the helpers and tests write it to column
// 2 of each of these cursors.
constexpr int kOutEmp = 5;
constexpr int kDependente = 9;

pl::Variant D(int dia) { return pl::Variant::FromDate(pl::EncodeDate(2024, 3, dia)); }

// The two sides of the monthly fee: Valor is charged to the employee, ValorBenfEmp is the part of
// the company.
struct TPlano {
  double Valor = 0, ValorBenfEmp = 0;
};

void Planos(THarnessProcedimento& h, const std::vector<TPlano>& planos) {
  std::vector<TValores> l;
  for (const auto& p : planos) l.push_back({{2, kOutEmp}, {5, p.Valor}, {6, p.ValorBenfEmp}, {7, 0}});
  h.c.FcurFuncPlanoSaude = THarnessProcedimento::CursorPosicional(8, l, true);
}
void Dependentes(THarnessProcedimento& h, const std::vector<TValores>& l) {
  h.c.FcurFuncPlanoSaudeDepend = THarnessProcedimento::CursorPosicional(9, l, true);
}
// Expenses: dependant (0: the holder), kind, amount.
struct TDespesa {
  int Dependente;
  int Tipo;
  double Valor;
  std::string Descricao = "";
};
// An expense of the holder is stored with a null dependant, not with 0, so the 0 of the test data
// is converted here.
void Despesas(THarnessProcedimento& h, const std::vector<TDespesa>& despesas) {
  std::vector<TValores> l;
  for (const auto& d : despesas)
    l.push_back({{2, kOutEmp},
                 {6, d.Dependente == 0 ? pl::Variant::Null() : pl::Variant(d.Dependente)},
                 {7, d.Tipo},
                 {8, d.Valor},
                 {10, d.Descricao},
                 {11, 0.0}});
  h.c.FcurFuncPlanoSaudeDespesa = THarnessProcedimento::CursorPosicional(12, l, true);
}

// Gives access to the items a run has left in its procedure. The reference points into the
// harness, so it may be used only while h exists.
TGerentePlanoSaude& Gerente(THarnessProcedimento& h) {
  auto* p = dynamic_cast<TnGerentePlanoSaudeProced*>(&h.Procedimento(68));
  EXPECT_NE(p, nullptr);
  return p->GerentePlanoSaude();
}

// Starts from empty dependants, expenses and earlier vacation charges. A test that needs rows must
// set them after this call, or they are replaced. The plans are left to each test.
void Preparar(THarnessProcedimento& h, const char* estrut) {
  h.Memoria(true);
  h.Evento(kEvento, estrut, 68).Tipo = 3;
  Dependentes(h, {});
  Despesas(h, {});
  h.c.FcurCalculoFuncPlanoSaudeFerias = THarnessProcedimento::CursorPosicional(9, {}, true);
}

// The plain case: the whole fee for a full month of 30 days. One item is recorded, with dependant
// 0 for the holder.
TEST_F(Procedimento068, MensalidadeFixaDoTitular) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {{200, 0}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 200);
  EXPECT_DOUBLE_EQ(r.Referencia, 30);
  auto& g = Gerente(h);
  ASSERT_EQ(g.PlanoSaude.size(), 1u);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[0]->Valor, 200);
  EXPECT_EQ(g.PlanoSaude[0]->CodigoDepend, 0);
  EXPECT_EQ(g.PlanoSaude[0]->CodigoOutEmp, kOutEmp);
  EXPECT_NE(r.Memoria.find("Mensalidade Fixa Funcionário = 200"), std::string::npos) << r.Memoria;
}

// A fee launched for the month takes the place of the fixed one: 250, not 200 + 250.
TEST_F(Procedimento068, MensalidadeLancadaSubstituiAFixa) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {{200, 0}});
  Despesas(h, {{0, tdMensalidade, 250}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 250);
  EXPECT_EQ(r.Memoria.find("Mensalidade Fixa"), std::string::npos) << r.Memoria;
  const auto linha = r.Memoria.find("Lcto. Variável Funcionário = 250");
  EXPECT_NE(linha, std::string::npos) << r.Memoria;
  // Searches again from just after the first hit, to prove that the launched fee was written only
  // once.
  EXPECT_EQ(r.Memoria.find("Lcto. Variável Funcionário", linha + 1), std::string::npos) << r.Memoria;
}

// A launched fee replaces the fixed one of the same person only. The dependant's 80 gives way to
// 120 while the holder keeps 200, so the total is 320. The items come in the order holder, then
// dependant.
TEST_F(Procedimento068, MensalidadeLancadaDoDependenteSoParaEle) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {{200, 0}});
  Dependentes(h, {{{2, kOutEmp}, {4, kDependente}, {5, 80.0}, {7, 0.0}, {8, 0}}});
  Despesas(h, {{kDependente, tdMensalidade, 120}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 320);  // holder's fixed 200 + dependant's launched 120
  auto& g = Gerente(h);
  ASSERT_EQ(g.PlanoSaude.size(), 2u);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[0]->Valor, 200);
  EXPECT_EQ(g.PlanoSaude[1]->CodigoDepend, kDependente);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[1]->Valor, 120);
  EXPECT_NE(r.Memoria.find("Lcto. Variável Dep.: 9 = 120"), std::string::npos) << r.Memoria;
}

// With structure 97.09.07 the value comes from the company's column. The item keeps the two sides
// apart: 150 as the company's part and 0 as the employee's, although the plan has a fee of 200.
TEST_F(Procedimento068, BeneficioDaEmpresaLeAsColunasDaEmpresa) {
  THarnessProcedimento h;
  Preparar(h, "97.09.07");
  Planos(h, {{200, 150}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 150);
  auto& g = Gerente(h);
  ASSERT_EQ(g.PlanoSaude.size(), 1u);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[0]->ValorBenefEmp, 150);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[0]->Valor, 0);
}

// Only the expense of kind tdOutros is charged and described. The enrolment fee of 60 belongs to
// another kind and must be missing from both value and memory.
TEST_F(Procedimento068, OutrasDespesasComDescricao) {
  THarnessProcedimento h;
  Preparar(h, "97.09.03");
  Planos(h, {{200, 0}});
  Despesas(h, {{0, tdOutros, 45, "Consulta"}, {0, tdAdesao, 60, "Adesão"}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 45);
  EXPECT_NE(r.Memoria.find("Descr.: Consulta = 45"), std::string::npos) << r.Memoria;
  EXPECT_EQ(r.Memoria.find("Adesão"), std::string::npos) << r.Memoria;
}

// The fee is charged in proportion to the vacation: 300 / 30 * 20 = 200, with the days as
// reference.
TEST_F(Procedimento068, FeriasDeVinteDias) {
  THarnessProcedimento h(tncfFerias);
  Preparar(h, "97.09.04");
  h.c.FTemFerias = true;
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(31, {{{4, D(10)}, {6, 1}, {13, 20.0}}}, true);
  Planos(h, {{300, 0}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 20);
  EXPECT_DOUBLE_EQ(r.Valor, 200);
  auto& g = Gerente(h);
  ASSERT_EQ(g.PlanoSaude.size(), 1u);
  EXPECT_DOUBLE_EQ(g.PlanoSaude[0]->Valor, 200);
}

// Builds a receipt of the given length. The last day is inclusive, hence the - 1: 20 days from the
// 10th end on the 29th. DiasMesFerias is not filled in, so a vacation that runs into the next
// month needs it set by the caller.
std::unique_ptr<TDadosFerias> Recibo(int diaInicio, double dias) {
  auto r = std::make_unique<TDadosFerias>();
  r->TipoRecibo = 1;
  r->SeqReciboFerias = 1;
  r->DataInicialFerias = r->DataFerias = pl::EncodeDate(2024, 3, diaInicio);
  r->DataFinalFerias = r->DataInicialFerias + dias - 1;
  r->DiasFerias = dias;
  r->DataPgto = r->DataInicialFerias - 2;
  return r;
}

// The monthly payroll takes off what the receipt has charged: 300 - 100 = 200. The amount is a
// difference and does not follow from the reference, which is the 30 days less the 20 of vacation.
// A notice tells the user about the deduction.
TEST_F(Procedimento068, FolhaMensalDescontaOQueOReciboJaCobrou) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {{300, 0}});
  h.c.FDadosFeriasRecibo.push_back(Recibo(10, 20));
  // Start date and sequence in columns 5 and 6 are those of the receipt above; they link the
  // charge of 100 to it.
  h.c.FcurCalculoFuncPlanoSaudeFerias = THarnessProcedimento::CursorPosicional(
      9, {{{2, kOutEmp}, {3, 0}, {4, int(tdMensalidade)}, {5, D(10)}, {6, 1}, {7, 100.0}, {8, 0.0}}}, true);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 200);
  EXPECT_DOUBLE_EQ(r.Referencia, 10);
  EXPECT_DOUBLE_EQ(Gerente(h).PlanoSaude[0]->Valor, 200);
  EXPECT_NE(h.TextoAvisos().find("O valor do plano de saúde, descontado no recibo mensal"), std::string::npos)
      << h.TextoAvisos();
}

// The same receipt without a charge: the cursor stays empty as Preparar left it. The vacation days
// alone must not reduce the fee or the reference, nor raise the notice.
TEST_F(Procedimento068, FolhaMensalSemValorNoReciboNaoAvisa) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {{300, 0}});
  h.c.FDadosFeriasRecibo.push_back(Recibo(10, 20));
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 300);
  EXPECT_DOUBLE_EQ(r.Referencia, 30);
  EXPECT_EQ(h.TextoAvisos().find("O valor do plano de saúde"), std::string::npos) << h.TextoAvisos();
}

TEST_F(Procedimento068, FolhaMensalEstruturaDeFeriasDescontaDoRecibo) {
  THarnessProcedimento h;
  Preparar(h, "97.09.04");
  Planos(h, {{300, 0}});
  h.c.FDadosFeriasRecibo.push_back(Recibo(22, 20));
  // The 20 days from 22 March end on 10 April, and 10 of them, the 22nd to the 31st, fall in
  // March.
  h.c.FDadosFeriasRecibo.back()->DiasMesFerias = 10;
  h.c.FcurFeriasEvento = THarnessProcedimento::CursorPosicional(
      22, {{{2, std::string("97.09.04")}, {4, D(22)}, {5, 1}, {7, pl::Variant::FromDate(pl::EncodeDate(2024, 4, 10))},
            {11, 200.0}}},
      true);
  h.c.FcurFeriasEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2");
  const auto r = h.Executar(kEvento);
  // 200 paid on the receipt / 20 days * 10 days in March.
  EXPECT_DOUBLE_EQ(r.Valor, 100);
  EXPECT_DOUBLE_EQ(r.Referencia, 10);
  // The share of March is also taken off the net event 13979, where it shows as a negative value.
  TDadosEvento* pago = nullptr;
  ASSERT_TRUE(h.c.GetEvento(13979, pago));
  EXPECT_DOUBLE_EQ(pago->Valor, -100);
}

// A plan with a fee is present, but the salary bonus run charges nothing and records no item.
TEST_F(Procedimento068, AbonoSalarialNaoCalculaPlano) {
  THarnessProcedimento h(tncfAbonoSal);
  Preparar(h, "97.09.01");
  Planos(h, {{200, 0}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
  EXPECT_TRUE(Gerente(h).PlanoSaude.empty());
}

// No plan at all is a normal state: the run ends with 0 and an empty list, not with an error.
TEST_F(Procedimento068, SemPlanoNaoCalcula) {
  THarnessProcedimento h;
  Preparar(h, "97.09.01");
  Planos(h, {});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
  EXPECT_TRUE(Gerente(h).PlanoSaude.empty());
}

// The run finds the manager of its procedure 068 and empties it before the
// next employee.
TEST_F(Procedimento068, CalculoAchaELimpaOGerente) {
  TmoxOCalculo calc;
  // Before a procedure 068 is in the list there is no manager, and the caller gets a null pointer.
  EXPECT_EQ(calc.PegarGerentePlanoSaude(), nullptr);
  auto item = std::make_unique<TDadoProced>("moxOProced068");
  auto proced = std::make_unique<TmoxOProced068>();
  // Taken before the procedure is moved into the list. The move passes on ownership but leaves the
  // object where it is, so g stays valid, while proced itself is empty afterwards.
  TGerentePlanoSaude& g = proced->GerentePlanoSaude();
  item->Instancia = std::move(proced);
  calc.ListaSOUS.push_back(std::move(item));
  g.AddItem(7, kOutEmp, tdMensalidade, tcpsEmpregado, 200, 0);
  ASSERT_NE(calc.PegarGerentePlanoSaude(), nullptr);
  // Empties the items but keeps the manager, which still belongs to the procedure in the list; g
  // can therefore be read on the next line.
  calc.LimparListaPlanoSaude();
  EXPECT_TRUE(g.PlanoSaude.empty());
}

}  // namespace
